#include "TextFileReader.h"

#include "PathMapping.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr size_t kRawBufferSize = 64 * 1024;

} // namespace

TextFileReader::~TextFileReader()
{
    Close();
}

bool TextFileReader::Open(const std::string& path)
{
    Close();
    file_ = std::fopen(ResolvePath(path).c_str(), "rb");
    if (!raw_)
        raw_.reset(new char[kRawBufferSize]);
    rawPosition_ = rawCount_ = 0;
    return file_ != nullptr;
}

void TextFileReader::Close()
{
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
}

bool TextFileReader::FillRaw()
{
    if (file_ == nullptr)
        return false;
    rawCount_ = std::fread(raw_.get(), 1, kRawBufferSize, file_);
    rawPosition_ = 0;
    return rawCount_ > 0;
}

size_t TextFileReader::Read(char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size && (rawPosition_ < rawCount_ || FillRaw()))
    {
        const char* start = raw_.get() + rawPosition_;
        const size_t span = std::min(size - done, rawCount_ - rawPosition_);
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', span));
        const size_t plain = cr != nullptr ? static_cast<size_t>(cr - start) : span;
        std::memcpy(buffer + done, start, plain);
        done += plain;
        rawPosition_ += plain;
        if (cr == nullptr)
            continue;
        ++rawPosition_;
        const bool lf = (rawPosition_ < rawCount_ || FillRaw()) && raw_[rawPosition_] == '\n';
        rawPosition_ += lf ? 1 : 0;
        buffer[done++] = lf ? '\n' : '\r';
    }
    return done;
}

int TextFileReader::GetChar()
{
    char c;
    return Read(&c, 1) == 1 ? static_cast<unsigned char>(c) : EOF;
}

// Takes the raw bytes up to each LF at once; a CR right before the LF is
// the CR LF that ends the line, every other CR stays.
bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    bool any = false;
    while (rawPosition_ < rawCount_ || FillRaw())
    {
        any = true;
        const char* start = raw_.get() + rawPosition_;
        const size_t span = rawCount_ - rawPosition_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', span));
        const size_t plain = lf != nullptr ? static_cast<size_t>(lf - start) : span;
        line.append(start, plain);
        rawPosition_ += plain;
        if (lf == nullptr)
            continue;
        ++rawPosition_;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        break;
    }
    return any;
}

std::string TextFileReader::ReadAll()
{
    std::string text;
    char chunk[4096];
    while (size_t count = Read(chunk, sizeof chunk))
        text.append(chunk, count);
    return text;
}
