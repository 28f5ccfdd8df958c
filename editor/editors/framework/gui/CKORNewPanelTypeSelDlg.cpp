/*
 * Fills a sorted list with the panel models and keeps the chosen text in model when OK or a
 * double-click ends the dialog.
 */
#include "CKORNewPanelTypeSelDlg.h"

#include "MessageBox.h"
#include "Win1252.h"

#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, IDOK, "OK", {157, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {157, 24, 50, 14}},
    {ControlKind::ListBox, CKORNewPanelTypeSelDlg::kModel, "", {7, 7, 140, 272}},
};
constexpr DialogTemplate kTemplate{"Panel Type", 214, 286, kControls};

} // namespace

CKORNewPanelTypeSelDlg::CKORNewPanelTypeSelDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    list_ = Control<QListWidget>(kModel);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item)
            {
                // OnOK reads the current item, so the double-clicked one is made current first.
                list_->setCurrentItem(item);
                OnOK();
            });
}

bool CKORNewPanelTypeSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const char* text : kModels)
        list_->addItem(FromWin1252(text));
    list_->sortItems();
    // Looked up by text because sorting has moved it; kModels must keep this entry, as front needs
    // a non-empty result.
    list_->setCurrentItem(list_->findItems(QStringLiteral("Unknown"), Qt::MatchExactly).front());
    return true;
}

void CKORNewPanelTypeSelDlg::OnOK()
{
    model = list_->currentItem() != nullptr ? ToWin1252(list_->currentItem()->text()) : std::string();
    CDialog::OnOK();
}
