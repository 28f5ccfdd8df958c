/*
 * Edits salvos as a table of takes, each with a salvo label, a destination, a source and a level
 * mask. Names reach the table by dragging or double-clicking in the two device trees; the changes
 * are made in the SalvoTakes object, and ShowTakes then redraws the table from its rows. Row
 * numbers of the table therefore serve directly as indexes into those rows. Changes stay there
 * until Save, OK or a confirmed question stores them. The clicked row, the insertion row and the
 * drag state are kept between events and have to be reset when the list changes.
 */
#include "CSalvoEditDlg.h"

#include "CJR4Editor.h"
#include "CMultiTree.h"
#include "CSalvoBuffer.h"
#include "CSrcDestDeviceList.h"
#include "Format.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

namespace
{

// The trees and the take list are created in code and not from the template, so their places are
// given here, in the same dialog units, to fit inside the group boxes below.
constexpr DialogRect kSourceTreeRect{12, 18, 110, 150};
constexpr DialogRect kDestinationTreeRect{132, 18, 110, 150};
constexpr DialogRect kTakeListRect{256, 48, 330, 150};

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, "Source Devices", {7, 7, 120, 166}},
    {ControlKind::GroupBox, IDC_STATIC, "Destination Devices", {127, 7, 120, 166}},
    {ControlKind::Static, IDC_STATIC, "Select Levels:", {7, 178, 100, 8}},
    {ControlKind::ListBox, CSalvoEditDlg::kSelectLevels, "", {7, 188, 120, 70}},
    {ControlKind::Static, IDC_STATIC, "Selected Levels:", {132, 178, 100, 8}},
    {ControlKind::ListBox, CSalvoEditDlg::kSelectedLevels, "", {132, 188, 110, 70}},
    {ControlKind::PushButton, CSalvoEditDlg::kSaveSelection, "Save Selection", {132, 262, 70, 14}},
    {ControlKind::Static, IDC_STATIC, "Salvo:", {256, 10, 30, 8}},
    {ControlKind::ComboBox, CSalvoEditDlg::kSalvo, "", {290, 8, 80, 12}, ControlStyle::kDropDownList},
    {ControlKind::CheckBox, CSalvoEditDlg::kViewAll, "View All Salvos", {380, 9, 80, 10}},
    {ControlKind::GroupBox, IDC_STATIC, "Salvo Configuration", {251, 36, 340, 168}},
    {ControlKind::Static, CSalvoEditDlg::kStatus, "", {256, 208, 200, 8}},
    {ControlKind::PushButton, CSalvoEditDlg::kDelete, "Delete", {256, 222, 50, 14}},
    {ControlKind::PushButton, CSalvoEditDlg::kSave, "Save", {425, 262, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {480, 262, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {535, 262, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Salvos", 598, 282, kControls};

// Level items carry their level number under this role, so the masks depend on the number and not
// on the item's position or name.
constexpr int kLevelRole = Qt::UserRole;
constexpr int kColumnWidths[] = {90, 130, 130, 130};
constexpr const char* kNotCompleted = "One Salvo is not completed and won't be saved.";
constexpr const char* kSomeNotCompleted = "%d Salvos are not completed and won't be saved.";

// Makes a device tree with multiple selection, named after its control id. The parent widget owns
// it.
CMultiTree* NewTree(QWidget* parent, int id, const DialogRect& rect)
{
    auto* tree = new CMultiTree(parent);
    tree->setObjectName(CDialog::ControlName(id));
    tree->setGeometry(DialogUnits::ToPixels(rect));
    tree->setHeaderHidden(true);
    tree->SetMultiSelect(true);
    return tree;
}

// Turns an item's level number into its mask bit: level 1 gives 1, level 3 gives 4 and level 5
// gives 16. Numbers outside 1 to 31 give 0 and so add nothing to a mask, which also keeps the
// shift clear of the sign bit.
int LevelBit(const QListWidgetItem* item)
{
    const int number = item->data(kLevelRole).toInt();
    return number >= 1 && number <= 31 ? 1 << (number - 1) : 0;
}

} // namespace

CSalvoEditDlg::CSalvoEditDlg(CSalvoBuffer& salvos, const IndexedRows& levels, QWidget* parent)
    : CDialog(kResourceId, parent), salvos_(salvos), levels_(levels),
      sourceTree_(NewTree(this, kSourceTree, kSourceTreeRect)),
      destinationTree_(NewTree(this, kDestinationTree, kDestinationTreeRect)), takeList_(new QTableWidget(this))
{
    Build(kTemplate);
    // The owner and id let OnTreeNotify receive the events of both trees and tell them apart by
    // idFrom.
    sourceTree_->SetOwner(this, kSourceTree);
    destinationTree_->SetOwner(this, kDestinationTree);
    takeList_->setObjectName(ControlName(kTakeList));
    takeList_->setGeometry(DialogUnits::ToPixels(kTakeListRect));
    takeList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    takeList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells cannot be typed into; a take changes through the trees, the level lists and the item
    // commands.
    takeList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    takeList_->verticalHeader()->hide();
    takeList_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the keys pressed in the list for copy, paste and delete.
    takeList_->installEventFilter(this);
    connect(takeList_, &QTableWidget::cellPressed, this, [this](int row, int) { ClickRow(row); });
    connect(takeList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowContextMenu(at); });
    connect(Control<QCheckBox>(kViewAll), &QCheckBox::clicked, this, [this] { OnViewAll(); });
    // This signal also fires when code changes an item, so code that sets check marks in this list
    // blocks its signals first.
    connect(Control<QListWidget>(kSelectLevels), &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { OnLevelTicked(item); });
}

CSalvoEditDlg::~CSalvoEditDlg() = default;

bool CSalvoEditDlg::OnInitDialog()
{
    takeList_->setColumnCount(4);
    takeList_->setHorizontalHeaderLabels({"Salvo", "Destination", "Source", "Level"});
    for (int column = 0; column < 4; ++column)
        takeList_->setColumnWidth(column, kColumnWidths[column]);
    // The trees and level lists go first, since filling them produces the device names and the
    // mask of all levels that SalvoTakes is built from.
    FillDeviceTrees();
    FillLevelLists();
    takes_ = std::make_unique<SalvoTakes>(salvos_, sourceNames_, destinationNames_, allLevels_);
    auto* combo = Control<QComboBox>(kSalvo);
    {
        const QSignalBlocker quiet(combo);
        for (int salvo = 0; salvo < CSalvoBuffer::kBufferCount; ++salvo)
            combo->addItem(FromWin1252(SalvoTakes::Label(salvo)));
        combo->setCurrentIndex(0);
    }
    // Connected after the box is filled, so that choosing the first salvo at start does not run
    // OnSalvoChanged and its question about storing.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnSalvoChanged(); });
    takes_->ListSalvo(0);
    ShowTakes();
    return true;
}

// The stored controller's devices, not the unsaved ones of the dialog.
void CSalvoEditDlg::FillDeviceTrees()
{
    CJR4Editor stored;
    // Without a stored controller nothing is loaded into the local editor, which is used only to
    // fill the trees and is dropped afterwards.
    const std::string name = stored.FindControllerName();
    if (!name.empty())
        stored.LoadByName(name);
    FillTree(*sourceTree_, "Sources", stored.Sources(), sourceNames_);
    FillTree(*destinationTree_, "Destinations", stored.Destinations(), destinationNames_);
}

// Fills one tree with a root and a child per device, and fills names with the same entries paired
// with their keys. The root comes first, with key -1.
void CSalvoEditDlg::FillTree(CMultiTree& tree, const char* root, const CSrcDestDeviceList& devices,
                             SalvoTakes::Names& names)
{
    auto* top = new QTreeWidgetItem(&tree, {root});
    CMultiTree::SetItemData(top, static_cast<uint32_t>(-1));
    // The walk over the used keys starts from -1 and ends when -1 comes back.
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        std::string text = devices.GetName8ByKey(key);
        // Spaces are trimmed at both ends, so "  CAM 1 " becomes "CAM 1". A name of spaces alone
        // is emptied here; the next line then finds nothing, and npos + 1 wraps to 0, which is a
        // valid position in the empty text.
        text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        auto* item = new QTreeWidgetItem(top, {FromWin1252(text)});
        CMultiTree::SetItemData(item, static_cast<uint32_t>(key));
    }
    // Sorting comes before names is built, so that its entries follow the order seen in the tree.
    top->sortChildren(0, Qt::AscendingOrder);
    top->setExpanded(true);
    names = {{root, -1}};
    for (int child = 0; child < top->childCount(); ++child)
        names.emplace_back(ToWin1252(top->child(child)->text(0)),
                           static_cast<int>(CMultiTree::GetItemData(top->child(child))));
}

// Lists the levels numbered 1 to 16 in number order, whatever their order in the rows, and takes
// the first row found for each number. Rows numbered 3 and 1 are listed as 1, 3 and make
// allLevels_ 1 + 4 = 5. The levels for new takes start ticked, those of the selected takes
// unticked.
void CSalvoEditDlg::FillLevelLists()
{
    auto* select = Control<QListWidget>(kSelectLevels);
    auto* selected = Control<QListWidget>(kSelectedLevels);
    // Setting up an item counts as a change to it. Unblocked, the first one would reach
    // OnLevelTicked while nothing is ticked yet and bring up its message.
    const QSignalBlocker quiet(select);
    for (int number = 1; number <= 16; ++number)
        for (int row = 0; row < levels_.Count(); ++row)
        {
            if (IndexedRows::NumberOr(levels_.Text(row, JR4ListRows::kLevelIndex), -1) != number)
                continue;
            const QString name = FromWin1252(levels_.Text(row, JR4ListRows::kLevelName));
            for (QListWidget* list : {select, selected})
            {
                auto* item = new QListWidgetItem(name, list);
                item->setData(kLevelRole, number);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(list == select ? Qt::Checked : Qt::Unchecked);
            }
            allLevels_ |= 1 << (number - 1);
            break;
        }
}

// Rebuilds the table from the takes. The cells are replaced by new items, so a background set on
// an old cell does not survive.
void CSalvoEditDlg::ShowTakes()
{
    takeList_->setRowCount(static_cast<int>(takes_->rows.size()));
    for (int row = 0; row < takeList_->rowCount(); ++row)
    {
        const SalvoTake& take = takes_->rows[static_cast<size_t>(row)];
        const std::string texts[] = {take.label, take.destination, take.source, take.levelText};
        for (int column = 0; column < 4; ++column)
            takeList_->setItem(row, column, new QTableWidgetItem(FromWin1252(texts[column])));
    }
}

int CSalvoEditDlg::ComboSalvo() const
{
    return Control<QComboBox>(kSalvo)->currentIndex();
}

std::string CSalvoEditDlg::ComboLabel() const
{
    return ToWin1252(Control<QComboBox>(kSalvo)->currentText());
}

bool CSalvoEditDlg::ViewAll() const
{
    return Control<QCheckBox>(kViewAll)->isChecked();
}

// The levels ticked for new takes, as a mask: levels 1 and 3 ticked give 5. OnLevelTicked keeps
// the user from clearing the last one.
int CSalvoEditDlg::SelectMask() const
{
    const auto* list = Control<QListWidget>(kSelectLevels);
    int mask = 0;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            mask |= LevelBit(list->item(row));
    return mask;
}

// The fully selected rows in ascending order, whatever order they were clicked in.
std::vector<int> CSalvoEditDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < takeList_->rowCount(); ++row)
        if (takeList_->selectionModel()->isRowSelected(row, QModelIndex()))
            rows.push_back(row);
    return rows;
}

