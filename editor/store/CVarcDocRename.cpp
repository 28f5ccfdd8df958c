/*
 * Renames a device by writing its stored configuration under the new name and then deleting the
 * old object. RenameDevice asks for the name in a dialog and serves controllers and panels;
 * RenameEditedPanel is given the name and also moves the open edit session and tab. Both refuse a
 * name that is taken, and both end in DropRenamedDevice, which they reach only after a successful
 * write. A failed write therefore leaves the old device in place.
 */
#include "CVarcDoc.h"

#include "CActiveDeviceList.h"
#include "CCfgQJ32Editor.h"
#include "CEditorFactory.h"
#include "CVarcApp.h"
#include "DialogService.h"
#include "Format.h"
#include "MessageBox.h"
#include "RenameDeviceArgs.h"

#include <memory>

namespace
{

constexpr const char* kControllerModel = "JR4-REV-02";
// Limits the names accepted for the dialog, not the entries looked at.
constexpr std::size_t kMaxCandidates = 200;
constexpr int kRouterFamily = 1;
constexpr int kControllerType = 1;
constexpr const char* kNotSaved = "Data could not be saved for device %s";

// Both models take the controller's way through the rename; any other model is handled as a panel.
bool IsControllerPath(const std::string& model)
{
    return model == kControllerModel || model == "PRE-DEFINED";
}

// Decides in StoreThroughEditor whether the QJ editor is used or the one chosen by the factory.
bool IsQJModel(const std::string& model)
{
    return model == "ZEB-QJ32" || model == "ZEB-QJ80" || model == "ZEB-QJ16";
}

// Keeps the order of the list and stops at 200 accepted names. In a list of 500 where the first
// 200 entries all qualify, the other 300 are not examined.
template <class Accept>
std::vector<std::string> Candidates(const CActiveDeviceList& list, Accept accept)
{
    std::vector<std::string> names;
    for (int index = 0; index < list.Count() && names.size() < kMaxCandidates; ++index)
        if (list.GetFamily(index) == kRouterFamily && accept(index))
            names.push_back(list.GetName(index));
    return names;
}

// Same-model router panels the name service knows, other than the device.
std::vector<std::string> PanelCandidates(const std::string& name, const std::string& model)
{
    const CVarcApp* app = CVarcApp::Instance();
    const MgrNms* names = app != nullptr ? app->GetNmsThread() : nullptr;
    // Without a connected name service the dialog simply gets no suggestions; the rename itself
    // can go on.
    if (names == nullptr || !names->IsConnected())
        return {};
    CActiveDeviceList list;
    // The walk runs over a local list filled here, not over the one held by the name service's
    // thread.
    names->CopyNameList(list);
    return Candidates(list,
                      [&](int index)
                      {
                          const int type = list.GetTypeAt(index);
                          return (type == 4 || type == 5) && list.GetName(index) != name &&
                                 list.GetModel(index) == model;
                      });
}

// Controllers the discovery knows, other than the device.
std::vector<std::string> ControllerCandidates(const std::string& name)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr)
        return {};
    CActiveDeviceList list;
    app->GetConnectorThread().CopyActiveList(list);
    return Candidates(list,
                      [&](int index)
                      {
                          const std::string model = list.GetModel(index);
                          return list.GetTypeAt(index) == kControllerType && list.GetName(index) != name &&
                                 IsControllerPath(model);
                      });
}

// The new name, or empty when the dialog was cancelled.
std::string AskNewName(const std::string& name, const std::string& model, const std::string& ipAddress, bool controller)
{
    RenameDeviceArgs args;
    args.caption = controller ? "RENAME CONTROLLER IN VIEW/DATASTORE" : "RENAME PANEL IN VIEW/DATASTORE";
    args.currentName = name;
    // A controller is shown under the one fixed model, even when it came in as "PRE-DEFINED".
    args.currentModel = controller ? kControllerModel : model;
    args.ipAddress = ipAddress;
    args.candidates = controller ? ControllerCandidates(name) : PanelCandidates(name, model);
    args.controller = controller;
    // A cancelled dialog and an OK with an empty name look the same to the caller, and both end
    // the rename.
    return RunDialog(args) == IDOK ? args.newName : std::string();
}

// Tells the user itself when the name is in use, so callers only have to return.
bool IsTaken(const std::string& newName)
{
    if (!CJR4Editor().IsStoreObjectName(newName))
        return false;
    ShowMessageBox(Format("Device %s already exists.", newName.c_str()), MB_OK);
    return true;
}

