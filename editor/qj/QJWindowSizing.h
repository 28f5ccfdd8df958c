#pragma once

#include <QRect>
#include <QSize>

// The minimum-size rule of the QJ windows while their frame is dragged: a
// tracking rectangle that became too small grows back on the edge that is
// being dragged.
class QJWindowSizing
{
public:
    // Dragged edges, numbered as the platform's sizing messages number them.
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kTop = 3;
    static constexpr int kTopLeft = 4;
    static constexpr int kTopRight = 5;
    static constexpr int kBottom = 6;
    static constexpr int kBottomLeft = 7;
    static constexpr int kBottomRight = 8;

    static constexpr QSize kPanelDialogMinimum{1300, 650};
    // The smallest size the QJ panel dialog keeps its controls apart in
    // (the partition row wraps below its design width).
    static constexpr QSize kPanelDialogSmallest{1000, 520};
    static constexpr QSize kDetailDialogMinimum{900, 250};

    // Rectangles as left, top, right, bottom edges (right and bottom
    // exclusive, as the platform's rectangles are).
    struct Edges
    {
        int left;
        int top;
        int right;
        int bottom;
        bool operator==(const Edges&) const = default;
    };
    static Edges Clamp(Edges tracking, int edge, QSize minimum);
};
