/*
 * Compares two byte sequences and treats them as equal when only a date stamp differs. Changed
 * first looks for identical bytes, then locates the first difference, checks that the date label
 * stands shortly before it, and finally compares the text after the stamp. Each check that cannot
 * confirm this ends in "changed", so doubt leads to a reported change.
 */
#include "DSChangeDetector.h"

#include <cstring>
#include <string>

namespace
{

constexpr int kLabelWindow = 25;
// Counted from the first differing byte, not from where the stamp begins: a difference at position
// 40 resumes the comparison at 50.
constexpr uint32_t kDateSkip = 10;

uint8_t ByteAt(const uint8_t* data, uint32_t length, uint32_t position)
{
    return position < length ? data[position] : 0;
}

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The bytes up to the first zero byte, or all of them.
std::string TextOf(const uint8_t* data, uint32_t length)
{
    const void* zero = std::memchr(data, 0, length);
    size_t size = zero != nullptr ? size_t(static_cast<const uint8_t*>(zero) - data) : length;
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace

bool DSChangeDetector::Changed(const uint8_t* oldData, uint32_t oldLength, const uint8_t* newData, uint32_t newLength)
{
    if (oldLength == newLength && std::memcmp(oldData, newData, oldLength) == 0)
        return false;
    uint32_t d = 0;
    // No differing position although the lengths differ means that the longer data only adds zero
    // bytes; that still counts as a change.
    if (!FirstDifference(oldData, oldLength, newData, newLength, d))
        return true;
    if (!FollowsDateLabel(oldData, oldLength, d))
        return true;
    return !SameTailFrom(oldData, oldLength, newData, newLength, uint64_t(d) + kDateSkip);
}

// The first position where the data differ, a position past the end of the
// shorter one reading as a zero byte.
bool DSChangeDetector::FirstDifference(const uint8_t* oldData, uint32_t oldLength, const uint8_t* newData,
                                       uint32_t newLength, uint32_t& position)
{
    uint32_t longer = oldLength > newLength ? oldLength : newLength;
    for (position = 0; position < longer; ++position)
        if (ByteAt(oldData, oldLength, position) != ByteAt(newData, newLength, position))
            return true;
    return false;
}

// Whether the text between the two at signs met scanning back from the
// difference, within 25 bytes, is the label "FILE_DATE:".
bool DSChangeDetector::FollowsDateLabel(const uint8_t* oldData, uint32_t oldLength, uint32_t position)
{
    std::string collected;
    bool collecting = false;
    for (int64_t p = int64_t(position) - 1; p >= int64_t(position) - kLabelWindow; --p)
    {
        if (p < 0 || p >= int64_t(oldLength))
            continue;
        char c = char(oldData[p]);
        // Scanning back meets the bytes of the stamp first, so nothing is collected until the at
        // sign that closes the label.
        if (!collecting)
        {
            collecting = c == '@';
            continue;
        }
        if (c == '@')
            break;
        collected.insert(collected.begin(), c);
    }
    return Trimmed(collected) == "FILE_DATE:";
}

bool DSChangeDetector::SameTailFrom(const uint8_t* oldData, uint32_t oldLength, const uint8_t* newData,
                                    uint32_t newLength, uint64_t position)
{
    std::string oldText = TextOf(oldData, oldLength);
    std::string newText = TextOf(newData, newLength);
    std::string oldTail = position < oldText.size() ? oldText.substr(size_t(position)) : "";
    std::string newTail = position < newText.size() ? newText.substr(size_t(position)) : "";
    // An empty tail on either side fails, so a text that ends within ten bytes of the difference
    // is reported as changed.
    return !oldTail.empty() && !newTail.empty() && oldTail == newTail;
}
