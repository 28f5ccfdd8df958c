#pragma once

#include "CButtonDef.h"

#include <array>

// Where the parts of the KOR-MX/16 and KOR-SX/16 face go for a view width
// and the top of the key area: the body, the model label, the display and
// its windows, and the 38 keys.
namespace KorMxFace
{
constexpr int kKeyCount = 38;
constexpr int kFirstLevelKey = 30;

struct Line
{
    int x;
    int fromY;
    int toY;
};

struct Geometry
{
    ButtonRect body;
    ButtonRect modelLabel;
    ButtonRect surround;
    ButtonRect display;
    std::array<ButtonRect, kKeyCount> keys;
    // The display windows of the level keys 30-37, and the white line of
    // each odd one (x = -1 for the even ones).
    std::array<ButtonRect, 8> levelWindows;
    std::array<Line, 8> levelLines;
};

Geometry Compute(int left, int right, int top);
} // namespace KorMxFace
