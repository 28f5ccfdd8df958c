/*
 * Edits the parameters of a mount and derives the mount point from the address and the mount
 * directory. The address can be typed or picked from the candidates, and each change of it runs
 * ComputeMountPoint, which writes the result to a read-only field. On saving, that field is read
 * back like the others, so the caller gets the last computed value. When loading, mountPoint is
 * not shown, as it is always derived anew.
 */
#include "CCommParamDlg.h"

#include "CConfNameFormatter.h"
#include "MessageBox.h"
#include "SettingsLists.h"
#include "Win1252.h"

#include <QLineEdit>
#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Mount Directory (DOS Format)", {7, 9, 125, 10}},
    {ControlKind::Edit, CCommParamDlg::kMountDirectory, "", {135, 7, 180, 14}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Data Subdirectory", {7, 27, 125, 10}},
    {ControlKind::Edit, CCommParamDlg::kDataSubdirectory, "", {135, 25, 180, 14}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Mount Point IP Address", {7, 45, 125, 10}},
    {ControlKind::Edit, CCommParamDlg::kAddress, "", {135, 43, 90, 14}},
    {ControlKind::Static, IDC_STATIC, "Mount Point", {7, 63, 125, 10}},
    {ControlKind::Edit, CCommParamDlg::kMountPoint, "", {135, 61, 180, 14}, ControlStyle::kReadOnly},
    {ControlKind::ListBox, CCommParamDlg::kCandidates, "", {135, 80, 90, 60}},
    {ControlKind::PushButton, IDOK, "OK", {265, 110, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {265, 128, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Device Communications Parameters", 322, 148, kControls};

constexpr int kTextLimit = 199;

// The cut is made after the conversion, so the limit counts Windows-1252 bytes; a shorter text
// comes back whole.
std::string Limited(const QLineEdit& edit, int limit = kTextLimit)
{
    return ToWin1252(edit.text()).substr(0, limit);
}

} // namespace

CCommParamDlg::CCommParamDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    connect(Control<QLineEdit>(kAddress), &QLineEdit::textChanged, this, [this] { ComputeMountPoint(); });
    connect(Control<QLineEdit>(kMountDirectory), &QLineEdit::editingFinished, this, [this] { ComputeMountPoint(); });
    connect(Control<QListWidget>(kCandidates), &QListWidget::currentTextChanged, this,
            [this](const QString& text)
            {
                if (text.isEmpty())
                    return;
                Control<QLineEdit>(kAddress)->setText(text);
                ComputeMountPoint();
            });
}

bool CCommParamDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // While the fields load, setting the address already computes a mount point, but from the
    // directory field as it was before. Setting the directory by code does not raise
    // editingFinished, so the final value has to be computed here.
    ComputeMountPoint();
    SettingsLists::FillCandidates(*Control<QListWidget>(kCandidates), candidates);
    return true;
}

void CCommParamDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate)
    {
        mountPointIp = Limited(*Control<QLineEdit>(kAddress));
        mountPoint = Limited(*Control<QLineEdit>(kMountPoint));
        dataSubdirectory = Limited(*Control<QLineEdit>(kDataSubdirectory));
        mountDirectory = Limited(*Control<QLineEdit>(kMountDirectory));
        return;
    }
    Control<QLineEdit>(kAddress)->setText(FromWin1252(mountPointIp));
    Control<QLineEdit>(kMountDirectory)->setText(FromWin1252(mountDirectory));
    Control<QLineEdit>(kDataSubdirectory)->setText(FromWin1252(dataSubdirectory));
}

// The whole mount directory goes into the mount point, whatever its length.
void CCommParamDlg::ComputeMountPoint()
{
    // The host part is cut more tightly than the saved address: a text of 50 bytes is stored whole
    // in mountPointIp, but only its first 38 go into the mount point.
    const std::string host = Limited(*Control<QLineEdit>(kAddress), 38);
    const std::string directory = ToWin1252(Control<QLineEdit>(kMountDirectory)->text());
    Control<QLineEdit>(kMountPoint)->setText(FromWin1252(CConfNameFormatter().MakeMountPath(directory, host)));
}
