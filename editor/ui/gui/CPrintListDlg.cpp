/*
 * Asks how a list is to be printed and, for destinations printed by levels, takes a column width
 * from 10 to 32. The width lives in the shared settings, not in the dialog: opening clamps and
 * shows it, and OK checks the typed text and writes it back before the document saves its
 * settings. Each change of a radio button runs the rule that shows or hides the width field.
 */
#include "CPrintListDlg.h"

#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "Format.h"
#include "MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace
{
// The width label and field start hidden; ShowColumnSize alone reveals them.
constexpr DialogControl kControls[] = {
    {ControlKind::RadioButton, CPrintListDlg::kPrintLevels, "Print Levels (Default)", {14, 12, 150, 10}},
    {ControlKind::RadioButton, CPrintListDlg::kPrintLongNames, "Print Long name and Description", {14, 28, 150, 10}},
    {ControlKind::Static,
     CPrintListDlg::kColumnSizeLabel,
     "Level Columns Size:",
     {26, 46, 92, 10},
     ControlStyle::kHidden},
    {ControlKind::Edit,
     CPrintListDlg::kColumnSize,
     "",
     {122, 44, 24, 13},
     ControlStyle::kHidden | ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {40, 70, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {100, 70, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Printing Options", 190, 92, kControls};
} // namespace

CPrintListDlg::CPrintListDlg(int listMode, QWidget* parent) : CDialog(kResourceId, parent), listMode_(listMode)
{
    Build(kTemplate);
    for (const int radio : {kPrintLevels, kPrintLongNames})
        connect(Control<QRadioButton>(radio), &QRadioButton::toggled, this, [this] { ShowColumnSize(); });
}

bool CPrintListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (IsDestinationMode())
    {
        // A reference, so the clamp changes the setting itself: a stored 5 becomes 10 and a stored
        // 40 becomes 32.
        int& size = TheSettings().printDestinationColumnSize;
        size = std::clamp(size, kMinColumnSize, kMaxColumnSize);
        Control<QLineEdit>(kColumnSize)->setText(QString::number(size));
        Control<QLineEdit>(kColumnSize)->setMaxLength(2);
    }
    Control<QRadioButton>(kPrintLevels)->setChecked(true);
    // toggled fires only on a change, so the visibility is also set directly for a button that was
    // already checked.
    ShowColumnSize();
    return true;
}

void CPrintListDlg::ShowColumnSize()
{
    const bool shown = IsDestinationMode() && Control<QRadioButton>(kPrintLevels)->isChecked();
    Control<QLabel>(kColumnSizeLabel)->setVisible(shown);
    Control<QLineEdit>(kColumnSize)->setVisible(shown);
}

bool CPrintListDlg::TakeColumnSize()
{
    QLineEdit* edit = Control<QLineEdit>(kColumnSize);
    int& size = TheSettings().printDestinationColumnSize;
    // A blank field falls back to the stored width.
    if (edit->text().isEmpty())
        edit->setText(QString::number(size));
    // Text that does not start with a number gives 0, which the range test refuses.
    const int value = std::atoi(edit->text().toLatin1().constData());
    if (value > kMaxColumnSize || value < kMinColumnSize)
    {
        ShowMessageBox(Format("The Level column size must be <= %d and >= %d ", kMaxColumnSize, kMinColumnSize), MB_OK);
        edit->setFocus();
        return false;
    }
    size = value;
    return true;
}

void CPrintListDlg::OnOK()
{
    longNames_ = Control<QRadioButton>(kPrintLongNames)->isChecked();
    // With long names the width is not read at all. A refused width returns before CDialog::OnOK,
    // so the dialog stays open.
    if (IsDestinationMode() && !longNames_ && !TakeColumnSize())
        return;
    if (CVarcApp* app = CVarcApp::Instance(); app && app->GetDocument())
        app->GetDocument()->SaveSettings();
    CDialog::OnOK();
}
