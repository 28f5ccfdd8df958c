/*
 * Edits which events clear the temporary files, as a short list of check boxes. OnInitDialog fills
 * the list from events, and DoDataExchange reads the checks back on saving. In between, the
 * itemChanged handler keeps at most one row checked; having none checked is allowed.
 */
#include "CClrTempEventsDlg.h"

#include "MessageBox.h"
#include "SettingsLists.h"

#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Clear Temp Files Events:", {7, 7, 120, 10}},
    {ControlKind::ListBox, CClrTempEventsDlg::kEvents, "", {7, 19, 150, 40}},
    {ControlKind::PushButton, IDOK, "OK", {167, 19, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {167, 37, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Clear Temp Files Settings", 224, 66, kControls};

} // namespace

CClrTempEventsDlg::CClrTempEventsDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    auto* list = Control<QListWidget>(kEvents);
    connect(list, &QListWidget::itemChanged, this,
            [this, list](QListWidgetItem* item)
            {
                // Only a row that becomes checked acts. The unchecking in UncheckTheOther raises
                // itemChanged again, but for unchecked rows, so the recursion ends there.
                if (item->checkState() == Qt::Checked)
                    UncheckTheOther(list->row(item));
            });
}

bool CClrTempEventsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SettingsLists::FillEvents(*Control<QListWidget>(kEvents), events);
    return true;
}

void CClrTempEventsDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate)
        SettingsLists::ReadEvents(*Control<QListWidget>(kEvents), events);
}

void CClrTempEventsDlg::UncheckTheOther(int caretRow)
{
    auto* list = Control<QListWidget>(kEvents);
    for (int row = 0; row < list->count(); ++row)
    {
        if (row != caretRow)
            list->item(row)->setCheckState(Qt::Unchecked);
    }
}