long CSalvoEditDlg::OnTreeNotify(TreeNotify& notify)
{
    if (notify.header.code == TVN_BEGINDRAG)
        BeginDrag(notify.header.idFrom);
    else if (notify.header.code == NM_DBLCLK)
        DoubleClickTree(notify.header.idFrom,
                        (notify.header.idFrom == kDestinationTree ? destinationTree_ : sourceTree_)->currentItem());
    return 0;
}

// Leaf names in tree order; the drop comes with the mouse's release.
void CSalvoEditDlg::BeginDrag(int treeId)
{
    CMultiTree& tree = treeId == kDestinationTree ? *destinationTree_ : *sourceTree_;
    // Set at the start of the drag and left alone by EndDrag, because DropOnRow still reads it
    // after the drag has ended.
    dragKind_ = treeId == kDestinationTree ? SalvoTakes::kDestinations : SalvoTakes::kSources;
    dragged_.clear();
    std::vector<QTreeWidgetItem*> selected;
    tree.CollectSelected(selected);
    // Items with children are passed over, so selecting the root along with some devices drags
    // just the devices.
    for (QTreeWidgetItem* item : selected)
        if (item->childCount() == 0)
            dragged_.push_back(ToWin1252(item->text(0)));
    dragging_ = !dragged_.empty();
    if (!dragging_)
        return;
    // The filter goes on the whole application, because the mouse may be moved or released over
    // any widget. EndDrag takes it off again.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
}

