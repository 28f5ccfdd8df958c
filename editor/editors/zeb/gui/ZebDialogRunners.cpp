/*
 * Registers the function that runs the section dialog for a UmdSectionArgs request.
 */
#include "ZebDialogRunners.h"

#include "CQtDialogService.h"
#include "CZebUmdCharSegmentDlg.h"
#include "MessageBox.h"
#include "UmdSectionArgs.h"

#include <QApplication>

namespace
{
int RunUmdSection(UmdSectionArgs& args)
{
    CZebUmdCharSegmentDlg dialog(QApplication::activeWindow());
    dialog.values = args;
    const int code = dialog.DoModal();
    // On cancel args stay as they were, though the dialog may have changed its copy.
    if (code == IDOK)
        args = dialog.values;
    return code;
}
} // namespace

void InstallZebDialogRunners(CQtDialogService& service)
{
    service.Install<UmdSectionArgs>(RunUmdSection);
}
