/*
 * Draws text by dropping characters from its end until it is narrower than its rectangle, then
 * centring what is left. The text operations all end in FitAndDrawText, which uses the pen and
 * background the painter already holds; those that take colours set them through a ColourScope
 * first. The multi-line operations differ mainly in how they cut the rectangle into bands, and
 * DrawNameLabel shortens a name part by part before the plain cut. Only the width limits a text,
 * never the height of its band. Bitmaps are looked up by id and drawn unscaled.
 */
#include "CLabeler.h"

#include "CBitmapResources.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "GridPaintHelpers.h"

#include <QFontMetrics>
#include <QPainter>

namespace
{
constexpr int kSmallIconsPointSize = 8;
constexpr const char* kSmallIconsFace = "Arial";

// Sets the text and background colours for one operation and puts the
// caller's back when it ends.
class ColourScope
{
public:
    // The pen and background are saved in the initialiser list, before the body overwrites them.
    // The painter is held by reference and must outlive the scope.
    ColourScope(QPainter& painter, uint32_t textColour, uint32_t backColour)
        : painter_(painter), pen_(painter.pen()), background_(painter.background())
    {
        Set(textColour, backColour);
    }
    ~ColourScope()
    {
        painter_.setPen(pen_);
        painter_.setBackground(background_);
    }
    ColourScope(const ColourScope&) = delete;
    ColourScope& operator=(const ColourScope&) = delete;

    // Can be called again within one scope, since the saved values stay the caller's. Setting a
    // colour replaces the whole pen, style and width included, so a full QPen is saved rather than
    // its colour.
    void Set(uint32_t textColour, uint32_t backColour)
    {
        painter_.setPen(ToQColor(textColour));
        painter_.setBackground(ToQColor(backColour));
    }

private:
    QPainter& painter_;
    QPen pen_;
    QBrush background_;
};

int Width(const ButtonRect& rect)
{
    return rect.right - rect.left;
}

int Height(const ButtonRect& rect)
{
    return rect.bottom - rect.top;
}

// Keeps the left and right edges, so every band offers the full width. The band is not clipped to
// the rectangle and may reach outside it.
ButtonRect Band(ButtonRect rect, int top, int bottom)
{
    return ButtonRect{rect.left, top, rect.right, bottom};
}

int TextHeight(const QPainter& painter, const std::string& text)
{
    const QFontMetrics metrics(painter.font(), painter.device());
    // An empty text has an empty bounding rectangle, so the font's line height stands in and its
    // line keeps its room.
    return text.empty() ? metrics.height() : metrics.boundingRect(ToQText(text)).height();
}
} // namespace

QFont CLabeler::DrawingFont(const QPainter& painter)
{
    if (!CConfNameFormatter::GetSmallIcons())
        return painter.font();
    QFont font(QString::fromLatin1(kSmallIconsFace));
    font.setPointSize(kSmallIconsPointSize);
    return font;
}

// Returns 1 also when the text had to be cut, and for an empty text in a rectangle of positive
// width. It returns 0 only when the width is zero or negative, as then not even the empty text is
// narrower.
int CLabeler::FitAndDrawText(QPainter& painter, ButtonRect rect, std::string text)
{
    const QFont font = DrawingFont(painter);
    const QFontMetrics metrics(font, painter.device());
    const int centreX = (rect.left + rect.right) / 2;
    const int centreY = (rect.top + rect.bottom) / 2;
    int fits = 0;
    QPoint at;
    for (;;)
    {
        const int width = metrics.horizontalAdvance(ToQText(text));
        at = QPoint(centreX - width / 2, centreY - metrics.height() / 2);
        // The comparison is strict: in a rectangle 50 wide a text of 50 loses a character and one
        // of 49 stays. The position is computed anew each round so that the shortened text is
        // centred.
        if (width < Width(rect))
        {
            fits = 1;
            break;
        }
        if (text.empty())
            break;
        text.pop_back();
    }
    if (!text.empty())
    {
        painter.save();
        painter.setFont(font);
        // drawText takes the baseline, so the ascent is added to the top edge computed above.
        painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), ToQText(text));
        painter.restore();
    }
    return fits;
}

int CLabeler::DrawFittedText(QPainter& painter, ButtonRect rect, const std::string& text, uint32_t textColour,
                             uint32_t backColour) const
{
    const ColourScope colours(painter, textColour, backColour);
    return FitAndDrawText(painter, rect, text);
}

