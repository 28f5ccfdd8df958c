#include "CProcessEnumerator.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"

#include <cerrno>

void CVarcDoc::ShowPathInStatusBar(const std::string& path)
{
    if (CVarcApp* app = CVarcApp::Instance())
    {
        app->SetStatusPaneText(0, path);
    }
}

void CVarcDoc::OfferToEndNotesEditor()
{
    const std::vector<pid_t> editors = CProcessEnumerator::FindByName(kNotesEditor);
    if (editors.empty() || ShowMessageBox(kEndNotesEditorQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    {
        return;
    }
    if (!CProcessEnumerator::TerminateFirst(kNotesEditor))
    {
        const int error = errno;
        ShowMessageBox(
            Format("No handle of the VarcED process %d is available, error %d", static_cast<int>(editors[0]), error),
            MB_OK);
    }
}
