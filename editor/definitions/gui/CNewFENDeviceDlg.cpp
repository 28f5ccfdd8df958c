/*
 * Asks for the name and model of a new device whose kind is fixed by the caller. Opening fills the
 * model list and the read-only type text from NewFenDeviceRules. OK passes the entries to the same
 * rules together with the groups already shown, and either hands them out in the public members or
 * explains the refusal and stays open.
 */
#include "CNewFENDeviceDlg.h"

#include "MessageBox.h"
#include "NewFenDeviceRules.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <strings.h>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device name:", {10, 12, 60, 10}},
    {ControlKind::Edit, CNewFENDeviceDlg::kName, "", {75, 10, 110, 12}},
    {ControlKind::Static, IDC_STATIC, "Device model:", {10, 30, 60, 10}},
    {ControlKind::ComboBox, CNewFENDeviceDlg::kModel, "", {75, 27, 110, 14}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Device Type:", {10, 48, 60, 10}},
    {ControlKind::Edit, CNewFENDeviceDlg::kType, "", {75, 46, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, IDOK, "OK", {195, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {195, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"New Device", 253, 68, kControls};

// The list keeps its models in order without regard to case.
std::vector<std::string> SortedModels(FenDeviceKind kind)
{
    std::vector<std::string> models = NewFenDeviceRules::Models(kind);
    // A plain comparison of the strings would put all capitals before the small letters, "Z"
    // before "a".
    std::sort(models.begin(), models.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return models;
}

} // namespace

// The groups are held by reference and read again at each OK, so they must outlive the dialog.
CNewFENDeviceDlg::CNewFENDeviceDlg(FenDeviceKind kind, const MasterControlTree::Groups& shown, QWidget* parent)
    : CDialog(kResourceId, parent), kind_(kind), shown_(shown)
{
    Build(kTemplate);
}

bool CNewFENDeviceDlg::OnInitDialog()
{
    auto* models = Control<QComboBox>(kModel);
    for (const std::string& choice : SortedModels(kind_))
        models->addItem(FromWin1252(choice));
    // A combo box selects its first entry by itself when filled; without this, OK would accept a
    // model nobody chose.
    models->setCurrentIndex(-1);
    Control<QLineEdit>(kType)->setText(FromWin1252(NewFenDeviceRules::TypeText(kind_)));
    ExchangeText(false, kName, name);
    return true;
}

std::string CNewFENDeviceDlg::SelectedModel() const
{
    const auto* models = Control<QComboBox>(kModel);
    return models->currentIndex() < 0 ? std::string() : ToWin1252(models->currentText());
}

void CNewFENDeviceDlg::OnOK()
{
    // The entries stay in locals until they are accepted, so a refusal leaves the members as they
    // were.
    std::string typed;
    ExchangeText(true, kName, typed);
    const std::string chosen = SelectedModel();
    const NewFenDeviceRules::Refusal refusal = NewFenDeviceRules::Check(typed, chosen, shown_);
    if (refusal.message.empty())
    {
        name = typed;
        model = chosen;
        EndDialog(IDOK);
        return;
    }
    ShowMessageBox(refusal.message);
    // A taken name stays, selected, so that typing replaces it and a slip
    // in it can be mended.
    if (refusal.field == NewFenDeviceRules::Field::Name)
        Control<QLineEdit>(kName)->selectAll();
    // Any refusal not about the model sends the user to the name.
    Control(refusal.field == NewFenDeviceRules::Field::Model ? kModel : kName)->setFocus();
}
