/*
 * Leaves the drawing of a push button to its CUButton and passes mouse enter and leave on to it,
 * repainting only when the CUButton returns true. The Qt base handlers run first, so normal button
 * behaviour is kept.
 */
#include "CUButtonWidget.h"

#include "Win1252.h"

#include <QPainter>

CUButtonWidget::CUButtonWidget(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CUButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A checked check box keeps the pressed look.
    CUButton::Paint(painter, rect(), ToWin1252(text()), command_.StateFor(isDown() || isChecked()));
}

void CUButtonWidget::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    if (command_.OnMouseMove())
        update();
}

void CUButtonWidget::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (command_.OnMouseLeave())
        update();
}
