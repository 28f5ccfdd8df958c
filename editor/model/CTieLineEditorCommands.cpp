// The tie-line commands of the tie-line editor: add, edit, delete,
// replicate, find, and the numbering and naming of new tie lines.
#include "CTieLineEditor.h"

#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "IndexedRows.h"
#include "MessageBox.h"
#include "ReplicaNames.h"
#include "TiePortUse.h"

#include <algorithm>

namespace
{

constexpr const char* kCapacityReached = "Already reach the capacity limit for this pool";
constexpr size_t kMaxNameLength = 10;

bool HasBit(int set, int bit)
{
    return bit >= 0 && bit < 31 && (set & (1 << bit)) != 0;
}

std::string NextOf(const std::vector<std::string>& values, size_t& next)
{
    return next < values.size() ? values[next++] : std::string();
}

// The number in at least width characters, in the base the name's number
// was read in.
std::string NumberInWidth(int number, int width, bool zeroPadded, bool hex)
{
    if (hex)
        return Format(zeroPadded ? "%0*X" : "%*X", width, static_cast<unsigned>(number));
    return Format(zeroPadded ? "%0*d" : "%*d", width, number);
}

} // namespace

int CTieLineEditor::RoomInPool(const std::string& poolName) const
{
    const int row = FindPoolRowByName(poolName);
    if (row < 0)
        return 0;
    int used = 0;
    for (const TieLineList::Row& texts : list.rows)
        if (texts[TieLineList::kPoolName] == poolName)
            ++used;
    return PoolCapacity(row) - used;
}

bool CTieLineEditor::CheckAdd() const
{
    const char* refusal = pools.empty()                    ? "The pool has to be declared first"
                          : current_.index == -1           ? "Select a Pool first"
                          : RoomInPool(current_.name) <= 0 ? kCapacityReached
                                                           : nullptr;
    if (refusal != nullptr)
        ShowMessageBox(refusal, MB_OK);
    return refusal == nullptr;
}

// Deleted numbers come back first; otherwise the first number after the run
// of consecutive numbers that starts at the table's first record, skipping
// numbers the list already shows.
int CTieLineEditor::NextTieNumber() const
{
    std::vector<int> deleted = deleted_;
    std::sort(deleted.begin(), deleted.end());
    for (int number : deleted)
        if (!list.ShowsNumber(number))
            return number;
    const std::vector<tieline>& lines = model_.TieLines().lines;
    const auto stored = [&lines](int number)
    {
        return std::any_of(lines.begin(), lines.end(), [number](const tieline& line) { return line.index == number; });
    };
    int number = lines.empty() ? -1 : lines.front().index;
    for (;;)
    {
        while (stored(number + 1))
            ++number;
        ++number;
        if (!list.ShowsNumber(number))
            break;
    }
    return number == 0 ? 1 : number;
}

void CTieLineEditor::WriteLevelCells(TieLineList::Row& first, TieLineList::Row& second,
                                     const std::vector<std::string>& toValues,
                                     const std::vector<std::string>& fromValues) const
{
    size_t nextTo = 0;
    size_t nextFrom = 0;
    for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
    {
        const int bit = column - TieLineList::kFirstLevel;
        const auto cell = static_cast<size_t>(column);
        if (HasBit(current_.toColumns, bit))
        {
            first[cell] = TieLineList::kOtherSide;
            second[cell] = NextOf(toValues, nextTo);
        }
        else if (HasBit(current_.fromColumns, bit))
        {
            first[cell] = NextOf(fromValues, nextFrom);
            second[cell] = TieLineList::kOtherSide;
        }
    }
}

void CTieLineEditor::AppendTieLine(int number, const std::string& name, const std::vector<std::string>& toValues,
                                   const std::vector<std::string>& fromValues)
{
    TieLineList::Row first(static_cast<size_t>(list.ColumnCount()), TieLineList::kNotInPool);
    TieLineList::Row second(first.size(), TieLineList::kNotInPool);
    first[TieLineList::kIndex] = std::to_string(number);
    first[TieLineList::kPoolName] = current_.name;
    first[TieLineList::kName] = name;
    first[TieLineList::kConnection] = TieLineList::kFromRowText;
    second[TieLineList::kIndex] = second[TieLineList::kPoolName] = second[TieLineList::kName] = "";
    second[TieLineList::kConnection] = TieLineList::kToRowText;
    WriteLevelCells(first, second, toValues, fromValues);
    list.rows.push_back(first);
    list.rows.push_back(second);
    NoteChange(current_.name);
}

