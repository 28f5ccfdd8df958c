#include "CFunctionTreePane.h"

#include "CFunctionTreeDrag.h"
#include "CMultiTree.h"
#include "IFunctionTreeHost.h"
#include "Win1252.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
constexpr int kImageSize = 16;

// The branch image: a closed folder.
void PaintBranch(QPainter& painter)
{
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(255, 214, 92));
    painter.drawRect(1, 4, 13, 9);
    painter.drawRect(1, 2, 5, 2);
}

// The leaf image: a key cap with a function mark.
void PaintLeaf(QPainter& painter)
{
    painter.setPen(QColor(40, 40, 120));
    painter.setBrush(QColor(200, 210, 255));
    painter.drawRoundedRect(2, 2, 11, 11, 2, 2);
    painter.drawLine(6, 5, 6, 10);
    painter.drawLine(6, 5, 10, 5);
    painter.drawLine(6, 7, 9, 7);
}
} // namespace

CFunctionTreePane::CFunctionTreePane(std::unique_ptr<CMultiTree> tree, CVarcAppData& drag, QWidget* parent)
    : QWidget(parent), tree_(std::move(tree)), drag_(drag)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_.get());
    tree_->SetOwner(this, 0);
    tree_->SetFullRowSelect(true);
    tree_->setIconSize(QSize(kImageSize, kImageSize));
    tree_->viewport()->installEventFilter(this);
}

CFunctionTreePane::~CFunctionTreePane()
{
    tree_->viewport()->removeEventFilter(this);
    tree_->SetOwner(nullptr, 0);
}

QIcon CFunctionTreePane::Image(int image)
{
    QPixmap pixmap(kImageSize, kImageSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (image == FunctionTreeNode::kLeafImage)
    {
        PaintLeaf(painter);
    }
    else
    {
        PaintBranch(painter);
    }
    return QIcon(pixmap);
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

QTreeWidgetItem* CFunctionTreePane::AddItems(QTreeWidgetItem* parent, const FunctionTreeNode& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_.get());
    item->setText(0, FromWin1252(node.text));
    item->setIcon(0, Image(node.image));
    CMultiTree::SetItemData(item, node.data);
    for (const FunctionTreeNode& child : node.children)
    {
        AddItems(item, child);
    }
    return item;
}

long CFunctionTreePane::OnTreeNotify(TreeNotify& notify)
{
    switch (notify.header.code)
    {
    case TVN_BEGINDRAG:
        BeginDrag(static_cast<QTreeWidgetItem*>(notify.newItem.item));
        break;
    case NM_DBLCLK:
        OnDoubleClick();
        break;
    case TVN_GETINFOTIP:
        notify.infoTip = InfoTip(notify.newItem.data);
        break;
    default:
        break;
    }
    return 0;
}

void CFunctionTreePane::BeginDrag(QTreeWidgetItem* item)
{
    if (!item)
    {
        return;
    }
    tree_->SelectDragItem(item);
    dragImage_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    dragImage_->setPixmap(tree_->CreateDragImage(item));
    dragging_ = true;
    MoveDragImage(QCursor::pos());
    dragImage_->show();
}

void CFunctionTreePane::MoveDragImage(QPoint globalPoint)
{
    if (dragImage_)
    {
        dragImage_->move(globalPoint);
    }
}

bool CFunctionTreePane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tree_->viewport())
    {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    {
        OnRightPress(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    if (event->type() == QEvent::MouseMove && dragging_)
    {
        MoveDragImage(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    // The tree still sees the button-up: it ends its own tracking there.
    if (event->type() == QEvent::MouseButtonRelease && dragging_)
    {
        Drop(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return false;
}

void CFunctionTreePane::Drop(QPoint globalPoint)
{
    QWidget* target = QApplication::widgetAt(globalPoint);
    if (PrepareDrop(target))
    {
        host_->DropOnWorkingView(host_->WorkingView()->mapFromGlobal(globalPoint));
    }
    EndDrag();
}

bool CFunctionTreePane::PrepareDrop(QWidget* target)
{
    QWidget* workingView = host_ ? host_->WorkingView() : nullptr;
    if (!target || !workingView || (target != workingView && target->parentWidget() != workingView))
    {
        return false;
    }
    std::vector<FunctionTreeItem> selected;
    for (QTreeWidgetItem* item = tree_->GetFirstSelectedItem(); item; item = tree_->GetNextSelectedItem(item))
    {
        selected.push_back(Describe(*item));
    }
    return CFunctionTreeDrag::PrepareDrop(selected, IsQJTree(), drag_);
}

void CFunctionTreePane::EndDrag()
{
    dragging_ = false;
    dragImage_.reset();
}
