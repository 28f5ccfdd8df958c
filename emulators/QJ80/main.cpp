/*
 * Runs the shared program body with the QJ80 dialog.
 */
#include "CQJ80PanelEmulatorDlg.h"
#include "EmulatorMain.h"

int main(int argc, char** argv)
{
    return RunEmulator<CQJ80PanelEmulatorDlg>(argc, argv);
}
