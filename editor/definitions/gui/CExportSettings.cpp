/*
 * Edits the export folder and the two export events. The events are loaded into a check list at
 * opening and read back by DoDataExchange when saving, while Browse works on the folder member
 * directly. The user's checks pass through KeepOneChecked, and signals are blocked where the code
 * itself changes the list.
 */
#include "CExportSettings.h"

#include "MessageBox.h"
#include "SettingsLists.h"

#include <QLineEdit>
#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Export Directory: ", {7, 9, 82, 10}},
    {ControlKind::Edit, CExportSettings::kFolder, "", {90, 7, 158, 14}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, CExportSettings::kBrowse, "Browse", {252, 7, 45, 14}},
    {ControlKind::Static, IDC_STATIC, "Export Events:", {7, 30, 80, 10}},
    {ControlKind::ListBox, CExportSettings::kEvents, "", {7, 42, 220, 40}},
    {ControlKind::PushButton, IDOK, "OK", {190, 92, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {247, 92, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Export Src/Dest List Settings", 304, 113, kControls};

} // namespace

CExportSettings::CExportSettings(QWidget* parent)
    : CDialog(kResourceId, parent), browser_(SettingsFolderBrowser::ShellChooser("Current Export folder is:"))
{
    Build(kTemplate);
    connect(Control<QListWidget>(kEvents), &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { KeepOneChecked(item); });
}

bool CExportSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = Control<QListWidget>(kEvents);
    // Without the blocker, filling the list would emit itemChanged and run KeepOneChecked on a
    // half-filled list.
    const QSignalBlocker quiet(list);
    SettingsLists::FillEvents(*list, events);
    return true;
}

void CExportSettings::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate)
    {
        SettingsLists::ReadEvents(*Control<QListWidget>(kEvents), events);
        return;
    }
    // The folder is handled in the showing direction only, since its field is read-only and Browse
    // works on the member.
    SettingsFolderBrowser::Show(*Control<QLineEdit>(kFolder), folder);
}

void CExportSettings::OnCommand(int id)
{
    if (id == kBrowse)
        Browse();
}

// The two events exclude each other: checking one unchecks the other.
void CExportSettings::KeepOneChecked(QListWidgetItem* changed)
{
    // Unchecking an event ends here, so both may be off.
    if (changed->checkState() != Qt::Checked)
        return;
    QListWidget* list = changed->listWidget();
    // setCheckState below would otherwise emit itemChanged and enter this method again. The
    // blocker silences the widget, while its model still tells the view to repaint.
    const QSignalBlocker quiet(list);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row) != changed)
            list->item(row)->setCheckState(Qt::Unchecked);
}

void CExportSettings::Browse()
{
    if (SettingsFolderBrowser::Choose(*this, browser_, folder))
        SettingsFolderBrowser::Show(*Control<QLineEdit>(kFolder), folder);
}
