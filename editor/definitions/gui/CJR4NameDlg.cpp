/*
 * Asks for a device name and hands it back in the public field name. OnInitDialog shows the value
 * the caller put there, and OnOK replaces it only once the typed text has passed the blank test.
 */
#include "CJR4NameDlg.h"

#include "CConfNameFormatter.h"
#include "MessageBox.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "What is this new JR-4 device's name?", {10, 10, 152, 10}},
    {ControlKind::Edit, CJR4NameDlg::kName, "", {10, 24, 120, 12}},
    {ControlKind::PushButton, IDOK, "OK", {166, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {166, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"JR-4 Device Name", 224, 46, kControls};

} // namespace

CJR4NameDlg::CJR4NameDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    Control<QLineEdit>(kName)->setMaxLength(kNameLimit);
}

bool CJR4NameDlg::OnInitDialog()
{
    ExchangeText(false, kName, name);
    return true;
}

// The test ignores leading blanks; the name handed back keeps them.
void CJR4NameDlg::OnOK()
{
    // The test works on a local copy, so a refused entry leaves name unchanged. Three blanks are
    // trimmed to nothing and refused, while "  A" passes and is stored with its blanks.
    std::string typed;
    ExchangeText(true, kName, typed);
    CConfNameFormatter().Trim(typed, CConfNameFormatter::trimLeading);
    if (typed.empty())
    {
        ShowMessageBox("JR-4 Name cannot be blank");
        Control(kName)->setFocus();
        return;
    }
    ExchangeText(true, kName, name);
    EndDialog(IDOK);
}