// Hands the dragged names to the takes, with the row under the mouse and the selected rows as they
// were before the drop. The row is -1 when the mouse was let go below the last one.
void CSalvoEditDlg::DropOnRow(int row)
{
    const std::vector<int> selected = SelectedRows();
    takes_->Drop(dragKind_, dragged_, row, selected, ComboLabel(), SelectMask());
    destinationJustPlaced_ = false;
    // Must follow Drop, since it clears the dragged names. It also takes away the row mark while
    // the table still has its old rows.
    EndDrag();
    ShowTakes();
    // Dropped sources leave nothing selected.
    if (dragKind_ == SalvoTakes::kSources)
        takeList_->clearSelection();
    else
        for (int row : selected)
            takeList_->selectRow(row);
}

// Ends a drag whether or not it led to a drop. Override cursors stack up, so one is taken off only
// if BeginDrag has put one on.
void CSalvoEditDlg::EndDrag()
{
    MarkDropRow(-1);
    if (dragging_)
        QApplication::restoreOverrideCursor();
    dragging_ = false;
    dragged_.clear();
    qApp->removeEventFilter(this);
}

// While names are dragged over the take list and no row is selected, the
// row they would go to shows it.
int CSalvoEditDlg::DropRowAt(const QPoint& global) const
{
    // Global coordinates are used because the event may come from another widget, such as the tree
    // where the drag began.
    const QPoint at = takeList_->viewport()->mapFromGlobal(global);
    if (!takeList_->viewport()->rect().contains(at) || !SelectedRows().empty())
        return -1;
    return takeList_->rowAt(at.y());
}

