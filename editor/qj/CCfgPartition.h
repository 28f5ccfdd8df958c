#pragma once

#include "CArchiveClass.h"
#include "CCfgControls.h"

#include <memory>
#include <string>
#include <vector>

class CArchive;

// One partition of a QJ menu: kind 0 holds keys, kind 1 is described by its
// two colours.
class CCfgPartition
{
public:
    static constexpr int kDefaultColour = 0xC0C0C0;
    static const CArchiveClass kClass;

    // A "source select" or "destination select" key whose device key names
    // one source or destination (other look-ups select a whole group).
    static bool IsSourceSelectOfDevice(const CCfgControls& control);
    static bool IsDestinationSelectOfDevice(const CCfgControls& control);

    // Slot count: the controls per partition of the model that builds it.
    explicit CCfgPartition(int slotCount);
    CCfgPartition(const CCfgPartition&) = delete;
    // Copies every field but the slot count, key slot by key slot.
    CCfgPartition& operator=(const CCfgPartition& other);

    void Reset();
    // Writes nothing when the partition has no unique id.
    void Serialize(CArchive& archive);

    int SlotCount() const { return static_cast<int>(controls_.size()); }
    // The key of the slot, made when first asked for; null outside the slots.
    CCfgControls* Control(int slot) const;
    // The position of the key of every slot; a key not made yet is at its
    // own slot.
    std::vector<int> KeyPositions() const;
    // Gives the key of every slot the position; only the keys placed away
    // from their own slot need to be made for it.
    void SetKeyPositions(const std::vector<int>& positions);
    int CountUsedControls() const;
    // The keys that hold a function, in slot order.
    std::vector<CCfgControls*> UsedControls() const;
    bool UsesSource(int deviceKey) const;
    bool HasSourceControls() const;
    bool UsesDestination(int deviceKey) const;
    bool HasDestinationControls() const;
    // Only while a model with a panel is current: a source or destination
    // key whose table entry has this router device.
    bool UsesRouterDevice(int value) const;
    void ClearDeviceAssignments();

    int word1 = 0;
    int position = -1;
    int kind = 0;
    std::string text;
    int colour1 = kDefaultColour;
    int inUse = 0;
    int uniqueId = -1;
    int word9 = -1;
    int word10 = -1;
    int word11 = 0;
    int colour2 = -1;
    int controlCount = 0;
    std::string text2;
    std::string text3;

private:
    void Store(CArchive& archive);
    void Load(CArchive& archive);
    void SerializeWords(CArchive& archive);
    void CheckColours();
    void LoadControls(CArchive& archive);
    static void ResetKey(CCfgControls& control, size_t slot);

    // A key is made when it is first asked for: a slot without one reads as
    // a key just reset at that slot. A panel has 51,200 slots and uses few.
    mutable std::vector<std::unique_ptr<CCfgControls>> controls_;
};
