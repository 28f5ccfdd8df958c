/*
 * Holds the names of a fixed number of rows and derives page, label and shade from the row number
 * alone. Rows count from 1, while the page arithmetic uses an index from 0. The page size is a
 * divisor and must not be 0.
 */
#include "ZebGridRows.h"

#include "Format.h"

ZebGridRows::ZebGridRows(const char* kind, int rows, int pageSize)
    : kind_(kind), pageSize_(pageSize), rows_(static_cast<size_t>(rows))
{
}

std::string ZebGridRows::HeaderText() const
{
    return kind_ == "Source" ? " Sources             " : "Destinations            ";
}

std::string ZebGridRows::Label(int row) const
{
    // With pages of 64, row 64 is page 1 position 64 and row 65 is page 2 position 1.
    const int index = row - 1;
    return Format("%s %2d %s %4d", "Page", index / pageSize_ + 1, kind_.c_str(), index % pageSize_ + 1);
}

std::string ZebGridRows::Place(int row) const
{
    const int index = row - 1;
    return Format("Page %d %s %d", index / pageSize_ + 1, kind_.c_str(), index % pageSize_ + 1);
}

bool ZebGridRows::IsDarkPage(int row) const
{
    // Page 1 gives 0 and is light, page 2 gives 1 and is dark.
    return ((row - 1) / pageSize_) % 2 == 1;
}

// The names keep their room: every open and every drop clears and fills
// again grids of thousands of rows.
void ZebGridRows::Clear()
{
    for (Row& row : rows_)
    {
        row.name8.clear();
        row.name4.clear();
    }
}

void ZebGridRows::Set(int row, const std::string& name8, const std::string& name4)
{
    if (row < 1 || row > RowCount())
        return;
    Row& kept = rows_[static_cast<size_t>(row - 1)];
    kept.name8 = name8;
    kept.name4 = name4;
}

const ZebGridRows::Row& ZebGridRows::At(int row) const
{
    static const Row kNone;
    return row >= 1 && row <= RowCount() ? rows_[static_cast<size_t>(row - 1)] : kNone;
}
