/*
 * Lays out and paints the panel, and places the two grids below it. Each paint computes the key
 * rectangles from the view's width, stores them in the key list, draws the keys from there and
 * then puts the grids under the lowest key. The stored rectangles also tell the drop code which
 * grid a point lies in.
 */
#include "CZebDTAEditor.h"

#include "CLabeler.h"
#include "GridPaintHelpers.h"
#include "IEditorHost.h"
#include "ZebGridPanelGeometry.h"
#include "ZebKeyPainter.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace
{
constexpr int kFaceGap = 20;
constexpr int kGridMargin = 20;
constexpr int kGridDrop = 10;
constexpr int kGridWidth = 322;
} // namespace

void CZebDTAEditor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    const ButtonRect free = PlaceStandardButtons(view, kind_.title);
    const int width = client.right - client.left;
    const int top = free.bottom + kFaceGap;
    const bool centred = kind_.face == Face::kCentred;
    const ButtonRect body =
        centred ? ZebGridPanelGeometry::CentredBody(width, top) : ZebGridPanelGeometry::StripBody(width, top);
    painter.fillRect(QRect(body.left, body.top, body.right - body.left, body.bottom - body.top), Qt::black);
    const std::vector<ButtonRect> rects = centred ? ZebGridPanelGeometry::CentredKeys(width, top, kind_.keypadKeys / 2)
                                                  : ZebGridPanelGeometry::StripKeys(width, top, kind_.keypadKeys);
    // Keys and rectangles are paired by position, and the shorter of the two lists ends the loop.
    for (int index = 0; index < KeyCount() && index < static_cast<int>(rects.size()); ++index)
        keyList.SetButtonRect(index, rects[static_cast<size_t>(index)]);
    // The rectangles must be in the key list by now, since DrawKeys paints from them and
    // PlaceGrids searches them for the lowest edge.
    DrawKeys(painter);
    PlaceGrids(client);
}

// Display windows keep their own colours whatever is assigned to them.
void CZebDTAEditor::DrawKeys(QPainter& painter)
{
    ZebKeyPainter::Style style;
    style.shrinkWholeKeyNames = true;
    const ZebKeyPainter keys(painter, Model(), Functions(), style);
    for (int index = 0; index < KeyCount(); ++index)
    {
        const CButtonDef* key = keyList.GetButtonAt(index);
        if (key == nullptr)
            continue;
        const ButtonRect& rect = key->rect;
        if (!IsWindow(index))
        {
            keys.DrawKey(*key, rect);
            continue;
        }
        painter.setPen(QPen(Qt::black));
        painter.setBrush(QBrush(ToQColor(key->fillColor)));
        painter.drawRoundedRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), 2, 2);
        // A window shows only its first label, in the upper half; DrawKey is passed by so that an
        // assignment cannot change its look.
        CLabeler().DrawFittedText(painter, ZebKeyPainter::UpperHalf(rect), key->label1, key->textColor, key->fillColor);
    }
}

// The grids go under the lowest key; the panels with exclude lists put
// those first and the grids inside them.
void CZebDTAEditor::PlaceGrids(const ButtonRect& client)
{
    int lowest = client.top;
    for (int index = 0; index < KeyCount(); ++index)
    {
        // Display windows do not count here, so only real keys push the grids down.
        if (!IsWindow(index))
            lowest = std::max(lowest, keyList.GetButtonRect(index).bottom);
    }
    ButtonRect area{client.left + kGridMargin, lowest + kGridMargin, client.right - kGridMargin,
                    client.bottom - kGridMargin};
    if (kind_.excludeLists)
    {
        CreateExcludeLists(area);
        // The exclude lists keep the outer area, and the grids move in by another margin on all
        // four sides.
        area = {area.left + kGridMargin, area.top + kGridMargin, area.right - kGridMargin, area.bottom - kGridMargin};
    }
    sourceGridRect_ = {area.left, area.top + kGridDrop, area.left + kGridWidth, area.bottom};
    // Integer division gives a gap of 53 and a second grid 343 wide. With area.left at 20 the
    // source grid spans 20 to 342 and the destination grid 395 to 738.
    const int destinationLeft = sourceGridRect_.left + kGridWidth + kGridWidth / 6;
    destinationGridRect_ = {destinationLeft, area.top + kGridDrop, destinationLeft + kGridWidth + kGridWidth / 15,
                            area.bottom};
    // Without a working view the rectangles are still kept, and only the placing of the real grids
    // is left out.
    if (IEditorHost* host = WorkingView())
    {
        host->PlacePanelGrid(kSourceSide, sourceGridRect_);
        host->PlacePanelGrid(kDestinationSide, destinationGridRect_);
    }
}

void CZebDTAEditor::OnPanelMouseMove(unsigned, int x, int y)
{
    // The index is negative while the mouse is over no key.
    hoverIndex = KeyIn(x, y, 0, KeyCount());
}
