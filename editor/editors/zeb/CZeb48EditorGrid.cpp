// The source grid's layout, its place under the keys, drops of sources on
// it, and the template view of the ZEB-48 and ZEB-32 panels.

#include "CZeb48Editor.h"

#include "CGridCtrl.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "IEditorHost.h"

#include <QFontMetrics>

#include <algorithm>

namespace
{

// The host's source grid of the panel.
constexpr int kSourceGrid = 0;
constexpr int kSlotsPerPage = 32;
constexpr int kHeaderFontHeight = 13;
constexpr int kHeaderColumns = 4;
constexpr uint32_t kHeaderBack = 0xC0C0C0;
constexpr uint32_t kCornerText = 0x0000B6;
constexpr uint32_t kHeaderText = 0x640000;
constexpr uint32_t kOddPageBack = 0xC0C0C0;
constexpr uint32_t kEvenPageBack = 0x808080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr const char* kColumnTitles[] = {"8 Char\nDevice Name", "4 Char\nDevice Name", "Inherit\nFrom Template"};
constexpr int kGridMargin = 20;
constexpr int kGridTopGap = 10;
// The grid is four times as wide as this text in the panel's font, and
// wider where its columns need more.
constexpr const char* kGridWidthText = "SourcesSources";
constexpr int kGridWidthTexts = 4;
// Room in a cell beside its text, and beside the columns for the scroll
// bar.
constexpr int kCellPadding = 10;
// A header cell's margin on each side, with the pixel at which its text
// ends inside the cell: as much as the padding.
constexpr int kHeaderMargin = (kCellPadding - 1) / 2;
constexpr int kScrollBarRoom = 20;

std::string RowLabel(int row, bool paged)
{
    if (!paged)
        return Format("%s %4d", "Button", row);
    return Format("%s %2d %s %4d", "Page", (row - 1) / kSlotsPerPage + 1, "Source", (row - 1) % kSlotsPerPage + 1);
}

// The label as a sentence names it: without the blanks that align it.
std::string SingleSpaced(const std::string& label)
{
    std::string text;
    for (const char c : label)
        if (c != ' ' || (!text.empty() && text.back() != ' '))
            text += c;
    return text;
}

// The header row holds the lines of its tallest title as the cells lay
// them out, inside the header cells' margins.
int HeaderHeight(const CGridCtrl& grid, const QFontMetrics& metrics)
{
    int tallest = 0;
    for (int column = 1; column < kHeaderColumns; ++column)
    {
        const QRect room(0, 0, grid.GetColumnWidth(column) - 2 * kHeaderMargin - 1, 0);
        tallest = std::max(
            tallest,
            metrics.boundingRect(room, Qt::TextWordWrap, QString::fromLatin1(kColumnTitles[column - 1])).height());
    }
    return tallest + 2 * kHeaderMargin + 1;
}

void SetHeaderCells(CGridCtrl& grid, const CZeb48Editor::PanelKind& kind)
{
    LogFont header;
    if (const LogFont* font = grid.GetItemFont(0, 0))
        header = *font;
    header.font.setPixelSize(kHeaderFontHeight);
    header.font.setWeight(QFont::Bold);
    for (int column = 0; column < kHeaderColumns; ++column)
    {
        grid.SetItemFont(0, column, &header);
        grid.SetItemBkColour(0, column, kHeaderBack);
        grid.SetItemFgColour(0, column, column == 0 ? kCornerText : kHeaderText);
    }
    grid.SetItemText(0, 0, kind.gridTitle);
    for (int column = 1; column < kHeaderColumns; ++column)
    {
        grid.SetItemText(0, column, kColumnTitles[column - 1]);
        grid.SetItemFormat(0, column, DT_CENTER | DT_WORDBREAK);
    }
    const QFontMetrics metrics(header.font);
    const QFontMetrics rowLabels(grid.GetFont());
    const std::string widestLabel = RowLabel(grid.GetRowCount() - 1, kind.pagedGridRows);
    grid.SetColumnWidth(0, std::max(metrics.horizontalAdvance(kind.gridTitle) + kCellPadding,
                                    rowLabels.horizontalAdvance(QString::fromStdString(widestLabel)) + kCellPadding));
    grid.SetColumnWidth(1, metrics.horizontalAdvance(" Device Name ") + kCellPadding);
    grid.SetColumnWidth(2, metrics.horizontalAdvance(" Device Name ") + kCellPadding);
    grid.SetColumnWidth(3, metrics.horizontalAdvance(kind.inheritColumnText) + kCellPadding);
    // The header cells keep a margin of their own, so that the row is
    // reckoned with the margin they draw with.
    for (int column = 0; column < kHeaderColumns; ++column)
        grid.GetCell(0, column)->SetMargin(kHeaderMargin);
    grid.SetRowHeight(0, HeaderHeight(grid, metrics));
    grid.ExpandLastColumn();
}

// Paged slots are labelled by pages of 32, the panel's source keys, and
// pages alternate their shading; buttons are all alike.
void SetRowLabels(CGridCtrl& grid, bool paged)
{
    for (int row = 1; row < grid.GetRowCount(); ++row)
    {
        grid.SetItemText(row, 0, RowLabel(row, paged));
        const bool odd = !paged || ((row - 1) / kSlotsPerPage) % 2 == 0;
        grid.SetItemBkColour(row, 0, odd ? kOddPageBack : kEvenPageBack);
        grid.SetItemFgColour(row, 0, odd ? kHeaderText : kWhite);
    }
}

} // namespace

