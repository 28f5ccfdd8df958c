/*
 * Lays out and paints the ZEB-MX panel face, which CZebSXEditor shares through the panel kind it
 * passes in. PlaceFace stores the view and places the standard buttons, and the bottom it returns
 * is the line from which the face geometry is computed. DrawPanel then paints from that geometry
 * in layers: black body, keys, plates and caption. The exclude lists come last because they go
 * below the lowest key.
 */
#include "CZebMXEditor.h"

#include "CLabeler.h"
#include "GridPaintHelpers.h"
#include "ZebKeyPainter.h"
#include "ZebMXFaceGeometry.h"

#include <QPainter>

#include <algorithm>

namespace
{
constexpr uint32_t kBlack = 0;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kNoteFill = 0xC8FFFF;  // RGB(255,255,200)
constexpr uint32_t kPlateFill = 0xC8FFC8; // RGB(200,255,200)
constexpr int kLineLift = 3;

QRect ToQRect(const ButtonRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void DrawPlate(QPainter& painter, const ButtonRect& rect, uint32_t fill, uint32_t pen)
{
    painter.setPen(QPen(ToQColor(pen)));
    painter.setBrush(QBrush(ToQColor(fill)));
    painter.drawRoundedRect(ToQRect(rect), 2, 2);
}
} // namespace

// Has to run before the geometry is computed, since DrawPanel takes view_ from here.
int CZebMXEditor::PlaceFace(const QRect& view)
{
    view_ = ToRect(view);
    const ButtonRect free = PlaceStandardButtons(view, kind_.title);
    ShowDefaultDestination();
    return free.bottom;
}

void CZebMXEditor::DrawPanel(QPainter& painter, const QRect& view)
{
    const int buttonsBottom = PlaceFace(view);
    const ZebMXFaceGeometry::Face face = ZebMXFaceGeometry::Compute(view_, buttonsBottom);
    defaultDestinationBox = face.defaultDestinationBox;
    painter.fillRect(ToQRect(face.body), Qt::black);
    ZebKeyPainter::Style style;
    style.groupNameTexts = true;
    const ZebKeyPainter keys(painter, Model(), Functions(), style);
    int lowest = face.body.top;
    for (int index = 0; index < KeyCount(); ++index)
    {
        const ButtonRect& rect = face.keys[static_cast<size_t>(index)];
        // Keys not in use get their rectangle too and count towards the lowest edge; only their
        // drawing is skipped.
        keyList.SetButtonRect(index, rect);
        lowest = std::max(lowest, rect.bottom);
        if (const CButtonDef* key = keyList.GetButtonAt(index); key != nullptr && key->inUse != 0)
        {
            keys.DrawKey(*key, rect);
        }
    }
    DrawPlate(painter, face.notePlate, kNoteFill, kBlack);
    for (std::size_t plate = 0; plate < face.plates.size(); ++plate)
    {
        const ButtonRect& rect = face.plates[plate];
        DrawPlate(painter, rect, kPlateFill, kWhite);
        // Plates lying higher than the first one get a line down their centre, from 3 pixels above
        // their control key to 3 pixels above the plate's bottom. Plate n belongs to key
        // kFirstControlKey + n.
        if (rect.top < face.plates.front().top)
        {
            const int centre = (rect.left + rect.right) / 2;
            const int keyTop = face.keys[ZebMXFaceGeometry::kFirstControlKey + plate].top;
            painter.drawLine(centre, keyTop - kLineLift, centre, rect.bottom - kLineLift);
        }
    }
    CLabeler(&Model()).DrawFittedText(painter, face.caption, kind_.caption, kWhite, kBlack);
    CreateExcludeListsBelow(view_, lowest);
}
