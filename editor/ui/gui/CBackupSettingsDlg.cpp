/*
 * Edits the settings for backing up the datastore: a folder, the events that trigger a backup and
 * whether the folder may be renamed. The caller fills the public fields first. The event list is
 * filled once in OnInitDialog and read back on saving, while the folder is changed only through
 * Browse.
 */
#include "CBackupSettingsDlg.h"

#include "MessageBox.h"
#include "SettingsLists.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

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

} // namespace

CBackupSettingsDlg::CBackupSettingsDlg(QWidget* parent)
    : CDialog(kResourceId, parent), browser_(SettingsFolderBrowser::ShellChooser("Current backup folder is:"))
{
    Build(kTemplate);
}

bool CBackupSettingsDlg::OnInitDialog()
{
    // The base class sets up first, then the list is filled from events.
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
    // The folder is shown but never read back: its edit field is read-only, and Browse updates the
    // member itself.
    SettingsFolderBrowser::Show(*Control<QLineEdit>(kFolder), folder);
    rename->setChecked(allowRename);
}

void CBackupSettingsDlg::OnCommand(int id)
{
    if (id == kBrowse)
        Browse();
}

void CBackupSettingsDlg::Browse()
{
    // The field is redrawn only when a folder was chosen; otherwise the old text stays.
    if (SettingsFolderBrowser::Choose(*this, browser_, folder))
        SettingsFolderBrowser::Show(*Control<QLineEdit>(kFolder), folder);
}
