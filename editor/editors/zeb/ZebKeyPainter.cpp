#include "ZebKeyPainter.h"

#include "CConfNameFormatter.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CLabeler.h"
#include "GridPaintHelpers.h"

#include <QBrush>
#include <QColor>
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
    CLabeler labeler(&model_);
    labeler.DrawFittedText(painter_, rect, functions_.GetFunctionName(0, key.functionGroup), text, fill);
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
            CLabeler(&model_).DrawFittedText(painter_, rect, upper, text, fill);
            return;
        }
    }
    DrawHalves(rect, upper, lower, text, fill, key.assignmentKind);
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

void ZebKeyPainter::DrawCross(const ButtonRect& rect) const
{
    painter_.setPen(QPen(ToQColor(kBlack)));
    painter_.drawLine(rect.left, rect.top, rect.right, rect.bottom);
    painter_.drawLine(rect.left, rect.bottom, rect.right, rect.top);
}
