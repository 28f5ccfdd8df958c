#include "MainFramePanes.h"

#include <QTreeWidget>

namespace
{

QWidget* PlainTree(QWidget& bar)
{
    auto* tree = new QTreeWidget(&bar);
    tree->setHeaderHidden(true);
    return tree;
}

} // namespace

PaneViewCreator MainFramePaneView(CPaneVisibility::Pane)
{
    return PlainTree;
}
