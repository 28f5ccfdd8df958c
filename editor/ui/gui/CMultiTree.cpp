/*
 * Shows a tree in which several items can be selected by click, key or rubber band. Qt's own
 * selection is switched off: mouse and key events are turned into calls on selection_, which is
 * given the tree itself, and the handle-based methods at the end give access to items, caret and
 * rectangles. A press starts either item tracking or a band, moves turn it into a drag or stretch
 * the band, and the release finishes it; tracking_ holds that state between events. With
 * multi-select off, mouse and arrow keys go to the plain Qt control. Notifications reach the owner
 * through SendNotify.
 */
#include "CMultiTree.h"

#include "Win1252.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kBandScrollMs = 75;
constexpr int kLabelPadding = 8;
// LabelRect and CreateDragImage both use this gap, so the text of a drag image fits the rectangle
// measured for it.
constexpr int kIconGap = 4;

QTreeWidgetItem* AsItem(HTreeItem item)
{
    // The cast is unchecked, so a handle must come from this tree; a null handle stays null.
    return static_cast<QTreeWidgetItem*>(item);
}

CMultiTreeSelection::Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier)};
}
} // namespace

CMultiTree::CMultiTree(QWidget* parent) : QTreeWidget(parent), selection_(*this)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // The rules keep the selection; the view only shows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    // ScrollOffset needs scroll bar values in pixels. Scrolling by item would make them row
    // counts, and the band's fixed corner would drift from where it was pressed.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setExpandsOnDoubleClick(false);
    bandScrollTimer_.setInterval(kBandScrollMs);
    connect(&bandScrollTimer_, &QTimer::timeout, this,
            [this]
            {
                // A pointer held still outside the viewport sends no move events, so the timer
                // repeats the band step to keep the tree scrolling. Inside the viewport
                // mouseMoveEvent does the work alone.
                const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
                if (!viewport()->rect().contains(point))
                {
                    MoveBand(point);
                }
            });
    // Catches collapses that do not go through CollapseItem. One that does can reach
    // BeforeCollapse twice, first from there and then from this signal.
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { selection_.BeforeCollapse(item); });
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item)
            {
                if (!expandingAll_)
                    scrollToItem(item);
                viewport()->update();
            });
}

void CMultiTree::ExpandAll()
{
    // While the flag is set, the itemExpanded handler does not scroll, so the view does not jump
    // from item to item.
    expandingAll_ = true;
    expandAll();
    expandingAll_ = false;
}

CMultiTree::~CMultiTree() = default;

// The control id is stamped on each notification as its sender. With a null owner, SendNotify
// returns 0.
void CMultiTree::SetOwner(IMultiTreeOwner* owner, int controlId)
{
    owner_ = owner;
    controlId_ = controlId;
}

QTreeWidgetItem* CMultiTree::GetFirstSelectedItem() const
{
    return AsItem(selection_.GetFirstSelectedItem());
}

QTreeWidgetItem* CMultiTree::GetNextSelectedItem(QTreeWidgetItem* item) const
{
    return AsItem(selection_.GetNextSelectedItem(item));
}

void CMultiTree::CollectSelected(std::vector<QTreeWidgetItem*>& list) const
{
    std::vector<HTreeItem> handles;
    selection_.CollectSelected(handles);
    // Earlier content of the list is dropped, and the list gets its full size first because
    // transform writes into existing elements.
    list.assign(handles.size(), nullptr);
    std::transform(handles.begin(), handles.end(), list.begin(), AsItem);
}

bool CMultiTree::ChangeItemState(QTreeWidgetItem* item, unsigned state, unsigned mask)
{
    return selection_.ChangeItemState(item, state, mask);
}

unsigned CMultiTree::QueryItemState(QTreeWidgetItem* item, unsigned mask) const
{
    return selection_.QueryItemState(item, mask);
}

void CMultiTree::SelectItemRange(QTreeWidgetItem* first, QTreeWidgetItem* last, bool only)
{
    selection_.SelectItemRange(first, last, only);
}

