/*
 * Loads a QJ panel's record graph from its stored bytes, brings it up to date with the
 * installation, and writes it back. A load resets the model, sets its name, reads the bytes
 * through SerializeGraph, completes the first panel with device tables, colours and navigation
 * menus, and then remembers both the bytes and the completed form. A save serializes the graph
 * again and writes the remembered bytes when the form has not changed. The maps by id point into
 * the graph that the headers own, so both are emptied together. Templates use the same reading and
 * writing, but are never remembered as loaded.
 */
#include "CCfgQJ32Editor.h"

#include "CArchive.h"
#include "CCfgLayoutEditor.h"
#include "CJR4Editor.h"
#include "CPanelQJ32Fxn.h"
#include "CQvlDataStore.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"
#include "QJKeyTexts.h"
#include "QJMenuRules.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>

namespace
{
// The navigation menus and their partitions carry the fixed ids 13, 14, 15, 23 and 24, all below
// this start.
constexpr int kRangeStart = 2000;
constexpr int kNavigationLayout = 8;
constexpr int kSecondNavigationLayout = 17;
constexpr int kNavigationKeyFunction = 4;
constexpr int kHomeKeyFunction = 34;
constexpr int kNavigationWord = 6;
// Mark that RefreshTable puts into presentFlag while it works; rows whose device is still listed
// go back to 0.
constexpr int kStaleEntry = 1;

CCfgQJ32Editor::InstallationProvider& Provider()
{
    // Built on first use, so a provider set during static initialisation elsewhere finds it ready.
    static CCfgQJ32Editor::InstallationProvider provider;
    return provider;
}

CCfgQJ32Editor::CatalogueProvider& CatalogueSource()
{
    static CCfgQJ32Editor::CatalogueProvider provider;
    return provider;
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: tm_mon 0 prints as 01. The
    // month comes before the day.
    return Format("%02d/%02d/%4d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

// A navigation key carries its function's default status from the start,
// as reading it back gives it.
void MakeNavigationKey(const ICfgModelContext& model, CCfgControls& control, int function, int value)
{
    control.word0 = kNavigationWord;
    control.function = function;
    control.attributes.word3 = function;
    control.lookupKey = value;
    control.deviceKey = value;
    control.deviceName.clear();
    control.word4 = -1;
    control.ApplyDefaultStatus(&model);
}

void ResetAsNavigationMenu(CCfgMenu& menu, const char* name, const char* description, int layout, int word16, int slot)
{
    // Reset comes first, because it would wipe the fields set below.
    menu.Reset();
    menu.name = name;
    menu.description = description;
    menu.layout = layout;
    menu.word16 = word16;
    menu.slot = slot;
    menu.used = true;
}

// The device's names, groups and levels into the entry; what the panel
// itself keeps of the entry (whether it is offered, its text) stays.
void CopyDeviceFields(const CSrcDestDeviceDef& device, CSrcDestDevQJ& entry)
{
    // The key is not copied here: both callers set it themselves, RefreshTable only when the row
    // held another one.
    entry.longName = device.longName;
    entry.shortName = device.shortName;
    entry.group = device.group;
    entry.shortGroup = device.shortGroup;
    entry.levels = device.levels;
}

CSrcDestDevQJ EntryFromDevice(const CSrcDestDeviceDef& device)
{
    CSrcDestDevQJ entry;
    entry.key = device.key;
    CopyDeviceFields(device, entry);
    entry.definedFlag = 1;
    return entry;
}

// Fills a table from a device list; the number of entries filled.
int ImportTable(const CSrcDestDeviceList& list, QJDeviceTable& table)
{
    int count = 0;
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceAt(slot);
        // The key indexes the table directly, so a device whose key lies outside 0 to kTableSize -
        // 1 is passed over and not counted.
        if (!device || device->key < 0 || device->key >= CCfgPanelQJ32::kTableSize)
            continue;
        // The device's key picks the row, not its slot in the list: a device in slot 3 with key 7
        // fills row 7.
        table[static_cast<size_t>(device->key)] = EntryFromDevice(*device);
        ++count;
    }
    return count;
}

// Brings a table up to the device list; entries of removed devices go.
int RefreshTable(const CSrcDestDeviceList& list, QJDeviceTable& table)
{
    // Mark and sweep: every existing row is marked stale, the walk over the devices clears the
    // mark, and rows still marked at the end are reset. This way a row that stays keeps the fields
    // the device list does not supply.
    for (CSrcDestDevQJ& entry : table.MadeRows())
        entry.presentFlag = kStaleEntry;
    int count = 0;
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceAt(slot);
        if (!device || device->key < 0 || device->key >= CCfgPanelQJ32::kTableSize)
            continue;
        CSrcDestDevQJ& entry = table[static_cast<size_t>(device->key)];
        // A differing key means the row did not belong to this device yet, so it is claimed as a
        // defined entry.
        if (entry.key != device->key)
        {
            entry.key = device->key;
            entry.definedFlag = 1;
        }
        CopyDeviceFields(*device, entry);
        entry.presentFlag = 0;
        ++count;
    }
    for (CSrcDestDevQJ& entry : table.MadeRows())
        if (entry.presentFlag == kStaleEntry)
            entry.Reset();
    return count;
}
} // namespace

