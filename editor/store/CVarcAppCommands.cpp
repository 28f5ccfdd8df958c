/*
 * Forwards small application commands to the dialogs, the shell, the device manager and the shared
 * data.
 */
#include "AboutArgs.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DialogService.h"
#include "IAppShell.h"

void CVarcApp::OnAppAbout()
{
    AboutArgs about;
    RunDialog(about);
}

std::optional<bool> CVarcApp::OnUpdateRecentFileMenu() const
{
    // While fileOpenEnabled is non-zero the method gives no verdict; otherwise the answer depends
    // on the current view.
    if (TheAppData().fileOpenEnabled != 0)
    {
        return std::nullopt;
    }
    return TheAppData().currentView == "mainview";
}

void CVarcApp::SetStatusPaneText(int pane, const std::string& text)
{
    if (shell_)
    {
        shell_->SetStatusPaneText(pane, text);
    }
}

void CVarcApp::CloseAppFile()
{
    if (appFile_)
    {
        std::fclose(appFile_);
        // Cleared so that a second call does not close the same FILE again.
        appFile_ = nullptr;
    }
}

void CVarcApp::ReportStatus(const std::string& text)
{
    deviceManager.ReportGeneralStatus(text);
}
