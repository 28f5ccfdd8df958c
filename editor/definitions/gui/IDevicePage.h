#pragma once

#include "DevicePageValues.h"

#include <functional>
#include <memory>

class CPropertyPage;

// One device page of the tabbed device dialog: the add-device property
// page, reached through this seam so that the dialog and its sheet do not
// depend on the page's own members.
class IDevicePage
{
public:
    virtual ~IDevicePage() = default;

    virtual CPropertyPage& Page() = 0;
    virtual void LoadValues(const DevicePageValues& values) = 0;
    // False when the page refused its values (it has said why).
    virtual bool SaveValues(DevicePageValues& values) = 0;
    virtual void WriteBackRow() = 0;
    virtual void StoreLinkPair(int ownIndex, const std::string& ownName, int partnerIndex,
                               const std::string& partnerName) = 0;
    // The index the page holds for a new device; -1 none.
    virtual int ReservedIndex() const = 0;
};

// Makes the page of a list kind (7, 8): the main page or the linked page.
using DevicePageFactory = std::function<std::unique_ptr<IDevicePage>(int kind, bool main)>;
