/*
 * Connects argument records to modal dialogs. A runner creates its dialog over the active window,
 * fills it from the record, runs it and returns the DoModal result, so the caller learns of a
 * cancel from that code. Except in RunRenameBackupFile, edits go back into the record on IDOK
 * alone, and a cancelled dialog leaves the record as it was. InstallUiDialogRunners must run
 * before the service can reach these runners, since they are private to this code.
 */
#include "UiDialogRunners.h"

#include "AutoReprogramArgs.h"
#include "BackupSettingsArgs.h"
#include "BroadcastSubnetArgs.h"
#include "CAutoReprogramDlg.h"
#include "CBackupSettingsDlg.h"
#include "CBroadcastSubnetDlg.h"
#include "CClrTempEventsDlg.h"
#include "CCommParamDlg.h"
#include "CQtDialogService.h"
#include "CRenameBackupFileDlg.h"
#include "CRenameDeviceDLG.h"
#include "ClrTempEventsArgs.h"
#include "CommParamArgs.h"
#include "MessageBox.h"
#include "RenameBackupFileArgs.h"
#include "RenameDeviceArgs.h"

#include <QApplication>

namespace
{

int RunAutoReprogram(AutoReprogramArgs& args)
{
    CAutoReprogramDlg dialog(QApplication::activeWindow());
    dialog.enabled = args.enabled;
    dialog.intervalMinutes = args.intervalMinutes;
    const int result = dialog.DoModal();
    // The record is replaced as a whole, so the values must stay in the order in which
    // AutoReprogramArgs takes them.
    if (result == IDOK)
        args = {dialog.enabled, dialog.intervalMinutes};
    return result;
}

int RunBackupSettings(BackupSettingsArgs& args)
{
    CBackupSettingsDlg dialog(QApplication::activeWindow());
    dialog.events = args.events;
    dialog.folder = args.folder;
    dialog.allowRename = args.allowRename;
    const int result = dialog.DoModal();
    if (result == IDOK)
        args = {dialog.events, dialog.folder, dialog.allowRename};
    return result;
}

int RunBroadcastSubnet(BroadcastSubnetArgs& args)
{
    CBroadcastSubnetDlg dialog(QApplication::activeWindow());
    dialog.address = args.address;
    dialog.candidates = args.candidates;
    const int result = dialog.DoModal();
    // The candidates only feed the dialog; the address is the one value that comes back.
    if (result == IDOK)
        args.address = dialog.address;
    return result;
}

int RunClrTempEvents(ClrTempEventsArgs& args)
{
    CClrTempEventsDlg dialog(QApplication::activeWindow());
    dialog.events = args.events;
    const int result = dialog.DoModal();
    if (result == IDOK)
        args.events = dialog.events;
    return result;
}

int RunCommParam(CommParamArgs& args)
{
    CCommParamDlg dialog(QApplication::activeWindow());
    dialog.dataSubdirectory = args.dataSubdirectory;
    dialog.mountDirectory = args.mountDirectory;
    dialog.mountPoint = args.mountPoint;
    dialog.mountPointIp = args.mountPointIp;
    dialog.candidates = args.candidates;
    const int result = dialog.DoModal();
    // Replacing the whole record would lose the candidates, so they are passed through from the
    // record itself, not from the dialog.
    if (result == IDOK)
        args = {dialog.dataSubdirectory, dialog.mountDirectory, dialog.mountPoint, dialog.mountPointIp,
                args.candidates};
    return result;
}

int RunRenameBackupFile(RenameBackupFileArgs& args)
{
    CRenameBackupFileDlg dialog(QApplication::activeWindow());
    dialog.name = args.name;
    dialog.backupDirectory = args.backupDirectory;
    const int result = dialog.DoModal();
    // The name is copied back even after a cancel, so a caller must look at the result before
    // using it.
    args.name = dialog.name;
    return result;
}

int RunRenameDevice(RenameDeviceArgs& args)
{
    CRenameDeviceDLG dialog(QApplication::activeWindow());
    dialog.caption = args.caption;
    dialog.currentName = args.currentName;
    dialog.currentModel = args.currentModel;
    // The present model serves twice, as the current one and as the preselected one.
    dialog.preselectedModel = args.currentModel;
    dialog.ipAddress = args.ipAddress;
    dialog.node = args.node;
    dialog.suggestedNames = args.candidates;
    dialog.controller = args.controller;
    dialog.checkUnique = args.checkUnique;
    dialog.modelChoice = false;
    const int result = dialog.DoModal();
    // The answer goes into newName, and currentName keeps the old name for the caller to compare.
    if (result == IDOK)
        args.newName = dialog.newName;
    return result;
}

} // namespace

void InstallUiDialogRunners(CQtDialogService& service)
{
    // The record type selects the runner, so it must match the runner's parameter type.
    service.Install<AutoReprogramArgs>(RunAutoReprogram);
    service.Install<BackupSettingsArgs>(RunBackupSettings);
    service.Install<BroadcastSubnetArgs>(RunBroadcastSubnet);
    service.Install<ClrTempEventsArgs>(RunClrTempEvents);
    service.Install<CommParamArgs>(RunCommParam);
    service.Install<RenameBackupFileArgs>(RunRenameBackupFile);
    service.Install<RenameDeviceArgs>(RunRenameDevice);
}
