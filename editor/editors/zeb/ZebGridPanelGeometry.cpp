/*
 * Computes the key and body rectangles of the panel faces in pixels. Unit turns the view width
 * into the side of a square key, and nearly all other measures are integer fractions of it, so a
 * face scales with the view. The key functions place many keys from the edges of earlier ones and
 * return them in list order. The body functions work out the same unit and offsets for themselves,
 * so a change in one place must be matched in the other.
 */
#include "ZebGridPanelGeometry.h"

namespace
{
ButtonRect At(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

ButtonRect RightOf(const ButtonRect& previous, int gap, int top, int width, int height)
{
    return At(previous.right + gap, top, width, height);
}
} // namespace

int ZebGridPanelGeometry::Unit(int width)
{
    // Both divisions round down: a width of 1000 gives 45 - 1 = 44.
    return width / 22 - width / 1000;
}

ButtonRect ZebGridPanelGeometry::CentredBody(int width, int top)
{
    const int j = Unit(width);
    const int l = j / 4;
    // For width 1000, j is 44, l is 11 and n is 500 - 253 = 247.
    const int n = width / 2 - (11 * j + 2 * l) / 2;
    return {n - l, top - l, n + 11 * j + 4 * l, top + 5 * j + l};
}

std::vector<ButtonRect> ZebGridPanelGeometry::CentredKeys(int width, int top, int keypadPerRow)
{
    const int j = Unit(width);
    const int l = j / 4;
    const int h = j + j / 2;
    const int n = width / 2 - (11 * j + 2 * l) / 2;
    const int gap = j / 13 + j / 4;
    const int display = 4 * j + l / 2;
    // Eight wider keys fill about the row of ten: at j = 44, 8 * 57 = 456 against 10 * 44 = 440.
    const int keypadWidth = keypadPerRow == 8 ? j + j / 4 + 2 : j;
    std::vector<ButtonRect> keys;
    keys.push_back(At(n + l, top, j, j));
    keys.push_back(RightOf(keys[0], gap, top, display, j + h));
    keys.push_back(RightOf(keys[1], gap, top, display, j + h));
    // The right-hand keys share this left edge, including the one added after the keypad rows.
    const int column = keys[2].right + 2 * l;
    keys.push_back(At(column, top, j, j));
    keys.push_back(At(column, top + j + (j / 2) / 2, j, j));
    keys.push_back(At(n + l, top + h, j, j));
    keys.push_back(At(column, top + h + j, j, j));
    for (int row = 0; row < 2; ++row)
    {
        const int rowTop = top + (3 + row) * j;
        keys.push_back(At(n, rowTop, keypadWidth, j));
        for (int key = 1; key < keypadPerRow; ++key)
            keys.push_back(RightOf(keys.back(), 0, rowTop, keypadWidth, j));
    }
    keys.push_back(At(column, top + 4 * j, j, j));
    return keys;
}

ButtonRect ZebGridPanelGeometry::StripBody(int width, int top)
{
    const int j = Unit(width);
    const int l = j / 4;
    return {0, top - l, 22 * j + 2 * l, top + 4 * j + l};
}

std::vector<ButtonRect> ZebGridPanelGeometry::StripKeys(int width, int top, int keypadKeys)
{
    const int j = Unit(width);
    const int l = j / 4;
    const int h = j + j / 2;
    const int gap = j / 13 + j / 4;
    const int left = j / 5;
    const int lowered = top + j / 2 + 10;
    // The first ten keys are set by index; the keypad keys are appended from index 10 on.
    std::vector<ButtonRect> keys(10);
    keys[0] = At(left, top, j, j);
    keys[1] = RightOf(keys[0], gap, top, 4 * j, j + h);
    keys[2] = RightOf(keys[1], gap, top, 4 * j, j + h);
    keys[3] = RightOf(keys[2], gap + j, top, j, j);
    keys[4] = RightOf(keys[3], gap, top, 4 * j, j + h);
    keys[5] = RightOf(keys[4], gap, top, 4 * j, j + h);
    // This key stands in the wider space left before key 3: at j = 44 it ends 7 + 44 = 51 pixels
    // into a space of 58.
    keys[6] = RightOf(keys[2], j / 6, lowered, j, j);
    keys[7] = RightOf(keys[5], gap, lowered, j, j);
    keys[8] = At(left, top + h, j, j);
    keys[9] = At(keys[3].left, top + h, j, j);
    const int rowTop = top + 3 * j;
    const bool oneRun = keypadKeys == 16;
    const int keyWidth = oneRun ? j + l + 2 : j;
    keys.push_back(At(left, rowTop, keyWidth, j));
    // In the two-run form key 10 begins the second ten, half a unit further right.
    for (int key = 1; key < keypadKeys; ++key)
        keys.push_back(RightOf(keys.back(), !oneRun && key == 10 ? j / 2 : 0, rowTop, keyWidth, j));
    keys.push_back({keys[7].left, rowTop, width - l, rowTop + j});
    return keys;
}
