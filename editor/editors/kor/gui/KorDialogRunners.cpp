/*
 * Connects the argument structs of the core code to the Qt dialogs. The service holds one runner
 * per struct type; a runner copies the arguments into a dialog, runs it, and returns the button's
 * code. Results are copied back only after OK, so a cancelled dialog leaves the caller's arguments
 * untouched.
 */
#include "KorDialogRunners.h"

#include "CNameChangeDlg.h"
#include "CPasscodeChangeDlg.h"
#include "CQtDialogService.h"
#include "MessageBox.h"
#include "NameChangeArgs.h"
#include "PasscodeChangeArgs.h"

#include <QApplication>

namespace
{

int RunNameChange(NameChangeArgs& args)
{
    CNameChangeDlg dialog(args.otherDeviceNames, QApplication::activeWindow());
    dialog.name = args.name;
    const int code = dialog.DoModal();
    if (code == IDOK)
        args.name = dialog.name;
    return code;
}

int RunPasscodeChange(PasscodeChangeArgs& args)
{
    CPasscodeChangeDlg dialog(QApplication::activeWindow());
    dialog.code = args.code;
    dialog.enabled = args.enabled;
    const int code = dialog.DoModal();
    if (code == IDOK)
    {
        args.code = dialog.code;
        args.enabled = dialog.enabled;
    }
    return code;
}

} // namespace

void InstallKorDialogRunners(CQtDialogService& service)
{
    service.Install<NameChangeArgs>(RunNameChange);
    service.Install<PasscodeChangeArgs>(RunPasscodeChange);
}
