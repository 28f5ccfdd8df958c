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
#include <cstdint>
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
    int GetRouterCount() const { return static_cast<int>(routers_.size()); }
    void ClearRouters() { routers_.clear(); }
    std::string GetRouterName(int index) const;
    int FindRouterByName(const std::string& name) const;
    int GetRouterDiscInput(int index) const;

    // Level table.
    int AddLevel(const LevelConfigData& level);
    int GetLevel(int position, LevelConfigData& level) const;
    int GetLevelCount() const { return static_cast<int>(levels_.size()); }
    void ClearLevels() { levels_.clear(); }
    std::string GetLevelName(int position) const;
    int GetLevelNameArray(std::array<std::string, kLevelSlots>& names) const;
    // The level's row of the level table as a line of an open text file.
    static bool WriteLevelRowToFile(TextFileWriter& file, const LevelConfigData& level);

    // Asks whether the old per-router disconnect inputs go into the levels.
    void AskMoveDiscInputToLevels();

    int GetMxMaxInputs() const { return mxMaxInputs_; }
    void SetMxMaxInputs(int value) { mxMaxInputs_ = value; }
    int GetMxMaxOutputs() const { return mxMaxOutputs_; }
    void SetMxMaxOutputs(int value) { mxMaxOutputs_ = value; }
    int GetMxMaxLevels() const { return mxMaxLevels_; }
    void SetMxMaxLevels(int value) { mxMaxLevels_ = value; }
    int GetMxDiscInput() const { return mxDiscInput_; }
    void SetMxDiscInput(int value) { mxDiscInput_ = value; }
    int GetMxMmDiscOutput() const { return mxMmDiscOutput_; }
    void SetMxMmDiscOutput(int value) { mxMmDiscOutput_ = value; }
    int GetPlMaxOutputs() const { return plMaxOutputs_; }
    void SetPlMaxOutputs(int value) { plMaxOutputs_ = value; }
    int GetPlMaxPanels() const { return plMaxPanels_; }
    void SetPlMaxPanels(int value) { plMaxPanels_ = value; }

    static std::string LevelTypeFromCode(const std::string& code);
    static std::string LevelTypeToCode(const std::string& longForm);
    static std::string RouterTypeFromCode(const std::string& code);
    static std::string RouterTypeToCode(const std::string& longForm);

    // Devices and names.
    int GetFirstFreeDeviceIndex(int kind) const;
    int IsCatalogueDeviceName(const std::string& name) const;
    int IsStoreObjectName(const std::string& name) const;

    // Group tables (table 0: 8-character groups, 1: 4-character groups).
    CJR4GroupTables& Groups() { return groups_; }
    const CJR4GroupTables& Groups() const { return groups_; }
    // The framework's AddGroup(id, name) stays visible beside the model's own.
    using CVarcEditor::AddGroup;
    int AddGroup(GroupName& record) { return groups_.AddGroup(record); }
    int AddGroup4(GroupName& record) { return groups_.AddGroup4(record); }
    int GetGroupName(int id, GroupName& record, int table) const { return groups_.GetGroupName(id, record, table); }
    int FindGroupByName(const std::string& name, GroupName& record, int table) const
    {
        return groups_.FindGroupByName(name, record, table);
    }
    int FindGroupByPrefix(const std::string& text) const { return groups_.FindGroupByPrefix(text); }
    int ResolveGroupForName(int table, const std::string& name, int id)
    {
        return groups_.ResolveGroupForName(table, name, id);
    }
    int ImportDeviceNames(const std::string& name8, const std::string& name4, int& groupId, int& group4Id, int mode)
    {
        return groups_.ImportDeviceNames(name8, name4, groupId, group4Id, mode);
    }
    int IsNameInGroup(const std::string& name, int id, int table) { return groups_.IsNameInGroup(name, id, table); }
    int GetDeviceGroupLabel(int key, std::string& label, std::string& number, int table, int kind);

    // Level-edit journal of the data store applied to the devices.
    static void CancelLevelEditPairs(CGlobalSrcDstEdit& journal);
    void ApplyLevelEditsToSources(CGlobalSrcDstEdit& journal);
    void ApplyLevelEditsToDestinations(CGlobalSrcDstEdit& journal);

    // Default attribute colours (filled from the factory table).
    const std::vector<CCfgColorAttrb>& DefaultColours() const { return defaultColours_; }
    void SetDefaultColour(const CCfgColorAttrb& colour);
    void ClearDefaultColours() { defaultColours_.clear(); }
    void FillDefaultColours();
    int GetDefaultColourVersion() const { return defaultColourVersion_; }
    void SetDefaultColourVersion(int version) { defaultColourVersion_ = version; }

    void SetSnmpDefaults();

    // Default colours by attribute id.
    int GetDefaultColourOn(int id) const;
    const CCfgColorAttrb* FindColourAttr(int id) const;

    // Categories (kept sorted by name) and their memberships.
    int AddCategory(CategoryName& record) { return categories_.Add(record); }
    int GetCategoryName(int id, CategoryName& record) const;
    int FindCategoryByName(const std::string& name, CategoryName& record) const;

    // Source and destination bins (kept sorted by name).
    int AddSourceBin(BinSrcName& record) { return sourceBins_.Add(record); }
    int AddDestBin(BinDestName& record) { return destBins_.Add(record); }
    int GetSrcBinName(int binId, BinSrcName& record) const { return FindBin(sourceBins_, binId, record); }
    int GetDstBinName(int binId, BinDestName& record) const { return FindBin(destBins_, binId, record); }

    // Device links keyed by master id.
    int SetSourceLink(const DeviceLinkRecord& record) { return SetLink(sourceLinks_, record); }
    int SetDestLink(const DeviceLinkRecord& record) { return SetLink(destLinks_, record); }
    int RemoveSourceLink(int masterId) { return sourceLinks_.Remove(masterId) ? 1 : 0; }
    int RemoveSourceLinksOf(int key) { return RemoveLinksOf(sourceLinks_, key); }
    int RemoveDestLink(int masterId) { return destLinks_.Remove(masterId) ? 1 : 0; }
    int RemoveDestLinksOf(int key) { return RemoveLinksOf(destLinks_, key); }
    // The codes that choose the source side or the destination side.
    static constexpr int kSourceCode = 7;
    static constexpr int kDestCode = 8;
    // Drops every link whose partner has no link back (code 7 sources, 8
    // destinations) and clears the master device's link fields.
    void CheckLinks(int code);

    // Destination tie pools and destination attributes.
    int SetDestTiePoolAssign(const DestTiePool& record) { return destTiePools_.Set(record); }
    int SetDestAttributes(const DestTiePool& record) { return destAttributes_.Set(record); }
    int GetDestTiePoolAssign(int destination, DestTiePool& record) const
    {
        return Get(destTiePools_, destination, record);
    }
    int GetDestAttributes(int destination, DestTiePool& record) const
    {
        return Get(destAttributes_, destination, record);
    }
    int HasDestTiePoolAssign(int destination) const { return destTiePools_.Find(destination) != nullptr ? 1 : 0; }
    int GetDestTiePoolIds(int destination, std::array<int, kLevelSlots>& ids) const;
    void GetDestTiePoolNames(int destination, std::array<std::string, kLevelSlots>& names) const;
    int GetDestAttributeCount() const { return destAttributes_.Count(); }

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
        return kind == kCustomStatusSources ? sourceCustomStatus_ : destCustomStatus_;
    }
    const CCustomStatusTable& CustomStatusTable(int kind) const
    {
        return kind == kCustomStatusSources ? sourceCustomStatus_ : destCustomStatus_;
    }
    // Clears the entries whose device is no longer in its list.
    void PruneCustomStatus();

    // The tables of the model.
    CSerialPorts& SerialPorts() { return serialPorts_; }
    const CSerialPorts& SerialPorts() const { return serialPorts_; }
    CSalvoBuffer& SalvoBuffers() { return salvoBuffers_; }
    const CSalvoBuffer& SalvoBuffers() const { return salvoBuffers_; }
    CSrcDestDeviceList& Sources() { return sources_; }
    const CSrcDestDeviceList& Sources() const { return sources_; }
    CSrcDestDeviceList& Destinations() { return destinations_; }
    const CSrcDestDeviceList& Destinations() const { return destinations_; }
    SnmpSettings& Snmp() { return snmp_; }
    const SnmpSettings& Snmp() const { return snmp_; }
    std::string& SyslogServerName() { return syslogServerName_; }
    const std::string& SyslogServerName() const { return syslogServerName_; }
    // Stored apart from the controller text, as the hardware profile.
    CChassisTableDef& ChassisTable() { return chassisTable_; }
    const CChassisTableDef& ChassisTable() const { return chassisTable_; }
    CTieLinePoolDef& TiePools() { return tiePools_; }
    const CTieLinePoolDef& TiePools() const { return tiePools_; }
    CTieLineDef& TieLines() { return tieLines_; }
    const CTieLineDef& TieLines() const { return tieLines_; }
    CNamedRecordTable<CategoryName>& Categories() { return categories_; }
    const CNamedRecordTable<CategoryName>& Categories() const { return categories_; }
    CMembershipList& SourceCategoryMembers() { return sourceCategoryMembers_; }
    const CMembershipList& SourceCategoryMembers() const { return sourceCategoryMembers_; }
    CMembershipList& DestCategoryMembers() { return destCategoryMembers_; }
    const CMembershipList& DestCategoryMembers() const { return destCategoryMembers_; }
    CNamedRecordTable<BinSrcName>& SourceBins() { return sourceBins_; }
    const CNamedRecordTable<BinSrcName>& SourceBins() const { return sourceBins_; }
    CNamedRecordTable<BinDestName>& DestBins() { return destBins_; }
    const CNamedRecordTable<BinDestName>& DestBins() const { return destBins_; }
    CMembershipList& SourceBinMembers() { return sourceBinMembers_; }
    const CMembershipList& SourceBinMembers() const { return sourceBinMembers_; }
    CMembershipList& DestBinMembers() { return destBinMembers_; }
    const CMembershipList& DestBinMembers() const { return destBinMembers_; }
    CDeviceLinkMap& SourceLinks() { return sourceLinks_; }
    const CDeviceLinkMap& SourceLinks() const { return sourceLinks_; }
    CDeviceLinkMap& DestLinks() { return destLinks_; }
    const CDeviceLinkMap& DestLinks() const { return destLinks_; }
    std::vector<AlternateJR4Port>& AlternatePorts() { return alternatePorts_; }
    const std::vector<AlternateJR4Port>& AlternatePorts() const { return alternatePorts_; }
    CDestTiePoolTable& DestTiePools() { return destTiePools_; }
    const CDestTiePoolTable& DestTiePools() const { return destTiePools_; }
    CDestTiePoolTable& DestAttributes() { return destAttributes_; }
    const CDestTiePoolTable& DestAttributes() const { return destAttributes_; }

    int GetRouterDiscInputsRead() const { return routerDiscInputsRead_; }
    void SetRouterDiscInputsRead(int value) { routerDiscInputsRead_ = value; }
    int GetMaxTieLines() const { return maxTieLines_; }
    void SetMaxTieLines(int value) { maxTieLines_ = value; }
    int GetMaxTieSearch() const { return maxTieSearch_; }
    void SetMaxTieSearch(int value) { maxTieSearch_ = value; }

    // The whole model and its configuration text.
    int WriteConfig(CBufferMgr& buffer);
    int ParseConfig(CBufferMgr& buffer);
    int SaveToStore(const std::string& deviceName);
    // SaveToStore in two steps: the configuration text as the store keeps
    // it (false when it could not be made), and its write.
    bool ConfigBytes(std::vector<uint8_t>& data);
    int StoreConfigBytes(const std::string& deviceName, const std::vector<uint8_t>& data);
    int LoadByName(const std::string& deviceName);
    // The installation's controller text in the model: read again unless
    // the model holds exactly what the store holds. The controller's name;
    // empty when there is none or its text cannot be read.
    std::string LoadController();
    // Stores the model as the controller's text, only when the model was
    // loaded from it: any other model would replace the controller's whole
    // configuration. 1 stored, 0 refused or failed.
    int StoreController();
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