bool CMultiTree::SelectDescendants(QTreeWidgetItem* parent, bool select, bool recurse)
{
    return selection_.SelectDescendants(parent, select, recurse);
}

// A null item gives 0, and so does an item whose data was never set, so 0 cannot tell the two
// apart.
uint32_t CMultiTree::GetItemData(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toUInt() : 0;
}

void CMultiTree::SetItemData(QTreeWidgetItem* item, uint32_t data)
{
    item->setData(0, Qt::UserRole, QVariant::fromValue(data));
}

// The owner is asked synchronously and puts its text into the notification before SendNotify
// returns.
std::string CMultiTree::InfoTip(QTreeWidgetItem* item)
{
    TreeNotify notify;
    notify.header.code = TVN_GETINFOTIP;
    notify.newItem = TreeNotifyItem{item, GetItemData(item)};
    SendNotify(notify);
    return notify.infoTip;
}

QPixmap CMultiTree::CreateDragImage(QTreeWidgetItem* item) const
{
    const QRect label = LabelRect(item);
    QPixmap image(label.size());
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    int x = 0;
    const QIcon icon = item->icon(0);
    if (!icon.isNull())
    {
        // The icon is centred in the height: a 16 pixel icon in a label 20 high starts at y = 2.
        // With the gap, the text then begins at x = 16 + 4 = 20.
        icon.paint(&painter, QRect(QPoint(0, 0), iconSize()).translated(0, (label.height() - iconSize().height()) / 2));
        x = iconSize().width() + kIconGap;
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(x, 0, label.width() - x, label.height()), Qt::AlignVCenter | Qt::AlignLeft, item->text(0));
    return image;
}

// The cell reaches to the end of the column, so the label is measured from its content. A 16 pixel
// icon and a text 50 wide give 16 + 4 + 50 + 8 = 78, cut to the cell's width if that is smaller.
QRect CMultiTree::LabelRect(QTreeWidgetItem* item) const
{
    const QRect cell = visualItemRect(item);
    const int iconWidth = item->icon(0).isNull() ? 0 : iconSize().width() + kIconGap;
    const int width = iconWidth + fontMetrics().horizontalAdvance(item->text(0)) + kLabelPadding;
    return QRect(cell.left(), cell.top(), std::min(width, cell.width()), cell.height());
}

void CMultiTree::CollapseItem(QTreeWidgetItem* item)
{
    if (selection_.IsMultiSelect())
    {
        // Must come before setExpanded, while the children are still visible and the selection
        // rules can work with them.
        selection_.BeforeCollapse(item);
    }
    item->setExpanded(false);
    viewport()->update();
}

void CMultiTree::ToggleExpanded(QTreeWidgetItem* item)
{
    if (item->isExpanded())
    {
        CollapseItem(item);
        return;
    }
    item->setExpanded(true);
}

// Sorts a point by its place in the row. With an indentation of 20 and a cell starting at x = 40,
// x = 25 is the button if the item has children, x = 10 is indent, and a point past the label is
// kRight unless full row selection makes it part of the item. Top-level items have a button only
// when the root is decorated.
CMultiTree::Hit CMultiTree::HitTest(QPoint point, QTreeWidgetItem*& item) const
{
    item = itemAt(point);
    if (!item)
    {
        return Hit::kNowhere;
    }
    const QRect cell = visualItemRect(item);
    if (point.x() < cell.left())
    {
        const bool hasButton = item->childCount() > 0 && point.x() >= cell.left() - indentation();
        return hasButton && (item->parent() || rootIsDecorated()) ? Hit::kButton : Hit::kIndent;
    }
    if (!fullRowSelect_ && point.x() > LabelRect(item).right())
    {
        return Hit::kRight;
    }
    return Hit::kItem;
}

// Either axis is enough, but the distance must be exceeded: with a drag distance of 10, a move of
// 10 is still a click and 11 starts the drag.
bool CMultiTree::BeyondDragSize(QPoint point) const
{
    const int dragSize = QApplication::startDragDistance();
    const QPoint moved = point - pressPoint_;
    return std::abs(moved.x()) > dragSize || std::abs(moved.y()) > dragSize;
}

