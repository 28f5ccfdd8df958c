/*
 * Draws the panel in a fixed order: standard buttons, info cells, then keys. DrawPanel is the
 * entry point; it fills the cells from InfoTexts and records each key's rectangle in keyList just
 * before painting that key. hoverIndex and hoverKey are the shared state that decides what the
 * cells say.
 */
#include "CZeb36Editor.h"

#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CLabeler.h"
#include "Zeb36FaceGeometry.h"
#include "ZebKeyPainter.h"

#include <QPainter>

namespace
{
constexpr uint32_t kCaptionText = 0;
constexpr uint32_t kValueText = 0xFFFFFF;
constexpr uint32_t kCellBack = 0x808080;
constexpr int kTwoRows = 2;
constexpr int kFourRows = 4;

std::pair<std::string, std::string> Cell(const char* caption, const std::string& value)
{
    // An empty value drops its caption too, so a key outside groups 1 and 2 shows no lone "Device
    // name".
    return {value.empty() ? "" : caption, value};
}
} // namespace

std::vector<std::pair<std::string, std::string>> CZeb36Editor::InfoTexts() const
{
    if (hoverIndex == -1)
    {
        // Four pairs, as in the full answer below: DrawPanel indexes the texts by cell, so
        // InfoCells may give at most four cells.
        return std::vector<std::pair<std::string, std::string>>(4, {" ", " "});
    }
    const int group = hoverKey.functionGroup;
    const CJR4Editor& model = Model();
    std::string device;
    if (group == 1 || group == 2)
    {
        device = (group == 1 ? model.Sources() : model.Destinations()).GetName8ByKey(hoverKey.assignment1);
    }
    return {Cell("Button", std::to_string(hoverIndex)),
            Cell("Function", Functions().GetFunctionName(hoverKey.functionNumber, group)),
            Cell("Func Group", Functions().GetFunctionNameByIndex(group)), Cell("Device name", device)};
}

std::string CZeb36Editor::KeyPlace(int number) const
{
    return "Button " + std::to_string(keyList.FindButtonByKeyNumber(number));
}

std::vector<ButtonRect> CZeb36Editor::InfoCells(const ButtonRect& client, const ButtonRect& free)
{
    return Zeb36FaceGeometry::InfoCells(client, free);
}

void CZeb36Editor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    // Has to come before the cells and keys, because both are laid out from the rectangle it
    // returns.
    const ButtonRect free = PlaceStandardButtons(view, PanelTitle());
    ShowDefaultDestination();
    const CLabeler labeler(&Model());
    const std::vector<ButtonRect> cells = InfoCells(client, free);
    const auto texts = InfoTexts();
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
    {
        labeler.DrawTextInRect(painter, cells[cell], texts[cell].first, texts[cell].second, kCaptionText, kValueText,
                               kCellBack, kCellBack);
    }
    const std::vector<ButtonRect> rects =
        Zeb36FaceGeometry::KeyRects(client, free.bottom, IsSecondPanel() ? kFourRows : kTwoRows);
    // Its keys are narrow: "Protect / Lock", the pair keys' "Destination Pair"
    // and eight-character device names take two lines or a smaller font
    // rather than lose their last letters.
    ZebKeyPainter::Style style;
    style.shrinkWholeKeyNames = true;
    style.fitAllTexts = true;
    const ZebKeyPainter keys(painter, Model(), Functions(), style);
    // Stops at the smaller of the two counts, so a key without a rectangle is neither placed nor
    // drawn.
    for (int index = 0; index < KeyCount() && index < static_cast<int>(rects.size()); ++index)
    {
        keyList.SetButtonRect(index, rects[static_cast<size_t>(index)]);
        if (const CButtonDef* key = keyList.GetButtonAt(index))
        {
            keys.DrawKey(*key, rects[static_cast<size_t>(index)]);
        }
    }
}
