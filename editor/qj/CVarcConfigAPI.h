#pragma once

#include "CCfgLayout.h"
#include "CCfgQJ32Editor.h"
#include "CLogicalPanelObj.h"
#include "ControlElement.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CColorObj;

// The read-out of one stored QJ panel for its configuration text: it loads
// the panel into a model of its own and hands out flat records, one per
// object of the text, with every key converted to the firmware's entry.
class CVarcConfigAPI
{
public:
    static constexpr int kPanelMenuSlots = 50;
    static constexpr int kLevelSlots = 16;

    struct PanelMenuSlot
    {
        int panelMenuId = -1;
        int mapDataId = -1;
        bool existingMap = false;
    };
    struct MapData
    {
        std::string name;
        std::string description;
        int id = 0;
        std::vector<API_LAYOUT> elements;
    };
    struct PanelMenu
    {
        std::string name;
        std::string description;
        std::string topLabel;
        std::string bottomLabel;
        int id = -1;
        int mainPanelId = -1;
        int navigationPanelId = -1;
        int panelMapId = -1;
        std::array<int, 4> logicalMenuIds{-1, -1, -1, -1};
    };
    struct LogicalPanel
    {
        std::string name;
        std::string description;
        int id = 0;
        std::vector<CLogicalPanelObj::Region> regions;
    };
    struct ControlEntry
    {
        bool set = false;
        int excludeWord = 0;
        int LbuttonIndex = 0;
        int dataSourceBase = 0;
        int dataSourceLookupKey = 0;
        int controlType = 0;
        int functionCommand = 0;
        int functionStatus = 0;
        std::array<int, 5> params{};
        int attributes1 = 0;
        int attributes2 = 0;
        std::array<std::string, 3> texts;
    };
    // The numbers of a key the model looks up beside its element.
    struct ControlLookups
    {
        int fourthParam = -1;
        int fifthParam = -1;
        int extraParam = 0;
        int lookupKey = -1;
    };
    struct LogicalMenu
    {
        std::string name;
        std::string description;
        int id = 0;
        int rotating = 0;
        std::vector<ControlEntry> entries;
    };
    struct Level
    {
        int signalFormat = 0;
        std::string name;
        int number = 0;
    };
    struct Group
    {
        int extensionSize = 0;
        std::string name;
        int index = 0;
    };
    struct Device
    {
        int systemIndex = -1;
        std::string name8;
        std::string name4;
        int groupId = -1;
        int firstActiveLevel = 0;
        int enabled = 1;
        int levelMask = 0;
        std::array<int, kLevelSlots> levels{};
    };
    struct DeviceTable
    {
        std::string name;
        std::string description;
        int id = 0;
        std::vector<Device> devices;
    };
    struct Members
    {
        std::string name;
        int id = 0;
        std::vector<int> members;
    };

    CVarcConfigAPI();
    ~CVarcConfigAPI();

    // 1 loaded (also for a text that is no QJ model), 0 not in the store,
    // -1 no data.
    int Load(const std::string& deviceName, const std::string& modelText);
    bool IsQJModel() const;
    CCfgQJ32Editor& Model() { return *model_; }

    std::vector<PanelMenuSlot> GetPanelMenuTable() const;
    MapData GetMapData(int id) const;
    PanelMenu GetPanelMenu(int id) const;
    LogicalPanel GetLogicalPanel(int id) const;
    LogicalMenu GetLogicalMenu(int id) const;
    std::vector<Level> GetLevelTable() const;
    std::vector<Group> GetGroupNameTable() const;
    DeviceTable GetSourceTable() const;
    DeviceTable GetDestinationTable() const;
    std::vector<Members> GetSourceCategories() const;
    std::vector<Members> GetDestinationCategories() const;
    std::vector<Members> GetSourceBins() const;
    std::vector<Members> GetDestinationBins() const;
    const CColorObj* GetColorTable() const;

    // The firmware entry of one key; an entry of a function without
    // conversion stays unset.
    static ControlEntry ConvertControl(const ControlElement& element, const ControlLookups& lookups);

private:
    DeviceTable DeviceTableOf(const QJDeviceTable& table, bool sources) const;

    std::string modelText_;
    std::string deviceName_;
    std::unique_ptr<CCfgQJ32Editor> model_;
};
