#include "CImageBtn.h"

#include "Win1252.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace
{

constexpr int kNoLine = -1;
constexpr int kLayerNormal = 1;
constexpr int kLayerAlternate = 2;
constexpr int kBlinkStop = 0;
constexpr int kBlinkStart = 2;

// Line position (y) of a key text: 0 is line 1, 1 to 10 line 2, 11 no line,
// 12 and more line 3.
int LineForPosition(int position)
{
    if (position == 0)
        return 0;
    if (position <= 10)
        return 1;
    return position == 11 ? kNoLine : 2;
}

// Control characters have no glyph of their own: they take a blank's place.
QString CaptionText(const std::string& bytes)
{
    QString text = FromWin1252(bytes);
    for (QChar& character : text)
    {
        if (character.unicode() < 0x20)
            character = QChar(' ');
    }
    return text;
}

} // namespace

CImageBtn::CImageBtn(int keyNumber, bool captionStyleFromLineOne, QWidget* parent)
    : QPushButton(parent), keyNumber_(keyNumber), captionStyleFromLineOne_(captionStyleFromLineOne)
{
    // The key's right click has its own menu; the dialog's must not follow it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    const QPalette& system = palette();
    // Both looks start with the same palette colours, so until a colour record arrives, flashing
    // changes nothing but the texts.
    normalTextColour_ = system.color(QPalette::ButtonText);
    alternateTextColour_ = normalTextColour_;
    normalBackground_ = system.color(QPalette::Button);
    alternateBackground_ = normalBackground_;
    light3d_ = system.color(QPalette::Midlight);
    highlight_ = system.color(QPalette::Light);
    shadow_ = system.color(QPalette::Dark);
    darkShadow_ = system.color(QPalette::Shadow);
}

QColor CImageBtn::CaptionColourFor(int red, int green, int blue)
{
    // The weights add up to 1.5, so the result can exceed 255. Black is chosen from 166 upwards:
    // grey 111 gives 166 and black text, grey 110 stays at or below 165 and gets yellow.
    int brightness = int(0.719 * green + 0.224 * red + 0.557 * blue);
    return 255 - brightness < 90 ? QColor(0, 0, 0) : QColor(255, 236, 139);
}

int CImageBtn::FontHeight(int fontStyle, bool knowsLargeStyle)
{
    switch (fontStyle)
    {
    case 0:
        return 11;
    case 5:
        return knowsLargeStyle ? 40 : 14;
    case 6:
        return 23;
    default:
        return 14;
    }
}

QFont CImageBtn::CaptionFont(int height)
{
    QFont font(kCaptionFontFamily);
    font.setPixelSize(height);
    font.setWeight(QFont::Black);
    return font;
}

int CImageBtn::FontHeightOfLine(int index) const
{
    int style = captionStyleFromLineOne_ ? lines_[0].fontStyle : lines_[size_t(index)].fontStyle;
    return FontHeight(style, captionStyleFromLineOne_);
}

void CImageBtn::ApplyText(const KeyTextRecord& record)
{
    // From here on a right click reports the number of the latest text record instead of the one
    // given at construction.
    keyNumber_ = record.keyNumber;
    QString text = CaptionText(record.text);
    int line = LineForPosition(record.linePosition);
    if (line == 0)
    {
        KeyCaptionLine& first = lines_[0];
        if (record.layer == kLayerAlternate)
        {
            first.alternateText = text;
        }
        else if (record.layer == kLayerNormal && record.blink == kBlinkStart)
        {
            first.normalText = text;
            StartFlash();
        }
        else if (record.layer == kLayerNormal && record.blink == kBlinkStop)
        {
            first.normalText = text;
            StopFlash();
        }
        // The style is taken over even when the layer and blink values matched no branch above and
        // the text was left alone.
        first.fontStyle = record.fontStyle;
    }
    else if (line != kNoLine)
    {
        KeyCaptionLine& other = lines_[size_t(line)];
        if (record.layer == kLayerAlternate)
            other.alternateText = text;
        else if (record.blink == kBlinkStop || record.layer == kLayerNormal)
            other.normalText = text;
        other.fontStyle = record.fontStyle;
    }
    update();
}

