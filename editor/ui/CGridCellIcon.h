#pragma once

#include "CGridCellCheck.h"

// A toggle cell: a click anywhere flips the value between 0 and 1, also in
// a read-only grid. The owner shows the value as it likes.
class CGridCellIcon : public CGridCellCheck
{
public:
    static constexpr const char* kClassName = "CGridCellIcon";

    const char* ClassName() const override { return kClassName; }

    bool Draw(QPainter& painter, int row, int col, QRect rect, bool eraseBackground) override;
    bool OnClick(QPoint point) override;

    // Returns the previous value.
    int SetIcon(int value);
    int GetIcon() const { return value_; }

private:
    int value_ = 0;
};
