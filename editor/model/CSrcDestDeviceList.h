#pragma once

#include "CIndexAllocator.h"
#include "CSrcDestDeviceDef.h"
#include "FirstSlotIndex.h"
#include "SrcDestDeviceEdit.h"
#include "TrimmedNameTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// All sources or all destinations of the controller model. Devices sit in
// slots (positions of insertion into free slots, not key order) and are
// found by key or by name. Walks go slot by slot (GetNextUsedSlot) so that
// they end even when a hand-edited text repeats a key.
//
// Key and name look-ups go through indexes of the used slots. Records are
// changed in place only through a SrcDestDeviceEdit, which the list checks
// while it lives and indexes again when it ends, so the answers are always
// those of a scan of the slots. Several threads may look up in one list at
// the same time while nobody changes it.
class CSrcDestDeviceList
{
public:
    static constexpr int kGrowStep = 10;
    // A list this large answers no key look-up.
    static constexpr int kMaxSlotsForKeyLookup = 10000;
    static constexpr int kChangeCounterWrap = 4000;

    CSrcDestDeviceList() = default;
    CSrcDestDeviceList(const CSrcDestDeviceList& other);
    CSrcDestDeviceList(CSrcDestDeviceList&& other) noexcept;
    CSrcDestDeviceList& operator=(const CSrcDestDeviceList& other);
    CSrcDestDeviceList& operator=(CSrcDestDeviceList&& other) noexcept;
    ~CSrcDestDeviceList() = default;

    // -1 when a used device already has the record's (non-empty) long name;
    // otherwise the slot the record was stored in. The slot keeps its own
    // option E and sync, as SetDeviceAt does.
    int AddDevice(const CSrcDestDeviceDef& record);
    // The same, moving the record into the slot.
    int AddDevice(CSrcDestDeviceDef&& record);
    // What a device row of the controller text gives its device.
    struct RowValues
    {
        int key = -1;
        std::string shortName;
        int group = -1;
        int shortGroup = -1;
        std::array<int, CSrcDestDeviceDef::kLevelCount> levels = CSrcDestDeviceDef::NoLevels();
        int optionC = 0;
    };
    // The same with the record made in its slot from the long name and the
    // row: otherwise as a new record is, but for the slot's option E and sync.
    int MakeDevice(std::string longName, RowValues&& row);
    int GetFreeSlot();
    int SetDeviceAt(int slot, const CSrcDestDeviceDef& record);
    int SetDeviceByKey(int key, const CSrcDestDeviceDef& record);

    int FindIndexByKey(int key) const;
    // The stored record itself, for changing in place; empty when not found.
    SrcDestDeviceEdit GetDeviceByKey(int key);
    const CSrcDestDeviceDef* GetDeviceByKey(int key) const;
    int GetDeviceCopy(int key, CSrcDestDeviceDef& out) const;
    // The record in a slot (used or not); empty or null outside the slots.
    SrcDestDeviceEdit GetDeviceAt(int slot);
    const CSrcDestDeviceDef* GetDeviceAt(int slot) const;

    // The first used slot after slot (-1: the first used slot); -1 at the end.
    int GetNextUsedSlot(int slot) const;
    // Key of the next used device after the device with that key (-1: the
    // first); -1 at the end or for a key not stored. A repeated key is
    // visited at its first slot only, so a walk by keys always ends.
    int GetNextUsedKey(int key) const;
    // Calls visit with each device that walk visits from the first, in its
    // order, from the walk kept since the list last changed (found in one
    // pass over the slots) instead of a look-up per step. The walk ends
    // early when visit returns false.
    template <typename Visit>
    void ForEachDeviceOfKeyWalk(Visit visit) const
    {
        const auto lock = IndexEditedSlots();
        KeepKeyWalk();
        for (const KeyWalkStep& step : keyWalk_)
        {
            if (!visit(slots_[static_cast<std::size_t>(step.slot)]))
                return;
        }
    }
    // One device that walk visits: its slot and its group.
    struct KeyWalkStep
    {
        int slot;
        int group;
    };
    const CSrcDestDeviceDef& DeviceOf(const KeyWalkStep& step) const
    {
        return slots_[static_cast<std::size_t>(step.slot)];
    }
    // The devices of that walk by group: calls visit with each group met,
    // in increasing order, and the steps of its devices in walk order, so
    // that picking devices by group reads only the records picked.
    template <typename Visit>
    void ForEachGroupOfKeyWalk(Visit visit) const
    {
        const auto lock = IndexEditedSlots();
        KeepKeyWalk();
        std::size_t first = 0;
        for (const std::size_t end : groupRunEnds_)
        {
            visit(keyWalkByGroup_[first].group, std::span<const KeyWalkStep>(&keyWalkByGroup_[first], end - first));
            first = end;
        }
    }