void CCfgQJ32Editor::SetInstallationProvider(InstallationProvider provider)
{
    // Shared by all editors. RefreshFromInstallation calls the provider anew each time, so an
    // editor keeps its present installation until its next refresh.
    Provider() = std::move(provider);
}

void CCfgQJ32Editor::SetCatalogueProvider(CatalogueProvider provider)
{
    CatalogueSource() = std::move(provider);
}

CCfgQJ32Editor::CCfgQJ32Editor(const std::string& modelText)
{
    // Must precede ResetModel, which applies modelText_ again at its end; a still empty text would
    // select ZEB-QJ32 there.
    SetModelText(modelText);
    ResetModel();
}

CCfgQJ32Editor::~CCfgQJ32Editor() = default;

// Sets the model text together with the numbers that go with it. An empty text means ZEB-QJ32. A
// text outside the three known models replaces only the text, so the other numbers stay as they
// were before the call.
void CCfgQJ32Editor::SetModelText(const std::string& text)
{
    if (text.empty() || text == "ZEB-QJ32")
    {
        modelText_ = "ZEB-QJ32";
        numbers_ = QJModelNumbers{32, 48, 49, 50, modelText_};
    }
    else if (text == "ZEB-QJ80" || text == "ZEB-QJ16")
    {
        modelText_ = text;
        numbers_ = QJModelNumbers{32, 48, 48, 49, modelText_};
    }
    else
    {
        modelText_ = text;
        numbers_.modelText = text;
    }
}

// Empties the model but keeps its model text, the installation pointer, and the catalogue and
// function definitions given to it. The name is cleared as well, so callers set it after this
// call, not before.
void CCfgQJ32Editor::ResetModel()
{
    SetRange(kRangeStart, kPoolSize);
    MarkAllFree();
    headers_.clear();
    // These maps hold plain pointers into the graph just destroyed; an entry left behind would
    // dangle.
    menusById_.clear();
    partitionsById_.clear();
    layouts_.clear();
    ClearReadOut();
    SetName("");
    // Forgetting the last load keeps StoreAs from writing an earlier device's bytes for the next
    // one.
    loaded_ = Loaded{};
    deviceId_ = -1;
    SetModelText(modelText_);
}

bool CCfgQJ32Editor::IsDefinedColour(int colour) const
{
    const CVarcApp* app = CVarcApp::Instance();
    // Without an application or a colour table there is nothing to check against, so every colour
    // counts as defined.
    if (!app || app->qjColorById.empty())
        return true;
    for (const auto& [id, definition] : app->qjColorById)
        if (static_cast<int>(definition.value) == colour)
            return true;
    return false;
}

const CFxnAccess* CCfgQJ32Editor::Functions() const
{
    // Definitions given to this editor win over the application's.
    if (functions_)
        return functions_;
    const CVarcApp* app = CVarcApp::Instance();
    return app ? &app->qjFunctionDefs : nullptr;
}

