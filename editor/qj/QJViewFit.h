#pragma once

#include <QSize>

// Keeps the QJ panel dialog inside the working view: a view smaller than
// the dialog shrinks it, and a view that has grown since the last fit lets
// it grow back, never beyond its design size. Each direction remembers the
// view size of its own last fit, so a view both narrower and lower than
// the dialog fits it in both directions at once.
class QJViewFit
{
public:
    explicit QJViewFit(QSize design) : design_(design) {}

    // The dialog's new size for the view; the dialog's size when it fits.
    QSize Fit(QSize dialog, QSize view);
    QSize Design() const { return design_; }

private:
    // One direction: the dialog's new extent, remembering the view's.
    int FitExtent(int dialog, int view, int design, int& remembered);

    QSize design_;
    int widthAtFit_ = 0;
    int heightAtFit_ = 0;
};
