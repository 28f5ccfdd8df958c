/*
 * Draws the face of the modular panels from the top down: standard buttons, info strip, module
 * map, module borders and then the keys. Placing the standard buttons comes first because it
 * yields the free area that the later steps are laid out in. Inherited keys and the inherited
 * default destination are taken from the template editor, while hoverIndex selects the number in
 * the strip and the module passed to the map.
 */
#include "CZeb64Editor.h"

#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CLabeler.h"
#include "Zeb64FaceGeometry.h"
#include "Zeb64KeyMap.h"
#include "ZebKeyPainter.h"
#include "ZebModuleMap.h"

#include <QPainter>
#include <QPen>

namespace
{
constexpr uint32_t kCaptionText = 0;
constexpr uint32_t kValueText = 0xFFFFFF;
constexpr uint32_t kCellBack = 0x808080;
constexpr int kStripTop = 68;
constexpr int kStripHeight = 60;
constexpr int kFirstCellLeft = 210;
constexpr int kFirstCellWidth = 60;
constexpr int kCellWidth = 90;
constexpr int kMapLeft = 10;
constexpr int kBorderWidth = 3;
} // namespace

void CZeb64Editor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    // A model text that is neither ZEB-64 nor ZEB-192 gets the ZEB-128 title.
    const char* title = modelText == "ZEB-64" ? "ZEB - 64" : modelText == "ZEB-192" ? "ZEB - 192" : "ZEB - 128";
    const ButtonRect free = PlaceStandardButtons(view, title);
    ShowDefaultDestination();
    DrawInfoStrip(painter, free);
    ZebModuleMap::Draw(painter, free.left + kMapLeft, free.top, Modules(), Zeb64KeyMap::ModuleOfListIndex(hoverIndex));
    const std::vector<ButtonRect> rects = Zeb64FaceGeometry::KeyRects(client, free, Modules());
    DrawModuleBorders(painter, rects);
    const ZebKeyPainter keys(painter, Model(), Functions(), {true});
    for (int index = 0; index < static_cast<int>(rects.size()); ++index)
    {
        const ButtonRect& rect = rects[static_cast<size_t>(index)];
        // The rectangle is stored in the panel's own list even when the key drawn comes from the
        // template, so the template's list is not touched by this face.
        keyList.SetButtonRect(index, rect);
        CButtonDef key;
        EffectiveKeys(index).CopyButtonTo(index, key);
        keys.DrawKey(key, rect);
        DrawCross(painter, index, rect);
    }
}

void CZeb64Editor::DrawInfoStrip(QPainter& painter, const ButtonRect& free)
{
    const CLabeler labeler(&Model());
    const int top = free.top + kStripTop;
    auto texts = InfoTexts();
    // A hoverIndex of -1 means no key is under the mouse, and the first cell then keeps the text
    // from InfoTexts.
    if (hoverIndex != -1)
    {
        texts[0].second = std::to_string(Zeb64KeyMap::GetKeyDisplayNumber(hoverIndex));
    }
    int left = free.left + kFirstCellLeft;
    for (std::size_t cell = 0; cell < texts.size(); ++cell)
    {
        // The first cell is narrower: with free.left at 0 it spans 210 to 270, the second 270 to
        // 360.
        const int width = cell == 0 ? kFirstCellWidth : kCellWidth;
        labeler.DrawTextInRect(painter, {left, top, left + width, top + kStripHeight}, texts[cell].first,
                               texts[cell].second, kCaptionText, kValueText, kCellBack, kCellBack);
        left += width;
    }
}

// A white stroke above the gap between two modules standing side by side.
void CZeb64Editor::DrawModuleBorders(QPainter& painter, const std::vector<ButtonRect>& rects) const
{
    painter.save();
    painter.setPen(QPen(Qt::white, kBorderWidth));
    for (std::size_t index = 0; index < rects.size(); ++index)
    {
        const ButtonRect& key = rects[index];
        const bool lastUpperKey = Zeb64KeyMap::KeyNumberOfListIndex(static_cast<int>(index)) % 100 == 7;
        for (const ButtonRect& other : rects)
        {
            // The inner loop also meets the key itself. A rectangle of zero width has equal left
            // and right edges and would count as its own neighbour, which the last condition rules
            // out.
            if (lastUpperKey && other.left == key.right && other.top == key.top && key.right > key.left)
            {
                painter.drawLine(key.right, key.top - 6, key.right, key.top - 2);
                break;
            }
        }
    }
    painter.restore();
}

void CZeb64Editor::ShowDefaultDestination()
{
    // An own destination that is not on the panel is dropped only when no template is usable; with
    // one loaded the value is kept.
    if (!TemplateUsable() && !IsDestinationOnPanel(defaultDestination.assignment1))
    {
        defaultDestination.assignment1 = -1;
    }
    SettleDefaultDestination();
    const bool inherited = TemplateUsable() && defaultDestination.highlight != 0;
    ShowDestinationBoxText(Model().Destinations().GetName8ByKey(EffectiveDefaultDestination()), inherited);
}
