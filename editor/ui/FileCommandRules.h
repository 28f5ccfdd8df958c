#pragma once

#include <optional>
#include <string>

// The enable and check rules of the main window's menu items and tool-bar
// buttons that depend on the view mode and the settings: File, View, Data
// Store and Master Control, and the items of other menus that share them.
class FileCommandRules
{
public:
    // What the rules read.
    struct Context
    {
        std::string mode;
        bool backupFromMenu = false;
        bool clearTempFromMenu = false;
        bool exportFromMenu = false;
        bool smallIcons = false;
        bool deviceTooltips = false;
        bool descriptionTooltips = false;
        bool newGroupMessage = false;
        bool restoreTieLines = false;
        bool controllerNamed = false;
        bool toolBarShown = false;
        bool statusBarShown = false;

        bool operator==(const Context&) const = default;
    };

    struct State
    {
        bool enabled = true;
        // Empty when the item has no check mark.
        std::optional<bool> checked;
        // Why the item is greyed, shown as its tool tip; empty when it
        // says nothing.
        std::string whyDisabled;
    };

    // The context of the program's settings in the mode.
    static Context Current(const std::string& mode, bool controllerNamed);
    // Empty for an item without a rule: it keeps its state.
    static std::optional<State> StateOf(int id, const Context& context);
};
