/*
 * Turns the model's pool and tie-line tables into the text rows the editor shows. Open copies the
 * pools into rows; ShowPool makes one of them current, builds a column per level and lists that
 * pool's stored tie lines. A tie line takes two rows: the even one carries the outputs on "From"
 * levels, the odd one the inputs on "To" levels. Columns are tied to levels through their title,
 * and the side of a column is judged against the current pool, so current_ has to be set before
 * columns or rows are built.
 */
#include "CTieLineEditor.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{

bool HasBit(int set, int bit)
{
    // The range test keeps the shift defined and off the sign bit. It also lets callers pass
    // number - 1 for an unknown level: -1 becomes bit -2 and counts as not in the set.
    return bit >= 0 && bit < 31 && (set & (1 << bit)) != 0;
}

} // namespace

CTieLineEditor::CTieLineEditor(CJR4Editor& model, const IndexedRows& levels, int maxInputs, int maxOutputs)
    : model_(model), levels_(levels), maxInputs_(maxInputs), maxOutputs_(maxOutputs)
{
    list.titles = {"Index", "Pool Name", "Name", "Connection"};
    maxTieLines = model.GetMaxTieLines() < 0 ? 0 : model.GetMaxTieLines();
    maxTieSearch = model.GetMaxTieSearch() < 1 ? 1 : model.GetMaxTieSearch();
}