int CLabeler::DrawLabel(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                        uint32_t textColour, uint32_t backColour) const
{
    const ColourScope colours(painter, textColour, backColour);
    if (text2.empty())
        return FitAndDrawText(painter, rect, text1);
    return DrawTwoLineText(painter, rect, text1, text2);
}

int CLabeler::DrawTwoLineText(QPainter& painter, ButtonRect rect, const std::string& text1,
                              const std::string& text2) const
{
    const int height1 = TextHeight(painter, text1);
    const int height2 = TextHeight(painter, text2);
    // The lines meet at the middle. For a key from 0 to 40 and text heights of 12, the bands are 7
    // to 20 and 20 to 33.
    const int middle = rect.top + Height(rect) / 2;
    const int first = FitAndDrawText(painter, Band(rect, middle - height1 - 1, middle), text1);
    if (first != 1)
        return first;
    return FitAndDrawText(painter, Band(rect, middle, middle + height2 + 1), text2);
}

int CLabeler::DrawTextInRect(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                             uint32_t textColour1, uint32_t textColour2, uint32_t backColour1,
                             uint32_t backColour2) const
{
    ColourScope colours(painter, textColour1, backColour1);
    if (text2.empty())
        return FitAndDrawText(painter, rect, text1);
    // The two bands overlap in the middle. With a height of 40 this is 24, giving 0 to 24 and 16
    // to 40, so the texts are centred at 12 and 28.
    const int threeFifths = 3 * Height(rect) / 5;
    // This result is dropped; the caller learns only about the second text.
    FitAndDrawText(painter, Band(rect, rect.top, rect.top + threeFifths), text1);
    colours.Set(textColour2, backColour2);
    return FitAndDrawText(painter, Band(rect, rect.bottom - threeFifths, rect.bottom), text2);
}

int CLabeler::DrawThreeTextInRect(QPainter& painter, ButtonRect rect, const std::string& text1,
                                  const std::string& text2, const std::string& text3, uint32_t textColour1,
                                  uint32_t textColour2, uint32_t textColour3, uint32_t backColour1,
                                  uint32_t backColour2, uint32_t backColour3) const
{
    ColourScope colours(painter, textColour1, backColour1);
    // An empty text2 with a filled text3 still takes the banded layout; the second band then just
    // stays blank.
    if (text2.empty() && text3.empty())
        return FitAndDrawText(painter, rect, text1);
    const int threeFifths = 3 * Height(rect) / 5;
    FitAndDrawText(painter, Band(rect, rect.top, rect.top + threeFifths), text1);
    colours.Set(textColour2, backColour2);
    FitAndDrawText(painter, Band(rect, rect.bottom - threeFifths, rect.bottom), text2);
    colours.Set(textColour3, backColour3);
    // The third text sits in a thin strip at the bottom, inside the second band. With a height of
    // 44 the bands are 0 to 26, 18 to 44 and 38 to 44.
    return FitAndDrawText(painter, Band(rect, rect.bottom - 3 * Height(rect) / 22, rect.bottom), text3);
}

int CLabeler::DrawThreeLineText(QPainter& painter, ButtonRect rect, const std::string& text1, const std::string& text2,
                                const std::string& text3, uint32_t textColour, uint32_t backColour) const
{
    // Integer division leaves up to two units unused at the bottom: a height of 40 gives three
    // bands of 13, ending at 39.
    const int band = Height(rect) / 3;
    const std::string* texts[] = {&text1, &text2, &text3};
    int result = 1;
    for (int index = 0; index < 3 && result == 1; ++index)
    {
        const int top = rect.top + index * band;
        result = DrawFittedText(painter, Band(rect, top, top + band), *texts[index], textColour, backColour);
    }
    return result;
}

int CLabeler::DrawThreeLineTextEx(QPainter& painter, ButtonRect rect, const std::string& text1,
                                  const std::string& text2, const std::string& text3, uint32_t textColour,
                                  uint32_t backColour, uint32_t altTextColour, int altMask) const
{
    const int band = Height(rect) / 3;
    const std::string* texts[] = {&text1, &text2, &text3};
    int result = 0;
    for (int index = 0; index < 3; ++index)
    {
        const int top = rect.top + index * band;
        // The last band takes the rounding remainder: with a height of 40 it runs from 26 to 40.
        const int bottom = index == 2 ? rect.bottom : top + band;
        // A mask of 5 draws the first and third bands in the alternative colour.
        const uint32_t colour = (altMask & (1 << index)) != 0 ? altTextColour : textColour;
        // All three bands are drawn whatever the earlier results, and only the last result is
        // returned.
        result = DrawNameLabel(painter, Band(rect, top, bottom), *texts[index], colour, backColour, 1, 0);
    }
    return result;
}

