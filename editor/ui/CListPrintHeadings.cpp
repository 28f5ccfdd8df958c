/*
 * Splits column headings into up to three lines and works out column widths for two kinds of
 * printout. Both width methods split the heading first, the tie-line one through
 * MergeTieLineHeading, which regroups what SplitHeading returns. A threeLines value that is
 * already decided stays as it is, so passing one variable along the columns lets a single heading
 * decide it for all of them.
 */
#include "CListPrintHeadings.h"

#include <algorithm>

namespace
{
constexpr std::size_t kLineLength = 7;
constexpr int kMaxWidth = 500;

std::size_t Longest(const CListPrintHeadings::Parts& parts)
{
    return std::max({parts.first.size(), parts.second.size(), parts.third.size()});
}
} // namespace

CListPrintHeadings::Parts CListPrintHeadings::SplitHeading(const std::string& heading, int column)
{
    Parts parts;
    // Columns 0 and 1 are cut after seven characters, even inside a word: Destination gives
    // Destina and tion.
    if (column == 0 || column == 1)
    {
        parts.first = heading.substr(0, std::min(kLineLength, heading.size()));
        parts.second = heading.size() > kLineLength ? heading.substr(kLineLength) : std::string();
        return parts;
    }
    if (heading.size() <= kLineLength)
    {
        parts.first = heading;
        return parts;
    }
    std::string* lines[] = {&parts.first, &parts.second, &parts.third};
    std::size_t line = 0;
    for (std::size_t index = 0; index < heading.size(); ++index)
    {
        // A blank at index 0 starts no new line, and the third blank after it ends the loop, so a
        // fourth word is dropped.
        if (heading[index] == ' ' && index > 0 && ++line == 3)
            break;
        *lines[line] += heading[index];
    }
    // Short neighbours share a line: A B Longname ends as A B on the first line and Longname on
    // the third, with the second empty.
    if (parts.first.size() > kLineLength && parts.second.size() + parts.third.size() <= kLineLength)
    {
        parts.second += parts.third;
        parts.third.clear();
    }
    else if (parts.first.size() <= kLineLength && parts.first.size() + parts.second.size() <= kLineLength)
    {
        parts.first += parts.second;
        parts.second.clear();
    }
    return parts;
}

int CListPrintHeadings::GetPrintColumnWidth(int column, const std::string& heading, int screenWidth, int charWidth,
                                            ThreeLines& threeLines)
{
    const Parts parts = SplitHeading(heading, column);
    if (threeLines == kUnknown && !parts.third.empty())
        threeLines = kYes;
    if (column == 0)
        return std::clamp(screenWidth, 110, kMaxWidth);
    if (column == 1)
        return std::clamp(screenWidth, 70, kMaxWidth);
    // Nine characters of width 6 need 9 * 6 + 10 = 64, which widens a column shown 50 wide.
    const int needed = static_cast<int>(Longest(parts)) * charWidth + 10;
    return std::min(std::max(screenWidth, needed), kMaxWidth);
}

CListPrintHeadings::Parts CListPrintHeadings::MergeTieLineHeading(const std::string& heading, int column)
{
    constexpr std::size_t kLongFirst = 13;
    Parts parts = SplitHeading(heading, column);
    if (parts.first.size() >= kLongFirst)
    {
        if (parts.second.size() + parts.third.size() < 12)
        {
            parts.second += parts.third;
            parts.third.clear();
        }
    }
    else if (parts.first.size() + parts.second.size() > 11)
    {
        parts.second.clear();
        parts.third.clear();
    }
    else
    {
        // Moving the third line up closes the gap the joined second line would leave.
        parts.first += parts.second;
        parts.second = parts.third;
        parts.third.clear();
    }
    return parts;
}

int CListPrintHeadings::GetTieLineColumnWidth(int column, const std::string& heading, bool poolList, int selection,
                                              ThreeLines& threeLines)
{
    const Parts parts = MergeTieLineHeading(heading, column);
    if (threeLines == kUnknown)
        threeLines = parts.second.empty() ? kNo : kYes;
    const int longest = static_cast<int>(Longest(parts));
    switch (column)
    {
    case 0:
        return 60;
    case 1:
        return 100;
    case 2:
        return poolList ? 80 : 100;
    case 3:
        return poolList ? 90 : 160;
    case 4:
    case 5:
        if (selection == 1)
            return 120;
        break;
    default:
        break;
    }
    // Ten units per character in between: a longest line of 8 gives 80.
    if (longest < 3)
        return 30;
    return longest > 12 ? 120 : 10 * longest;
}
