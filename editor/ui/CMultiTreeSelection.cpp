/*
 * Turns clicks, drags, keys and rubber bands into selection and caret changes on a tree control.
 * The gesture methods work out which items should be selected, and most of their changes pass
 * through ChangeItemState, which moves the caret and lets NotifySelectionChange ask the owner
 * before a mark changes. A press goes to PreSelect first and then to ClickItem or DragItem; a band
 * runs through BeginBand, StartBand, UpdateBand and EndBand. The anchor is shared by mouse and
 * keyboard ranges, while kept_ holds the earlier selection for the length of one band.
 */
#include "CMultiTreeSelection.h"

#include <algorithm>

HTreeItem CMultiTreeSelection::GetFirstSelectedItem() const
{
    HTreeItem item = control_.RootItem();
    if (item && control_.IsSelected(item))
    {
        return item;
    }
    return item ? GetNextSelectedItem(item) : nullptr;
}

// The search starts after the given item, so passing each result back in walks the selection once
// and ends with null.
HTreeItem CMultiTreeSelection::GetNextSelectedItem(HTreeItem item) const
{
    for (item = control_.NextVisible(item); item; item = control_.NextVisible(item))
    {
        if (control_.IsSelected(item))
        {
            return item;
        }
    }
    return nullptr;
}

