/*
 * Enforces the minimum in each direction separately, moving right or bottom unless a left or top
 * edge is dragged.
 */
#include "QJWindowSizing.h"

QJWindowSizing::Edges QJWindowSizing::Clamp(Edges tracking, int edge, QSize minimum)
{
    if (tracking.right - tracking.left < minimum.width())
    {
        // Minimum 900, left edge dragged to 200 with right at 1000: left becomes 100.
        if (edge == kLeft || edge == kTopLeft || edge == kBottomLeft)
            tracking.left = tracking.right - minimum.width();
        else
            tracking.right = tracking.left + minimum.width();
    }
    if (tracking.bottom - tracking.top < minimum.height())
    {
        if (edge == kTop || edge == kTopLeft || edge == kTopRight)
            tracking.top = tracking.bottom - minimum.height();
        else
            tracking.bottom = tracking.top + minimum.height();
    }
    return tracking;
}
