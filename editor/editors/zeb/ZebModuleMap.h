#pragma once

#include "CButtonDef.h"

#include <string>

class QPainter;

// The module map of the modular panels' face: which picture (by its
// resource number) shows the model with the hovered key's module marked,
// and the picture itself, drawn in code as the model's modules, four to a
// band, with the marked one filled.
class ZebModuleMap
{
public:
    static constexpr int kWidth = 190;
    static constexpr int kHeight = 100;

    // The picture for a model and the hovered key's module (-1 none); 0 for
    // a model without a map.
    static int BitmapId(const std::string& model, int module);
    static void Draw(QPainter& painter, int left, int top, int modules, int marked);
};
