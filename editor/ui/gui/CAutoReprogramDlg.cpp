/*
 * Edits an on/off switch and an interval in minutes in a small modal dialog. The caller sets the
 * two public fields beforehand and reads them afterwards; DoDataExchange moves them to and from
 * the controls, and OnOK checks the interval first.
 */
#include "CAutoReprogramDlg.h"

#include "Format.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::CheckBox, CAutoReprogramDlg::kEnable, "Enable", {14, 14, 80, 10}},
    {ControlKind::Static, IDC_STATIC, "Reprogramming interval in minutes", {14, 34, 150, 10}},
    {ControlKind::Edit, CAutoReprogramDlg::kInterval, "", {168, 32, 40, 14}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {102, 60, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {158, 60, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Diagnostic Automatic Reprogramming", 218, 82, kControls};

} // namespace

CAutoReprogramDlg::CAutoReprogramDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    // Creates the controls from the template; Control can find them only after this.
    Build(kTemplate);
}

void CAutoReprogramDlg::DoDataExchange(bool saveAndValidate)
{
    auto* enable = Control<QCheckBox>(kEnable);
    auto* interval = Control<QLineEdit>(kInterval);
    if (saveAndValidate)
    {
        enabled = enable->isChecked();
        // Text that is no number reads as 0 here, which is why OnOK tests it before passing on to
        // the base class.
        intervalMinutes = interval->text().toUInt();
        return;
    }
    enable->setChecked(enabled);
    interval->setText(QString::number(intervalMinutes));
}

// The interval must be a whole number from 1 to 60; otherwise the dialog
// says so and stays open on the field.
void CAutoReprogramDlg::OnOK()
{
    auto* interval = Control<QLineEdit>(kInterval);
    bool isNumber = false;
    // The flag catches text such as an empty field or -5; the range test then refuses 0 and 61.
    const unsigned value = interval->text().toUInt(&isNumber);
    if (!isNumber || value < kMinInterval || value > kMaxInterval)
    {
        ShowMessageBox(Format("Please enter an integer between %u and %u.", kMinInterval, kMaxInterval), MB_OK);
        interval->setFocus();
        interval->selectAll();
        return;
    }
    CDialog::OnOK();
}
