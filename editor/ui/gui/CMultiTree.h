#pragma once

#include "CMultiTreeSelection.h"
#include "IMultiTreeControl.h"
#include "IMultiTreeOwner.h"

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <vector>

class QRubberBand;

// A tree in which any number of items can be selected at once: Ctrl+click
// toggles, Shift+click and Shift+arrow select ranges, dragging on empty
// space draws a rubber band and pressing on an item and moving starts a
// drag of the whole selection. The rules are CMultiTreeSelection's; this
// widget feeds them its mouse, key and expand events and tells its owner
// of every selection change, click, drag start and info-tip request.
class CMultiTree : public QTreeWidget, private IMultiTreeControl
{
public:
    using Button = CMultiTreeSelection::Button;
    using Modifiers = CMultiTreeSelection::Modifiers;

    explicit CMultiTree(QWidget* parent = nullptr);
    ~CMultiTree() override;

    void SetOwner(IMultiTreeOwner* owner, int controlId);
    // Off: presses, keys and state changes behave as in a plain tree.
    void SetMultiSelect(bool on) { selection_.SetMultiSelect(on); }
    void SetBandOnLabels(bool on) { selection_.SetBandOnLabels(on); }
    // A drag that would start only selects the item.
    void SetDragDisabled(bool disabled) { dragDisabled_ = disabled; }
    // A press anywhere on an item's row counts as on the item.
    void SetFullRowSelect(bool on) { fullRowSelect_ = on; }
    // Hovering asks the owner for a tip (TVN_GETINFOTIP).
    void SetInfoTips(bool on) { infoTips_ = on; }
    bool IsNotifying() const { return selection_.IsNotifying(); }

    QTreeWidgetItem* GetFirstSelectedItem() const;
    QTreeWidgetItem* GetNextSelectedItem(QTreeWidgetItem* item) const;
    int CountSelected() const { return selection_.CountSelected(); }
    void CollectSelected(std::vector<QTreeWidgetItem*>& list) const;
    bool ChangeItemState(QTreeWidgetItem* item, unsigned state, unsigned mask);
    unsigned QueryItemState(QTreeWidgetItem* item, unsigned mask) const;
    bool SelectDragItem(QTreeWidgetItem* item) { return selection_.SelectDragItem(item); }
    void SelectAllItems(bool select) { selection_.SelectAllItems(select); }
    void SelectAllExcept(bool select, QTreeWidgetItem* item) { selection_.SelectAllExcept(select, item); }
    void SelectItemRange(QTreeWidgetItem* first, QTreeWidgetItem* last, bool only);
    bool SelectDescendants(QTreeWidgetItem* parent, bool select, bool recurse);

    // The 32-bit value every item carries for its owner.
    static uint32_t GetItemData(const QTreeWidgetItem* item);
    static void SetItemData(QTreeWidgetItem* item, uint32_t data);
    // The tip the owner gives for the item; empty when none.
    std::string InfoTip(QTreeWidgetItem* item);
    // The item's icon and label, for the image that follows a drag.
    QPixmap CreateDragImage(QTreeWidgetItem* item) const;
    QRect LabelRect(QTreeWidgetItem* item) const;
    // Collapses through the selection rules: the branch's items leave the selection first.
    void CollapseItem(QTreeWidgetItem* item);
    // Expands every item at once. An item the user expands is scrolled
    // into view; these are not, so that a tree of thousands of items is
    // laid out once, and the caller shows the item it wants.
    void ExpandAll();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    enum class Hit
    {
        kNowhere,
        kButton,
        kItem,
        kIndent,
        kRight
    };
    enum class Tracking
    {
        kNone,
        kItem,
        kBand,
        kDragged
    };

    // IMultiTreeControl
    HTreeItem RootItem() const override;
    HTreeItem NextVisible(HTreeItem item) const override;
    HTreeItem PrevVisible(HTreeItem item) const override;
    HTreeItem FirstChild(HTreeItem item) const override;
    HTreeItem NextSibling(HTreeItem item) const override;
    bool IsExpanded(HTreeItem item) const override;
    bool IsSelected(HTreeItem item) const override;
    void SetSelected(HTreeItem item, bool selected) override;
    HTreeItem Caret() const override;
    bool MoveCaret(HTreeItem item) override;
    uint32_t ItemData(HTreeItem item) const override;
    QRect ItemRect(HTreeItem item, bool labelOnly) const override;
    void RepaintItem(HTreeItem item) override;
    long SendNotify(TreeNotify& notify) override;

    Hit HitTest(QPoint point, QTreeWidgetItem*& item) const;
    bool BeyondDragSize(QPoint point) const;
    void ToggleExpanded(QTreeWidgetItem* item);
    void StartItemTracking(QTreeWidgetItem* item, Button button, Modifiers modifiers, QPoint point);
    void StartBand(Button button, Modifiers modifiers, QPoint point);
    void MoveBand(QPoint point);
    void AutoScroll(QPoint point);
    void EndBand(bool escaped);
    void EndItemTracking();
    QTreeWidgetItem* PressedItem() const { return itemFromIndex(pressIndex_); }
    void RepaintSelectedLabels();
    QPoint ScrollOffset() const;
    bool ShowInfoTip(QHelpEvent& event);

    CMultiTreeSelection selection_;
    IMultiTreeOwner* owner_ = nullptr;
    int controlId_ = 0;
    bool dragDisabled_ = false;
    bool expandingAll_ = false;
    bool fullRowSelect_ = false;
    bool infoTips_ = false;
    bool movingCaret_ = false;
    Tracking tracking_ = Tracking::kNone;
    // The pressed item, forgotten when the owner rebuilds the tree meanwhile.
    QPersistentModelIndex pressIndex_;
    Button pressButton_ = Button::kLeft;
    Modifiers pressModifiers_;
    QPoint pressPoint_;
    QPoint pressContentPoint_;
    QPoint lastBandPoint_;
    QRubberBand* band_ = nullptr;
    QTimer bandScrollTimer_;
};
