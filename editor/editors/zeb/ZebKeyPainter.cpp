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

#include <algorithm>
#include <limits>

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
constexpr int kAnyHeight = std::numeric_limits<int>::max();
// Room kept between the stacked lines of a pair key, and above and below.
constexpr int kStackGap = 1;

int Width(const ButtonRect& rect)
{
    return rect.right - rect.left;
}

int Height(const ButtonRect& rect)
{
    return rect.bottom - rect.top;
}

bool FitsIn(const QFontMetrics& metrics, const std::vector<std::string>& texts, int width, int lineHeight)
{
    return metrics.height() <= lineHeight && std::all_of(texts.begin(), texts.end(),
                                                         [&metrics, width](const std::string& text)
                                                         { return metrics.horizontalAdvance(ToQText(text)) < width; });
}

bool Smaller(QFont& font)
{
    if (font.pointSizeF() - kPointSizeStep < kSmallestPointSize)
        return false;
    font.setPointSizeF(font.pointSizeF() - kPointSizeStep);
    return true;
}

// The larger of the two fonts made smaller (the first of two alike), or the
// other when that one is as small as legible; false when both are.
bool SmallerLarger(QFont& first, QFont& second)
{
    if (first.pointSizeF() >= second.pointSizeF())
        return Smaller(first) || Smaller(second);
    return Smaller(second) || Smaller(first);
}

// The painter's font, made smaller in steps while a text is not narrower
// than the width (the labeler's strict fit) or a line is higher than
// lineHeight.
QFont FontFitting(const QPainter& painter, const std::vector<std::string>& texts, int width,
                  int lineHeight = kAnyHeight)
{
    QFont font = painter.font();
    if (font.pointSizeF() <= 0)
        return font;
    while (!FitsIn(QFontMetrics(font, painter.device()), texts, width, lineHeight) && Smaller(font))
    {
    }
    return font;
}

// A name as the labeler shows it in a half: without blanks around it and
// with one blank between its group and its number.
std::string ShownName(std::string name)
{
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
    name.erase(
        std::unique(name.begin(), name.end(), [](char first, char second) { return first == ' ' && second == ' '; }),
        name.end());
    return name;
}

// Draws in the given font while it lives.
class FontScope
{
public:
    FontScope(QPainter& painter, const QFont& font) : painter_(painter)
    {
        painter_.save();
        painter_.setFont(font);
    }
    ~FontScope() { painter_.restore(); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    QPainter& painter_;
};

int LineHeight(const QPainter& painter, const QFont& font)
{
    return QFontMetrics(font, painter.device()).height();
}

// A name on one line, or on two at its last blank when one line would have
// to be smaller than legible.
std::vector<std::string> NameLines(const QPainter& painter, const std::string& name, int width)
{
    const size_t blank = name.rfind(' ');
    const QFontMetrics smallest(FontFitting(painter, {name}, width), painter.device());
    if (blank == std::string::npos || FitsIn(smallest, {name}, width, kAnyHeight))
        return {name};
    return {name.substr(0, blank), name.substr(blank + 1)};
}

// Bands for lines one under the other across a key, the room the lines
// leave spread evenly above, between and below them.
class LineStack
{
public:
    LineStack(const QPainter& painter, const ButtonRect& rect, int linesHeight, int lineCount)
        : painter_(painter), rect_(rect), gap_((Height(rect) - linesHeight) / (lineCount + 1)), top_(rect.top + gap_)
    {
    }

    ButtonRect Next(const QFont& font)
    {
        const ButtonRect line{rect_.left, top_, rect_.right, top_ + LineHeight(painter_, font)};
        top_ = line.bottom + gap_;
        return line;
    }

private:
    const QPainter& painter_;
    ButtonRect rect_;
    int gap_;
    int top_;
};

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
        const std::string name = functions_.GetFunctionName(key.functionNumber, kKeypadGroup);
        constexpr int kBands = 3;
        const FontScope font(painter_, FittedFont({key.label1, name, key.label2}, Width(rect), Height(rect) / kBands));
        CLabeler(&model_).DrawThreeLineText(painter_, rect, key.label1, name, key.label2, text, fill);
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
    // Two lines are drawn one line and a dot above and below the middle.
    const int lineHeight = lower.empty() ? Height(rect) : Height(rect) / 2 - 1;
    const FontScope font(painter_, FittedFont({upper, lower}, Width(rect), lineHeight));
    CLabeler(&model_).DrawLabel(painter_, rect, upper, lower, text, fill);
}

