/*
 * Runs the shared program body with the QJ16 dialog.
 */
#include "CQJ16PanelEmulatorDlg.h"
#include "EmulatorMain.h"

int main(int argc, char** argv)
{
    return RunEmulator<CQJ16PanelEmulatorDlg>(argc, argv);
}
