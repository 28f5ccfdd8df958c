/*
 * Keeps a panel's keys in a growing array of slots, where the slot index is the key's address and
 * the in-use flag tells a key from a free slot. Single-member access goes through the guarded
 * helpers, while whole-record, highlight and in-use operations and SetButtonText check only the
 * index range. Two derived values go with the array: the firstFree_ hint and the key-number index.
 * Code that frees a slot must lower the hint, and code that changes a key number or an in-use flag
 * must invalidate the index, which the next look-up by key number rebuilds.
 */
#include "CButtonList.h"

#include <algorithm>

namespace
{
// Setters differ in their failure value, and -1 counts as true in a condition, so callers have to
// compare the result with 1. It is also the default of members such as roleCode, so a getter's -1
// may mean an unset value as well as a refused index.
constexpr int kFailed = -1;
constexpr int kRefused = 0;

// Gives a pointer to member, so that reading and writing share one numbering; null marks an
// unknown number and must be tested before use.
std::string CButtonDef::*TextMember(int which)
{
    switch (which)
    {
    case 1:
        return &CButtonDef::label1;
    case 2:
        return &CButtonDef::label2;
    case 3:
        return &CButtonDef::thirdText;
    default:
        return nullptr;
    }
}

std::string CButtonDef::*ExtraTextMember(int which)
{
    switch (which)
    {
    case 1:
        return &CButtonDef::extraText1;
    case 2:
        return &CButtonDef::extraText2;
    default:
        return nullptr;
    }
}
} // namespace

CButtonList::CButtonList() : buttons_(kInitialSlots) {}

// Members without a parameter, such as the key number and the assignments, keep what the slot held
// before.
int CButtonList::AddButton(const ButtonRect& rect, const std::string& label1, const std::string& label2,
                           uint32_t fillColor, uint32_t altColor, uint32_t textColor)
{
    // The slot is fetched before the reference is taken, because GetFreeSlot may resize the vector
    // and move the records.
    const int slot = GetFreeSlot();
    CButtonDef& button = buttons_[static_cast<std::size_t>(slot)];
    button.rect = rect;
    button.label1 = label1;
    button.label2 = label2;
    button.fillColor = fillColor;
    button.altColor = altColor;
    button.textColor = textColor;
    button.inUse = 1;
    // Slots below the hint were in use already and now this one is too, so the hint may step past
    // it; after slot 79 of 80 it equals the slot count.
    firstFree_ = slot + 1;
    keyNumbers_.Invalidate();
    return slot;
}

// Does not claim the slot: calls in a row return the same index until it is marked in use. With
// all 80 slots in use the search ends at 80, the vector grows to 130 and 80 is returned.
int CButtonList::GetFreeSlot()
{
    const auto free = std::find_if(buttons_.begin() + std::min(firstFree_, GetSlotCount()), buttons_.end(),
                                   [](const CButtonDef& button) { return button.inUse == 0; });
    firstFree_ = static_cast<int>(free - buttons_.begin());
    if (free != buttons_.end())
        return firstFree_;
    const int firstNew = GetSlotCount();
    buttons_.resize(buttons_.size() + kGrowStep);
    keyNumbers_.Invalidate();
    return firstNew;
}

// The slots stay allocated, so GetSlotCount does not shrink.
void CButtonList::ClearAll()
{
    for (CButtonDef& button : buttons_)
        button.Clear();
    firstFree_ = 0;
    keyNumbers_.Invalidate();
}

int CButtonList::GetButtonCount() const
{
    return static_cast<int>(
        std::count_if(buttons_.begin(), buttons_.end(), [](const CButtonDef& button) { return button.inUse != 0; }));
}

int CButtonList::IsButtonUsed(int index) const
{
    return IsSlot(index) ? buttons_[static_cast<std::size_t>(index)].inUse : 0;
}

