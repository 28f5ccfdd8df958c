/*
 * Puts a check box on top of an ordinary cell and flips its flag on a click. Draw records the
 * cell's rectangle, and placement, hit test and redraw requests all work from that record, so they
 * refer to the last drawing. Text rectangle and extent both reserve the box plus a margin on
 * either side.
 */
#include "CGridCellCheck.h"

#include "CGridCtrl.h"
#include "GridPaintHelpers.h"

#include <QPainter>

#include <algorithm>

int CGridCellCheck::BoxSize() const
{
    const CGridCtrl* grid = GetGrid();
    return grid ? grid->ScrollBarExtent() : 16;
}

void CGridCellCheck::InvalidateDrawnRect() const
{
    CGridCtrl* grid = GetGrid();
    // Before the first drawing the rectangle is empty and no redraw is requested.
    if (!rect_.isEmpty() && grid && grid->View())
        grid->View()->InvalidateRect(rect_.adjusted(0, 0, 1, 1));
}

QRect CGridCellCheck::CheckPlacement() const
{
    const int box = BoxSize();
    const int margin = static_cast<int>(GetMargin());
    QRect place(rect_.left() + margin, rect_.top() + margin, box, box);
    // A cell too low for box and margins centres the box instead: height 20, box 16 and margin 3
    // give 20 < 22, so it starts 2 below the top.
    if (rect_.height() < box + 2 * margin)
        place.moveTop(rect_.top() + (rect_.height() - box) / 2);
    return place;
}

bool CGridCellCheck::Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground)
{
    const bool drawn = CGridCell::Draw(painter, row, col, rect, eraseBackground);
    // Must precede CheckPlacement, which reads rect_. The box is painted after the base drawing so
    // that the cell's background cannot cover it.
    rect_ = rect;
    const QRect box = CheckPlacement();
    FillRect(painter, box, SystemColour(SysColour::Window));
    FrameRect(painter, box, SystemColour(SysColour::Shadow));
    if (checked_)
    {
        painter.save();
        painter.setPen(QPen(ToQColor(SystemColour(SysColour::WindowText)), 2));
        const int inset = box.width() / 4;
        painter.drawLine(box.left() + inset, box.center().y(), box.center().x(), box.bottom() - inset);
        painter.drawLine(box.center().x(), box.bottom() - inset, box.right() - inset, box.top() + inset);
        painter.restore();
    }
    return drawn;
}

QRect CGridCellCheck::GetTextRect(QRect rect) const
{
    const int shift = BoxSize() + 2 * static_cast<int>(GetMargin());
    // The clamp keeps a narrow cell's rectangle from turning inside out.
    rect.setLeft(std::min(rect.left() + shift, rect.right()));
    return rect;
}

QSize CGridCellCheck::GetCellExtent() const
{
    const int box = BoxSize() + 2 * static_cast<int>(GetMargin());
    QSize size = CGridCell::GetCellExtent();
    size.setWidth(size.width() + box);
    size.setHeight(std::max(size.height(), box));
    return size;
}

bool CGridCellCheck::OnClick(QPoint point)
{
    const CGridCtrl* grid = GetGrid();
    const bool editable = grid && grid->IsEditable() && !IsReadOnly();
    // The point is relative to the cell, while the placement is in drawing coordinates, hence the
    // added corner.
    if (!editable || !CheckPlacement().contains(point + rect_.topLeft()))
        return false;
    checked_ = !checked_;
    InvalidateDrawnRect();
    return true;
}

bool CGridCellCheck::SetCheck(bool checked)
{
    const bool previous = checked_;
    checked_ = checked;
    InvalidateDrawnRect();
    return previous;
}
