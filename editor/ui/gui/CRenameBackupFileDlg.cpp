/*
 * Asks for a backup folder name and stays open until a name is accepted or the user cancels. The
 * caller sets name and backupDirectory first, because opening the dialog copies name into both the
 * edit field and proposed_. OK runs the typed text through Refusal before storing it, while Cancel
 * goes back to proposed_, so name ends as one or the other.
 */
#include "CRenameBackupFileDlg.h"

#include "Format.h"
#include "FolderPath.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Backup Folder Name:", {7, 9, 120, 10}},
    {ControlKind::Edit, CRenameBackupFileDlg::kName, "", {7, 21, 230, 14}},
    {ControlKind::PushButton, IDOK, "OK", {130, 42, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {187, 42, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Rename Folder", 244, 63, kControls};

} // namespace

CRenameBackupFileDlg::CRenameBackupFileDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

bool CRenameBackupFileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    proposed_ = name;
    Control<QLineEdit>(kName)->setText(FromWin1252(name));
    return true;
}

std::string CRenameBackupFileDlg::Refusal(const std::string& candidate) const
{
    if (candidate.empty())
        return "Backup folder name cannot be blank";
    if (candidate == "." || candidate == ".." || candidate.find_first_of("\\/:") != std::string::npos)
        return "Backup folder name cannot be \".\" or \"..\" nor contain \"\\\", \"/\" or \":\".";
    // The earlier checks must come first: with an empty name or "." this path would mean the
    // backup root itself, and with ".." its parent.
    if (FolderPath::Exists(backupDirectory + "\\" + candidate))
        return "Backup folder name is duplicated, Choose a different one.";
    return {};
}

void CRenameBackupFileDlg::OnOK()
{
    auto* edit = Control<QLineEdit>(kName);
    const std::string candidate = ToWin1252(edit->text());
    if (const std::string refusal = Refusal(candidate); !refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK);
        edit->setFocus();
        return;
    }
    // Stored only after the checks, so a refused attempt leaves name as it was.
    name = candidate;
    EndDialog(IDOK);
}

void CRenameBackupFileDlg::OnCancel()
{
    Control<QLineEdit>(kName)->setText(FromWin1252(proposed_));
    name = proposed_;
    ShowMessageBox(Format("The backup will be made with this name: %s", proposed_.c_str()), MB_OK);
    CDialog::OnCancel();
}
