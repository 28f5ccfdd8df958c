/*
 * Runs the shared program body with the QJ32 dialog.
 */
#include "CQJ32PanelEmulatorDlg.h"
#include "EmulatorMain.h"

int main(int argc, char** argv)
{
    return RunEmulator<CQJ32PanelEmulatorDlg>(argc, argv);
}
