#pragma once

#include "CCfgBaseEditor.h"
#include "CCfgQJ32PanelHdr.h"
#include "CColorObj.h"
#include "CLogicalPanelObj.h"
#include "CRegionObj.h"
#include "ControlElement.h"
#include "ICfgModelContext.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CArchive;
class CCfgLayout;
class CCfgLayoutEditor;
class CFxnAccess;
class CJR4Editor;

// The model of one QJ panel's configuration: the record graph under its
// panel header, loaded from and stored into the panel's store object, kept
// up to date with the installation, and the source of the panel's
// configuration text.
class CCfgQJ32Editor : public CCfgBaseEditor, public ICfgModelContext
{
public:
    static constexpr int kNavigationMenuId = 15;
    static constexpr int kSecondNavigationMenuId = 23;
    static constexpr int kWideLayoutKind = 18;

    // Where the installation model comes from; the working view's model in
    // the program, a fixture in tests.
    using InstallationProvider = std::function<CJR4Editor*()>;
    static void SetInstallationProvider(InstallationProvider provider);
    // Where the layout catalogue comes from when none was given; the open
    // document's in the program.
    using CatalogueProvider = std::function<const CCfgLayoutEditor*()>;
    static void SetCatalogueProvider(CatalogueProvider provider);

    explicit CCfgQJ32Editor(const std::string& modelText = "ZEB-QJ32");
    ~CCfgQJ32Editor() override;

    void SetModelText(const std::string& text);
    const std::string& GetModelText() const { return modelText_; }
    const QJModelNumbers& Numbers() const { return numbers_; }
    void ResetModel();

    // The read of the panel graph; throws CArchiveException.
    void SerializeGraph(CArchive& archive);
    // 1 loaded, 0 no data or a stored graph it cannot read (the model is
    // reset then, after one message).
    int LoadPanel(const std::string& deviceName, int selector);
    int LoadPanelWithModel(const std::string& deviceName, const std::string& modelText);
    void AddPanel(const std::string& panelName);
    // 1 stored, 0 when the store refused the data.
    int SavePanel(const std::string& deviceName, const std::string& type);
    int SaveNewPanel(const std::string& deviceName, const std::string& type);
    // Keeps an unfinished edit under the device's edit-copy key. The copy
    // is the device's own stored form, so that it can become the device as
    // it is; an untouched edit equals the device and is not kept.
    int ParkEdit(const std::string& deviceName, const std::string& type);
    std::string StoredForm();
    // Writes the graph without device assignments to the file in the folder
    // (created when missing); the model keeps its assignments. False when
    // there is no panel or the file cannot be written.
    bool ExportTemplate(const std::string& folder, const std::string& fileName);
    // Replaces the model by a template's graph (a file ExportTemplate wrote)
    // for the device; 0, with the model reset, when it cannot be read.
    int LoadTemplate(const std::string& deviceName, const std::string& data);
    // Why the bytes are no template of this model, read as LoadTemplate
    // reads them but into a model of their own and without a message (so
    // that nothing of this one is given up for them); empty when they are one.
    std::string WhyNotATemplate(const std::string& data) const;

    void RefreshFromInstallation();

    // Sources and destinations gone from the installation, by the device
    // key numbers that keys hold.
    struct RemovedDevices
    {
        std::set<int> sources;
        std::set<int> destinations;
    };
    // A key that held a removed device: its key number, whether a source,
    // and where the panel dialog shows the key.
    struct EmptiedKey
    {
        int deviceKey;
        bool source;
        std::string place;
    };
    // Reads the device's stored object (its own or its parked edit) as it
    // is, empties the device of every key that held a removed one, as
    // emptying the key's cell does, and writes the object back when a key
    // was emptied. A later device that takes the freed key number is thus
    // never shown on those keys.
    std::vector<EmptiedKey> EmptyKeysOfRemoved(const std::string& deviceName, const std::string& objectName,
                                               const RemovedDevices& removed);
    // The first panel's device tables and colours from the installation,
    // and its navigation menus: what every load gives a stored panel, for
    // a panel just added.
    void RebuildTables();
    void SetupNavigationMenu();
    // Every key that names a menu, level or device keeps the name it shows
    // now, as showing it in a later opening makes it keep; a save stores
    // them so.
    void RefreshKeyNames();
    // Makes a menu slot not yet in use a menu of the panel under the name:
    // its ids, and the labels its name gives it.
    void NameNewMenu(CCfgMenu& menu, const std::string& name);
    // A menu slot not yet in use gets its ids; only a menu with ids is
    // stored.
    void GiveMenuIds(CCfgMenu& menu);
    void SetupSecondNavigationMenu();
    CCfgPanelQJ32* GetFirstPanel() const;
    // Paste: the first panel header takes the target's name texts and the
    // editor the target's data-store device id; the header's version, ids
    // and record count stay this graph's own, so that they agree with the
    // panels and objects stored under it.
    void TakeIdentityOf(const CCfgQJ32Editor& target);
    CJR4Editor* Installation() const { return installation_; }

