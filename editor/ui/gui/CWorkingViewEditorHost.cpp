// The working view's side of the panel editors' host calls: the standard
// buttons' places, texts and pictures, the exclude and DYM grids that show
// the current editor's lists (and take the user's edits back into them),
// the grids under the grid-panel and ZEB-48/32 faces, and repaints of the
// face.

#include "CWorkingView.h"

#include "CDymList.h"
#include "CGridWidget.h"
#include "CStandardButtons.h"
#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "CViewModeRules.h"
#include "DymListGrid.h"
#include "HeaderTextFit.h"

#include <QScrollBar>
#include <QTimer>

namespace
{

using GridId = CWorkingViewGrids::Grid;

constexpr int kDymListCount = 4;
// Room beside the header texts for the row numbers and the scroll bar.
constexpr const char* kRowNumberText = "99999";
constexpr int kExcludeGridSpare = 59;

// Each button's nine pictures: set 2 up, down, focus, set 1, set 0.
constexpr std::array<std::array<int, CFENButton::kBitmapCount>, CStandardButtons::kButtonCount> kPictures = {{
    {467, 459, 467, 467, 459, 467, 467, 459, 467},
    {464, 456, 464, 464, 456, 464, 464, 456, 464},
    {465, 457, 465, 466, 458, 466, 466, 458, 466},
    {468, 460, 468, 468, 460, 468, 468, 460, 468},
    {470, 462, 470, 470, 462, 470, 469, 461, 469},
    {463, 455, 463, 463, 455, 463, 463, 455, 463},
    {472, 472, 472, 472, 472, 472, 472, 472, 472},
    {478, 480, 478, 474, 475, 474, 474, 475, 474},
    {479, 481, 479, 476, 477, 476, 476, 477, 476},
    {482, 482, 482, 482, 482, 482, 482, 482, 482},
    {482, 482, 482, 482, 482, 482, 482, 482, 482},
    {485, 485, 485, 483, 483, 483, 483, 483, 483},
    {532, 531, 532, 532, 531, 532, 532, 531, 532},
}};

GridId ExcludeGridOf(int list)
{
    return list == 0 ? CWorkingViewGrids::kExcludeSources : CWorkingViewGrids::kExcludeDestinations;
}

GridId DymGridOf(int list)
{
    return static_cast<GridId>(CWorkingViewGrids::kDymSources + list);
}

bool IsDymGrid(GridId grid)
{
    return grid >= CWorkingViewGrids::kDymSources && grid < CWorkingViewGrids::kDymSources + kDymListCount;
}

QRect ToQRect(const ButtonRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

void CWorkingView::CreateStandardButtons(int showMask)
{
    for (int index = 0; index < kStandardButtonCount; ++index)
    {
        CFENButton& button = standardButtons_[index];
        if (button.parentWidget() == nullptr)
        {
            button.CreateButton(*this, messages_, kFirstStandardButton + index);
            button.SetBitmaps(kPictures[index]);
            button.SetCaption(CStandardButtons::PictureLabel(index));
            // The device name box belongs to the face: its clicks are the
            // face's, where the editor may answer them (the DYM's name
            // dialog).
            button.setAttribute(Qt::WA_TransparentForMouseEvents, index == CStandardButtons::kDeviceName);
        }
        button.setVisible((showMask >> index & 1) != 0);
    }
}

void CWorkingView::PlaceStandardButton(int button, const ButtonRect& place, bool shown)
{
    if (button < 0 || button >= kStandardButtonCount || standardButtons_[button].parentWidget() == nullptr)
        return;
    standardButtons_[button].setGeometry(ToQRect(place));
    standardButtons_[button].setVisible(shown);
}

// A button's own text replaces what its picture says; an empty text shows
// the picture's words again.
void CWorkingView::SetStandardButtonText(int button, const std::string& text)
{
    if (button >= 0 && button < kStandardButtonCount)
        standardButtons_[button].SetCaption(text.empty() ? CStandardButtons::PictureLabel(button) : text);
}

void CWorkingView::SetStandardButtonColourSet(int button, int colourSet)
{
    if (button >= 0 && button < kStandardButtonCount)
        standardButtons_[button].SetColourSet(colourSet);
}

void CWorkingView::HideStandardButtonsOutsidePanels(CWorkingViewPage* modePage)
{
    const bool panel = modePage != nullptr && modePage->Window() == nullptr && modePage->Editor() != nullptr;
    if (panel)
        return;
    for (CFENButton& button : standardButtons_)
        button.hide();
}

// As high as the rectangle, as wide as its header texts and the row numbers
// need.
int CWorkingView::PlaceExcludeGrid(int list, const ButtonRect& rect)
{
    CGridWidget* widget = grids_[ExcludeGridOf(list)];
    if (widget == nullptr)
        return rect.right;
    const QFontMetrics metrics = widget->fontMetrics();
    const CGridCtrl& cells = widget->Grid();
    int width = metrics.horizontalAdvance(kRowNumberText) + kExcludeGridSpare;
    for (int column = 0; column < cells.GetColumnCount(); ++column)
        width += metrics.horizontalAdvance(QString::fromLatin1(cells.GetItemText(0, column).c_str()));
    // The heading is drawn bold and larger than the font it was measured
    // in: the grid keeps room for its columns and the scroll bar beside
    // them, so that the whole heading shows.
    const int columns = static_cast<int>(cells.GetVirtualWidth()) + widget->verticalScrollBar()->sizeHint().width() +
                        2 * widget->frameWidth();
    width = std::max(width, columns);
    widget->setGeometry(rect.left, rect.top, width, std::max(0, rect.bottom - rect.top));
    return rect.left + width;
}

void CWorkingView::ShowExcludeList(int list, const std::vector<std::string>& rows)
{
    CGridWidget* widget = grids_[ExcludeGridOf(list)];
    if (widget == nullptr)
        return;
    CGridCtrl& cells = widget->Grid();
    const int shown = std::min(cells.GetRowCount() - 1, static_cast<int>(rows.size()));
    for (int row = 1; row <= shown; ++row)
        cells.SetItemText(row, 1, rows[static_cast<size_t>(row - 1)]);
    cells.Refresh();
}

int CWorkingView::ExcludeRowAt(int list, int x, int y)
{
    return RowAt(grids_[ExcludeGridOf(list)], x, y);
}

int CWorkingView::RowAt(CGridWidget* widget, int x, int y) const
{
    if (widget == nullptr)
        return -1;
    const QPoint inGrid = widget->viewport()->mapFrom(this, QPoint(x, y));
    if (!widget->viewport()->rect().contains(inGrid))
        return -1;
    return widget->Grid().GetCellFromPt(inGrid, true).row;
}

void CWorkingView::RepaintFace()
{
    update();
}

void CWorkingView::RepaintRect(const ButtonRect& rect)
{
    update(ToQRect(rect));
}

void CWorkingView::RepaintRectAfter(const ButtonRect& rect, int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, rect] { RepaintRect(rect); });
}