// Moves the highlight from the last marked row to the given one; -1 marks none. Going from row 2
// to row 4 clears the background of row 2 and colours row 4.
void CSalvoEditDlg::MarkDropRow(int row)
{
    if (row == dropRow_)
        return;
    const QBrush marked = palette().brush(QPalette::Highlight);
    // The old row is cleared first and the new one coloured second. The range check skips -1 as
    // well as a row the table no longer has.
    for (const auto& [changed, brush] : {std::pair{dropRow_, QBrush()}, std::pair{row, marked}})
        for (int column = 0; changed >= 0 && changed < takeList_->rowCount() && column < takeList_->columnCount();
             ++column)
            if (QTableWidgetItem* item = takeList_->item(changed, column))
                item->setBackground(brush);
    dropRow_ = row;
}

// A double-clicked destination moves the insertion row on even when it is
// not a device.
void CSalvoEditDlg::DoubleClickTree(int treeId, QTreeWidgetItem* item)
{
    const bool destinations = treeId == kDestinationTree;
    if (item == nullptr || item->childCount() > 0 || item->text(0).isEmpty())
    {
        // For a source that is not a device the insertion row stays where it is.
        insertRow_ += destinations ? 1 : 0;
        return;
    }
    const std::string name = ToWin1252(item->text(0));
    if (destinations)
        takes_->PlaceDestination(name, insertRow_, ComboLabel(), SelectMask());
    else
    {
        // The source completes the take that the destination double-click
        // before it has just made, as the user sees it waiting for one.
        if (destinationJustPlaced_ && LacksSource(insertRow_))
            --insertRow_;
        takes_->PlaceSource(name, insertRow_, ComboLabel(), SelectMask());
    }
    // Remembered for the next double-click. Clicking a row, dropping names or changing the salvo
    // clears it, so a source completes the take only when it directly follows the destination.
    destinationJustPlaced_ = destinations;
    ShowTakes();
}

