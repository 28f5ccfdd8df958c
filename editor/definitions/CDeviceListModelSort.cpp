/*
 * Orders the rows of a device table and answers the list control's questions about colours,
 * tooltips, keys and category choices. A header click runs OnColumnClick, which sorts through
 * SortByColumn and CompareRows and then turns the column's direction round for the next click. The
 * directions and the sort target sit in one static state shared by all models, so a click in one
 * list also affects how another sorts, and creating a model resets the directions for the rest.
 * Grey cells come from the mask in the item data or from a destination's attribute codes.
 */
#include "CDeviceListModel.h"

#include "CJR4Editor.h"
#include "CVarcSettings.h"
#include "DeviceLevelText.h"
#include "IDeviceListHost.h"
#include "VirtualKeys.h"

#include <algorithm>
#include <numeric>
#include <strings.h>

namespace
{
constexpr size_t kTooltipLength = 80;
constexpr size_t kHeaderCompareLength = 32;
constexpr int kFirstUnsortedFlag = 16;

// Shared by every device list of the program.
struct SortState
{
    const CDeviceListModel* target = nullptr;
    std::array<bool, CDeviceListModel::kMaxColumns> descending{};
};

SortState& TheSortState()
{
    static SortState state;
    return state;
}

int Sign(int value)
{
    // strcasecmp promises only the sign of its result. Reducing it to -1, 0 or 1 also lets
    // CompareRows negate it without overflow.
    return (value > 0) - (value < 0);
}

int CompareNoCase(const std::string& a, const std::string& b)
{
    return Sign(strcasecmp(a.c_str(), b.c_str()));
}

int CompareNumbers(int a, int b)
{
    // Compares instead of subtracting, as a difference of two ints can overflow.
    return (a > b) - (a < b);
}
} // namespace

CDeviceListModel::CDeviceListModel()
{
    ResetSortState();
}

CDeviceListModel::~CDeviceListModel()
{
    // The state does not own its target, so a dying model must take itself out. A target set by
    // another list stays.
    if (TheSortState().target == this)
        TheSortState().target = nullptr;
}

void CDeviceListModel::ResetSortState()
{
    TheSortState().descending.fill(false);
}

void CDeviceListModel::SetSortTarget()
{
    TheSortState().target = this;
}

int CDeviceListModel::CompareLevelTexts(const std::string& a, const std::string& b) const
{
    // Empty cells come after filled ones: an empty a against "3" gives 1. Two empty cells are
    // equal.
    if (a.empty() || b.empty())
        return CompareNumbers(a.empty(), b.empty());
    const int valueA = DeviceLevelText::LeadingNumber(a);
    const int valueB = DeviceLevelText::LeadingNumber(b);
    if (!IsSourceList())
        return CompareNumbers(valueA, valueB);
    const bool reservedA = DeviceLevelText::IsReserved(valueA);
    // In a source list ordinary numbers come first, by value, and reserved ones follow, ordered
    // among themselves by their sort names. A reserved value therefore goes after an ordinary one
    // even when its number is smaller.
    const bool reservedB = DeviceLevelText::IsReserved(valueB);
    if (reservedA && reservedB)
        return CompareNoCase(DeviceLevelText::ReservedSortName(valueA), DeviceLevelText::ReservedSortName(valueB));
    if (reservedA != reservedB)
        return reservedA ? 1 : -1;
    return CompareNumbers(valueA, valueB);
}

int CDeviceListModel::CompareRows(int rowA, int rowB, int column) const
{
    const std::string a = DeviceLevelText::TrimLeft(RowText(rowA, column));
    const std::string b = DeviceLevelText::TrimLeft(RowText(rowB, column));
    int result = 0;
    // Columns 0 and 1 compare as numbers, so 9 comes before 10; columns 2 to 5 compare as text
    // without regard to case.
    if (column <= 1)
        result = CompareNumbers(DeviceLevelText::LeadingNumber(a), DeviceLevelText::LeadingNumber(b));
    else if (column < kFirstLevelColumn)
        result = CompareNoCase(a, b);
    else
        result = CompareLevelTexts(a, b);
    // The range check protects the fixed array of directions. Negating the result also moves empty
    // level cells to the front in a descending sort.
    const bool descending = column >= 0 && column < kMaxColumns && TheSortState().descending[column];
    return descending ? -result : result;
}

void CDeviceListModel::SortByColumn(int column)
{
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so rows that tie keep their earlier order: sorting by name and then by
    // category leaves the names in order within each category. Only row numbers are moved here,
    // because CompareRows reads rows_ while the sort runs.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return CompareRows(a, b, column) < 0; });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    // Each row moves as a whole, so its item data and selected mark travel with its texts.
    for (int row : order)
        sorted.push_back(std::move(rows_[static_cast<size_t>(row)]));
    rows_ = std::move(sorted);
    OnRowsReset();
}