QPoint CMultiTree::ScrollOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CMultiTree::mousePressEvent(QMouseEvent* event)
{
    const bool knownButton = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (!selection_.IsMultiSelect() || !knownButton)
    {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // A second button pressed during a click, drag or band is ignored, so the state of the first
    // press is not overwritten.
    if (tracking_ != Tracking::kNone)
    {
        return;
    }
    const QPoint point = event->position().toPoint();
    const Button button = event->button() == Qt::LeftButton ? Button::kLeft : Button::kRight;
    const Modifiers modifiers = ModifiersOf(event->modifiers());
    QTreeWidgetItem* item = nullptr;
    const Hit hit = HitTest(point, item);
    if (hit == Hit::kButton)
    {
        // The button acts on the press and starts no tracking, so the release goes to the plain
        // control.
        ToggleExpanded(item);
    }
    else if (hit == Hit::kItem)
    {
        StartItemTracking(item, button, modifiers, point);
    }
    else
    {
        // The indent, the space right of a label and the empty area all start a band.
        StartBand(button, modifiers, point);
    }
}

void CMultiTree::StartItemTracking(QTreeWidgetItem* item, Button button, Modifiers modifiers, QPoint point)
{
    // The selection is handled in two steps: PreSelect at the press and ClickItem at the release.
    // A drag in between replaces the second step, so the press alone must leave a selection that
    // can be dragged.
    selection_.PreSelect(item, button, modifiers);
    tracking_ = Tracking::kItem;
    pressIndex_ = indexFromItem(item);
    pressButton_ = button;
    pressModifiers_ = modifiers;
    pressPoint_ = point;
}

void CMultiTree::StartBand(Button button, Modifiers modifiers, QPoint point)
{
    setFocus(Qt::MouseFocusReason);
    tracking_ = Tracking::kBand;
    pressButton_ = button;
    pressModifiers_ = modifiers;
    pressPoint_ = point;
    // The corner is kept in content coordinates, so that it stays on the same row when the tree
    // scrolls under the band.
    pressContentPoint_ = point + ScrollOffset();
    selection_.BeginBand(modifiers);
    bandScrollTimer_.start();
}

void CMultiTree::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (tracking_ == Tracking::kItem && BeyondDragSize(point))
    {
        // Set before DragItem runs, so further moves do not start the drag again and the release
        // sends no click.
        tracking_ = Tracking::kDragged;
        if (QTreeWidgetItem* item = PressedItem())
        {
            selection_.DragItem(item, pressButton_, pressPoint_, dragDisabled_);
        }
    }
    else if (tracking_ == Tracking::kBand)
    {
        MoveBand(point);
    }
    else if (tracking_ == Tracking::kNone)
    {
        QTreeWidget::mouseMoveEvent(event);
    }
}

void CMultiTree::MoveBand(QPoint point)
{
    if (!selection_.IsBandStarted())
    {
        // Until the pointer has passed the drag distance there is no band_ widget, so a plain
        // click on empty space shows no rectangle.
        if (!BeyondDragSize(point))
        {
            return;
        }
        selection_.StartBand();
        band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    }
    lastBandPoint_ = point;
    // Scrolling comes before the rectangle, which depends on the new offset. A press at y = 100
    // with offset 50 is stored as 150; after scrolling to 80 the corner is drawn at 150 - 80 = 70.
    AutoScroll(point);
    const QRect band = QRect(pressContentPoint_ - ScrollOffset(), point).normalized();
    selection_.UpdateBand(band);
    band_->setGeometry(band);
    band_->show();
    viewport()->update();
}

