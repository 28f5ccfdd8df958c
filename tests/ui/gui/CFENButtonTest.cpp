/*
 * Creates a CFENButton under a parent widget, drives it with clicks and mouse events, and compares
 * what it reports and which bitmap slot it draws. The button reports to an Owner that keeps the
 * messages sent to it, while Press delivers right and double clicks straight to the widget.
 */
#include "CFENButton.h"
#include "EventPump.h"
#include "IMessageTarget.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace
{

class Owner : public IMessageTarget
{
public:
    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t) override
    {
        // Posted messages are dropped above, so a button that posted its click instead of sending
        // it would leave this list short.
        received.push_back({message, wParam});
        return 0;
    }
    std::vector<std::pair<unsigned, std::uintptr_t>> received;
};

void Press(QWidget& widget, QEvent::Type type, Qt::MouseButton button)
{
    QMouseEvent event(type, QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(CFENButton, ClicksAreCommandsRightAndDoubleClicksAreReported)
{
    QWidget parent;
    Owner owner;
    CFENButton button;
    button.CreateButton(parent, owner, 98800);
    button.setGeometry(0, 0, 80, 30);
    button.click();
    Press(button, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_FALSE(button.isDown()) << "a right click never presses the button";
    Press(button, QEvent::MouseButtonDblClick, Qt::LeftButton);
    // A command carries the low 16 bits of the id, 98800 - 65536 = 33264, while the two reports
    // carry it whole.
    const std::vector<std::pair<unsigned, std::uintptr_t>> expected = {
        {CFENButton::kCommand, 33264}, {CFENButton::kRightClick, 98800}, {CFENButton::kDoubleClick, 98800}};
    EXPECT_EQ(owner.received, expected);
}

TEST(CFENButton, EachStateDrawsItsOwnBitmapOfTheSet)
{
    // Each set has three slots, plain, pressed and focused, and set 2 comes first: set 1 with
    // focus gives (2 - 1) * 3 + 2 = 5.
    EXPECT_EQ(CFENButton::BitmapSlot(2, false, false), 0);
    EXPECT_EQ(CFENButton::BitmapSlot(2, true, false), 1);
    EXPECT_EQ(CFENButton::BitmapSlot(1, false, true), 5);
    EXPECT_EQ(CFENButton::BitmapSlot(0, true, true), 7) << "pressed wins over focus";
    QWidget parent;
    Owner owner;
    CFENButton button;
    button.CreateButton(parent, owner, 98807);
    button.setGeometry(0, 0, 80, 30);
    button.SetBitmaps({1, 2, 3, 4, 5, 6, 7, 8, 9});
    int height = 0;
    int width = 0;
    button.GetBitmapSize(height, width);
    EXPECT_EQ(width, 80);
    button.SetColourSet(3);
    EXPECT_EQ(button.ColourSet(), 2) << "only sets 0, 1 and 2";
    button.SetColourSet(0);
    parent.show();
    button.grab();
    // Set 0, neither pressed nor focused: (2 - 0) * 3 + 0 = 6.
    EXPECT_EQ(button.LastDrawnSlot(), 6);
}
