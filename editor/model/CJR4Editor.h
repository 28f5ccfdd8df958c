#pragma once

#include "AlternateJR4Port.h"
#include "BinSrcName.h"
#include "CCfgColorAttrb.h"
#include "CCustomStatusTable.h"
#include "CDestTiePoolTable.h"
#include "CDeviceLinkMap.h"
#include "CMembershipList.h"
#include "CNamedRecordTable.h"
#include "CategoryName.h"
#include "CJR4GroupTables.h"
#include "CChassisTableDef.h"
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
class CJR4Editor : public CVarcEditor
{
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
    int FindGroupByName(const std::string& name, GroupName& record, int table) const
    {
        return groups.FindGroupByName(name, record, table);
    }
    int FindGroupByPrefix(const std::string& text) const { return groups.FindGroupByPrefix(text); }
    int FindGroup4ByPrefix(const std::string& text) const { return groups.FindGroup4ByPrefix(text); }
    void GetGroupNameText(int id, std::string& name, int table) const { groups.GetGroupNameText(id, name, table); }
    void GetGroupNumberText(int id, std::string& name, int table) const { groups.GetGroupNumberText(id, name, table); }
    int ResolveGroupForName(int table, const std::string& name, int id)
    {
        return groups.ResolveGroupForName(table, name, id);
    }
    int ImportDeviceNames(const std::string& name8, const std::string& name4, int& groupId, int& group4Id, int mode)
    {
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

    // Default colours by attribute id.
    int GetDefaultColourOn(int id) const;
    const CCfgColorAttrb* FindColourAttr(int id) const;

    // Categories (kept sorted by name) and their memberships.
    int AddCategory(CategoryName& record) { return categories.Add(record); }
    int GetCategoryName(int id, CategoryName& record) const;
    int FindCategoryByName(const std::string& name, CategoryName& record) const;
    void ClearCategories() { categories.Clear(); }
    void ResetCategoryRecords() { categories.ResetRecords(); }

    // Source and destination bins (kept sorted by name).
    int AddSourceBin(BinSrcName& record) { return sourceBins.Add(record); }
    int AddDestBin(BinDestName& record) { return destBins.Add(record); }
    int GetSrcBinName(int binId, BinSrcName& record) const { return FindBin(sourceBins, binId, record); }
    int GetDstBinName(int binId, BinDestName& record) const { return FindBin(destBins, binId, record); }
    void ClearSourceBins() { sourceBins.Clear(); }
    void ClearDestBins() { destBins.Clear(); }
    void ResetSourceBinRecords() { sourceBins.ResetRecords(); }
    void ResetDestBinRecords() { destBins.ResetRecords(); }

    // Device links keyed by master id.
    int SetSourceLink(const DeviceLinkRecord& record) { return SetLink(sourceLinks, record); }
    int SetDestLink(const DeviceLinkRecord& record) { return SetLink(destLinks, record); }
    int RemoveSourceLink(int masterId) { return sourceLinks.Remove(masterId) ? 1 : 0; }
    int RemoveDestLink(int masterId) { return destLinks.Remove(masterId) ? 1 : 0; }
    int RemoveSourceLinksOf(int key) { return RemoveLinksOf(sourceLinks, key); }
    int RemoveDestLinksOf(int key) { return RemoveLinksOf(destLinks, key); }
    // The codes that choose the source side or the destination side.
    static constexpr int kSourceCode = 7;
    static constexpr int kDestCode = 8;
    // Drops every link whose partner has no link back (code 7 sources, 8
    // destinations) and clears the master device's link fields.
    void CheckLinks(int code);

    // Destination tie pools and destination attributes.
    int SetDestTiePoolAssign(const DestTiePool& record) { return destTiePools.Set(record); }
    int SetDestAttributes(const DestTiePool& record) { return destAttributes.Set(record); }
    int GetDestTiePoolAssign(int destination, DestTiePool& record) const
    {
        return Get(destTiePools, destination, record);
    }
    int GetDestAttributes(int destination, DestTiePool& record) const
    {
        return Get(destAttributes, destination, record);
    }
    int HasDestTiePoolAssign(int destination) const { return destTiePools.Find(destination) != nullptr ? 1 : 0; }
    int GetDestTiePoolIds(int destination, std::array<int, kLevelSlots>& ids) const;
    void GetDestTiePoolNames(int destination, std::array<std::string, kLevelSlots>& names) const;
    int GetDestTiePoolCount() const { return destTiePools.Count(); }
    int GetDestAttributeCount() const { return destAttributes.Count(); }
    void ClearDestTiePools() { destTiePools.Clear(); }
    void ClearDestAttributes() { destAttributes.Clear(); }
    void ResetDestTiePoolRecords() { destTiePools.ResetRecords(); }
    void ResetDestAttributeRecords() { destAttributes.ResetRecords(); }

    // Custom status entries (kind 0 or code 7: sources; 1 or 8: destinations).
    static constexpr int kCustomStatusSources = 0;
    static constexpr int kCustomStatusDestinations = 1;
    int AddCustomStatus(CustomStatus& record, int kind) { return CustomStatusTable(kind).Add(record); }
    void ClearCustomStatus(int position, int code)
    {
        CustomStatusTable(code == kSourceCode ? kCustomStatusSources : kCustomStatusDestinations).ClearAt(position);
    }
    void ResetCustomStatusRecords(int kind) { CustomStatusTable(kind).ResetRecords(); }
    void ClearCustomStatusCount(int kind) { CustomStatusTable(kind).ClearCount(); }
    CCustomStatusTable& CustomStatusTable(int kind)
    {
        return kind == kCustomStatusSources ? sourceCustomStatus : destCustomStatus;
    }
    // Clears the entries whose device is no longer in its list.
    void PruneCustomStatus();

    void ClearSyslogName() { syslogServerName.clear(); }

    // The whole model and its configuration text.
    int WriteConfig(CBufferMgr& buffer);
    int ParseConfig(CBufferMgr& buffer);
    int SaveToStore(const std::string& deviceName);
    int LoadByName(const std::string& deviceName);
    int LoadFromStore(int selector, const std::string& deviceName);
    // The chassis table of a stored hardware profile; nothing else of it.
    int LoadHardwareProfile(int selector, const std::string& name);
    void ParseChassisTableOnly(CBufferMgr& buffer);
    void WriteChassisTable(CBufferMgr& buffer) const;
    void ReadChassisTable(CBufferMgr& buffer);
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
    // Stored apart from the controller text, as the hardware profile.
    CChassisTableDef chassisTable;
    int routerDiscInputsRead = 0;
    int maxTieLines = 0;
    int maxTieSearch = 1;
    CTieLinePoolDef tiePools;
    CTieLineDef tieLines;
    CNamedRecordTable<CategoryName> categories;
    CMembershipList sourceCategoryMembers;
    CMembershipList destCategoryMembers;
    CNamedRecordTable<BinSrcName> sourceBins;
    CNamedRecordTable<BinDestName> destBins;
    CMembershipList sourceBinMembers;
    CMembershipList destBinMembers;
    CDeviceLinkMap sourceLinks;
    CDeviceLinkMap destLinks;
    std::vector<AlternateJR4Port> alternatePorts;
    CDestTiePoolTable destTiePools;
    CDestTiePoolTable destAttributes;
    CCustomStatusTable sourceCustomStatus;
    CCustomStatusTable destCustomStatus;

private:
    static int FindBin(const CNamedRecordTable<BinSrcName>& table, int binId, BinSrcName& record);
    static int SetLink(CDeviceLinkMap& map, const DeviceLinkRecord& record);
    static int RemoveLinksOf(CDeviceLinkMap& map, int key);
    static int Get(const CDestTiePoolTable& table, int destination, DestTiePool& record);
    void ResetTextTables();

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
