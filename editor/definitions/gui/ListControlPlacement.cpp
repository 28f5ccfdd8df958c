/*
 * Swaps a placeholder widget for a list control owned by the same parent.
 */
#include "ListControlPlacement.h"

#include "CQVListCtrl.h"

CQVListCtrl* ReplaceWithListCtrl(QWidget* placeholder)
{
    QWidget* parent = placeholder->parentWidget();
    auto* list = new CQVListCtrl(parent);
    list->setGeometry(placeholder->geometry());
    list->setObjectName(placeholder->objectName());
    // Must precede the delete, which invalidates the caller's pointer.
    QWidget::setTabOrder(placeholder, list);
    delete placeholder;
    return list;
}