void CWorkingView::ShowDymLists(const std::array<CDymList*, 4>& lists, const std::array<ButtonRect, 4>& rects)
{
    for (int list = 0; list < kDymListCount; ++list)
    {
        dymLists_[list] = lists[list];
        CGridWidget* widget = grids_[DymGridOf(list)];
        if (widget == nullptr || lists[list] == nullptr)
            continue;
        const ButtonRect& place = rects[list];
        const bool moved = place.right > place.left && place.bottom > place.top && widget->geometry() != ToQRect(place);
        if (moved)
            widget->setGeometry(ToQRect(place));
        // The face places its lists each time it is painted: a grid in its
        // place that shows its list already is left alone, or filling it
        // again would ask for the next paint of the face.
        if (!moved && DymListGrid::Shows(*lists[list], widget->Grid()))
            continue;
        DymListGrid::Show(*lists[list], widget->Grid());
        widget->Grid().Refresh();
    }
}

int CWorkingView::DymListWidth(int list, const CDymList& entries) const
{
    const CGridWidget* widget = list >= 0 && list < kDymListCount ? grids_[DymGridOf(list)] : nullptr;
    if (widget == nullptr)
        return 0;
    return DymListGrid::Width(entries, widget->Grid()) + HeaderTextFit::FrameAndScrollBarWidth(*widget);
}

int CWorkingView::DymListHeight(int list, int rows) const
{
    const CGridWidget* widget = list >= 0 && list < kDymListCount ? grids_[DymGridOf(list)] : nullptr;
    if (widget == nullptr)
        return 0;
    return widget->Grid().GetFixedRowHeight() + rows * widget->Grid().GetRowHeight(1) + 2 * widget->frameWidth() +
           widget->horizontalScrollBar()->sizeHint().height();
}

int CWorkingView::DymListRowAt(int list, int x, int y) const
{
    return list >= 0 && list < kDymListCount ? RowAt(grids_[DymGridOf(list)], x, y) : -1;
}

void CWorkingView::CopyGridEditBack(GridId grid, int row, int col)
{
    const std::string text = grids_[grid] != nullptr ? grids_[grid]->Grid().GetItemText(row, col) : std::string();
    if (CWorkingViewGrids::IsExclusion(grid) && col == 1 && currentEditor_ != nullptr)
    {
        std::vector<std::string>& rows =
            grid == CWorkingViewGrids::kExcludeSources ? currentEditor_->sourceExcludes : currentEditor_->destExcludes;
        if (row >= 1 && row <= static_cast<int>(rows.size()))
            rows[static_cast<size_t>(row - 1)] = text;
    }
    else if (IsDymGrid(grid))
    {
        if (CDymList* list = dymLists_[grid - CWorkingViewGrids::kDymSources])
            list->SetText(row, col, text);
    }
}
