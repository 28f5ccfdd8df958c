/*
 * Works out a progress bar's rectangle within its pane and the text that follows it.
 */
#include "ProgressBarLayout.h"

#include <algorithm>

QRect ProgressBarLayout::BarRect(const QRect& pane, int labelWidth, int blankWidth, int size)
{
    const int paneRight = pane.x() + pane.width();
    int left = pane.x();
    if (labelWidth > 0)
        left = std::min(left + labelWidth + kLabelGapBlanks * blankWidth, paneRight);
    // Pane 0 to 200, label 40, blank 5: left is 60, and size 50 takes 70 off, so right is 130.
    const int right = std::max(paneRight - (100 - size) * (paneRight - left) / 100, left);
    const int margin = pane.height() / 10;
    return QRect(QPoint(left, pane.y() + margin), QSize(right - left, pane.height() - 2 * margin));
}

std::string ProgressBarLayout::ClearedPaneText(int pane)
{
    return pane == 0 ? kIdleText : std::string(kBlankPaneLength, ' ');
}
