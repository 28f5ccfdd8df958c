/*
 * Keeps the device panel's rows as cell texts and turns them back into descriptions. Fill builds
 * three linked sets from one list: the shown rows, an info array indexed by row key, and the
 * unaltered descriptions that have a model. Sorting moves rows but not keys, so a row number is a
 * position on screen, while a key still finds the info and the source description. Edits, area
 * changes and programming reports write to the cells, and Rebuild reads the cells back into a copy
 * of the source descriptions.
 */
#include "DeviceInfoTable.h"

#include "CDeviceDescriptionFile.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace
{

const char* const kWhiteSpace = " \t\r\n\v\f";

std::string TrimLeft(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The sign gives the order, and 0 means equal apart from case.
int CompareNoCase(const std::string& left, const std::string& right)
{
    return strcasecmp(left.c_str(), right.c_str());
}

const char* YesNo(unsigned char flag)
{
    return flag != 0 ? DeviceInfoTable::kYes : DeviceInfoTable::kNo;
}

} // namespace

// Example: of A, B without a model, C that shownModel hides, and D, described_ becomes A, C, D.
// The rows are A with key 0 and D with key 1, and placeOfKey_ is {0, 2}.
void DeviceInfoTable::Fill(const std::vector<DevInfo>& descriptions, const ShownModel& shownModel)
{
    rows_.clear();
    infos_.clear();
    areas_.clear();
    described_.clear();
    placeOfKey_.clear();
    for (const DevInfo& description : descriptions)
    {
        if (description.model.empty())
            continue;
        // Stored before the shown model is asked for, so that Rebuild can return hidden
        // descriptions too.
        described_.push_back(description);
        const std::string model = shownModel ? shownModel(description) : description.model;
        if (model.empty())
            continue;
        Row row;
        row.key = static_cast<int>(rows_.size());
        row.cells = {std::to_string(row.key),
                     description.name,
                     model,
                     description.description,
                     description.area,
                     YesNo(description.updateRequested),
                     ReasonText(description.updateReason)};
        rows_.push_back(row);
        placeOfKey_.push_back(described_.size() - 1);
        // Pushed in step with rows_, so the index in infos_ equals the key. The copy takes the
        // shown model, which makes sorting by model follow the visible text.
        infos_.push_back(description);
        infos_.back().key = row.key;
        infos_.back().model = model;
        AddArea(description.area);
    }
}

// Afterwards Info gives null for every key. rows_, described_ and placeOfKey_ stay, so Rebuild
// still works.
void DeviceInfoTable::ForgetRows()
{
    infos_.clear();
    areas_.clear();
}

// Neither index is checked: row must be a current position below RowCount(), column one below
// kColumnCount.
const std::string& DeviceInfoTable::Cell(int row, int column) const
{
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

void DeviceInfoTable::SetCell(int row, int column, const std::string& text)
{
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = text;
}

bool DeviceInfoTable::HasInfo(int key) const
{
    return key >= 0 && key < static_cast<int>(infos_.size());
}

const DevInfo* DeviceInfoTable::Info(int key) const
{
    return HasInfo(key) ? &infos_[static_cast<std::size_t>(key)] : nullptr;
}

DevInfo* DeviceInfoTable::MutableInfo(int key)
{
    return HasInfo(key) ? &infos_[static_cast<std::size_t>(key)] : nullptr;
}

// Only leading white space is removed, which matches how NamesInArea trims a cell before comparing
// it. Blank text is never stored.
void DeviceInfoTable::AddArea(const std::string& area)
{
    const std::string trimmed = TrimLeft(area);
    if (!trimmed.empty() && std::find(areas_.begin(), areas_.end(), trimmed) == areas_.end())
        areas_.push_back(trimmed);
}

// Trailing white space is dropped before the checks, so it does not count towards the length
// limit. A refusal returns before anything is changed.
std::string DeviceInfoTable::EditCell(int row, int column, const std::string& text)
{
    const std::string value = TrimRight(text);
    // Null after ForgetRows; the edit then reaches only the cells.
    DevInfo* info = MutableInfo(RowKey(row));
    const std::string refusal = Refusal(column, value);
    if (!refusal.empty())
        return refusal;
    if (column == kDescription)
    {
        if (info != nullptr)
            info->description = value;
    }
    else if (column == kArea)
    {
        if (info != nullptr)
            info->area = value;
        AddArea(value);
    }
    else if (column == kUpdate)
    {
        // Any text other than exactly "Yes" counts as no request. The reason code follows the
        // choice, 1 for yes and 0 for no, and the reason cell is rewritten to agree with it.
        const bool requested = value == kYes;
        if (info != nullptr)
        {
            info->updateRequested = requested ? 1 : 0;
            info->updateReason = requested ? 1 : 0;
        }
        SetCell(row, kReason, ReasonText(requested ? 1 : 0));
    }
    SetCell(row, column, value);
    return std::string();
}

// Texts the description list file could not hold are refused by their
// character.
std::string DeviceInfoTable::Refusal(int column, const std::string& value)
{
    using Field = CDeviceDescriptionFile::Field;
    // The length is counted in bytes: 120 pass, 121 are refused.
    if (column == kDescription && value.size() > kMaxDescription)
        return "Description cannot be more than 120 characters";
    if (column == kDescription)
        return CDeviceDescriptionFile::Refusal(Field::Description, value);
    return column == kArea ? CDeviceDescriptionFile::Refusal(Field::Area, value) : std::string();
}

std::vector<std::string> DeviceInfoTable::ComboItems(int column) const
{
    if (column == kArea)
        return areas_;
    if (column == kUpdate)
        return {kYes, kNo};
    return {};
}

void DeviceInfoTable::ShowDescription(int row, const DevInfo& entry)
{
    SetCell(row, kDescription, entry.description);
    SetCell(row, kArea, entry.area);
    SetCell(row, kUpdate, YesNo(entry.updateRequested));
    SetCell(row, kReason, ReasonText(entry.updateReason));
}

std::string DeviceInfoTable::RowName(int row) const
{
    return TrimLeft(Cell(row, kName));
}

// Names come in the present row order. A row whose name is blank is left out even when the
// predicate accepts it.
std::vector<std::string> DeviceInfoTable::NamesWhere(const std::function<bool(const Row&)>& wanted) const
{
    std::vector<std::string> names;
    for (int row = 0; row < RowCount(); ++row)
    {
        if (wanted(rows_[static_cast<std::size_t>(row)]) && !RowName(row).empty())
            names.push_back(RowName(row));
    }
    return names;
}

std::vector<std::string> DeviceInfoTable::RequestedNames() const
{
    return NamesWhere([](const Row& row)
                      { return !row.cells[kModel].empty() && TrimLeft(row.cells[kUpdate]) == kYes; });
}

std::vector<std::string> DeviceInfoTable::NamesInArea(const std::string& area) const
{
    return NamesWhere([&area](const Row& row)
                      { return !row.cells[kModel].empty() && TrimLeft(row.cells[kArea]) == area; });
}

std::vector<std::string> DeviceInfoTable::NamesOf(const std::vector<int>& rows) const
{
    std::vector<std::string> names;
    for (int row : rows)
    {
        if (!RowName(row).empty())
            names.push_back(RowName(row));
    }
    return names;
}

bool DeviceInfoTable::SetArea(const std::vector<int>& rows, const std::string& area)
{
    for (int row : rows)
        SetCell(row, kArea, area);
    return !rows.empty();
}

// Unlike SetArea, this reports a change only if at least one of the cells held text before.
bool DeviceInfoTable::ClearArea(const std::vector<int>& rows)
{
    bool changed = false;
    for (int row : rows)
    {
        changed = changed || !Cell(row, kArea).empty();
        SetCell(row, kArea, std::string());
    }
    return changed;
}

// Clears the area from every matching row, not just the selected ones, and drops it from the known
// areas. If two selected rows share an area, the first clears both; the second then reads an empty
// area, and the erase finds nothing because areas_ holds no empty text.
bool DeviceInfoTable::DeleteAreasOf(const std::vector<int>& rows)
{
    bool changed = false;
    for (int selected : rows)
    {
        const std::string area = TrimLeft(Cell(selected, kArea));
        for (int row = 0; row < RowCount(); ++row)
        {
            // Cells that are already empty are skipped so that they do not count as a change.
            if (TrimRight(Cell(row, kArea)) != area || Cell(row, kArea).empty())
                continue;
            SetCell(row, kArea, std::string());
            changed = true;
        }
        areas_.erase(std::remove(areas_.begin(), areas_.end(), area), areas_.end());
    }
    return changed;
}

// With duplicate names the first row in the present order wins; -1 means no match.
int DeviceInfoTable::FindRowByName(const std::string& name) const
{
    for (int row = 0; row < RowCount(); ++row)
    {
        if (TrimRight(Cell(row, kName)) == name)
            return row;
    }
    return -1;
}

void DeviceInfoTable::ShowProgramResult(const std::string& name, const DevInfo& entry)
{
    const int row = FindRowByName(name);
    if (row < 0)
        return;
    SetCell(row, kUpdate, YesNo(entry.updateRequested));
    SetCell(row, kReason, ReasonText(entry.updateReason));
}

// "Pending" is not "Yes", so RequestedNames passes over the row and Rebuild stores it as not
// requested until ShowProgramResult replaces the texts.
void DeviceInfoTable::ShowProgramPending(const std::string& name)
{
    const int row = FindRowByName(name);
    if (row < 0)
        return;
    SetCell(row, kUpdate, "Pending");
    SetCell(row, kReason, "Sent to program");
}

// Example: with A, hidden C, D described and the rows sorted to D, A, row D goes to place 0 and
// row A to place 2, while C stays at 1. The result is D, C, A.
std::vector<DevInfo> DeviceInfoTable::Rebuild() const
{
    // The shown rows, in their order now, fill the places of the shown
    // descriptions.
    std::vector<DevInfo> descriptions = described_;
    for (std::size_t place = 0; place < rows_.size(); ++place)
    {
        const Row& row = rows_[place];
        DevInfo& entry = descriptions[placeOfKey_[place]];
        entry.key = row.key;
        entry.name = row.cells[kName];
        // Looked up by key, not by place, because the row may have moved. The model cell cannot be
        // used, as it holds the shown text, which may differ from the description's own model.
        entry.model = described_[placeOfKey_[static_cast<std::size_t>(row.key)]].model;
        entry.description = row.cells[kDescription];
        entry.area = row.cells[kArea];
        entry.updateRequested = TrimRight(TrimLeft(row.cells[kUpdate])) == kYes ? 1 : 0;
        entry.updateReason = ReasonCode(TrimRight(row.cells[kReason]));
    }
    return descriptions;
}

// Takes keys, since positions change during a sort. An unknown key compares as equal, so after
// ForgetRows a sort leaves the order as it is.
int DeviceInfoTable::Compare(int column, int leftKey, int rightKey) const
{
    const DevInfo* left = Info(leftKey);
    const DevInfo* right = Info(rightKey);
    if (left == nullptr || right == nullptr)
        return 0;
    switch (column)
    {
    case kName:
        return CompareNoCase(TrimLeft(left->name), TrimLeft(right->name));
    case kModel:
        return CompareNoCase(TrimLeft(left->model), TrimLeft(right->model));
    case kDescription:
        return CompareNoCase(TrimLeft(left->description), TrimLeft(right->description));
    case kArea:
        return CompareNoCase(TrimLeft(left->area), TrimLeft(right->area));
    case kUpdate:
        return CompareNoCase(YesNo(left->updateRequested), YesNo(right->updateRequested));
    case kReason:
        return CompareNoCase(ReasonText(left->updateReason), ReasonText(right->updateReason));
    default:
        return 0;
    }
}

// Each column remembers its own direction: the first sort is ascending, the next on that column
// descending. Rows that compare equal keep their earlier order, so sorting by name and then by
// area leaves the names ordered within each area.
void DeviceInfoTable::Sort(int column)
{
    // descending_ has kMaxSortColumns elements, so this check also guards the indexing below.
    if (column < 0 || column >= kMaxSortColumns)
        return;
    const bool descending = descending_[static_cast<std::size_t>(column)];
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](const Row& left, const Row& right)
                     {
                         const int order = Compare(column, left.key, right.key);
                         return descending ? order > 0 : order < 0;
                     });
    descending_[static_cast<std::size_t>(column)] = !descending;
    sortedColumn_ = column;
}

int DeviceInfoTable::HeaderBitmap(int column) const
{
    if (column != sortedColumn_)
        return 0;
    // Sort has already flipped the flag, so it tells the direction of the next sort. After a
    // first, ascending sort it is true and gives 430.
    return descending_[static_cast<std::size_t>(column)] ? kSortedUpBitmap : kSortedDownBitmap;
}
