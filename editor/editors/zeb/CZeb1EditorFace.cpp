#include "CZeb1Editor.h"

#include "Zeb1FaceGeometry.h"
#include "ZebKeyPainter.h"

#include <QBrush>
#include <QColor>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr int kFaceGap = 10;
} // namespace

void CZeb1Editor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    const ButtonRect free = PlaceStandardButtons(view, model_.title);
    ShowDefaultDestination();
    const int width = client.right - client.left;
    const int top = free.bottom + kFaceGap;
    const ButtonRect frame = Zeb1FaceGeometry::Frame(width, top);
    painter.fillRect(QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top), Qt::black);
    const std::vector<ButtonRect> rects = Zeb1FaceGeometry::KeyRects(width, top, model_.lowerRowLabelled);
    const ZebKeyPainter keys(painter, Model(), Functions(), {});
    int lowest = client.top;
    for (int index = 0; index < KeyCount() && index < static_cast<int>(rects.size()); ++index)
    {
        const ButtonRect& rect = rects[static_cast<size_t>(index)];
        lowest = std::max(lowest, rect.bottom);
        keyList.SetButtonRect(index, rect);
        if (IsLabelKey(index))
        {
            keys.DrawLabelKey(rect, index == 0 && model_.lowerRowLabelled ? "Destination" : "Source",
                              keyList.GetAssignmentKind(index));
        }
        else if (const CButtonDef* key = keyList.GetButtonAt(index))
        {
            keys.DrawKey(*key, rect);
        }
    }
    CreateExcludeListsBelow(client, lowest);
}