std::string CTieLineEditor::LevelSetText(int set) const
{
    std::string text;
    for (int number : JR4ListRows::LevelNumbers(levels_))
        if (HasBit(set, number - 1))
            text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::vector<std::string> CTieLineEditor::PoolTexts(const TiePoolRow& pool)
{
    // The order has to match the PoolColumn enum. The "To" set has no column there, so it is left
    // out.
    return {pool.index, pool.name, pool.capacity, pool.alarm, pool.fromText, pool.toText, std::to_string(pool.fromSet)};
}

void CTieLineEditor::Open()
{
    pools.clear();
    for (const poolentry& entry : model_.TiePools().pools)
    {
        // The first unnamed entry ends the table; entries after it are not read.
        if (entry.name.empty())
            break;
        // Filled by position, so the "To" set comes before the "From" set as in TiePoolRow. A
        // percentage of 80 gives "80%"; with -1 the alarm is the plain threshold count.
        TiePoolRow row{std::to_string(entry.index),
                       entry.name,
                       std::to_string(entry.capacity),
                       entry.alarmPercent != -1 ? Format("%d%%", entry.alarmPercent)
                                                : std::to_string(entry.alarmThreshold),
                       LevelSetText(entry.fromLevels),
                       LevelSetText(entry.toLevels),
                       entry.toLevels,
                       entry.fromLevels};
        pools.push_back(row);
    }
    BuildAllPoolsView();
}

int CTieLineEditor::FindPoolRowByName(const std::string& name) const
{
    for (size_t row = 0; row < pools.size(); ++row)
        if (pools[row].name == name)
            return static_cast<int>(row);
    return -1;
}

int CTieLineEditor::FindPoolRowByIndex(int index) const
{
    for (size_t row = 0; row < pools.size(); ++row)
        if (IndexedRows::NumberOr(pools[row].index, 0) == index)
            return static_cast<int>(row);
    return -1;
}

// One column per level of the set, by ascending level number, each marked
// as a "To" or a "From" column.
void CTieLineEditor::SetLevelColumns(int levelSet)
{
    // Cuts the titles back to the fixed columns. Rows already in the list are not adjusted, so the
    // caller has to clear or rebuild them.
    list.titles.resize(TieLineList::kFirstLevel);
    current_.toColumns = 0;
    current_.fromColumns = 0;
    for (int number = 1; number <= kLevelNumbers; ++number)
    {
        if (!HasBit(levelSet, number - 1))
            continue;
        for (int row = 0; row < levels_.Count(); ++row)
        {
            if (IndexedRows::NumberOr(levels_.Text(row, JR4ListRows::kLevelIndex), -1) != number)
                continue;
            // Read before the title is added, so the count is the new column's own index. These
            // bits count columns, not levels: with level 3 on "To" and level 5 on "From", toLevels
            // is 4 and fromLevels 16, but toColumns is 1 and fromColumns 2. A level in both sets
            // counts as "To".
            const int bit = list.ColumnCount() - TieLineList::kFirstLevel;
            if (HasBit(current_.toLevels, number - 1))
                current_.toColumns |= 1 << bit;
            else if (HasBit(current_.fromLevels, number - 1))
                current_.fromColumns |= 1 << bit;
            list.titles.push_back(levels_.Text(row, JR4ListRows::kLevelName));
        }
    }
}

void CTieLineEditor::ShowPool(int row)
{
    if (row < 0 || row >= static_cast<int>(pools.size()))
        return;
    const TiePoolRow& pool = pools[static_cast<size_t>(row)];
    current_.index = IndexedRows::NumberOr(pool.index, -1);
    current_.name = pool.name;
    current_.toLevels = pool.toSet;
    current_.fromLevels = pool.fromSet;
    list.rows.clear();
    SetLevelColumns(pool.toSet | pool.fromSet);
    ListStoredTieLines();
}

int CTieLineEditor::LevelNumberOf(const std::string& levelName) const
{
    // With two levels of the same name the first one wins, so a column's side and ports then
    // follow that level.
    for (int row = 0; row < levels_.Count(); ++row)
        if (levels_.Text(row, JR4ListRows::kLevelName) == levelName)
            return IndexedRows::NumberOr(levels_.Text(row, JR4ListRows::kLevelIndex), -1);
    return -1;
}

// Which side of the current pool the column's level is on.
CTieLineEditor::Side CTieLineEditor::SideOfColumn(int column) const
{
    const int number = LevelNumberOf(list.titles[static_cast<size_t>(column)]);
    if (HasBit(current_.toLevels, number - 1))
        return kToSide;
    return HasBit(current_.fromLevels, number - 1) ? kFromSide : kNoSide;
}

void CTieLineEditor::AppendStoredTieLine(const tieline& line)
{
    // Cells start empty, which leaves index, pool name and name blank in the second row.
    TieLineList::Row first(static_cast<size_t>(list.ColumnCount()));
    TieLineList::Row second(first.size());
    first[TieLineList::kIndex] = std::to_string(line.index);
    const int poolRow = FindPoolRowByIndex(line.pool);
    first[TieLineList::kPoolName] = poolRow < 0 ? std::string() : pools[static_cast<size_t>(poolRow)].name;
    first[TieLineList::kName] = line.name;
    first[TieLineList::kConnection] = TieLineList::kFromRowText;
    second[TieLineList::kConnection] = TieLineList::kToRowText;
    const auto port = [](const std::array<int, tieline::kLevelSlots>& slots, int number)
    {
        // Level n lives in slot n-1. Only -1 turns into a blank cell; port 0 is shown as "0".
        const int value = number >= 1 && number <= tieline::kLevelSlots ? slots[static_cast<size_t>(number - 1)] : -1;
        return value == -1 ? std::string() : std::to_string(value);
    };
    for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
    {
        const auto cell = static_cast<size_t>(column);
        const int number = LevelNumberOf(list.titles[cell]);
        switch (SideOfColumn(column))
        {
        case kToSide:
            first[cell] = TieLineList::kOtherSide;
            second[cell] = port(line.srcInput, number);
            break;
        case kFromSide:
            first[cell] = port(line.dstOutput, number);
            second[cell] = TieLineList::kOtherSide;
            break;
        case kNoSide:
            first[cell] = TieLineList::kNotInPool;
            second[cell] = TieLineList::kNotInPool;
            break;
        }
    }
    list.rows.push_back(first);
    list.rows.push_back(second);
}

std::string CTieLineEditor::MovedCell(const TieLineList& shown, int row, int column) const
{
    const Side side = SideOfColumn(column);
    if (side == kNoSide)
        return TieLineList::kNotInPool;
    const bool firstRow = row % 2 == 0;
    if (side == (firstRow ? kToSide : kFromSide))
        return TieLineList::kOtherSide;
    // Looked up by title because the same level can sit in a different column of the other view.
    const std::string cell = shown.Text(row, shown.LevelColumn(list.titles[static_cast<size_t>(column)]));
    // A marker from the other view is not a port, so on this side the cell becomes empty.
    return cell == TieLineList::kOtherSide || cell == TieLineList::kNotInPool ? std::string() : cell;
}

void CTieLineEditor::AppendShownRows(const TieLineList& shown)
{
    // Rows must come in pairs, as parity decides the side. The shown list must be a separate
    // object from list, which grows during the loop.
    for (int row = 0; row < shown.RowCount(); ++row)
    {
        TieLineList::Row moved(static_cast<size_t>(list.ColumnCount()));
        for (int column = 0; column < TieLineList::kFirstLevel; ++column)
            moved[static_cast<size_t>(column)] = shown.Text(row, column);
        if (row % 2 == 0)
            moved[TieLineList::kPoolName] = current_.name;
        for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
            moved[static_cast<size_t>(column)] = MovedCell(shown, row, column);
        list.rows.push_back(moved);
    }
}

void CTieLineEditor::ListStoredTieLines()
{
    // The index test matters when no pool is current: current_.index is then -1, which a reset
    // record's pool matches too. Deleted numbers are filtered out because their records can still
    // be in the model.
    for (const tieline& line : model_.TieLines().lines)
        if (line.pool == current_.index && line.index != -1 && !IsDeleted(line.index))
            AppendStoredTieLine(line);
}

bool CTieLineEditor::IsDeleted(int number) const
{
    return std::find(deleted_.begin(), deleted_.end(), number) != deleted_.end();
}
