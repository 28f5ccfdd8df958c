/*
 * Removes the user's selected devices from the data store and hands configuration changes on to
 * the renaming methods. One confirmation dialog covers the whole selection; after it each
 * non-empty name is dealt with separately, so one refused device does not stop the others. A
 * device with an open tab is refused with a message.
 */
#include "CVarcDoc.h"

#include "CVarcApp.h"
#include "CVarcEditor.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "DialogService.h"
#include "Format.h"
#include "MessageBox.h"

namespace
{

constexpr const char* kChassisObject = "JR4HWProfile";
constexpr const char* kRemovePrompt =
    "Would you like to remove the Selected objects from the permanent data store also?";
constexpr int kFromStoreAlso = 1;

bool IsControllerModel(const std::string& model)
{
    return model == "JR4-REV-02" || model == "JR4-TOV3" || model == "PRE-DEFINED";
}

} // namespace

bool CVarcDoc::IsBeingEdited(const std::string& name) const
{
    return RefusedWhileEdited(name, "Cannot delete \"%s\" while it is being edited.");
}

// Returns true once the message has been shown, so a caller just has to stop. The refusal text
// needs one %s for the name. With no application object or no tab of that name nothing is refused.
bool CVarcDoc::RefusedWhileEdited(const std::string& name, const char* refusal)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr || app->tabList.FindTab(name) == nullptr)
        return false;
    ShowMessageBox(Format(refusal, name.c_str()), MB_OK);
    return true;
}

void CVarcDoc::SendConfigViaController(const std::string& currentName, const std::string& newName,
                                       const std::string& newModel, const std::string& familyWord, int nodeId)
{
    // The family word and the model go before the new name here, unlike in this method's own
    // parameters. They are strings, so a swapped pair would still compile.
    RenamePanelOnDevice(currentName, familyWord, newModel, newName, nodeId);
}

void CVarcDoc::SendConfigToAddress(const std::string& currentName, const std::string& newName,
                                   const std::string& address, int port)
{
    RenameControllerOnDevice(currentName, newName, address, port);
}

int CVarcDoc::RemoveSelectedDevices(const std::vector<std::string>& names)
{
    if (names.empty())
        return 1;
    DSObjectDeleteConfirmArgs confirm;
    confirm.prompt = kRemovePrompt;
    const int choice = RunDialog(confirm);
    if (choice == IDCANCEL)
        return 1;
    // Only the answer 1 sets the flag. The raw choice is passed on beside it.
    const int storeFlag = choice == kFromStoreAlso ? 1 : 0;
    for (const std::string& name : names)
    {
        if (name.empty())
            continue;
        const int result = RemoveOneDevice(name, storeFlag, choice);
        if (CVarcApp* app = CVarcApp::Instance())
        {
            app->GetConnectorThread().RefreshPreDefined();
            // A device refused because it is being edited gives 0 and so keeps its description.
            if (result > 0 && (CVarcEditor::IsStoreKey(name) || storeFlag != 0))
                app->RemoveDeviceDescription(name);
        }
    }
    return 1;
}

int CVarcDoc::RemoveOneDevice(std::string name, int storeFlag, int choiceCode)
{
    if (IsBeingEdited(name))
        return 0;
    // Read before the removal, because the controller check below still needs the model once the
    // device is gone.
    const std::string model = dataStore.GetDeviceModel(name);
    const int result = dataStore.RemoveDeviceByChoice(name, storeFlag, choiceCode);
    if (IsControllerModel(model))
    {
        dataStore.DeleteDeviceNoPrompt(kChassisObject);
        CreateDefaultStoreObjects();
    }
    return result;
}
