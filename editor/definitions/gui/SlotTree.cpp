/*
 * Finds the slot number behind a tree's current item.
 */
#include "SlotTree.h"

#include "MessageBox.h"

#include <QTreeWidget>

namespace SlotTree
{

int SelectedSlot(const QTreeWidget& tree, const char* message)
{
    const QTreeWidgetItem* item = tree.currentItem();
    if (item == nullptr)
    {
        ShowMessageBox(message);
        return -1;
    }
    // Climbs one level only, so detail lines must sit directly below their top item.
    if (item->parent() != nullptr)
        item = item->parent();
    return item->data(0, Qt::UserRole).toInt();
}

} // namespace SlotTree