private:
    static int FindBin(const CNamedRecordTable<BinSrcName>& table, int binId, BinSrcName& record);
    static int SetLink(CDeviceLinkMap& map, const DeviceLinkRecord& record);
    static int RemoveLinksOf(CDeviceLinkMap& map, int key);
    static int Get(const CDestTiePoolTable& table, int destination, DestTiePool& record);
    void ResetTextTables();
    CSrcDestDeviceList& DeviceList(int kind) { return kind == kDeviceKindSources ? sources_ : destinations_; }

    void ApplyLevelEdits(CGlobalSrcDstEdit& journal, CSrcDestDeviceList& list, bool clearOldSlot);

    // The controller's stored text as LoadController and StoreController
    // last saw it.
    std::vector<uint8_t> controllerText_;
    std::vector<CCfgColorAttrb> defaultColours_;
    int defaultColourVersion_ = 0;
    CJR4GroupTables groups_;
    int plMaxPanels_ = 0;
    int plMaxOutputs_ = 0;
    int mxDiscInput_ = kDefaultDiscInput;
    int mxMmDiscOutput_ = kDefaultDiscInput;
    int mxMaxOutputs_ = 0;
    int mxMaxLevels_ = 0;
    int mxMaxInputs_ = 0;
    std::vector<RouterConfigData> routers_;
    std::vector<LevelConfigData> levels_;
    CSerialPorts serialPorts_;
    CSalvoBuffer salvoBuffers_;
    CSrcDestDeviceList sources_;
    CSrcDestDeviceList destinations_;
    SnmpSettings snmp_;
    std::string syslogServerName_;
    CChassisTableDef chassisTable_;
    int routerDiscInputsRead_ = 0;
    int maxTieLines_ = 0;
    int maxTieSearch_ = 1;
    CTieLinePoolDef tiePools_;
    CTieLineDef tieLines_;
    CNamedRecordTable<CategoryName> categories_;
    CMembershipList sourceCategoryMembers_;
    CMembershipList destCategoryMembers_;
    CNamedRecordTable<BinSrcName> sourceBins_;
    CNamedRecordTable<BinDestName> destBins_;
    CMembershipList sourceBinMembers_;
    CMembershipList destBinMembers_;
    CDeviceLinkMap sourceLinks_;
    CDeviceLinkMap destLinks_;
    std::vector<AlternateJR4Port> alternatePorts_;
    CDestTiePoolTable destTiePools_;
    CDestTiePoolTable destAttributes_;
    CCustomStatusTable sourceCustomStatus_;
    CCustomStatusTable destCustomStatus_;
};
