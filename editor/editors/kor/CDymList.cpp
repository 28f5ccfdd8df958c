/*
 * Keeps two texts per label. Setup and ClearRows give the table one blank row for each label, and
 * the row setters change only rows that exist, so labels and rows stay equal in number.
 */
#include "CDymList.h"

namespace
{
const std::string kBlank = " ";
}

void CDymList::Setup(const std::array<std::string, kColumns>& headers, std::vector<std::string> rowLabels)
{
    headers_ = headers;
    labels_ = std::move(rowLabels);
    rows_.assign(labels_.size(), {kBlank, kBlank});
}

void CDymList::ClearRows()
{
    rows_.assign(labels_.size(), {kBlank, kBlank});
}

const std::string& CDymList::Text(int row, int column) const
{
    // Out of range reads as blank. Row 3, column 2 is stored at rows_[2][1].
    if (row < 1 || row > EntryCount() || column < 1 || column > 2)
        return kBlank;
    return rows_[row - 1][column - 1];
}

bool CDymList::SetRow(int row, const std::string& first, const std::string& second)
{
    if (row < 1 || row > EntryCount())
        return false;
    rows_[row - 1] = {first, second};
    return true;
}

bool CDymList::SetText(int row, int column, const std::string& text)
{
    if (row < 1 || row > EntryCount() || column < 1 || column > 2)
        return false;
    rows_[row - 1][column - 1] = text;
    return true;
}
