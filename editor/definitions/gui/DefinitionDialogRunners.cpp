/*
 * Connects argument records to the dialogs that serve them. Each runner builds its dialog on the
 * stack with the active window as parent, runs it modally and returns its result code, and the
 * install function registers the runner under the type of its record. Results travel back in one
 * of three ways: the dialog works on the caller's record directly, the runner copies single fields
 * after IDOK, or the dialog edits a copy that replaces the record after IDOK.
 */
#include "DefinitionDialogRunners.h"

#include "AddMultipleFuncArgs.h"
#include "AssignGroupNameArgs.h"
#include "CAddMultipleFuncDlg.h"
#include "CAssignGroupName.h"
#include "CConfigFENDlg.h"
#include "CConfirmDeviceDelete.h"
#include "CCopyObjPromptDlg.h"
#include "CDeviceReplicateDlg.h"
#include "CSrcDstDeviceDefineDlg.h"
#include "CSrcDstDeviceDefineTabDlg.h"
#include "DeviceGroupDefineArgs.h"
#include "ConfirmDeviceDeleteArgs.h"
#include "CopyObjPromptArgs.h"
#include "CFenConfigurator.h"
#include "CQtDialogService.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "ConfigFENArgs.h"
#include "DeviceDescriptionRunners.h"
#include "DeviceReplicateArgs.h"
#include "ImportExportDialogRunners.h"
#include "MessageBox.h"
#include "SrcDestDefineArgs.h"
#include "CExpansionDeviceSetup.h"
#include "CJR4NameDlg.h"
#include "CPreDefined.h"
#include "PreDefinedArgs.h"
#include "ExpansionDevicesArgs.h"
#include "JR4NameArgs.h"
#include "CGrpNamesDlg.h"
#include "CTemplatePanelSelectDlg.h"
#include "GroupNamesArgs.h"
#include "TemplatePanelSelectArgs.h"

#include <QApplication>

