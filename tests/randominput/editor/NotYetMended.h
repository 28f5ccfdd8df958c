#pragma once

#include "FilePicks.h"

#include <array>
#include <string_view>

// The inputs the random user leaves out while the fault each one finds is
// not mended in the editor; each entry says which fault. The lists shrink
// as the faults are mended.
struct NotYetMended
{
    // Menu items (the main menu's and the overview's device menu's ids).
    static constexpr std::array<int, 0> kCommands{};
    // Buttons of the main window's pages, by their text.
    static constexpr std::array<std::string_view, 0> kButtons{};
    // Whether the main window's tab strip is left out.
    static constexpr bool kTabStripLeftOut = false;
    // Odd files given to a dialog that asks for a file to read.
    static constexpr std::array<FilePicks::Odd, 0> kFilePicks{};
};
