#include "ProgressBarLayout.h"

#include <gtest/gtest.h>

TEST(ProgressBarLayoutTest, BarTakesItsShareOfThePaneRightOfTheLabel)
{
    struct Case
    {
        QRect pane;
        int labelWidth;
        int size;
        QRect bar;
    };
    const int blank = 5;
    const Case cases[] = {
        // No label, whole width: only a tenth of the height off each side.
        {QRect(10, 2, 200, 20), 0, 100, QRect(10, 4, 200, 16)},
        // Size 0: no width, at the label's right end plus four blanks.
        {QRect(10, 2, 200, 20), 30, 0, QRect(60, 4, 0, 16)},
        {QRect(10, 2, 200, 20), 30, 50, QRect(60, 4, 75, 16)},
        // Integer arithmetic rounds the cut-off towards zero.
        {QRect(10, 2, 200, 25), 0, 33, QRect(10, 4, 66, 21)},
        // A label wider than the pane leaves the bar no room.
        {QRect(10, 2, 200, 20), 300, 100, QRect(210, 4, 0, 16)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressBarLayout::BarRect(c.pane, c.labelWidth, blank, c.size), c.bar)
            << "label " << c.labelWidth << " size " << c.size;
}

TEST(ProgressBarLayoutTest, FirstPaneGetsThePromptBackOthersBlanks)
{
    EXPECT_EQ(ProgressBarLayout::ClearedPaneText(0), "For Help, press F1");
    EXPECT_EQ(ProgressBarLayout::ClearedPaneText(1), std::string(39, ' '));
    EXPECT_EQ(ProgressBarLayout::ClearedPaneText(4), std::string(39, ' '));
}
