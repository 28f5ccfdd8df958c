#pragma once

#include "FunctionTreeNode.h"
#include "IMultiTreeOwner.h"

#include <QIcon>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CMultiTree;
class CWindowMessageTarget;
class CWorkingView;
class IMessageTarget;
class QLabel;
class QTreeWidgetItem;

// What the device panes share: a multi-selection tree in a pane, its
// images, registration for the main window's device-list notifications,
// and dragging the selection onto the working view (the drop fills the
// application's drag state; the working view then takes the button-up).
class CDeviceTreePane : public QWidget, public IMultiTreeOwner
{
public:
    static constexpr int kImageRole = Qt::UserRole + 1;

    CDeviceTreePane(std::unique_ptr<CMultiTree> tree, CWorkingView* view, QWidget* parent);
    ~CDeviceTreePane() override;

    CMultiTree& Tree() const { return *tree_; }
    CWorkingView* WorkingView() const { return view_; }
    IMessageTarget& MessageTarget();
    bool IsDragging() const { return dragging_; }

    // Starts the drag of the selection with the item, as the tree asks.
    void BeginDrag(QTreeWidgetItem* item);
    // Ends the drag at a point of the screen.
    void DropAt(QPoint globalPoint);

    static int ImageOf(const QTreeWidgetItem* item);
    void SetImage(QTreeWidgetItem* item, int image) const;
    // The selected items in display order.
    std::vector<QTreeWidgetItem*> SelectedItems() const;

    long OnTreeNotify(TreeNotify& notify) override;

protected:
    // Receives the main window's WM_USER+400 notifications of these keys.
    void RegisterFor(std::vector<int> keys);
    // Clears the tree and shows the root node with its descendants, all expanded.
    QTreeWidgetItem* ShowTree(const FunctionTreeNode& root);
    QTreeWidgetItem* AddNodes(QTreeWidgetItem* parent, const FunctionTreeNode& node);
    // Gives the device to the panel key being edited, as a source or a destination.
    void AssignDevice(bool source, const std::string& name) const;

    virtual void OnDeviceListChanged(int key) = 0;
    // Fills the drag state for a drop on the target; true lets the working
    // view take the button-up.
    virtual bool FillDragPayload(QWidget* target) = 0;
    virtual void OnDoubleClick() = 0;
    // Lets the working view take the button-up of a filled drop.
    virtual void DeliverDrop(QPoint globalPoint);
    virtual void AfterDrop() {}
    virtual std::string InfoTip(uint32_t) { return {}; }
    virtual void OnClick() {}
    // A right press on the tree; true when the pane handled it.
    virtual bool OnRightButton(QTreeWidgetItem*, QPoint) { return false; }
    // The image strip the pane's items use.
    virtual QImage ImageAt(int image) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void EndDrag();
    const QIcon& IconAt(int image) const;

    std::unique_ptr<CMultiTree> tree_;
    // Drawn once per image: a pane shows thousands of items with a few images.
    mutable std::map<int, QIcon> icons_;
    CWorkingView* view_;
    std::unique_ptr<CWindowMessageTarget> target_;
    std::unique_ptr<QLabel> dragImage_;
    bool dragging_ = false;
};
