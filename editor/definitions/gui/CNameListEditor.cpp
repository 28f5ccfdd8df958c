/*
 * Lets the user add, delete and sort names in a list widget that is itself the working copy of a
 * model table. Opening fills the list from StoredRows and marks the ids found there as used in the
 * pool. Adds draw ids from the pool and deletes mark them there, so list and pool have to change
 * together. OK reads the list back through Rows, hands it to StoreRows and then calls
 * RemoveMembership for the ids the pool holds as deleted. The derived editor supplies those three
 * steps, and its Setup the texts, control ids and id range.
 */
#include "CNameListEditor.h"

#include "CConfNameFormatter.h"
#include "CQVListCtrl.h"
#include "ColumnEditor.h"
#include "Format.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"
#include "Win1252.h"
#include "XButton.h"

#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>
#include <set>
#include <strings.h>
#include <vector>

namespace
{

// The list fills the dialog's width inside these margins.
constexpr int kListMargin = 8;
constexpr int kListTop = 44;
constexpr int kListHeight = 120;
constexpr uint32_t kTinted = 0xE0FFFF;
constexpr int kRowHeight = 24;

// Numbers: the first row after the second when it is greater, else before.
bool Before(const CNameListEditor::Row& a, const CNameListEditor::Row& b, int column)
{
    if (column == 1)
        return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    // Column 0 is the index, columns 2 and 3 are ids[0] and ids[1], hence the minus 2. Compared as
    // numbers, "9" comes before "10"; as texts they would be the other way round.
    const std::string& first = column == 0 ? a.index : a.ids[static_cast<size_t>(column - 2)];
    const std::string& second = column == 0 ? b.index : b.ids[static_cast<size_t>(column - 2)];
    return std::atoi(first.c_str()) < std::atoi(second.c_str());
}

} // namespace

// The sort directions belong to the caller and are held by reference, so they outlast the dialog
// and must live at least as long as it does. The same goes for the dialog template inside the
// copied setup.
CNameListEditor::CNameListEditor(int resourceId, const Setup& setup, CJR4Editor& model,
                                 std::array<bool, kMaxColumns>& descending, QWidget* parent)
    : CDialog(resourceId, parent), setup_(setup), model_(model), descending_(descending),
      pool_(setup.poolSize, setup.firstId, setup.lastId)
{
    // The buttons must exist before ShadeButtons goes through them.
    Build(setup.dialogTemplate, &XButton::MakePush);
    ShadeButtons();
    list_ = new CQVListCtrl(this);
    list_->setObjectName(ControlName(setup.listId));
    list_->setGeometry(
        DialogUnits::ToPixels({kListMargin, kListTop, setup.dialogTemplate.cx - 2 * kListMargin, kListHeight}));
    connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { OnColumnClick(column); });
    connect(list_, &QTableWidget::cellClicked, this, [this](int row, int) { OnListClick(row); });
}

void CNameListEditor::ShadeButtons()
{
    for (XButton* button : XButton::ButtonsOn(*this))
    {
        button->SetShade(7, 8, 30, 30, 0x8FBC8F);
        button->SetCaptionFont("Arial Bold", 16, 400, false, false);
        button->SetTextColour(0x640000);
    }
}

bool CNameListEditor::OnInitDialog()
{
    Control<QLineEdit>(setup_.editId)->setMaxLength(kMaxName);
    SetUpList();
    FillList();
    changed_ = false;
    sortLocked_ = false;
    return true;
}

