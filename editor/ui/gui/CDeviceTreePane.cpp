/*
 * Hosts a multi-selection tree and carries what its panes have in common: building items from
 * nodes, receiving device-list messages and dragging the selection. The tree reports a drag
 * through OnTreeNotify, which calls BeginDrag; from then on eventFilter moves the picture and ends
 * the drag in DropAt. A derived pane decides in FillDragPayload whether the drop counts, and only
 * then does the working view get the button-up. Messages arrive through target_, which a pane must
 * register with RegisterFor.
 */
#include "CDeviceTreePane.h"

#include "CMultiTree.h"
#include "CVarcApp.h"
#include "CWindowMessageTarget.h"
#include "CWorkingView.h"
#include "MsgRouteTable.h"
#include "PaneImages.h"
#include "Win1252.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

CDeviceTreePane::CDeviceTreePane(std::unique_ptr<CMultiTree> tree, CWorkingView* view, QWidget* parent)
    : QWidget(parent), tree_(std::move(tree)), view_(view)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_.get());
    tree_->setHeaderHidden(true);
    tree_->SetOwner(this, 0);
    tree_->SetFullRowSelect(true);
    tree_->setIconSize(QSize(PaneImages::kSize, PaneImages::kSize));
    // Mouse events of a Qt scroll area go to its viewport, so the filter has to sit there and not
    // on the tree.
    tree_->viewport()->installEventFilter(this);
    target_ =
        std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                               { return OnMessage(message, wParam, lParam); });
}

CDeviceTreePane::~CDeviceTreePane()
{
    // The route table refers to target_, and the tree to this pane as its owner. Both ties are cut
    // here, before the members are destroyed, so that neither can call into a half-destroyed pane.
    if (CVarcApp* app = CVarcApp::Instance())
        app->routeTable.Unregister(*target_);
    tree_->viewport()->removeEventFilter(this);
    tree_->SetOwner(nullptr, 0);
}

IMessageTarget& CDeviceTreePane::MessageTarget()
{
    return *target_;
}

void CDeviceTreePane::RegisterFor(std::vector<int> keys)
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->routeTable.Register(*target_, std::move(keys));
}

std::intptr_t CDeviceTreePane::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t)
{
    // For this message wParam carries the key that tells what changed.
    if (message == WM_DEVICE_LIST_CHANGED)
        OnDeviceListChanged(static_cast<int>(wParam));
    return 0;
}

QImage CDeviceTreePane::ImageAt(int image) const
{
    return PaneImages::TreeImage(image);
}

int CDeviceTreePane::ImageOf(const QTreeWidgetItem* item)
{
    return item->data(0, kImageRole).toInt();
}

void CDeviceTreePane::SetImage(QTreeWidgetItem* item, int image) const
{
    item->setData(0, kImageRole, image);
    item->setIcon(0, IconAt(image));
}

const QIcon& CDeviceTreePane::IconAt(int image) const
{
    auto icon = icons_.find(image);
    // The first use of an image draws its icon; later items share it. A map keeps its elements in
    // place, so the returned reference stays valid as more icons are added.
    if (icon == icons_.end())
        icon = icons_.emplace(image, QIcon(QPixmap::fromImage(ImageAt(image)))).first;
    return icon->second;
}

QTreeWidgetItem* CDeviceTreePane::ShowTree(const FunctionTreeNode& root)
{
    // Deletes all items, so pointers taken earlier are invalid from here on.
    tree_->clear();
    QTreeWidgetItem* item = AddNodes(nullptr, root);
    tree_->ExpandAll();
    tree_->scrollToItem(item);
    return item;
}

QTreeWidgetItem* CDeviceTreePane::AddNodes(QTreeWidgetItem* parent, const FunctionTreeNode& node)
{
    // The constructor attaches the item to its parent, or to the tree for the root, which then
    // owns it.
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_.get());
    item->setText(0, FromWin1252(node.text));
    SetImage(item, node.image);
    CMultiTree::SetItemData(item, node.data);
    for (const FunctionTreeNode& child : node.children)
        AddNodes(item, child);
    return item;
}

void CDeviceTreePane::AssignDevice(bool source, const std::string& name) const
{
    if (view_ == nullptr)
        return;
    if (source)
        view_->AssignSource(name);
    else
        view_->AssignDestination(name);
}

std::vector<QTreeWidgetItem*> CDeviceTreePane::SelectedItems() const
{
    std::vector<QTreeWidgetItem*> selected;
    for (QTreeWidgetItem* item = tree_->GetFirstSelectedItem(); item != nullptr;
         item = tree_->GetNextSelectedItem(item))
        selected.push_back(item);
    return selected;
}

long CDeviceTreePane::OnTreeNotify(TreeNotify& notify)
{
    switch (notify.header.code)
    {
    case TVN_BEGINDRAG:
        BeginDrag(static_cast<QTreeWidgetItem*>(notify.newItem.item));
        break;
    case NM_DBLCLK:
        OnDoubleClick();
        break;
    case NM_CLICK:
        OnClick();
        break;
    case TVN_GETINFOTIP:
        notify.infoTip = InfoTip(notify.newItem.data);
        break;
    default:
        break;
    }
    return 0;
}

void CDeviceTreePane::BeginDrag(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    tree_->SelectDragItem(item);
    dragImage_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    dragImage_->setPixmap(tree_->CreateDragImage(item));
    dragImage_->move(QCursor::pos());
    dragImage_->show();
    dragging_ = true;
}

bool CDeviceTreePane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tree_->viewport())
        return QWidget::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // Events other than mouse events pass through to the tree untouched.
    if (mouse == nullptr)
        return false;
    const QPoint global = mouse->globalPosition().toPoint();
    // Returning true keeps the press from the tree, so a pane that opened a menu leaves the
    // selection as it was.
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)
        return OnRightButton(tree_->itemAt(mouse->position().toPoint()), global);
    if (event->type() == QEvent::MouseMove && dragging_ && dragImage_)
        dragImage_->move(global);
    // The tree still sees the button-up: it ends its own tracking there.
    if (event->type() == QEvent::MouseButtonRelease && dragging_)
        DropAt(global);
    return false;
}

void CDeviceTreePane::DropAt(QPoint globalPoint)
{
    // The drag's picture follows the mouse: it goes first, so that the
    // window under the point is the one the device is dropped on.
    EndDrag();
    QWidget* target = QApplication::widgetAt(globalPoint);
    // The target may be null when the point is over no widget of the application; FillDragPayload
    // has to cope with that. AfterDrop runs whether or not the drop was accepted.
    if (FillDragPayload(target))
        DeliverDrop(globalPoint);
    AfterDrop();
}

void CDeviceTreePane::DeliverDrop(QPoint globalPoint)
{
    // The working view expects its own coordinates, not those of the screen.
    if (view_ != nullptr)
        view_->OnLButtonUp(0, view_->mapFromGlobal(globalPoint));
}

void CDeviceTreePane::EndDrag()
{
    dragging_ = false;
    dragImage_.reset();
}
