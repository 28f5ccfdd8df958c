/*
 * Works out the enabled and checked state of Panel menu commands from the mode and the hot-key
 * flags.
 */
#include "PanelCommandRules.h"

#include "CViewModeRules.h"

#include <algorithm>

bool PanelCommandRules::IsQJMode(const std::string& viewMode)
{
    return CViewModeRules::IsQJModel(viewMode);
}

int PanelCommandRules::ShortcutEntry(int command)
{
    const auto found = std::find(kShortcuts.begin(), kShortcuts.end(), command);
    return found == kShortcuts.end() ? -1 : static_cast<int>(found - kShortcuts.begin());
}

PanelCommandRules::State PanelCommandRules::For(int command, bool qjMode,
                                                const std::array<int, kShortcutCount>& hotKeyEnables)
{
    const int entry = ShortcutEntry(command);
    if (entry >= 0)
    {
        if (!qjMode)
            return {false, false, false};
        // One index serves both arrays: command 32880 is entry 2 of kShortcuts, so
        // hotKeyEnables[2] decides. Reordering one array alone would pair commands with the wrong
        // flags.
        const bool enabled = hotKeyEnables[static_cast<size_t>(entry)] != 0;
        return {enabled, true, enabled};
    }
    if (command == kDefaultColours || command == kHotKeys)
        return {true, false, false};
    // Unlisted ids also follow QJ mode.
    return {qjMode, false, false};
}
