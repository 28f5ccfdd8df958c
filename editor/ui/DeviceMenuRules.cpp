/*
 * Holds the device context menu as a fixed table and derives, from a command id and a model name,
 * which items are greyed and what text a refused command shows. Only duplication consults the
 * editor factory's models. The texts are merely composed here; showing them is left to the caller.
 */
#include "DeviceMenuRules.h"

#include "CEditorFactory.h"
#include "Format.h"

namespace
{

bool IsDymOrBe(const std::string& model)
{
    // A prefix match, so "DYM-260" and "DYMD" both count; a shorter or empty name simply compares
    // unequal.
    return model.compare(0, 3, "DYM") == 0 || model.compare(0, 2, "BE") == 0;
}

} // namespace

const std::vector<DeviceMenuRules::Item>& DeviceMenuRules::Items()
{
    // Built on the first call and shared afterwards. Entries with the same caption must stay
    // adjacent to form one submenu.
    static const std::vector<Item> items = {
        {ID_EDIT, "Edit", nullptr},
        {ID_PROGRAM, "Program", nullptr},
        {ID_VERIFY, "Verify", nullptr},
        {ID_IMPORT_ENCODING, "Import Encoding", nullptr},
        {ID_INFORMATION, "Information", "Device"},
        {ID_DESCRIPTION, "Description", "Device"},
        {ID_RENAME, "Rename", "Device"},
        {ID_PRE_DEFINE, "Pre Define", "Device"},
        {ID_DELETE, "Delete", "Device"},
        {ID_DUPLICATE, "Duplicate", "Device"},
        {ID_COPY, "Copy", "Copy/Paste"},
        {ID_PASTE, "Paste", "Copy/Paste"},
        {ID_PASTE_SOURCES, "Paste Sources", "Copy/Paste"},
        {ID_PRODUCT_VIEW, "Product View", nullptr},
    };
    return items;
}

std::vector<int> DeviceMenuRules::GreyedFor(const std::string& model)
{
    if (model == "JR4-REV-02" || model == "JR4-TOV3")
        return {ID_COPY, ID_PASTE, ID_PASTE_SOURCES};
    if (model == "ZEB-QJ32" || model == "ZEB-QJ80" || model == "ZEB-QJ16")
        return {ID_PASTE_SOURCES, ID_VERIFY, ID_PRE_DEFINE, ID_IMPORT_ENCODING};
    return {};
}

std::string DeviceMenuRules::InactiveMessage(int id, const std::string& name, const std::string& model)
{
    // Every id other than Program and Verify gets the last wording.
    const char* what = id == ID_PROGRAM ? "Program" : id == ID_VERIFY ? "Verify" : "Encode Importing";
    if (id == ID_IMPORT_ENCODING && IsDymOrBe(model))
        return Format("The device %s: Encode Importing is not supported in DYM or BE devices.", name.c_str());
    return Format("The device: %s is NOT ACTIVE or there is a DUPLICATE NAME. %s failed.", name.c_str(), what);
}

std::string DeviceMenuRules::DuplicateRefusal(const std::string& newName, const std::string& model)
{
    const CEditorFactory::Model* known = CEditorFactory::FindModel(model);
    // A model the factory doesn't know is refused too; only a known one with another refresh kind
    // yields the empty string.
    if (known != nullptr && known->refresh != CEditorFactory::kControllerLoadSave)
        return std::string();
    return Format("Cannot create device %s which is type %s", newName.c_str(), model.c_str());
}

bool DeviceMenuRules::AsksWhileEditorsUpdate(int id)
{
    // Ids not named here count as asking, so a new command that only shows something has to be
    // added.
    return id != ID_INFORMATION && id != ID_DESCRIPTION && id != ID_PRODUCT_VIEW;
}

std::string DeviceMenuRules::BeingUpdatedMessage(const std::string& name)
{
    return Format("Processing/Updating Device %s  PLEASE WAIT   ", name.c_str());
}
