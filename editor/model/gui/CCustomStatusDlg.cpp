/*
 * Uses the list widget as the working copy of the custom status table: the model is read once when
 * the dialog opens and written again by Save. In between, cell edits, deletions and added names
 * change the rows alone. A pair with upper row 2n has its lower row at 2n + 1, and the row
 * arithmetic throughout relies on this. Dragged and double-clicked names both pass through
 * AddNames, which reads the rows into a CustomStatusPairs, inserts there and shows the result
 * again. The columns must be set up before pairs are read, because their number decides how many
 * texts a pair has.
 */
#include "CCustomStatusDlg.h"

#include "CConfNameFormatter.h"
#include "CEditCustomStatusDlg.h"
#include "CJR4Editor.h"
#include "CMultiTree.h"
#include "CQVListCtrl.h"
#include "CVarcAppData.h"
#include "CWindowMessageTarget.h"
#include "CustomStatusArgs.h"
#include "Format.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <set>

namespace
{

using Dlg = CCustomStatusDlg;

// The tree and the list are custom widgets, so the constructor creates them and places them inside
// the two group boxes. The list ends at 16 + 234 = 250, just above the Delete and Edit buttons at
// 256.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, Dlg::kTreeFrame, "", {4, 4, 140, 272}},
    {ControlKind::GroupBox, IDC_STATIC, "Custom Status", {150, 4, 366, 272}},
    {ControlKind::PushButton, Dlg::kDelete, "&Delete", {158, 256, 50, 14}},
    {ControlKind::PushButton, Dlg::kEdit, "&Edit", {214, 256, 50, 14}},
    {ControlKind::PushButton, Dlg::kSave, "Save", {354, 282, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {410, 282, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {466, 282, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Custom Status Configuration", 520, 302, kControls};
constexpr DialogRect kTreeRect{10, 16, 128, 254};
constexpr DialogRect kListRect{156, 16, 354, 234};
constexpr char kStatusCharacters[] = "1234567890 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
constexpr int kStatusRowHeight = 14;
constexpr int kDeviceColumn = 1;
constexpr int kLimit4 = 4;

// Rows count from 0, so rows 4 and 5 form one pair and 5 is the lower one.
bool IsLowerRow(int row)
{
    return row % 2 == 1;
}

} // namespace

CCustomStatusDlg::CCustomStatusDlg(CustomStatusArgs& args, QWidget* parent) : CDialog(kResourceId, parent), args_(args)
{
    Build(kTemplate);
    tree_ = new CMultiTree(this);
    tree_->setObjectName(ControlName(kTree));
    tree_->setGeometry(DialogUnits::ToPixels(kTreeRect));
    tree_->SetOwner(this, kTree);
    tree_->SetFullRowSelect(true);
    list_ = new CQVListCtrl(this);
    list_->setObjectName(ControlName(kList));
    list_->setGeometry(DialogUnits::ToPixels(kListRect));
    // Lets eventFilter see the list's key presses before the list handles them.
    list_->installEventFilter(this);
    listTarget_ =
        std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                               { return OnListMessage(message, wParam, lParam); });
    // The list gets a plain pointer, so the target is held in a member to outlive this
    // constructor.
    list_->SetOwnerTarget(listTarget_.get());
    connect(list_, &QTableWidget::itemSelectionChanged, this, [this] { SelectPartners(); });
}

CCustomStatusDlg::~CCustomStatusDlg()
{
    // The tree is a child widget, destroyed by the base class after this part of the dialog is
    // gone. Without the reset it could still notify an owner that no longer exists.
    tree_->SetOwner(nullptr, 0);
}

bool CCustomStatusDlg::IsSources() const
{
    return args_.kind == CustomStatusArgs::kSources;
}

bool CCustomStatusDlg::OnInitDialog()
{
    Control<QGroupBox>(kTreeFrame)->setTitle(IsSources() ? "Sources" : "Destinations");
    FillTree();
    SetUpList();
    // There are no rows yet, so this gives an empty set that already carries the kind and the
    // number of text columns. SetUpList therefore has to run first.
    CustomStatusPairs pairs = ReadPairs();
    pairs.Load(*args_.model);
    ShowPairs(pairs.Pairs());
    modified_ = false;
    return true;
}

// The devices of the controller as stored, not as edited.
void CCustomStatusDlg::FillTree()
{
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {IsSources() ? "Sources" : "Destinations"});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    // The key loop below ends at -1, so no device item can carry the same data as the root.
    CMultiTree::SetItemData(root, static_cast<uint32_t>(-1));
    // A second editor is loaded by name, which keeps unsaved changes in args_.model out of the
    // tree. With no controller name or a failed load, the root stays without children.
    CJR4Editor stored;
    const std::string controller = stored.FindControllerName();
    if (!controller.empty() && stored.LoadByName(controller))
    {
        // One icon for every device: the style reads its picture files
        // anew for each icon it makes, which took seconds for thousands.
        const QIcon deviceIcon = style()->standardIcon(QStyle::SP_FileIcon);
        const CSrcDestDeviceList& devices = IsSources() ? stored.Sources() : stored.Destinations();
        for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
        {
            std::string name = devices.GetName8ByKey(key).substr(0, 19);
            CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
            auto* item = new QTreeWidgetItem(root, {FromWin1252(name)});
            item->setIcon(0, deviceIcon);
            CMultiTree::SetItemData(item, static_cast<uint32_t>(key));
        }
    }
    // The items were added in key order; sorting puts them in order of name.
    root->sortChildren(0, Qt::AscendingOrder);
    root->setExpanded(true);
}

// Three fixed columns come first, then the text columns. Four level titles, for example, give
// seven columns with the texts in 3 to 6, while destinations have a single text column at 3.
void CCustomStatusDlg::SetUpList()
{
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList titles{"Index", IsSources() ? "Sources" : "Destinations", "Nr. Char"};
    if (IsSources())
        for (const std::string& title : args_.levelTitles)
            titles << FromWin1252(title);
    else
        titles << "Level";
    list_->setColumnCount(static_cast<int>(titles.size()));
    list_->setHorizontalHeaderLabels(titles);
    const int widths[] = {40, 80, 95};
    for (int column = 0; column < list_->columnCount(); ++column)
    {
        list_->setColumnWidth(column, column < kFirstTextColumn ? widths[column] : 80);
        const bool text = column >= kFirstTextColumn;
        // Editors are set per column, not per row, so the 4-character rows get the same settings
        // as the 8-character rows. OnCellEdited checks the shorter limit afterwards.
        list_->SetColumnEditor(column, text ? ColumnEditor::kEdit : ColumnEditor::kNone, 0, text ? 8 : -1,
                               text ? kStatusCharacters : "", kStatusRowHeight);
    }
}

// Reads the titles back from the header, so they stand in the same order as the texts that
// ReadPairs collects for a pair.
std::vector<std::string> CCustomStatusDlg::TextColumnTitles() const
{
    std::vector<std::string> titles;
    for (int column = kFirstTextColumn; column < list_->columnCount(); ++column)
        titles.push_back(ToWin1252(list_->horizontalHeaderItem(column)->text()));
    return titles;
}

void CCustomStatusDlg::ShowPairs(const std::vector<CustomStatusPair>& pairs)
{
    // Dropping the old rows first discards their items, so no earlier text or key survives in a
    // cell that is not written below. The selection goes with them.
    list_->setRowCount(0);
    list_->setRowCount(static_cast<int>(pairs.size()) * 2);
    for (int at = 0; at < static_cast<int>(pairs.size()); ++at)
    {
        const CustomStatusPair& pair = pairs[static_cast<size_t>(at)];
        const int upper = at * 2;
        list_->SetCellText(upper, 0, pair.index);
        list_->SetCellText(upper, kDeviceColumn, pair.name);
        list_->SetCellText(upper, 2, "8 Char Name");
        list_->SetCellText(upper + 1, 2, "4 Char Name");
        // texts4 is read at the same index, so it must be at least as long as texts8.
        for (size_t text = 0; text < pair.texts8.size(); ++text)
        {
            const int column = kFirstTextColumn + static_cast<int>(text);
            list_->SetCellText(upper, column, pair.texts8[text]);
            list_->SetCellText(upper + 1, column, pair.texts4[text]);
        }
        for (int row : {upper, upper + 1})
            for (int column = 0; column < list_->columnCount(); ++column)
            {
                // Cells without text, such as the index and device cells of a lower row, have no
                // item yet and need one to hold the key. ReadPairs takes the key back from column
                // 0 of the upper row.
                if (list_->item(row, column) == nullptr)
                    list_->setItem(row, column, new QTableWidgetItem());
                list_->item(row, column)->setData(Qt::UserRole, pair.key);
            }
    }
}

// The reverse of ShowPairs. An empty list gives no pairs, a last row without a partner is ignored,
// and an upper row without an item in column 0 gets the key -1.
CustomStatusPairs CCustomStatusDlg::ReadPairs() const
{
    CustomStatusPairs pairs(args_.kind, list_->columnCount() - kFirstTextColumn);
    for (int upper = 0; upper + 1 < list_->rowCount(); upper += 2)
    {
        CustomStatusPair pair;
        pair.index = list_->CellText(upper, 0);
        pair.name = list_->CellText(upper, kDeviceColumn);
        pair.key = list_->item(upper, 0) ? list_->item(upper, 0)->data(Qt::UserRole).toInt() : -1;
        for (int column = kFirstTextColumn; column < list_->columnCount(); ++column)
        {
            pair.texts8.push_back(list_->CellText(upper, column));
            pair.texts4.push_back(list_->CellText(upper + 1, column));
        }
        pairs.Pairs().push_back(pair);
    }
    return pairs;
}

void CCustomStatusDlg::Save()
{
    // ReadPairs sees cell texts only, so text still being typed in an open editor has to reach its
    // cell first.
    list_->CommitInPlaceEditors();
    ReadPairs().Save(*args_.model, TextColumnTitles());
}

// Save runs before modified_ is copied, so a change noticed while an open editor is committed
// still reaches the caller. Save does not reset modified_, so OK after Save still reports the
// edits.
void CCustomStatusDlg::OnOK()
{
    Save();
    args_.modified = modified_;
    CDialog::OnOK();
}

void CCustomStatusDlg::OnCommand(int id)
{
    if (id == kSave)
        Save();
    else if (id == kDelete)
        OnDelete();
    else if (id == kEdit)
        OnEditStatus();
}

// The names are looked up among the devices of args_.model, although the tree shows the stored
// ones. The insertion row is remembered even when nothing changed, and from then on a double click
// in the tree has a place to insert at.
void CCustomStatusDlg::AddNames(const std::vector<std::string>& names, int row)
{
    CustomStatusPairs pairs = ReadPairs();
    const CSrcDestDeviceList& devices = IsSources() ? args_.model->Sources() : args_.model->Destinations();
    bool changed = false;
    insertionRow_ = pairs.AddNames(names, row, devices, changed);
    insertionSet_ = true;
    if (!changed)
        return;
    modified_ = true;
    ShowPairs(pairs.Pairs());
}

long CCustomStatusDlg::OnTreeNotify(TreeNotify& notify)
{
    if (notify.header.code == TVN_BEGINDRAG)
        OnBeginDrag();
    else if (notify.header.code == NM_DBLCLK)
        OnTreeDoubleClick();
    return 0;
}

// The names go to dragged_, which DropOnList uses, and to the application's drag data. The
// override cursor set here is taken back in eventFilter when the button is released.
void CCustomStatusDlg::OnBeginDrag()
{
    CVarcAppData& drag = TheAppData();
    drag.draggedTexts.clear();
    dragged_.clear();
    std::vector<QTreeWidgetItem*> selected;
    tree_->CollectSelected(selected);
    for (const QTreeWidgetItem* item : selected)
        if (item->childCount() == 0)
            dragged_.push_back(ToWin1252(item->text(0)).substr(0, 100));
    drag.draggedTexts = dragged_;
    drag.dropPending = 1;
    drag.dragKind = IsSources() ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations;
    dragging_ = true;
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    // The button may be released over any widget, so the filter sits on the application until the
    // drag ends.
    qApp->installEventFilter(this);
}

// The point is in viewport coordinates, as rowAt expects. Below the last row rowAt gives -1, and
// the names are then added at the end.
void CCustomStatusDlg::DropOnList(const QPoint& point)
{
    const int row = list_->rowAt(point.y());
    AddNames(dragged_, row < 0 ? list_->rowCount() : row);
}

// Does nothing until AddNames has run once, since insertionRow_ has no meaning before. After that,
// a single selected item without children is inserted where the last insertion left off.
void CCustomStatusDlg::OnTreeDoubleClick()
{
    std::vector<QTreeWidgetItem*> selected;
    tree_->CollectSelected(selected);
    if (selected.size() != 1 || selected.front()->childCount() != 0 || !insertionSet_)
        return;
    std::string name = ToWin1252(selected.front()->text(0));
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
    AddNames({name}, insertionRow_);
}

// The set sorts the rows, which the selection model does not promise to do. Callers rely on
// front() being the topmost selected row.
std::vector<int> CCustomStatusDlg::SelectedRows() const
{
    std::set<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        rows.insert(index.row());
    return {rows.begin(), rows.end()};
}

// Rows are selected by pairs.
void CCustomStatusDlg::SelectPartners()
{
    // Selecting a partner emits the selection signal again and would re-enter this method; the
    // flag stops that.
    if (selectingPartners_)
        return;
    selectingPartners_ = true;
    for (int row : SelectedRows())
    {
        // Row 4 leads to 5 and row 5 to 4. The check against the row count covers an upper row
        // that has no lower row.
        const int partner = IsLowerRow(row) ? row - 1 : row + 1;
        if (partner < list_->rowCount())
            list_->selectionModel()->select(list_->model()->index(partner, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    selectingPartners_ = false;
}

void CCustomStatusDlg::OnDelete()
{
    std::vector<int> selected = SelectedRows();
    if (selected.empty())
    {
        ShowMessageBox("Select a device from the Custom Status list first");
        return;
    }
    // Since partners are selected together, two rows mean one device. Its name stands in the upper
    // row, which row - row % 2 finds: 5 gives 4, and 4 stays 4.
    const std::string question =
        selected.size() == 2 ? Format("Do you want to delete device: %s from the Custom Status list?",
                                      list_->CellText(selected.front() - selected.front() % 2, kDeviceColumn).c_str())
                             : std::string("Do you want to delete these devices from the Custom Status list?");
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    modified_ = true;
    // Removing rows moves the ones below, so the selection is read anew for each pair. The lower
    // row goes first, which keeps the index of the upper one valid.
    for (; !selected.empty(); selected = SelectedRows())
    {
        const int upper = selected.front() - selected.front() % 2;
        list_->removeRow(upper + 1);
        list_->removeRow(upper);
    }
}

void CCustomStatusDlg::OnEditStatus()
{
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
    {
        ShowMessageBox("Select Custom Status to edit");
        return;
    }
    CEditCustomStatusDlg edit(this);
    edit.statusList = list_;
    const int upper = selected.front() - selected.front() % 2;
    // One pair is two rows, so more than two means several entries. They have no common row, index
    // or name to show, hence -1 and "Various".
    const bool several = selected.size() > 2;
    edit.entryRow = several ? -1 : upper;
    edit.indexText = several ? "Various" : list_->CellText(upper, 0);
    edit.deviceText = several ? "Various" : list_->CellText(upper, kDeviceColumn);
    if (edit.DoModal() != IDOK)
        return;
    modified_ = true;
    // The same texts go to all selected pairs, with the row's parity choosing between the 4- and
    // 8-character set. The column count also bounds k, so a destinations list takes no more than
    // the first text.
    for (int row : selected)
        for (int k = 0; kFirstTextColumn + k < list_->columnCount() && k < CEditCustomStatusDlg::kLevels; ++k)
            list_->SetCellText(row, kFirstTextColumn + k,
                               IsLowerRow(row) ? edit.names4[static_cast<size_t>(k)]
                                               : edit.names8[static_cast<size_t>(k)]);
}

std::intptr_t CCustomStatusDlg::OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // wParam holds the row in bits 16 to 31 and the column in the low byte: 0x00050003 is row 5,
    // column 3. lParam points to the cell's text before the edit.
    if (message == QVListRules::kCellChanged)
        OnCellEdited(static_cast<int>((wParam >> 16) & 0xFFFF), static_cast<int>(wParam & 0xFF),
                     *reinterpret_cast<const std::string*>(lParam));
    return 0;
}

// A 4-character text that is too long opens its cell again.
void CCustomStatusDlg::OnCellEdited(int row, int column, const std::string& previous)
{
    if (column < kFirstTextColumn)
        return;
    const std::string text = list_->CellText(row, column);
    if (IsLowerRow(row) && text.size() > kLimit4)
    {
        ShowMessageBox("4 Char name needs at most 4 characters");
        // Reopening waits for the event loop, so the edit that reported this change can finish
        // first.
        QTimer::singleShot(0, list_, [this, row, column] { list_->StartCellEdit(row, column); });
    }
    if (text != previous)
        modified_ = true;
}

// True marks the key as handled, so the list does not act on it as well; other keys go on to the
// list.
bool CCustomStatusDlg::OnListKey(const QKeyEvent& key)
{
    const bool ctrl = (key.modifiers() & Qt::ControlModifier) != 0;
    if (key.key() == Qt::Key_Delete || (ctrl && key.key() == Qt::Key_D))
        OnDelete();
    else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || (ctrl && key.key() == Qt::Key_E))
        OnEditStatus();
    else
        return false;
    return true;
}

// Serves two installations: on the application while a drag runs, and on the list for its keys.
bool CCustomStatusDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (dragging_ && event->type() == QEvent::MouseButtonRelease)
    {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint point = list_->viewport()->mapFromGlobal(global);
        if (list_->viewport()->rect().contains(point))
            DropOnList(point);
        // The drag state is cleared after the drop, because DropOnList reads dragged_. A release
        // outside the list ends the drag in the same way, without inserting.
        dragging_ = false;
        dragged_.clear();
        TheAppData().dropPending = 0;
        TheAppData().draggedTexts.clear();
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
        // The release still goes to the widget under it, which may have its own press to finish.
        return false;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress)
        return OnListKey(static_cast<const QKeyEvent&>(*event));
    return CDialog::eventFilter(watched, event);
}
