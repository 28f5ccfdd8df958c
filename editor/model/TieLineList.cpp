/*
 * Answers look-ups in the list's cell texts; Text tests the column against the row itself, since a
 * row may be shorter than the titles.
 */
#include "TieLineList.h"

#include "IndexedRows.h"

std::string TieLineList::Text(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return {};
    const Row& texts = rows[static_cast<size_t>(row)];
    return column >= 0 && column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : std::string();
}

int TieLineList::LevelColumn(const std::string& levelName) const
{
    // The search starts behind the fixed columns, so a level named like a fixed title is not
    // mistaken for it.
    for (int column = kFirstLevel; column < ColumnCount(); ++column)
        if (titles[static_cast<size_t>(column)] == levelName)
            return column;
    return -1;
}

int TieLineList::PortOf(const std::string& cell)
{
    if (cell == kOtherSide || cell == kNotInPool)
        return -1;
    return IndexedRows::NumberOr(cell, -1);
}

bool TieLineList::ShowsNumber(int number) const
{
    // An empty row has no kIndex cell to read, so it counts as number 0.
    for (const Row& row : rows)
        if (IndexedRows::NumberOr(row.empty() ? std::string() : row[kIndex], 0) == number)
            return true;
    return false;
}
