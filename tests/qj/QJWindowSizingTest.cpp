/*
 * Checks that a window rectangle dragged below a minimum size is widened or heightened by moving
 * the dragged edge, while the opposite edge stays put.
 */
#include "QJWindowSizing.h"

#include <gtest/gtest.h>

namespace
{

using Edges = QJWindowSizing::Edges;

TEST(QJWindowSizingTest, TooSmallRectangleGrowsOnTheDraggedEdge)
{
    struct Case
    {
        int edge;
        Edges tracking;
        Edges expected;
    };
    const QSize minimum = QJWindowSizing::kDetailDialogMinimum;
    // Edges run left, top, right, bottom, and the minimum works out at 900 by 300. Dragging the
    // left edge to 500 leaves 1200 - 500 = 700, so left moves back to 300.
    const Case cases[] = {
        {QJWindowSizing::kLeft, {500, 100, 1200, 600}, {300, 100, 1200, 600}},
        {QJWindowSizing::kRight, {500, 100, 1200, 600}, {500, 100, 1400, 600}},
        {QJWindowSizing::kTopLeft, {500, 100, 1200, 300}, {300, 50, 1200, 300}},
        {QJWindowSizing::kBottomRight, {500, 100, 1200, 300}, {500, 100, 1400, 350}},
        {QJWindowSizing::kTop, {0, 100, 1000, 300}, {0, 50, 1000, 300}},
        {QJWindowSizing::kBottom, {0, 0, 1000, 400}, {0, 0, 1000, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QJWindowSizing::Clamp(c.tracking, c.edge, minimum), c.expected) << "edge " << c.edge;
}

} // namespace
