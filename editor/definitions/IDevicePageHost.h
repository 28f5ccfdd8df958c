#pragma once

#include "DeviceRowFields.h"
#include "LevelGridRules.h"

#include <array>
#include <string>
#include <vector>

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

// What the router device page needs of the source/destination editor and
// the property sheet around it; the device list itself the page reads and
// writes directly.
class IDevicePageHost
{
public:
    virtual ~IDevicePageHost() = default;

    // Source/destination editor: a stored device marks it modified; a
    // destination goes to the editor with its pools, attributes and copy
    // sources (a source the page writes into the list itself).
    virtual void MarkEditorModified() = 0;
    virtual void ApplyDestinationEdit(int row, const DeviceRowFields& fields, const LevelResults& levels) = 0;
    // The values of a destination that the model does not hold yet.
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
