/*
 * Turns the selected tree items into plain descriptions and lets CFunctionTreeDrag fill the drag
 * list from them. FillDragPayload decides whether a target counts as the working view, PrepareDrop
 * fills the list or refuses, and DeliverDrop hands the position to the host.
 */
#include "CFunctionTreePane.h"

#include "CFunctionTreeDrag.h"
#include "CMultiTree.h"
#include "IFunctionTreeHost.h"
#include "MessageBox.h"
#include "Win1252.h"

CFunctionTreePane::CFunctionTreePane(std::unique_ptr<CMultiTree> tree, CVarcAppData& drag, QWidget* parent)
    : CDeviceTreePane(std::move(tree), nullptr, parent), drag_(drag)
{
}

FunctionTreeItem CFunctionTreePane::Describe(const QTreeWidgetItem& item)
{
    FunctionTreeItem described;
    described.text = ToWin1252(item.text(0));
    described.hasParent = item.parent() != nullptr;
    described.parentText = item.parent() ? ToWin1252(item.parent()->text(0)) : std::string();
    described.hasChildren = item.childCount() > 0;
    described.data = CMultiTree::GetItemData(&item);
    return described;
}

bool CFunctionTreePane::OnRightButton(QTreeWidgetItem*, QPoint globalPoint)
{
    OnRightPress(Tree().viewport()->mapFromGlobal(globalPoint));
    return false;
}

// Uses host_ unchecked, so a host with a working view must be set before a drop is delivered.
void CFunctionTreePane::DeliverDrop(QPoint globalPoint)
{
    host_->DropOnWorkingView(host_->WorkingView()->mapFromGlobal(globalPoint));
}

bool CFunctionTreePane::FillDragPayload(QWidget* target)
{
    QWidget* workingView = host_ ? host_->WorkingView() : nullptr;
    // PrepareDrop accepts the view and its direct children. A grid inside a panel lies deeper, so
    // it is replaced by the view itself.
    if (target && workingView && workingView->isAncestorOf(target))
        target = workingView;
    return PrepareDrop(target);
}

bool CFunctionTreePane::PrepareDrop(QWidget* target)
{
    QWidget* workingView = host_ ? host_->WorkingView() : nullptr;
    if (!target || !workingView || (target != workingView && target->parentWidget() != workingView))
    {
        return false;
    }
    std::vector<FunctionTreeItem> selected;
    for (QTreeWidgetItem* item : SelectedItems())
    {
        selected.push_back(Describe(*item));
    }
    // The drag list is filled by this call; a refusal gets a message on a QJ tree and is silent
    // otherwise.
    if (CFunctionTreeDrag::PrepareDrop(selected, IsQJTree(), drag_))
        return true;
    // A QJ key says why a leaf is refused; a folder on it is answered too.
    if (IsQJTree())
        ShowMessageBox(CFunctionTreeDrag::FolderRefusal(selected));
    return false;
}