// True for a take with a destination but no source. Rows outside the list give false, which
// matters because the insertion row can be -1.
bool CSalvoEditDlg::LacksSource(int row) const
{
    if (row < 0 || row >= static_cast<int>(takes_->rows.size()))
        return false;
    const SalvoTake& take = takes_->rows[static_cast<size_t>(row)];
    return !take.destination.empty() && take.source.empty();
}

void CSalvoEditDlg::ClickRow(int row)
{
    if (row < 0)
        return;
    clickedRow_ = row;
    // Later double-clicks work from the row before the clicked one: clicking row 3 sets this to 2,
    // and clicking row 0 sets it to -1, the same value as after a salvo change.
    insertRow_ = row - 1;
    destinationJustPlaced_ = false;
    ShowTakeLevels();
}

// Levels every selected take has are ticked, levels some have are partly
// ticked.
void CSalvoEditDlg::ShowTakeLevels()
{
    const std::vector<int> selected = SelectedRows();
    if (clickedRow_ < 0 || selected.empty())
        return;
    const SalvoTake& clicked = takes_->rows[static_cast<size_t>(clickedRow_)];
    // A single row without a label is no take, so the status and the ticks stay as they were.
    if (selected.size() == 1 && clicked.label.empty())
        return;
    // One selected take is shown with its row number, counted from 0; for several, the label of
    // the clicked one stands alone.
    Control<QLabel>(kStatus)->setText(FromWin1252(
        selected.size() == 1 ? Format("%s, Take:%d", clicked.label.c_str(), clickedRow_) : clicked.label + ", Take:"));
    auto* list = Control<QListWidget>(kSelectedLevels);
    for (int item = 0; item < list->count(); ++item)
    {
        const int bit = LevelBit(list->item(item));
        // Counts the selected takes that use this level. With three selected, a count of 0 unticks
        // it, 1 or 2 ticks it partly and 3 ticks it fully.
        size_t using_ = 0;
        for (int row : selected)
            using_ += (takes_->rows[static_cast<size_t>(row)].mask & bit) != 0 ? 1 : 0;
        list->item(item)->setCheckState(using_ == 0                 ? Qt::Unchecked
                                        : using_ == selected.size() ? Qt::Checked
                                                                    : Qt::PartiallyChecked);
    }
}

// At least one level must stay ticked, since new takes get their levels from here. The item has
// already changed when this runs, so an empty mask means the last tick was just removed, and it is
// put back.
void CSalvoEditDlg::OnLevelTicked(QListWidgetItem* item)
{
    if (SelectMask() != 0)
        return;
    ShowMessageBox(" You have to select at least 1 level.", MB_OK);
    // Putting the tick back is itself a change and would call this method again.
    const QSignalBlocker quiet(item->listWidget());
    item->setCheckState(Qt::Checked);
}

// Asks only if there are unsaved changes. After a No nothing is stored, and the callers go on to
// list other rows in place of the changed ones.
void CSalvoEditDlg::AskToStore(const char* question)
{
    if (takes_->modified && ShowMessageBox(question, MB_YESNO) == IDYES)
        OnSave();
}

// Resets what belonged to the previous list. The clicked row in particular is an index into the
// old rows and could point to another take, or past the end, in the new ones.
void CSalvoEditDlg::AfterListChange()
{
    clickedRow_ = -1;
    takes_->modified = false;
    Control<QLabel>(kStatus)->clear();
    auto* list = Control<QListWidget>(kSelectedLevels);
    for (int item = 0; item < list->count(); ++item)
        list->item(item)->setCheckState(Qt::Unchecked);
}

