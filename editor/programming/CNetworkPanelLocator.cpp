/*
 * Finds a device's node id by asking one of two look-up functions, chosen anew on each call by
 * whether the controller is on line. ForApplication binds them to the application by reference, so
 * the application must outlive the locator.
 */
#include "CNetworkPanelLocator.h"

#include "CDeviceRecord.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "MgrNms.h"

CNetworkPanelLocator::CNetworkPanelLocator(std::function<bool()> controllerOnline, Finder nameService, Finder discovery)
    : controllerOnline_(std::move(controllerOnline)), nameService_(std::move(nameService)),
      discovery_(std::move(discovery))
{
}

std::unique_ptr<CNetworkPanelLocator> CNetworkPanelLocator::ForApplication(CVarcApp& app)
{
    auto online = [&app]
    {
        std::string controller;
        CVarcDoc* document = app.GetDocument();
        // Without a document the controller counts as off line, so discovery answers.
        return document != nullptr && document->IsControllerOnline(controller);
    };
    auto names = [&app](const std::string& name, const std::string& model, int type, CDeviceRecord& entry)
    {
        // Fetched on each call, so a name service that starts or ends later is noticed.
        const MgrNms* nameService = app.GetNmsThread();
        return nameService != nullptr && nameService->FindDeviceRecord(name, model, type, entry);
    };
    auto discovered = [&app](const std::string& name, const std::string& model, int type, CDeviceRecord& entry)
    {
        return app.GetConnectorThread().FindDevice(name, model, type, entry);
    };
    return std::make_unique<CNetworkPanelLocator>(online, names, discovered);
}

bool CNetworkPanelLocator::FindNodeId(const std::string& name, const std::string& model, int type, int& nodeId)
{
    CDeviceRecord entry;
    // Only the chosen list is asked: a miss there does not fall back to the other, and nodeId then
    // stays untouched.
    const Finder& list = controllerOnline_() ? nameService_ : discovery_;
    if (!list(name, model, type, entry))
        return false;
    nodeId = entry.nodeId;
    return true;
}
