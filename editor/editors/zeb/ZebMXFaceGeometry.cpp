/*
 * Lays out the whole face from one integer key unit, taken from the client width, so the parts
 * scale together. The body starts half a unit below the standard buttons, and the keys sit on its
 * four rows. Key indices run across the face row by row, which is why the right block's rows start
 * at 0, 7, 23 and 31 while 14 to 22 and 30 belong to the left side.
 */
#include "ZebMXFaceGeometry.h"

namespace
{
constexpr int kUnitsAcross = 20;
constexpr int kBodyRows = 4;
constexpr int kBlockColumns = 7;
constexpr int kBlockLeftUnits = 13;
// The keys of the right block, row by row: first key of the row.
constexpr int kBlockRowStarts[] = {0, 7, 23, 31};
constexpr int kLeftKeyOfThirdRow = 14;
constexpr int kLeftKeyOfFourthRow = 30;
constexpr int kSpacingParts = 12;
constexpr int kSpacingOf = 40;

ButtonRect Square(int left, int top, int side)
{
    return {left, top, left + side, top + side};
}
} // namespace

int ZebMXFaceGeometry::KeyUnit(int clientWidth)
{
    // Both divisions truncate: a width of 1000 gives 50 - 1 = 49.
    return clientWidth / kUnitsAcross - clientWidth / 1000;
}

ZebMXFaceGeometry::Face ZebMXFaceGeometry::Compute(const ButtonRect& client, int buttonsBottom)
{
    Face face;
    const int g = KeyUnit(client.right - client.left);
    const int h = g / 2;
    const int x0 = client.left;
    const int y0 = client.top;
    face.unit = g;
    const int boxLeft = x0 + 5 * g + g / 5;
    face.defaultDestinationBox = {boxLeft, y0 + h, boxLeft + 4 * g, y0 + h + g + 4};
    const int top = buttonsBottom + h;
    face.body = {x0, top, kUnitsAcross * g, top + kBodyRows * g};
    face.keys.resize(kKeys);
    const int blockLeft = x0 + kBlockLeftUnits * g;
    for (int row = 0; row < kBodyRows; ++row)
    {
        for (int column = 0; column < kBlockColumns; ++column)
        {
            face.keys[static_cast<size_t>(kBlockRowStarts[row] + column)] =
                Square(blockLeft + column * g, top + row * g, g);
        }
    }
    face.keys[kLeftKeyOfThirdRow] = Square(x0 + h, top + 2 * g, g);
    face.keys[kLeftKeyOfFourthRow] = Square(x0 + h, top + 3 * g, g);
    // Multiplying before dividing keeps the fraction: a unit of 49 gives 588 / 40 = 14 pixels
    // between control keys.
    const int spacing = kSpacingParts * g / kSpacingOf;
    face.notePlate = {x0 + g / 3, top + g / 3, x0 + g / 3 + 2 * g, top + g / 3 + h};
    for (int n = 0; n < kControlKeys; ++n)
    {
        const ButtonRect key = Square(x0 + 2 * g + n * (g + spacing), top + 2 * g, g);
        face.keys[static_cast<size_t>(kFirstControlKey + n)] = key;
        // A plate is two units wide but keys are only about 1.3 units apart, so neighbouring
        // plates at one height would overlap. The first takes the lower height because the note
        // plate already reaches over its left part at the upper one.
        const int centre = (key.left + key.right) / 2;
        // Plates alternate between two heights, the first the lower one.
        const int plateTop = n % 2 == 0 ? top + g / 3 + g : top + g / 3;
        face.plates.push_back({centre - g, plateTop, centre + g, plateTop + h});
    }
    const int captionRight = face.keys[kFirstControlKey + kControlKeys - 1].right;
    face.caption = {captionRight - 2 * g, top + 3 * g, captionRight, top + kBodyRows * g};
    return face;
}
