/*
 * Builds the function tree from nodes of CFunctionTreeBuilder and passes a chosen function to the
 * host, on one row or a range. FillTree replaces all items and looks up the menus item; FillMenus
 * then exchanges that item's children, so it has an effect on the tree only after FillTree. The
 * panel given to FillMenus also serves the tips.
 */
#include "CFunctionQJView.h"

#include "AddMultipleFuncArgs.h"
#include "CFunctionTreeBuilder.h"
#include "CFunctionTreeDrag.h"
#include "CQJPanelMenus.h"
#include "CTCFQJ.h"
#include "DialogService.h"
#include "IFunctionTreeHost.h"
#include "MessageBox.h"

CFunctionQJView::CFunctionQJView(const CFxnAccess& qjFunctions, CVarcAppData& drag, QWidget* parent)
    : CFunctionTreePane(std::make_unique<CTCFQJ>(), drag, parent), qjFunctions_(qjFunctions)
{
    Tree().SetInfoTips(true);
}

CFunctionQJView::~CFunctionQJView() = default;

void CFunctionQJView::FillMenus(const CCfgPanelQJ32* panel)
{
    // Replacing the copy destroys the one panel_ may still point to; the call below sets panel_
    // anew at once.
    panelMenus_ = panel ? std::make_unique<CQJPanelMenus>(*panel) : nullptr;
    FillMenus(static_cast<const IQJPanelMenus*>(panelMenus_.get()));
}

void CFunctionQJView::FillTree(int kind)
{
    Tree().clear();
    // clear() deletes the items, so the old pointer must not survive if the loop finds no menus
    // item.
    menusItem_ = nullptr;
    const CJR4Editor* model = Host() ? Host()->SystemModel() : nullptr;
    const FunctionTreeNode tree = CFunctionTreeBuilder::BuildQJTree(qjFunctions_, kind, model);
    root_ = AddItems(nullptr, tree);
    for (int index = 0; index < root_->childCount(); ++index)
    {
        if (CMultiTree::GetItemData(root_->child(index)) == CFunctionTreeBuilder::kMenusData)
        {
            menusItem_ = root_->child(index);
        }
    }
    root_->setExpanded(true);
}

void CFunctionQJView::FillMenus(const IQJPanelMenus* panel)
{
    // Stored before the early return, so tips use the new panel even without a menus item. The
    // pointer is not owned and must stay valid until the next call.
    panel_ = panel;
    if (!menusItem_)
    {
        return;
    }
    // takeChildren only detaches the items, so they have to be deleted here.
    qDeleteAll(menusItem_->takeChildren());
    for (const FunctionTreeNode& menu : CFunctionTreeBuilder::BuildMenuItems(panel))
    {
        AddItems(menusItem_, menu);
    }
}

std::string CFunctionQJView::InfoTip(uint32_t data)
{
    return CFunctionTreeBuilder::QJInfoTip(qjFunctions_, data, panel_);
}

void CFunctionQJView::OnDoubleClick()
{
    QTreeWidgetItem* item = Tree().GetFirstSelectedItem();
    if (!item || item->childCount() > 0)
    {
        return;
    }
    const FunctionTreeItem described = Describe(*item);
    const CFunctionTreeDrag::Assignment assignment = CFunctionTreeDrag::DoubleClickTexts(described);
    // The drag list is filled even when there is no host to assign the function to.
    CFunctionTreeDrag::RecordDoubleClick(assignment, true, DragList());
    if (Host())
    {
        Host()->AssignQJFunction(assignment.text, described.data);
    }
}

void CFunctionQJView::OnRightPress(QPoint point)
{
    QTreeWidgetItem* item = Tree().itemAt(point);
    if (!item || item->childCount() > 0 || !Host())
    {
        return;
    }
    AddMultipleFuncArgs insert;
    // The count starts as the number of selected key rows; the dialog's value is used after OK.
    insert.count = Host()->SelectedKeyRowCount();
    insert.limit = Host()->MultipleInsertLimit();
    insert.nextRow = Host()->NextInsertRow();
    if (RunDialog(insert) == IDOK)
    {
        const FunctionTreeItem described = Describe(*item);
        Host()->AssignQJFunctionRange(described.text, described.data, insert.count);
    }
}
