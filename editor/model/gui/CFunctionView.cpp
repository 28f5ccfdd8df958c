/*
 * Fills a tree pane with the panel functions and, on a double-click, first records the function in
 * the drag list and then hands its texts to the host, if there is one.
 */
#include "CFunctionView.h"

#include "CFunctionTreeBuilder.h"
#include "CFunctionTreeDrag.h"
#include "CTCF.h"
#include "IFunctionTreeHost.h"

CFunctionView::CFunctionView(const CFxnAccess& functions, CVarcAppData& drag, QWidget* parent)
    : CFunctionTreePane(std::make_unique<CTCF>(), drag, parent), functions_(functions)
{
}

void CFunctionView::OnInitialUpdate()
{
    if (Tree().topLevelItemCount() > 0)
    {
        return;
    }
    AddItems(nullptr, CFunctionTreeBuilder::BuildFunctionTree(functions_))->setExpanded(true);
}

void CFunctionView::OnDoubleClick()
{
    QTreeWidgetItem* item = Tree().GetFirstSelectedItem();
    // An item with children is a group, so only a leaf can be assigned.
    if (!item || item->childCount() > 0)
    {
        return;
    }
    const CFunctionTreeDrag::Assignment assignment = CFunctionTreeDrag::DoubleClickTexts(Describe(*item));
    CFunctionTreeDrag::RecordDoubleClick(assignment, false, DragList());
    if (Host())
    {
        Host()->AssignFunction(assignment.text, assignment.parentText);
    }
}
