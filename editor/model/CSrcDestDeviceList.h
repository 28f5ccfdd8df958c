#pragma once

#include "CIndexAllocator.h"
#include "CSrcDestDeviceDef.h"
#include "FirstSlotIndex.h"

#include <string>
#include <vector>

// All sources or all destinations of the controller model. Devices sit in
// slots (positions of insertion into free slots, not key order) and are
// found by key or by name. Walks go slot by slot (GetNextUsedSlot) so that
// they end even when a hand-edited text repeats a key.
class CSrcDestDeviceList
{
public:
    static constexpr int kGrowStep = 10;
    // A list this large answers no key look-up.
    static constexpr int kMaxSlotsForKeyLookup = 10000;
    static constexpr int kChangeCounterWrap = 4000;

    // -1 when a used device already has the record's (non-empty) long name;
    // otherwise the slot the record was stored in.
    int AddDevice(const CSrcDestDeviceDef& record);
    int GetFreeSlot();
    int SetDeviceAt(int slot, const CSrcDestDeviceDef& record);
    int SetDeviceByKey(int key, const CSrcDestDeviceDef& record);

    int FindIndexByKey(int key) const;
    CSrcDestDeviceDef* GetDeviceByKey(int key);
    const CSrcDestDeviceDef* GetDeviceByKey(int key) const;
    int GetDeviceCopy(int key, CSrcDestDeviceDef& out) const;
    // The record in a slot (used or not); null outside the slots. Records
    // handed out for changing may change in place at any time.
    CSrcDestDeviceDef* GetDeviceAt(int slot);
    const CSrcDestDeviceDef* GetDeviceAt(int slot) const;

    // The first used slot after slot (-1: the first used slot); -1 at the end.
    int GetNextUsedSlot(int slot) const;
    // Key of the next used device after the device with that key (-1: the
    // first); -1 at the end or for a key not stored. A repeated key is
    // visited at its first slot only, so a walk by keys always ends.
    int GetNextUsedKey(int key) const;

    int FindIndexByName(const std::string& name) const;
    int FindKeyByName(const std::string& name) const;
    CSrcDestDeviceDef* GetDeviceByName(const std::string& name);
    // kind 1: short name, 2: long name; empty when no used device has the key.
    std::string GetNameByKey(int key, int kind) const;
    std::string GetName8ByKey(int key) const;
    int NameExists(const std::string& name) const;
    int FindIndexByTrimmedName(const std::string& name) const;
    int FindKeyByTrimmedName(const std::string& name) const;

    int GetUsedCount() const;
    int GetDeviceSlotCount() const { return static_cast<int>(slots_.size()); }

    void Clear();
    void RemoveAll();
    void ReleaseAllKeys() { keyMarks_.ReleaseAll(); }
    const CIndexAllocator& GetKeyMarks() const { return keyMarks_; }

    void NoteChange();
    int GetChangeCounter() const { return changeCounter_; }
    void SetChangeCounter(int counter) { changeCounter_ = counter; }

    void CopyFrom(const CSrcDestDeviceList& other);

private:
    bool IsSlot(int slot) const { return slot >= 0 && slot < GetDeviceSlotCount(); }
    bool SlotHoldsKey(int slot, int key) const;
    bool SlotHoldsLookupName(int slot, const std::string& lookupName) const;
    int ScanForKey(int key) const;
    int ScanForLookupName(const std::string& lookupName) const;
    void NoteSlot(int slot);
    void StartAfresh();

    std::vector<CSrcDestDeviceDef> slots_;
    int changeCounter_ = 0;
    CIndexAllocator keyMarks_;
    mutable FirstSlotIndex<int> keyIndex_;
    mutable FirstSlotIndex<std::string> nameIndex_;
    // Until a record is handed out for changing in place (after which it may
    // change at any time, until the list is emptied or copied again), every
    // slot below freeSearchStart_ is in use and the indexes know every key
    // and name stored; afterwards searches start at slot 0 and a value the
    // indexes do not know is scanned for.
    std::size_t freeSearchStart_ = 0;
    bool handedOutForChanging_ = false;
};
