/*
 * Computes two touching rows of keys from the client width alone, every measure being a multiple
 * of KeyUnit. The rectangles come out in list order, upper row first.
 */
#include "Zeb1FaceGeometry.h"

namespace
{
constexpr int kRowUnits = 22;
constexpr int kLabelUnits = 3;
constexpr int kKeysAfterLabel = 19;

void AddRow(std::vector<ButtonRect>& rects, int unit, int top, bool labelled)
{
    int left = 0;
    if (labelled)
    {
        rects.push_back({0, top, kLabelUnits * unit, top + unit});
        left = kLabelUnits * unit;
    }
    // A label of 3 units and 19 keys fill the same 22 units as 22 plain keys, so both rows end at
    // the same x.
    const int keys = labelled ? kKeysAfterLabel : kRowUnits;
    for (int key = 0; key < keys; ++key, left += unit)
    {
        rects.push_back({left, top, left + unit, top + unit});
    }
}
} // namespace

int Zeb1FaceGeometry::KeyUnit(int clientWidth)
{
    // A width of 1100 gives 50 - 1 = 49, so the row takes 1078 and leaves space at the right.
    return clientWidth / kRowUnits - clientWidth / 1000;
}

ButtonRect Zeb1FaceGeometry::Frame(int clientWidth, int top)
{
    const int unit = KeyUnit(clientWidth);
    const int margin = (unit / 4) / 3;
    return {0, top - margin, kRowUnits * unit + margin, top + 2 * unit + margin};
}

std::vector<ButtonRect> Zeb1FaceGeometry::KeyRects(int clientWidth, int top, bool lowerRowLabelled)
{
    const int unit = KeyUnit(clientWidth);
    std::vector<ButtonRect> rects;
    AddRow(rects, unit, top, true);
    AddRow(rects, unit, top + unit, lowerRowLabelled);
    return rects;
}
