/*
 * Runs the two device description dialogs for their argument records. The target description is
 * purely a display, so its record is copied into the dialog and nothing returns. The editor works
 * on the program-wide description list, and its record is brought up to date from that list after
 * OK.
 */
#include "DeviceDescriptionRunners.h"

#include "CEditDeviceDescDlg.h"
#include "CQtDialogService.h"
#include "CTargetDescDlg.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "EditDeviceDescArgs.h"
#include "MessageBox.h"
#include "TargetDescArgs.h"

#include <QApplication>

#include <algorithm>

namespace
{

int RunTargetDesc(TargetDescArgs& args)
{
    CTargetDescDlg dialog(QApplication::activeWindow());
    dialog.name = args.name;
    dialog.address = args.address;
    dialog.port = args.port;
    dialog.model = args.model;
    dialog.type = args.type;
    dialog.family = args.family;
    dialog.nodeId = args.nodeId;
    dialog.description = args.description;
    dialog.area = args.area;
    dialog.updateRequest = args.updateRequest;
    return dialog.DoModal();
}

// The dialog edits the program's description list and writes its file;
// the opener gets the device's entry as it now stands.
int RunEditDeviceDesc(EditDeviceDescArgs& args)
{
    // A reference, not a copy: the dialog's edits land in the shared list itself.
    std::vector<DevInfo>& descriptions = TheAppData().deviceDescriptions;
    CEditDeviceDescDlg dialog(
        descriptions, args.entry,
        []
        {
            // The document is looked up when the callback runs, not when the dialog is built. With
            // no document open, nothing is written.
            if (CVarcDoc* document = CVarcDoc::TheDocument())
                document->SaveDeviceDescriptions();
        },
        QApplication::activeWindow());
    const int result = dialog.DoModal();
    if (result != IDOK)
        return result;
    // Entries are matched by device name, and the first match wins. The search runs after the
    // dialog because the edit may have changed the list.
    const auto edited = std::find_if(descriptions.begin(), descriptions.end(),
                                     [&args](const DevInfo& entry) { return entry.name == args.entry.name; });
    if (edited != descriptions.end())
        args.entry = *edited;
    else
        args.entry.description = dialog.description;
    return result;
}

} // namespace

void InstallDeviceDescriptionRunners(CQtDialogService& service)
{
    service.Install<TargetDescArgs>(RunTargetDesc);
    service.Install<EditDeviceDescArgs>(RunEditDeviceDesc);
}
