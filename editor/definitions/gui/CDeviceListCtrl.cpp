/*
 * Joins a Qt table to the device list model that lives in the same object. Model callbacks such as
 * OnRowsReset copy texts, sort mark and selection into the widget, while header clicks, keys,
 * double clicks and selection changes are handed to the model. In-place edits come back through
 * SendMessage, because the control registers itself as its own owner target. While mirroring_ is
 * set, the widget is being changed on the model's behalf and its selection signals are not taken
 * as user input.
 */
#include "CDeviceListCtrl.h"

#include "QVListRules.h"
#include "VirtualKeyMapping.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace
{
// Keeps the model from hearing its own changes back from the view.
class MirrorGuard
{
public:
    // Guards nest: OnRowsReset holds one while OnSelectionChanged takes another. Restoring the
    // earlier value keeps the flag true until the outer one ends.
    explicit MirrorGuard(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~MirrorGuard() { flag_ = previous_; }
    MirrorGuard(const MirrorGuard&) = delete;
    MirrorGuard& operator=(const MirrorGuard&) = delete;

private:
    bool& flag_;
    bool previous_;
};
} // namespace

CDeviceListCtrl::CDeviceListCtrl(QWidget* parent) : CQVListCtrl(parent)
{
    setObjectName(QStringLiteral("id%1").arg(kControlId));
    SetOwnerTarget(this);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column)
            {
                setFocus();
                OnColumnClick(column);
            });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { TakeSelectionFromView(); });
}

void CDeviceListCtrl::PostMessage(unsigned, std::uintptr_t, std::intptr_t) {}

std::intptr_t CDeviceListCtrl::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // The row is packed above bit 16 and the column in the low byte, so 0x00030004 means row 3,
    // column 4.
    const int row = static_cast<int>(wParam >> 16);
    const int column = static_cast<int>(wParam & 0xFF);
    if (message == QVListRules::kCellChanged)
    {
        // The model holds the new text before OnCellEdited runs. A cell without an item counts as
        // empty.
        SetRowText(row, column, ToWin1252(item(row, column) ? item(row, column)->text() : QString()));
        OnCellEdited(row, column, *reinterpret_cast<const std::string*>(lParam));
    }
    else if (message == QVListRules::kFillChoices && column == 4)
        *reinterpret_cast<std::vector<std::string>*>(lParam) = CategoryChoices(row);
    return 0;
}

uint32_t CDeviceListCtrl::CellBackground(int row, int column) const
{
    return CellColour(row, column);
}

void CDeviceListCtrl::ShowRowTexts(int row)
{
    for (int column = 0; column < ColumnCount(); ++column)
    {
        // Qt returns null for a cell that was never given an item; the table owns the one made
        // here.
        QTableWidgetItem* cell = item(row, column);
        if (!cell)
            setItem(row, column, cell = new QTableWidgetItem);
        cell->setText(FromWin1252(RowText(row, column)));
    }
}

void CDeviceListCtrl::OnRowsReset()
{
    MirrorGuard guard(mirroring_);
    // The cell an open box was laid over is gone (the other list was loaded,
    // or the rows were sorted): what it holds belongs to no row now.
    CancelInPlaceEdit();
    // Going down to zero rows first drops the old items, so nothing of the previous list stays in
    // the cells.
    setRowCount(0);
    setColumnCount(ColumnCount());
    QStringList headers;
    for (int column = 0; column < ColumnCount(); ++column)
        headers << FromWin1252(HeaderText(column));
    setHorizontalHeaderLabels(headers);
    setRowCount(RowCount());
    for (int row = 0; row < RowCount(); ++row)
        ShowRowTexts(row);
    // The rebuild lost the view's selection, so it is set again from the model.
    OnSelectionChanged();
}

void CDeviceListCtrl::OnRowInserted(int row)
{
    MirrorGuard guard(mirroring_);
    insertRow(row);
    ShowRowTexts(row);
}

void CDeviceListCtrl::OnRowRemoved(int row)
{
    // Removing a selected row can make Qt report a selection change, which must not be written
    // into the model.
    MirrorGuard guard(mirroring_);
    removeRow(row);
}

void CDeviceListCtrl::OnRowChanged(int row)
{
    MirrorGuard guard(mirroring_);
    if (row >= 0 && row < rowCount())
        ShowRowTexts(row);
    viewport()->update();
}

void CDeviceListCtrl::OnSelectionChanged()
{
    MirrorGuard guard(mirroring_);
    clearSelection();
    for (int row : SelectedRows())
    {
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Each pass scrolls, so the last selected row is the one left in view.
        scrollToItem(item(row, 0));
    }
}

void CDeviceListCtrl::OnHeaderSortChanged()
{
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(SortedColumn(), HeaderSortBitmap() == kSortUpBitmap ? Qt::AscendingOrder
                                                                                             : Qt::DescendingOrder);
}

void CDeviceListCtrl::TakeSelectionFromView()
{
    if (mirroring_)
        return;
    // isRowSelected is true only when the whole row is selected.
    for (int row = 0; row < RowCount(); ++row)
        SetSelected(row, selectionModel()->isRowSelected(row, QModelIndex()));
}

void CDeviceListCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    if (!HandleKey(ToVirtualKey(*event), control))
        CQVListCtrl::keyPressEvent(event);
}

void CDeviceListCtrl::mouseDoubleClickEvent(QMouseEvent*)
{
    OnDoubleClick();
}

bool CDeviceListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return CQVListCtrl::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int row = rowAt(help->pos().y());
    // rowAt gives -1 below the last row; like a row without text, that hides a tooltip still
    // showing.
    const std::string text = row >= 0 ? TooltipText(row) : std::string();
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), FromWin1252(text), viewport());
    return true;
}
