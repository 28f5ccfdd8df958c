/*
 * Relays painting and mouse presses to the dialog that owns the face.
 */
#include "CQJPanelFaceFrame.h"

#include "CZEBQJDlg.h"

#include <QMouseEvent>
#include <QPainter>

CQJPanelFaceFrame::CQJPanelFaceFrame(CZEBQJDlg& dialog, QWidget* parent) : QFrame(parent), dialog_(dialog)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void CQJPanelFaceFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    dialog_.PaintFace(painter, contentsRect());
}

void CQJPanelFaceFrame::mousePressEvent(QMouseEvent* event)
{
    // Presses count from inside the border: with a border 2 wide, a click at 10, 12 arrives as 8,
    // 10.
    const QPoint point = event->position().toPoint() - contentsRect().topLeft();
    dialog_.OnFacePress(point, event->button() == Qt::RightButton);
    QFrame::mousePressEvent(event);
}