    // The name look-ups compare the first 50 characters byte for byte.
    int FindIndexByName(const std::string& name) const;
    int FindKeyByName(const std::string& name) const;
    SrcDestDeviceEdit GetDeviceByName(const std::string& name);
    const CSrcDestDeviceDef* GetDeviceByName(const std::string& name) const;
    // kind 1: short name, 2: long name; empty when no used device has the key.
    std::string GetNameByKey(int key, int kind) const;
    std::string GetName8ByKey(int key) const;
    int NameExists(const std::string& name) const;
    // How a name read back from a text finds its device, for the kinds of
    // text that drop trailing blanks. The look-ups by any rule go through
    // indexes: a text asks for hundreds of names.
    enum class TrimmedNameRule
    {
        // Any slot, used or not, by its long name as it is now (a name
        // changed in place counts), trailing white space left out of both
        // names at any length; the first such slot in list order.
        kAnySlot,
        // A name read from a panel text, which drops the blanks that pad an
        // 8-character name ("CAMX" for "CAMX    "): the used device of
        // exactly that name as the list stored it, else the first one whose
        // name is the same but for that padding (IsSameTextName).
        kPanelText,
        // A name of a ZEB device section or grid: the first used device,
        // in list order, whose long name as it is now is the name once
        // trailing blanks (spaces only, at any length) are left out of
        // both.
        kUsedBlankTrimmed,
    };
    int FindIndexByTrimmedName(const std::string& name, TrimmedNameRule rule = TrimmedNameRule::kAnySlot) const;
    int FindKeyByTrimmedName(const std::string& name, TrimmedNameRule rule = TrimmedNameRule::kAnySlot) const;
    const CSrcDestDeviceDef* GetDeviceByTrimmedName(const std::string& name,
                                                    TrimmedNameRule rule = TrimmedNameRule::kAnySlot) const;
    // Whether a name read from a panel text names what name does: the same
    // bytes, or, both being at most 8 characters, the same but for trailing
    // blanks. Longer names keep their trailing blanks: "CAMERA 1" and
    // "CAMERA 1 " are two devices.
    static bool IsSameTextName(std::string_view textName, std::string_view name);
    // The text without its trailing blanks, as the trimmed look-ups compare.
    static std::string_view WithoutTrailingSpace(std::string_view text);

    int GetUsedCount() const;
    int GetDeviceSlotCount() const { return static_cast<int>(slotCount_); }

    void Clear();
    void RemoveAll();
    void ReleaseAllKeys() { keyMarks_.ReleaseAll(); }
    const CIndexAllocator& GetKeyMarks() const { return keyMarks_; }

    void NoteChange();
    int GetChangeCounter() const { return changeCounter_; }
    void SetChangeCounter(int counter) { changeCounter_ = counter; }

    void CopyFrom(const CSrcDestDeviceList& other);

private:
    friend class SrcDestDeviceEdit;

    // What the indexes hold for one slot.
    struct IndexedSlot
    {
        bool used = false;
        int key = -1;
        std::string lookupName;
    };

    bool IsSlot(int slot) const { return slot >= 0 && slot < GetDeviceSlotCount(); }
    std::vector<CSrcDestDeviceDef>::const_iterator SlotsEnd() const
    {
        return slots_.begin() + static_cast<std::ptrdiff_t>(slotCount_);
    }
    // That many slots; slots added hold new records, taken back from the
    // records kept past the slots where there are.
    void SetSlotCount(std::size_t count);
    CSrcDestDeviceDef* RecordInSlot(int slot);
    // A free slot's record as a new record is, the slot's option E and sync
    // kept.
    CSrcDestDeviceDef& NewRecordAt(int slot);
    // The record in the slot may change from now on.
    void NoteChangeableSlot(int slot);
    // Marks a stored record used and indexes it under its key and name.
    void StoreInSlot(int slot);
    // The same for a record of which only the row members changed.
    void StoreRowInSlot(int slot);
    void BeginEdit(int slot);
    void EndEdit(int slot);

    // Brings the indexes up to the records held for changing; the lock it
    // returns (none while none is held) guards them until the look-up ends.
    std::unique_lock<std::mutex> IndexEditedSlots() const;
    void IndexSlot(int slot) const;
    void IndexAllSlots();
    int FirstSlotWithKey(int key) const;
    int FindIndexByPanelTextName(const std::string& name) const;
    int FindIndexByTrimmedLongName(const std::string& name) const;
    int FindIndexByBlankTrimmedName(const std::string& name) const;
    // The first slot whose long name without trailing white space is
    // trimmed and that holds takes: through the kept table, or by a scan
    // while records are held for changing.
    template <class Holds>
    int FirstTrimmedNamed(std::string_view trimmed, const Holds& holds) const;
    // Keeps the steps of the walk by keys, in walk order and by group, until
    // the records or the slots change. They are made once for threads
    // walking at the same time; while records are held for changing, under
    // the index lock.
    void KeepKeyWalk() const;
    void ForgetKeyWalk() const { keyWalkKept_.store(false, std::memory_order_relaxed); }
    void ForgetKeyWalkIfGroupChanged(int slot, int group) const;

    // The records of the slots, then records kept from slots removed, so
    // that a list emptied and filled again (each read of a text) makes and
    // drops no record.
    std::vector<CSrcDestDeviceDef> slots_;
    std::size_t slotCount_ = 0;
    // Per record of slots_: every member but the row members
    // (CSrcDestDeviceDef::ResetRowMembers) is as a new record has it, so that
    // making it new again touches only those. Records the controller text
    // made keep it; a record handed out, stored or copied into loses it.
    std::vector<bool> restAsNew_;
    int changeCounter_ = 0;
    CIndexAllocator keyMarks_;

    mutable std::mutex indexMutex_;
    mutable std::vector<IndexedSlot> indexed_;
    mutable FirstSlotIndex<int> keyIndex_;
    mutable FirstSlotIndex<std::string> nameIndex_;
    mutable int usedCount_ = 0;
    // Every slot below it is in use.
    mutable std::size_t freeSearchStart_ = 0;
    // The slots from it on hold the records their growth made, unchanged.
    std::size_t unchangedSlotsStart_ = 0;
    // The slot of each live SrcDestDeviceEdit.
    std::vector<int> editedSlots_;

    TrimmedNameTable trimmedNames_;

    mutable std::mutex keyWalkMutex_;
    mutable std::atomic<bool> keyWalkKept_{false};
    mutable std::vector<KeyWalkStep> keyWalk_;
    mutable std::vector<KeyWalkStep> keyWalkByGroup_;
    // Where each group's steps end in keyWalkByGroup_.
    mutable std::vector<std::size_t> groupRunEnds_;
};
