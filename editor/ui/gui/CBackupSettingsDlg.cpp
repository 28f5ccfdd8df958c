#include "CBackupSettingsDlg.h"

#include "FolderPath.h"
#include "PathMapping.h"
#include "MessageBox.h"
#include "SettingsLists.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Backup Directory: ", {7, 9, 82, 10}},
    {ControlKind::Edit, CBackupSettingsDlg::kFolder, "", {90, 7, 158, 14}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, CBackupSettingsDlg::kBrowse, "Browse", {252, 7, 45, 14}},
    {ControlKind::Static, IDC_STATIC, "Backup Events:", {7, 30, 80, 10}},
    {ControlKind::ListBox, CBackupSettingsDlg::kEvents, "", {7, 42, 150, 60}},
    {ControlKind::CheckBox, CBackupSettingsDlg::kAllowRename, "Allow Rename Folder", {170, 42, 110, 10}},
    {ControlKind::PushButton, IDOK, "OK", {190, 110, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {247, 110, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Backup Datastore Settings", 304, 131, kControls};

std::string BrowseForFolder(QWidget& parent, const std::string& start)
{
    const QString startFolder = start.empty() ? QString() : FromWin1252(ResolvePath(start));
    return ToWin1252(QFileDialog::getExistingDirectory(&parent, "Current backup folder is:", startFolder));
}

} // namespace

CBackupSettingsDlg::CBackupSettingsDlg(QWidget* parent) : CDialog(kResourceId, parent), browser_(BrowseForFolder)
{
    Build(kTemplate);
}

bool CBackupSettingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SettingsLists::FillEvents(*Control<QListWidget>(kEvents), events);
    return true;
}

void CBackupSettingsDlg::DoDataExchange(bool saveAndValidate)
{
    auto* rename = Control<QCheckBox>(kAllowRename);
    if (saveAndValidate)
    {
        SettingsLists::ReadEvents(*Control<QListWidget>(kEvents), events);
        allowRename = rename->isChecked();
        return;
    }
    Control<QLineEdit>(kFolder)->setText(FromWin1252(folder));
    rename->setChecked(allowRename);
}

void CBackupSettingsDlg::OnCommand(int id)
{
    if (id == kBrowse)
        Browse();
}

// A folder that does not exist yet is made (one level) and the browser
// starts without a selection; failing to make it changes nothing.
void CBackupSettingsDlg::Browse()
{
    std::string start = folder;
    if (!start.empty() && !FolderPath::Exists(start))
    {
        std::error_code ignored;
        std::filesystem::create_directory(ResolvePath(start), ignored);
        start.clear();
    }
    const std::string chosen = browser_(*this, start);
    if (chosen.empty())
        return;
    folder = chosen;
    Control<QLineEdit>(kFolder)->setText(FromWin1252(folder));
}
