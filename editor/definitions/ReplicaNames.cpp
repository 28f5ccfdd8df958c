/*
 * Counts the numbers in a device's 8- and 4-character names upwards and puts them back together
 * with their prefixes. ComputeHeadroom decides between decimal and hex and sets the ceiling;
 * MakeNames takes that result, derives each copy's numbers, merges them into names and checks them
 * against the ceiling. Both steps must therefore work on the same numbers. The functions keep no
 * state, and the finished pairs collect in the caller's vector.
 */
#include "ReplicaNames.h"

#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ReplicaNames
{
// Width 3 gives 999 and width 0 gives 0. The result is an int, which holds at most nine nines.
int AllNines(size_t width)
{
    int value = 0;
    for (size_t digit = 0; digit < width; ++digit)
        value = value * 10 + 9;
    return value;
}

namespace
{
int HexDigitValue(char c)
{
    // The cast keeps isxdigit defined for negative char values; anything but a hex digit counts as
    // 0.
    return std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : 0;
}

bool IsHexLetter(char c)
{
    return c >= 'A' && c <= 'F';
}

// Looks only at the last digit of each number. "1B" and "3" give ceiling 15, highest digit 11 and
// 4 copies; "A3" and "07" end in plain digits, so the ceiling is 9 and 2 copies remain.
Headroom HexHeadroom(const std::string& number8, const std::string& number4)
{
    const char last8 = number8.empty() ? '0' : number8.back();
    const char last4 = number4.empty() ? '0' : number4.back();
    Headroom headroom;
    headroom.hex = true;
    headroom.ceiling = IsHexLetter(last8) || IsHexLetter(last4) ? 15 : 9;
    const int highest = std::max(HexDigitValue(last8), HexDigitValue(last4));
    headroom.allowed = highest < headroom.ceiling ? headroom.ceiling - highest : 0;
    return headroom;
}

std::string NextNumber(const std::string& current, int step, bool hex)
{
    // A name without a number stays without one instead of gaining digits.
    if (current.empty())
        return std::string();
    const int value = NumberValue(current, hex) + step;
    // Zero-padded to the old length: "007" with step 5 becomes "012".
    return hex ? Format("%0*X", static_cast<int>(current.size()), static_cast<unsigned>(value))
               : Format("%0*d", static_cast<int>(current.size()), value);
}
} // namespace

bool IsHexMode(const std::string& number8, const std::string& number4)
{
    // Only capital letters switch to hex; "1a" is taken as decimal.
    return (number8 + number4).find_first_of("ABCDEF") != std::string::npos;
}

int NumberValue(const std::string& number, bool hex)
{
    return static_cast<int>(std::strtol(number.c_str(), nullptr, hex ? 16 : 10));
}

Headroom ComputeHeadroom(const std::string& number8, const std::string& number4)
{
    if (IsHexMode(number8, number4))
        return HexHeadroom(number8, number4);
    // The shorter number normally runs out first and sets the ceiling. For "0095" and "97" the
    // ceiling is 99, and of the 9904 and 2 copies left the smaller, 2, is allowed. If the shorter
    // one is empty, the other decides alone.
    const bool eightIsSmall = number8.size() <= number4.size();
    const std::string& small = eightIsSmall ? number8 : number4;
    const std::string& other = eightIsSmall ? number4 : number8;
    if (small.empty() && other.empty())
        return Headroom{};
    const std::string& limiting = small.empty() ? other : small;
    Headroom headroom;
    headroom.ceiling = AllNines(limiting.size());
    headroom.allowed = headroom.ceiling - NumberValue(limiting, false);
    if (!small.empty())
        headroom.allowed = std::min(headroom.allowed, AllNines(other.size()) - NumberValue(other, false));
    headroom.allowed = std::max(headroom.allowed, 0);
    return headroom;
}

std::string Merge(const std::string& prefix, const std::string& number, size_t width)
{
    std::string merged(width, ' ');
    const std::string head = prefix.substr(0, width);
    const std::string tail = number.substr(0, width);
    // The number goes in first so that the prefix can overwrite it where they overlap: "CAMERA1"
    // and "012" in 8 positions give "CAMERA12".
    std::copy(tail.begin(), tail.end(), merged.end() - static_cast<std::ptrdiff_t>(tail.size()));
    for (size_t position = 0; position < head.size(); ++position)
        if (head[position] != ' ')
            merged[position] = head[position];
    std::transform(merged.begin(), merged.end(), merged.begin(), [](unsigned char c) { return std::toupper(c); });
    return merged;
}

NamePair MergeNameParts(const Parts& parts)
{
    return {Merge(parts.prefix8, parts.number8, 8), Merge(parts.prefix4, parts.number4, 4)};
}

bool MakeNames(const Parts& current, int count, const Headroom& headroom, std::vector<NamePair>& names)
{
    for (int copy = 1; copy <= count; ++copy)
    {
        Parts next = current;
        // Counted from the original number by the copy's index, not from the previous copy.
        next.number8 = NextNumber(current.number8, copy, headroom.hex);
        next.number4 = NextNumber(current.number4, copy, headroom.hex);
        const NamePair pair = MergeNameParts(next);
        int smaller = NumberValue(next.number8, headroom.hex);
        if (!next.number4.empty())
            smaller = std::min(smaller, NumberValue(next.number4, headroom.hex));
        if (smaller > headroom.ceiling)
        {
            ShowMessageBox(Format("Device %s cannot be created. Max Number of devices allowed by grpIndex reached. "
                                  "Replication stopped.",
                                  pair.first.c_str()));
            // Pairs appended before the stop remain in names.
            return false;
        }
        names.push_back(pair);
    }
    return true;
}
} // namespace ReplicaNames
