/*
 * Shows one row per level with a combo for its assignment, and applies the picks on OK only when
 * no name is chosen twice. The cells hold the picks while the dialog is open: the list asks for
 * the combo's entries through SendMessage, Chosen reads the cells back, and assignment_ checks and
 * applies them. A duplicate fills the error list instead, and selecting its line colours the cells
 * with that name.
 */
#include "CLogtoPhy.h"

#include "CQVListCtrl.h"
#include "ListControlPlacement.h"
#include "MessageBox.h"
#include "QVListRules.h"
#include "Win1252.h"

#include <QListWidget>

namespace
{

constexpr int kRowHeight = 24;
constexpr int kWidthUnits = 210;

constexpr DialogControl kControls[] = {
    {ControlKind::ListView, CLogtoPhy::kList, "", {7, 7, 260, 200}},
    {ControlKind::ListBox, CLogtoPhy::kErrors, "", {7, 212, 260, 30}, ControlStyle::kHidden},
    {ControlKind::PushButton, CLogtoPhy::kSetDefaults, "Set Defaults", {275, 7, 60, 14}},
    {ControlKind::PushButton, IDOK, "OK", {275, 175, 60, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {275, 193, 60, 14}},
};
constexpr DialogTemplate kTemplate{"Logical to Physical Level Assignment", 342, 248, kControls};

} // namespace

CLogtoPhy::CLogtoPhy(const LevelAssignment::Names& physicalNames, int rows, const LevelAssignment::Map& assignment,
                     QWidget* parent)
    : CDialog(kResourceId, parent), assignment_(physicalNames, rows, assignment), physicalNames_(physicalNames)
{
    Build(kTemplate);
    list_ = ReplaceWithListCtrl(Control(kList));
    connect(Control<QListWidget>(kErrors), &QListWidget::currentRowChanged, this, [this] { OnErrorSelected(); });
}

bool CLogtoPhy::OnInitDialog()
{
    list_->SetOwnerTarget(this);
    list_->setColumnCount(3);
    list_->setHorizontalHeaderLabels({"", "Physical Level Assignments", "Logical Level Assignments"});
    // Whole pixels per width unit: a viewport 640 pixels wide gives 640 / 210 = 3, so the columns
    // become 84, 459 and 459 pixels wide. Below 210 pixels the unit is 0.
    const int unit = list_->viewport()->width() / kWidthUnits;
    list_->setColumnWidth(0, 28 * unit);
    list_->setColumnWidth(1, 153 * unit);
    list_->setColumnWidth(kChoiceColumn, 153 * unit);
    list_->SetColumnEditor(0, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    list_->SetColumnEditor(1, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    list_->SetColumnEditor(kChoiceColumn, ColumnEditor::kCombo, QVListRules::kDefaultComboStyle | 3, -1, "",
                           kRowHeight);
    list_->setRowCount(assignment_.Rows());
    for (int row = 0; row < assignment_.Rows(); ++row)
    {
        list_->SetCellText(row, 0, std::to_string(row + 1));
        list_->SetCellText(row, 1, physicalNames_[static_cast<size_t>(row)]);
        list_->SetCellText(row, kChoiceColumn, assignment_.Shown(row));
    }
    list_->setFocus();
    return true;
}

// Answers the list's request for combo entries. lParam holds the address of the caller's string
// vector, which is emptied first, so that a column without choices gets none. The low byte of
// wParam is the column: 0x0102 & 0xFF gives 2, the choice column. The entries travel through the
// vector, and the result is 0 in every case.
std::intptr_t CLogtoPhy::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (message != QVListRules::kFillChoices)
        return 0;
    auto& choices = *reinterpret_cast<std::vector<std::string>*>(lParam);
    choices.clear();
    if (static_cast<int>(wParam & 0xFF) == kChoiceColumn)
        choices = assignment_.Choices();
    return 0;
}

LevelAssignment::Names CLogtoPhy::Chosen() const
{
    LevelAssignment::Names chosen;
    for (int row = 0; row < assignment_.Rows(); ++row)
        chosen[static_cast<size_t>(row)] = list_->CellText(row, kChoiceColumn);
    return chosen;
}

void CLogtoPhy::OnSetDefaults()
{
    // An open editor is dropped rather than committed, so that its text does not land over the
    // defaults. The colours go too, as they marked names that are now replaced.
    list_->CancelInPlaceEdit();
    list_->ClearCellColours();
    const LevelAssignment::Names shown = assignment_.SetDefaults();
    for (int row = 0; row < assignment_.Rows(); ++row)
        list_->SetCellText(row, kChoiceColumn, shown[static_cast<size_t>(row)]);
}

void CLogtoPhy::OnErrorSelected()
{
    // Old colours go first, so only the cells of the current line's name end up marked. With no
    // current line the name is empty and the cells stay uncoloured.
    list_->ClearCellColours();
    const QListWidgetItem* line = Control<QListWidget>(kErrors)->currentItem();
    const std::string name =
        line == nullptr ? std::string() : LevelAssignment::NameInErrorLine(ToWin1252(line->text()));
    if (!name.empty())
        for (int row = 0; row < list_->rowCount(); ++row)
            if (list_->CellText(row, kChoiceColumn) == name)
                list_->SetCellColour(row, kChoiceColumn, kErrorColour);
    list_->viewport()->update();
}

// Only the first duplicate is reported; the dialog stays open on it.
void CLogtoPhy::OnOK()
{
    // Text still in an open editor must reach its cell before Chosen reads the cells, or the last
    // pick would be missed.
    list_->CommitInPlaceEditors();
    auto* errors = Control<QListWidget>(kErrors);
    errors->clear();
    const LevelAssignment::Names chosen = Chosen();
    const std::string duplicate = assignment_.FindDuplicate(chosen);
    if (!duplicate.empty())
    {
        errors->addItem(FromWin1252(LevelAssignment::ErrorLine(duplicate)));
        errors->show();
        // The list was just cleared and had no current row, so choosing row 0 is a change and runs
        // OnErrorSelected, which colours the duplicate cells.
        errors->setCurrentRow(0);
        list_->clearSelection();
        return;
    }
    assignment_.Apply(chosen);
    EndDialog(IDOK);
}

void CLogtoPhy::OnCommand(int id)
{
    if (id == kSetDefaults)
        OnSetDefaults();
}
