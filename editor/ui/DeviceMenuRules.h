#pragma once

#include <string>
#include <vector>

// The device context menu of the overview (menu 545): its items, which of
// them a device's model greys out, and the refusals of the commands that
// need the device on line.
class DeviceMenuRules
{
public:
    static constexpr int kMenuId = 545;
    static constexpr int ID_EDIT = 32849;
    static constexpr int ID_PROGRAM = 32850;
    static constexpr int ID_VERIFY = 32851;
    static constexpr int ID_IMPORT_ENCODING = 32852;
    static constexpr int ID_INFORMATION = 32853;
    static constexpr int ID_DESCRIPTION = 32854;
    static constexpr int ID_RENAME = 32855;
    static constexpr int ID_PRE_DEFINE = 32856;
    static constexpr int ID_DELETE = 32857;
    static constexpr int ID_DUPLICATE = 32858;
    static constexpr int ID_COPY = 32859;
    static constexpr int ID_PRODUCT_VIEW = 32860;
    static constexpr int ID_PASTE = 32861;
    static constexpr int ID_PASTE_SOURCES = 32862;

    // One entry of the menu: a command, or a submenu's caption followed by
    // its commands up to the next caption or top-level command.
    struct Item
    {
        int id;
        const char* text;
        const char* submenu;
    };
    static const std::vector<Item>& Items();

    static std::vector<int> GreyedFor(const std::string& model);
    // The message of a command refused for a device that is not on line.
    static std::string InactiveMessage(int id, const std::string& name, const std::string& model);
    // Duplicate makes panels only: the refusal for other models, else empty.
    static std::string DuplicateRefusal(const std::string& newName, const std::string& model);

    // While the data store's editors are being updated, the commands that
    // open or change a device ask first; the one being updated waits.
    static constexpr const char* kEditorsUpdatingQuestion =
        "Processing/Updating Device Editors\nContinuing can cause data conflicts.\n    CONTINUE?    ";
    static constexpr int kBeingUpdatedReason = 6;
    static bool AsksWhileEditorsUpdate(int id);
    static std::string BeingUpdatedMessage(const std::string& name);
};
