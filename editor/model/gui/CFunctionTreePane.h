#pragma once

#include "CDeviceTreePane.h"
#include "FunctionTreeItem.h"
#include "FunctionTreeNode.h"

#include <memory>
#include <vector>

class CVarcAppData;
class IFunctionTreeHost;

// What both function trees share: the tree's images, filling it from
// built nodes, and dragging the selected functions onto the working view
// through the host.
class CFunctionTreePane : public CDeviceTreePane
{
public:
    CFunctionTreePane(std::unique_ptr<CMultiTree> tree, CVarcAppData& drag, QWidget* parent);

    void SetHost(IFunctionTreeHost* host) { host_ = host; }
    // The application's drag list the drop fills.
    CVarcAppData& DragList() const { return drag_; }
    // Fills the drag list from the selection when the target is the working
    // view or one of its children; false otherwise.
    bool PrepareDrop(QWidget* target);

    static FunctionTreeItem Describe(const QTreeWidgetItem& item);

protected:
    virtual bool IsQJTree() const = 0;
    // A right press on the tree before its own handling.
    virtual void OnRightPress(QPoint) {}

    IFunctionTreeHost* Host() const { return host_; }
    QTreeWidgetItem* AddItems(QTreeWidgetItem* parent, const FunctionTreeNode& node) { return AddNodes(parent, node); }
    void OnDeviceListChanged(int) override {}
    // A drop anywhere on the working view, its panels and grids included,
    // is a drop on the working view.
    bool FillDragPayload(QWidget* target) override;
    void DeliverDrop(QPoint globalPoint) override;
    bool OnRightButton(QTreeWidgetItem* item, QPoint globalPoint) override;

private:
    CVarcAppData& drag_;
    IFunctionTreeHost* host_ = nullptr;
};
