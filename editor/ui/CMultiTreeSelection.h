#pragma once

#include "IMultiTreeControl.h"

#include <QPoint>
#include <QRect>

#include <vector>

// The selection rules of a tree in which any number of items can be
// selected at once: the selection mark kept per item, the caret, the
// Shift anchor, range and band selection, clicks, drags, Up/Down keys and
// collapsing branches. It drives a plain tree control and tells the
// control's owner of every change, which can veto it.
class CMultiTreeSelection
{
public:
    // State bits: the focus pseudo-bit stands for the item being the caret.
    static constexpr unsigned kFocusBit = 1;
    static constexpr unsigned kSelectedBit = 2;
    static constexpr unsigned kExpandedBit = 0x20;

    enum class Button
    {
        kLeft,
        kRight
    };

    struct Modifiers
    {
        bool ctrl = false;
        bool shift = false;
    };

    explicit CMultiTreeSelection(IMultiTreeControl& control) : control_(control) {}

    void SetMultiSelect(bool on) { multiSelect_ = on; }
    bool IsMultiSelect() const { return multiSelect_; }
    // When set, the rubber band hits an item's label only, else its row.
    void SetBandOnLabels(bool on) { bandOnLabels_ = on; }
    bool IsBandOnLabels() const { return bandOnLabels_; }
    // True while one of the rules' own notifications is being delivered.
    bool IsNotifying() const { return notifying_; }
    HTreeItem Anchor() const { return anchor_; }

    // The selected items among the visible ones, in display order.
    HTreeItem GetFirstSelectedItem() const;
    HTreeItem GetNextSelectedItem(HTreeItem item) const;
    int CountSelected() const;
    void CollectSelected(std::vector<HTreeItem>& list) const;

    // The one write path for selection and focus; false on a veto or when
    // the control refuses the caret.
    bool ChangeItemState(HTreeItem item, unsigned state, unsigned mask);
    unsigned QueryItemState(HTreeItem item, unsigned mask) const;
    // Moves the caret without changing any selection; null removes it.
    bool SelectDragItem(HTreeItem item);
    void SelectAllItems(bool select);
    void SelectAllExcept(bool select, HTreeItem except);
    void SelectItemRange(HTreeItem first, HTreeItem last, bool only);
    // True when a visited descendant was the caret.
    bool SelectDescendants(HTreeItem parent, bool select, bool recurse);

    // A press on an item, the click that completes it or the drag that
    // starts from it instead.
    void PreSelect(HTreeItem item, Button button, Modifiers modifiers);
    void ClickItem(HTreeItem item, Button button, Modifiers modifiers);
    void DragItem(HTreeItem item, Button button, QPoint pressPoint, bool dragDisabled);
    // The completed click; without an item only the header is filled.
    void SendClick(Button button, HTreeItem item);

    // A rubber band from a press on empty space.
    void BeginBand(Modifiers modifiers);
    void StartBand();
    bool IsBandStarted() const { return bandStarted_; }
    void UpdateBand(const QRect& band);
    void EndBand(bool escaped);

    // Up or Down with the plain control's caret move in between.
    void MoveByKey(bool up, Modifiers modifiers);
    // Before a branch collapses: its descendants leave the selection.
    void BeforeCollapse(HTreeItem item);

private:
    bool ChangePlainState(HTreeItem item, unsigned state, unsigned mask);
    bool NotifySelectionChange(HTreeItem item, bool select);
    long Notify(TreeNotify& notify);
    void SetSelection(HTreeItem item, bool select);
    void UpdateBandItem(HTreeItem item, bool hit);
    bool IsKept(HTreeItem item) const;
    void Forget(HTreeItem item);

    IMultiTreeControl& control_;
    bool multiSelect_ = true;
    HTreeItem anchor_ = nullptr;
    bool notifying_ = false;
    bool bandOnLabels_ = false;
    Modifiers bandModifiers_;
    bool bandStarted_ = false;
    std::vector<HTreeItem> kept_;
};
