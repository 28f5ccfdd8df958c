#pragma once

#include "LevelGridRules.h"

#include <array>
#include <string>
#include <vector>

// One device of the source/destination editor's device list as the device
// page reads it.
struct DevicePageEntry
{
    int row = -1; // -1: not in the list
    int index = -1;
    int groupId = -1;
    int group4Id = -1;
    int categoryId = -1;
    int partnerIndex = -1;
    int linkRole = -1; // 1 primary, 0 secondary, -1 none
    std::string partnerName;
    std::string categoryName;
    std::string name8;
    std::string name4;
    std::string longName;
    std::string description;
};

// What the device page hands the editor when a device is stored: the entry
// with its per-level values.
struct DevicePageResult
{
    DevicePageEntry entry;
    std::string indexText;
    LevelResults levels;
};

// The link dialog's inputs and, after OK, its outputs.
struct LinkDeviceRequest
{
    std::string name8;
    int index = -1;
    int role = -1;
    int partnerIndex = -1;
    std::string partnerName;
    std::string caption;
    int kind = 1; // 1 sources, 2 destinations
    // Outputs: the two devices of the link and the link keys it cleared.
    std::string firstName;
    std::string secondName;
    std::vector<int> clearedKeys;
};

// What the router device page needs of the source/destination editor, its
// device list and the property sheet around it.
class IDevicePageHost
{
public:
    static constexpr int kFirstLevelColumn = 6;

    virtual ~IDevicePageHost() = default;

    // Device list: the next free index from 'from' (-1 none); recording an
    // index as used shows the list's own refusal and answers false.
    virtual int AllocateIndex(int from) = 0;
    virtual bool MarkIndexUsed(int index, int used) = 0;
    virtual int GetItemCount() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual std::string GetColumnHeader(int column) const = 0;
    virtual std::string GetItemText(int row, int column) const = 0;
    virtual bool FindByName(const std::string& name8, DevicePageEntry& entry) const = 0;
    virtual bool FindByIndex(int index, DevicePageEntry& entry) const = 0;
    virtual void SelectRow(int row, bool selected) = 0;

    // Source/destination editor: stores the device at the result's row
    // (and marks the editor modified); the values of a destination that
    // the model does not hold yet.
    virtual void StoreDevice(bool source, const DevicePageResult& device) = 0;
    virtual void GetPendingTiePoolNames(const std::string& name8, std::array<std::string, 16>& names) const = 0;
    virtual void GetPendingAttributes(const std::string& name8, std::array<int, 16>& codes) const = 0;

    // Property sheet: the linked page is added (checked) or removed; the
    // main page moved to a device with this link.
    virtual void ForwardPageChange(bool checked, int index, const std::string& name8, int role) = 0;
    virtual void ForwardLinkState(int partnerIndex, const std::string& partnerName, int role) = 0;

    // Dialogs of other parts: the link dialog; the crosspoint list (mode 3)
    // whose chosen values come back in order.
    virtual int RunLinkDialog(LinkDeviceRequest& request) = 0;
    virtual int RunCrosspointList(int kind, std::vector<int>& values) = 0;
};
