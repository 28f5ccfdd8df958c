#pragma once

#include "DeviceGroupRules.h"
#include "DeviceLinkRecord.h"
#include "IDevicePageHost.h"
#include "devEntry.h"
#include "LevelGridRules.h"

#include <string>
#include <vector>

class CDeviceListModel;
class CJR4Editor;

// The values and rules of the router device page: the inputs its host sets,
// the save that checks the page and takes it over into the model, and the
// links between devices. The page's widgets only show and collect them.
class CDevicePageState
{
public:
    static constexpr int kSourceKind = 7;
    static constexpr int kDestKind = 8;
    static constexpr const char* kHeadingSeveral = "Edit definitions of these devices";

    // The texts of the page's fields as the user left them.
    using Fields = DeviceGroupRules::Texts;

    // The field a refusal puts the focus on.
    enum class Focus
    {
        none,
        index,
        group8,
        group4
    };

    CDevicePageState(int kind, bool mainPage) : kind_(kind), main_(mainPage) {}

    bool IsSource() const { return kind_ == kSourceKind; }
    bool IsMain() const { return main_; }
    bool SeveralDevices() const;
    // Several devices come without a row of their own: they are no new one.
    bool IsNew() const { return row == -1 && !SeveralDevices(); }

    // 1 when the page was taken over, 0 after a refusal (shown already).
    int SaveValues(Fields& fields, const std::vector<LevelRow>& rows, Focus& focus);
    void LinkDevices(int primaryIndex, const std::string& primaryName, int secondaryIndex,
                     const std::string& secondaryName);
    // The device as the editor's list stores it: values by level number.
    DeviceRowFields Result() const;
    // Writes the page's device into the device list (a destination through
    // the editor) and selects its row.
    void StoreToEditorList();
    // Takes over a finished link dialog; false when this device is no
    // longer one of its two.
    bool TakeLinkResult(const LinkDeviceRequest& request);
    std::string LinkText() const;
    // The categories the page offers: those whose members hold the device's
    // index; for several devices those that hold every selected device.
    std::vector<std::string> CategoryChoices() const;
    // Several devices show the category every selected row has, else none,
    // so that OK leaves differing categories as they are.
    std::string SharedCategory() const;
    // Link keys marked for removal belong to the device they were marked on.
    void ClearLinkRemovals() { keysToRemove_.clear(); }

    // Inputs set by the host.
    std::string heading;
    CJR4Editor* model = nullptr;
    IDevicePageHost* host = nullptr;
    CDeviceListModel* list = nullptr;
    int row = -1;
    std::string indexText;
    std::string name8;
    std::string name4;
    std::string extension8;
    std::string extension4;
    std::string longName;
    std::string description;
    std::string categoryName;
    int categoryId = -1;
    int partnerIndex = -1;
    int partnerRole = -1;
    std::string partnerName;

    // Page state kept for the host and the editor.
    int reservedIndex = -1;
    int groupId = -1;
    int group4Id = -1;
    devEntry entry;
    LevelResults levels;

private:
    int IndexOf(const std::string& text) const;
    std::vector<int> DeviceIndexes() const;
    bool CheckIndex(int newIndex);
    bool IsDuplicate(const std::string& composed) const;
    void TakeCategory(const std::string& text);
    void RemoveMarkedLinks();
    void RemoveLinkOf(int index);
    void RemoveLinkKey(int key);
    void SetLink(const DeviceLinkRecord& record);

    int kind_;
    bool main_;
    std::vector<int> keysToRemove_;
};