// Moves one row height vertically or one single step horizontally per call, and both when the
// pointer is beyond a corner. The scroll bars keep the value within their range.
void CMultiTree::AutoScroll(QPoint point)
{
    const QRect client = viewport()->rect();
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    if (point.y() < client.top())
    {
        vertical->setValue(vertical->value() - sizeHintForRow(0));
    }
    else if (point.y() > client.bottom())
    {
        vertical->setValue(vertical->value() + sizeHintForRow(0));
    }
    if (point.x() < client.left())
    {
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    else if (point.x() > client.right())
    {
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
}

void CMultiTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (tracking_ == Tracking::kItem)
    {
        EndItemTracking();
    }
    else if (tracking_ == Tracking::kBand)
    {
        EndBand(false);
    }
    else if (tracking_ == Tracking::kNone)
    {
        QTreeWidget::mouseReleaseEvent(event);
    }
    // Also ends kDragged, for which the release has nothing else to do.
    tracking_ = Tracking::kNone;
}

void CMultiTree::EndItemTracking()
{
    // Tracking ends before the calls below, so any code they reach finds the tree idle.
    tracking_ = Tracking::kNone;
    QTreeWidgetItem* item = PressedItem();
    if (!item)
    {
        return;
    }
    // The button and modifiers of the press count, not the keys held at the release.
    selection_.ClickItem(item, pressButton_, pressModifiers_);
    if (!hasFocus())
    {
        setFocus(Qt::MouseFocusReason);
    }
    selection_.SendClick(pressButton_, item);
}

// Ends the band after a release or, with escaped true, after Escape. band_ is null if the drag
// distance was never passed, and deleting null does nothing. The click is sent with no item in
// both cases.
void CMultiTree::EndBand(bool escaped)
{
    tracking_ = Tracking::kNone;
    bandScrollTimer_.stop();
    delete band_;
    band_ = nullptr;
    selection_.EndBand(escaped);
    viewport()->update();
    selection_.SendClick(pressButton_, nullptr);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so no
// tracking starts. The notification carries no item and is sent wherever the click landed, even if
// nothing was toggled.
void CMultiTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!selection_.IsMultiSelect())
    {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    QTreeWidgetItem* item = nullptr;
    if (HitTest(event->position().toPoint(), item) == Hit::kItem && item->childCount() > 0)
    {
        ToggleExpanded(item);
    }
    TreeNotify notify;
    notify.header.code = NM_DBLCLK;
    SendNotify(notify);
}

void CMultiTree::keyPressEvent(QKeyEvent* event)
{
    if (tracking_ == Tracking::kBand && event->key() == Qt::Key_Escape)
    {
        EndBand(true);
        return;
    }
    const bool upDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (selection_.IsMultiSelect() && upDown)
    {
        selection_.MoveByKey(event->key() == Qt::Key_Up, ModifiersOf(event->modifiers()));
        if (currentItem())
        {
            scrollToItem(currentItem());
        }
        return;
    }
    QTreeWidgetItem* caret = currentItem();
    // An expanded item collapses through CollapseItem, so the selection is adjusted first. On a
    // collapsed one the key goes to Qt, which may move the caret to the parent, and currentChanged
    // then updates the selection.
    if (selection_.IsMultiSelect() && event->key() == Qt::Key_Left && caret && caret->isExpanded())
    {
        CollapseItem(caret);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CMultiTree::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    RepaintSelectedLabels();
}

void CMultiTree::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    RepaintSelectedLabels();
}

// Gaining or losing focus can change how selected labels look, so just their rectangles are
// redrawn, not the whole viewport.
void CMultiTree::RepaintSelectedLabels()
{
    for (QTreeWidgetItem* item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
    {
        viewport()->update(LabelRect(item));
    }
}

bool CMultiTree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
    {
        return QTreeWidget::viewportEvent(event);
    }
    // No tips while a click, drag or band is being tracked.
    if (tracking_ != Tracking::kNone)
    {
        return true;
    }
    return infoTips_ ? ShowInfoTip(static_cast<QHelpEvent&>(*event)) : QTreeWidget::viewportEvent(event);
}

// The tip is tied to the item's rectangle, so it goes away when the pointer leaves it. No item or
// an empty text hides a tip still showing.
bool CMultiTree::ShowInfoTip(QHelpEvent& event)
{
    QTreeWidgetItem* item = itemAt(event.pos());
    const std::string tip = item ? InfoTip(item) : std::string();
    if (tip.empty())
    {
        QToolTip::hideText();
    }
    else
    {
        QToolTip::showText(event.globalPos(), FromWin1252(tip), viewport(), visualItemRect(item));
    }
    return true;
}

void CMultiTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    // MoveCaret sets the selection itself, so its own caret change must not be handled a second
    // time here.
    if (movingCaret_ || !selection_.IsMultiSelect())
    {
        return;
    }
    // A caret move of the plain control (Home, End, Left to the parent)
    // selects the new caret and deselects the old one, as the plain control does.
    if (QTreeWidgetItem* old = itemFromIndex(previous))
    {
        old->setSelected(false);
    }
    if (QTreeWidgetItem* item = itemFromIndex(current))
    {
        item->setSelected(true);
    }
}

