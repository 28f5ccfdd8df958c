/*
 * Paints the panel from top to bottom: standard buttons, default destination, keys, then the
 * source grid. Each part is placed from the bottom edge of the one above it, so the order of the
 * calls matters.
 */
#include "CZeb48Editor.h"

#include "CGridCtrl.h"
#include "Zeb48FaceGeometry.h"
#include "ZebKeyPainter.h"

#include <QPainter>

namespace
{
constexpr int kFaceGap = 10;
} // namespace

void CZeb48Editor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    const ButtonRect free = PlaceStandardButtons(view, model_.title);
    ShowDefaultDestination();
    const std::vector<ButtonRect> rects = Zeb48FaceGeometry::KeyRects(client, free.bottom + kFaceGap);
    // Its keys are as narrow as the ZEB-36's: names take two lines or a
    // smaller font rather than lose their last letters.
    ZebKeyPainter::Style style;
    style.shrinkWholeKeyNames = true;
    style.fitAllTexts = true;
    const ZebKeyPainter keys(painter, Model(), Functions(), style);
    for (int index = 0; index < kPanelKeys; ++index)
    {
        const ButtonRect& rect = rects[static_cast<size_t>(index)];
        // The rectangle goes into the panel's own key list even when the key drawn below is copied
        // from another list that EffectiveList returns.
        keyList.SetButtonRect(index, rect);
        const CButtonList& effective = EffectiveList(index);
        CButtonDef key;
        effective.CopyButtonTo(index, key);
        keys.DrawKey(key, rect);
        DrawCross(painter, index, rect);
    }
    // The bottom of this area is where PlaceSourceGrid starts measuring the grid's top.
    keyArea_ = Zeb48FaceGeometry::KeyArea(client, free.bottom + kFaceGap);
    PlaceSourceGrid(painter.fontMetrics(), client, keyArea_.bottom);
}
