#pragma once

#include <QRect>

#include <string>

// Where a status-bar progress bar sits in its pane, and what the pane reads
// once the bar is gone.
class ProgressBarLayout
{
public:
    static constexpr const char* kIdleText = "For Help, press F1";
    static constexpr int kBlankPaneLength = 39;
    static constexpr int kLabelGapBlanks = 4;

    // The bar's rectangle: right of the label and four blanks (none for an
    // empty label), taking size percent of the width left, a tenth of the
    // height off at top and bottom. A label wider than the pane leaves a bar
    // of no width at the pane's right edge.
    static QRect BarRect(const QRect& pane, int labelWidth, int blankWidth, int size);
    // Pane 0 gets the idle prompt back, any other pane blanks.
    static std::string ClearedPaneText(int pane);
};
