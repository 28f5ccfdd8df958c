/*
 * Shows a path in status bar pane 0 when the application exists.
 */
#include "CVarcApp.h"
#include "CVarcDoc.h"

void CVarcDoc::ShowPathInStatusBar(const std::string& path)
{
    if (CVarcApp* app = CVarcApp::Instance())
    {
        app->SetStatusPaneText(0, path);
    }
}
