/*
 * Offers the panels a template can be taken from and records the pick in the caller's record.
 * TemplatePanelChoice decides which entries exist, which one is preselected and what a choice does
 * to the record; the dialog only converts text and handles the list.
 */
#include "CTemplatePanelSelectDlg.h"

#include "MessageBox.h"
#include "TemplatePanelChoice.h"
#include "TemplatePanelSelectArgs.h"
#include "Win1252.h"

#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::ListBox, CTemplatePanelSelectDlg::kList, "", {7, 7, 130, 110}},
    {ControlKind::PushButton, IDOK, "OK", {145, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {145, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Select Panel For Template", 202, 124, kControls};

} // namespace

CTemplatePanelSelectDlg::CTemplatePanelSelectDlg(TemplatePanelSelectArgs& args, QWidget* parent)
    : CDialog(kResourceId, parent), args_(args)
{
    Build(kTemplate);
}

bool CTemplatePanelSelectDlg::OnInitDialog()
{
    auto* list = Control<QListWidget>(kList);
    const std::vector<std::string> entries = TemplatePanelChoice::Entries(args_);
    for (const std::string& entry : entries)
        list->addItem(FromWin1252(entry));
    // The index refers to the entries vector, so the list must keep the same order and must not be
    // sorted.
    list->setCurrentRow(TemplatePanelChoice::InitialSelection(entries, args_.templateName));
    return true;
}

void CTemplatePanelSelectDlg::OnOK()
{
    const QListWidgetItem* selected = Control<QListWidget>(kList)->currentItem();
    // A list can have a current item that is not selected. Without a selected item the record is
    // left alone, yet the dialog still ends with IDOK.
    if (selected != nullptr && selected->isSelected())
        TemplatePanelChoice::Choose(args_, ToWin1252(selected->text()));
    EndDialog(IDOK);
}
