#pragma once

#include "HotKeys.h"

#include <array>
#include <string>
#include <vector>

// The twelve keyboard shortcuts of the QJ panel dialog, in the order the
// settings keep their enable flags, with the main window's command and
// menu text of each.
class QJHotKeyTable
{
public:
    static constexpr int kCount = 12;
    static constexpr int kAlt = 1;
    static constexpr int kControl = 2;
    static constexpr int kShift = 4;
    static constexpr int kSourcePickerCommand = 32898;
    static constexpr int kDestinationPickerCommand = 32899;

    struct Entry
    {
        int id;
        const char* text;
        int modifiers;
        int keyCode;
        int command;
        const char* menuText;
        // What a key sequence of the window's shortcut reads.
        const char* sequence;
    };
    static const std::array<Entry, kCount>& Entries();

    // The records with the enable flags of the settings.
    static std::vector<HotKeys> Build(const std::array<int, kCount>& enables);
    // The entry of a command, -1 when the command is not a shortcut.
    static int EntryOfCommand(int command);
    // Alt+F1 and Alt+F2 never fire as hot keys: they always run as commands.
    static bool IsCommandOnly(int entry);
    // The row a step down (or up) from the first selected row reaches.
    static int StepRow(int firstSelectedRow, bool down);
};
