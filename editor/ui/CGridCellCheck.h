#pragma once

#include "CGridCell.h"

// A check-box cell: a click in the box of an editable cell flips the flag.
class CGridCellCheck : public CGridCell
{
public:
    static constexpr const char* kClassName = "CGridCellCheck";

    const char* ClassName() const override { return kClassName; }

    bool Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground) override;
    QRect GetTextRect(QRect rect) const override;
    QSize GetCellExtent() const override;
    bool OnClick(QPoint point) override;

    // Returns the previous flag.
    bool SetCheck(bool checked = true);
    bool GetCheck() const { return checked_; }
    // Where the box is drawn inside the cell last drawn.
    QRect CheckPlacement() const;

protected:
    // The size of the box, and the rectangle of the last drawing.
    int BoxSize() const;
    QRect DrawnRect() const { return rect_; }
    void RememberRect(const QRect& rect) { rect_ = rect; }
    void InvalidateDrawnRect() const;

private:
    bool checked_ = false;
    QRect rect_;
};