void CSalvoEditDlg::OnSalvoChanged()
{
    insertRow_ = -1;
    destinationJustPlaced_ = false;
    // The combo box already shows the new salvo here while the rows are still the old one's.
    // Saving works because StoreRows goes by the label of the first row: with rows of the first
    // salvo and the second one chosen, the first is the target.
    AskToStore("Do you want to saved the data before changing the salvo? Otherwise it will be lost");
    if (!ViewAll())
    {
        takes_->ListSalvo(ComboSalvo());
        ShowTakes();
    }
    AfterListChange();
}

void CSalvoEditDlg::OnViewAll()
{
    AskToStore("Do you want to saved the data before viewing all the salvos? Otherwise it will be lost");
    // With all salvos listed there is no single salvo to choose, so the box is disabled until the
    // view is switched back.
    Control(kSalvo)->setEnabled(!ViewAll());
    if (ViewAll())
    {
        takes_->ListAllSalvos();
        ShowTakes();
    }
    else
        OnSalvoChanged();
    AfterListChange();
}

// Save stores into the salvo the first row names when the shown salvo has
// changed since; OK always into the shown one.
int CSalvoEditDlg::StoreRows(bool ok)
{
    int target = ComboSalvo();
    // Save on an empty list has no label to go by and passes -1 as the target, whereas OK passes
    // the shown salvo.
    if (!ok && takes_->rows.empty())
        target = -1;
    else if (!ok && takes_->rows.front().label != ComboLabel())
        target = SalvoTakes::SalvoOfLabel(takes_->rows.front().label);
    return takes_->Store(ViewAll(), target);
}

// StoreRows returns how many were not completed and so not stored; the message is worded for one
// or for several, and 0 shows none.
void CSalvoEditDlg::OnSave()
{
    const int notStored = StoreRows(false);
    if (notStored == 1)
        ShowMessageBox(kNotCompleted, MB_OK);
    else if (notStored > 1)
        ShowMessageBox(Format(kSomeNotCompleted, notStored), MB_OK);
}

// The rows are stored before the question is asked, so it decides only whether the dialog closes.
// Answering No does not undo the storing.
void CSalvoEditDlg::OnOK()
{
    const int notStored = StoreRows(true);
    const std::string question = notStored == 1 ? std::string(kNotCompleted) + " Do you want to continue?"
                                                : Format(kSomeNotCompleted, notStored) + " Do you want to continue?";
    if (notStored == 0 || ShowMessageBox(question, MB_YESNO) == IDYES)
        EndDialog(IDOK);
}

// Gives the selected takes the levels ticked in the second list, after a confirmation. The change
// is made in the rows; storing it still takes Save or OK.
void CSalvoEditDlg::OnSaveSelection()
{
    const std::vector<int> selected = SelectedRows();
    if (clickedRow_ < 0 || selected.empty())
        return;
    const char* question = selected.size() == 1 ? "Do you want to save the changes in the levels of this salvo?"
                                                : "Do you want to save the changes in the levels of these salvos?";
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    const auto* list = Control<QListWidget>(kSelectedLevels);
    int mask = 0;
    // A partly ticked level counts as ticked, so it is given to all selected takes, including
    // those that lacked it. Level 1 ticked and level 2 partly ticked give every one of them mask
    // 3.
    for (int item = 0; item < list->count(); ++item)
        if (list->item(item)->checkState() != Qt::Unchecked)
            mask |= LevelBit(list->item(item));
    // With one row selected the clicked row is used, which is also the one whose levels were
    // shown.
    for (int row : selected.size() == 1 ? std::vector<int>{clickedRow_} : selected)
        takes_->SetMask(row, mask);
    ShowTakes();
}

void CSalvoEditDlg::OnCopyItem()
{
    const std::vector<int> selected = SelectedRows();
    if (clickedRow_ >= 0 && !selected.empty())
        takes_->Copy(selected);
    // Each item command ends by forgetting the clicked row, except paste, which does not use it.
    // The menu and the keys set it again before the next command.
    clickedRow_ = -1;
}

