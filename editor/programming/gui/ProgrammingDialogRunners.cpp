/*
 * Lets non-GUI code open the area dialog through the dialog service, using an argument struct for
 * input and result.
 */
#include "ProgrammingDialogRunners.h"

#include "CPrgPanelsByAreaDlg.h"
#include "CQtDialogService.h"
#include "PrgPanelsByAreaArgs.h"

#include <QApplication>

namespace
{

constexpr int kProgramPanels = 0;

int RunPrgPanelsByArea(PrgPanelsByAreaArgs& args)
{
    CPrgPanelsByAreaDlg dialog(kProgramPanels, args.areas, QApplication::activeWindow());
    const int code = dialog.DoModal();
    // Copied after Cancel too; the area is then empty, as OnInitDialog clears it.
    args.chosenArea = dialog.ChosenArea();
    return code;
}

} // namespace

void InstallProgrammingDialogRunners(CQtDialogService& service)
{
    service.Install<PrgPanelsByAreaArgs>(RunPrgPanelsByArea);
}
