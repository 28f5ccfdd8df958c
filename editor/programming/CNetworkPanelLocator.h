#pragma once

#include "IPanelLocator.h"

#include <functional>
#include <memory>
#include <string>

struct CDeviceRecord;
class CVarcApp;

// The program's panel locator: while the controller is on line the name
// service's device list answers (none when the name service is not
// running), otherwise the list of devices that answered discovery.
class CNetworkPanelLocator : public IPanelLocator
{
public:
    using Finder =
        std::function<bool(const std::string& name, const std::string& model, int type, CDeviceRecord& entry)>;

    CNetworkPanelLocator(std::function<bool()> controllerOnline, Finder nameService, Finder discovery);
    // The application's document, name-service thread and discovery thread.
    static std::unique_ptr<CNetworkPanelLocator> ForApplication(CVarcApp& app);

    bool FindNodeId(const std::string& name, const std::string& model, int type, int& nodeId) override;

private:
    std::function<bool()> controllerOnline_;
    Finder nameService_;
    Finder discovery_;
};