void ZebKeyPainter::DrawPairKey(const CButtonDef& key, const ButtonRect& rect, uint32_t text, uint32_t fill) const
{
    const bool sources = key.functionGroup == kSourcePairGroup;
    const int kind = sources ? CJR4Editor::kDeviceKindSources : 2;
    const std::string name = functions_.GetFunctionName(0, key.functionGroup);
    const CSrcDestDeviceList& list = sources ? model_.Sources() : model_.Destinations();
    const std::string upper = list.GetName8ByKey(key.assignment1);
    const std::string lower = list.GetName8ByKey(key.assignment2);
    // With no device in its halves the name has the key to itself.
    const bool empty = key.assignment1 == -1 && key.assignment2 == -1;
    if (style_.fitAllTexts && !empty)
    {
        DrawStackedPair(rect, name, upper, lower, text, fill, kind);
        return;
    }
    DrawWholeKeyName(rect, name, text, fill, empty);
    DrawHalves(rect, upper, lower, kBlack, fill, kind);
}

// The upper device's name at the top, the key's name in the middle, the
// lower device's name at the bottom; an empty half keeps its line, so that
// each name stays in the half it was dropped on. The larger lines are made
// smaller first until all stack within the key with a dot between them.
void ZebKeyPainter::DrawStackedPair(const ButtonRect& rect, const std::string& name, const std::string& upper,
                                    const std::string& lower, uint32_t text, uint32_t fill, int kind) const
{
    const int width = Width(rect);
    const std::vector<std::string> nameLines = NameLines(painter_, name, width);
    QFont nameFont = FontFitting(painter_, nameLines, width);
    QFont deviceFont = FontFitting(painter_, {ShownName(upper), ShownName(lower)}, width);
    const auto linesHeight = [&]
    {
        return 2 * LineHeight(painter_, deviceFont) +
               static_cast<int>(nameLines.size()) * LineHeight(painter_, nameFont);
    };
    const int lineCount = static_cast<int>(nameLines.size()) + 2;
    while (linesHeight() + (lineCount + 1) * kStackGap > Height(rect) && SmallerLarger(nameFont, deviceFont))
    {
    }
    LineStack lines(painter_, rect, linesHeight(), lineCount);
    const CLabeler labeler(&model_);
    const auto drawDevice = [&](const std::string& device)
    {
        const FontScope font(painter_, deviceFont);
        labeler.DrawNameLabel(painter_, lines.Next(deviceFont), device, kBlack, fill, kNameLabelMode, kind);
    };
    drawDevice(upper);
    {
        const FontScope font(painter_, nameFont);
        for (const std::string& line : nameLines)
            labeler.DrawFittedText(painter_, lines.Next(nameFont), line, text, fill);
    }
    drawDevice(lower);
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
    const QFont shrunk = FontFitting(painter_, {name}, Width(rect));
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
    DrawInFont(rect, name, FontFitting(painter_, {name}, Width(rect)), text, fill);
}

void ZebKeyPainter::DrawInFont(const ButtonRect& rect, const std::string& name, const QFont& font, uint32_t text,
                               uint32_t fill) const
{
    const FontScope scope(painter_, font);
    CLabeler(&model_).DrawFittedText(painter_, rect, name, text, fill);
}

QFont ZebKeyPainter::FittedFont(const std::vector<std::string>& texts, int width, int lineHeight) const
{
    return style_.fitAllTexts ? FontFitting(painter_, texts, width, lineHeight) : painter_.font();
}

void ZebKeyPainter::DrawHalves(const ButtonRect& rect, const std::string& upper, const std::string& lower,
                               uint32_t text, uint32_t fill, int kind) const
{
    const FontScope font(painter_, FittedFont({ShownName(upper), ShownName(lower)}, Width(rect), Height(rect) / 2));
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
