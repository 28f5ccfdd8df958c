#pragma once

#include "CDeviceTallyDef.h"
#include "CMachineControlDefs.h"

#include <array>
#include <cstddef>
#include <string>

class CSrcDestDeviceList;

// One logical source or destination: its names, its router input or output
// on each signal level, its groups, category, link and texts. The key (the
// device index users see) addresses it everywhere.
class CSrcDestDeviceDef
{
public:
    static constexpr int kLevelCount = 16;
    // Characters of the long name that the name look-ups compare.
    static constexpr std::size_t kLookupNameLength = 50;

    CSrcDestDeviceDef();
    // Every level slot of a device on no level.
    static constexpr std::array<int, kLevelCount> NoLevels()
    {
        std::array<int, kLevelCount> levels{};
        levels.fill(-1);
        return levels;
    }
    virtual ~CSrcDestDeviceDef() = default;
    CSrcDestDeviceDef(const CSrcDestDeviceDef&) = default;
    CSrcDestDeviceDef& operator=(const CSrcDestDeviceDef&) = default;
    CSrcDestDeviceDef(CSrcDestDeviceDef&&) noexcept = default;
    CSrcDestDeviceDef& operator=(CSrcDestDeviceDef&&) noexcept = default;

    // Back to the defaults, keeping the tally and machine-control definitions.
    void Reset();
    // Reset of everything; the machine-control reset gives its relays back.
    void OnNewDocument();
    // Every member as a newly made record has it, in place: the names keep
    // their room, and the relays the machine-control words named stay taken,
    // as when a record is dropped.
    void ResetToNew();
    // The members a device row of the controller text sets (key, names,
    // groups, levels, option C) and those the list sets when it stores the
    // record, as a newly made record has them; the others are left alone.
    void ResetRowMembers();
    void ClearLevels();
    // Copies every member of other except the lookup name, option E and sync.
    void Assign(const CSrcDestDeviceDef& other);
    // Copies every member except the lookup name into other.
    void CopyTo(CSrcDestDeviceDef& other) const;

    // The first 50 characters of the long name as the list stored it; only
    // the list sets it, when it stores the record.
    const std::string& GetLookupName() const { return lookupName_; }

    // The members the controller text and the list's walks read of every
    // device come first, close together: the largest lists are read whole
    // far more often than a device's other settings.
    int key = -1;
    int inUse = 0;
    int group = -1;
    int shortGroup = -1;
    // Router input (source) or output (destination) per level 1-16 at slot
    // level - 1; -1 when the device is not on that level.
    std::array<int, kLevelCount> levels{};
    std::string shortName;
    std::string longName;
    int optionA = 0;
    int optionB = 0;
    int optionC = 0;
    int optionD = -1; // category id; -1 none
    CDeviceTallyDef tally;
    CMachineControlDefs machineControl;
    std::string category;
    int linkA = -1;        // key of the device this one is linked to; -1 none
    int linkB = -1;        // link tag: 1 "P", 0 "S", -1 none
    std::string linkText;  // long name of the linked device
    std::string extraText; // alias
    std::string description;
    int state = 0;
    int optionE = 0;
    int sync = 0;

private:
    friend class CSrcDestDeviceList;

    std::string lookupName_;
};
