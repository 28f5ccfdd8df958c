/*
 * Draws a button from nine stretched bitmaps and a caption, and turns mouse input into messages to
 * an owner. CreateButton must run first, since Report stays silent until an owner is set.
 * SetBitmaps, SetCaption and SetColourSet only store state and ask for a paint; paintEvent then
 * picks the face through BitmapSlot.
 */
#include "CFENButton.h"

#include "CResourceImages.h"
#include "DialogControlFactory.h"
#include "IMessageTarget.h"
#include "Win1252.h"

#include <QMouseEvent>
#include <QPainter>

void CFENButton::CreateButton(QWidget& parent, IMessageTarget& owner, int controlId)
{
    // A parent marks the button as created. Going on a second time would connect clicked again and
    // report each click twice.
    if (parentWidget() != nullptr)
        return;
    setParent(&parent);
    setObjectName(DialogControlFactory::ControlName(controlId));
    setGeometry(1, 1, 1, 1);
    owner_ = &owner;
    controlId_ = controlId;
    connect(this, &QPushButton::clicked, this, [this] { Report(kCommand); });
}

int CFENButton::SetBitmaps(const std::array<int, kBitmapCount>& resourceIds)
{
    for (int slot = 0; slot < kBitmapCount; ++slot)
        bitmaps_[slot] = CResourceImages::Bitmap(resourceIds[slot]);
    update();
    return 1;
}

// The faces set their buttons' texts each time they are painted: an
// unchanged text asks for no paint, or the face under the button would be
// painted again and again.
void CFENButton::SetCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void CFENButton::SetColourSet(int set)
{
    if (set == colourSet_ || set < 0 || set > 2)
        return;
    colourSet_ = set;
    update();
}

void CFENButton::GetBitmapSize(int& height, int& width) const
{
    const QImage& setZeroUp = bitmaps_[BitmapSlot(0, false, false)];
    height = setZeroUp.height();
    width = setZeroUp.width();
}

// The sets lie in falling order, three slots each, and pressed wins over focused: set 1 pressed
// gives (2 - 1) * 3 + 1 = 4, set 0 focused gives 6 + 2 = 8.
int CFENButton::BitmapSlot(int colourSet, bool pressed, bool focused)
{
    const int state = pressed ? 1 : focused ? 2 : 0;
    return (2 - colourSet) * 3 + state;
}

void CFENButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    lastDrawnSlot_ = BitmapSlot(colourSet_, isDown(), hasFocus());
    if (const QImage& face = bitmaps_[lastDrawnSlot_]; !face.isNull())
        painter.drawImage(rect(), face);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(5, 5, -5, -5), Qt::AlignCenter | Qt::TextWordWrap, FromWin1252(caption_));
}

// A right click reports and stops: the button neither presses nor takes
// the focus.
void CFENButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
    {
        Report(kRightClick);
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CFENButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    Report(kDoubleClick);
    QPushButton::mouseDoubleClickEvent(event);
}

void CFENButton::Report(unsigned message)
{
    if (owner_ == nullptr)
        return;
    // A command carries only the low 16 bits of the id, so 0x12345 is sent as 0x2345; the two
    // click messages carry it whole.
    const int id = message == kCommand ? controlId_ & 0xFFFF : controlId_;
    owner_->SendMessage(message, static_cast<std::uintptr_t>(id), 0);
}