int CTieLineEditor::SelectedTieLine(const std::vector<int>& selectedRows, const char* noneMessage)
{
    if (selectedRows.empty())
    {
        ShowMessageBox(noneMessage, MB_OK);
        return -1;
    }
    if (selectedRows.size() > 2)
    {
        ShowMessageBox("Select only one tieline", MB_OK);
        return -1;
    }
    return TieLineList::FirstRowOf(selectedRows.front());
}

// The columns of the pool's own levels become its "To" and "From" columns.
void CTieLineEditor::UsePoolOfTieLine(int firstRow)
{
    if (!viewAll)
        return;
    const int row = FindPoolRowByName(list.Text(firstRow, TieLineList::kPoolName));
    if (row < 0)
        return;
    const TiePoolRow& pool = pools[static_cast<size_t>(row)];
    current_.name = pool.name;
    current_.toLevels = pool.toSet;
    current_.fromLevels = pool.fromSet;
    current_.toColumns = 0;
    current_.fromColumns = 0;
    for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
    {
        const Side side = SideOfColumn(column);
        const int bit = 1 << (column - TieLineList::kFirstLevel);
        if (side == kToSide)
            current_.toColumns |= bit;
        else if (side == kFromSide)
            current_.fromColumns |= bit;
    }
}

void CTieLineEditor::GatherValues(int firstRow, std::vector<std::string>& toValues,
                                  std::vector<std::string>& fromValues) const
{
    toValues.clear();
    fromValues.clear();
    for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
    {
        const int bit = column - TieLineList::kFirstLevel;
        if (HasBit(current_.toColumns, bit))
            toValues.push_back(list.Text(firstRow + 1, column));
        else if (HasBit(current_.fromColumns, bit))
            fromValues.push_back(list.Text(firstRow, column));
    }
}

void CTieLineEditor::RewriteTieLine(int firstRow, const std::string& name, const std::vector<std::string>& toValues,
                                    const std::vector<std::string>& fromValues)
{
    TieLineList::Row& first = list.rows[static_cast<size_t>(firstRow)];
    TieLineList::Row& second = list.rows[static_cast<size_t>(firstRow + 1)];
    first[TieLineList::kName] = name;
    first[TieLineList::kConnection] = TieLineList::kFromRowText;
    second[TieLineList::kIndex] = "";
    second[TieLineList::kConnection] = TieLineList::kToRowText;
    WriteLevelCells(first, second, toValues, fromValues);
}

bool CTieLineEditor::DeleteTieLines(const std::vector<int>& selectedRows)
{
    if (selectedRows.empty())
    {
        ShowMessageBox("Select tieline first", MB_OK);
        return false;
    }
    const char* question =
        selectedRows.size() == 2 ? "Do you want to delete this Tieline?" : "Do you want to delete these Tielines?";
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return false;
    std::vector<int> firstRows;
    for (int row : selectedRows)
    {
        firstRows.push_back(TieLineList::FirstRowOf(row));
        NoteChange(list.Text(firstRows.back(), TieLineList::kPoolName));
    }
    std::sort(firstRows.begin(), firstRows.end());
    firstRows.erase(std::unique(firstRows.begin(), firstRows.end()), firstRows.end());
    for (auto first = firstRows.rbegin(); first != firstRows.rend(); ++first)
    {
        deleted_.push_back(IndexedRows::NumberOr(list.Text(*first, TieLineList::kIndex), 0));
        list.rows.erase(list.rows.begin() + *first, list.rows.begin() + std::min(*first + 2, list.RowCount()));
    }
    return true;
}

// The name's trailing number counts up in its own width (zero-padded when
// it starts with "0", else blank-padded) until no tie line of the current
// pool has the name; a name past 10 characters loses the excess from its
// text part. With hexadecimal names the number is read and written in
// hexadecimal, as the name formatter found it: "TIE1" goes on as "TIE2".
std::string CTieLineEditor::NextFreeName(const std::string& name) const
{
    const CConfNameFormatter formatter;
    std::string digits = name;
    formatter.GetNumberSuffix(digits);
    std::string text = name;
    formatter.RemoveNumberSuffix(text);
    const bool hex = CConfNameFormatter::GetHexMode() != 0;
    const bool zeroPadded = !digits.empty() && digits.front() == '0';
    const int width = static_cast<int>(digits.size());
    const auto taken = [this](const std::string& candidate)
    {
        for (const TieLineList::Row& row : list.rows)
            if (row[TieLineList::kPoolName] == current_.name && row[TieLineList::kName] == candidate)
                return true;
        return false;
    };
    std::string candidate;
    for (int number = ReplicaNames::NumberValue(digits, hex);; ++number)
    {
        candidate = text + NumberInWidth(number, width, zeroPadded, hex);
        if (!taken(candidate))
            break;
    }
    const size_t excess = candidate.size() > kMaxNameLength ? candidate.size() - kMaxNameLength : 0;
    if (excess > 0 && text.size() > excess)
        candidate.erase(text.size() - excess, excess);
    return candidate;
}

