/*
 * Asks for a number of copies, starting from the value the caller left in count. A blank entry or
 * one above the room left up to limit shows a message and keeps the dialog open; otherwise count
 * holds the result when the dialog ends with IDOK.
 */
#include "CAddMultipleFuncDlg.h"

#include "CConfNameFormatter.h"
#include "Format.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QCursor>
#include <QLineEdit>

#include <cstdlib>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Number of this function to insert:", {8, 10, 135, 10}},
    {ControlKind::Edit, CAddMultipleFuncDlg::kCount, "", {146, 8, 40, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {82, 28, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {136, 28, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Multiple Inserts", 194, 50, kControls};

} // namespace

CAddMultipleFuncDlg::CAddMultipleFuncDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

// The dialog opens with its right edge just past the mouse pointer.
bool CAddMultipleFuncDlg::OnInitDialog()
{
    const QPoint pointer = QCursor::pos();
    move(pointer.x() - width() + 10, pointer.y());
    Control<QLineEdit>(kCount)->setText(QString::number(count));
    return true;
}

void CAddMultipleFuncDlg::OnOK()
{
    auto* edit = Control<QLineEdit>(kCount);
    std::string text = ToWin1252(edit->text());
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimLeading);
    if (text.empty())
    {
        ShowMessageBox("Number cannot be blank");
        edit->setFocus();
        return;
    }
    count = std::atoi(text.c_str());
    // Both nextRow and limit are usable rows, hence the + 1: with limit 50 and nextRow 48, three
    // copies fit.
    const int maximum = limit - nextRow + 1;
    if (count > maximum)
    {
        ShowMessageBox(Format("Function cannot be inserted more than %d", maximum));
        // The field gets the maximum too, so pressing OK again without an edit is accepted.
        count = maximum;
        edit->setText(QString::number(maximum));
        edit->setFocus();
        return;
    }
    EndDialog(IDOK);
}