// Changes only the flag; the texts and numbers of a freed slot remain and are readable again once
// it is back in use.
int CButtonList::SetButtonUsed(int index, int flag)
{
    if (!IsSlot(index))
        return 0;
    buttons_[static_cast<std::size_t>(index)].inUse = flag != 0 ? 1 : 0;
    // With the hint at 7, freeing slot 3 must pull it down to 3, or GetFreeSlot would pass over
    // that slot. Marking a slot as used needs no change, since the search skips used slots.
    if (flag == 0)
        firstFree_ = std::min(firstFree_, index);
    keyNumbers_.Invalidate();
    return 1;
}

ButtonRect CButtonList::GetButtonRect(int index) const
{
    const CButtonDef* button = Guarded(index);
    return button != nullptr ? button->rect : ButtonRect{};
}

int CButtonList::SetButtonRect(int index, const ButtonRect& rect)
{
    CButtonDef* button = Guarded(index);
    if (button == nullptr)
        return kRefused;
    button->rect = rect;
    return 1;
}

std::string CButtonList::GetButtonLabel1(int index) const
{
    return GetGuardedText(index, &CButtonDef::label1);
}

std::string CButtonList::GetButtonLabel2(int index) const
{
    return GetGuardedText(index, &CButtonDef::label2);
}

int CButtonList::SetButtonLabel1(int index, const std::string& text)
{
    return SetGuardedText(index, &CButtonDef::label1, text, kRefused);
}

int CButtonList::SetButtonLabel2(int index, const std::string& text)
{
    return SetGuardedText(index, &CButtonDef::label2, text, kRefused);
}

// 0 is also the colour number of black, so the result alone does not tell a free slot from a black
// key.
uint32_t CButtonList::GetButtonColor(int index) const
{
    const CButtonDef* button = Guarded(index);
    return button != nullptr ? button->fillColor : 0;
}

uint32_t CButtonList::GetButtonTextColor(int index) const
{
    const CButtonDef* button = Guarded(index);
    return button != nullptr ? button->textColor : 0;
}

// Unlike the guarded setters it accepts a free slot and takes it into use; an unknown text number
// still does that and returns 1, but stores no text.
int CButtonList::SetButtonText(int index, int which, const std::string& text)
{
    if (!IsSlot(index))
        return kFailed;
    CButtonDef& button = buttons_[static_cast<std::size_t>(index)];
    if (button.inUse == 0)
        keyNumbers_.Invalidate();
    button.inUse = 1;
    if (auto member = TextMember(which))
        button.*member = text;
    return 1;
}

std::string CButtonList::GetButtonText(int index, int which) const
{
    const auto member = TextMember(which);
    return member != nullptr ? GetGuardedText(index, member) : std::string();
}

int CButtonList::SetExtraText(int index, int which, const std::string& text)
{
    const auto member = ExtraTextMember(which);
    return member != nullptr ? SetGuardedText(index, member, text, kFailed) : kFailed;
}

std::string CButtonList::GetExtraText(int index, int which) const
{
    const auto member = ExtraTextMember(which);
    return member != nullptr ? GetGuardedText(index, member) : std::string();
}

// The index is dropped even when the slot refuses the number, which costs no more than a rebuild.
int CButtonList::SetKeyNumber(int index, int number)
{
    keyNumbers_.Invalidate();
    return SetGuarded(index, &CButtonDef::keyNumber, number, kFailed);
}

int CButtonList::GetKeyNumber(int index) const
{
    return GetGuarded(index, &CButtonDef::keyNumber);
}

int CButtonList::SetFixedAssignment(int index, int flag)
{
    return SetGuarded(index, &CButtonDef::fixedAssignment, flag, kFailed);
}

int CButtonList::SetAssignmentKind(int index, int kind)
{
    return SetGuarded(index, &CButtonDef::assignmentKind, kind, kFailed);
}

// With slots 0, 1 and 5 in use the count is 3, so slot 5 gives -1 although it is in use.
int CButtonList::GetAssignmentKind(int index) const
{
    return index < GetButtonCount() ? GetGuarded(index, &CButtonDef::assignmentKind) : kFailed;
}

