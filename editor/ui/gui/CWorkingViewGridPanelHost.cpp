// The working view's side of the grids under the grid-panel and GPIO
// faces. Each editor owns its rows; the view's own instance of a model is
// the one whose rows its grids show, and a user's edit in a grid goes back
// into that instance's rows. Temporary editors (programming, import) have
// no view and never reach these grids.

#include "CWorkingView.h"

#include "CGridCellCheck.h"
#include "CGridWidget.h"
#include "CVarcAppData.h"
#include "CViewModeRules.h"
#include "CZebDTAEditor.h"
#include "CZebGPIOEditor.h"
#include "GridPaintHelpers.h"
#include "ZebGridColumns.h"
#include "ZebGridRowsGrid.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace
{

using GridId = CWorkingViewGrids::Grid;

constexpr int kGridPanelSides = 2;
// Bold headers 13 units high from cell top to bottom: 11 pixels of glyph.
constexpr int kHeaderFontPixels = 11;
constexpr const char* kGridPanelNameText = "Device Name";
constexpr const char* kGpioNameText = " Device Name     ";

constexpr int kCellPadding = 12;

int TextWidth(const QFontMetrics& metrics, const std::string& text)
{
    return metrics.horizontalAdvance(ToQText(text)) + kCellPadding;
}

// A header wraps at its blanks; a cell below does not.
int LeastWidth(const CGridCtrl& cells, int column, const QFontMetrics& bold, const QFontMetrics& normal)
{
    int widest = 0;
    for (const QString& word :
         ToQText(cells.GetItemText(0, column)).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        widest = std::max(widest, bold.horizontalAdvance(word));
    for (int row = cells.GetFixedRowCount(); row < cells.GetRowCount(); ++row)
        widest = std::max(widest, normal.horizontalAdvance(ToQText(cells.GetItemText(row, column))));
    return widest + kCellPadding;
}

// The width inside the grid's frame, less the vertical scroll bar when the
// rows are taller than the grid.
int AvailableWidth(CGridWidget& widget)
{
    const QRect inside = widget.contentsRect();
    const CGridCtrl& cells = widget.Grid();
    return inside.width() - (cells.GetVirtualHeight() > inside.height() ? cells.ScrollBarExtent() : 0);
}

// Two bold lines at least, more where a narrowed column wraps its header.
int HeaderHeight(const CGridCtrl& cells, const QFontMetrics& bold)
{
    int height = 2 * bold.height();
    for (int column = 0; column < cells.GetColumnCount(); ++column)
    {
        const QRect wrapped = bold.boundingRect(QRect(0, 0, cells.GetColumnWidth(column) - kCellPadding, 0),
                                                Qt::TextWordWrap, ToQText(cells.GetItemText(0, column)));
        height = std::max(height, wrapped.height());
    }
    return height + kCellPadding;
}

// Sized in the grid's fonts, as the texts need: the label column as wide as
// its bold header text (whose trailing blanks widen it) or its last label,
// the name columns as wide as the name text, and the header row two bold
// lines high. Where the fonts make that wider than the grid, the columns
// are narrowed to end inside it (the header then wraps), so that no column
// hides behind a scroll bar; fillWidth widens the last column to the grid's
// width.
void FitColumns(CGridWidget& widget, const char* nameText, bool fillWidth)
{
    CGridCtrl& cells = widget.Grid();
    LogFont header;
    if (const LogFont* itemFont = cells.GetItemFont(0, 0))
        header = *itemFont;
    header.font.setWeight(QFont::Bold);
    header.font.setPixelSize(kHeaderFontPixels);
    const QFontMetrics bold(header.font);
    const QFontMetrics& normal = widget.fontMetrics();
    std::vector<int> natural;
    std::vector<int> least;
    // The label column's title is cut at its trailing blanks, not elided.
    cells.SetItemFormat(0, 0, cells.GetItemFormat(0, 0) & ~DT_END_ELLIPSIS);
    for (int column = 0; column < cells.GetColumnCount(); ++column)
    {
        cells.SetItemFont(0, column, &header);
        natural.push_back(column == 0 ? TextWidth(bold, cells.GetItemText(0, 0)) : TextWidth(bold, nameText));
        least.push_back(LeastWidth(cells, column, bold, normal));
    }
    // A header that wraps can make the rows taller than the grid: then the
    // scroll bar takes its width and the columns are fitted once more.
    constexpr int kPasses = 2;
    for (int pass = 0, available = -1; pass < kPasses && available != AvailableWidth(widget); ++pass)
    {
        available = AvailableWidth(widget);
        const std::vector<int> widths = ZebGridColumns::Fit(natural, least, available, fillWidth);
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            cells.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
        cells.SetRowHeight(0, HeaderHeight(cells, bold));
    }
}

void FitGridPanelColumns(CGridWidget& widget)
{
    FitColumns(widget, kGridPanelNameText, true);
}

void FitGpioColumns(CGridWidget& widget)
{
    FitColumns(widget, kGpioNameText, false);
}

} // namespace

GridId CWorkingView::PanelGridOf(const std::string& key, int side) const
{
    const auto found = pages_.find(key);
    CVarcEditor* editor = found == pages_.end() ? nullptr : found->second->Editor();
    const std::vector<GridId> grids = CViewModeRules::GridsShown(key);
    if (side == CZebGPIOEditor::kGridSide)
        return dynamic_cast<CZebGPIOEditor*>(editor) != nullptr && !grids.empty() ? grids.front()
                                                                                  : CWorkingViewGrids::kGridCount;
    const bool gridPanel = dynamic_cast<CZebDTAEditor*>(editor) != nullptr && side >= 0 && side < kGridPanelSides;
    return gridPanel && static_cast<int>(grids.size()) == kGridPanelSides ? grids[static_cast<size_t>(side)]
                                                                          : CWorkingViewGrids::kGridCount;
}

// The ZEB-48/32 source grid belongs to no grid-panel page: the mode's rule
// names it.
GridId CWorkingView::ShownPanelGrid(int side) const
{
    const std::string& mode = TheAppData().currentView;
    const GridId grid = PanelGridOf(CViewModeRules::PageKey(mode), side);
    return grid != CWorkingViewGrids::kGridCount ? grid : CViewModeRules::PanelGrid(mode, side);
}

CVarcEditor* CWorkingView::PanelGridEditor(GridId grid, int& side) const
{
    for (const auto& [key, page] : pages_)
    {
        for (side = 0; side <= CZebGPIOEditor::kGridSide; ++side)
        {
            if (PanelGridOf(key, side) == grid)
                return page->Editor();
        }
    }
    return nullptr;
}

// A grid panel's columns and the GPIO grid's are fitted to the grid
// wherever it goes; the ZEB-48/32 source grid sizes its own columns.
void CWorkingView::PlacePanelGrid(int side, const ButtonRect& rect)
{
    const GridId grid = ShownPanelGrid(side);
    CGridWidget* widget = grid == CWorkingViewGrids::kGridCount ? nullptr : grids_[grid];
    const QRect place(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (widget == nullptr || widget->geometry() == place)
        return;
    widget->setGeometry(place);
    const bool gridPanel = PanelGridOf(CViewModeRules::PageKey(TheAppData().currentView), side) == grid;
    if (!gridPanel)
        return;
    if (side == CZebGPIOEditor::kGridSide)
        FitGpioColumns(*widget);
    else
        FitGridPanelColumns(*widget);
}

int CWorkingView::PanelGridRowAt(int side, int x, int y)
{
    const GridId grid = ShownPanelGrid(side);
    return grid == CWorkingViewGrids::kGridCount ? -1 : RowAt(grids_[grid], x, y);
}

void CWorkingView::ShowGridRows(int side, const ZebGridRows& rows)
{
    for (const auto& [key, page] : pages_)
    {
        const auto* editor = dynamic_cast<CZebDTAEditor*>(page->Editor());
        const GridId grid =
            editor != nullptr && &editor->Rows(side) == &rows ? PanelGridOf(key, side) : CWorkingViewGrids::kGridCount;
        if (grid != CWorkingViewGrids::kGridCount && grids_[grid] != nullptr)
        {
            ZebGridRowsGrid::Show(rows, grids_[grid]->Grid());
            FitGridPanelColumns(*grids_[grid]);
            grids_[grid]->Grid().Refresh();
        }
    }
}

void CWorkingView::ShowGpioLines(const ZebGpioLines& lines)
{
    for (const auto& [key, page] : pages_)
    {
        auto* editor = dynamic_cast<CZebGPIOEditor*>(page->Editor());
        const GridId grid = editor != nullptr && &editor->Lines() == &lines
                                ? PanelGridOf(key, CZebGPIOEditor::kGridSide)
                                : CWorkingViewGrids::kGridCount;
        if (grid != CWorkingViewGrids::kGridCount && grids_[grid] != nullptr)
        {
            ZebGridRowsGrid::Show(lines, grids_[grid]->Grid());
            FitGpioColumns(*grids_[grid]);
            grids_[grid]->Grid().Refresh();
        }
    }
}

// The user types names into the grids and ticks the revert boxes.
void CWorkingView::BindPanelGrid(GridId grid)
{
    int side = 0;
    if (grids_[grid] == nullptr || PanelGridEditor(grid, side) == nullptr)
        return;
    CGridCtrl& cells = grids_[grid]->Grid();
    cells.SetEditable(true);
    cells.SetCellChangedHandler([this, grid](int row, int) { CopyPanelGridEditBack(grid, row); });
}

// The row as the grid now shows it replaces the editor's row.
void CWorkingView::CopyPanelGridEditBack(GridId grid, int row)
{
    int side = 0;
    CVarcEditor* editor = PanelGridEditor(grid, side);
    const CGridCtrl& cells = grids_[grid]->Grid();
    if (auto* gpio = dynamic_cast<CZebGPIOEditor*>(editor))
    {
        gpio->Lines().SetDestination(row, cells.GetItemText(row, 1));
        gpio->Lines().SetSource(row, cells.GetItemText(row, 2));
        const auto* revert = dynamic_cast<const CGridCellCheck*>(cells.GetCell(row, 3));
        gpio->Lines().SetRevert(row, revert != nullptr && revert->GetCheck());
    }
    else if (auto* panel = dynamic_cast<CZebDTAEditor*>(editor))
    {
        panel->Rows(side).Set(row, cells.GetItemText(row, 1), cells.GetItemText(row, 2));
    }
}