// Looks the function up and reads its default status id from the definition. It returns false,
// with both outputs untouched, when there are no definitions or the id does not name a
// CPanelQJ32Fxn. A status id without an object still succeeds, with an empty name.
bool CCfgQJ32Editor::DefaultStatus(int function, int& statusId, std::string& statusName) const
{
    const CFxnAccess* functions = Functions();
    if (!functions)
        return false;
    const auto* definition = dynamic_cast<const CPanelQJ32Fxn*>(functions->Functions().GetById(function));
    if (!definition)
        return false;
    statusId = definition->defaultStatusId;
    const CFxnObj* status = functions->Functions().GetById(statusId);
    statusName = status ? status->name : std::string();
    return true;
}

// Handles both directions with one layout: a 32-bit header count, then each header. Reading
// appends to headers_, so the caller must start from an empty model. If a read throws, headers
// completed before it stay in the model, and LoadStoredData clears them with ResetModel.
void CCfgQJ32Editor::SerializeGraph(CArchive& archive)
{
    Scope current(this);
    if (archive.IsStoring())
    {
        archive.WriteInt32(static_cast<int>(headers_.size()));
        for (const auto& header : headers_)
        {
            // The editor's current name and numbers overwrite the header's on every store, so the
            // name must be set before storing.
            header->name = GetName();
            header->numbers = numbers_;
            header->Serialize(archive);
        }
        return;
    }
    const int count = archive.ReadInt32();
    for (int read = 0; read < count; ++read)
    {
        auto header = std::make_unique<CCfgQJ32PanelHdr>();
        header->numbers = numbers_;
        header->Serialize(archive);
        headers_.push_back(std::move(header));
    }
}

int CCfgQJ32Editor::LoadStoredData(std::string& data)
{
    // No bytes is not a failure here: the model stays without a panel and GetFirstPanel returns
    // null.
    if (data.empty())
        return 1;
    // Taken before the move, after which the string's size can no longer be relied on.
    formSize_ = data.size();
    // Declared outside the try block, so that the handler can also hand the bytes back to the
    // caller.
    CArchive archive(std::move(data));
    try
    {
        SerializeGraph(archive);
        data = archive.TakeBytes();
        return 1;
    }
    catch (const CArchiveException& error)
    {
        data = archive.TakeBytes();
        // Copied now, because ResetModel clears the name; the message is the last use of it.
        const std::string name = GetName();
        ShowMessageBox(error.GetCause() == CArchiveException::badFormat
                           ? std::string(error.what())
                           : Format("The stored configuration of %s cannot be read", name.c_str()),
                       MB_OK);
        ResetModel();
        return 0;
    }
}

int CCfgQJ32Editor::LoadPanel(const std::string& deviceName, int selector)
{
    ResetModel();
    SetName(deviceName);
    std::string data;
    if (!ReadSelectedObjectData(selector, data) || !LoadStoredData(data))
        return 0;
    AfterLoad();
    // Must follow AfterLoad: the remembered form has to include the refreshed tables and
    // navigation menus, or an untouched panel would look edited at its first save.
    RememberLoaded(std::move(data));
    return 1;
}

int CCfgQJ32Editor::LoadPanelWithModel(const std::string& deviceName, const std::string& modelText)
{
    // Set before the reset, which applies the stored model text again. The new model text remains
    // even when the load fails.
    SetModelText(modelText);
    ResetModel();
    SetName(deviceName);
    std::string data;
    if (!ReadObjectData(deviceName, data) || !LoadStoredData(data))
        return 0;
    AfterLoad();
    RememberLoaded(std::move(data));
    return 1;
}

void CCfgQJ32Editor::AfterLoad()
{
    // Without a store, deviceId_ stays at the -1 that ResetModel gave it.
    if (const CQvlDataStore* store = Store())
        deviceId_ = store->GetDeviceId(GetName());
    RebuildTables();
}

void CCfgQJ32Editor::RebuildTables()
{
    RefreshFromInstallation();
    SetupNavigationMenu();
    if (modelText_ == "ZEB-QJ32")
        SetupSecondNavigationMenu();
}

// Builds a panel and its header, and appends them after the headers already there. Since
// GetFirstPanel looks only at the first header, the added panel is the first one only in an empty
// model.
void CCfgQJ32Editor::AddPanel(const std::string& panelName)
{
    auto panel = std::make_unique<CCfgPanelQJ32>();
    {
        Scope current(this);
        panel->Initialise(numbers_);
    }
    panel->name = panelName;
    auto header = std::make_unique<CCfgQJ32PanelHdr>();
    header->id = AllocId();
    header->count = 1;
    header->name = panelName;
    header->description = "Nothing";
    header->date = TodayText();
    header->numbers = numbers_;
    header->AddPanel(std::move(panel));
    headers_.push_back(std::move(header));
}

