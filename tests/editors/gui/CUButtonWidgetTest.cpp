/*
 * Checks the button's three looks by rendering it and reading one pixel of its fill. The states
 * follow one another on the same button, so the order of the steps matters: the mouse enters, the
 * button is held and released, and the mouse leaves.
 */
#include "CUButtonWidget.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>

#include <gtest/gtest.h>

namespace
{

// The fill colour inside the frame, away from the centred caption.
QColor Fill(CUButtonWidget& button)
{
    // Grabbing renders the widget in its present state, without it being shown on a screen.
    const QImage image = button.grab().toImage();
    return image.pixelColor(4, image.height() / 2);
}

} // namespace

TEST(CUButtonWidget, DrawsTheNormalHoverAndPressedLooks)
{
    CUButtonWidget button("Add Device", nullptr);
    button.resize(90, 24);
    EXPECT_EQ(Fill(button), QColor(180, 180, 180));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(Fill(button), QColor(210, 210, 210)) << "the mouse over it";

    // The mouse is still over the button here, so the held look has to win over the hover look.
    button.setDown(true);
    EXPECT_EQ(Fill(button), QColor(222, 222, 222)) << "held";
    button.setDown(false);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(Fill(button), QColor(180, 180, 180));
}
