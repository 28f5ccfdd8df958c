/*
 * Shows a section's values in the controls and takes them back when the user accepts. OnInitDialog
 * fills the lists and checks the buttons from values, which must be set before the dialog runs.
 * One edit field serves both text sources, and the Show methods refill it from values whenever a
 * radio button is clicked. OnOK checks the typed text first and writes to values only after it has
 * passed, so a refused text changes nothing.
 */
#include "CZebUmdCharSegmentDlg.h"

#include "Format.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
using Kind = ControlKind;
namespace Style = ControlStyle;
using Dlg = CZebUmdCharSegmentDlg;

constexpr DialogControl kControls[] = {
    {Kind::GroupBox, IDC_STATIC, "Destination and Label Configuration", {13, 51, 234, 133}},
    {Kind::GroupBox, IDC_STATIC, "Cell Range", {28, 7, 99, 38}},
    {Kind::GroupBox, IDC_STATIC, "Display Contents", {31, 68, 196, 50}},
    {Kind::GroupBox, IDC_STATIC, "Characteristics", {31, 125, 117, 49}},
    {Kind::GroupBox, IDC_STATIC, "LED Bar", {154, 125, 72, 49}},
    {Kind::Static, IDC_STATIC, "Begin", {50, 20, 20, 8}},
    {Kind::Static, IDC_STATIC, "End", {87, 20, 15, 8}},
    {Kind::ComboBox, Dlg::kFirstCell, "", {45, 29, 31, 12}, Style::kDisabled},
    {Kind::ComboBox, Dlg::kLastCell, "", {79, 29, 31, 12}, Style::kDisabled},
    {Kind::RadioButton, Dlg::kUseLabel, "Use Constant Label", {41, 81, 91, 13}},
    {Kind::RadioButton, Dlg::kUseDevice, "Use Destination Device", {34, 95, 107, 12}},
    {Kind::Edit, Dlg::kEdit, "", {145, 85, 67, 12}},
    {Kind::Static, Dlg::kEditCaption, "Constant Label", {145, 100, 66, 9}},
    {Kind::Static, IDC_STATIC, "Character Color", {39, 138, 42, 17}},
    {Kind::ComboBox, Dlg::kColour, "", {83, 141, 51, 12}, Style::kDropDownList},
    {Kind::CheckBox, Dlg::kFlashing, "Flashing Characters", {40, 157, 93, 14}},
    {Kind::CheckBox, Dlg::kLedBar, "Enable", {171, 142, 41, 17}},
    {Kind::PushButton, IDOK, "OK", {210, 7, 50, 14}},
    {Kind::PushButton, IDCANCEL, "Cancel", {210, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{"ZEBUMD Section Editor", 267, 199, kControls};

const char* const kColours[] = {"Red", "Green", "Orange"};
} // namespace

CZebUmdCharSegmentDlg::CZebUmdCharSegmentDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    // Build comes first, since the Control lookups below need the widgets it creates.
    Build(kTemplate);
    colours_ = Control<QComboBox>(kColour);
    firstCells_ = Control<QComboBox>(kFirstCell);
    lastCells_ = Control<QComboBox>(kLastCell);
    edit_ = Control<QLineEdit>(kEdit);
    caption_ = Control<QLabel>(kEditCaption);
    // The clicked signal comes from the user and not from setChecked, so OnInitDialog has to call
    // ShowLabel or ShowDevice itself.
    connect(Control<QAbstractButton>(kUseLabel), &QAbstractButton::clicked, this, [this] { ShowLabel(); });
    connect(Control<QAbstractButton>(kUseDevice), &QAbstractButton::clicked, this, [this] { ShowDevice(); });
}

bool CZebUmdCharSegmentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool tally = values.kind == UmdSectionArgs::kTallyEvent;
    // A tally event overwrites the source and colour in values, so OK returns these even if the
    // section came in with others.
    if (tally)
    {
        values.sourceChoice = 1;
        values.colourName = "Red";
        colours_->addItem("Red");
    }
    else
    {
        for (const char* colour : kColours)
            colours_->addItem(colour);
        // A colour name outside the list would leave nothing selected; the comparison is
        // case-sensitive, so "red" also becomes "Red".
        if (colours_->findText(QString::fromStdString(values.colourName)) < 0)
            values.colourName = "Red";
    }
    colours_->setCurrentIndex(colours_->findText(QString::fromStdString(values.colourName)));
    // Flashing and the colour list stay enabled for a tally event.
    for (int id : {kLedBar, kUseLabel, kUseDevice})
        Control(id)->setEnabled(!tally);
    Control<QAbstractButton>(kFlashing)->setChecked(values.flashing);
    Control<QAbstractButton>(kLedBar)->setChecked(values.ledBar);
    // Any choice other than 1 counts as the device.
    const bool label = values.sourceChoice == 1;
    Control<QAbstractButton>(label ? kUseLabel : kUseDevice)->setChecked(true);
    (label ? ShowLabel() : ShowDevice());
    FillCellList(firstCells_, values.firstCell);
    FillCellList(lastCells_, values.lastCell);
    return true;
}

