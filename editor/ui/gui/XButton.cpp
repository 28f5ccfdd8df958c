/*
 * Draws buttons from prebuilt face images and handles their check state. SetShade builds the
 * faces, and paintEvent picks one by the enabled, pressed, checked and hover state, or fills a
 * flat background while there are none. Clicks and SetCheck calls share one path, which also keeps
 * a single radio button checked among its siblings. Setters only store their values and ask for a
 * repaint.
 */
#include "XButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionButton>

namespace
{

// Red goes into the lowest byte, the reverse of Qt's usual order: red 0x38, green 0x8E and blue
// 0x8E give 0x8E8E38.
uint32_t ToColorRef(const QColor& colour)
{
    return static_cast<uint32_t>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

QColor FromColorRef(uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

constexpr int kFaceMargin = 4;
constexpr const char* kBoldSuffix = " Bold";

} // namespace

XButton::XButton(Kind kind, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), kind_(kind), captionColour_(ToColorRef(palette().color(QPalette::ButtonText)))
{
    // Qt ignores setChecked(true) on a button that is not checkable, so push buttons stay out of
    // the check logic.
    setCheckable(kind != kPush);
}

QPushButton* XButton::MakePush(const QString& caption, QWidget& parent)
{
    return new XButton(kPush, caption, &parent);
}

void XButton::ShadeDialogButtons(QWidget& dialog)
{
    for (XButton* button : ButtonsOn(dialog))
    {
        button->SetShade(7, 8, 30, 15, 0x8E8E38);
        button->SetCaptionFont("Arial Bold", 14, 0, false, false);
    }
}

std::vector<XButton*> XButton::ButtonsOn(const QWidget& widget)
{
    std::vector<XButton*> buttons;
    // The search asks for QPushButton and the cast then sorts out the plain ones. Buttons inside
    // nested widgets are not found.
    for (QPushButton* child : widget.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (auto* button = dynamic_cast<XButton*>(child))
            buttons.push_back(button);
    return buttons;
}

// The first argument is ignored. The faces have the button's size at the time of the call, and a
// later resize does not rebuild them, so set the final size first.
void XButton::SetShade(int, int granularity, int highlight, int colouring, uint32_t colour)
{
    const QPalette& system = palette();
    const XButtonShader::SystemColours colours{ToColorRef(system.color(QPalette::Dark)),
                                               ToColorRef(system.color(QPalette::Button)),
                                               ToColorRef(system.color(QPalette::Light))};
    faces_ = std::make_unique<XButtonShader::Faces>(
        XButtonShader::Build(width(), height(), granularity, highlight, colouring, colour, colours, random_));
    update();
}

// A face named by its full name ("Arial Bold") selects that style of its
// family, as the system's font mapper does with full face names.
bool XButton::SetCaptionFont(const std::string& faceName, int height, int weight, bool italic, bool underline)
{
    // The name is cut to 31 bytes before the suffix test, so a bold suffix beyond that length has
    // no effect.
    QString face = QString::fromStdString(faceName.substr(0, 31));
    const bool boldFace = face.endsWith(kBoldSuffix);
    if (boldFace)
        face.chop(static_cast<int>(std::char_traits<char>::length(kBoldSuffix)));
    captionFont_ = QFont(face);
    captionFont_.setWeight(weight >= 700 || boldFace ? QFont::Bold : QFont::Normal);
    SetCaptionHeight(height);
    captionFont_.setItalic(italic);
    captionFont_.setUnderline(underline);
    hasCaptionFont_ = true;
    update();
    return true;
}

// A negative height is the character height, a positive one the height of
// the character cell, leading included.
void XButton::SetCaptionHeight(int height)
{
    captionFont_.setPixelSize(std::max(1, std::abs(height)));
    if (height <= 0)
        return;
    // With a height of 14 and a measured cell of 16, the size becomes 14 * 14 / 16 = 12.25,
    // rounded to 12 pixels. A cell that already fits is left alone.
    const qreal cell = QFontMetricsF(captionFont_).height();
    if (cell > height)
        captionFont_.setPixelSize(std::max(1, qRound(height * height / cell)));
}

uint32_t XButton::SetTextColour(uint32_t colour)
{
    const uint32_t previous = captionColour_;
    captionColour_ = colour;
    update();
    return previous;
}

void XButton::SetCheck(bool checked)
{
    setChecked(kind_ != kPush && checked);
    if (kind_ == kRadio && checked)
        UncheckOtherRadios();
}

void XButton::nextCheckState()
{
    // Qt calls this on a click. A radio button always asks for checked, so clicking it again
    // cannot clear the group.
    SetCheck(kind_ == kRadio ? true : !isChecked());
}

void XButton::UncheckOtherRadios()
{
    if (parentWidget() == nullptr)
        return;
    for (XButton* other : ButtonsOn(*parentWidget()))
    {
        // Calls setChecked directly, as clearing a button needs no further pass over the siblings.
        if (other != this && other->kind_ == kRadio && other->isChecked())
            other->setChecked(false);
    }
}

const XButtonDib* XButton::FaceToDraw() const
{
    if (!faces_)
        return nullptr;
    // The order of the tests sets the priority: a disabled button shows its disabled face even
    // when checked, and pressed wins over hover.
    if (!isEnabled())
        return &faces_->disabled;
    if (isDown() || isChecked())
        return &faces_->pressed;
    return hovering_ ? &faces_->hover : &faces_->normal;
}

void XButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const XButtonDib* face = FaceToDraw();
    const bool pressed = isEnabled() && (isDown() || isChecked());
    if (face != nullptr)
        painter.drawImage(pressed ? QPoint(1, 1) : QPoint(0, 0), face->ToImage());
    else
        painter.fillRect(rect(), palette().color(QPalette::Button));
    // An outline one pixel wide reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk to keep it inside the button.
    painter.setPen(pressed ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(hasCaptionFont_ ? captionFont_ : font());
    painter.setPen(isEnabled() ? FromColorRef(captionColour_) : palette().color(QPalette::Disabled, QPalette::Text));
    // The flag counts as 0 or 1, which moves the caption one pixel right and down together with
    // the pressed face.
    const QRect caption = rect().adjusted(kFaceMargin + 2, 0, -(kFaceMargin + 2), 0).translated(pressed, pressed);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void XButton::enterEvent(QEnterEvent* event)
{
    hovering_ = true;
    update();
    QPushButton::enterEvent(event);
}

void XButton::leaveEvent(QEvent* event)
{
    hovering_ = false;
    update();
    QPushButton::leaveEvent(event);
}
