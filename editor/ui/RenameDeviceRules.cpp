/*
 * Validates a rename and reports the first problem as a message, with an empty string meaning no
 * objection. Check runs CheckName first, then the uniqueness test, and for panels the model tests,
 * so the order of the steps decides which message the user sees.
 */
#include "RenameDeviceRules.h"

#include "Format.h"
#include "SeparatedFieldText.h"

#include <algorithm>

namespace
{

constexpr const char* kInvalidCharacters = " ,&*?[](){}<>'\\\"";
constexpr const char* kInvalidCharacterMessage =
    "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ ";

} // namespace

const std::vector<std::string>& RenameDeviceRules::ModelChoices()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    // IsPanelModel searches this same list, so a model added here also becomes a valid choice.
    static const std::vector<std::string> kChoices = {
        kUnknownModel, "KOR-2",    "KOR-32",    "ZEB-2",     "ZEB-36",    "ZEB-36-2", "ZEB-32",
        "ZEB-192",     "KOR-64/8", "ZEB-64",    "ZEB-48",    "ZEB-72",    "ZEB-72-2", "ZEB-UMD",
        "ZEB-128",     "ZEB-QJ32", "ZEB-QJ80",  "ZEB-QJ16",  "KOR-XY/16", "ZEB-XY",   "ZEB-MX",
        "ZEB-SX",      "KOR-SD16", "KOR-SX/16", "KOR-MX/16", "DYM-16160", "DYM-1602", "DYM-260",
        "DYM-1605",    "DYM-30",   "DYM-1610",  "DYM-1600",  "DYMD",      "BE-4",     "DYM-1910",
        "DYM-40",      "ZEBMMA",   "ZEBMMB",    "ZEB-GPIO",  "ZEBDTA",    "ZEBDTB",   "ZEB-1",
    };
    return kChoices;
}

bool RenameDeviceRules::IsPanelModel(const std::string& model)
{
    const std::vector<std::string>& choices = ModelChoices();
    // "Unknown" is in the list but does not count as a model to rename to.
    return model != kUnknownModel && std::find(choices.begin(), choices.end(), model) != choices.end();
}

std::string RenameDeviceRules::CheckName(const std::string& currentName, const std::string& newName, bool controller)
{
    if (newName.empty())
        return "New name is required.";
    // The comparison is case-sensitive, so changing only the case of a name passes this test.
    if (newName == currentName)
        return Format("Current and New name are the same %s.", currentName.c_str());
    const std::size_t limit = controller ? kControllerNameLimit : kPanelNameLimit;
    // A name exactly at the limit is accepted: 16 characters pass for a panel and 17 are refused,
    // while a controller may have 19. size() counts bytes.
    if (newName.size() > limit)
        return Format("New name must not be longer than %d.", static_cast<int>(limit));
    if (newName.find_first_of(kInvalidCharacters) != std::string::npos)
        return kInvalidCharacterMessage;
    // A panel's name begins its line when the panel is a template of others.
    return SeparatedFieldText::LineMarkRefusal("new name", newName);
}

std::string RenameDeviceRules::Check(const Request& request)
{
    const std::string refusal = CheckName(request.currentName, request.newName, request.controller);
    if (!refusal.empty())
        return refusal;
    // Calling an empty std::function throws, so the callback is tested first; without one the
    // uniqueness check is skipped.
    if (request.nameInStore && request.nameInStore(request.newName))
        return "New name is not unique in the view.";
    // Controllers are done here; newModel is not looked at for them.
    if (request.controller)
        return std::string();
    if (request.newModel.empty())
        return "New model type is required.";
    if (!IsPanelModel(request.newModel))
        return "New model type is not a valid selection.";
    return std::string();
}