// Cells count from 1 and list indexes from 0, so cell 3 is index 2. A selected cell of 0 gives
// index -1, which leaves the list without a selection.
void CZebUmdCharSegmentDlg::FillCellList(QComboBox* list, int selected)
{
    for (int cell = 1; cell <= values.cellCount; ++cell)
        list->addItem(QString::number(cell));
    list->setCurrentIndex(selected - 1);
}

// Switching shows the texts the dialog opened with, not what was typed.
void CZebUmdCharSegmentDlg::ShowLabel()
{
    caption_->setText("Constant Label");
    edit_->setText(QString::fromStdString(values.constantLabel));
}

// Reads values, which keep the opening texts until OnOK stores new ones.
void CZebUmdCharSegmentDlg::ShowDevice()
{
    caption_->setText("Assigned Device Name");
    edit_->setText(QString::fromStdString(values.deviceName));
}

// The label and a destination's name begin their lines of the display
// text, so a text those lines cannot give back is refused; so is a name
// that no destination has, which the text could not keep at all.
std::string CZebUmdCharSegmentDlg::Refusal(bool label, const std::string& typed) const
{
    // The check for the start of a line applies to both sources. A label, an empty name, or a
    // dialog without an isDestination test needs no further check.
    const std::string refusal = SeparatedFieldText::LineStartRefusal(label ? "label" : "device name", typed);
    if (!refusal.empty() || label || typed.empty() || !values.isDestination)
        return refusal;
    return values.isDestination(typed) ? std::string()
                                       : Format("There is no destination device named %s.", typed.c_str());
}

void CZebUmdCharSegmentDlg::OnOK()
{
    const bool label = Control<QAbstractButton>(kUseLabel)->isChecked();
    const std::string typed = edit_->text().toStdString();
    const std::string refusal = Refusal(label, typed);
    // The dialog stays open with the typed text in place and the cursor back in the field.
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        edit_->setFocus();
        return;
    }
    values.sourceChoice = label ? 1 : 2;
    // A list without a selection has an empty text that converts to no number; the cell from
    // before is then kept instead of the 0 that toInt returns.
    bool number = false;
    const int first = firstCells_->currentText().toInt(&number);
    values.firstCell = number ? first : values.firstCell;
    const int last = lastCells_->currentText().toInt(&number);
    // Only the text of the chosen source is replaced below; the other keeps its opening value.
    values.lastCell = number ? last : values.lastCell;
    (label ? values.constantLabel : values.deviceName) = typed;
    values.colourName = colours_->currentText().toStdString();
    values.flashing = Control<QAbstractButton>(kFlashing)->isChecked();
    values.ledBar = Control<QAbstractButton>(kLedBar)->isChecked();
    // Ends the dialog, so it comes after values are complete.
    CDialog::OnOK();
}