std::string CCfgQJ32Editor::StoredForm()
{
    CArchive archive;
    // Room for an edit's growth, so that the buffer is sized once.
    constexpr size_t kGrowthShare = 8;
    // An eighth is added to the last size: after a form of 8000 bytes, 9000 are reserved. A model
    // that has neither read nor stored anything reserves nothing.
    archive.Reserve(formSize_ + formSize_ / kGrowthShare);
    SerializeGraph(archive);
    // Measured before TakeBytes hands the buffer over.
    formSize_ = archive.Bytes().size();
    return archive.TakeBytes();
}

int CCfgQJ32Editor::Save(const std::string& deviceName, const std::string& type, bool create)
{
    // SerializeGraph writes this name into each header, and StoreAs compares it with the loaded
    // name, so it is set first.
    SetName(deviceName);
    return StoreAs(deviceName, type, create ? Storing::kAsNew : Storing::kInto);
}

int CCfgQJ32Editor::ParkEdit(const std::string& deviceName, const std::string& type)
{
    SetName(deviceName);
    // Only the object's key is the session key; the name set above stays the device's, so the
    // headers in the copy carry the device name.
    return StoreAs(MakeSessionKey(deviceName), type, Storing::kParked);
}

void CCfgQJ32Editor::RememberLoaded(std::string data)
{
    try
    {
        loaded_ = Loaded{GetName(), std::move(data), StoredForm()};
    }
    catch (const CArchiveException&)
    {
        // With no form to compare against, StoreAs writes the freshly serialized data.
        loaded_ = Loaded{};
    }
}

// Serializes the model and hands the bytes to the store in the way that storing selects. It
// returns 1 only when the store call returns 1, and 0 for any other result or when serializing
// throws.
int CCfgQJ32Editor::StoreAs(const std::string& objectName, const std::string& type, Storing storing)
{
    std::string data;
    try
    {
        data = StoredForm();
    }
    catch (const CArchiveException&)
    {
        return 0;
    }
    // An unchanged model is written as the bytes that were read. If 5000 bytes were read and
    // completing them made a form of 5200, an untouched save writes the 5000. A save under another
    // name does not match and writes the 5200. Saving leaves loaded_ alone, so undoing an edit
    // later still brings back the loaded bytes.
    if (!loaded_.form.empty() && GetName() == loaded_.name && data == loaded_.form)
        data = loaded_.data;
    if (storing == Storing::kParked)
        return ParkDataAsObject(objectName, type, data) == 1 ? 1 : 0;
    const int result =
        storing == Storing::kAsNew ? StoreDataAsObject(objectName, type, data) : WriteDataToObject(objectName, data);
    return result == 1 ? 1 : 0;
}

int CCfgQJ32Editor::SavePanel(const std::string& deviceName, const std::string& type)
{
    return Save(deviceName, type, false);
}

int CCfgQJ32Editor::SaveNewPanel(const std::string& deviceName, const std::string& type)
{
    return Save(deviceName, type, true);
}

