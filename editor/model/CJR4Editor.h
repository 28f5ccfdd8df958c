#pragma once

#include "CCfgColorAttrb.h"
#include "CJR4GroupTables.h"
#include "CSalvoBuffer.h"
#include "CSerialPorts.h"
#include "CSrcDestDeviceList.h"
#include "CTieLineDef.h"
#include "CTieLinePoolDef.h"
#include "CVarcEditor.h"
#include "LevelConfigData.h"
#include "RouterConfigData.h"
#include "SnmpSettings.h"

#include <array>
#include <string>
#include <vector>

class CBufferMgr;
class CGlobalSrcDstEdit;
class TextFileWriter;

// The in-memory model of the installation as the JR-4 controller sees it,
// filled from and written back to the controller's configuration text.
// It is an editor without a view: it uses the base editor only for the
// edited-device name, the transfer buffer and the store reads.
class CJR4Editor : public CVarcEditor {
public:
    static constexpr int kLevelSlots = 16;
    static constexpr int kDefaultDiscInput = 4095;
    static constexpr int kDeviceKindSources = 1;
    static constexpr int kImportedTablesVersion = 4001;

    CJR4Editor();
    ~CJR4Editor() override;

    // Router table.
    int AddRouter(const RouterConfigData& router);
    int GetRouter(int position, RouterConfigData& router) const;
    int GetRouterCount() const { return static_cast<int>(routers.size()); }
    void ClearRouters() { routers.clear(); }
    std::string GetRouterName(int index) const;
    int FindRouterByName(const std::string& name) const;
    int GetRouterDiscInput(int index) const;

    // Level table.
    int AddLevel(const LevelConfigData& level);
    int GetLevel(int position, LevelConfigData& level) const;
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
    void ClearLevels() { levels.clear(); }
    std::string GetLevelName(int position) const;
    int GetLevelNameArray(std::array<std::string, kLevelSlots>& names) const;
    // The level's row of the level table as a line of an open text file.
    static bool WriteLevelRowToFile(TextFileWriter& file, const LevelConfigData& level);

    // Asks whether the old per-router disconnect inputs go into the levels.
    void AskMoveDiscInputToLevels();

    int GetMxMaxInputs() const { return mxMaxInputs; }
    void SetMxMaxInputs(int value) { mxMaxInputs = value; }
    int GetMxMaxOutputs() const { return mxMaxOutputs; }
    void SetMxMaxOutputs(int value) { mxMaxOutputs = value; }
    int GetMxMaxLevels() const { return mxMaxLevels; }
    void SetMxMaxLevels(int value) { mxMaxLevels = value; }
    int GetMxDiscInput() const { return mxDiscInput; }
    void SetMxDiscInput(int value) { mxDiscInput = value; }
    int GetMxMmDiscOutput() const { return mxMmDiscOutput; }
    void SetMxMmDiscOutput(int value) { mxMmDiscOutput = value; }
    int GetPlMaxOutputs() const { return plMaxOutputs; }
    void SetPlMaxOutputs(int value) { plMaxOutputs = value; }
    int GetPlMaxPanels() const { return plMaxPanels; }
    void SetPlMaxPanels(int value) { plMaxPanels = value; }

    static std::string LevelTypeFromCode(const std::string& code);
    static std::string LevelTypeToCode(const std::string& longForm);
    static std::string RouterTypeFromCode(const std::string& code);
    static std::string RouterTypeToCode(const std::string& longForm);

    // Devices and names.
    int GetFirstFreeDeviceIndex(int kind) const;
    int IsCatalogueDeviceName(const std::string& name) const;
    int IsStoreObjectName(const std::string& name) const;
    CSrcDestDeviceList& DeviceList(int kind) { return kind == kDeviceKindSources ? sources : destinations; }

    // Group tables (table 0: 8-character groups, 1: 4-character groups).
    CJR4GroupTables& Groups() { return groups; }
    const CJR4GroupTables& Groups() const { return groups; }
    int AddGroup(GroupName& record) { return groups.AddGroup(record); }
    int AddGroup4(GroupName& record) { return groups.AddGroup4(record); }
    int GetGroupName(int id, GroupName& record, int table) const { return groups.GetGroupName(id, record, table); }
    int FindGroupByName(const std::string& name, GroupName& record, int table) const {
        return groups.FindGroupByName(name, record, table);
    }
    int FindGroupByPrefix(const std::string& text) const { return groups.FindGroupByPrefix(text); }
    int FindGroup4ByPrefix(const std::string& text) const { return groups.FindGroup4ByPrefix(text); }
    void GetGroupNameText(int id, std::string& name, int table) const { groups.GetGroupNameText(id, name, table); }
    void GetGroupNumberText(int id, std::string& name, int table) const {
        groups.GetGroupNumberText(id, name, table);
    }
    int ResolveGroupForName(int table, const std::string& name, int id) {
        return groups.ResolveGroupForName(table, name, id);
    }
    int ImportDeviceNames(const std::string& name8, const std::string& name4, int& groupId, int& group4Id,
                          int mode) {
        return groups.ImportDeviceNames(name8, name4, groupId, group4Id, mode);
    }
    int IsNameInGroup(const std::string& name, int id, int table) { return groups.IsNameInGroup(name, id, table); }
    void ClearGroups(int table) { groups.ClearGroups(table); }
    void ResetGroupRecords(int table) { groups.ResetGroupRecords(table); }
    int GetDeviceGroupLabel(int key, std::string& label, std::string& number, int table, int kind);

    // Level-edit journal of the data store applied to the devices.
    static void CancelLevelEditPairs(CGlobalSrcDstEdit& journal);
    void ApplyLevelEditsToSources(CGlobalSrcDstEdit& journal);
    void ApplyLevelEditsToDestinations(CGlobalSrcDstEdit& journal);

    // Default attribute colours (filled from the factory table).
    const std::vector<CCfgColorAttrb>& DefaultColours() const { return defaultColours; }
    void ClearDefaultColours() { defaultColours.clear(); }
    void SetDefaultColour(const CCfgColorAttrb& colour);
    void FillDefaultColours();
    int defaultColourVersion = 0;

    void SetSnmpDefaults();

    // The whole model and its configuration text.
    int WriteConfig(CBufferMgr& buffer);
    int ParseConfig(CBufferMgr& buffer);
    int SaveToStore(const std::string& deviceName);
    int LoadByName(const std::string& deviceName);
    int LoadFromStore(int selector, const std::string& deviceName);
    void CopyFrom(CJR4Editor& other);
    void ResetForImport();

    // Reset before reading a text: everything the text carries.
    void ResetModel();

    CSerialPorts serialPorts;
    CSalvoBuffer salvoBuffers;
    CSrcDestDeviceList sources;
    CSrcDestDeviceList destinations;
    SnmpSettings snmp;
    std::string syslogServerName;
    int routerDiscInputsRead = 0;
    int maxTieLines = 0;
    int maxTieSearch = 1;
    CTieLinePoolDef tiePools;
    CTieLineDef tieLines;

private:
    void ApplyLevelEdits(CGlobalSrcDstEdit& journal, CSrcDestDeviceList& list, bool clearOldSlot);

    std::vector<CCfgColorAttrb> defaultColours;
    CJR4GroupTables groups;
    int plMaxPanels = 0;
    int plMaxOutputs = 0;
    int mxDiscInput = kDefaultDiscInput;
    int mxMmDiscOutput = kDefaultDiscInput;
    int mxMaxOutputs = 0;
    int mxMaxLevels = 0;
    int mxMaxInputs = 0;
    std::vector<RouterConfigData> routers;
    std::vector<LevelConfigData> levels;
};
