/*
 * Starts the transfers that set, import, update or clear the controller's hardware profile, and
 * shows its chassis table for viewing. Update and clear share one sequence and differ only in
 * request type and texts. The transfer commands first check that the controller is active, then
 * prepare a request, fill in its type and file, and hand it over to the queue. Until that
 * hand-over the request is owned locally, so any earlier return discards it.
 * EnsureTransferParameters has to run before a request is prepared.
 */
#include "CVarcDoc.h"

#include "CDeviceRecord.h"
#include "CVarcAppData.h"
#include "CViewModeRules.h"
#include "ChassisTableArgs.h"
#include "ControllerStatus.h"
#include "DevMgrMsgXferDevCfg.h"
#include "DialogService.h"
#include "Format.h"
#include "MessageBox.h"

namespace
{

constexpr const char* kHardwareProfileObject = "JR4HWProfile";
constexpr const char* kControllerModel = "JR4-REV-02";

} // namespace

// The texts and the request type of the two commands that change the
// controller's own chassis table.
struct CVarcDoc::ChassisCommand
{
    // The two commands fill these fields by position, so their order must match the braces there:
    // two swapped texts would compile and show the wrong message.
    int requestType;
    const char* undefinedText;
    const char* offLineText;
    // Handed to FindControllerFor together with undefinedText, for a controller whose link can't
    // be found.
    const char* lookUpText;
    const char* refusedText;
};

void CVarcDoc::UpdateHardwareProfile()
{
    RunChassisCommand({DevMgrMsgXferDevCfg::kUpdateHwProfile,
                       "Update JR4 hardware Profile requires a Controller to be defined.",
                       "Update JR4 hardware Profile requires a Controller to be Online.",
                       "Update JR4 hardware Profile requires a Controller on line and a unique name.",
                       "Could not start Update JR4 hardware Profile request."});
}

void CVarcDoc::ClearHardwareProfile()
{
    RunChassisCommand({DevMgrMsgXferDevCfg::kClearHwProfile,
                       "Clear JR4 hardware Profile requires a Controller to be defined.",
                       "Clear JR4 hardware Profile requires a Controller to be Online.",
                       "Clear JR4 hardware Profile requires a Controller on line and a unique name.",
                       "Could not start Clear JR4 hardware Profile request."});
}

// Only a complete request is sent: one the checks stopped is dropped.
void CVarcDoc::RunChassisCommand(const ChassisCommand& command)
{
    EnsureTransferParameters();
    CJR4Editor controllerText;
    std::string controller = controllerText.FindControllerName();
    if (controller.empty())
    {
        ShowMessageBox(command.undefinedText, MB_OK);
        return;
    }
    // Anything but 1 counts as not online, so a result other than plain active is refused too.
    if (dataStore.IsDeviceActive(controller) != 1)
    {
        ShowMessageBox(command.offLineText, MB_OK);
        return;
    }
    if (!CVarcEditor::IsStoreKey(controller))
    {
        // The stored type is set to the controller model first. The name is then looked up again,
        // so that the request is built for the name that is found after the change.
        dataStore.ChangeStoredType(controller, kControllerModel);
        controller = controllerText.FindControllerName();
        if (!SendChassisCommand(command, controller))
            return;
    }
    IncreaseTransferSerial();
    // Tested again because the name may have been read anew above. The text is loaded only for a
    // controller that is not a store key.
    if (!CVarcEditor::IsStoreKey(controller))
        LoadControllerText(controllerText, controller, true);
}

// False means that no link to the controller was found, and the caller stops. True does not
// promise a transfer: it also covers a request that was dropped by the checks below or refused by
// the queue.
bool CVarcDoc::SendChassisCommand(const ChassisCommand& command, const std::string& controller)
{
    ControllerLink link;
    if (!FindControllerFor(link, command.undefinedText, command.lookUpText))
        return false;
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(controller, link.address, link.port);
    const std::string model = dataStore.GetDeviceModel(controller);
    CDeviceRecord entry;
    // A controller that is not found online, or whose model is not a controller model, ends here;
    // the prepared request is destroyed with its pointer and nothing is queued.
    if (!FindDeviceOnline(controller, model, dataStore.GetDeviceType(controller), entry) ||
        !CViewModeRules::IsControllerModel(model))
        return true;
    request->SetType(command.requestType);
    request->AddFile(controller.c_str(), ConfFileName(controller).c_str());
    request->SetModel(model.c_str());
    request->SetNodeId(dataStore.GetDeviceId(controller));
    QueueTransferRequest(std::move(request), command.refusedText);
    return true;
}