void CDeviceListModel::OnColumnClick(int column)
{
    if (column < 0 || column >= ColumnCount() || column >= kMaxColumns)
        return;
    // Sorts with the direction as it stands and flips it afterwards. From a reset state the first
    // click sorts ascending and sets kSortUpBitmap, the second sorts descending and sets
    // kSortDownBitmap.
    SortByColumn(column);
    bool& descending = TheSortState().descending[column];
    descending = !descending;
    headerSortBitmap_ = descending ? kSortUpBitmap : kSortDownBitmap;
    sortedColumn_ = column;
    OnHeaderSortChanged();
}

void CDeviceListModel::SortByName()
{
    // Clears the directions of columns 0 to 15 only; later columns keep theirs. The header bitmap
    // and the sorted column are not touched.
    std::fill_n(TheSortState().descending.begin(), kFirstUnsortedFlag, false);
    SortByColumn(2);
}

int CDeviceListModel::LevelNumberOfColumn(int column) const
{
    if (!model_)
        return -1;
    // HeaderText does not check its argument, so the column must be below ColumnCount().
    const std::string header = DeviceLevelText::TrimLeft(HeaderText(column).substr(0, kHeaderCompareLength));
    for (int position = 0; position < model_->GetLevelCount(); ++position)
    {
        LevelConfigData level;
        model_->GetLevel(position, level);
        // The number has to lie in 1 to 16 because IsAttributeCell uses number - 1 as a position
        // in the codes.
        if (level.name == header && level.number >= 1 && level.number <= kLevelSlots)
            return level.number;
    }
    return -1;
}

bool CDeviceListModel::FindAttributeCodes(const std::string& name8, std::array<int, kLevelSlots>& codes) const
{
    codes.fill(-1);
    // The model goes first, and the host's pending codes are asked for only when the model does
    // not know the name. A known destination without attributes returns false without asking the
    // host.
    const int key = model_ ? model_->Destinations().FindKeyByName(name8) : -1;
    if (key >= 0)
    {
        DestTiePool record;
        if (!model_->GetDestAttributes(key, record))
            return false;
        codes = record.values;
        return true;
    }
    return host_ && host_->FindPendingAttributeCodes(name8, codes);
}

bool CDeviceListModel::IsAttributeCell(int row, int column) const
{
    if (IsSourceList() || column < kFirstLevelColumn || column >= ColumnCount())
        return false;
    std::array<int, kLevelSlots> codes{};
    if (!FindAttributeCodes(RowText(row, 2), codes))
        return false;
    const int level = LevelNumberOfColumn(column);
    // Level 5 reads codes[4]; a code of -1 means the level has no attribute.
    return level >= 1 && codes[static_cast<size_t>(level - 1)] != -1;
}

uint32_t CDeviceListModel::CellColour(int row, int column) const
{
    // The mask has one bit per column for columns 0 to 15. Item data 0x00080005 is key 5 with mask
    // 8, which marks column 3. Columns from 16 on can be grey only as attribute cells.
    const bool marked = column >= 0 && column < 16 && ((ItemData(row) >> 16) & (1u << column)) != 0;
    return marked || IsAttributeCell(row, column) ? kCellGrey : kCellWhite;
}

std::string CDeviceListModel::TooltipText(int row) const
{
    if (!TheSettings().deviceDescTooltip)
        return std::string();
    const std::string name = RowText(row, 2);
    // Records whose row is -1 are passed over, so a leftover name cannot supply the description.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const devEntry& e) { return e.row != -1 && e.name8 == name; });
    return found == entries_.end() ? std::string() : found->description.substr(0, kTooltipLength);
}

bool CDeviceListModel::HandleKey(unsigned virtualKey, bool control)
{
    if (!host_)
        return false;
    if (virtualKey == VK_RETURN)
        host_->EditDevice();
    else if (virtualKey == VK_DELETE)
        host_->DeleteDevice(listType_, std::string());
    else if (virtualKey == VK_INSERT)
        host_->AddDevice(listType_, std::string());
    else if (control && (virtualKey == 0x43 || virtualKey == 0x63))
        host_->Replicate(listType_, std::string());
    else
        return false;
    return true;
}

void CDeviceListModel::OnDoubleClick()
{
    if (host_)
        host_->EditDevice();
}

std::vector<std::string> CDeviceListModel::CategoryChoices(int row) const
{
    std::vector<std::string> choices;
    // Membership goes by device index, so a row without an index gets no choices.
    const int index = IndexOfText(RowText(row, 1));
    if (!model_ || index == -1)
        return choices;
    const CMembershipList& members = IsSourceList() ? model_->SourceCategoryMembers() : model_->DestCategoryMembers();
    for (const CategoryName& category : model_->Categories().Records())
    {
        const MembershipRecord* record = members.Find(IsSourceList() ? category.sourceId : category.destinationId);
        const bool member =
            record && std::find(record->members.begin(), record->members.end(), index) != record->members.end();
        // A name carried by several categories is offered once.
        if (member && std::find(choices.begin(), choices.end(), category.name) == choices.end())
            choices.push_back(category.name);
    }
    return choices;
}
