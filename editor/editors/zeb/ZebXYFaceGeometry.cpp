/*
 * Computes the rectangles of the face from the client area and the bottom of the standard buttons.
 * All sizes derive from one key unit in whole pixels. The entries are sized first, then filled
 * with the legends and three key rows; within a row the order matters, because most keys start
 * from the right edge of the one before.
 */
#include "ZebXYFaceGeometry.h"

namespace
{
constexpr int kUnitsAcross = 22;
constexpr int kSourceLegends = 8;

// Lays keys out left to right in one row.
class KeyRow
{
public:
    KeyRow(std::vector<ButtonRect>& entries, int top, int side) : entries_(entries), top_(top), side_(side) {}

    // The key at the left edge given; the next key follows it directly.
    void At(int key, int left) { Put(key, left, top_, side_, side_); }
    // Key - 1 must already be placed, as its right edge is read back from the entries.
    void Next(int key) { At(key, Right(key - 1)); }
    void Put(int key, int left, int top, int width, int height)
    {
        // Keys follow the nine legends, so key 0 is entry 9.
        entries_[static_cast<size_t>(ZebXYFaceGeometry::kLegends + key)] = {left, top, left + width, top + height};
    }
    int Right(int key) const { return entries_[static_cast<size_t>(ZebXYFaceGeometry::kLegends + key)].right; }

private:
    std::vector<ButtonRect>& entries_;
    int top_;
    int side_;
};
} // namespace

int ZebXYFaceGeometry::KeyUnit(int clientWidth)
{
    // Both divisions round down: a width of 1100 gives 50 - 1 = 49.
    return clientWidth / kUnitsAcross - clientWidth / 1000;
}

ZebXYFaceGeometry::Face ZebXYFaceGeometry::Compute(const ButtonRect& client, int buttonsBottom)
{
    Face face;
    const int g = KeyUnit(client.right - client.left);
    // With g = 49: q 12, h 6, f 9, s1 3 + 12 = 15 and s2 1 + 8 + 16 = 25.
    const int q = g / 4;
    const int h = q / 2;
    const int f = g / 5;
    const int s1 = g / 13 + g / 4;
    const int s2 = g / 30 + g / 6 + g / 3;
    const int x0 = client.left + f;
    const int y0 = client.top + g / 2;
    const int y1 = buttonsBottom + g / 2;
    face.unit = g;
    face.defaultDestinationBox = {x0 + 5 * g, y0, x0 + 9 * g, y0 + g + 4};
    face.body = {client.left, y1 - q, 22 * g + 2 * q, y1 + 4 * g + q};
    face.entries.resize(kLegends + kKeys);
    face.entries[0] = {x0, y1, x0 + f + 2 * g, y1 + g};
    for (int legend = 1; legend <= kSourceLegends; ++legend)
    {
        const int left = face.entries[static_cast<size_t>(legend - 1)].right + s1;
        face.entries[static_cast<size_t>(legend)] = {left, y1, left + 2 * g + f, y1 + g};
    }
    const int blockLeft = x0 + 3 * g + h;
    KeyRow first(face.entries, y1 + g, g);
    for (int key = 0; key < 3; ++key)
        first.At(key, x0 + key * g);
    first.At(3, blockLeft);
    // Keys 3 to 10 stand under the eight source legends: at g = 49 the keys advance by 123 and the
    // legends by 122, so they stay nearly aligned.
    for (int key = 4; key <= 10; ++key)
        first.At(key, first.Right(key - 1) + g + s2);
    KeyRow second(face.entries, y1 + 2 * g, g);
    for (int key = 11; key < 14; ++key)
        second.At(key, x0 + (key - 11) * g);
    second.At(14, blockLeft);
    for (int key = 15; key <= 19; ++key)
        second.Next(key);
    second.At(20, second.Right(19) + 2 * q);
    for (int key = 21; key <= 30; ++key)
        second.Next(key);
    // Lowered by h against its row, hence Put instead of Next.
    second.Put(31, second.Right(30) + q, y1 + 2 * g + h, g, g);
    KeyRow third(face.entries, y1 + 3 * g, g);
    for (int key = 32; key < 35; ++key)
        third.At(key, x0 + (key - 32) * g);
    third.At(35, blockLeft);
    for (int key = 36; key <= 40; ++key)
        third.Next(key);
    third.At(41, third.Right(40) + 2 * q);
    for (int key = 42; key <= 51; ++key)
        third.Next(key);
    // The two small keys start q below key 31 and end level with the third row.
    const int smallTop = y1 + 3 * g + h + q;
    const int smallSide = (2 * g) / 3;
    third.Put(52, third.Right(51) + h, smallTop, smallSide, y1 + 4 * g - smallTop);
    third.Put(53, third.Right(52), smallTop, smallSide, y1 + 4 * g - smallTop);
    return face;
}
