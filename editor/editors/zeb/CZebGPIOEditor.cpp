/*
 * Places a grid of source and destination names under the standard buttons and fills it from drops
 * and picks. DrawPanel records the grid's rectangle, OnPanelLButtonUp tests a drop against it, and
 * FillColumn writes the names into lines_ and pushes them to the host. A drop also leaves
 * pickTarget and nextExcludeRow behind, which let AssignSource and AssignDestination continue in
 * the same column, so painting must come before dropping.
 */
#include "CZebGPIOEditor.h"

#include "CVarcAppData.h"
#include "IEditorHost.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr int kGridHeight = 422;
constexpr int kGridMargin = 20;
constexpr int kGridDrop = 10;
constexpr const char* kWidthText = "SourcesSourcesSource";

bool Holds(const ButtonRect& rect, int x, int y)
{
    // Right and bottom are exclusive, matching the rectangles ToRect makes.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
} // namespace

CZebGPIOEditor::CZebGPIOEditor()
{
    modelText = "ZEB-GPIO";
}

CZebGPIOEditor::~CZebGPIOEditor() = default;

void CZebGPIOEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
}

// The lines are emptied at every open, so that a failed load shows, and
// writes, nothing of the device opened before.
void CZebGPIOEditor::OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel)
{
    lines_.Clear();
    CZebKeyPictureEditor::OpenDevice(name, mode, setCurrent, reloadModel);
    // A successful parse has already shown the lines through FillLines; this call is what empties
    // the grid on screen when nothing was read.
    ShowLines();
}

void CZebGPIOEditor::ShowLines() const
{
    // An editor on a worker thread has no working view, so its lines change without any widget
    // being touched.
    if (IEditorHost* host = WorkingView())
        host->ShowGpioLines(lines_);
}

void CZebGPIOEditor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    const ButtonRect buttons = PlaceStandardButtons(view, "ZEB - GPIO");
    ButtonRect area = client;
    if (client.top < buttons.bottom)
    {
        area.top = buttons.bottom;
        area.bottom = std::min(buttons.bottom + kGridHeight, client.bottom);
    }
    // With buttons ending at 100 in a tall client, the area runs from 100 to 522; the margin moves
    // its top to 120 and the drop starts the grid at 130, while the bottom gets no margin and
    // stays at 522.
    area = {area.left + kGridMargin, area.top + kGridMargin, area.right - kGridMargin, area.bottom};
    const int width = 2 * QFontMetrics(painter.font()).horizontalAdvance(kWidthText);
    gridRect_ = {area.left, area.top + kGridDrop, area.left + width, area.bottom + kGridDrop};
    if (IEditorHost* host = WorkingView())
        host->PlacePanelGrid(kGridSide, {area.left, area.top + kGridDrop, area.left + width, area.bottom});
}

// Names dropped on the grid fill the lines from the one under the point
// (the first for the header row) to at most the last.
void CZebGPIOEditor::OnPanelLButtonUp(unsigned, int x, int y)
{
    const CVarcAppData& drag = TheAppData();
    IEditorHost* host = WorkingView();
    if (host == nullptr || drag.dropPending == 0)
        return;
    // Runs for each pending drop, before the grid test, so a release outside the grid still
    // reaches it.
    OnDropDevice(x, y);
    const bool sources = drag.dragKind == CVarcAppData::kDragSources;
    if (!Holds(gridRect_, x, y) || (!sources && drag.dragKind != CVarcAppData::kDragDestinations))
        return;
    const int row = host->PanelGridRowAt(kGridSide, x, y);
    if (row < 0)
        return;
    FillColumn(!sources, std::max(row, 1), drag.draggedTexts);
    pickTarget = sources ? kPickSourceExclude : kPickDestinationExclude;
}

void CZebGPIOEditor::FillColumn(bool destinations, int first, const std::vector<std::string>& names)
{
    int line = first;
    for (const std::string& name : names)
    {
        if (line > ZebGpioLines::kLines)
            break;
        (destinations ? lines_.SetDestination(line, name) : lines_.SetSource(line, name));
        ++line;
    }
    nextExcludeRow = line;
    ShowLines();
}

void CZebGPIOEditor::AssignSource(const std::string& name)
{
    if (pickTarget == kPickSourceExclude && nextExcludeRow >= 1 && nextExcludeRow <= ZebGpioLines::kLines)
        FillColumn(false, nextExcludeRow, {name});
}

void CZebGPIOEditor::AssignDestination(const std::string& name)
{
    if (pickTarget == kPickDestinationExclude && nextExcludeRow >= 1 && nextExcludeRow <= ZebGpioLines::kLines)
        FillColumn(true, nextExcludeRow, {name});
}