namespace
{

// The record is not read; the answer is the result code alone.
int RunConfirmDeviceDelete(ConfirmDeviceDeleteArgs&)
{
    CConfirmDeviceDelete dialog(QApplication::activeWindow());
    return dialog.DoModal();
}

int RunDeviceReplicate(DeviceReplicateArgs& args)
{
    CDeviceReplicateDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

int RunSrcDestDefine(SrcDestDefineArgs& args)
{
    CSrcDstDeviceDefineTabDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

int RunDeviceGroupDefine(DeviceGroupDefineArgs& args)
{
    CSrcDstDeviceDefineDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

int RunAssignGroupName(AssignGroupNameArgs& args)
{
    CAssignGroupName dialog(QApplication::activeWindow());
    dialog.name8 = args.name8;
    dialog.name4 = args.name4;
    dialog.groupId = args.groupId;
    dialog.group4Id = args.group4Id;
    const int result = dialog.DoModal();
    // The names and extension sizes chosen for both group kinds are copied back only on OK, so
    // after Cancel the record still holds what the caller put there.
    if (result == IDOK)
    {
        args.group8Name = dialog.group8.name;
        args.group8Extension = dialog.group8.extensionSize;
        args.group4Name = dialog.group4.name;
        args.group4Extension = dialog.group4.extensionSize;
    }
    return result;
}

// The record's callers answer IDYES and IDNO, the dialog's buttons end it
// with IDOK and IDCANCEL.
int RunCopyObjPrompt(CopyObjPromptArgs& args)
{
    CCopyObjPromptDlg dialog(QApplication::activeWindow());
    dialog.name = args.name;
    const int result = dialog.DoModal();
    if (result == IDOK)
        return IDYES;
    // Codes other than IDOK and IDCANCEL are passed on unchanged.
    return result == IDCANCEL ? IDNO : result;
}

int RunAddMultipleFunc(AddMultipleFuncArgs& args)
{
    CAddMultipleFuncDlg dialog(QApplication::activeWindow());
    dialog.count = args.count;
    dialog.limit = args.limit;
    dialog.nextRow = args.nextRow;
    const int result = dialog.DoModal();
    // Only the count comes back; limit and nextRow are inputs to the dialog.
    if (result == IDOK)
        args.count = dialog.count;
    return result;
}

int RunTemplatePanelSelect(TemplatePanelSelectArgs& args)
{
    // The record is passed without a copy because this dialog applies the choice to it in its own
    // OnOK.
    CTemplatePanelSelectDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

int RunJR4Name(JR4NameArgs& args)
{
    CJR4NameDlg dialog(QApplication::activeWindow());
    dialog.name = args.name;
    const int result = dialog.DoModal();
    if (result == IDOK)
        args.name = dialog.name;
    return result;
}

// The dialog edits a copy of the record: Cancel leaves it as it was.
template <class Dialog, class Args>
int RunOnCopy(Args& args)
{
    // The copy is declared before the dialog and so is destroyed after it, which keeps it valid
    // for as long as the dialog may refer to it. Dialog cannot be deduced from the parameter, so
    // both template arguments are spelled out where the runner is installed.
    Args edited = args;
    Dialog dialog(edited, QApplication::activeWindow());
    const int result = dialog.DoModal();
    if (result == IDOK)
        args = edited;
    return result;
}

int RunGroupNames(GroupNamesArgs& args)
{
    // Both pointers are dereferenced unchecked, so the caller must set model and list before
    // asking for this dialog.
    CGrpNamesDlg dialog(*args.model, *args.list, QApplication::activeWindow());
    const int result = dialog.DoModal();
    // Written on every run: true only when the dialog ended with OK and something was modified. A
    // value left from an earlier run does not survive a Cancel.
    args.changed = result == IDOK && dialog.Modified();
    return result;
}

// The dialog reads the discovery's active devices afresh on each refresh.
int RunConfigFEN(ConfigFENArgs&)
{
    CVarcDoc* document = CVarcDoc::TheDocument();
    // Without an open document there is nothing to configure, and the caller gets the same answer
    // as if the user had cancelled.
    if (document == nullptr)
        return IDCANCEL;
    // Declared before the dialog that uses it, so that it outlives the dialog.
    CFenConfigurator configurator(*document);
    const auto activeDevices = []
    {
        // Each call starts from a new list, so devices that have gone since the last refresh do
        // not linger. Without an application instance the list is returned as constructed.
        CActiveDeviceList devices;
        if (CVarcApp* app = CVarcApp::Instance())
            app->GetConnectorThread().GetActiveList(devices);
        return devices;
    };
    CConfigFENDlg dialog(configurator, activeDevices, QApplication::activeWindow());
    return dialog.DoModal();
}

} // namespace

// Each record type is paired with the runner that takes it by reference. A new dialog needs a
// runner above and a line here.
void InstallDefinitionDialogRunners(CQtDialogService& service)
{
    service.Install<ConfirmDeviceDeleteArgs>(RunConfirmDeviceDelete);
    service.Install<DeviceReplicateArgs>(RunDeviceReplicate);
    service.Install<SrcDestDefineArgs>(RunSrcDestDefine);
    service.Install<DeviceGroupDefineArgs>(RunDeviceGroupDefine);
    service.Install<AssignGroupNameArgs>(RunAssignGroupName);
    service.Install<CopyObjPromptArgs>(RunCopyObjPrompt);
    service.Install<AddMultipleFuncArgs>(RunAddMultipleFunc);
    service.Install<TemplatePanelSelectArgs>(RunTemplatePanelSelect);
    service.Install<JR4NameArgs>(RunJR4Name);
    service.Install<ExpansionDevicesArgs>(RunOnCopy<CExpansionDeviceSetup, ExpansionDevicesArgs>);
    service.Install<GroupNamesArgs>(RunGroupNames);
    service.Install<PreDefinedArgs>(RunOnCopy<CPreDefined, PreDefinedArgs>);
    service.Install<ConfigFENArgs>(RunConfigFEN);
    // These runners live in their own units but go into the same service, so one call to this
    // function installs them too.
    InstallImportExportDialogRunners(service);
    InstallDeviceDescriptionRunners(service);
}