void CVarcDoc::SetHardwareProfile()
{
    const std::string controller = sessionEditor.FindControllerName();
    if (controller.empty())
    {
        ShowMessageBox("Program requires a Controller to be defined.", MB_OK);
        return;
    }
    if (dataStore.IsDeviceActive(controller) != 1)
    {
        ShowMessageBox(
            Format("The device: %s is NOT ACTIVE or there is a DUPLICATE NAME. Program failed.", controller.c_str()),
            MB_OK);
        return;
    }
    EnsureTransferParameters();
    // The empty address and port -1 are placeholders. The real values are set below, once
    // GetControllerAddress has found the controller.
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(controller, "", -1);
    ControllerLink link;
    if (GetControllerAddress(link.address, link.port, link.name) == 0)
    {
        ShowMessageBox("Program requires a Controller on line and a unique name.", MB_OK);
        return;
    }
    request->SetControllerAddress(link.address.c_str());
    request->SetControllerPort(link.port);
    std::string bytes;
    // The profile to send comes from its own store object, not from the controller's
    // configuration. A failed read and an empty object are refused alike, so no empty profile
    // reaches the controller.
    if (dataStore.ReadDeviceData(kHardwareProfileObject, bytes) == 0 || bytes.empty())
    {
        ShowMessageBox("You can not Program a Device with no configuration. Program failed.", MB_OK);
        return;
    }
    request->SetType(DevMgrMsgXferDevCfg::kSetHwProfile);
    const std::string model = dataStore.GetDeviceModel(controller);
    CDeviceRecord entry;
    if (!FindDeviceOnline(controller, model, dataStore.GetDeviceType(controller), entry))
    {
        ShowMessageBox("The device is NOT ACTIVE or there is a DUPLICATE NAME. Program failed.", MB_OK);
        return;
    }
    std::string path;
    // The bytes are written to the request's local folder under the same name that the request
    // lists below, so that the transfer finds them.
    MakeFilePath(path, request->GetLocalFolder(), "", "", ConfFileName(controller), "");
    request->AddFile(controller.c_str(), ConfFileName(controller).c_str());
    // The file has to be complete before the request is queued. A short or failed write gives a
    // different count, and the request is then not sent.
    if (WriteBytesToFile(path, bytes) == int(bytes.size()))
        QueueTransferRequest(std::move(request), "Could not start configuration transfers.");
}

void CVarcDoc::GetHardwareProfile()
{
    // Used twice: for a controller that is not active and for one whose link can't be found.
    constexpr const char* kOffLine = "Import Hardware Profile requires a Controller on line and a unique name.";
    CJR4Editor controllerText;
    const std::string controller = controllerText.FindControllerName();
    if (dataStore.IsDeviceActive(controller) != 1)
    {
        ShowMessageBox(kOffLine, MB_OK);
        return;
    }
    EnsureTransferParameters();
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(controller, "", -1);
    ControllerLink link;
    if (!FindControllerFor(link, "Import Hardware Profile requires a Controller to be defined.", kOffLine))
        return;
    request->SetControllerAddress(link.address.c_str());
    request->SetControllerPort(link.port);
    const std::string model = dataStore.GetDeviceModel(controller);
    // The model is tested first, so RefuseUnlistedDevice is asked only about controller models.
    // Either test ends the import before the pending flag is touched.
    if (!CViewModeRules::IsControllerModel(model) ||
        RefuseUnlistedDevice(controller, model, ControllerStatus::kImportHwProfile))
        return;
    request->SetType(DevMgrMsgXferDevCfg::kGetHwProfile);
    request->SetModel(model.c_str());
    request->AddFileFor(controller.c_str(), ConfFileName(controller).c_str(), model.c_str(),
                        dataStore.GetDeviceId(controller));
    // Raised before queuing, so that it already stands when the transfer begins. If the queue
    // refuses the request the flag is taken back, otherwise it would announce an import that is
    // not under way.
    TheAppData().hwProfileImportPending = 1;
    if (!QueueTransferRequest(std::move(request), "Could not start JR4 HW Profile transfers."))
        TheAppData().hwProfileImportPending = 0;
}

void CVarcDoc::PreviewHardwareProfile()
{
    CJR4Editor controllerText;
    // A defined controller is enough here. Nothing is transferred, so the online check of the
    // other commands is not made.
    if (controllerText.FindControllerName().empty())
    {
        ShowMessageBox("Preview Hardware Profile requires a Controller to be defined.", MB_OK);
        return;
    }
    ChassisTableArgs preview;
    preview.table = controllerText.ChassisTable();
    // Opens the dialog for viewing only; nothing is read back from it afterwards.
    preview.viewOnly = 1;
    RunDialog(preview);
}
