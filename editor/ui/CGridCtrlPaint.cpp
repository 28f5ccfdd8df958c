// Painting the visible cells, the background and the grid lines.
#include "CGridCtrl.h"

#include "CGridCellBase.h"
#include "GridPaintHelpers.h"

#include <QPainter>

#include <algorithm>

namespace
{
// A rectangle from its left, top and its exclusive right and bottom.
QRect Span(int left, int top, int right, int bottom)
{
    // QRect takes a width and a height and its right() is inclusive, so Span(10, 0, 30, 5) covers
    // x from 10 to 29.
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

// Adds the visible sizes to the fixed ones, which gives the exclusive right and bottom of the
// drawn cells in client pixels. With 30 pixels of fixed columns and visible columns of 50 and 60,
// the right end is 140. A range whose maximum lies below its minimum adds nothing.
QPoint CGridCtrl::VisibleDataEnd(const CCellRange& visible) const
{
    int right = GetFixedColumnWidth();
    for (int col = visible.GetMinCol(); col <= visible.GetMaxCol(); ++col)
        right += GetColumnWidth(col);
    int bottom = GetFixedRowHeight();
    for (int row = visible.GetMinRow(); row <= visible.GetMaxRow(); ++row)
        bottom += GetRowHeight(row);
    return QPoint(right, bottom);
}

void CGridCtrl::EraseBkgnd(QPainter& painter, const QRect& clip)
{
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    const QPoint end = VisibleDataEnd(GetVisibleNonFixedCellRange());
    // The last visible cell can reach past the client edge. Taking the larger value keeps the two
    // remainder areas filled below from getting a negative size.
    const int clientRight = std::max(clientSize_.width(), end.x());
    const int clientBottom = std::max(clientSize_.height(), end.y());
    const auto fill = [&](const QRect& area, uint32_t colour)
    {
        const QRect part = area.intersected(clip);
        if (!part.isEmpty())
            FillRect(painter, part, colour);
    };
    fill(Span(0, 0, fixedWidth, fixedHeight), defaultFixedCell_.GetBackClr());
    fill(Span(0, fixedHeight, fixedWidth, end.y()), defaultFixedColCell_.GetBackClr());
    // Starts one pixel left of the data and so covers the corner's last pixel column, which is why
    // it must follow the corner fill. The max keeps the start at 0 when there are no fixed
    // columns.
    fill(Span(std::max(fixedWidth - 1, 0), 0, end.x(), fixedHeight), defaultFixedRowCell_.GetBackClr());
    fill(Span(fixedWidth, fixedHeight, end.x(), end.y()), defaultCell_.GetBackClr());
    fill(Span(end.x(), 0, clientRight, clientBottom), gridBackColour_);
    fill(Span(0, end.y(), end.x(), clientBottom), gridBackColour_);
}

// Walks the block from origin, the client position of its first cell. Rows above and columns left
// of the clip are not drawn but still advance the position.
void CGridCtrl::DrawBlock(QPainter& painter, const QRect& clip, const CCellRange& block, QPoint origin)
{
    int top = origin.y();
    for (int row = block.GetMinRow(); row <= block.GetMaxRow(); ++row)
    {
        const int height = GetRowHeight(row);
        // Catches both a hidden row, height 0, and the -1 that GetRowHeight gives for a row
        // outside the grid.
        if (height <= 0)
            continue;
        const int rowTop = top;
        top += height;
        // Rows are laid out downwards, so no later row can meet the clip either.
        if (rowTop > clip.bottom())
            break;
        if (top - 1 < clip.top())
            continue;
        int left = origin.x();
        for (int col = block.GetMinCol(); col <= block.GetMaxCol(); ++col)
        {
            const int width = GetColumnWidth(col);
            if (width <= 0)
                continue;
            const int colLeft = left;
            left += width;
            if (colLeft > clip.right())
                break;
            if (left - 1 < clip.left())
                continue;
            if (CGridCellBase* cell = GetCell(row, col))
            {
                cell->SetCoords(row, col);
                // The last pixel column and row are left for the grid lines. A column at x 30 with
                // width 50 gets a cell rectangle over 30 to 78, and DrawGridLines paints x 79.
                cell->Draw(painter, row, col, QRect(colLeft, rowTop, width - 1, height - 1), false);
            }
        }
    }
}

void CGridCtrl::DrawGridLines(QPainter& painter, const CCellRange& visible) const
{
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    const QPoint end = VisibleDataEnd(visible);
    const QColor colour = ToQColor(gridLineColour_);
    if (gridLines_ & GVL_VERT)
    {
        int x = fixedWidth;
        for (int col = visible.GetMinCol(); col <= visible.GetMaxCol(); ++col)
        {
            x += GetColumnWidth(col);
            painter.fillRect(QRect(x - 1, fixedHeight, 1, end.y() - fixedHeight), colour);
        }
    }
    if (gridLines_ & GVL_HORZ)
    {
        int y = fixedHeight;
        for (int row = visible.GetMinRow(); row <= visible.GetMaxRow(); ++row)
        {
            y += GetRowHeight(row);
            painter.fillRect(QRect(fixedWidth, y - 1, end.x() - fixedWidth, 1), colour);
        }
    }
}

void CGridCtrl::DrawSizingLine(QPainter& painter) const
{
    if (sizingLine_ < 0)
        return;
    // Inverted, so that the line shows on any cell colour.
    painter.save();
    // Difference with white gives 255 minus each channel, so the line is white on black cells and
    // black on white ones.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    if (mouseMode_ == MOUSE_SIZING_COL)
        painter.fillRect(QRect(sizingLine_, 0, 2, clientSize_.height()), Qt::white);
    else
        painter.fillRect(QRect(0, sizingLine_, clientSize_.width(), 2), Qt::white);
    painter.restore();
}

// Paints back to front: background, fixed corner, fixed columns, fixed rows, data cells, grid
// lines. The sizing line comes last because it inverts the pixels already there. The data starts
// exactly at the fixed edge, so the view moves by whole cells although scroll positions are
// pixels.
void CGridCtrl::OnDraw(QPainter& painter, const QRect& clip)
{
    if (!allowDraw_ || clip.isEmpty())
        return;
    EraseBkgnd(painter, clip);
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    const CCellRange visible = GetVisibleNonFixedCellRange();
    const int lastRow = visible.GetMaxRow();
    const int lastCol = visible.GetMaxCol();
    DrawBlock(painter, clip, CCellRange(0, 0, fixedRows_ - 1, fixedCols_ - 1), QPoint(0, 0));
    DrawBlock(painter, clip, CCellRange(visible.GetMinRow(), 0, lastRow, fixedCols_ - 1), QPoint(0, fixedHeight));
    DrawBlock(painter, clip, CCellRange(0, visible.GetMinCol(), fixedRows_ - 1, lastCol), QPoint(fixedWidth, 0));
    DrawBlock(painter, clip, visible, QPoint(fixedWidth, fixedHeight));
    if (GetRowCount() > 0 && GetColumnCount() > 0)
        DrawGridLines(painter, visible);
    DrawSizingLine(painter);
}
