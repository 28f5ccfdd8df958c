#pragma once

#include "FunctionTreeItem.h"
#include "FunctionTreeNode.h"
#include "IMultiTreeOwner.h"

#include <QWidget>

#include <memory>
#include <vector>

class CMultiTree;
class CVarcAppData;
class IFunctionTreeHost;
class QLabel;
class QTreeWidgetItem;

// What both function trees share: a pane around its multi-selection tree,
// the tree's images, filling it from built nodes, and dragging the
// selected functions onto the working view.
class CFunctionTreePane : public QWidget, public IMultiTreeOwner
{
public:
    CFunctionTreePane(std::unique_ptr<CMultiTree> tree, CVarcAppData& drag, QWidget* parent);
    ~CFunctionTreePane() override;

    void SetHost(IFunctionTreeHost* host) { host_ = host; }
    CMultiTree& Tree() const { return *tree_; }
    bool IsDragging() const { return dragging_; }
    // The application's drag list the drop fills.
    CVarcAppData& DragList() const { return drag_; }
    // Fills the drag list from the selection when the target is the working
    // view or one of its children; false otherwise.
    bool PrepareDrop(QWidget* target);

    static QIcon Image(int image);
    static FunctionTreeItem Describe(const QTreeWidgetItem& item);

    long OnTreeNotify(TreeNotify& notify) override;

protected:
    virtual bool IsQJTree() const = 0;
    virtual void OnDoubleClick() = 0;
    virtual std::string InfoTip(uint32_t) { return {}; }
    // A right press on the tree before its own handling.
    virtual void OnRightPress(QPoint) {}

    IFunctionTreeHost* Host() const { return host_; }
    QTreeWidgetItem* AddItems(QTreeWidgetItem* parent, const FunctionTreeNode& node);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BeginDrag(QTreeWidgetItem* item);
    void MoveDragImage(QPoint globalPoint);
    void Drop(QPoint globalPoint);
    void EndDrag();

    std::unique_ptr<CMultiTree> tree_;
    CVarcAppData& drag_;
    IFunctionTreeHost* host_ = nullptr;
    std::unique_ptr<QLabel> dragImage_;
    bool dragging_ = false;
};