    void SetLayoutCatalogue(const CCfgLayoutEditor* catalogue) { catalogue_ = catalogue; }
    void SetFunctionDefinitions(const CFxnAccess* functions) { functions_ = functions; }
    // The layout of that number for this model; its header id in headerId.
    const CCfgLayout* FindLayout(int number, int& headerId) const;
    const CCfgLayout* RegisteredLayout(int headerId) const;
    CCfgMenu* MenuById(int id) const;
    CCfgPartition* PartitionById(int id) const;

    // ICfgModelContext
    int ControlsPerPartition() const override { return controlsPerPartition_; }
    int PartitionsPerMenu() const override { return partitionsPerMenu_; }
    int ClaimId(int id) override { return CCfgBaseEditor::ClaimId(id); }
    void RegisterMenu(int id, CCfgMenu* menu) override { menusById_[id] = menu; }
    void RegisterPartition(int id, CCfgPartition* partition) override { partitionsById_[id] = partition; }
    void ClearMenuMap() override { menusById_.clear(); }
    void ClearPartitionMap() override { partitionsById_.clear(); }
    bool IsDefinedColour(int colour) const override;
    bool DefaultStatus(int function, int& statusId, std::string& statusName) const override;
    const CCfgPanelQJ32* FirstPanel() const override { return GetFirstPanel(); }

    // Registers the catalogue's layouts of this model under their header ids.
    void RegisterLayouts();

    // Read-out for the configuration text: 1 ready, -1 data but no panel,
    // 0 no data.
    int PrepareReadOut(const std::string& deviceName, const std::string& modelText);
    static constexpr size_t kPanelMapSize = 2212;
    const std::vector<uint8_t>& PanelMapRecord() const { return panelMap_; }
    const CCfgMenu* MenuObject(int id) const;
    const CLogicalPanelObj* LogicalPanel(int id) const;
    const CRegionObj* Region(int id) const;
    const CColorObj* ColourTable() const { return colourTable_.get(); }
    // False (element untouched) for a missing region or position.
    bool GetControlElement(int regionId, int position, ControlElement& element) const;
    int GetControlFourthParam(int partitionId, int index) const;
    int GetControlFifthParam(int partitionId, int index) const;
    int GetControlSecondDeviceKey(int partitionId, int index) const;
    int GetControlLookupKey(int partitionId, int index) const;
    // The header id of the layout of that number; -1 when there is none.
    int GetLayoutKind(int layoutNumber) const;
    bool IsWideLayoutMenu(int menuId) const;

private:
    // Reads the panel from the bytes in place, without a copy of a whole
    // panel's bytes; they are as given again when it returns.
    int LoadStoredData(std::string& data);
    void AfterLoad();
    void EmptyKeysOfRemoved(const CCfgMenu& menu, const RemovedDevices& removed, std::vector<EmptiedKey>& emptied);
    int Save(const std::string& deviceName, const std::string& type, bool create);
    // Into an existing object, as a new device when missing, or as the
    // device's parked edit.
    enum class Storing
    {
        kInto,
        kAsNew,
        kParked
    };
    int StoreAs(const std::string& objectName, const std::string& type, Storing storing);
    void RememberLoaded(std::string data);
    void ImportDeviceTables(CCfgPanelQJ32& panel);
    const CFxnAccess* Functions() const;
    const CCfgLayoutEditor* Catalogue() const;
    void ClearReadOut();
    void StartPanelMap(const CCfgPanelQJ32& panel);
    void ReadOutMenu(CCfgMenu& menu, int entry);
    void ReadOutPartition(const CCfgMenu& menu, CCfgPartition& partition, const CCfgLayout* layout);
    void FillListRegion(const CCfgPartition& partition, CRegionObj& region) const;
    void FillKeyRegion(CCfgPartition& partition, CRegionObj& region);
    void BuildColourTable(const CCfgPanelQJ32& panel);
    const CCfgControls* ControlOf(int partitionId, int index) const;

    std::vector<std::unique_ptr<CCfgQJ32PanelHdr>> headers_;
    std::map<int, CCfgMenu*> menusById_;
    std::map<int, CCfgPartition*> partitionsById_;
    std::map<int, const CCfgLayout*> layouts_;
    CJR4Editor* installation_ = nullptr;
    const CCfgLayoutEditor* catalogue_ = nullptr;
    const CFxnAccess* functions_ = nullptr;
    int deviceId_ = -1;
    std::string modelText_;
    int controlsPerPartition_ = 256;
    int partitionsPerMenu_ = 4;
    QJModelNumbers numbers_;
    std::vector<uint8_t> panelMap_;
    std::map<int, const CCfgMenu*> menuObjects_;
    std::map<int, CLogicalPanelObj> logicalPanels_;
    std::map<int, std::unique_ptr<CRegionObj>> regions_;
    std::unique_ptr<CColorObj> colourTable_;
    // What the last load of a device read, and the form the model had right
    // after it: a load completes what it reads, so a model stored unchanged
    // writes back what was read, and an untouched device keeps its bytes.
    struct Loaded
    {
        std::string name;
        std::string data;
        std::string form;
    } loaded_;
    // The size of the last form read or stored: the next is about as large.
    size_t formSize_ = 0;
};