void CImageBtn::ApplyColour(const KeyColourRecord& record)
{
    QColor background(record.red, record.green, record.blue);
    QColor text = CaptionColourFor(record.red, record.green, record.blue);
    if (record.layer == kLayerAlternate)
    {
        alternateBackground_ = background;
        alternateTextColour_ = text;
    }
    else if (record.layer == kLayerNormal)
    {
        normalBackground_ = background;
        normalTextColour_ = text;
    }
    update();
}

void CImageBtn::StartFlash()
{
    flashing_ = true;
    // A repeated start replaces the running timer and resets the phase, so the key shows its
    // alternate look for a full period again.
    if (flashTimerId_ != 0)
    {
        killTimer(flashTimerId_);
        flashTimerId_ = 0;
        flashPhase_ = 0;
    }
    flashTimerId_ = startTimer(kFlashPeriodMs);
}

void CImageBtn::StopFlash()
{
    flashing_ = false;
    if (flashTimerId_ == 0)
        return;
    killTimer(flashTimerId_);
    flashTimerId_ = 0;
    flashPhase_ = 0;
    update();
}

void CImageBtn::timerEvent(QTimerEvent* event)
{
    // The base class runs timers of its own, which must still reach it.
    if (event->timerId() != flashTimerId_)
    {
        QPushButton::timerEvent(event);
        return;
    }
    if (flashing_)
    {
        // Each look lasts one period, so a whole cycle takes 1400 ms.
        flashPhase_ ^= 1;
        update();
    }
}

void CImageBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
    {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(tr("Change Partition"));
    // Blocks in a nested event loop until the menu closes. The signal follows whether or not an
    // entry was chosen, with the key number as it stands by then.
    menu.exec(event->globalPosition().toPoint());
    emit RightClickNotified(keyNumber_, kRightClickMessageType);
}

QColor CImageBtn::BackgroundOfLook() const
{
    if (!isEnabled())
        return QColor(255, 255, 255);
    return ShowsAlternateLook() ? alternateBackground_ : normalBackground_;
}

void CImageBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect item = rect();
    painter.fillRect(item, BackgroundOfLook());
    Draw3DFrame(painter, item, isDown());
    DrawCaption(painter);
    if (hasFocus())
    {
        painter.setPen(QPen(normalTextColour_, 1, Qt::DotLine));
        // drawRect's outline reaches one pixel further right and down than the rectangle, so -3
        // leaves the same two-pixel margin as on the other sides.
        painter.drawRect(item.adjusted(2, 2, -3, -3));
    }
}

// Two rings of one-pixel lines: top and left in the first colour, bottom and
// right in the second.
void CImageBtn::Draw3DFrame(QPainter& painter, QRect rect, bool sunken) const
{
    auto ring = [&painter](QRect r, const QColor& topLeft, const QColor& bottomRight)
    {
        painter.setPen(topLeft);
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        // Drawn second, so the top right and bottom left corner pixels take this colour.
        painter.setPen(bottomRight);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    };
    QRect inner = rect.adjusted(1, 1, -1, -1);
    if (sunken)
    {
        ring(rect, darkShadow_, light3d_);
        ring(inner, shadow_, shadow_);
    }
    else
    {
        ring(rect, highlight_, darkShadow_);
        ring(inner, light3d_, shadow_);
    }
}

std::array<DrawnCaptionLine, 3> CImageBtn::DrawnCaption() const
{
    const QRect area = CaptionArea();
    const bool alternate = ShowsAlternateLook();
    std::array<DrawnCaptionLine, 3> drawn;
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        DrawnCaptionLine& line = drawn[i];
        line.text = alternate ? lines_[i].alternateText : lines_[i].normalText;
        line.font = CaptionFont(FontHeightOfLine(int(i)));
        line.width = QFontMetrics(line.font).horizontalAdvance(line.text);
        line.x = area.left() + (area.width() - line.width) / 2;
        // Line tops lie at 1, 14 and 27 pixels below the area's top, whatever the font height.
        line.top = area.top() + 1 + 13 * int(i);
    }
    return drawn;
}

void CImageBtn::DrawCaption(QPainter& painter) const
{
    painter.setPen(ShowsAlternateLook() ? alternateTextColour_ : normalTextColour_);
    for (const DrawnCaptionLine& line : DrawnCaption())
    {
        if (line.text.isEmpty())
            continue;
        painter.setFont(line.font);
        // drawText expects the baseline, so the ascent is added to the line's top.
        painter.drawText(line.x, line.top + QFontMetrics(line.font).ascent(), line.text);
    }
}