int CButtonList::SetRoleCode(int index, int code)
{
    return SetGuarded(index, &CButtonDef::roleCode, code, kFailed);
}

int CButtonList::GetRoleCode(int index) const
{
    return GetGuarded(index, &CButtonDef::roleCode);
}

int CButtonList::SetKeypadIndex(int index, int value)
{
    return SetGuarded(index, &CButtonDef::keypadIndex, value, kRefused);
}

int CButtonList::SetReference(int index, int value)
{
    return SetGuarded(index, &CButtonDef::reference, value, kRefused);
}

int CButtonList::SetAssignment1(int index, int key)
{
    return SetGuarded(index, &CButtonDef::assignment1, key, kFailed);
}

int CButtonList::GetAssignment1(int index) const
{
    return GetGuarded(index, &CButtonDef::assignment1);
}

int CButtonList::SetAssignment2(int index, int key)
{
    return SetGuarded(index, &CButtonDef::assignment2, key, kFailed);
}

int CButtonList::GetAssignment2(int index) const
{
    return GetGuarded(index, &CButtonDef::assignment2);
}

int CButtonList::SetAltAssignment(int index, int key)
{
    return SetGuarded(index, &CButtonDef::altAssignment, key, kFailed);
}

int CButtonList::GetAltAssignment(int index) const
{
    return GetGuarded(index, &CButtonDef::altAssignment);
}

int CButtonList::SetFunctionNumber(int index, int number)
{
    return SetGuarded(index, &CButtonDef::functionNumber, number, kFailed);
}

int CButtonList::GetFunctionNumber(int index) const
{
    return GetGuarded(index, &CButtonDef::functionNumber);
}

int CButtonList::SetFunctionGroup(int index, int group)
{
    return SetGuarded(index, &CButtonDef::functionGroup, group, kFailed);
}

int CButtonList::GetFunctionGroup(int index) const
{
    return GetGuarded(index, &CButtonDef::functionGroup);
}

// The index is rebuilt lazily, so this const method can write to the mutable member; a run of
// changes costs one rebuild at the next look-up.
int CButtonList::FindButtonByKeyNumber(int number) const
{
    if (keyNumbers_.IsStale())
        keyNumbers_.Make(buttons_);
    return keyNumbers_.Find(number);
}

int CButtonList::FindButtonByRoleCode(int code) const
{
    return FindAmongCounted(&CButtonDef::roleCode, code);
}

// A free slot reads as -1 for both assignments, so a search for -1 stops at the first slot that is
// free or lacks one of the two.
int CButtonList::FindButtonByDevice(int deviceKey) const
{
    for (int index = 0; index < GetSlotCount(); ++index)
    {
        if (GetAssignment1(index) == deviceKey || GetAssignment2(index) == deviceKey)
            return index;
    }
    return -1;
}

// A free slot reads as -1 for the group and both devices, so it matches only when both arguments
// are -1.
int CButtonList::FindButtonByAssignment(int deviceKey, int functionGroup) const
{
    for (int index = 0; index < GetSlotCount(); ++index)
    {
        if (GetFunctionGroup(index) != functionGroup)
            continue;
        if (GetAssignment1(index) == deviceKey || GetAssignment2(index) == deviceKey)
            return index;
    }
    return -1;
}

// Covers free slots too. Key numbers and in-use flags are left alone, so the key-number index
// stays valid.
void CButtonList::ResetAllLinks()
{
    for (CButtonDef& button : buttons_)
    {
        button.keypadIndex = -1;
        button.reference = -1;
        button.functionNumber = -1;
        button.functionGroup = -1;
    }
}

int CButtonList::CopyButtonTo(int index, CButtonDef& out) const
{
    if (!IsSlot(index))
        return 0;
    buttons_[static_cast<std::size_t>(index)].CopyTo(out);
    return 1;
}

// The slot keeps its own in-use flag, so the hint stays right, but its key number is overwritten.
// A record copied into a free slot stays out of reach of the guarded getters until the slot is
// marked in use.
int CButtonList::CopyButtonFrom(int index, const CButtonDef& record)
{
    if (!IsSlot(index))
        return 0;
    record.CopyTo(buttons_[static_cast<std::size_t>(index)]);
    keyNumbers_.Invalidate();
    return 1;
}

