#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

// The texts of an item's children, in the tree's order.
inline QStringList ChildTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int child = 0; child < item->childCount(); ++child)
        texts << item->child(child)->text(0);
    return texts;
}
