#pragma once

#include <cstdint>
#include <string>

// How the list control edits the cells of one column.
struct ColumnEditor
{
    enum Kind
    {
        kNone = 0,
        kCombo = 1,
        kEdit = 2,
        kAskOwner = 3
    };

    int kind = kNone;
    // Window style of the editor; a combo with CBS_DROPDOWNLIST in the low
    // two bits is a pick-only list.
    uint32_t style = 0;
    // Text limit, -1 for none.
    int extra = -1;
    // Characters that may be typed (for a combo: none when empty; for an
    // edit: all when empty).
    std::string text;
};
