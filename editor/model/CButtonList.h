#pragma once

#include "CButtonDef.h"
#include "KeyNumberIndex.h"

#include <string>
#include <vector>

// The keys of one drawn panel, addressed by slot index. A guarded operation
// needs an index inside the slots whose slot is in use; otherwise it gives
// its failure value and changes nothing.
class CButtonList
{
public:
    static constexpr int kInitialSlots = 80;
    static constexpr int kGrowStep = 50;

    CButtonList();
    virtual ~CButtonList() = default;

    int AddButton(const ButtonRect& rect, const std::string& label1, const std::string& label2, uint32_t fillColor,
                  uint32_t altColor, uint32_t textColor);
    int GetFreeSlot();
    void ClearAll();
    int GetButtonCount() const;
    int GetSlotCount() const { return static_cast<int>(buttons_.size()); }

    int IsButtonUsed(int index) const;
    int SetButtonUsed(int index, int flag);
    ButtonRect GetButtonRect(int index) const;
    int SetButtonRect(int index, const ButtonRect& rect);
    std::string GetButtonLabel1(int index) const;
    std::string GetButtonLabel2(int index) const;
    int SetButtonLabel1(int index, const std::string& text);
    int SetButtonLabel2(int index, const std::string& text);
    uint32_t GetButtonColor(int index) const;
    uint32_t GetButtonTextColor(int index) const;
    // which: 1 label 1, 2 label 2, 3 third text. Marks the slot in use.
    int SetButtonText(int index, int which, const std::string& text);
    std::string GetButtonText(int index, int which) const;
    // which: 1 or 2.
    int SetExtraText(int index, int which, const std::string& text);
    std::string GetExtraText(int index, int which) const;

    int SetKeyNumber(int index, int number);
    int GetKeyNumber(int index) const;
    int SetFixedAssignment(int index, int flag);
    int SetAssignmentKind(int index, int kind);
    // -1 unless the slot is in use and lies below GetButtonCount.
    int GetAssignmentKind(int index) const;
    int SetRoleCode(int index, int code);
    int GetRoleCode(int index) const;
    int SetKeypadIndex(int index, int value);
    int SetReference(int index, int value);
    int SetAssignment1(int index, int key);
    int GetAssignment1(int index) const;
    int SetAssignment2(int index, int key);
    int GetAssignment2(int index) const;
    int SetAltAssignment(int index, int key);
    int GetAltAssignment(int index) const;
    int SetFunctionNumber(int index, int number);
    int GetFunctionNumber(int index) const;
    int SetFunctionGroup(int index, int group);
    int GetFunctionGroup(int index) const;

    int FindButtonByKeyNumber(int number) const;
    int FindButtonByRoleCode(int code) const;
    int FindButtonByDevice(int deviceKey) const;
    int FindButtonByAssignment(int deviceKey, int functionGroup) const;
    void ResetAllLinks();

    int CopyButtonTo(int index, CButtonDef& out) const;
    int CopyButtonFrom(int index, const CButtonDef& record);
    // The stored record itself; null outside the slots. The caller may
    // change any of its members.
    CButtonDef* GetButtonAt(int index);
    int InvalidateButton(int index, int flag, IInvalidateTarget* window, const ButtonRect& rect);
    int GetHighlight(int index) const;
    int AnyHighlighted(int count) const;

private:
    bool IsSlot(int index) const { return index >= 0 && index < GetSlotCount(); }
    CButtonDef* Guarded(int index);
    const CButtonDef* Guarded(int index) const;
    int SetGuarded(int index, int CButtonDef::*member, int value, int failure);
    int GetGuarded(int index, int CButtonDef::*member) const;
    int SetGuardedText(int index, std::string CButtonDef::*member, const std::string& text, int failure);
    std::string GetGuardedText(int index, std::string CButtonDef::*member) const;
    // The first slot whose member holds the value (an unused slot holds
    // -1), when it lies below the count of slots in use; else -1.
    int FindAmongCounted(int CButtonDef::*member, int value) const;
    // Whether needed slots from first on are in use: counted only as far as
    // needed, so that a look-up costs no more than the slots it passes.
    bool HasUsedSlotsFrom(int first, int needed) const;

    std::vector<CButtonDef> buttons_;
    // Every slot below it is in use: where a search for a free slot starts.
    int firstFree_ = 0;
    // Made again on the first look-up after a change of key numbers or of
    // the slots in use.
    mutable KeyNumberIndex keyNumbers_;
};