void CNameListEditor::SetUpList()
{
    list_->SetBackground(true, kTinted);
    QStringList titles{"Index", setup_.namesTitle};
    for (int id = 0; id < setup_.idColumns; ++id)
        titles << setup_.idTitles[static_cast<size_t>(id)];
    list_->setColumnCount(static_cast<int>(titles.size()));
    list_->setHorizontalHeaderLabels(titles);
    QFont headerFont("Courier New");
    headerFont.setPixelSize(13);
    headerFont.setBold(true);
    headerFont.setItalic(true);
    list_->horizontalHeader()->setFont(headerFont);
    // The widths follow the order of the titles: index, name, then the ids. One id column gives
    // three entries, two give four, matching the column count set above.
    std::vector<int> widths{55, 122};
    for (int id = 0; id < setup_.idColumns; ++id)
        widths.push_back(setup_.idWidths[static_cast<size_t>(id)]);
    for (int column = 0; column < list_->columnCount(); ++column)
    {
        list_->setColumnWidth(column, widths[static_cast<size_t>(column)]);
        list_->SetColumnEditor(column, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    }
}

void CNameListEditor::FillList()
{
    list_->setRowCount(0);
    for (const Row& row : StoredRows())
    {
        // Without this mark a new name could be given an id that a stored row already has.
        for (int id = 0; id < setup_.idColumns; ++id)
            pool_.MarkUsed(std::atoi(row.ids[static_cast<size_t>(id)].c_str()));
        AppendRow(row);
    }
    // The stored index texts give way to the row positions, counted from 0.
    Renumber();
}

void CNameListEditor::AppendRow(const Row& row)
{
    const int at = list_->rowCount();
    list_->insertRow(at);
    list_->SetCellText(at, 0, row.index);
    list_->SetCellText(at, 1, row.name);
    for (int id = 0; id < setup_.idColumns; ++id)
        list_->SetCellText(at, 2 + id, row.ids[static_cast<size_t>(id)]);
}

void CNameListEditor::Renumber()
{
    for (int row = 0; row < list_->rowCount(); ++row)
        list_->SetCellText(row, 0, std::to_string(row));
}

std::vector<CNameListEditor::Row> CNameListEditor::Rows() const
{
    std::vector<Row> rows;
    for (int at = 0; at < list_->rowCount(); ++at)
        rows.push_back(
            {list_->CellText(at, 0), list_->CellText(at, 1), {list_->CellText(at, 2), list_->CellText(at, 3)}});
    return rows;
}

void CNameListEditor::OnCommand(int id)
{
    if (id == setup_.addId)
        OnAdd();
    else if (id == setup_.deleteId)
        OnDelete();
}

// Leaves the row untouched and returns false when the pool cannot serve it. Two id columns need a
// pair; a single one takes one id, where -1 means none is left, and its second id text stays
// empty.
bool CNameListEditor::AllocateIds(Row& row)
{
    int first = -1;
    int second = -1;
    if (setup_.idColumns == 2 ? !pool_.AllocatePair(first, second) : (first = pool_.Allocate()) == -1)
        return false;
    row.ids = {std::to_string(first), setup_.idColumns == 2 ? std::to_string(second) : std::string()};
    return true;
}

void CNameListEditor::OnAdd()
{
    auto* edit = Control<QLineEdit>(setup_.editId);
    std::string name = ToWin1252(edit->text());
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimLeading);
    const std::vector<Row> rows = Rows();
    // Case counts here: "Bin1" and "BIN1" pass as two names, although sorting by name treats them
    // as equal.
    const bool duplicate = std::any_of(rows.begin(), rows.end(), [&name](const Row& row) { return row.name == name; });
    std::string refusal = name.empty() ? setup_.blankMessage : (duplicate ? setup_.duplicateMessage : "");
    if (refusal.empty())
        refusal = SeparatedFieldText::Refusal(setup_.nameLabel, name, SeparatedFieldText::Commas::refused);
    Row added{std::to_string(rows.size()), name, {}};
    // Ids are drawn last, once the name has passed its tests, so a refused name uses up none.
    if (refusal.empty() && !AllocateIds(added))
        refusal = "No more names can be added";
    if (!refusal.empty())
    {
        // Only a duplicate is wiped from the field; a name refused for another reason stays there
        // to be corrected.
        if (duplicate)
            edit->clear();
        ShowMessageBox(refusal);
        edit->setFocus();
        return;
    }
    AppendRow(added);
    Renumber();
    changed_ = true;
    // Column clicks are ignored from here until OK or the next opening, so added rows stay at the
    // end in the order they were entered.
    sortLocked_ = true;
    edit->setFocus();
    edit->selectAll();
}

void CNameListEditor::OnDelete()
{
    std::set<int> selected;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        selected.insert(index.row());
    if (selected.empty())
    {
        ShowMessageBox(setup_.selectMessage);
        return;
    }
    const std::string question = selected.size() == 1
                                     ? Format(setup_.deleteOneQuestion, list_->CellText(*selected.begin(), 1).c_str())
                                     : std::string(setup_.deleteSeveralQuestion);
    // Rows go from the highest down, because removing one moves those below it up. With rows 1 and
    // 3 selected, 3 goes first and 1 still means the same row.
    if (ShowMessageBox(question, MB_YESNO) == IDYES)
        for (auto row = selected.rbegin(); row != selected.rend(); ++row)
            DeleteRow(*row);
    Renumber();
    auto* edit = Control<QLineEdit>(setup_.editId);
    edit->setFocus();
    edit->clear();
}

void CNameListEditor::DeleteRow(int row)
{
    // The ids are read from the cells, so this must happen before the row is removed. The mark of
    // the column is what OnOK later looks the id up by.
    for (int id = 0; id < setup_.idColumns; ++id)
        pool_.MarkDeleted(std::atoi(list_->CellText(row, 2 + id).c_str()),
                          setup_.deletedMarks[static_cast<size_t>(id)]);
    list_->removeRow(row);
    changed_ = true;
}

void CNameListEditor::OnColumnClick(int column)
{
    if (sortLocked_ || column < 0 || column >= kMaxColumns)
        return;
    std::vector<Row> rows = Rows();
    const bool descending = descending_[static_cast<size_t>(column)];
    // Descending order swaps the operands instead of negating the result, since a negated
    // comparison would call equal rows smaller than each other, which the sort does not allow.
    // Being stable, it leaves equal rows in their former order.
    std::stable_sort(rows.begin(), rows.end(),
                     [column, descending](const Row& a, const Row& b)
                     { return descending ? Before(b, a, column) : Before(a, b, column); });
    // The flag holds the direction of the next click on this column: false sorts ascending now and
    // becomes true, so the second click sorts descending.
    descending_[static_cast<size_t>(column)] = !descending;
    // The index texts travel with their rows and are not renumbered, so a click on column 0 can
    // bring back the earlier order. If OK follows, StoreRows receives the rows as sorted.
    ShowRows(rows);
    list_->horizontalHeader()->setSortIndicatorShown(true);
    list_->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CNameListEditor::ShowRows(const std::vector<Row>& rows)
{
    list_->setRowCount(0);
    for (const Row& row : rows)
        AppendRow(row);
}

void CNameListEditor::OnListClick(int row)
{
    Control<QLineEdit>(setup_.editId)->setText(FromWin1252(list_->CellText(row, 1)));
}

void CNameListEditor::OnOK()
{
    StoreRows(Rows());
    for (int id = 0; id < setup_.idColumns; ++id)
    {
        // Categories pass here twice, once for each id column, and bins once.
        const int mark = setup_.deletedMarks[static_cast<size_t>(id)];
        for (int deleted : pool_.IdsMarked(mark))
            RemoveMembership(deleted, mark);
    }
    sortLocked_ = false;
    EndDialog(IDOK);
}
