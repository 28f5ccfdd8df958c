// QJ panel templates: the panel without its device assignments written to a
// file, and a template file read in place of the panel being edited.
#include "CZEBQJDlg.h"

#include "CCfgQJ32Editor.h"
#include "CInstallationFiles.h"
#include "Format.h"
#include "MessageBox.h"
#include "QJTemplateFiles.h"
#include "UserFile.h"

#include <filesystem>

void CZEBQJDlg::SaveAsTemplate()
{
    const std::string chosen = QJTemplateFiles::ChooseSaveFile(deviceName_);
    if (chosen.empty() || model_->GetFirstPanel() == nullptr ||
        CInstallationFiles::Refuses(chosen, "The template was not saved", "save it in"))
        return;
    const std::filesystem::path file = std::filesystem::absolute(chosen);
    if (!model_->ExportTemplate(file.parent_path().string(), file.filename().string()))
        ShowMessageBox(Format("The template %s could not be written", chosen.c_str()));
}

// A file that is no template is refused before the panel is given up for
// it: the panel stays as it was, and so does what OK would store.
void CZEBQJDlg::LoadTemplate()
{
    const std::string chosen = QJTemplateFiles::ChooseTemplateToLoad();
    if (chosen.empty())
        return;
    UserFile file = UserFile::Read(chosen, QJTemplateFiles::kLimit);
    const std::string whyNot = file.IsRead() ? model_->WhyNotATemplate(file.Bytes()) : std::string();
    if (!file.IsRead() || !whyNot.empty())
    {
        ShowMessageBox(file.IsRead() ? Format("%s is not a QJ template: %s.", file.Shown().c_str(), whyNot.c_str())
                                     : file.Refusal());
        return;
    }
    // The trees must not keep the panel the reset below deletes.
    HandPanelToTrees(nullptr);
    SetupView();
    model_->LoadTemplate(deviceName_, file.TakeBytes());
    menuClipboard_.EndMove();
    ReloadPanel();
}
