#pragma once

#include "CArchiveClass.h"
#include "CCfgColorAttrb.h"
#include "CCfgMenu.h"
#include "CCfgPanel.h"
#include "CSrcDestDevQJ.h"
#include "QJDeviceTable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CArchive;

// The four numbers of a QJ panel model that every panel is built with.
struct QJModelNumbers
{
    int userMenuCount = 32;
    int navigationSlot = 48;
    int secondNavigationSlot = 49;
    int menuSlotCount = 50;
    std::string modelText = "ZEB-QJ32";
};

// One QJ panel: its menus, its source and destination tables and its
// colour attributes (stored version 3; versions 1 and 2 are read).
class CCfgPanelQJ32 : public CCfgPanel
{
public:
    static constexpr int kVersion = 3;
    static constexpr int kTableSize = QJDeviceTable::kRows;
    static const CArchiveClass kClass;

    struct Groups
    {
        int id = -1;
        std::string name;
    };

    CCfgPanelQJ32() = default;
    CCfgPanelQJ32(const CCfgPanelQJ32&) = delete;
    CCfgPanelQJ32& operator=(const CCfgPanelQJ32& other);

    // Builds the menu slots and gives every field its new value.
    void Initialise(const QJModelNumbers& numbers);
    void Serialize(CArchive& archive);
    // Reads a panel stored in version 1 or 2 into this initialised panel.
    void LoadVersion1(CArchive& archive);

    int MenuSlotCount() const { return static_cast<int>(menus_.size()); }
    CCfgMenu* Menu(int slot) const;
    int CountUsedMenus() const;
    bool UsesSource(int deviceKey) const;
    bool UsesDestination(int deviceKey) const;
    bool HasSourceControls() const;
    bool HasDestinationControls() const;
    bool UsesRouterDevice(int value) const;
    void ClearDeviceAssignments();
    // Replaces the first entry of that id whose colours differ, or appends.
    void SetColorAttrib(const CCfgColorAttrb& record);
    void ClearColorAttribs();
    int GetColor(int id) const;
    const std::vector<CCfgColorAttrb>& ColorAttribs() const { return colours_; }
    int CountUsedEntries(const QJDeviceTable& table) const;
    // The named groups the pickers list: the sources' are kept in groups2,
    // the destinations' in groups1.
    std::vector<Groups>& GroupsOf(bool sources) { return sources ? groups2 : groups1; }
    const std::vector<Groups>& GroupsOf(bool sources) const { return sources ? groups2 : groups1; }

    int panelKind = 1;
    int word2 = 0;
    int word3 = -1;
    std::string name;
    std::string description;
    int destinationStamp = 0;
    int sourceStamp = 0;
    int word9 = 0;
    std::string text;
    std::map<int, CCfgColorAttrb> colourMap;
    int sourceCount = 0;
    int destinationCount = 0;
    int sourceTableId = -1;
    int destinationTableId = -1;
    QJDeviceTable sources;
    QJDeviceTable destinations;
    std::vector<Groups> groups1;
    std::vector<Groups> groups2;
    QJModelNumbers numbers;

private:
    void Store(CArchive& archive);
    void Load(CArchive& archive);
    void StoreTable(CArchive& archive, int tableId, QJDeviceTable& table, int& count);
    void LoadTable(CArchive& archive, QJDeviceTable& table, int& count);
    void LoadMenus(CArchive& archive, int version);
    void RebuildPartitionMap() const;
    void LoadColours(CArchive& archive);

    std::vector<std::unique_ptr<CCfgMenu>> menus_;
    std::vector<CCfgColorAttrb> colours_;
};
