/*
 * Splits a wide table into column groups and converts a page number into the group and row block
 * it shows.
 */
#include "CPrintPages.h"

CPrintPages::Position CPrintPages::Locate(int page, int groups)
{
    // Without groups there is nothing to divide by. Otherwise page 5 of 2 groups is group 0 of
    // block 2.
    if (groups <= 0)
        return {0, 0};
    return {(page - 1) % groups, (page - 1) / groups};
}

std::vector<int> CPrintPages::GroupEnds(const std::vector<int>& columnWidths, int pageWidth, bool closeAtLimit)
{
    std::vector<int> ends;
    int sum = 0;
    const int columns = static_cast<int>(columnWidths.size());
    for (int column = 0; column < columns && static_cast<int>(ends.size()) < kMaxGroups; ++column)
    {
        sum += columnWidths[column];
        // The column that crosses the limit stays in the group it closes. Widths 50, 50, 50 on a
        // page of 100 end at columns 1 and 2 with closeAtLimit, and only at 2 without.
        const bool full = closeAtLimit ? sum >= pageWidth : sum > pageWidth;
        if (full)
        {
            ends.push_back(column);
            sum = 0;
        }
    }
    // Keeps the last column from being listed twice when it has already closed a group.
    const bool lastClosed = !ends.empty() && ends.back() == columns - 1;
    if (columns > 0 && !lastClosed && static_cast<int>(ends.size()) < kMaxGroups)
        ends.push_back(columns - 1);
    return ends;
}