int CMultiTreeSelection::CountSelected() const
{
    int count = 0;
    for (HTreeItem item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
    {
        ++count;
    }
    return count;
}

void CMultiTreeSelection::CollectSelected(std::vector<HTreeItem>& list) const
{
    list.clear();
    for (HTreeItem item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
    {
        list.push_back(item);
    }
}

// The mask says which bits to change and the state gives their new values. Focus is handled by
// moving the caret; what remains in workMask afterwards decides whether a selection change is
// announced.
bool CMultiTreeSelection::ChangeItemState(HTreeItem item, unsigned state, unsigned mask)
{
    if (!multiSelect_)
    {
        return ChangePlainState(item, state, mask);
    }
    // Read before any caret move, because the steps below use these values to put marks back or
    // take them off again.
    HTreeItem caret = control_.Caret();
    const bool isCaret = item == caret;
    const bool caretSelected = caret && control_.IsSelected(caret);
    const bool wasSelected = control_.IsSelected(item);
    unsigned workState = state & ~kFocusBit;
    unsigned workMask = mask & ~kFocusBit;
    if ((mask & kFocusBit) && (state & kFocusBit))
    {
        if (!isCaret && caretSelected)
        {
            // Moving the focus keeps the old caret item selected.
            control_.MoveCaret(nullptr);
            control_.SetSelected(caret, true);
            control_.RepaintItem(caret);
        }
        if (!control_.MoveCaret(item))
        {
            return false;
        }
        // The caret move is relied on to mark the item here, so no separate change is announced.
        // Only an item that already was the caret but unmarked still goes on to
        // NotifySelectionChange.
        if ((mask & kSelectedBit) && (state & kSelectedBit) && (!isCaret || caretSelected))
        {
            workState &= ~kSelectedBit;
            workMask &= ~kSelectedBit;
        }
        // Focus alone must not select: an item that was unmarked before the caret arrived is
        // unmarked again.
        if (!(mask & kSelectedBit) && !wasSelected)
        {
            workMask |= kSelectedBit;
            workState &= ~kSelectedBit;
        }
    }
    if ((mask & kFocusBit) && !(state & kFocusBit) && isCaret)
    {
        control_.MoveCaret(nullptr);
        // Dropping the caret must not cost the item its mark when the caller asked only about
        // focus.
        if (!(mask & kSelectedBit) && wasSelected)
        {
            control_.SetSelected(item, true);
        }
    }
    if (workMask & kSelectedBit)
    {
        return NotifySelectionChange(item, (workState & kSelectedBit) != 0);
    }
    return true;
}

// Used with multiple selection off: no notification is sent from here, and a refused caret move
// leaves the mark untouched.
bool CMultiTreeSelection::ChangePlainState(HTreeItem item, unsigned state, unsigned mask)
{
    if ((mask & kFocusBit) && !control_.MoveCaret((state & kFocusBit) ? item : nullptr))
    {
        return false;
    }
    if (mask & kSelectedBit)
    {
        control_.SetSelected(item, (state & kSelectedBit) != 0);
    }
    return true;
}

bool CMultiTreeSelection::NotifySelectionChange(HTreeItem item, bool select)
{
    TreeNotify changing;
    // A selected item is reported as newItem, a deselected one as oldItem; the other member keeps
    // its default.
    changing.header.code = TVN_SELCHANGING;
    (select ? changing.newItem : changing.oldItem) = TreeNotifyItem{item, control_.ItemData(item)};
    // Copied before the first notification goes out, so nothing written into that one while it is
    // delivered reaches the second.
    TreeNotify changed = changing;
    changed.header.code = TVN_SELCHANGED;
    if (Notify(changing) != 0)
    {
        return false;
    }
    control_.SetSelected(item, select);
    Notify(changed);
    return true;
}

long CMultiTreeSelection::Notify(TreeNotify& notify)
{
    // The owner may change the selection while it is being notified, which nests these calls.
    // Restoring the old value keeps the flag true until the outermost call returns.
    const bool wasNotifying = notifying_;
    notifying_ = true;
    const long answer = control_.SendNotify(notify);
    notifying_ = wasNotifying;
    return answer;
}

unsigned CMultiTreeSelection::QueryItemState(HTreeItem item, unsigned mask) const
{
    unsigned state = (control_.IsSelected(item) ? kSelectedBit : 0) | (control_.IsExpanded(item) ? kExpandedBit : 0);
    state &= mask & ~kFocusBit;
    if ((mask & kFocusBit) && item == control_.Caret())
    {
        state |= kFocusBit;
    }
    return state;
}

bool CMultiTreeSelection::SelectDragItem(HTreeItem item)
{
    if (item)
    {
        return ChangeItemState(item, kFocusBit, kFocusBit);
    }
    HTreeItem caret = control_.Caret();
    return caret && ChangeItemState(caret, 0, kFocusBit);
}

void CMultiTreeSelection::SetSelection(HTreeItem item, bool select)
{
    // Items already in the wanted state cause no notification. The result is ignored, so one veto
    // does not stop a change over many items.
    if (control_.IsSelected(item) != select)
    {
        ChangeItemState(item, select ? kSelectedBit : 0, kSelectedBit);
    }
}

void CMultiTreeSelection::SelectAllItems(bool select)
{
    SelectAllExcept(select, nullptr);
}

void CMultiTreeSelection::SelectAllExcept(bool select, HTreeItem except)
{
    for (HTreeItem item = control_.RootItem(); item; item = control_.NextVisible(item))
    {
        if (item != except)
        {
            SetSelection(item, select);
        }
    }
}

// The ends may come in either display order. With A, B, C, D visible, first D and last B, the walk
// enters at B, takes D as the other end and selects B, C and D; with only set, A is deselected. If
// both ends are the same item, just that one is selected.
void CMultiTreeSelection::SelectItemRange(HTreeItem first, HTreeItem last, bool only)
{
    enum class Phase
    {
        kBefore,
        kInside,
        kAfter
    } phase = Phase::kBefore;
    HTreeItem otherEnd = nullptr;
    for (HTreeItem item = control_.RootItem(); item; item = control_.NextVisible(item))
    {
        if (phase == Phase::kBefore && (item == first || item == last))
        {
            otherEnd = item == first ? last : first;
            phase = Phase::kInside;
        }
        if (phase == Phase::kInside)
        {
            SetSelection(item, true);
            phase = item == otherEnd ? Phase::kAfter : Phase::kInside;
        }
        else if (only)
        {
            SetSelection(item, false);
        }
    }
}

bool CMultiTreeSelection::SelectDescendants(HTreeItem parent, bool select, bool recurse)
{
    bool caretVisited = false;
    HTreeItem caret = control_.Caret();
    for (HTreeItem child = control_.FirstChild(parent); child; child = control_.NextSibling(child))
    {
        caretVisited = caretVisited || child == caret;
        SetSelection(child, select);
        if (recurse && control_.IsExpanded(child))
        {
            // The recursive call stands left of the || so that it runs even after the caret has
            // been found; the other way round, later branches would be skipped.
            caretVisited = SelectDescendants(child, select, true) || caretVisited;
        }
    }
    return caretVisited;
}

void CMultiTreeSelection::PreSelect(HTreeItem item, Button button, Modifiers modifiers)
{
    if (button == Button::kLeft && modifiers.shift)
    {
        // The anchor stays fixed over repeated Shift presses, so each one spans a new range from
        // the same item.
        if (!anchor_)
        {
            anchor_ = control_.Caret() ? control_.Caret() : item;
        }
        SelectItemRange(anchor_, item, !modifiers.ctrl);
        ChangeItemState(item, kFocusBit, kFocusBit);
        return;
    }
    if (button == Button::kRight && (modifiers.shift || modifiers.ctrl))
    {
        if (!modifiers.shift)
        {
            anchor_ = item;
        }
        return;
    }
    if (!modifiers.ctrl)
    {
        // Pressing an item that is already selected keeps the others, so a drag can start with the
        // whole selection; ClickItem drops them if the press ends as a click.
        if (!control_.IsSelected(item))
        {
            SelectAllExcept(false, item);
        }
        ChangeItemState(item, kSelectedBit | kFocusBit, kSelectedBit | kFocusBit);
    }
    // A Ctrl press with the left button only clears the anchor here; the toggle waits for
    // ClickItem.
    if (button == Button::kLeft)
    {
        anchor_ = nullptr;
    }
}

void CMultiTreeSelection::ClickItem(HTreeItem item, Button button, Modifiers modifiers)
{
    if (button != Button::kLeft || modifiers.shift)
    {
        return;
    }
    if (modifiers.ctrl)
    {
        // Ctrl toggles the mark but gives the item the caret either way, so a deselected item can
        // still be the caret.
        const unsigned selected = control_.IsSelected(item) ? 0 : kSelectedBit;
        ChangeItemState(item, selected | kFocusBit, kSelectedBit | kFocusBit);
        return;
    }
    SelectAllExcept(false, item);
    ChangeItemState(item, kSelectedBit | kFocusBit, kSelectedBit | kFocusBit);
}

void CMultiTreeSelection::DragItem(HTreeItem item, Button button, QPoint pressPoint, bool dragDisabled)
{
    ChangeItemState(item, kSelectedBit | kFocusBit, kSelectedBit | kFocusBit);
    if (dragDisabled)
    {
        return;
    }
    TreeNotify notify;
    notify.header.code = button == Button::kLeft ? TVN_BEGINDRAG : TVN_BEGINRDRAG;
    notify.newItem = TreeNotifyItem{item, control_.ItemData(item)};
    notify.dragPoint = pressPoint;
    Notify(notify);
}

void CMultiTreeSelection::SendClick(Button button, HTreeItem item)
{
    TreeNotify notify;
    notify.header.code = button == Button::kLeft ? NM_CLICK : NM_RCLICK;
    if (item)
    {
        notify.newItem = TreeNotifyItem{item, control_.ItemData(item)};
    }
    Notify(notify);
}

void CMultiTreeSelection::BeginBand(Modifiers modifiers)
{
    bandModifiers_ = modifiers;
    bandStarted_ = false;
    kept_.clear();
    // Without Ctrl or Shift nothing is kept, and StartBand clears the old selection.
    if (modifiers.ctrl || modifiers.shift)
    {
        CollectSelected(kept_);
    }
}

void CMultiTreeSelection::StartBand()
{
    bandStarted_ = true;
    if (!bandModifiers_.ctrl && !bandModifiers_.shift)
    {
        SelectAllItems(false);
    }
}

void CMultiTreeSelection::UpdateBand(const QRect& band)
{
    // Goes over hit and missed items alike, so that those the band has left fall back to their
    // earlier state.
    for (HTreeItem item = control_.RootItem(); item; item = control_.NextVisible(item))
    {
        UpdateBandItem(item, control_.ItemRect(item, bandOnLabels_).intersects(band));
    }
}

void CMultiTreeSelection::UpdateBandItem(HTreeItem item, bool hit)
{
    const bool kept = IsKept(item);
    const bool selected = control_.IsSelected(item);
    if (!hit)
    {
        if (selected != kept)
        {
            SetSelection(item, kept);
        }
        return;
    }
    // New items are selected. With Ctrl a kept item is deselected while hit and comes back when
    // the band leaves it; with Shift it stays selected but is forgotten, so leaving it deselects
    // it.
    if (!selected && !kept)
    {
        SetSelection(item, true);
    }
    else if (kept && bandModifiers_.ctrl)
    {
        SetSelection(item, false);
    }
    else if (kept && bandModifiers_.shift)
    {
        Forget(item);
    }
}

bool CMultiTreeSelection::IsKept(HTreeItem item) const
{
    return std::find(kept_.begin(), kept_.end(), item) != kept_.end();
}

void CMultiTreeSelection::Forget(HTreeItem item)
{
    kept_.erase(std::remove(kept_.begin(), kept_.end(), item), kept_.end());
}

void CMultiTreeSelection::EndBand(bool escaped)
{
    const bool modified = bandModifiers_.ctrl || bandModifiers_.shift;
    // A press on empty space that never became a band clears the selection, unless Ctrl or Shift
    // was held.
    if (escaped || (!bandStarted_ && !modified))
    {
        SelectAllItems(false);
    }
    kept_.clear();
    bandStarted_ = false;
}

void CMultiTreeSelection::MoveByKey(bool up, Modifiers modifiers)
{
    HTreeItem oldCaret = control_.Caret();
    if (!anchor_)
    {
        anchor_ = oldCaret;
    }
    if (!modifiers.ctrl && !modifiers.shift)
    {
        anchor_ = nullptr;
        SelectAllItems(false);
    }
    HTreeItem neighbour = oldCaret ? (up ? control_.PrevVisible(oldCaret) : control_.NextVisible(oldCaret)) : nullptr;
    // At either end of the tree there is no neighbour, and the target stays on the old caret.
    HTreeItem target = neighbour ? neighbour : oldCaret;
    if (!modifiers.ctrl)
    {
        // The plain control's own move; Ctrl only scrolls there.
        control_.MoveCaret(oldCaret ? target : control_.RootItem());
    }
    if (!oldCaret || (!modifiers.ctrl && !modifiers.shift))
    {
        return;
    }
    if (modifiers.shift)
    {
        // With the anchor on B and the caret on C, Shift+Down selects B to D, and Shift+Up then
        // shrinks the range to B and C.
        SelectItemRange(anchor_, target, true);
    }
    else
    {
        ChangeItemState(target, kFocusBit, kFocusBit);
    }
}

void CMultiTreeSelection::BeforeCollapse(HTreeItem item)
{
    const bool itemSelected = control_.IsSelected(item);
    // SelectDescendants has to come first in the condition, since it must deselect the branch
    // whether or not the item itself is selected.
    if (SelectDescendants(item, false, true) && !itemSelected)
    {
        control_.MoveCaret(nullptr);
    }
}
