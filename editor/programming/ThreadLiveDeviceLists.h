#pragma once

#include "ILiveDeviceLists.h"

class MgrNms;
class QVConnectorThread;

// The live device lists of the running program: the discovery thread's
// list and, while there is one, the name-service thread's list.
class ThreadLiveDeviceLists : public ILiveDeviceLists
{
public:
    ThreadLiveDeviceLists(const QVConnectorThread& discovery, const MgrNms* const& nameService)
        : discovery_(discovery), nameService_(nameService)
    {
    }

    bool FindPreDefined(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) override;
    bool FindDiscoveredUnique(const std::string& name, const std::string& model, int type,
                              CDeviceRecord& entry) override;
    bool FindNameServiceUnique(const std::string& name, const std::string& model, int type,
                               CDeviceRecord& entry) override;
    bool StoreHoldsController() override;

private:
    const QVConnectorThread& discovery_;
    // The application's pointer, which is set once the thread starts.
    const MgrNms* const& nameService_;
};
