#include "ZebKeyPainter.h"

#include "CConfNameFormatter.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CLabeler.h"
#include "GridPaintHelpers.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace
{
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr int kKeypadGroup = 6;
constexpr int kDestinationPairGroup = 13;
constexpr int kSourcePairGroup = 17;
constexpr uint32_t kLightGreen = 0xC8FFC8;
constexpr uint32_t kLightRed = 0xC8C8FF;
constexpr uint32_t kBlack = 0;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kNameLabelMode = 1;

// Below this a caption is no longer legible; the labeler then cuts it.
constexpr qreal kSmallestPointSize = 5.0;
constexpr qreal kPointSizeStep = 0.5;

// The painter's font, made smaller in steps while the text is not narrower
// than the width (the labeler's strict fit).
QFont FontFitting(const QPainter& painter, const std::string& text, int width)
{
    QFont font = painter.font();
    if (font.pointSizeF() <= 0)
        return font;
    const QString shown = ToQText(text);
    while (QFontMetrics(font, painter.device()).horizontalAdvance(shown) >= width &&
           font.pointSizeF() - kPointSizeStep >= kSmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - kPointSizeStep);
    return font;
}

bool IsPair(int group)
{
    return group == kDestinationPairGroup || group == kSourcePairGroup;
}
} // namespace

ZebKeyPainter::ZebKeyPainter(QPainter& painter, CJR4Editor& model, const CFxnAccess& functions, Style style)
    : painter_(painter), model_(model), functions_(functions), style_(style)
{
}

ButtonRect ZebKeyPainter::UpperHalf(const ButtonRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.top + (rect.bottom - rect.top) / 2};
}

ButtonRect ZebKeyPainter::LowerHalf(const ButtonRect& rect)
{
    return {rect.left, rect.top + (rect.bottom - rect.top) / 2, rect.right, rect.bottom};
}

void ZebKeyPainter::DrawKey(const CButtonDef& key, const ButtonRect& rect) const
{
    const int group = key.functionGroup;
    const int number = IsPair(group) ? 0 : key.functionNumber;
    // A function the definitions do not hold keeps the key's own colours.
    const bool defined = !functions_.GetFunctionName(number, group).empty();
    uint32_t fill = defined ? functions_.GetFunctionButtonColor(number, group) : key.fillColor;
    if (style_.modular && (group == kSourceGroup || group == kDestinationGroup))
    {
        fill = group == kSourceGroup ? kLightGreen : kLightRed;
    }
    const uint32_t text = defined ? functions_.GetFunctionTextColor(number, group) : key.textColor;
    painter_.setPen(QPen(ToQColor(kBlack)));
    painter_.setBrush(QBrush(ToQColor(fill)));
    painter_.drawRoundedRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), 2, 2);
    if (group == kSourceGroup || group == kDestinationGroup)
    {
        DrawDeviceKey(key, rect, text, fill);
    }
    else if (group == kKeypadGroup)
    {
        CLabeler(&model_).DrawThreeLineText(painter_, rect, key.label1,
                                            functions_.GetFunctionName(key.functionNumber, kKeypadGroup), key.label2,
                                            text, fill);
    }
    else if (IsPair(group))
    {
        DrawPairKey(key, rect, text, fill);
    }
    else
    {
        DrawFunctionKey(key, rect, text, fill);
    }
}

void ZebKeyPainter::DrawDeviceKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const
{
    if (key.assignment1 == -1)
    {
        return;
    }
    const int kind = key.functionGroup == kSourceGroup ? CJR4Editor::kDeviceKindSources : 2;
    const CSrcDestDeviceList& list = kind == 2 ? model_.Destinations() : model_.Sources();
    const CSrcDestDeviceDef* device = list.GetDeviceByKey(key.assignment1);
    if (device == nullptr)
    {
        return;
    }
    std::string upper = device->longName;
    std::string lower;
    if (upper.find('|') != std::string::npos)
    {
        CConfNameFormatter().SplitAtBar(upper, lower);
    }
    else if (style_.modular || style_.groupNameTexts)
    {
        lower = device->longName;
        model_.Groups().GetGroupNameText(device->group, upper, 0);
        model_.Groups().GetGroupNumberText(device->group, lower, 0);
    }
    else
    {
        lower = device->longName;
        model_.GetDeviceGroupLabel(key.assignment1, upper, lower, 0, kind);
    }
    CLabeler(&model_).DrawLabel(painter_, rect, upper, lower, text, fill);
}

