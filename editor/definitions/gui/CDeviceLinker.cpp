/*
 * Lets the user pair primary and secondary devices by dragging names from a tree to a two-column
 * list. OnBeginDrag collects the names and installs an application-wide event filter; the mouse
 * release caught there ends the drag and, over the list, calls DropOnList. The pairs live in
 * links_, and the list is just a picture of them, so each change must be followed by ShowRows. OK
 * hands the result over through ApplyOk.
 */
#include "CDeviceLinker.h"

#include "CMultiTree.h"
#include "MessageBox.h"
#include "TreeNotify.h"
#include "Win1252.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

namespace
{
constexpr int kColumnWidth = 110;
// Compared with the low 16 bits of an item's data: 0x0003FFFF marks a group, while 0x00030005 is a
// device.
constexpr unsigned kGroupItem = 0xFFFF;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Devices", {7, 7, 100, 8}},
    {ControlKind::Static, IDC_STATIC, "Devices to link", {160, 7, 100, 8}},
    {ControlKind::ListView, CDeviceLinker::kLinkList, "", {160, 17, 160, 180}},
    {ControlKind::PushButton, CDeviceLinker::kLoadLinks, "Load Links", {7, 204, 55, 14}},
    {ControlKind::PushButton, CDeviceLinker::kClearLink, "Clear Link", {68, 204, 55, 14}},
    {ControlKind::PushButton, IDOK, "OK", {210, 204, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {270, 204, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Device Linker", 328, 226, kControls};
constexpr DialogRect kTreeRect{7, 17, 146, 180};
} // namespace

CDeviceLinker::CDeviceLinker(int listType, CDeviceListModel& list, CJR4Editor& model, QWidget* parent)
    : CDialog(kResourceId, parent), listType_(listType), links_(listType, list, model)
{
    Build(kTemplate);
    tree_ = new CMultiTree(this);
    tree_->setObjectName(ControlName(kTree));
    tree_->setGeometry(DialogUnits::ToPixels(kTreeRect));
    // Tree notifications reach OnTreeNotify through this owner link.
    tree_->SetOwner(this, kTree);
    tree_->SetMultiSelect(true);
    list_ = Control<QTableWidget>(kLinkList);
    // Lets eventFilter see the list's key presses, which clear links.
    list_->installEventFilter(this);
}

CDeviceLinker::~CDeviceLinker()
{
    // The dialog may be destroyed in mid-drag with the filter still installed; qApp is null once
    // the application object is gone.
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

bool CDeviceLinker::OnInitDialog()
{
    list_->setColumnCount(2);
    list_->setHorizontalHeaderLabels({"Primary", "Secondary"});
    list_->setColumnWidth(0, kColumnWidth);
    list_->setColumnWidth(1, kColumnWidth);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    list_->verticalHeader()->hide();
    FillDeviceTree();
    return true;
}

void CDeviceLinker::FillDeviceTree()
{
    tree_->clear();
    // List type 7 means sources; any other value is shown as destinations.
    auto* root = new QTreeWidgetItem(tree_, {listType_ == 7 ? "Sources" : "Destinations"});
    for (const CDeviceLinkerModel::TreeGroup& group : links_.TreeGroups())
    {
        auto* groupItem = new QTreeWidgetItem(root, {FromWin1252(group.name)});
        CMultiTree::SetItemData(groupItem, group.data);
        for (const CDeviceLinkerModel::TreeDevice& device : group.devices)
            CMultiTree::SetItemData(new QTreeWidgetItem(groupItem, {FromWin1252(device.text)}), device.data);
    }
    root->setExpanded(true);
    tree_->scrollToItem(root);
}

long CDeviceLinker::OnTreeNotify(TreeNotify& notify)
{
    if (notify.header.code == TVN_BEGINDRAG)
        OnBeginDrag();
    else if (notify.header.code == NM_DBLCLK)
        OnTreeDoubleClick(tree_->currentItem());
    return 0;
}

void CDeviceLinker::OnBeginDrag()
{
    // Drops names left over from a drag that was released outside the list.
    dragged_.clear();
    std::vector<QTreeWidgetItem*> selected;
    tree_->CollectSelected(selected);
    const auto add = [this](const QTreeWidgetItem* item)
    {
        // The name is the first 8 characters of the text, and shorter text is kept whole.
        // Converting to Windows-1252 first makes one byte one character, so the cut cannot split
        // one.
        const std::string name = ToWin1252(item->text(0)).substr(0, 8);
        if (std::find(dragged_.begin(), dragged_.end(), name) == dragged_.end())
            dragged_.push_back(name);
    };
    for (QTreeWidgetItem* item : selected)
    {
        // The root has no parent and stands for no device.
        if (!item->parent())
            continue;
        if ((CMultiTree::GetItemData(item) & 0xFFFFu) != kGroupItem)
        {
            add(item);
            continue;
        }
        // A selected group stands for its devices. Children already selected are skipped because
        // they are in the collected list themselves and are added on their own turn.
        for (int child = 0; child < item->childCount(); ++child)
            if (!item->child(child)->isSelected())
            {
                item->child(child)->setSelected(true);
                add(item->child(child));
            }
    }
    dragging_ = !dragged_.empty();
    // The release can land on any widget, so the filter goes on the application rather than on the
    // list.
    if (dragging_)
        qApp->installEventFilter(this);
}

// Adds up the current widths until they pass the point. With two columns of 110, x = 110 gives
// column 1, and x = 230 gives -1 because it lies beyond both.
int CDeviceLinker::ColumnAtPoint(const QPoint& point) const
{
    int right = 0;
    for (int column = 0; column < list_->columnCount(); ++column)
    {
        right += list_->columnWidth(column);
        if (point.x() < right)
            return column;
    }
    return -1;
}

std::vector<int> CDeviceLinker::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < list_->rowCount(); ++row)
        if (list_->selectionModel()->isRowSelected(row, QModelIndex()))
            rows.push_back(row);
    return rows;
}

void CDeviceLinker::DropOnList(const QPoint& point)
{
    const int column = ColumnAtPoint(point);
    const std::vector<int> selected = SelectedRows();
    // Selected rows take precedence over the row under the pointer, which counts only when nothing
    // is selected.
    if (selected.empty())
    {
        // rowAt returns -1 below the last row; the row count is passed instead, the index just
        // past the end.
        const int row = list_->rowAt(point.y());
        links_.DropNames(dragged_, row < 0 ? list_->rowCount() : row, column);
    }
    else
        links_.DropOnSelectedRows(dragged_, selected, column);
    dragging_ = false;
    dragged_.clear();
    qApp->removeEventFilter(this);
    ShowRows();
    // With the selection cleared, the next drop goes by the pointer again. After a drop on another
    // column the selection stays, so further names go to the same rows.
    if (column == CDeviceLinkerModel::kPrimary)
        list_->clearSelection();
}

void CDeviceLinker::OnTreeDoubleClick(QTreeWidgetItem* item)
{
    // Accepts devices only; currentItem may also be null.
    if (!item || !item->parent() || (CMultiTree::GetItemData(item) & 0xFFFFu) == kGroupItem)
        return;
    links_.AddAfterLastDrop(ToWin1252(item->text(0)).substr(0, 8));
    ShowRows();
}

void CDeviceLinker::ShowRows()
{
    const auto& rows = links_.Rows();
    // The size is set first because setItem needs an existing cell. The table owns the items and
    // deletes those it replaces.
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        list_->setItem(row, 0, new QTableWidgetItem(FromWin1252(rows[static_cast<size_t>(row)].primary)));
        list_->setItem(row, 1, new QTableWidgetItem(FromWin1252(rows[static_cast<size_t>(row)].secondary)));
    }
}

bool CDeviceLinker::eventFilter(QObject* watched, QEvent* event)
{
    if (dragging_ && event->type() == QEvent::MouseButtonRelease)
    {
        // The event may come from any widget, so its global position is used and mapped to the
        // list's viewport.
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (list_->viewport()->rect().contains(list_->viewport()->mapFromGlobal(global)))
            DropOnList(list_->viewport()->mapFromGlobal(global));
        // Ends the drag for releases outside the list too, where DropOnList does not run.
        dragging_ = false;
        qApp->removeEventFilter(this);
        // Returning false lets the release reach its own widget as well.
        return false;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Delete and Ctrl+D take the same path as the Clear Link button.
        if (key->key() == Qt::Key_Delete || (key->key() == Qt::Key_D && key->modifiers() & Qt::ControlModifier))
        {
            OnCommand(kClearLink);
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CDeviceLinker::OnCommand(int id)
{
    if (id == kClearLink)
        links_.ClearLinks(SelectedRows());
    else if (id == kLoadLinks)
        links_.LoadLinks();
    ShowRows();
}

void CDeviceLinker::OnOK()
{
    // Must run before the dialog ends; OnOK is the one place here that calls it.
    links_.ApplyOk();
    EndDialog(IDOK);
}
