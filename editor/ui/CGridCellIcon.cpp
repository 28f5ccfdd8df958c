/*
 * Turns the check cell into a two-value toggle without a drawn box. It reuses the base's
 * remembered rectangle for redraw requests.
 */
#include "CGridCellIcon.h"

bool CGridCellIcon::Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground)
{
    // Calls CGridCell directly, skipping the check cell's Draw and its box.
    const bool drawn = CGridCell::Draw(painter, row, col, rect, eraseBackground);
    RememberRect(rect);
    return drawn;
}

bool CGridCellIcon::OnClick(QPoint)
{
    value_ = value_ == 0 ? 1 : 0;
    InvalidateDrawnRect();
    return true;
}

int CGridCellIcon::SetIcon(int value)
{
    const int previous = value_;
    value_ = value;
    InvalidateDrawnRect();
    return previous;
}