void ZebKeyPainter::DrawPairKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const
{
    const bool sources = key.functionGroup == kSourcePairGroup;
    // With no device in its halves the name has the key to itself.
    const bool empty = key.assignment1 == -1 && key.assignment2 == -1;
    DrawWholeKeyName(rect, functions_.GetFunctionName(0, key.functionGroup), text, fill, empty);
    const CSrcDestDeviceList& list = sources ? model_.Sources() : model_.Destinations();
    DrawHalves(rect, list.GetName8ByKey(key.assignment1), list.GetName8ByKey(key.assignment2), kBlack, fill,
               sources ? CJR4Editor::kDeviceKindSources : 2);
}

void ZebKeyPainter::DrawFunctionKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const
{
    std::string upper = functions_.GetFunctionName(key.functionNumber, key.functionGroup);
    std::string lower;
    const CConfNameFormatter names;
    if (upper.find('|') != std::string::npos)
    {
        names.SplitAtBar(upper, lower);
    }
    else
    {
        lower = upper;
        names.GetDecimalSuffix(lower);
        names.StripDecimalSuffix(upper);
        if (lower.empty())
        {
            DrawWholeKeyName(rect, upper, text, fill, true);
            return;
        }
    }
    DrawHalves(rect, upper, lower, text, fill, key.assignmentKind);
}

// A name of several words too wide for the key in the face's font is broken
// at its last blank into an upper and a lower line instead, as device names
// are; a single word is drawn smaller.
void ZebKeyPainter::DrawWholeKeyName(const ButtonRect& rect, const std::string& name, uint32_t text, uint32_t fill,
                                     bool mayBreak) const
{
    if (!style_.shrinkWholeKeyNames)
    {
        CLabeler(&model_).DrawFittedText(painter_, rect, name, text, fill);
        return;
    }
    const QFont shrunk = FontFitting(painter_, name, rect.right - rect.left);
    const size_t blank = name.rfind(' ');
    const qreal faceSize = painter_.font().pointSizeF();
    if (mayBreak && blank != std::string::npos && shrunk.pointSizeF() < faceSize)
    {
        DrawShrunk(UpperHalf(rect), name.substr(0, blank), text, fill);
        DrawShrunk(LowerHalf(rect), name.substr(blank + 1), text, fill);
        return;
    }
    DrawInFont(rect, name, shrunk, text, fill);
}

void ZebKeyPainter::DrawShrunk(const ButtonRect& rect, const std::string& name, uint32_t text, uint32_t fill) const
{
    DrawInFont(rect, name, FontFitting(painter_, name, rect.right - rect.left), text, fill);
}

void ZebKeyPainter::DrawInFont(const ButtonRect& rect, const std::string& name, const QFont& font, uint32_t text,
                               uint32_t fill) const
{
    painter_.save();
    painter_.setFont(font);
    CLabeler(&model_).DrawFittedText(painter_, rect, name, text, fill);
    painter_.restore();
}

void ZebKeyPainter::DrawHalves(const ButtonRect& rect, const std::string& upper, const std::string& lower,
                               uint32_t text, uint32_t fill, int kind) const
{
    const CLabeler labeler(&model_);
    if (!upper.empty())
    {
        labeler.DrawNameLabel(painter_, UpperHalf(rect), upper, text, fill, kNameLabelMode, kind);
    }
    if (!lower.empty())
    {
        labeler.DrawNameLabel(painter_, LowerHalf(rect), lower, text, fill, kNameLabelMode, kind);
    }
}

void ZebKeyPainter::DrawLabelKey(const ButtonRect& rect, const std::string& text, int assignmentKind) const
{
    DrawLegend(rect, text, assignmentKind, kBlack, kWhite);
}

void ZebKeyPainter::DrawLegend(const ButtonRect& rect, const std::string& text, int assignmentKind, uint32_t fill,
                               uint32_t textColour) const
{
    painter_.setPen(QPen(ToQColor(kBlack)));
    painter_.setBrush(QBrush(ToQColor(fill)));
    painter_.drawRoundedRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), 2, 2);
    CLabeler(&model_).DrawNameLabel(painter_, UpperHalf(rect), text, textColour, fill, kNameLabelMode, assignmentKind);
}
