#pragma once

#include <string>
#include <vector>

class CVarcDoc;
class IMainTabStrip;
class IMessageTarget;
class MgrNms;

// The editor's application object: one per process. It owns what lives as
// long as the process and offers the small services that the rest of the
// editor reaches through it (the document, tabs and views, local
// addresses, device descriptions).
class CVarcApp
{
public:
    static constexpr const char* kTitle = "VarcV4";
    static constexpr unsigned kDescriptionSet = 0x0400 + 54;
    static constexpr unsigned kDescriptionCleared = 0x0400 + 55;
    static constexpr int kMaxLocalAddresses = 25;

    CVarcApp();
    virtual ~CVarcApp();
    CVarcApp(const CVarcApp&) = delete;
    CVarcApp& operator=(const CVarcApp&) = delete;

    // The program's application object, or nullptr.
    static CVarcApp* Instance();

    CVarcDoc* GetDocument() const;
    // The name-service thread; null when there is none.
    MgrNms* GetNmsThread() const { return nmsThread; }
    // This PC's IPv4 addresses without loopback, in interface order, at most 25.
    static std::vector<std::string> GetLocalAddresses();
    static std::string GetFamilyName(int family);

    // Tabs and views.
    void BuildTabList();
    void FillMainTabs();
    bool SelectTab(const std::string& caption);
    void SelectView(const std::string& viewName);

    // Device descriptions (the rows of the application's table).
    void SelectDeviceDescription(const std::string& name);
    int GetDescriptionUpdateReason(const std::string& name);
    void ChangeDescriptionName(const std::string& oldName, const std::string& newName);
    void SetDescriptionDetails(const std::string& name, const std::string& description, const std::string& area,
                               int flag, int reason);
    void UpdateDeviceDescription(const std::string& name, int flag, int reason);
    void NotifyDescriptionChanged(int index, const std::string& name, int flag);
    void AddDeviceDescription(const std::string& name, const std::string& model, const std::string& area,
                              const std::string& description, int flag, int reason);
    void RemoveDeviceDescription(const std::string& name);
    void ClearDeviceDescriptions();
    void ClearExcludeList();

    std::vector<std::string> tabList;
    IMainTabStrip* mainTab = nullptr;
    // The device-information panel, once created.
    IMessageTarget* deviceInfoPanel = nullptr;
    MgrNms* nmsThread = nullptr;
};