// Gives the first top-level item, or null for an empty tree.
HTreeItem CMultiTree::RootItem() const
{
    return topLevelItem(0);
}

HTreeItem CMultiTree::NextVisible(HTreeItem item) const
{
    return itemBelow(AsItem(item));
}

HTreeItem CMultiTree::PrevVisible(HTreeItem item) const
{
    return itemAbove(AsItem(item));
}

HTreeItem CMultiTree::FirstChild(HTreeItem item) const
{
    return AsItem(item)->child(0);
}

// Null marks the end: with three children, the last has index 2, and asking for child 3 gives
// null. Top-level items have no parent and are looked up in the tree itself.
HTreeItem CMultiTree::NextSibling(HTreeItem item) const
{
    QTreeWidgetItem* node = AsItem(item);
    QTreeWidgetItem* parent = node->parent();
    if (parent)
    {
        return parent->child(parent->indexOfChild(node) + 1);
    }
    return topLevelItem(indexOfTopLevelItem(node) + 1);
}

bool CMultiTree::IsExpanded(HTreeItem item) const
{
    return AsItem(item)->isExpanded();
}

bool CMultiTree::IsSelected(HTreeItem item) const
{
    return AsItem(item)->isSelected();
}

void CMultiTree::SetSelected(HTreeItem item, bool selected)
{
    AsItem(item)->setSelected(selected);
}

HTreeItem CMultiTree::Caret() const
{
    return currentItem();
}

// Moves the caret and shifts the selection from the old caret item to the new one; other selected
// items stay as they are. A null item clears the caret, and moving to the present caret changes
// nothing.
bool CMultiTree::MoveCaret(HTreeItem item)
{
    QTreeWidgetItem* old = currentItem();
    if (old == item)
    {
        return true;
    }
    // Setting the current item calls currentChanged at once, so the flag must be up before it.
    // NoUpdate keeps Qt from changing the selection as well.
    movingCaret_ = true;
    if (old)
    {
        old->setSelected(false);
    }
    if (item)
    {
        setCurrentItem(AsItem(item), 0, QItemSelectionModel::NoUpdate);
        AsItem(item)->setSelected(true);
    }
    else
    {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    movingCaret_ = false;
    return true;
}

uint32_t CMultiTree::ItemData(HTreeItem item) const
{
    return GetItemData(AsItem(item));
}

QRect CMultiTree::ItemRect(HTreeItem item, bool labelOnly) const
{
    if (labelOnly)
    {
        return LabelRect(AsItem(item));
    }
    const QRect cell = visualItemRect(AsItem(item));
    // The full row starts at x = 0 and spans the viewport, so repainting it also covers the indent
    // and the space after the label.
    return QRect(0, cell.top(), viewport()->width(), cell.height());
}

void CMultiTree::RepaintItem(HTreeItem item)
{
    viewport()->update(ItemRect(item, false));
}

// Callers fill in the code and any item; the sender fields are set here. The owner's answer is
// returned, so a caller can act on it.
long CMultiTree::SendNotify(TreeNotify& notify)
{
    notify.header.from = this;
    notify.header.idFrom = controlId_;
    return owner_ ? owner_->OnTreeNotify(notify) : 0;
}
