#pragma once

class QLabel;
class QRect;

// Gives a static text that needs more room than its rectangle (the
// template's dialog units are narrower than the font it is drawn in) the
// free room beside it: to its right up to the next control in its row, the
// frame that holds it or the edge of its window, whichever comes first,
// and, for a text on one line, the line height it lacks below or above it
// where nothing lies there.
// Controls that are hidden for now count, since they may be shown. A text
// that needs more room than that keeps what it gets, and its dialog's
// template gives it the rest.
class TextRoom
{
public:
    static void Give(QLabel& text);

private:
    static void Widen(QLabel& text);
    static void Heighten(QLabel& text);
    // The rightmost pixel the text may reach.
    static int RightLimit(const QLabel& text);
    // Whether the strip beside the text lies in its window and meets no
    // other control.
    static bool IsFree(const QLabel& text, const QRect& strip);
    // The width the text needs on one line, a pixel more than its layout's
    // fractions so that its last letter is not cut.
    static int OneLineWidth(const QLabel& text);
};
