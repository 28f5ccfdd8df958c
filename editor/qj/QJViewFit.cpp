/*
 * Fits width and height independently, each against its own remembered extent.
 */
#include "QJViewFit.h"

#include <algorithm>

QSize QJViewFit::Fit(QSize dialog, QSize view)
{
    return {FitExtent(dialog.width(), view.width(), design_.width(), widthAtFit_),
            FitExtent(dialog.height(), view.height(), design_.height(), heightAtFit_)};
}

int QJViewFit::FitExtent(int dialog, int view, int design, int& remembered)
{
    if (view < dialog)
    {
        remembered = view;
        return view;
    }
    // With design 1300, a dialog shrunk to 1000 in a 1000 view grows to 1200 when the view does.
    if (view > remembered && dialog < design)
    {
        remembered = view;
        return std::min(design, view);
    }
    return dialog;
}
