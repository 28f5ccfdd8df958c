#pragma once

#include "CQnsData.h"

#include <mutex>
#include <vector>

// The name-service thread's view of the devices that the controller names:
// whether its link is up, and a copy of its device list taken under its
// lock. The link itself is built by the device-programming work; until
// then the list is filled by whoever holds the object.
class MgrNms
{
public:
    bool IsConnected() const;
    std::vector<CQnsData> CopyNameList() const;
    void SetNameList(std::vector<CQnsData> list, bool connected);
    // The quit request of the exit; this form ends at once and reports it.
    void PostQuit();

private:
    mutable std::mutex lock_;
    std::vector<CQnsData> names_;
    bool connected_ = false;
};
