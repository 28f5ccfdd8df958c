/*
 * Shows which devices belong to which bins or categories as marked grid cells, lets clicks and
 * Enter turn the marks, and writes them back as records. Fill collects the device names and keys,
 * then sets up headers, rows and stored marks in that order. From then on the marks live only in
 * the icon cells until SaveMembership reads them. Sorting moves rows about, so a row is tied to
 * its device by the name in column 0 and not by its position.
 */
#include "CMembershipGrid.h"

#include "CGridCellIcon.h"
#include "CGridCtrl.h"
#include "CMembershipList.h"
#include "CSrcDestDeviceList.h"
#include "Format.h"

#include <QFontMetrics>

#include <algorithm>
#include <unordered_map>

namespace
{

constexpr uint32_t kHeaderGrey = 0xC0C0C0;
constexpr uint32_t kColumnHeaderBack = 0xC8FFC8;
constexpr uint32_t kColumnHeaderText = 0x640000;
constexpr uint32_t kCornerText = 0x0000B6;
constexpr uint32_t kRowHeaderText = 0x8E3838;
constexpr int kMemberPicture = 0;
// Room for the 16-pixel member picture inside the cell's margins.
constexpr int kRowHeight = 24;
// Room above and below the two lines of the corner text.
constexpr int kHeaderMargins = 12;

// Orders cells by the row number a marked cell carries as text, as numbers, so that 9 comes before
// 10. The empty text of an unmarked cell reads as 0, which puts it ahead of the marked ones in
// ascending order.
int CompareMarkNumbers(const CGridCellBase* first, const CGridCellBase* second, std::intptr_t)
{
    const int a = std::atoi(first->GetText().c_str());
    const int b = std::atoi(second->GetText().c_str());
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string WithoutTrailingBlanks(std::string text)
{
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Null when the cell is not an icon cell, which the callers take as unmarked and not markable.
CGridCellIcon* IconAt(const CGridCtrl& grid, int row, int col)
{
    return dynamic_cast<CGridCellIcon*>(grid.GetCell(row, col));
}

} // namespace

void CMembershipGrid::Fill(const MembershipSide& side, const std::string& cornerText, bool controllerExists)
{
    side_ = side;
    names_.clear();
    keyOfName_.clear();
    // -1 both starts the walk over the used keys and ends it.
    for (int key = side.devices->GetNextUsedKey(-1); key != -1; key = side.devices->GetNextUsedKey(key))
        if (side.devices->GetDeviceByKey(key) != nullptr)
        {
            names_.push_back(side.devices->GetName8ByKey(key));
            // emplace keeps the entry already there, so of several devices with one name the first
            // key stands for them.
            keyOfName_.emplace(WithoutTrailingBlanks(names_.back()), key);
        }
    if (!controllerExists)
    {
        grid_.SetRowCount(0);
        grid_.SetColumnCount(0);
        grid_.SetFixedRowCount(0);
        grid_.SetFixedColumnCount(0);
        return;
    }
    grid_.SetRowCount(static_cast<int>(names_.size()) + 1);
    // One column more than the bins for the row headers; the columns up to kMinColumns beyond the
    // bins are filler and take no marks.
    grid_.SetColumnCount(std::max(kMinColumns, ColumnCount() + 1));
    grid_.SetFixedRowCount(1);
    grid_.SetFixedColumnCount(1);
    SetupHeaders(cornerText);
    SetupRows();
    ShowMembership();
    SelectFirstCell();
}

void CMembershipGrid::SetupHeaders(const std::string& cornerText)
{
    LogFont headerFont{grid_.GetFont()};
    headerFont.font.setPixelSize(13);
    headerFont.font.setWeight(QFont::Bold);
    // Grey text on grey hides the header cells; the bin columns and the corner are given their own
    // colours afterwards, so only the filler stays blank.
    for (int col = 0; col < grid_.GetColumnCount(); ++col)
    {
        grid_.SetItemText(0, col, " ");
        grid_.SetItemBkColour(0, col, kHeaderGrey);
        grid_.SetItemFgColour(0, col, kHeaderGrey);
    }
    const QFontMetrics metrics(headerFont.font);
    for (int column = 1; column <= ColumnCount(); ++column)
    {
        grid_.SetItemFont(0, column, &headerFont);
        grid_.SetItemText(0, column, side_.columns[static_cast<size_t>(column - 1)].name);
        grid_.SetItemFormat(0, column, DT_CENTER | DT_WORDBREAK);
        grid_.SetItemBkColour(0, column, kColumnHeaderBack);
        grid_.SetItemFgColour(0, column, kColumnHeaderText);
        grid_.SetColumnWidth(column, metrics.horizontalAdvance("ZZZZZZZZ "));
    }
    grid_.SetItemFont(0, 0, &headerFont);
    grid_.SetItemText(0, 0, cornerText);
    grid_.SetItemFormat(0, 0, DT_CENTER | DT_WORDBREAK);
    grid_.SetItemFgColour(0, 0, kCornerText);
    grid_.SetColumnWidth(0, metrics.horizontalAdvance("WWWWWWWW"));
    // Two text lines plus the margins: with a font height of 16 the row is 2 * 16 + 12 = 44 pixels
    // high.
    grid_.SetRowHeight(0, 2 * metrics.height() + kHeaderMargins);
    grid_.ExpandLastColumn();
}

void CMembershipGrid::SetupRows()
{
    for (int row = 1; row < grid_.GetRowCount(); ++row)
    {
        grid_.SetItemText(row, 0, Format("%8s", names_[static_cast<size_t>(row - 1)].c_str()));
        grid_.SetItemFgColour(row, 0, kRowHeaderText);
        grid_.SetItemFormat(row, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        grid_.SetRowHeight(row, kRowHeight);
        for (int col = 1; col < grid_.GetColumnCount(); ++col)
        {
            // The cell type has to be set before Show, which does nothing on a cell that is not an
            // icon cell.
            grid_.SetCellType(row, col, CGridCellIcon::kClassName);
            grid_.SetItemFgColour(row, col, kCellBackground);
            Show(row, col, false);
        }
    }
}

// Only adds marks and never removes one, so marks from before have to be cleared first if they are
// no longer to count.
void CMembershipGrid::ShowMembership()
{
    // Sorting comes before the name map and the marks, as both hold row numbers that a later sort
    // would make stale.
    grid_.SortItems(CGridCtrl::CompareCellText, 0, true);
    std::unordered_map<std::string, int> rowOfName;
    // Running from the bottom up lets the topmost row overwrite the others when a name occurs
    // twice.
    for (int row = grid_.GetRowCount() - 1; row >= 1; --row)
        rowOfName[grid_.GetItemText(row, 0)] = row;
    for (int column = 1; column <= ColumnCount(); ++column)
    {
        const MembershipRecord* record = side_.members->Find(side_.columns[static_cast<size_t>(column - 1)].id);
        if (record == nullptr)
            continue;
        for (int key : record->members)
        {
            // SaveMembership can store -1 for a row whose name has no key, so negative keys are
            // passed over.
            if (key < 0)
                continue;
            const auto row = rowOfName.find(side_.devices->GetName8ByKey(key));
            if (row != rowOfName.end())
                Show(row->second, column, true);
        }
    }
}

void CMembershipGrid::ClearMarks()
{
    for (int row = 1; row < grid_.GetRowCount(); ++row)
        for (int column = 1; column <= ColumnCount(); ++column)
            Show(row, column, false);
}

// The old records are dropped before the marks are read, so the grid has to hold the full set of
// marks at this point. Keys follow the present row order, which a sort by marks changes.
void CMembershipGrid::SaveMembership()
{
    side_.members->Clear();
    for (int column = 1; column <= ColumnCount(); ++column)
    {
        std::vector<int> keys;
        for (int row = 1; row < grid_.GetRowCount(); ++row)
            if (IsOn(row, column))
                keys.push_back(KeyOfRow(row));
        side_.members->AppendRecord(side_.columns[static_cast<size_t>(column - 1)].id, keys);
    }
}

// The key of the first device with the row's name, trailing blanks aside.
int CMembershipGrid::KeyOfRow(int row) const
{
    const auto found = keyOfName_.find(WithoutTrailingBlanks(grid_.GetItemText(row, 0)));
    return found == keyOfName_.end() ? -1 : found->second;
}

bool CMembershipGrid::IsOn(int row, int col) const
{
    const CGridCellIcon* cell = IconAt(grid_, row, col);
    return cell != nullptr && cell->GetIcon() == 1;
}

// Sets the three things a mark consists of together: the icon state that IsOn reads, the picture,
// and the row number as text that CompareMarkNumbers sorts by. A mark in row 7 carries the text
// "7".
void CMembershipGrid::Show(int row, int col, bool on)
{
    CGridCellIcon* cell = IconAt(grid_, row, col);
    if (cell == nullptr)
        return;
    cell->SetIcon(on ? 1 : 0);
    cell->SetImage(on ? kMemberPicture : -1);
    cell->SetText(on ? std::to_string(row) : std::string());
}

void CMembershipGrid::Flip(int row, int col)
{
    Show(row, col, !IsOn(row, col));
}

void CMembershipGrid::SortByMarks(int col)
{
    grid_.SortItems(CompareMarkNumbers, col, grid_.GetSortAscending());
    grid_.Refresh();
}

// A click on a bin's header sorts by that column but returns false, because no mark has changed.
bool CMembershipGrid::OnClick(int row, int col, bool ctrl)
{
    if (row == 0 && IsBinColumn(col))
        SortByMarks(col);
    if (col <= 0 || row <= 0)
        return false;
    const CCellRange range = grid_.GetSelectedCellRange();
    if (ctrl)
    {
        if (IsBinColumn(col) && col <= range.GetMaxCol())
        {
            grid_.SetFocusCell(row, col);
            // The cell has turned its own state already; showing that same state again only brings
            // picture and text into line with it.
            Show(row, col, IsOn(row, col));
        }
    }
    else
        FlipRange();
    // Puts the text comparison back, since a sort by marks hands the grid the number comparison.
    grid_.SetCompareFunction(CGridCtrl::CompareCellText);
    grid_.SetSelectedRange(row, col, row, col);
    grid_.SetFocusCell(row, col);
    grid_.Refresh();
    return true;
}

// Turns the selected bin cells over except the focused one, which has already turned itself and is
// only redrawn. With rows 2 to 4 selected and the focus on row 4, rows 2 and 3 flip here. The
// inner loop ends at the first filler column.
void CMembershipGrid::FlipRange()
{
    const CCellRange range = grid_.GetSelectedCellRange();
    const CCellID focus = grid_.GetFocusCell();
    for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
        for (int c = range.GetMinCol(); c <= range.GetMaxCol() && IsBinColumn(c); ++c)
        {
            if (r == focus.row && c == focus.col)
                Show(r, c, IsOn(r, c));
            else
                Flip(r, c);
        }
}

// Unlike after a click, no cell has turned itself over, so the focused cell is flipped like the
// others. Afterwards the selection shrinks to its top left cell.
void CMembershipGrid::OnEnter()
{
    const CCellRange range = grid_.GetSelectedCellRange();
    if (!range.IsValid())
        return;
    for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
        for (int c = range.GetMinCol(); c <= range.GetMaxCol() && IsBinColumn(c); ++c)
        {
            grid_.SetFocusCell(r, c);
            Flip(r, c);
        }
    grid_.SetSelectedRange(range);
    grid_.SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMinRow(), range.GetMinCol());
    grid_.SetFocusCell(range.GetMinRow(), range.GetMinCol());
    grid_.Refresh();
}

void CMembershipGrid::SelectFirstCell()
{
    // Needs one device row and one column besides the headers, otherwise cell (1, 1) does not
    // exist.
    if (grid_.GetRowCount() < 2 || grid_.GetColumnCount() < 2)
        return;
    grid_.SetSelectedRange(1, 1, 1, 1);
    grid_.SetFocusCell(1, 1);
}
