#pragma once

#include <vector>

// Pages of a printout whose columns do not fit one page: column groups
// printed for every block of rows, group by group.
class CPrintPages
{
public:
    static constexpr int kMaxGroups = 34;

    struct Position
    {
        int group;
        int block;
    };

    static int PageCount(int groups, int blocks) { return groups * blocks; }
    // Page n (from 1) shows group (n - 1) mod groups of block (n - 1) div groups.
    static Position Locate(int page, int groups);
    // The last column of each group: a column that would take the running
    // width past the page width (or to it, when closeAtLimit) ends its
    // group; the last column ends the last group. At most 34 groups.
    static std::vector<int> GroupEnds(const std::vector<int>& columnWidths, int pageWidth, bool closeAtLimit);
};
