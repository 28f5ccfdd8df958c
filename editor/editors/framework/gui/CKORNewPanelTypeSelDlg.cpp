#include "CKORNewPanelTypeSelDlg.h"

#include "MessageBox.h"
#include "Win1252.h"

#include <QComboBox>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, IDOK, "OK", {157, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {157, 24, 50, 14}},
    {ControlKind::ComboBox, CKORNewPanelTypeSelDlg::kModel, "", {7, 7, 140, 14}},
};
constexpr DialogTemplate kTemplate{"Panel Type", 214, 286, kControls};

} // namespace

CKORNewPanelTypeSelDlg::CKORNewPanelTypeSelDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    combo_ = Control<QComboBox>(kModel);
}

bool CKORNewPanelTypeSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const char* text : kModels)
        combo_->addItem(FromWin1252(text));
    combo_->model()->sort(0);
    combo_->setCurrentIndex(combo_->findText(QStringLiteral("Unknown")));
    return true;
}

void CKORNewPanelTypeSelDlg::OnOK()
{
    model = ToWin1252(combo_->currentText());
    CDialog::OnOK();
}
