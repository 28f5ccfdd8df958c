/*
 * Shows the rows of a DeviceInfoTable in a Qt table widget and lets the user sort them or open one
 * in a dialog. The table is the source: sorting and dialog results change it first, and ShowRows
 * then copies each cell to the screen. InsertColumns has to run before ShowRows, because it
 * creates the columns and sets their starting widths and editors. A double click or Enter leads to
 * EditDescription, which passes the row through the application's current description.
 */
#include "CDeviceInfoListCtrl.h"

#include "CVarcAppData.h"
#include "DialogService.h"
#include "EditDeviceDescArgs.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace
{

constexpr const char* kAccepted =
    "1234567890 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$^&*()_+[]{}<>-=:;/\\|.~`";
constexpr uint32_t kAreaComboStyle = 0x54B10102;
constexpr uint32_t kUpdateComboStyle = 0x54B10003;

// One column's title, the pixels added to its title width, and the editor settings handed on to
// SetColumnEditor.
struct ColumnLayout
{
    const char* title;
    int margin;
    int editorKind;
    uint32_t style;
    int limit;
    const char* text;
};

// The entries are indexed by the table's column numbers, so their order must follow
// DeviceInfoTable. Columns without an editor carry a limit of -1.
constexpr ColumnLayout kColumns[DeviceInfoTable::kColumnCount] = {
    {"Row  ", 0, ColumnEditor::kNone, 0, -1, ""},
    {"Device Name     ", 30, ColumnEditor::kNone, 0, -1, ""},
    {"Device Model     ", 0, ColumnEditor::kNone, 0, -1, ""},
    {"Description   ", 165, ColumnEditor::kEdit, QVListRules::kDefaultEditStyle, 120, kAccepted},
    {"Device Area   ", 10, ColumnEditor::kCombo, kAreaComboStyle, 100, kAccepted},
    {"Update Req?", 0, ColumnEditor::kCombo, kUpdateComboStyle, 3, "Yes No"},
    {"Reason for Update     ", 0, ColumnEditor::kNone, 0, -1, ""},
};

// A small triangle: up for bitmap 430, down for 431.
QIcon SortIcon(int bitmap)
{
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::darkGray);
    painter.setPen(Qt::NoPen);
    const bool up = bitmap == DeviceInfoTable::kSortedUpBitmap;
    // Painter y grows downwards, so the up arrow has its base at 7.5 and its tip at 1.5, and the
    // down arrow the reverse.
    const QPointF points[3] = {{0.5, up ? 7.5 : 1.5}, {8.5, up ? 7.5 : 1.5}, {4.5, up ? 1.5 : 7.5}};
    painter.drawPolygon(points, 3);
    return QIcon(pixmap);
}

} // namespace

CDeviceInfoListCtrl::CDeviceInfoListCtrl(QWidget* parent) : CQVListCtrl(parent)
{
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt's own edit triggers are off, so the view opens no editor by itself on a double click or
    // key.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { OnColumnClick(column); });
}

void CDeviceInfoListCtrl::InsertColumns()
{
    // Going through zero columns throws away the old header items and cells, so a repeated call
    // starts from a clean header.
    setColumnCount(0);
    setColumnCount(DeviceInfoTable::kColumnCount);
    for (int column = 0; column < DeviceInfoTable::kColumnCount; ++column)
    {
        const ColumnLayout& layout = kColumns[column];
        setHorizontalHeaderItem(column, new QTableWidgetItem(FromWin1252(layout.title)));
        // The title's width as the header measures it, with its padding.
        const int width =
            column == DeviceInfoTable::kRow ? 0 : horizontalHeader()->sectionSizeHint(column) + layout.margin;
        setColumnWidth(column, width);
        SetColumnEditor(column, layout.editorKind, layout.style, layout.limit, layout.text, kRowHeight);
    }
    // The hidden column still has cells, since ShowRows keeps each row's key in them.
    setColumnHidden(DeviceInfoTable::kRow, true);
}

void CDeviceInfoListCtrl::ShowRows()
{
    setRowCount(table_.RowCount());
    for (int row = 0; row < table_.RowCount(); ++row)
    {
        for (int column = 0; column < DeviceInfoTable::kColumnCount; ++column)
            SetCellText(row, column, table_.Cell(row, column));
        // This has to follow the cell loop, because item returns null for a cell that was never
        // set.
        item(row, 0)->setData(Qt::UserRole, table_.RowKey(row));
    }
    // A model text wider than the column's title still shows whole.
    setColumnWidth(DeviceInfoTable::kModel,
                   std::max(columnWidth(DeviceInfoTable::kModel), sizeHintForColumn(DeviceInfoTable::kModel)));
}

std::vector<int> CDeviceInfoListCtrl::SelectedRows() const
{
    std::vector<int> rows;
    // Qt does not promise the selected rows in order, so they are sorted; callers can then take
    // the front as the topmost row.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CDeviceInfoListCtrl::EditDescription(int row)
{
    if (row < 0 || row >= table_.RowCount())
        return;
    // The application's current description is overwritten before the dialog opens and keeps this
    // row's values even when the user cancels.
    DevInfo& current = TheAppData().currentDescription;
    current.name = table_.Cell(row, DeviceInfoTable::kName);
    current.model = table_.Cell(row, DeviceInfoTable::kModel);
    current.description = table_.Cell(row, DeviceInfoTable::kDescription);
    current.area = table_.Cell(row, DeviceInfoTable::kArea);
    // Only the exact Yes text counts as a request; an empty or different cell gives 0.
    current.updateRequested = table_.Cell(row, DeviceInfoTable::kUpdate) == DeviceInfoTable::kYes ? 1 : 0;
    current.updateReason = ReasonCode(table_.Cell(row, DeviceInfoTable::kReason));
    EditDeviceDescArgs args{current};
    if (RunDialog(args) != IDOK)
        return;
    // The result goes into the table first, since ShowRows would replace text written only to the
    // cells.
    table_.ShowDescription(row, args.entry);
    ShowRows();
}

void CDeviceInfoListCtrl::OnColumnClick(int column)
{
    // Sorting changes which device a row number means, so the cells and their keys are copied
    // again before the header icons.
    table_.Sort(column);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    ShowRows();
    ShowHeaderBitmaps();
}

int CDeviceInfoListCtrl::HeaderBitmap(int column) const
{
    return table_.HeaderBitmap(column);
}

void CDeviceInfoListCtrl::ShowHeaderBitmaps()
{
    for (int column = 0; column < columnCount(); ++column)
    {
        const int bitmap = table_.HeaderBitmap(column);
        // A bitmap of 0 means no arrow; setting an empty icon removes the one left from an earlier
        // sort.
        horizontalHeaderItem(column)->setIcon(bitmap != 0 ? SortIcon(bitmap) : QIcon());
    }
}

void CDeviceInfoListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click on any column opens the whole row, and one below the last row has no valid index and
    // does nothing.
    if (index.isValid())
        EditDescription(index.row());
}

void CDeviceInfoListCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !SelectedRows().empty())
    {
        // With several rows selected only the topmost is opened. Enter without a selection goes on
        // to the base class.
        EditDescription(SelectedRows().front());
        return;
    }
    CQVListCtrl::keyPressEvent(event);
}