// The pointer holds only until GetFreeSlot grows the vector, so it should not be kept across
// AddButton.
CButtonDef* CButtonList::GetButtonAt(int index)
{
    if (!IsSlot(index))
        return nullptr;
    // The caller may take the slot out of use or change its key number.
    firstFree_ = std::min(firstFree_, index);
    keyNumbers_.Invalidate();
    return &buttons_[static_cast<std::size_t>(index)];
}

int CButtonList::InvalidateButton(int index, int flag, IInvalidateTarget* window, const ButtonRect& rect)
{
    if (!IsSlot(index))
        return 0;
    buttons_[static_cast<std::size_t>(index)].SetHighlight(flag, window, rect);
    return 1;
}

int CButtonList::GetHighlight(int index) const
{
    return IsSlot(index) ? buttons_[static_cast<std::size_t>(index)].highlight : 0;
}

// Free slots are checked as well. A count above the slot count is cut to it, and a negative one
// checks nothing and gives 0.
int CButtonList::AnyHighlighted(int count) const
{
    const int checked = std::min(count, GetSlotCount());
    for (int index = 0; index < checked; ++index)
    {
        if (buttons_[static_cast<std::size_t>(index)].highlight != 0)
            return 1;
    }
    return 0;
}

CButtonDef* CButtonList::Guarded(int index)
{
    return IsSlot(index) && buttons_[static_cast<std::size_t>(index)].inUse != 0
               ? &buttons_[static_cast<std::size_t>(index)]
               : nullptr;
}

const CButtonDef* CButtonList::Guarded(int index) const
{
    return IsSlot(index) && buttons_[static_cast<std::size_t>(index)].inUse != 0
               ? &buttons_[static_cast<std::size_t>(index)]
               : nullptr;
}

// One body serves the integer setters: the member pointer picks the field and the caller supplies
// the failure value its own callers expect.
int CButtonList::SetGuarded(int index, int CButtonDef::*member, int value, int failure)
{
    CButtonDef* button = Guarded(index);
    if (button == nullptr)
        return failure;
    button->*member = value;
    return 1;
}

int CButtonList::GetGuarded(int index, int CButtonDef::*member) const
{
    const CButtonDef* button = Guarded(index);
    return button != nullptr ? button->*member : kFailed;
}

int CButtonList::SetGuardedText(int index, std::string CButtonDef::*member, const std::string& text, int failure)
{
    CButtonDef* button = Guarded(index);
    if (button == nullptr)
        return failure;
    button->*member = text;
    return 1;
}

std::string CButtonList::GetGuardedText(int index, std::string CButtonDef::*member) const
{
    const CButtonDef* button = Guarded(index);
    return button != nullptr ? button->*member : std::string();
}

// A match counts only if more slots are in use than its index, so index + 1 less the used slots
// already passed must still follow. With slots 0, 1 and 3 in use and the match at 3, 4 - 2 - 1 = 1
// more is needed; none follows, so the result is -1. Later matches need no try, as their index is
// higher still.
int CButtonList::FindAmongCounted(int CButtonDef::*member, int value) const
{
    int usedBefore = 0;
    for (int index = 0; index < GetSlotCount(); ++index)
    {
        const int used = IsButtonUsed(index) != 0 ? 1 : 0;
        if (GetGuarded(index, member) == value)
            return HasUsedSlotsFrom(index + 1, index + 1 - usedBefore - used) ? index : -1;
        usedBefore += used;
    }
    return -1;
}

// A need of 0 or less is met at once, which is the case when no free slot lies up to the match.
bool CButtonList::HasUsedSlotsFrom(int first, int needed) const
{
    for (int index = first; needed > 0 && index < GetSlotCount(); ++index)
        needed -= IsButtonUsed(index) != 0 ? 1 : 0;
    return needed <= 0;
}
