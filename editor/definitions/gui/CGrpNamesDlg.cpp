/*
 * Edits the 8-character and the 4-character group tables side by side in two lists of index, name
 * and extension size. Both lists share the same methods, and the list8 flag selects the control,
 * the table and the name width. The lists are the working copy: adding, deleting, sorting and size
 * edits change their cells, while the model is consulted for the device names that use a group.
 * OnOK then writes both lists back to the model.
 */
#include "CGrpNamesDlg.h"

#include "CAddGrpNameDlg.h"
#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CQVListCtrl.h"
#include "CWindowMessageTarget.h"
#include "ColumnEditor.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "GroupNameRules.h"
#include "GroupUse.h"
#include "MessageBox.h"
#include "QVListRules.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>
#include <set>
#include <strings.h>

namespace
{

using Dlg = CGrpNamesDlg;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "8 Character Group Names", {8, 6, 120, 10}},
    {ControlKind::PushButton, Dlg::kAdd8, "Add", {8, 130, 50, 14}},
    {ControlKind::PushButton, Dlg::kDelete8, "Delete", {62, 130, 50, 14}},
    {ControlKind::Static, IDC_STATIC, "Max. 8 Char. value:", {8, 148, 86, 12}, ControlStyle::kCenterVertical},
    {ControlKind::Edit, Dlg::kSample8, "", {96, 148, 56, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "4 Character Group Names", {160, 6, 120, 10}},
    {ControlKind::PushButton, Dlg::kAdd4, "Add", {160, 130, 50, 14}},
    {ControlKind::PushButton, Dlg::kDelete4, "Delete", {214, 130, 50, 14}},
    {ControlKind::Static, IDC_STATIC, "Max. 4 Char. value:", {160, 148, 86, 12}, ControlStyle::kCenterVertical},
    {ControlKind::Edit, Dlg::kSample4, "", {248, 148, 48, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, IDOK, "OK", {200, 170, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {254, 170, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Edit Group Names", 312, 192, kControls};
constexpr DialogRect kList8Rect{8, 18, 144, 108};
constexpr DialogRect kList4Rect{160, 18, 144, 108};
constexpr int kRowHeight = 20;
constexpr int kIdColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kSizeColumn = 2;

int Table(bool list8)
{
    return list8 ? CJR4GroupTables::kGroupTable : CJR4GroupTables::kGroup4Table;
}

int Width(bool list8)
{
    return list8 ? DeviceNameRules::kWidth8 : DeviceNameRules::kWidth4;
}

} // namespace

CGrpNamesDlg::CGrpNamesDlg(CJR4Editor& model, CDeviceListModel& list, QWidget* parent)
    : CDialog(kResourceId, parent), model_(model), list_(list)
{
    Build(kTemplate);
    for (bool list8 : {true, false})
    {
        auto* groups = new CQVListCtrl(this);
        groups->setObjectName(ControlName(list8 ? kList8 : kList4));
        groups->setGeometry(DialogUnits::ToPixels(list8 ? kList8Rect : kList4Rect));
        (list8 ? list8_ : list4_) = groups;
        // The targets live on the heap behind unique_ptr, so the raw pointer given to the control
        // stays valid when the vector grows. list8 is captured by value and tells the handler
        // which list sent the message.
        targets_.push_back(std::make_unique<CWindowMessageTarget>(
            [this, list8](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
            { return OnListMessage(list8, message, wParam, lParam); }));
        groups->SetOwnerTarget(targets_.back().get());
        connect(groups, &QTableWidget::cellClicked, this, [this, list8](int row, int) { OnGroupClick(list8, row); });
        connect(groups->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, list8](int column) { OnColumnClick(list8, column); });
    }
}

CGrpNamesDlg::~CGrpNamesDlg() = default;

bool CGrpNamesDlg::OnInitDialog()
{
    modified_ = false;
    for (bool list8 : {true, false})
    {
        InitGroupList(list8);
        FillGroupList(list8);
    }
    return true;
}

void CGrpNamesDlg::InitGroupList(bool list8)
{
    CQVListCtrl& groups = List(list8);
    groups.setColumnCount(3);
    groups.setHorizontalHeaderLabels({"Index", "Group Names ", "Ext. Size"});
    groups.setColumnWidth(kIdColumn, 40);
    groups.setColumnWidth(kNameColumn, 116);
    groups.setColumnWidth(kSizeColumn, 54);
    groups.SetColumnEditor(kIdColumn, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    // Index and name have no editor, so the extension size is the one value changed in place.
    groups.SetColumnEditor(kNameColumn, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    groups.SetColumnEditor(kSizeColumn, ColumnEditor::kEdit, 0, 1, "01234567", kRowHeight);
}

void CGrpNamesDlg::FillGroupList(bool list8)
{
    CQVListCtrl& groups = List(list8);
    groups.setRowCount(0);
    // The cells hold text, so ids and sizes become strings here and are read back with atoi
    // elsewhere.
    for (const GroupName& group : model_.Groups().Table(Table(list8)).Records())
    {
        const int row = groups.rowCount();
        groups.insertRow(row);
        groups.SetCellText(row, kIdColumn, std::to_string(group.id));
        groups.SetCellText(row, kNameColumn, group.name);
        groups.SetCellText(row, kSizeColumn, std::to_string(group.extensionSize));
    }
}

void CGrpNamesDlg::OnGroupClick(bool list8, int row)
{
    ShowSample(list8, row);
}

void CGrpNamesDlg::ShowSample(bool list8, int row)
{
    const CQVListCtrl& groups = List(list8);
    // atoi gives 0 for an empty cell, so a missing size is treated as 0.
    const int size = std::atoi(groups.CellText(row, kSizeColumn).c_str());
    const std::string sample = DeviceNameRules::MaximumValue(groups.CellText(row, kNameColumn), "", Width(list8), size);
    Control<QLineEdit>(list8 ? kSample8 : kSample4)->setText(FromWin1252(sample));
}

std::intptr_t CGrpNamesDlg::OnListMessage(bool list8, unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Only an edit of the size column matters. wParam 0x00050002 means row 5, column 2: the column
    // is the low byte and the row starts at bit 16. lParam then points to the text before the
    // edit.
    if (message == QVListRules::kCellChanged && (wParam & 0xFF) == kSizeColumn)
        OnSizeEdited(list8, static_cast<int>(wParam >> 16), *reinterpret_cast<const std::string*>(lParam));
    return 0;
}

// Accepts a new extension size only between the minimum worked out from the device names in use
// and the room that the group name leaves. The cell already holds the new text, so a refusal has
// to put the previous one back.
void CGrpNamesDlg::OnSizeEdited(bool list8, int row, const std::string& previous)
{
    CQVListCtrl& groups = List(list8);
    const int length = static_cast<int>(groups.CellText(row, kNameColumn).size());
    const int size = std::atoi(groups.CellText(row, kSizeColumn).c_str());
    const int id = std::atoi(groups.CellText(row, kIdColumn).c_str());
    GroupName stored;
    // An id that the model does not know keeps the minimum at 0.
    int minimum = 0;
    if (model_.GetGroupName(id, stored, Table(list8)))
        minimum = GroupNameRules::MinExtension(GroupUse::DeviceNames(list_, model_, id, list8), stored.extensionSize);
    // With a width of 8 and the name "PUMP" the maximum is 8 - 4 = 4, so 4 can be accepted and 5
    // is refused.
    const int maximum = Width(list8) - length;
    if (size > maximum || size < minimum)
    {
        ShowMessageBox(Format("The extension size can not be more than: %d  or less than  %d", maximum, minimum));
        groups.SetCellText(row, kSizeColumn, previous);
        groups.StartCellEdit(row, kSizeColumn);
        return;
    }
    modified_ = true;
    ShowSample(list8, row);
}

void CGrpNamesDlg::OnCommand(int id)
{
    if (id == kAdd8 || id == kAdd4)
        OnAddGroup(id == kAdd8);
    else if (id == kDelete8 || id == kDelete4)
        DeleteGroups(id == kDelete8);
}

void CGrpNamesDlg::OnAddGroup(bool list8)
{
    CQVListCtrl& groups = List(list8);
    CAddGrpNameDlg add(this);
    // tableFlag runs the other way round from list8: 0 stands for the 8-character list and 1 for
    // the 4-character one.
    add.tableFlag = list8 ? 0 : 1;
    add.groupList = &groups;
    if (add.DoModal() != IDOK)
        return;
    // The ids come from the rows and not from the model, so groups added earlier in this dialog
    // count when the next id is chosen.
    std::vector<int> ids;
    for (int row = 0; row < groups.rowCount(); ++row)
        ids.push_back(std::atoi(groups.CellText(row, kIdColumn).c_str()));
    const int row = groups.rowCount();
    groups.insertRow(row);
    groups.SetCellText(row, kIdColumn, std::to_string(GroupNameRules::NextGroupId(ids)));
    groups.SetCellText(row, kNameColumn, add.groupName);
    groups.SetCellText(row, kSizeColumn, add.extensionSize);
    modified_ = true;
}

// Each group in use is reported once; the others of the selection go.
void CGrpNamesDlg::DeleteGroups(bool list8)
{
    CQVListCtrl& groups = List(list8);
    std::set<int> selected;
    for (const QModelIndex& index : groups.selectionModel()->selectedRows())
        selected.insert(index.row());
    if (selected.empty())
    {
        ShowMessageBox("Select Grpname to delete first");
        return;
    }
    const std::string question = selected.size() == 1 ? Format("Do you want to delete this Group name: %s?",
                                                               groups.CellText(*selected.begin(), kNameColumn).c_str())
                                                      : std::string("Do you want to delete these Group names?");
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Going from the last row to the first keeps the remaining row numbers valid after each
    // removal. The set supplies them in ascending order and without duplicates.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
    {
        const int id = std::atoi(groups.CellText(*row, kIdColumn).c_str());
        if (!GroupUse::DeviceNames(list_, model_, id, list8).empty())
        {
            ShowMessageBox(Format("The Group Name: %s can't be deleted, It has devices associated to it.",
                                  groups.CellText(*row, kNameColumn).c_str()));
            continue;
        }
        groups.removeRow(*row);
        modified_ = true;
        // The sample showed a clicked group, which may be gone now.
        Control<QLineEdit>(list8 ? kSample8 : kSample4)->clear();
    }
}

// Sorts by the clicked column: the cell texts are copied out, sorted and written back over the
// same rows. Whole rows move together, so an id keeps its name and size.
void CGrpNamesDlg::OnColumnClick(bool list8, int column)
{
    if (column < 0 || column > kSizeColumn)
        return;
    CQVListCtrl& groups = List(list8);
    groups.setFocus();
    std::vector<std::array<std::string, 3>> rows;
    for (int row = 0; row < groups.rowCount(); ++row)
        rows.push_back({groups.CellText(row, 0), groups.CellText(row, 1), groups.CellText(row, 2)});
    // The flag holds the direction for this click and is flipped afterwards, so the next use of
    // the column sorts the other way.
    const bool descending = descending_[static_cast<size_t>(column)];
    const auto before = [column](const std::array<std::string, 3>& a, const std::array<std::string, 3>& b)
    {
        const auto at = static_cast<size_t>(column);
        // Names compare without regard to case. Index and size compare as numbers, since as text
        // "10" would come before "9".
        if (column == kNameColumn)
            return strcasecmp(a[at].c_str(), b[at].c_str()) < 0;
        return std::atoi(a[at].c_str()) < std::atoi(b[at].c_str());
    };
    // Descending order swaps the arguments instead of negating the result: a negated comparison
    // would be true for equal rows and break the strict ordering that stable_sort requires. Equal
    // rows keep their earlier order in both directions.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return descending ? before(b, a) : before(a, b); });
    descending_[static_cast<size_t>(column)] = !descending;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int cell = 0; cell < 3; ++cell)
            groups.SetCellText(row, cell, rows[static_cast<size_t>(row)][static_cast<size_t>(cell)]);
    groups.horizontalHeader()->setSortIndicatorShown(true);
    groups.horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Replaces one table of the model with the rows of its list. The old records are cleared first, so
// deleted groups disappear and kept ones are not added a second time. Rows are added in the order
// shown, which a column sort may have changed.
void CGrpNamesDlg::StoreTable(bool list8)
{
    const int table = Table(list8);
    model_.Groups().ResetGroupRecords(table);
    model_.Groups().ClearGroups(table);
    const CQVListCtrl& groups = List(list8);
    for (int row = 0; row < groups.rowCount(); ++row)
    {
        GroupName group{std::atoi(groups.CellText(row, kIdColumn).c_str()), groups.CellText(row, kNameColumn),
                        std::atoi(groups.CellText(row, kSizeColumn).c_str())};
        if (list8)
            model_.AddGroup(group);
        else
            model_.AddGroup4(group);
    }
}

void CGrpNamesDlg::OnOK()
{
    // Open cell editors are committed in both lists first, so that a size still being typed is in
    // its cell when the tables are stored.
    list8_->CommitInPlaceEditors();
    list4_->CommitInPlaceEditors();
    StoreTable(true);
    StoreTable(false);
    EndDialog(IDOK);
}
