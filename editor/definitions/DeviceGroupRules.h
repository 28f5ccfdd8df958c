#pragma once

#include "LevelGridRules.h"

#include <string>
#include <vector>

class CJR4Editor;
struct DeviceGroupDefineArgs;

// The rules of the device definition dialogs that need no window: taking
// over the texts of a new group's first device, registering the group
// names it uses and looking up its category.
namespace DeviceGroupRules
{
// The texts of the dialog's fields as the user left them.
struct Texts
{
    std::string indexText;
    std::string group8;
    std::string group4;
    std::string extension8;
    std::string extension4;
    std::string size8;
    std::string size4;
    std::string longName;
    std::string description;
    std::string category;
    std::string count;
};

enum class Refusal
{
    none,
    blankName,
    unreadableName,
    unreadableShortName,
    duplicateName,
    unwritableText
};

// The refusal of typed names and groups that the panel texts or the
// controller text could not read back whole (empty text when there is
// none), and whether it concerns the 4-character fields.
struct Unreadable
{
    std::string text;
    bool shortName = false;
};
Unreadable UnreadableNames(const Texts& texts, const std::string& name8, const std::string& name4);

// Checks the texts (the refusal is shown already) and, when accepted,
// registers new group names and fills the args' results.
Refusal Collect(const Texts& texts, const std::vector<LevelRow>& rows, DeviceGroupDefineArgs& args);

// The group's id in the table; a group not in it yet is added with the
// extension size typed. An empty name is never added (-1).
int RegisterGroup(CJR4Editor& model, const std::string& name, const std::string& sizeText, int table);

struct Category
{
    int id = -1;
    std::string name;
};
// The category of that name, its id among sources or destinations; -1 and
// no name when the model has none of that name.
Category FindCategory(const CJR4Editor& model, const std::string& name, bool sources);
} // namespace DeviceGroupRules
