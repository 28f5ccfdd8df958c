#pragma once

#include "CLabelSheet.h"

// The font dialog of the label dialog: a screen font with effects, so that
// it also offers a text colour. In: the current cell's font; out on IDOK:
// the chosen face, height (negative: logical units), weight, effects and
// colour.
struct LabelFontArgs
{
    LabelFontChoice font;
};
