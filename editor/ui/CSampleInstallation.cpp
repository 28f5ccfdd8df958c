#include "CSampleInstallation.h"

#include "CVarcDoc.h"

#include <filesystem>

namespace
{

constexpr const char* kLoopback = "127.0.0.1";
// Catalogue records as the editor's own Add Device makes them.
constexpr int kRouterFamily = 1;
constexpr int kControllerType = 1;
constexpr int kPanelType = 4;

} // namespace

bool CSampleInstallation::Make(const std::string& folder, const std::string& controllerText)
{
    CVarcDoc document;
    if (!document.OnNewDocument())
        return false;
    document.addresses.broadcastAddress = kLoopback;
    document.addresses.mountPointAddress = kLoopback;
    document.dataStore.AddDeviceByFields(kController, kControllerType, kRouterFamily, "JR4-REV-02");
    if (document.dataStore.WriteDeviceData(kController, controllerText) != 1)
        return false;
    document.dataStore.AddDeviceByFields(kPanel, kPanelType, kRouterFamily, "ZEB-QJ32");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool saved = document.OnSaveDocument(folder + "/" + kDocumentName);
    document.WriteSettingsFile();
    document.OnCloseDocument();
    return saved;
}
