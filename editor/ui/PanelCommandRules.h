#pragma once

#include <array>
#include <string>

// When the main window's Panel menu commands for QJ panels are available:
// most only while a QJ panel is edited (QJ mode), the twelve keyboard
// shortcuts also only while their hot key is enabled.
class PanelCommandRules
{
public:
    static constexpr int kShortcutCount = 12;
    // The shortcut commands in the order of the hot-key enable flags.
    static constexpr std::array<int, kShortcutCount> kShortcuts = {32887, 32888, 32880, 32881, 32882, 32883,
                                                                   32879, 32884, 32885, 32886, 32898, 32899};
    static constexpr int kDefaultColours = 32874;
    static constexpr int kHotKeys = 32875;
    static constexpr int kShortcutSetup = 32889;
    static constexpr int kSaveTemplate = 32877;
    static constexpr int kLoadTemplate = 32878;

    struct State
    {
        bool enabled;
        // Whether the item's check mark is set; unchanged when not known.
        bool changesCheck;
        bool checked;
    };

    static bool IsQJMode(const std::string& viewMode);
    // The position of a shortcut command, -1 for other commands.
    static int ShortcutEntry(int command);
    static State For(int command, bool qjMode, const std::array<int, kShortcutCount>& hotKeyEnables);
};
