#include "CPrgPanelsByAreaDlg.h"

#include "MessageBox.h"
#include "Win1252.h"

#include <QComboBox>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Select Area:", {10, 16, 50, 10}},
    // Only a listed area can be chosen: a typed name that is no area would
    // be refused at OK, so typing picks among the listed areas instead.
    {ControlKind::ComboBox, CPrgPanelsByAreaDlg::kArea, "", {62, 14, 120, 13}, ControlStyle::kDropDownList},
    {ControlKind::PushButton, IDOK, "Ok", {38, 44, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {104, 44, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Program Panels By Area", 192, 66, kControls};

} // namespace

CPrgPanelsByAreaDlg::CPrgPanelsByAreaDlg(int mode, std::vector<std::string> areas, QWidget* parent)
    : CDialog(kResourceId, parent), mode_(mode), areas_(std::move(areas))
{
    Build(kTemplate);
    combo_ = Control<QComboBox>(kArea);
}

bool CPrgPanelsByAreaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const std::string& area : areas_)
        combo_->addItem(FromWin1252(area));
    combo_->setCurrentIndex(-1);
    chosenArea_.clear();
    setWindowTitle(mode_ == 0 ? "Program Panels by Area" : "Set Selected Panels Areas");
    return true;
}

void CPrgPanelsByAreaDlg::OnOK()
{
    if (combo_->currentIndex() >= 0)
        chosenArea_ = ToWin1252(combo_->itemText(combo_->currentIndex()));
    CDialog::OnOK();
}
