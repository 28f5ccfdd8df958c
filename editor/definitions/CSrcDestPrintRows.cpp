/*
 * Supplies the printed list with its headings, cell texts and line counts per row. A second line
 * holds the description when long names are printed, or else a destination's tie pool under each
 * level column. BlockLines and DrawnLines answer from different data, so their counts can differ
 * for one row. The list, editor and model are held by reference and must outlive the object.
 */
#include "CSrcDestPrintRows.h"

#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CListPrintout.h"
#include "CSrcDestEditor.h"
#include "DeviceLevelText.h"
#include "devEntry.h"

#include <algorithm>

namespace
{
bool IsAssignedPool(const std::string& name)
{
    // Only leading blanks are removed, so " $" counts as unassigned just as "$" does.
    const std::string trimmed = DeviceLevelText::TrimLeft(name);
    return !trimmed.empty() && trimmed != "$";
}
} // namespace

CSrcDestPrintRows::CSrcDestPrintRows(const CDeviceListModel& list, const CSrcDestEditor& editor,
                                     const CJR4Editor& model, bool longNames)
    : list_(list), editor_(editor), model_(model), longNames_(longNames), destinations_(!list.IsSourceList())
{
}

bool CSrcDestPrintRows::IsLevelHeading(const std::string& heading)
{
    const std::string title = DeviceLevelText::Trim(heading);
    return !title.empty() && title != "8 Char Name" && title != "Row" && title != "Index" && title != "4 Char Name";
}

std::string CSrcDestPrintRows::RowName(int row) const
{
    return list_.RowText(row, kNameColumn);
}

// The record drawn for a row is the one named as the row is; the blocks
// count the record at the row's own position.
const devEntry* CSrcDestPrintRows::DrawnRecord(int row) const
{
    const std::string name = RowName(row);
    // Entries with row -1 are passed over; among equal names the first entry wins.
    for (const devEntry& entry : list_.Entries())
        if (entry.row != -1 && entry.name8 == name)
            return &entry;
    return nullptr;
}

std::array<std::string, 16> CSrcDestPrintRows::TiePoolNames(int row) const
{
    std::array<std::string, 16> names;
    const std::string name = RowName(row);
    const int key = model_.Destinations().FindKeyByName(name);
    // A destination the model has no key for yet can have its pools only in the editor, where they
    // wait under its name.
    if (key != -1)
        model_.GetDestTiePoolNames(key, names);
    else
        editor_.GetPendingTiePoolNames(name, names, 16);
    return names;
}

int CSrcDestPrintRows::BlockLines(int row) const
{
    if (longNames_)
    {
        const auto& entries = list_.Entries();
        const auto slot = static_cast<size_t>(row);
        // The entry is taken by position, so a row past the entries, or a slot with row -1, counts
        // one line.
        return slot < entries.size() && entries[slot].row != -1 && !entries[slot].description.empty() ? 2 : 1;
    }
    if (!destinations_)
        return 1;
    const std::string name = RowName(row);
    const int key = model_.Destinations().FindKeyByName(name);
    // Asks only whether an assignment exists. One whose names are all "$" counts two lines here
    // but one in DrawnLines, which looks at the names.
    const bool pools = key != -1 ? model_.HasDestTiePoolAssign(key) != 0 : editor_.HasPendingAssign(name) != 0;
    return pools ? 2 : 1;
}

int CSrcDestPrintRows::DrawnLines(int row) const
{
    if (longNames_)
    {
        const devEntry* record = DrawnRecord(row);
        return record != nullptr && !record->description.empty() ? 2 : 1;
    }
    if (!destinations_)
        return 1;
    const auto names = TiePoolNames(row);
    return std::any_of(names.begin(), names.end(), IsAssignedPool) ? 2 : 1;
}

IListPrintRows::CellLines CSrcDestPrintRows::Cell(int row, int column) const
{
    if (longNames_ && column == kLongNameColumn)
    {
        const devEntry* record = DrawnRecord(row);
        return record != nullptr ? CellLines{record->alias, record->description} : CellLines{};
    }
    CellLines lines{list_.RowText(row, column), {}};
    if (longNames_ || !destinations_ || !IsLevelHeading(list_.HeaderText(column)))
        return lines;
    const int level = list_.LevelNumberOfColumn(column);
    // The range test guards the array index below: level 1 reads element 0, level 16 element 15.
    if (level >= 1 && level <= 16)
    {
        const std::string pool = TiePoolNames(row)[static_cast<size_t>(level - 1)];
        // The names are compared untrimmed here: exactly "$" or a single blank leaves the second
        // line empty.
        if (pool != "$" && pool != " ")
            lines.second = pool;
    }
    return lines;
}

std::string CSrcDestPrintRows::Heading(int column) const
{
    if (longNames_ && column == kLongNameColumn)
        return CListPrintout::kLongNameHeading;
    return list_.HeaderText(column);
}
