#pragma once

#include <cstdint>
#include <string>

// One keyboard shortcut of the QJ panel dialog.
struct HotKeys
{
    int id = 0;
    std::string text;
    int modifiers = 0;
    int keyCode = 0;
    uint8_t enabled = 0;
};