// Returns true only when the editor reports exactly 1 for the save. It shows no message of its
// own; WritePanelAs does that.
bool StoreThroughEditor(const std::string& name, const std::string& model, const std::string& newName)
{
    if (IsQJModel(model))
    {
        CCfgQJ32Editor editor(model);
        editor.LoadPanel(name, CVarcEditor::kReadStoredEntry);
        return editor.SaveNewPanel(newName, model) == 1;
    }
    const std::unique_ptr<CVarcEditor> editor = CEditorFactory::CreateByClass(CEditorFactory::PanelEditorClass(model));
    if (editor == nullptr)
        return false;
    // The configuration has to be loaded under the old name first, as the next call stores what
    // the editor holds under the new one.
    editor->OpenDevice(name, model, CVarcEditor::kReadStoredEntry, 0, 1);
    return editor->StoreNewDevice(newName, model) == 1;
}

// Writes the panel's stored configuration under the new name through the
// editor of its model; false (after the message) when nothing was written.
bool WritePanelAs(const std::string& name, const std::string& model, const std::string& newName)
{
    if (StoreThroughEditor(name, model, newName))
        return true;
    ShowMessageBox(Format(kNotSaved, newName.c_str()), MB_OK);
    return false;
}

// Stores the controller's system text under the new name; false (after the
// message where there is one) when nothing is left under it.
bool WriteControllerAs(CQvlDataStore& store, const std::string& name, const std::string& newName)
{
    CJR4Editor systemText;
    // Loaded before the new device is created, so a controller without stored text leaves no trace
    // of the new name.
    if (systemText.LoadByName(name) == 0)
        return false;
    // The device entry is created first and its text saved into it afterwards.
    if (store.AddDeviceByFields(newName, kControllerType, kRouterFamily, kControllerModel) != 1)
    {
        ShowMessageBox(Format("Unable to create device %s", newName.c_str()), MB_OK);
        return false;
    }
    if (systemText.SaveToStore(newName) == 1)
        return true;
    // Takes back the entry created above, so a failed save leaves no device without its text.
    store.DeleteDeviceNoPrompt(newName);
    ShowMessageBox(Format(kNotSaved, newName.c_str()), MB_OK);
    return false;
}

} // namespace

void CVarcDoc::RenameDevice(std::string currentName, std::string model, std::string ipAddress)
{
    const bool controller = IsControllerPath(model);
    // Checked before the dialog opens, so the user does not pick a name for a rename that is then
    // refused.
    if (RefusedWhileEdited(currentName, controller ? "Cannot rename %s while it is being edited."
                                                   : "Cannot rename panel %s while it is being edited."))
        return;
    const std::string newName = AskNewName(currentName, model, ipAddress, controller);
    // The empty test comes first, so a cancelled dialog does not reach the store lookup or its
    // message.
    if (newName.empty() || IsTaken(newName))
        return;
    // Has to be read now: once the old object is deleted, the store can no longer tell whether it
    // was listed.
    const bool listed = dataStore.FindDevice(currentName) >= 0;
    const bool written =
        controller ? WriteControllerAs(dataStore, currentName, newName) : WritePanelAs(currentName, model, newName);
    if (written)
        DropRenamedDevice(currentName, newName, listed);
    // Runs for a controller whether or not the write succeeded, but not after the early returns
    // above.
    if (controller)
        if (CVarcApp* app = CVarcApp::Instance())
            app->GetConnectorThread().RefreshPreDefined();
}

// There is no test for a device being edited here, since this serves the panel whose edit session
// is open. False means that the old panel, its session and its tab are unchanged.
bool CVarcDoc::RenameEditedPanel(const std::string& currentName, const std::string& newName)
{
    if (IsTaken(newName))
        return false;
    const bool listed = dataStore.FindDevice(currentName) >= 0;
    // The model comes from the store under the old name, so it must be fetched before that object
    // is dropped.
    if (!WritePanelAs(currentName, dataStore.GetDeviceModel(currentName), newName))
        return false;
    DropRenamedDevice(currentName, newName, listed);
    TellDeviceListsChanged();
    // Session and tab follow only after the store has changed, so neither points to a name that
    // was not written.
    sessionEditor.RenameEditSession(currentName, newName);
    if (CVarcApp* app = CVarcApp::Instance())
        app->RenameTab(currentName, newName);
    return true;
}

// The device is written under its new name: the old object goes, and the
// new one is left out of the overview when the old one was not in it.
void CVarcDoc::DropRenamedDevice(const std::string& currentName, const std::string& newName, bool listed)
{
    dataStore.DeleteDeviceNoPrompt(currentName);
    // A device that was outside the list before the rename stays outside it, although the write
    // may have added the new name.
    if (!listed)
        dataStore.RemoveFromList(newName);
    if (CVarcApp* app = CVarcApp::Instance())
        app->ChangeDescriptionName(currentName, newName);
}
