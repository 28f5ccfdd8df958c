/*
 * Turns hand-written fixture text into the byte image the configtool tests load. The reader goes
 * through the text once: Bytes skips blanks and comments, Token interprets one item, and data
 * lands through Put at a position that moves on with each byte. The size has to come before any
 * data, because Put refuses to grow the buffer, and malformed items end in an exception.
 */
#include "HexFixture.h"

#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace
{

class HexFixtureReader
{
public:
    explicit HexFixtureReader(const std::string& text) : text_(text) {}

    std::string Bytes()
    {
        while (SkipBlanks())
            Token();
        return bytes_;
    }

private:
    bool SkipBlanks()
    {
        while (at_ < text_.size())
        {
            char c = text_[at_];
            if (c == '#')
            {
                while (at_ < text_.size() && text_[at_] != '\n')
                    at_++;
            }
            else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            {
                at_++;
            }
            else
            {
                // Stops on the first character of an item, so Token may read text_[at_] without a
                // bounds test.
                return true;
            }
        }
        return false;
    }

    std::string Word()
    {
        size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\t' && text_[at_] != '\n' &&
               text_[at_] != '\r')
            at_++;
        return text_.substr(start, at_ - start);
    }

    void Put(uint8_t byte)
    {
        if (position_ >= bytes_.size())
            throw std::runtime_error("fixture writes past its size");
        bytes_[position_++] = static_cast<char>(byte);
    }

    void PutNumber(long long value, int width)
    {
        // Low byte first: 5001 in two bytes becomes 89 13, and -1 becomes FF FF.
        for (int i = 0; i < width; i++)
            Put(static_cast<uint8_t>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF));
    }

    // "CAM1"/8 writes the four letters and then four zero bytes. Text that fills its width gets no
    // terminator.
    void Text()
    {
        size_t close = text_.find('"', at_ + 1);
        std::string content = text_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        if (text_[at_] != '/')
            throw std::runtime_error("text without width in fixture");
        at_++;
        size_t width = std::stoul(Word());
        if (content.size() > width)
            throw std::runtime_error("text wider than its field: " + content);
        for (size_t i = 0; i < width; i++)
            Put(i < content.size() ? static_cast<uint8_t>(content[i]) : 0);
    }

    void Token()
    {
        if (text_[at_] == '"')
            return Text();
        std::string word = Word();
        if (word == "size")
            bytes_.assign(std::stoul(NextWord()), '\0');
        else if (word == "fill")
            bytes_.assign(bytes_.size(), static_cast<char>(std::stoul(NextWord(), nullptr, 16)));
        else if (word[0] == '@')
            position_ = std::stoul(word.substr(1));
        else if (word.rfind("u16=", 0) == 0)
            PutNumber(std::stoll(word.substr(4), nullptr, 0), 2);
        else if (word.rfind("u32=", 0) == 0)
            PutNumber(std::stoll(word.substr(4), nullptr, 0), 4);
        else if (word.size() == 2)
            Put(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
        else
            throw std::runtime_error("unknown fixture token " + word);
    }

    std::string NextWord()
    {
        // At the end of the text the word is empty, and std::stoul then throws.
        SkipBlanks();
        return Word();
    }

    // Only a reference: the string must outlive the reader. In LoadHexFixture the temporary lasts
    // until the full return expression is done.
    const std::string& text_;
    size_t at_ = 0;
    size_t position_ = 0;
    std::string bytes_;
};

} // namespace

std::string LoadHexFixture(const std::string& path)
{
    return HexFixtureReader(ReadWholeFile(path)).Bytes();
}

std::string ConfigToolFixturePath(const std::string& name)
{
    return std::string(varc_build::kFixturesDir) + "/configtool/" + name;
}
