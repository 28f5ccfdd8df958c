#pragma once

#include "FilePicks.h"
#include "ImportExportCommandRules.h"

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
    // Menu items (the main menu's and the overview's device menu's ids).
    static constexpr std::array kCommands{
        // Random bytes are taken as a Datatek configuration and change the
        // store.
        ImportExportCommandRules::kImportDatatek,
        // A PDK device list that cannot be read empties the store's lists.
        ImportExportCommandRules::kLoadPdkList};
    // Buttons of the main window's pages, by their text.
    static constexpr std::array<std::string_view, 0> kButtons{};
    // Whether the main window's tab strip is left out.
    static constexpr bool kTabStripLeftOut = false;
    // Odd files given to a dialog that asks for a file to read.
    static constexpr std::array kFilePicks{
        // Opened for reading on the window's thread: a pipe blocks it until a
        // writer comes, and a stop cannot end the editor.
        FilePicks::Odd::kPipe,
        // Read whole without a limit on the window's thread.
        FilePicks::Odd::kHuge};
};
