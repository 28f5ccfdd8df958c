// Writing the tie-line editor's rows into the controller model.
#include "CTieLineEditor.h"

#include "CJR4Editor.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{

constexpr const char* kIncomplete = "Some of the tielines are incomplete. You have to enter the missing data.";

// The alarm as typed: "20%" is a percentage, anything else a count.
void StoreAlarm(poolentry& entry, const std::string& alarm)
{
    // The sign needs at least one character before it: "20%" passes on "20", while a text that
    // starts with the sign is handled as a count.
    const size_t percent = alarm.find('%');
    if (percent != std::string::npos && percent >= 1)
        entry.SetAlarmPercent(IndexedRows::NumberOr(alarm.substr(0, percent), 0));
    else
        entry.SetAlarmCount(IndexedRows::NumberOr(alarm, 0));
}

} // namespace

void CTieLineEditor::StorePools()
{
    RecomputeMaxTieLines();
    CTieLinePoolDef& table = model_.TiePools();
    // The reset leaves every entry free, so pools deleted in the editor vanish from the model.
    // Rows past the table's fixed size are not written.
    table.ResetAll();
    for (size_t row = 0; row < pools.size() && row < table.pools.size(); ++row)
    {
        const TiePoolRow& pool = pools[row];
        poolentry& entry = table.pools[row];
        entry.index = std::max(IndexedRows::NumberOr(pool.index, 0), 1);
        entry.name = pool.name;
        entry.capacity = std::max(IndexedRows::NumberOr(pool.capacity, 0), 1);
        // The capacity must be set before this, because a percentage is turned into a count from
        // it: 25% of a capacity of 10 gives a threshold of 2.
        StoreAlarm(entry, pool.alarm);
        // Negative level sets are stored as 0, no levels.
        entry.toLevels = std::max(pool.toSet, 0);
        entry.fromLevels = std::max(pool.fromSet, 0);
    }
}

void CTieLineEditor::StoreTieLine(int firstRow)
{
    // A tie line takes two neighbouring rows: the first gives its number, pool, name and
    // destination ports, the second its source ports. The caller must make sure that firstRow + 1
    // exists.
    const TieLineList::Row& first = list.rows[static_cast<size_t>(firstRow)];
    const TieLineList::Row& second = list.rows[static_cast<size_t>(firstRow + 1)];
    const int number = std::max(IndexedRows::NumberOr(first[TieLineList::kIndex], 0), 1);
    std::vector<tieline>& lines = model_.TieLines().lines;
    if (static_cast<int>(lines.size()) < number)
        lines.resize(static_cast<size_t>(number));
    // Tie line n lives at position n - 1, so number 5 goes to lines[4]. The reference is taken
    // only after the resize, which may move the elements.
    tieline& line = lines[static_cast<size_t>(number - 1)];
    line.index = number;
    const int poolRow = FindPoolRowByName(first[TieLineList::kPoolName]);
    // A pool name that is not found among the editor's pools is stored as pool 0.
    line.pool = poolRow < 0 ? 0 : IndexedRows::NumberOr(pools[static_cast<size_t>(poolRow)].index, 0);
    line.name = first[TieLineList::kName];
    line.levelCount = levels_.Count();
    for (int row = 0; row < levels_.Count(); ++row)
    {
        // Level numbers start at 1 and slots at 0, so level 3 uses slot 2. Levels outside the
        // slots are skipped.
        const int slot = IndexedRows::NumberOr(levels_.Text(row, JR4ListRows::kLevelIndex), 0) - 1;
        if (slot < 0 || slot >= tieline::kLevelSlots)
            continue;
        const int column = list.LevelColumn(levels_.Text(row, JR4ListRows::kLevelName));
        const auto at = static_cast<size_t>(slot);
        // A level without a column in the present view gets -1 on both sides.
        line.srcInput[at] = column < 0 ? -1 : TieLineList::PortOf(second[static_cast<size_t>(column)]);
        line.dstOutput[at] = column < 0 ? -1 : TieLineList::PortOf(first[static_cast<size_t>(column)]);
    }
}

// The table first grows by the tie lines numbered past its end, so that
// every number has its position.
void CTieLineEditor::StoreTieLines()
{
    modified = false;
    deleted_.clear();
    changedPools_.clear();
    CTieLineDef& table = model_.TieLines();
    // The all-pools view holds the rows of every pool, so the whole table can be rewritten. A
    // single-pool view may clear only its own pool, or the others would be lost.
    if (viewAll)
        table.ResetAll();
    else
        table.ClearPool(current_.index);
    // Numbers with a gap are completed by StoreTieLine: with 10 lines and a single row numbered
    // 20, the table grows to 11 here and to 20 there.
    size_t beyond = 0;
    for (const TieLineList::Row& row : list.rows)
        if (IndexedRows::NumberOr(row[TieLineList::kIndex], 0) > static_cast<int>(table.lines.size()))
            ++beyond;
    table.lines.resize(table.lines.size() + beyond);
    // Rows are taken in pairs, and a last row without a partner is not stored.
    for (int row = 0; row + 1 < list.RowCount(); row += 2)
        StoreTieLine(row);
}

bool CTieLineEditor::HasIncompleteRows() const
{
    for (const TieLineList::Row& row : list.rows)
        for (size_t column = TieLineList::kFirstLevel; column < row.size(); ++column)
            if (row[column] == " ")
                return true;
    return false;
}

bool CTieLineEditor::Save(const std::string& maxSearch)
{
    // The search limit is checked first, so that a refused value leaves the model untouched.
    if (!CheckMaxSearch(maxSearch))
        return false;
    StorePools();
    // The message only warns, and the rows are stored all the same.
    if (HasIncompleteRows())
        ShowMessageBox(kIncomplete, MB_OK);
    StoreTieLines();
    return true;
}

bool CTieLineEditor::Commit(const std::string& maxSearch)
{
    // Works like Save, but without the warning about incomplete rows.
    if (!CheckMaxSearch(maxSearch))
        return false;
    StorePools();
    StoreTieLines();
    return true;
}
