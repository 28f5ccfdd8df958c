/*
 * Edits one router's fields, which the opener passes in and takes back through public members.
 * Opening copies the members into the controls; OK copies them back, checks them one after another
 * and closes only if all checks pass. The level is handled apart from the other fields, because it
 * has to be parsed as a number. The router list is used just to look for duplicate names; storing
 * the result is left to the opener.
 */
#include "CRouterDefDlg.h"

#include "ComboPrefix.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace
{

// The hidden disconnect input and monitor output fields are still filled and read back, so their
// values pass through the dialog unchanged.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Index:", {10, 10, 60, 10}},
    {ControlKind::Edit, CRouterDefDlg::kIndex, "", {75, 8, 40, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Router Name:", {10, 28, 60, 10}},
    {ControlKind::Edit, CRouterDefDlg::kName, "", {75, 26, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Router Type:", {10, 46, 60, 10}},
    {ControlKind::ComboBox, CRouterDefDlg::kType, "", {75, 44, 100, 14}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Router Model:", {10, 64, 60, 10}},
    {ControlKind::ComboBox, CRouterDefDlg::kModel, "", {75, 62, 100, 14}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Router Level:", {10, 82, 60, 10}},
    {ControlKind::Edit, CRouterDefDlg::kLevel, "", {75, 80, 40, 12}, ControlStyle::kNumber},
    {ControlKind::Static, IDC_STATIC, "Disconnect Input:", {10, 100, 60, 10}, ControlStyle::kHidden},
    {ControlKind::Edit, CRouterDefDlg::kDiscInput, "", {75, 98, 40, 12}, ControlStyle::kHidden},
    {ControlKind::Static, IDC_STATIC, "Monitor Disc. Output:", {10, 116, 60, 10}, ControlStyle::kHidden},
    {ControlKind::Edit, CRouterDefDlg::kMonitorOutput, "", {75, 114, 40, 12}, ControlStyle::kHidden},
    {ControlKind::CheckBox, CRouterDefDlg::kSimulation, "Simulation", {125, 80, 60, 10}},
    {ControlKind::CheckBox, CRouterDefDlg::kRefresh, "Refresh", {125, 96, 60, 10}},
    {ControlKind::PushButton, IDOK, "OK", {190, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {190, 26, 50, 14}},
    {ControlKind::PushButton,
     CRouterDefDlg::kDeleteRouter,
     "Delete Router",
     {190, 44, 50, 14},
     ControlStyle::kHidden | ControlStyle::kDisabled},
};
constexpr DialogTemplate kTemplate{"Router Definition", 248, 120, kControls};

// These texts are data as well as labels: the selected text itself becomes the router's type or
// model.
constexpr const char* kTypes[] = {"Analog Video", "Analog Audio", "Digital Audio", "Digital Video", "Data", "HD Video"};
constexpr const char* kModels[] = {"Quorvale 300", "Quorvale 400"};

} // namespace

// The combo boxes are filled here so that their entries exist when OnInitDialog selects the
// router's type and model.
CRouterDefDlg::CRouterDefDlg(const IndexedRows& routers, QWidget* parent)
    : CDialog(kResourceId, parent), routers_(routers)
{
    Build(kTemplate);
    ComboPrefix::FillSorted(*Control<QComboBox>(kType), kTypes);
    ComboPrefix::FillSorted(*Control<QComboBox>(kModel), kModels);
}

bool CRouterDefDlg::OnInitDialog()
{
    Control<QLineEdit>(kName)->setMaxLength(kNameLimit);
    // Kept before the user can edit anything, since OnOK treats an unchanged name more leniently
    // than a new one.
    storedName_ = name;
    ExchangeText(false, kIndex, index);
    ExchangeText(false, kName, name);
    ExchangeText(false, kDiscInput, discInput);
    ExchangeText(false, kMonitorOutput, monitorOutput);
    ComboPrefix::Select(*Control<QComboBox>(kType), type);
    ComboPrefix::Select(*Control<QComboBox>(kModel), model);
    // A level above 32 is shown as 32, so 40 opens as 32. The cast gives std::min two arguments of
    // the same unsigned type.
    Control<QLineEdit>(kLevel)->setText(QString::number(std::min(level, unsigned(kHighestLevel))));
    Control<QCheckBox>(kSimulation)->setChecked(simulate);
    Control<QCheckBox>(kRefresh)->setChecked(refresh);
    return true;
}

// Copies every field except the level into the members. This happens before the checks, so after a
// refusal the members already hold the refused input while the dialog is still open.
void CRouterDefDlg::ReadControls()
{
    ExchangeText(true, kIndex, index);
    ExchangeText(true, kName, name);
    ExchangeText(true, kDiscInput, discInput);
    ExchangeText(true, kMonitorOutput, monitorOutput);
    type = ToWin1252(Control<QComboBox>(kType)->currentText());
    model = ToWin1252(Control<QComboBox>(kModel)->currentText());
    simulate = Control<QCheckBox>(kSimulation)->isChecked();
    refresh = Control<QCheckBox>(kRefresh)->isChecked();
}

// Shows the message, moves the focus to the field at fault and returns true every time, so that it
// can end a condition in OnOK's chain of checks.
bool CRouterDefDlg::Refuse(const char* message, int focus)
{
    ShowMessageBox(message);
    Control(focus)->setFocus();
    return true;
}

void CRouterDefDlg::OnOK()
{
    ReadControls();
    // A name stored before such names were refused is kept as it is.
    const std::string unwritable =
        name == storedName_ ? std::string() : SeparatedFieldText::QuotedNameRefusal("router name", name);
    // The first check that fails shows its message and stops the chain, so the user gets one
    // message per OK. The order matters: a blank name is reported as blank before it is looked up
    // as a duplicate. The index goes along with the name so that the edited router's own row can
    // be told from the others.
    if ((name.empty() && Refuse("The Router name can't be blank", kName)) ||
        (!unwritable.empty() && Refuse(unwritable.c_str(), kName)) ||
        (type.empty() && Refuse("You have to select a Router type", kType)) ||
        (model.empty() && Refuse("You have to select a Router model", kModel)) ||
        (routers_.NameUsedElsewhere(JR4ListRows::kRouterName, name, index) &&
         Refuse("The Router name is duplicated", kName)))
        return;
    // The number is read into a separate variable, so a text that is no number, or a negative one
    // such as "-1", leaves level untouched and the dialog open.
    int typed = 0;
    if (!IndexedRows::ReadNumber(ToWin1252(Control<QLineEdit>(kLevel)->text()), typed) || typed < 0)
    {
        Refuse("Please enter an unsigned integer.", kLevel);
        return;
    }
    // Negative numbers have been turned away above, so the conversion to unsigned keeps the value.
    level = static_cast<unsigned>(typed);
    EndDialog(IDOK);
}
