/*
 * Shows the pools and tie lines held by a CTieLineEditor in two tables and runs the commands on
 * them. The tables are only a display: a handler reads the selection, lets the editor change its
 * lists and then redraws from them. A tie line takes two neighbouring table rows, so its rows are
 * selected and coloured in pairs. Picking a pool makes it the editor's pool and redraws the tie
 * lines, except while showing_ tells that code is changing the selection. Buttons and list keys
 * both end in OnCommand, and printing goes through the shared TheTieLinePrintLists, which points
 * into this dialog while it lives.
 */
#include "CTielinesEditDlg.h"

#include "IndexedRows.h"
#include "CAddTiePool.h"
#include "CAddTielineDlg.h"
#include "CReplicateTielineDlg.h"
#include "CVarcView.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "TieLinePrintLists.h"
#include "Win1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <map>

namespace
{

// The two tables are not in kControls; NewList creates them at these rectangles, in dialog units,
// which lie inside the "Pools" and "TieLines" group boxes.
constexpr DialogRect kPoolListRect{12, 50, 420, 80};
constexpr DialogRect kTieLineListRect{12, 160, 420, 150};

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Max. Tielines:", {12, 7, 60, 8}},
    {ControlKind::Edit, CTielinesEditDlg::kMaxTieLines, "", {12, 17, 50, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Max. Search:", {80, 7, 60, 8}},
    {ControlKind::Edit, CTielinesEditDlg::kMaxSearch, "", {80, 17, 30, 12}, ControlStyle::kNumber},
    {ControlKind::CheckBox, CTielinesEditDlg::kViewAll, "View all Tielines", {150, 19, 90, 10}},
    {ControlKind::PushButton,
     CTielinesEditDlg::kPrintAll,
     "&Print All",
     {260, 17, 50, 14},
     ControlStyle::kHidden | ControlStyle::kDisabled},
    {ControlKind::GroupBox, IDC_STATIC, "Pools", {7, 38, 490, 98}},
    {ControlKind::PushButton, CTielinesEditDlg::kAddPool, "&Add", {440, 50, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kDeletePool, "&Delete", {440, 68, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kEditPool, "&Edit", {440, 86, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kPrintPools, "&Print", {440, 104, 50, 14}},
    {ControlKind::GroupBox, CTielinesEditDlg::kTieLineFrame, "TieLines", {7, 144, 490, 172}},
    {ControlKind::PushButton, CTielinesEditDlg::kAddTieLine, "&Add", {440, 160, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kDeleteTieLine, "&Delete", {440, 178, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kEditTieLine, "&Edit", {440, 196, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kReplicate, "&Replicate", {440, 214, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kPrintTieLines, "&Print", {440, 232, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kFind, "&Find", {440, 250, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {330, 17, 50, 14}},
    {ControlKind::PushButton, CTielinesEditDlg::kSave, "Save", {385, 17, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {440, 17, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Tielines", 504, 322, kControls};

// SetupLists reads one width for each of CTieLineEditor::kPoolColumns, so a new column needs a
// width here too. The last column is one pixel wide, which works because NewList lowers the
// header's minimum section size to 1.
constexpr int kPoolWidths[] = {50, 100, 70, 125, 125, 115, 1};
// Widths of the columns before TieLineList::kFirstLevel, by column number; the level columns after
// them all take kLevelWidth.
constexpr int kFixedTieWidths[] = {40, 80, 80, 110};
constexpr int kLevelWidth = 80;
constexpr int kPoolNameColumnWidth = 80;
// ShowPools keeps the pool's toSet under this role in the first cell of the row, apart from the
// visible text.
constexpr int kToSetRole = Qt::UserRole;

const QColor kOtherSideGrey(160, 160, 160);
const QColor kNotInPoolGrey(120, 120, 120);
const QColor kShadedRow(230, 230, 230);

QTableWidget* NewList(QWidget* parent, int id, const DialogRect& rect)
{
    auto* list = new QTableWidget(parent);
    list->setObjectName(CDialog::ControlName(id));
    list->setGeometry(DialogUnits::ToPixels(rect));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setSortingEnabled(false);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setMinimumSectionSize(1);
    list->setWordWrap(false);
    return list;
}

// Fills one row from the left and stops at the shorter of the columns and the texts. The table
// takes ownership of each new item and deletes the one it replaces.
void SetRowTexts(QTableWidget& list, int row, const std::vector<std::string>& texts)
{
    for (int column = 0; column < list.columnCount() && column < static_cast<int>(texts.size()); ++column)
        list.setItem(row, column, new QTableWidgetItem(FromWin1252(texts[static_cast<size_t>(column)])));
}

} // namespace

CTielinesEditDlg::CTielinesEditDlg(CJR4Editor& model, const IndexedRows& levels, int maxInputs, int maxOutputs,
                                   QWidget* parent)
    : CDialog(kResourceId, parent), editor_(model, levels, maxInputs, maxOutputs),
      pools_(NewList(this, kPoolList, kPoolListRect)), tieLines_(NewList(this, kTieLineList, kTieLineListRect)),
      poolPrint_(*pools_), tieLinePrint_(*tieLines_)
{
    // The tables already exist here, because the print objects in the initialiser list need them.
    // The group boxes that Build adds afterwards cover the same area, so both tables are raised
    // above them.
    Build(kTemplate);
    pools_->raise();
    tieLines_->raise();
    pools_->setSelectionMode(QAbstractItemView::SingleSelection);
    // In this mode a click leaves the other rows selected, which lets OnTieLinePressed add the
    // second row of a tie line and lets several tie lines be deleted together.
    tieLines_->setSelectionMode(QAbstractItemView::MultiSelection);
    pools_->installEventFilter(this);
    tieLines_->installEventFilter(this);
    // This signal also comes when code changes the selection, hence the showing_ flag. The check
    // box below uses clicked, which setChecked does not emit, so code can set the box without
    // running OnViewAll.
    connect(pools_, &QTableWidget::itemSelectionChanged, this, [this] { OnPoolSelectionChanged(); });
    connect(tieLines_, &QTableWidget::cellPressed, this, [this](int row, int) { OnTieLinePressed(row); });
    connect(Control<QCheckBox>(kViewAll), &QCheckBox::clicked, this, [this] { OnViewAll(); });
}

CTielinesEditDlg::~CTielinesEditDlg()
{
    // The published lists point at members of this dialog, so they are emptied before those
    // members are destroyed.
    TheTieLinePrintLists() = TieLinePrintLists{};
}

bool CTielinesEditDlg::OnInitDialog()
{
    // Mode -1 is none of the PrintMode values: the lists are published, but no print command has
    // chosen between them yet.
    TheTieLinePrintLists() = TieLinePrintLists{-1, &tieLinePrint_, &poolPrint_};
    // Two characters allow 99 at most.
    Control<QLineEdit>(kMaxSearch)->setMaxLength(2);
    SetupLists();
    // A maximum of zero or less is shown as an empty field.
    Control<QLineEdit>(kMaxTieLines)->setText(editor_.maxTieLines > 0 ? QString::number(editor_.maxTieLines) : "");
    Control<QLineEdit>(kMaxSearch)->setText(QString::number(editor_.maxTieSearch));
    // Open comes before the tables are filled, since they are copied from the editor's lists.
    editor_.Open();
    ShowPools(-1);
    ShowTieLines();
    // The selection signal runs OnPoolSelectionChanged, which redraws the tie lines for the first
    // pool. Without pools SelectPool returns at once and the list drawn just above stays.
    SelectPool(0);
    return true;
}

// Only the pool table has fixed columns; those of the tie-line table depend on the editor's list
// and are set again by each ShowTieLines.
void CTielinesEditDlg::SetupLists()
{
    pools_->setColumnCount(CTieLineEditor::kPoolColumns);
    pools_->setHorizontalHeaderLabels(
        {"Index", "Pool Name", "Capacity", "Alarm Threshold", "From (Dst levels)", "To (Src levels)", "s"});
    for (int column = 0; column < CTieLineEditor::kPoolColumns; ++column)
        pools_->setColumnWidth(column, kPoolWidths[column]);
}

// Rebuilds the pool table and selects the given row, or none when it is -1 or past the end.
// showing_ keeps these selection changes from reaching the editor, so a caller that needs the tie
// lines redrawn must do that itself. The former value is put back rather than false, in case the
// caller had set the flag.
void CTielinesEditDlg::ShowPools(int selected)
{
    const bool wasShowing = showing_;
    showing_ = true;
    pools_->clearSelection();
    pools_->setRowCount(static_cast<int>(editor_.pools.size()));
    for (int row = 0; row < pools_->rowCount(); ++row)
    {
        const TiePoolRow& pool = editor_.pools[static_cast<size_t>(row)];
        SetRowTexts(*pools_, row, CTieLineEditor::PoolTexts(pool));
        pools_->item(row, 0)->setData(kToSetRole, pool.toSet);
    }
    if (selected >= 0 && selected < pools_->rowCount())
        pools_->selectRow(selected);
    showing_ = wasShowing;
}

// The level columns are those of the shown pool, or of all pools with tie
// lines; the "Pool Name" column only shows in the all-pools view.
void CTielinesEditDlg::ShowTieLines()
{
    const TieLineList& list = editor_.list;
    // This drops the headers and the selection along with the cells, so the titles are set again
    // below and handlers must read the selected rows before they redraw.
    tieLines_->clear();
    tieLines_->setColumnCount(list.ColumnCount());
    QStringList titles;
    for (const std::string& title : list.titles)
        titles << FromWin1252(title);
    tieLines_->setHorizontalHeaderLabels(titles);
    for (int column = 0; column < list.ColumnCount(); ++column)
        tieLines_->setColumnWidth(column, column < TieLineList::kFirstLevel ? kFixedTieWidths[column] : kLevelWidth);
    tieLines_->setColumnWidth(TieLineList::kPoolName, editor_.viewAll ? kPoolNameColumnWidth : 0);
    tieLines_->setColumnHidden(TieLineList::kPoolName, !editor_.viewAll);
    tieLines_->setRowCount(list.RowCount());
    for (int row = 0; row < list.RowCount(); ++row)
    {
        SetRowTexts(*tieLines_, row, list.rows[static_cast<size_t>(row)]);
        ColourTieRow(row);
    }
    // A current pool with index -1 gets the all-pools caption even when viewAll is off. Otherwise
    // a pool named "A" gives " A  Tielines".
    const std::string caption = editor_.viewAll || editor_.Current().index == -1
                                    ? "  View all Tielines"
                                    : " " + editor_.Current().name + "  Tielines";
    Control<QGroupBox>(kTieLineFrame)->setTitle(FromWin1252(caption));
}

// "_" cells light grey, "__" cells darker; the others black on a shade that
// changes with every tie line.
void CTielinesEditDlg::ColourTieRow(int row)
{
    // Halving the row gives the tie line's place in the table: rows 0 and 1 are shaded, 2 and 3
    // white, 4 and 5 shaded again.
    const QColor rowShade = (row / 2) % 2 == 0 ? kShadedRow : QColor(Qt::white);
    for (int column = 0; column < tieLines_->columnCount(); ++column)
    {
        // The row must have been filled by SetRowTexts first, because item() gives null for a cell
        // that never got an item.
        QTableWidgetItem* item = tieLines_->item(row, column);
        const std::string text = editor_.list.Text(row, column);
        const QColor colour = text == TieLineList::kOtherSide   ? kOtherSideGrey
                              : text == TieLineList::kNotInPool ? kNotInPoolGrey
                                                                : rowShade;
        item->setBackground(colour);
        // In marker cells the text takes the colour of the background, so the underscores are
        // there but cannot be seen.
        item->setForeground(colour == rowShade ? QColor(Qt::black) : colour);
    }
}

// More than a repaint: the editor works out the maximum again and returns its text. It is called
// after a change to the pools and after a successful save.
void CTielinesEditDlg::ShowMaxTieLines()
{
    Control<QLineEdit>(kMaxTieLines)->setText(FromWin1252(editor_.RecomputeMaxTieLines()));
}

// Gives -1 when no row is selected, which the pool commands use to ask for a selection.
int CTielinesEditDlg::SelectedPool() const
{
    const QModelIndexList rows = pools_->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

std::vector<int> CTielinesEditDlg::SelectedTieRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : tieLines_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model need not give rows in table order. Sorting puts the upper row of a tie
    // line first: rows picked as 5, 4 reach the editor as 4, 5.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Ignores a row outside the table, which includes row 0 of an empty one. showing_ is left alone,
// so the tie lines follow the newly selected pool.
void CTielinesEditDlg::SelectPool(int row)
{
    if (row < 0 || row >= pools_->rowCount())
        return;
    pools_->selectRow(row);
    pools_->setFocus();
}

// The caller must list both rows of a tie line, because the partner row is only added for a mouse
// press.
void CTielinesEditDlg::SelectTieRows(const std::vector<int>& rows)
{
    tieLines_->clearSelection();
    for (int row : rows)
        tieLines_->selectRow(row);
}

void CTielinesEditDlg::OnPoolSelectionChanged()
{
    const int row = SelectedPool();
    // An emptied selection is ignored as well, so the tie lines last shown stay until another pool
    // is picked.
    if (showing_ || row < 0)
        return;
    // Picking a pool leaves the all-pools view. OnViewAll does not run for this, so the editor is
    // told and the list redrawn here.
    Control<QCheckBox>(kViewAll)->setChecked(false);
    editor_.OnPoolSelected(row);
    ShowTieLines();
}

// Both rows of a tie line go together.
void CTielinesEditDlg::OnTieLinePressed(int row)
{
    // Row 4 leads to partner 5 and row 5 to partner 4.
    const int partner = TieLineList::FirstRowOf(row) + (row % 2 == 0 ? 1 : 0);
    if (partner < tieLines_->rowCount() && partner != row)
        tieLines_->selectionModel()->select(tieLines_->model()->index(partner, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void CTielinesEditDlg::OnViewAll()
{
    const bool on = Control<QCheckBox>(kViewAll)->isChecked();
    // The selected pool has to be read before the selection is cleared below. The result is the
    // pool row to show as selected, or a negative number for none.
    const int shown = editor_.SetViewAll(on, SelectedPool());
    // Without the flag, selecting the row would run OnPoolSelectionChanged, which would untick the
    // box the user has just ticked.
    showing_ = true;
    pools_->clearSelection();
    if (shown >= 0)
        pools_->selectRow(shown);
    showing_ = false;
    ShowTieLines();
}

void CTielinesEditDlg::OnAddPool()
{
    if (editor_.pools.size() >= CTieLineEditor::kMaxPools)
    {
        ShowMessageBox("Only can add pools up to 32", MB_OK);
        return;
    }
    CAddTiePool dialog(editor_.Levels(), editor_.pools, this);
    dialog.maxTieLines = ToWin1252(Control<QLineEdit>(kMaxTieLines)->text());
    if (dialog.DoModal() != IDOK)
        return;
    editor_.AppendPool(dialog.pool);
    ShowMaxTieLines();
    // Nothing is selected here, so that SelectPool below is a real change and its signal redraws
    // the tie lines for the new pool. That is why ShowTieLines is not called.
    ShowPools(-1);
    SelectPool(pools_->rowCount() - 1);
}

void CTielinesEditDlg::OnEditPool()
{
    const int row = SelectedPool();
    if (row < 0)
    {
        ShowMessageBox("Select pool to edit", MB_OK);
        return;
    }
    CAddTiePool dialog(editor_.Levels(), editor_.pools, this);
    // The dialog works on a copy, so Cancel leaves the pool in the editor as it was.
    dialog.pool = editor_.pools[static_cast<size_t>(row)];
    // This counts table rows, two for each tie line shown.
    dialog.tieLineRows = editor_.list.RowCount();
    dialog.maxTieLines = ToWin1252(Control<QLineEdit>(kMaxTieLines)->text());
    if (dialog.DoModal() != IDOK)
        return;
    editor_.ReplacePool(row, dialog.pool);
    ShowMaxTieLines();
    // The row is selected again without telling the editor, so the tie lines need their own redraw
    // after it.
    ShowPools(row);
    ShowTieLines();
}

void CTielinesEditDlg::OnDeletePool()
{
    const int row = SelectedPool();
    if (row < 0)
    {
        ShowMessageBox("Select a pool first.", MB_OK);
        return;
    }
    if (!editor_.DeletePool(row))
        return;
    ShowMaxTieLines();
    ShowPools(-1);
    // Ticking the box from code does not run OnViewAll, so the tie lines are redrawn explicitly.
    // No pool is left selected at this point.
    Control<QCheckBox>(kViewAll)->setChecked(true);
    ShowTieLines();
}

void CTielinesEditDlg::OnAddTieLine()
{
    if (!editor_.CheckAdd())
        return;
    CAddTielineDlg dialog(editor_, this);
    dialog.number = std::to_string(editor_.NextTieNumber());
    if (dialog.DoModal() != IDOK)
        return;
    // The tie line is added only after OK; Cancel returns before this.
    editor_.AppendTieLine(IndexedRows::NumberOr(dialog.number, 0), dialog.name, dialog.toValues, dialog.fromValues);
    ShowTieLines();
}

void CTielinesEditDlg::OnEditTieLine()
{
    // Gives the upper row of the selected tie line, or a negative number when there is none to
    // edit. The text is the message for that case.
    const int first = editor_.SelectedTieLine(SelectedTieRows(), "Select Tieline to edit");
    if (first < 0)
        return;
    // The dialog works with the editor's current pool, which in the all-pools view need not be the
    // pool of this tie line, so it is switched first. Both calls come before the dialog, and their
    // effect stays if the user cancels.
    editor_.NoteChange(editor_.list.Text(first, TieLineList::kPoolName));
    editor_.UsePoolOfTieLine(first);
    CAddTielineDlg dialog(editor_, this);
    dialog.number = editor_.list.Text(first, TieLineList::kIndex);
    dialog.name = editor_.list.Text(first, TieLineList::kName);
    dialog.editedRow = first;
    editor_.GatherValues(first, dialog.toValues, dialog.fromValues);
    if (dialog.DoModal() != IDOK)
        return;
    editor_.RewriteTieLine(first, dialog.name, dialog.toValues, dialog.fromValues);
    ShowTieLines();
}

void CTielinesEditDlg::OnDeleteTieLines()
{
    // The rows are redrawn only if the editor reports that it deleted something; otherwise the
    // table and its selection stay.
    if (editor_.DeleteTieLines(SelectedTieRows()))
        ShowTieLines();
}

void CTielinesEditDlg::OnReplicate()
{
    const int first = editor_.SelectedTieLine(SelectedTieRows(), "Select Tieline to replicate");
    if (first < 0)
        return;
    editor_.UsePoolOfTieLine(first);
    // The room left in the pool is also the upper limit the dialog gets for the number of copies,
    // so with no room it is not opened.
    const int room = editor_.RoomInPool(editor_.Current().name);
    if (room <= 0)
    {
        ShowMessageBox("Already reach the capacity limit for this pool", MB_OK);
        return;
    }
    CReplicateTielineDlg dialog(editor_, this);
    dialog.index = editor_.list.Text(first, TieLineList::kIndex);
    dialog.name = editor_.list.Text(first, TieLineList::kName);
    dialog.pool = editor_.Current().name;
    dialog.maxReplications = room;
    if (dialog.DoModal() != IDOK)
        return;
    // The two port fields of the plan depend on the mode: in find mode they hold the ports the
    // dialog found, otherwise the steps by which the ports are counted up.
    const bool find = dialog.mode == CReplicateTielineDlg::kFindMode;
    const TieReplicaPlan plan{dialog.count, find ? TieReplicaPlan::kFind : TieReplicaPlan::kAutoIncrement,
                              find ? dialog.foundInputs.ports : dialog.inputSteps,
                              find ? dialog.foundOutputs.ports : dialog.outputSteps};
    editor_.Replicate(first, plan);
    ShowTieLines();
}

void CTielinesEditDlg::OnFind()
{
    // Qt keeps override cursors on a stack, so each one set must be restored once. A return added
    // between these calls would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    editor_.FindFreePorts();
    QApplication::restoreOverrideCursor();
    ShowTieLines();
}

std::string CTielinesEditDlg::MaxSearchText() const
{
    return ToWin1252(Control<QLineEdit>(kMaxSearch)->text());
}

void CTielinesEditDlg::OnSave()
{
    // When the editor refuses, the focus goes to "Max. Search", the one field whose text is handed
    // over with the save.
    if (!editor_.Save(MaxSearchText()))
    {
        Control(kMaxSearch)->setFocus();
        return;
    }
    ShowMaxTieLines();
}

void CTielinesEditDlg::OnOK()
{
    // The dialog ends only after Commit succeeds; on failure it stays open with the edited lists
    // intact on screen.
    if (!editor_.Commit(MaxSearchText()))
    {
        Control(kMaxSearch)->setFocus();
        return;
    }
    EndDialog(IDOK);
}

// The main window's view prints the lists this dialog publishes.
void CTielinesEditDlg::Print(int mode)
{
    // The mode must be stored before the command is sent, because the command carries only its ID
    // and the view takes the mode and the tables from here.
    TheTieLinePrintLists() = TieLinePrintLists{mode, &tieLinePrint_, &poolPrint_};
    SendToMainWindow(WM_COMMAND, CVarcView::ID_FILE_PRINT, 0);
}

void CTielinesEditDlg::OnPrintPools()
{
    if (pools_->rowCount() == 0)
        ShowMessageBox("Tielines List is Empty", MB_OK);
    else
        Print(kPrintPoolList);
}

void CTielinesEditDlg::OnPrintTieLines()
{
    if (tieLines_->rowCount() == 0)
        ShowMessageBox("Tielines List is Empty", MB_OK);
    else
        Print(kPrintTieLineList);
}

void CTielinesEditDlg::OnPrintAll()
{
    if (pools_->rowCount() == 0 && tieLines_->rowCount() == 0)
        ShowMessageBox("Pool and Tieline Lists are Empty", MB_OK);
    else
        Print(pools_->rowCount() > 0 && tieLines_->rowCount() > 0 ? kPrintBoth : kPrintPoolList);
}

void CTielinesEditDlg::OnCommand(int id)
{
    // Built once, on the first call. An ID without an entry is ignored, and since the list keys
    // come through here too, a key and its button run the same method.
    static const std::map<int, void (CTielinesEditDlg::*)()> handlers{
        {kAddPool, &CTielinesEditDlg::OnAddPool},
        {kDeletePool, &CTielinesEditDlg::OnDeletePool},
        {kEditPool, &CTielinesEditDlg::OnEditPool},
        {kPrintPools, &CTielinesEditDlg::OnPrintPools},
        {kPrintAll, &CTielinesEditDlg::OnPrintAll},
        {kAddTieLine, &CTielinesEditDlg::OnAddTieLine},
        {kDeleteTieLine, &CTielinesEditDlg::OnDeleteTieLines},
        {kEditTieLine, &CTielinesEditDlg::OnEditTieLine},
        {kReplicate, &CTielinesEditDlg::OnReplicate},
        {kPrintTieLines, &CTielinesEditDlg::OnPrintTieLines},
        {kFind, &CTielinesEditDlg::OnFind},
        {kSave, &CTielinesEditDlg::OnSave}};
    const auto handler = handlers.find(id);
    if (handler != handlers.end())
        (this->*handler->second)();
}

// In the list with the focus: Insert or Ctrl+A adds, Delete or Ctrl+D
// deletes, Enter or Ctrl+E edits, P prints; in the tie-line list R
// replicates and F finds.
bool CTielinesEditDlg::RunListKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl is the only modifier looked at, so Shift+P prints just as P does.
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool tieLines = watched == tieLines_;
    int id = 0;
    if (key == Qt::Key_Insert || (control && key == Qt::Key_A))
        id = tieLines ? kAddTieLine : kAddPool;
    else if (key == Qt::Key_Delete || (control && key == Qt::Key_D))
        id = tieLines ? kDeleteTieLine : kDeletePool;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || (control && key == Qt::Key_E))
        id = tieLines ? kEditTieLine : kEditPool;
    else if (!control && key == Qt::Key_P)
        id = tieLines ? kPrintTieLines : kPrintPools;
    else if (!control && tieLines && key == Qt::Key_R)
        id = kReplicate;
    else if (!control && tieLines && key == Qt::Key_F)
        id = kFind;
    // The key counts as used even when the handler only shows a message or is cancelled. With 0
    // the key goes on to the table, for instance an arrow key.
    if (id != 0)
        OnCommand(id);
    return id != 0;
}

bool CTielinesEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == pools_ || watched == tieLines_))
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key that ran a command stops here. If Enter went on, it could reach keyPressEvent and
        // open the tie-line editor a second time.
        if (RunListKey(watched, key->key(), key->modifiers()))
            return true;
    }
    return CDialog::eventFilter(watched, event);
}

// Enter outside the lists edits the selected tie line; Escape does not end
// the dialog.
void CTielinesEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnEditTieLine();
    else if (event->key() != Qt::Key_Escape)
        CDialog::keyPressEvent(event);
}
