/*
 * Decodes text records into a map from key and layer to lines, and answers questions about what a
 * key shows from that map. Apply feeds it one record at a time and the order matters, since a
 * later line replaces one at the same height and a clearing line drops those before it. Lines are
 * stored as received; trimming happens when they are read, which is why Row can give the untrimmed
 * text.
 */
#include "KeyFaceBoard.h"

#include "BusTestClient.h"

#include <algorithm>

namespace
{

constexpr int kTypeColourText = 64;
constexpr int kTypeText = 65;
constexpr int kClearAttribute = 0x80;

std::string TrimRight(const std::string& text)
{
    // The explicit length 2 keeps the zero byte in the set; without it the string would end at the
    // blank and trailing zeros would stay.
    const size_t end = text.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace

// Both record kinds hold group, key and layer first; the colour record has
// six colour bytes before the text part (attributes, blink, font, x, y,
// length, characters).
bool KeyFaceBoard::Parse(const std::string& record, Line& line)
{
    const auto byte = [&](size_t at)
    {
        return int(uint8_t(record[at]));
    };
    // Seven bytes cover the type, key and layer fields read below.
    if (record.size() < 7)
        return false;
    size_t textPart = 0;
    if (byte(1) == kTypeText)
        textPart = 7;
    else if (byte(1) == kTypeColourText)
        textPart = 13;
    else
        return false;
    // The fixed fields are checked first, so the length byte is read only when it is there. A
    // plain text record with 5 characters needs 7 + 6 + 5 = 18 bytes, a colour one 13 + 6 + 5 =
    // 24.
    if (record.size() < textPart + 6 || record.size() < textPart + 6 + size_t(byte(textPart + 5)))
        return false;
    // The key number comes low byte first: bytes 2 and 1 give 2 + 256 = 258.
    line.key = byte(4) | (byte(5) << 8);
    line.layer = byte(6);
    line.clear = (byte(textPart) & kClearAttribute) != 0;
    line.y = byte(textPart + 4);
    line.text = record.substr(textPart + 6, size_t(byte(textPart + 5)));
    return true;
}

int KeyFaceBoard::KeyOf(const std::string& record)
{
    Line line;
    return Parse(record, line) ? line.key : -1;
}

// A line sent with the clear attribute starts the layer afresh, as the
// panel itself does.
void KeyFaceBoard::Apply(const std::string& record)
{
    Line line;
    if (!Parse(record, line))
        return;
    std::map<int, std::string>& layer = lines_[{line.key, line.layer}];
    if (line.clear)
        layer.clear();
    // Stored after the clearing, so the line that clears is itself the first of the fresh layer.
    layer[line.y] = line.text;
}

void KeyFaceBoard::ApplyBody(const std::string& body)
{
    for (const std::string& record : BusTestClient::SplitRecords(body))
        Apply(record);
}

const std::map<int, std::string>* KeyFaceBoard::LinesOf(int key, int layer) const
{
    // Looks up with find, so asking about a key that has drawn nothing adds no entry for it.
    auto found = lines_.find({key, layer});
    return found == lines_.end() ? nullptr : &found->second;
}

std::string KeyFaceBoard::Top(int key, int layer) const
{
    const std::map<int, std::string>* lines = LinesOf(key, layer);
    if (lines == nullptr)
        return {};
    auto top = lines->find(0);
    return top == lines->end() ? std::string() : TrimRight(top->second);
}

std::vector<std::string> KeyFaceBoard::Lines(int key, int layer) const
{
    std::vector<std::string> texts;
    if (const std::map<int, std::string>* lines = LinesOf(key, layer))
    {
        for (const auto& [y, text] : *lines)
            texts.push_back(TrimRight(text));
    }
    return texts;
}

bool KeyFaceBoard::Shows(int key, const std::string& text, int layer) const
{
    const std::vector<std::string> texts = Lines(key, layer);
    // The whole line must match, not a part of it; both sides are trimmed, so blanks at the end of
    // the wanted text do not matter.
    return std::find(texts.begin(), texts.end(), TrimRight(text)) != texts.end();
}

std::string KeyFaceBoard::Row(int first, int end) const
{
    std::string row;
    for (int key = first; key < end; key++)
    {
        // A key with no line at height 0 adds nothing to the row, not even blanks.
        if (const std::map<int, std::string>* lines = LinesOf(key, kFace); lines != nullptr && lines->count(0))
            row += lines->at(0);
    }
    return row;
}