std::vector<int> CTieLineEditor::ColumnsOf(int columnSet) const
{
    std::vector<int> columns;
    for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
        if (HasBit(columnSet, column - TieLineList::kFirstLevel))
            columns.push_back(column);
    return columns;
}

// Find mode takes the dialog's ports in turn, each as its search found it
// free (0 included; empty where none was). Auto increment adds the level's
// step to the previous copy's port, and again while a device or a tie line
// uses it, up to the router's last port; a port of 0 is left empty. A port
// still taken or past the router gives the refusal.
std::string CTieLineEditor::NextReplicaPort(const ReplicaLevel& level, const std::string& previous,
                                            const TieReplicaPlan& plan, ReplicaSide& side, std::string& refusal) const
{
    const std::vector<std::string>& values = side.input ? plan.inputs : plan.outputs;
    if (plan.mode == TieReplicaPlan::kFind)
        return NextOf(values, side.nextFound);
    const std::string& name = list.titles[static_cast<size_t>(level.column)];
    const TiePortUse use(model_, levels_, list, deleted_);
    const TiePortUse::Side ports = side.input ? TiePortUse::kInputs : TiePortUse::kOutputs;
    const int limit = side.input ? maxInputs_ : maxOutputs_;
    const auto refusalFor = [&](int port)
    {
        return use.Refusal(port, name, ports, limit,
                           [&](int candidate) { return use.SiblingRowHolds(side.chosen, -1, name, candidate); });
    };
    size_t stepIndex = level.position;
    const int step = IndexedRows::NumberOr(NextOf(values, stepIndex), 0);
    int port = IndexedRows::NumberOr(previous, 0) + step;
    while (step > 0 && (limit <= 0 || port < limit) && !refusalFor(port).empty())
        port += step;
    if (port == 0)
        return {};
    refusal = refusalFor(port);
    if (!refusal.empty() && step == 0)
        refusal += " A step of 0 cannot move a copy off it.";
    return std::to_string(port);
}

bool CTieLineEditor::NextReplicaPorts(std::vector<std::string>& ports, const TieReplicaPlan& plan, ReplicaSide& side,
                                      std::string& refusal) const
{
    const std::vector<int> columns = ColumnsOf(side.input ? current_.toColumns : current_.fromColumns);
    side.chosen.clear();
    for (size_t position = 0; position < ports.size() && position < columns.size(); ++position)
    {
        ports[position] = NextReplicaPort({columns[position], position}, ports[position], plan, side, refusal);
        if (!refusal.empty())
            return false;
        side.chosen.push_back({list.titles[static_cast<size_t>(columns[position])], ports[position]});
    }
    return true;
}

// Copies are made until one cannot be placed on free ports inside the
// router; the message then says how many were made and why it stopped.
void CTieLineEditor::Replicate(int firstRow, const TieReplicaPlan& plan)
{
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    GatherValues(firstRow, inputs, outputs);
    std::string name = list.Text(firstRow, TieLineList::kName);
    ReplicaSide inputSide{true, 0, {}};
    ReplicaSide outputSide{false, 0, {}};
    for (int copy = 1; copy <= plan.count; ++copy)
    {
        std::string refusal;
        if (!NextReplicaPorts(inputs, plan, inputSide, refusal) ||
            !NextReplicaPorts(outputs, plan, outputSide, refusal))
        {
            ShowMessageBox(
                Format("Replication stopped after %d of %d tielines: %s", copy - 1, plan.count, refusal.c_str()),
                MB_OK);
            return;
        }
        const int number = NextTieNumber();
        name = NextFreeName(name);
        AppendTieLine(number, name, inputs, outputs);
    }
}

// Empty cells of the pools' levels get the first port free of devices and
// tie lines: outputs in the first row of a tie line, inputs in the second.
void CTieLineEditor::FindFreePorts()
{
    const TiePortUse use(model_, levels_, list, deleted_);
    for (int row = 0; row < list.RowCount(); ++row)
    {
        const bool input = row % 2 == 1;
        for (int column = TieLineList::kFirstLevel; column < list.ColumnCount(); ++column)
        {
            std::string& cell = list.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (cell.find_first_not_of(' ') != std::string::npos)
                continue;
            const int port =
                use.FirstFree(list.titles[static_cast<size_t>(column)],
                              input ? TiePortUse::kInputs : TiePortUse::kOutputs, input ? maxInputs_ : maxOutputs_);
            if (port < 0)
                continue;
            cell = std::to_string(port);
            NoteChange(list.Text(TieLineList::FirstRowOf(row), TieLineList::kPoolName));
        }
    }
}
