#pragma once

#include <functional>
#include <string>
#include <vector>

// The checks of the rename dialog, in the order it makes them, and the
// models a panel can be renamed to.
class RenameDeviceRules
{
public:
    static constexpr std::size_t kPanelNameLimit = 16;
    static constexpr std::size_t kControllerNameLimit = 19;
    static constexpr const char* kUnknownModel = "Unknown";

    struct Request
    {
        std::string currentName;
        std::string newName;
        std::string newModel;
        bool controller = true;
        // When set, a name it knows is refused: the data store's names.
        std::function<bool(const std::string& name)> nameInStore;
    };

    // The refusal message, or empty when the rename may go ahead.
    static std::string Check(const Request& request);
    static std::string CheckName(const std::string& currentName, const std::string& newName, bool controller);
    // "Unknown" followed by the panel models, in the dialog's order.
    static const std::vector<std::string>& ModelChoices();
    static bool IsPanelModel(const std::string& model);
};