// Clears the assignments in the live panel, serializes the whole model, and then copies the kept
// panel back. The editor's name is swapped for the file name meanwhile, because storing puts the
// name into the headers.
bool CCfgQJ32Editor::ExportTemplate(const std::string& folder, const std::string& fileName)
{
    CCfgPanelQJ32* panel = GetFirstPanel();
    if (!panel)
        return false;
    // A folder that could not be made shows up as a failed open below, so the error itself is not
    // needed.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    CCfgPanelQJ32 kept;
    {
        Scope current(this);
        kept.Initialise(numbers_);
    }
    kept = *panel;
    panel->ClearDeviceAssignments();
    const std::string name = GetName();
    SetName(fileName);
    bool written = false;
    try
    {
        std::ofstream file(folder + "/" + fileName, std::ios::binary | std::ios::trunc);
        const std::string bytes = StoredForm();
        written = file && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    catch (const CArchiveException&)
    {
        written = false;
    }
    // Restored after the try block, so that a CArchiveException leaves the name and assignments
    // intact too.
    SetName(name);
    *panel = kept;
    return written;
}

int CCfgQJ32Editor::LoadTemplate(const std::string& deviceName, const std::string& data)
{
    ResetModel();
    SetName(deviceName);
    // LoadStoredData moves from its argument, so it gets a copy of the caller's constant bytes.
    std::string bytes = data;
    if (!LoadStoredData(bytes))
        return 0;
    // RememberLoaded is left out on purpose of the reset above: loaded_ stays empty, so the next
    // save writes the completed model and not the template's bytes.
    AfterLoad();
    return 1;
}

std::string CCfgQJ32Editor::WhyNotATemplate(const std::string& data) const
{
    // Checked first, since reading treats empty data as a model without a panel.
    if (data.empty())
        return "it is empty";
    // The scratch editor shares the model text and function definitions but never runs AfterLoad,
    // so the installation takes no part in the verdict.
    CCfgQJ32Editor read(modelText_);
    read.SetFunctionDefinitions(functions_);
    CArchive archive(data);
    try
    {
        read.SerializeGraph(archive);
    }
    catch (const CArchiveException& error)
    {
        return error.GetCause() == CArchiveException::endOfFile ? "it ends within its panel" : error.what();
    }
    if (read.GetFirstPanel() == nullptr)
        return "it holds no panel";
    // Bytes left over are refused here, although LoadStoredData does not look for them.
    return archive.IsAtEnd() ? std::string() : "it goes on after its panel";
}

CCfgPanelQJ32* CCfgQJ32Editor::GetFirstPanel() const
{
    return headers_.empty() ? nullptr : headers_.front()->Panel(0);
}

// Needs installation_ to be set. Each table gets the list's change counter as its stamp, which
// later refreshes compare, and an id of its own, which they leave alone.
void CCfgQJ32Editor::ImportDeviceTables(CCfgPanelQJ32& panel)
{
    panel.sourceCount = ImportTable(installation_->Sources(), panel.sources);
    panel.sourceStamp = installation_->Sources().GetChangeCounter();
    panel.sourceTableId = AllocId();
    panel.destinationCount = ImportTable(installation_->Destinations(), panel.destinations);
    panel.destinationStamp = installation_->Destinations().GetChangeCounter();
    panel.destinationTableId = AllocId();
}

void CCfgQJ32Editor::RefreshFromInstallation()
{
    // Asked for even when the model has no panel, so Installation() is current either way; without
    // a provider it becomes null.
    installation_ = Provider() ? Provider()() : nullptr;
    CCfgPanelQJ32* panel = GetFirstPanel();
    if (!installation_ || !panel)
        return;
    // Two zero counts mean that no device has been taken in yet, so both tables are imported in
    // full instead of refreshed.
    if (panel->sourceCount == 0 && panel->destinationCount == 0)
        ImportDeviceTables(*panel);
    else
    {
        const CSrcDestDeviceList& sources = installation_->Sources();
        const CSrcDestDeviceList& destinations = installation_->Destinations();
        // A stamp of 7 against a counter of 8 refreshes the table, while 8 against 8 skips it. The
        // exception is the stamp kImportedTablesVersion, which forces a refresh even when both are
        // equal. The destinations below are judged separately by the same rule.
        if (sources.GetChangeCounter() != panel->sourceStamp ||
            panel->sourceStamp == CJR4Editor::kImportedTablesVersion)
        {
            panel->sourceCount = RefreshTable(sources, panel->sources);
            panel->sourceStamp = sources.GetChangeCounter();
        }
        if (destinations.GetChangeCounter() != panel->destinationStamp ||
            panel->destinationStamp == CJR4Editor::kImportedTablesVersion)
        {
            panel->destinationCount = RefreshTable(destinations, panel->destinations);
            panel->destinationStamp = destinations.GetChangeCounter();
        }
    }
    // Defaults go only into a panel without colours, so colours it already has are not
    // overwritten.
    if (panel->ColorAttribs().empty())
    {
        for (const CCfgColorAttrb& colour : installation_->DefaultColours())
            panel->SetColorAttrib(colour);
        panel->word9 = installation_->GetDefaultColourVersion();
    }
}

void CCfgQJ32Editor::RefreshKeyNames()
{
    const CCfgPanelQJ32* panel = GetFirstPanel();
    for (int slot = 0; panel != nullptr && slot < panel->MenuSlotCount(); ++slot)
    {
        const CCfgMenu& menu = *panel->Menu(slot);
        if (!menu.used)
            continue;
        int headerId = -1;
        // Built once per menu, because the layout belongs to the menu and serves all its keys. The
        // header id is required by FindLayout but not used here.
        const QJKeyTexts texts(*this, installation_, FindLayout(menu.layout, headerId));
        for (int index = 0; index < menu.SlotCount(); ++index)
            if (const CCfgPartition* partition = menu.Partition(index); partition->inUse && partition->kind == 0)
                for (CCfgControls* key : partition->UsedControls())
                    texts.For(*key);
    }
}

// Takes two new ids but registers the menu only under uniqueId. MenuById does not return it until
// used is also set, which NameNewMenu does and this method does not.
void CCfgQJ32Editor::GiveMenuIds(CCfgMenu& menu)
{
    menu.uniqueId = AllocId();
    menu.entry0Menu = AllocId();
    RegisterMenu(menu.uniqueId, &menu);
}

void CCfgQJ32Editor::NameNewMenu(CCfgMenu& menu, const std::string& name)
{
    GiveMenuIds(menu);
    menu.used = true;
    menu.name = name;
    std::tie(menu.topLabel, menu.bottomLabel) = QJMenuRules::LabelsFromName(name);
}

// Makes sure the first panel's navigation slot holds a menu with layout 8. A slot with another
// layout is reset first. Ids and keys are filled in only while the menu has no id.
void CCfgQJ32Editor::SetupNavigationMenu()
{
    CCfgPanelQJ32* panel = GetFirstPanel();
    CCfgMenu* menu = panel ? panel->Menu(numbers_.navigationSlot) : nullptr;
    if (!menu)
        return;
    if (menu->layout != kNavigationLayout)
        ResetAsNavigationMenu(*menu, "LPANEL_NAV-PANEL", "This is the Nav Panel Logical Panel with 2 regions",
                              kNavigationLayout, 2, numbers_.navigationSlot);
    // A menu that already has an id keeps its keys as they are.
    if (menu->uniqueId != -1)
        return;
    menu->uniqueId = menu->entry0Menu = kNavigationMenuId;
    const bool qj80 = modelText_ == "ZEB-QJ80";
    const bool known = qj80 || modelText_ == "ZEB-QJ32" || modelText_ == "ZEB-QJ16";
    // Indexed by the key's position in the first partition. Position 7 is used only on ZEB-QJ80,
    // so the 0 there in values32 is never read.
    const int values32[] = {2, 1, 3, 5, 4, 0, 0, 0, 13};
    const int values80[] = {2, 5, 1, 0, 4, 3, 0, -1, 13};
    CCfgPartition* first = menu->Partition(0);
    CCfgPartition* second = menu->Partition(1);
    if (first->uniqueId == -1)
        first->uniqueId = 13;
    if (second->uniqueId == -1)
        second->uniqueId = 14;
    first->inUse = second->inUse = 1;
    for (int key = 0; key < 9; ++key)
    {
        if (key == 7 && !qj80)
            continue;
        const bool sameForAllModels = key == 6 || key == 8;
        // Key 3 gets 5 on ZEB-QJ32 and ZEB-QJ16, 0 on ZEB-QJ80, and -1 on an unknown model. Keys 6
        // and 8 get 0 and 13 on every model, since both tables agree there.
        const int value = known || sameForAllModels ? (qj80 ? values80 : values32)[key] : -1;
        MakeNavigationKey(*this, *first->Control(key), key == 6 ? kHomeKeyFunction : kNavigationKeyFunction, value);
    }
    MakeNavigationKey(*this, *second->Control(0), kNavigationKeyFunction, 6);
    menusById_[menu->uniqueId] = menu;
}

void CCfgQJ32Editor::SetupSecondNavigationMenu()
{
    CCfgPanelQJ32* panel = GetFirstPanel();
    CCfgMenu* menu = panel ? panel->Menu(numbers_.secondNavigationSlot) : nullptr;
    if (!menu)
        return;
    if (menu->layout != kSecondNavigationLayout)
        ResetAsNavigationMenu(*menu, "LPANEL_NAV2-PANEL", "This is the Nav Panel Logical Panel with 1 regions",
                              kSecondNavigationLayout, 3, numbers_.secondNavigationSlot);
    if (menu->uniqueId == -1)
    {
        menu->uniqueId = menu->entry15Menu = menu->entry0Menu = kSecondNavigationMenuId;
        CCfgPartition* first = menu->Partition(0);
        if (first->uniqueId == -1)
            first->uniqueId = 24;
        first->inUse = 1;
        // Paired by index: control 0 gets 1, control 1 gets 2, control 3 gets 0, and so on.
        // Controls 2 and 6 are not touched.
        const int keys[] = {0, 1, 3, 4, 5, 7};
        const int values[] = {1, 2, 0, 4, 3, 5};
        for (int index = 0; index < 6; ++index)
            MakeNavigationKey(*this, *first->Control(keys[index]), kNavigationKeyFunction, values[index]);
    }
    // Outside the block above, so a menu that already had an id is registered too.
    menusById_[menu->uniqueId] = menu;
}

const CCfgLayoutEditor* CCfgQJ32Editor::Catalogue() const
{
    if (catalogue_)
        return catalogue_;
    // Once a provider is set its answer is final: a null from it does not fall back to the open
    // document.
    if (CatalogueSource())
        return CatalogueSource()();
    const CVarcApp* app = CVarcApp::Instance();
    const CVarcDoc* document = app ? app->GetDocument() : nullptr;
    return document ? document->GetLayoutCatalogue() : nullptr;
}

// Without a catalogue headerId is left untouched, so callers should give it a starting value, as
// RefreshKeyNames does with -1.
const CCfgLayout* CCfgQJ32Editor::FindLayout(int number, int& headerId) const
{
    const CCfgLayoutEditor* catalogue = Catalogue();
    return catalogue ? catalogue->FindLayout(number, headerId, modelText_) : nullptr;
}

void CCfgQJ32Editor::RegisterLayouts()
{
    layouts_.clear();
    const CCfgLayoutEditor* catalogue = Catalogue();
    if (!catalogue)
        return;
    const int kind = CCfgLayout::ModelCode(modelText_);
    for (int index = 0; index < catalogue->HeaderCount(); ++index)
    {
        const CCfgLayoutHdr& header = *catalogue->Header(index);
        if (header.kind != CCfgLayoutHdr::kLayoutKind)
            continue;
        for (int layout = 0; layout < header.LayoutCount(); ++layout)
            if (header.Layout(layout)->modelCode == kind)
                layouts_[header.id] = header.Layout(layout);
    }
}

const CCfgLayout* CCfgQJ32Editor::RegisteredLayout(int headerId) const
{
    // Finds nothing until RegisterLayouts has run, and nothing again after ResetModel.
    auto found = layouts_.find(headerId);
    return found == layouts_.end() ? nullptr : found->second;
}

// Moves, clears and deletes in the menus grid leave a slot's old id behind
// in the map; only a menu in use under that id is the menu of the id, the
// one a reading of the stored panel finds.
CCfgMenu* CCfgQJ32Editor::MenuById(int id) const
{
    auto found = menusById_.find(id);
    // If a slot registered under 2005 now holds menu 2010, the entry for 2005 fails this check and
    // the slots are searched instead.
    if (found != menusById_.end() && found->second->uniqueId == id && found->second->used)
        return found->second;
    const CCfgPanelQJ32* panel = GetFirstPanel();
    // An id of -1 marks a menu without one, so the search is skipped for it rather than returning
    // some unnumbered menu.
    for (int slot = 0; panel != nullptr && id != -1 && slot < panel->MenuSlotCount(); ++slot)
        if (CCfgMenu* menu = panel->Menu(slot); menu->uniqueId == id && menu->used)
            return menu;
    return nullptr;
}

CCfgPartition* CCfgQJ32Editor::PartitionById(int id) const
{
    // Reads the map alone, with no search through the panel, so a partition is found only once it
    // has been registered.
    auto found = partitionsById_.find(id);
    return found == partitionsById_.end() ? nullptr : found->second;
}