// Takes the trimmed name in work and leaves there the prefix and number joined by one blank,
// however wide the gap was. A name found in the device list gets its parts from the model; without
// a model, a matching deviceKind or a hit, they are cut from the name itself.
void CLabeler::SplitNameForLabel(std::string& work, std::string& prefix, std::string& number, int deviceKind) const
{
    const CConfNameFormatter names;
    prefix = work;
    number = work;
    int key = -1;
    if (model_ && (deviceKind == 1 || deviceKind == 2))
        key = (deviceKind == 1 ? model_->Sources() : model_->Destinations()).FindKeyByTrimmedName(work);
    if (model_ && key != -1)
    {
        model_->GetDeviceGroupLabel(key, prefix, number, 0, deviceKind == 2 ? 2 : 1);
    }
    else
    {
        names.StripNumberSuffix(prefix);
        names.GetNumberSuffix(number);
    }
    work = prefix + " " + number;
}

int CLabeler::DrawNameLabel(QPainter& painter, ButtonRect rect, const std::string& name, uint32_t textColour,
                            uint32_t backColour, int shortenMode, int deviceKind) const
{
    const CConfNameFormatter names;
    std::string work = name;
    names.Trim(work, CConfNameFormatter::trimBoth);
    std::string prefix;
    std::string number;
    bool keepBlank = false;
    if (names.CountSuffixGap(work) > 0)
    {
        SplitNameForLabel(work, prefix, number, deviceKind);
        keepBlank = true;
    }
    const QFontMetrics metrics(painter.font(), painter.device());
    // Accepts an advance of up to one unit more than the width. FitAndDrawText applies its
    // stricter test afterwards and cuts any excess from the end.
    while (metrics.horizontalAdvance(ToQText(work)) - 1 > Width(rect) && !work.empty())
    {
        if (shortenMode != 1)
        {
            work.pop_back();
            continue;
        }
        // The parts are taken again from the current text each round, since the previous round
        // rebuilt it.
        prefix = work;
        if (!number.empty())
            number = work;
        names.StripNumberSuffix(prefix);
        names.GetNumberSuffix(number);
        // One step per round, least important part first: the prefix down to two characters, then
        // leading zeros of the number, then the blank, and finally plain cutting from the end.
        // Parts CAM and 012 go through "CA 012", "CA 12" and "CA12". Switching shortenMode leaves
        // the text unchanged for that round; the next one starts cutting.
        if (prefix.size() > 2)
            prefix.pop_back();
        else if (!number.empty() && number.front() == '0')
            number.erase(0, 1);
        else if (names.CountSuffixGap(work) > 0)
            keepBlank = false;
        else
            shortenMode = 2;
        work = prefix + (keepBlank ? " " : "") + number;
    }
    return DrawFittedText(painter, rect, work, textColour, backColour);
}

int CLabeler::DrawBitmapCentered(QPainter& painter, int left, int top, int right, int bottom, int bitmapId) const
{
    const QImage bitmap = CBitmapResources::Instance().Find(bitmapId);
    if (bitmap.isNull())
        return 0;
    // A bitmap too large is cropped to its top left part, not scaled, leaving a margin of 3 on
    // each side: 60 wide in a key from 0 to 40 is drawn 34 wide, from 3 to 37.
    const int width = bitmap.width() > right - left ? right - left - 6 : bitmap.width();
    const int height = bitmap.height() > bottom - top ? bottom - top - 6 : bitmap.height();
    const QPoint at((left + right) / 2 - width / 2, (top + bottom) / 2 - height / 2);
    painter.drawImage(at, bitmap, QRect(0, 0, width, height));
    return 1;
}

int CLabeler::DrawBitmapAt(QPainter& painter, int x, int y, int bitmapId, ButtonRect* covered) const
{
    const QImage bitmap = CBitmapResources::Instance().Find(bitmapId);
    if (bitmap.isNull())
        return 0;
    painter.drawImage(QPoint(x, y), bitmap);
    // Right and bottom lie just past the picture. When the bitmap is missing, covered keeps its
    // old value.
    if (covered)
        *covered = ButtonRect{x, y, x + bitmap.width(), y + bitmap.height()};
    return 1;
}