void CSalvoEditDlg::OnPasteItem()
{
    // The copied takes are pasted under the label of the salvo shown in the box.
    takes_->Paste(ComboLabel());
    ShowTakes();
}

void CSalvoEditDlg::OnDeleteItem()
{
    const std::vector<int> selected = SelectedRows();
    // The clicked row must exist and have a label, even when several rows are selected and all of
    // them are to be deleted.
    if (clickedRow_ >= 0 && clickedRow_ < static_cast<int>(takes_->rows.size()) &&
        !takes_->rows[static_cast<size_t>(clickedRow_)].label.empty())
    {
        const char* question =
            selected.size() > 1 ? "Do you want to delete these salvos?" : "Do you want to delete this salvo?";
        if (ShowMessageBox(question, MB_YESNO) == IDYES)
        {
            takes_->Delete(selected.size() > 1 ? selected : std::vector<int>{clickedRow_});
            ShowTakes();
        }
    }
    clickedRow_ = -1;
}

// The context menu and the keys come through here, and so does the Delete button, so a command
// acts the same from each of them.
void CSalvoEditDlg::RunItemCommand(int id)
{
    if (id == kCopyItem)
        OnCopyItem();
    else if (id == kPasteItem)
        OnPasteItem();
    else if (id == kDeleteItem)
        OnDeleteItem();
}

void CSalvoEditDlg::ShowContextMenu(const QPoint& point)
{
    const int row = takeList_->rowAt(point.y());
    // Below the last row this is -1, which disables copying and makes a delete do nothing, while
    // pasting depends only on whether something has been copied.
    clickedRow_ = row;
    QMenu menu(this);
    QAction* copy = menu.addAction("Copy Item (Ctrl + C)", this, [this] { RunItemCommand(kCopyItem); });
    QAction* paste = menu.addAction("Paste Item (Ctrl + V)", this, [this] { RunItemCommand(kPasteItem); });
    menu.addAction("Delete Item (Del)", this, [this] { RunItemCommand(kDeleteItem); });
    paste->setEnabled(takes_->CanPaste());
    copy->setEnabled(row >= 0);
    menu.exec(takeList_->viewport()->mapToGlobal(point));
}

void CSalvoEditDlg::OnCommand(int id)
{
    if (id == kSave)
        OnSave();
    else if (id == kSaveSelection)
        OnSaveSelection();
    else if (id == kDelete)
        RunItemCommand(kDeleteItem);
}

// Serves two purposes: during a drag it sees the mouse events of the whole application, and at
// other times the keys pressed in the take list.
bool CSalvoEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (dragging_ && event->type() == QEvent::MouseMove)
        MarkDropRow(DropRowAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
    // Both ways out of this branch end in EndDrag, which clears dragging_, so the same release
    // arriving for another object does not drop twice. Returning false lets the widget under the
    // mouse finish its own handling of the release.
    if (dragging_ && event->type() == QEvent::MouseButtonRelease)
    {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint at = takeList_->viewport()->mapFromGlobal(global);
        if (takeList_->viewport()->rect().contains(at))
            DropOnRow(takeList_->rowAt(at.y()));
        else
            EndDrag();
        return false;
    }
    if (watched == takeList_ && event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool control = (key->modifiers() & Qt::ControlModifier) != 0;
        const int id = key->key() == Qt::Key_Delete         ? kDeleteItem
                       : control && key->key() == Qt::Key_C ? kCopyItem
                       : control && key->key() == Qt::Key_V ? kPasteItem
                                                            : 0;
        // An id of 0 means that the key is none of the three commands, and it goes on to the base
        // class.
        if (id != 0)
        {
            const std::vector<int> selected = SelectedRows();
            // Rows can be selected by keyboard without a click, so the first selected row stands
            // in for the clicked one that the commands expect.
            clickedRow_ = selected.empty() ? -1 : selected.front();
            RunItemCommand(id);
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}
