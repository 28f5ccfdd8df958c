// QJ panel templates: the panel without its device assignments written to a
// file, and a template file read in place of the panel being edited.
#include "CZEBQJDlg.h"

#include "CCfgQJ32Editor.h"
#include "CInstallationFiles.h"
#include "Format.h"
#include "MessageBox.h"
#include "QJTemplateFiles.h"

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

void CZEBQJDlg::LoadTemplate()
{
    const std::string chosen = QJTemplateFiles::ChooseTemplateToLoad();
    if (chosen.empty())
        return;
    const std::string data = QJTemplateFiles::Read(chosen);
    if (data.empty())
        return;
    // The trees must not keep the panel the reset below deletes.
    HandPanelToTrees(nullptr);
    SetupView();
    model_->LoadTemplate(deviceName_, data);
    menuClipboard_.EndMove();
    ReloadPanel();
}
