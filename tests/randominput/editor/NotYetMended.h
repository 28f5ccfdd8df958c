#pragma once

#include "FilePicks.h"

#include <array>
#include <string_view>

// The inputs and checks the random user leaves out while the fault each
// one finds is not mended in the editor; each entry says which fault. The
// lists shrink as the faults are mended.
struct NotYetMended
{
    // Whether the saved generation is left unchecked: commands still write
    // the store without marking the document changed (a Sources or
    // Destinations page's Save or a tab left without a change, the QJ32
    // default colours' OK, the JR-4 import, Paste, the crosspoint lists'
    // import and Clear List).
    static constexpr bool kSavedGenerationUnchecked = true;
    // Whether work a stop keeps is left unchecked for a change in it: a
    // command marks the document changed without changing anything (the
    // Sources page's rows committed as they were), and a stop then keeps
    // the document as it was saved.
    static constexpr bool kKeptWorkChangeUnchecked = true;
    // Menu items (the main menu's and the overview's device menu's ids).
    static constexpr std::array<int, 0> kCommands{};
    // Buttons of the main window's pages, by their text.
    static constexpr std::array<std::string_view, 0> kButtons{};
    // Whether the main window's tab strip is left out.
    static constexpr bool kTabStripLeftOut = false;
    // Odd files given to a dialog that asks for a file to read.
    static constexpr std::array<FilePicks::Odd, 0> kFilePicks{};
};