void CZeb48Editor::LayOutSourceGrid()
{
    if (grid_ == nullptr || WorkingView() == nullptr)
        return;
    grid_->SetRowCount(SlotCount() + 1);
    grid_->SetColumnCount(kHeaderColumns);
    grid_->SetFixedColumnCount(1);
    grid_->SetFixedRowCount(1);
    SetHeaderCells(*grid_, model_);
    SetRowLabels(*grid_, model_.pagedGridRows);
}

void CZeb48Editor::PlaceSourceGrid(const QFontMetrics& panelFont, const ButtonRect& client, int lowestKey)
{
    IEditorHost* host = WorkingView();
    if (grid_ == nullptr || host == nullptr)
        return;
    const int top = std::max(client.top, lowestKey) + kGridMargin + kGridTopGap;
    const int left = client.left + kGridMargin;
    const int columns = static_cast<int>(grid_->GetVirtualWidth()) + kScrollBarRoom;
    const int width = std::max(kGridWidthTexts * panelFont.horizontalAdvance(kGridWidthText), columns);
    gridRect_ = ButtonRect{left, top, left + width, client.bottom - model_.gridBottomMargin};
    host->PlacePanelGrid(kSourceGrid, gridRect_);
}

// Sources dropped on a grid row fill the rows from there; the next chosen
// sources go on below them.
bool CZeb48Editor::DropOnSourceGrid(const CVarcAppData& drag, int x, int y)
{
    const bool inGrid = x >= gridRect_.left && x < gridRect_.right && y >= gridRect_.top && y < gridRect_.bottom;
    IEditorHost* host = WorkingView();
    if (!inGrid || grid_ == nullptr || host == nullptr || drag.dragKind != CVarcAppData::kDragSources)
        return false;
    const int row = host->PanelGridRowAt(kSourceGrid, x, y);
    if (row < 1)
        return true;
    nextExcludeRow = row;
    const int names = std::min(static_cast<int>(drag.draggedTexts.size()), grid_->GetRowCount() - row);
    for (int name = 0; name < names; ++name)
        AssignSourceToGridRow(drag.draggedTexts[static_cast<size_t>(name)]);
    pickTarget = kPickSourceExclude;
    return true;
}

void CZeb48Editor::ShowTemplateKeys(int on)
{
    const int marked = on == 1 && !templatePanelName.empty() ? 1 : 0;
    for (int index = 0; index < recordCount_; ++index)
        MarkKey(index, marked);
    defaultDestination.highlight = marked;
    if (IEditorHost* host = WorkingView())
        host->RepaintRect(standardButtons.Place(CStandardButtons::kDefaultDestination));
    if (marked == 0 && templatePanelName.empty())
        templateLink = 0;
    RefreshSourceGrid();
}

std::string CZeb48Editor::SourceRowPlace(int entry) const
{
    const long long row = static_cast<long long>(entry) - sourceBase + 1;
    if (row < 1 || row > SlotCount())
        return Format("source line %d", entry + 1);
    return SingleSpaced(RowLabel(static_cast<int>(row), model_.pagedGridRows));
}
