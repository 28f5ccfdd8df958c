/*
 * Holds the model of one controller and moves it between memory, its text form and the store.
 * WriteConfig and ParseConfig go through the section table, so the text layout of each part lives
 * with its section class, and loading, saving and copying are built on these two. Around that core
 * are lookups by index, name or key, the carrying of level edits into the device lists, and the
 * upkeep of links, tie pools and custom status. ParseConfig resets the model before it reads, and
 * it may store the result under editedDeviceName, so that name has to be right before it is
 * called.
 */
#include "CJR4Editor.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CGlobalSrcDstEdit.h"
#include "CJR4ChassisSection.h"
#include "CJR4RouterSections.h"
#include "CJR4SectionTable.h"
#include "CJR4SignalCodes.h"
#include "CParkedControllerEdit.h"
#include "IEditorStore.h"
#include "IFactoryColourTable.h"
#include "MessageBox.h"
#include "TextFileWriter.h"
#include "CVarcAppData.h"
#include "CVarcSettings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
constexpr int kReadMode = 1;
constexpr int kWriteMode = 2;
// GetFirstFreeDeviceIndex offers keys below this limit. It must not exceed kNotedKeyRange, since
// the search uses each key as a position in an array of that size.
constexpr int kFreeIndexRange = 2000;
constexpr int kNotedKeyRange = 5000;
constexpr int kSectionFound = 1;
constexpr const char* kFileFormat = "00.01";
constexpr const char* kEndLine = CJR4SectionTable::kEndHeader;
// The documentation enterprise number: the maker's own id is set at the site.
constexpr const char* kDefaultSnmpObjectId = "1.3.6.1.4.1.32473";

constexpr int kLevelRemoved = 7;
constexpr int kLevelRenumbered = 8;
constexpr int kLevelAdded = 10;
// ApplyLevelEdits acts on removals and renumberings, so an entry changed to this kind has no
// effect on the devices.
constexpr int kLevelEditIgnored = 11;

bool IsLevelNumber(int number)
{
    return number >= 1 && number <= CJR4Editor::kLevelSlots;
}
} // namespace

CJR4Editor::CJR4Editor()
{
    ResetModel();
    // Has to follow ResetModel, which clears the default colours.
    FillDefaultColours();
    syslogServerName_.clear();
}

CJR4Editor::~CJR4Editor() = default;

void CJR4Editor::ResetModel()
{
    ClearRouters();
    ClearLevels();
    groups_.ClearGroups(CJR4GroupTables::kGroupTable);
    groups_.ClearGroups(CJR4GroupTables::kGroup4Table);
    mxDiscInput_ = kDefaultDiscInput;
    mxMmDiscOutput_ = kDefaultDiscInput;
    mxMaxLevels_ = 0;
    mxMaxInputs_ = 0;
    mxMaxOutputs_ = 0;
    plMaxOutputs_ = 0;
    plMaxPanels_ = 0;
    salvoBuffers_.ResetAll();
    serialPorts_.SetDefaults();
    sources_.Clear();
    destinations_.Clear();
    maxTieLines_ = 0;
    maxTieSearch_ = 1;
    tieLines_.ResetAll();
    tiePools_.ResetAll();
    ClearDefaultColours();
    SetSnmpDefaults();
    ResetTextTables();
}

int CJR4Editor::AddRouter(const RouterConfigData& router)
{
    routers_.push_back(router);
    return 1;
}

int CJR4Editor::GetRouter(int position, RouterConfigData& router) const
{
    if (position < 0 || position >= GetRouterCount())
    {
        return 0;
    }
    router = routers_[static_cast<size_t>(position)];
    return 1;
}

// The argument is the router's own index, not its position as in GetRouter. An unknown index gives
// an empty name, and of several routers with one index the first counts.
std::string CJR4Editor::GetRouterName(int index) const
{
    const auto found = std::find_if(routers_.begin(), routers_.end(), [index](auto& r) { return r.index == index; });
    return found == routers_.end() ? std::string() : found->name;
}

int CJR4Editor::FindRouterByName(const std::string& name) const
{
    const auto found = std::find_if(routers_.begin(), routers_.end(), [&name](auto& r) { return r.name == name; });
    return found == routers_.end() ? -1 : found->index;
}

// The result for an unknown index is -1.
int CJR4Editor::GetRouterDiscInput(int index) const
{
    const auto found = std::find_if(routers_.begin(), routers_.end(), [index](auto& r) { return r.index == index; });
    return found == routers_.end() ? -1 : found->discInput;
}

int CJR4Editor::AddLevel(const LevelConfigData& level)
{
    levels_.push_back(level);
    return 1;
}

int CJR4Editor::GetLevel(int position, LevelConfigData& level) const
{
    if (position < 0 || position >= GetLevelCount())
    {
        return 0;
    }
    level = levels_[static_cast<size_t>(position)];
    return 1;
}

std::string CJR4Editor::GetLevelName(int position) const
{
    LevelConfigData level;
    return GetLevel(position, level) != 0 ? level.name : std::string();
}

// Names are placed by level number, not by position: a level with number 3 fills names[2] even if
// it is the first in the list. If a number occurs twice, the later level wins. The result is the
// count of levels, which can differ from the count of names filled in, as numbers outside the
// slots are passed over.
int CJR4Editor::GetLevelNameArray(std::array<std::string, kLevelSlots>& names) const
{
    names.fill(std::string());
    for (const LevelConfigData& level : levels_)
    {
        if (IsLevelNumber(level.number))
        {
            names[static_cast<size_t>(level.number - 1)] = level.name;
        }
    }
    return GetLevelCount();
}

bool CJR4Editor::WriteLevelRowToFile(TextFileWriter& file, const LevelConfigData& level)
{
    return file.Write(CJR4RouterSections::FormatLevelRow(level) + "\n");
}

// Asks only if routerDiscInputsRead_ is 1, and changes nothing unless the answer is yes.
void CJR4Editor::AskMoveDiscInputToLevels()
{
    if (routerDiscInputsRead_ != 1)
    {
        return;
    }
    const int answer = ShowMessageBox(
        "You are Reading an old datastore. Do you want to put the Router disc. input into its levels?", MB_YESNO);
    if (answer != IDYES)
    {
        return;
    }
    for (LevelConfigData& level : levels_)
    {
        if (!level.router.empty())
        {
            // The level keeps its router as text that starts with the router's index. If no router
            // has that index, the level's input becomes -1.
            level.discInput = GetRouterDiscInput(std::atoi(level.router.c_str()));
            TheAppData().srcDestChangedSinceExport = 1;
        }
    }
}

std::string CJR4Editor::LevelTypeFromCode(const std::string& code)
{
    return CJR4SignalCodes::LevelTypeFromCode(code);
}

std::string CJR4Editor::LevelTypeToCode(const std::string& longForm)
{
    return CJR4SignalCodes::LevelTypeToCode(longForm);
}

std::string CJR4Editor::RouterTypeFromCode(const std::string& code)
{
    return CJR4SignalCodes::RouterTypeFromCode(code);
}

std::string CJR4Editor::RouterTypeToCode(const std::string& longForm)
{
    return CJR4SignalCodes::RouterTypeToCode(longForm);
}

// Finds the lowest key not in use: with keys 0, 1 and 3 taken the result is 2. If all keys below
// kFreeIndexRange are taken the result is -1.
int CJR4Editor::GetFirstFreeDeviceIndex(int kind) const
{
    const CSrcDestDeviceList& list = kind == kDeviceKindSources ? sources_ : destinations_;
    if (list.GetUsedCount() == 0)
    {
        return 0;
    }
    std::vector<bool> used(kNotedKeyRange, false);
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const int key = list.GetDeviceAt(slot)->key;
        // Keys from 2000 to 4999 are noted here but not reached by the search below; keys outside
        // the noted range are skipped to stay inside the array.
        if (key >= 0 && key < kNotedKeyRange)
        {
            used[static_cast<size_t>(key)] = true;
        }
    }
    for (int key = 0; key < kFreeIndexRange; ++key)
    {
        if (!used[static_cast<size_t>(key)])
        {
            return key;
        }
    }
    return -1;
}

int CJR4Editor::IsCatalogueDeviceName(const std::string& name) const
{
    IEditorStore* store = TheEditorStore();
    if (store == nullptr)
    {
        return 0;
    }
    for (const std::string& stored : store->CatalogueDeviceNames())
    {
        // Names that are store keys do not count as device names, even if they equal the name
        // asked for.
        if (!IsStoreKey(stored) && stored == name)
        {
            return 1;
        }
    }
    return 0;
}

int CJR4Editor::IsStoreObjectName(const std::string& name) const
{
    IEditorStore* store = TheEditorStore();
    std::string objectName;
    std::string type;
    // Each call continues from the position of the last one until a negative position ends the
    // walk. Without a store the walk starts at -1 and the body does not run.
    for (int position = store != nullptr ? store->GetNextStoreObject(-1, objectName, type) : -1; position >= 0;
         position = store->GetNextStoreObject(position, objectName, type))
    {
        if (objectName == name)
        {
            return 1;
        }
    }
    return 0;
}

// Splits a device's name into group label and number. The number argument is both input and
// output: it brings in the device name and leaves with the number part. Returns -1 if the key has
// no device, 0 if its group is unknown, with both texts left as they came, and 1 otherwise.
int CJR4Editor::GetDeviceGroupLabel(int key, std::string& label, std::string& number, int table, int kind)
{
    // Read only: an edit of the list would index it again afterwards.
    const CSrcDestDeviceDef* device = std::as_const(DeviceList(kind)).GetDeviceByKey(key);
    if (device == nullptr)
    {
        groups_.GetGroupNameText(-1, label, table);
        groups_.GetGroupNumberText(-1, number, table);
        return -1;
    }
    GroupName group;
    const int id = table == CJR4GroupTables::kGroupTable ? device->group : device->shortGroup;
    if (groups_.GetGroupName(id, group, table) == 0)
    {
        return 0;
    }
    // Saved before number is overwritten, as the cut below takes the last characters of this name.
    const std::string name = number;
    label = group.name;
    if (group.extensionSize >= 0)
    {
        groups_.GetGroupNumberText(id, number, table);
        return 1;
    }
    constexpr size_t kLabelWidth = 4;
    // A group name longer than the label tells by its surplus how many characters the number has.
    // With the group name STUDIO the label is STUD and two characters remain, so the device name
    // CAM12 gives the number 12. A device name no longer than the surplus is used whole.
    if (group.name.size() > kLabelWidth)
    {
        label = group.name.substr(0, kLabelWidth);
        const size_t keep = group.name.size() - kLabelWidth;
        number = keep >= name.size() ? name : name.substr(name.size() - keep);
    }
    else
    {
        number.clear();
    }
    return 1;
}

// A level that was removed and later added again under the same text counts as unchanged. Both
// entries are switched off, so the devices keep their values for it. Running this again on the
// same journal finds no further pairs, which matters because sources and destinations each start
// with it.
void CJR4Editor::CancelLevelEditPairs(CGlobalSrcDstEdit& journal)
{
    auto& entries = journal.Entries();
    for (auto removed = entries.begin(); removed != entries.end(); ++removed)
    {
        if (removed->kind != kLevelRemoved)
        {
            continue;
        }
        // The search begins behind the removal: an addition that came before it is a different
        // event and must not cancel it.
        auto added = std::find_if(std::next(removed), entries.end(),
                                  [&removed](const edit_message& entry)
                                  { return entry.kind == kLevelAdded && entry.text == removed->text; });
        if (added != entries.end())
        {
            removed->kind = kLevelEditIgnored;
            added->kind = kLevelEditIgnored;
        }
    }
}

void CJR4Editor::ApplyLevelEditsToSources(CGlobalSrcDstEdit& journal)
{
    ApplyLevelEdits(journal, sources_, true);
}

void CJR4Editor::ApplyLevelEditsToDestinations(CGlobalSrcDstEdit& journal)
{
    ApplyLevelEdits(journal, destinations_, false);
}

// Replays the journal on one device list. The order of entries matters, since a renumbering reads
// slots that an earlier entry may have filled or cleared.
void CJR4Editor::ApplyLevelEdits(CGlobalSrcDstEdit& journal, CSrcDestDeviceList& list, bool clearOldSlot)
{
    CancelLevelEditPairs(journal);
    for (const edit_message& entry : journal.Entries())
    {
        // For a removal valueA is the level's number; for a renumbering valueA is the new number
        // and valueB the old one. Both are checked because they index the levels array below.
        const bool removal = entry.kind == kLevelRemoved && IsLevelNumber(entry.valueA);
        const bool renumbering =
            entry.kind == kLevelRenumbered && IsLevelNumber(entry.valueA) && IsLevelNumber(entry.valueB);
        if (!removal && !renumbering)
        {
            continue;
        }
        for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
        {
            CSrcDestDeviceDef device = *list.GetDeviceAt(slot);
            if (removal)
            {
                device.levels[entry.valueA - 1] = -1;
            }
            else
            {
                // From level 2 to level 5, levels[4] takes the value of levels[1]. For sources
                // levels[1] then becomes -1, while destinations keep the old value there too.
                device.levels[entry.valueA - 1] = device.levels[entry.valueB - 1];
                if (clearOldSlot)
                {
                    device.levels[entry.valueB - 1] = -1;
                }
            }
            // The edit was made on a copy, so without this call it would be lost.
            list.SetDeviceAt(slot, device);
        }
    }
}

// Keeps one record per id: a known id gets new on and off numbers but keeps its name, a new id is
// appended.
void CJR4Editor::SetDefaultColour(const CCfgColorAttrb& colour)
{
    const auto same = std::find_if(defaultColours_.begin(), defaultColours_.end(),
                                   [&colour](const CCfgColorAttrb& c) { return c.id == colour.id; });
    if (same == defaultColours_.end())
    {
        defaultColours_.push_back(colour);
        return;
    }
    same->colourOn = colour.colourOn;
    same->colourOff = colour.colourOff;
}

void CJR4Editor::FillDefaultColours()
{
    ClearDefaultColours();
    const IFactoryColourTable* factory = TheFactoryColourTable();
    // Without a factory table the list stays empty, as it has just been cleared.
    if (factory == nullptr)
    {
        return;
    }
    for (const CCfgColorAttrb& colour : factory->FactoryColours())
    {
        if (colour.id >= 0)
        {
            SetDefaultColour(colour);
        }
    }
}

void CJR4Editor::SetSnmpDefaults()
{
    snmp_ = SnmpSettings{};
    snmp_.services = "14";
    snmp_.objectId = kDefaultSnmpObjectId;
    snmp_.readCommunity = TheSettings().snmpReadCommunity;
    snmp_.writeCommunity = TheSettings().snmpWriteCommunity;
}

// The order of the sections in the text is the order of the section table; entries without a write
// function are skipped. The end line comes last because ParseConfig stops reading there.
int CJR4Editor::WriteConfig(CBufferMgr& buffer)
{
    for (const JR4Section& section : CJR4SectionTable::Sections())
    {
        if (section.write != nullptr)
        {
            section.write(*this, buffer);
        }
    }
    WriteSectionLineToBuffer(buffer, kEndLine);
    return 1;
}

// Replaces the model with what the text holds. If the buffer cannot be opened for reading the
// model is not reset, but the steps behind the loop still run and the result is 1 all the same.
int CJR4Editor::ParseConfig(CBufferMgr& buffer)
{
    CConfParse parser;
    if (buffer.BeginTransfer(kReadMode) != 0)
    {
        fileFormat = kFileFormat;
        ResetModel();
        std::string header;
        while (parser.ReadSectionFromBuffer(buffer, header) == kSectionFound && header != kEndLine)
        {
            const JR4Section* section = CJR4SectionTable::Find(header);
            // A section with an unknown header or without a read function is passed over, and
            // reading goes on with the next one.
            if (section != nullptr && section->read != nullptr)
            {
                section->read(*this, buffer);
            }
            header.clear();
        }
        buffer.EndTransfer(0);
    }
    // ResetModel cleared the colours, so a text without a colour section arrives here with none
    // and gets the factory set.
    if (defaultColours_.empty())
    {
        FillDefaultColours();
    }
    groups_.Table(CJR4GroupTables::kGroupTable).SortAscending();
    // The exchange reads and clears the flag in one step, so one import leads to one save and
    // later loads do not store again.
    if (TheAppData().controllerImported.exchange(false))
    {
        sources_.SetChangeCounter(kImportedTablesVersion);
        destinations_.SetChangeCounter(kImportedTablesVersion);
        SaveToStore(editedDeviceName);
    }
    return 1;
}

int CJR4Editor::SaveToStore(const std::string& deviceName)
{
    std::vector<uint8_t> data;
    return ConfigBytes(data) ? StoreConfigBytes(deviceName, data) : 0;
}

// Works in two passes over one buffer: the text is written, then the same buffer is opened for
// reading to get at its size and bytes. Returns false, with data untouched, if the write pass
// cannot start.
bool CJR4Editor::ConfigBytes(std::vector<uint8_t>& data)
{
    CBufferMgr buffer;
    if (buffer.BeginTransfer(kWriteMode) == 0)
    {
        return false;
    }
    WriteConfig(buffer);
    buffer.EndTransfer(0);
    buffer.BeginTransfer(kReadMode);
    const int count = buffer.GetByteCount();
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.GetContiguousCopy());
    // The bytes are copied out before EndTransfer(1) closes the buffer for good; the pointer is
    // not used after that.
    data.assign(bytes, bytes + count);
    buffer.EndTransfer(1);
    return true;
}

int CJR4Editor::StoreConfigBytes(const std::string& deviceName, const std::vector<uint8_t>& data)
{
    IEditorStore* store = TheEditorStore();
    if (store == nullptr)
    {
        return 0;
    }
    // Whoever stores the controller, an edit of it parked on its tab keeps
    // what is stored now when it is confirmed later.
    CParkedControllerEdit parked(*store, deviceName);
    const int written = store->WriteDeviceData(deviceName, data);
    // The parked edit takes the new bytes only after the store accepted them, so a failed write
    // leaves it as it was.
    if (written != 0)
    {
        parked.TakeOver(data);
    }
    return written;
}

int CJR4Editor::LoadByName(const std::string& deviceName)
{
    // The name is taken over after the read has succeeded; a failed load keeps the previous
    // editedDeviceName.
    if (deviceName.empty() || ReadNamedEntry(deviceName) == 0)
    {
        return 0;
    }
    editedDeviceName = deviceName;
    ParseConfig(transferBuffer);
    return 1;
}

int CJR4Editor::LoadFromStore(int selector, const std::string& deviceName)
{
    if (deviceName.empty())
    {
        return 0;
    }
    // ReadStoreEntry is given no name of its own, so the entry to read is passed through
    // editedDeviceName.
    editedDeviceName = deviceName;
    if (selector == kReadEditCopy)
    {
        // Only the copy under edit: its key falls back to nothing else.
        MakeStoreKey(editedDeviceName);
    }
    const int read = ReadStoreEntry(selector);
    // Puts the plain name back before parsing, since ParseConfig may save under it and must not
    // use the key of the edit copy. This happens on a failed read too, so here, unlike in
    // LoadByName, the name changes either way.
    editedDeviceName = deviceName;
    if (read == 0)
    {
        return 0;
    }
    ParseConfig(transferBuffer);
    return 1;
}

int CJR4Editor::LoadHardwareProfile(int selector, const std::string& name)
{
    if (name.empty())
    {
        return 0;
    }
    // Stays set even if the read fails. On success just the chassis table is replaced; the rest of
    // the model keeps its content.
    editedDeviceName = name;
    if (ReadStoreEntry(selector) == 0)
    {
        return 0;
    }
    ParseChassisTableOnly(transferBuffer);
    return 1;
}

void CJR4Editor::ParseChassisTableOnly(CBufferMgr& buffer)
{
    if (buffer.BeginTransfer(kReadMode) == 0)
    {
        return;
    }
    // Every chassis section counts, also after the end line; the last wins.
    CConfParse parser;
    std::string header;
    while (parser.ReadSectionFromBuffer(buffer, header) == kSectionFound)
    {
        if (header == CJR4ChassisSection::kHeader)
        {
            // Each read empties the table first, so records of an earlier chassis section do not
            // mix with those of a later one.
            ReadChassisTable(buffer);
        }
        header.clear();
    }
    buffer.EndTransfer(0);
}

void CJR4Editor::WriteChassisTable(CBufferMgr& buffer) const
{
    CJR4ChassisSection::Write(chassisTable_, buffer);
}

void CJR4Editor::ReadChassisTable(CBufferMgr& buffer)
{
    CJR4ChassisSection::Read(chassisTable_, buffer);
}

// Copies by way of the text, so only what the sections write comes across. The other model is not
// const because writing can change it: the source custom status writer prunes entries, and the tie
// pool writer clears repeated values. If the buffer cannot be opened this model stays as it is.
void CJR4Editor::CopyFrom(CJR4Editor& other)
{
    CBufferMgr buffer;
    if (buffer.BeginTransfer(kWriteMode) == 0)
    {
        return;
    }
    other.WriteConfig(buffer);
    buffer.EndTransfer(0);
    // This resets the model before reading, so nothing of the old content is merged with the copy.
    ParseConfig(buffer);
    buffer.EndTransfer(1);
}

// Narrower than ResetModel: it makes no call to clear routers, levels or groups, and of the custom
// status tables it resets the counts but not the records.
void CJR4Editor::ResetForImport()
{
    sources_.ReleaseAllKeys();
    destinations_.ReleaseAllKeys();
    salvoBuffers_.ResetAll();
    serialPorts_.SetDefaults();
    maxTieLines_ = 0;
    maxTieSearch_ = 1;
    tiePools_.ResetAll();
    tieLines_.ResetAll();
    sourceCustomStatus_.ClearCount();
    destCustomStatus_.ClearCount();
    ClearDefaultColours();
    // Comes after the device lists and colours have been emptied.
    CreateButtons(0);
}

void CJR4Editor::ResetTextTables()
{
    destTiePools_.ResetRecords();
    destTiePools_.Clear();
    destAttributes_.ResetRecords();
    destAttributes_.Clear();
    sourceCustomStatus_.ResetRecords();
    sourceCustomStatus_.ClearCount();
    destCustomStatus_.ResetRecords();
    destCustomStatus_.ClearCount();
    categories_.ResetRecords();
    categories_.Clear();
    sourceBins_.ResetRecords();
    sourceBins_.Clear();
    destBins_.ResetRecords();
    destBins_.Clear();
}

// Searches from the end, while FindColourAttr searches from the start. The two agree as long as an
// id occurs once, which SetDefaultColour sees to.
int CJR4Editor::GetDefaultColourOn(int id) const
{
    const auto last = std::find_if(defaultColours_.rbegin(), defaultColours_.rend(),
                                   [id](const CCfgColorAttrb& colour) { return colour.id == id; });
    return last == defaultColours_.rend() ? -1 : last->colourOn;
}

const CCfgColorAttrb* CJR4Editor::FindColourAttr(int id) const
{
    const auto first = std::find_if(defaultColours_.begin(), defaultColours_.end(),
                                    [id](const CCfgColorAttrb& colour) { return colour.id == id; });
    return first == defaultColours_.end() ? nullptr : &*first;
}

// The id may match either the source or the destination side of a record, and the first record
// that fits is returned. If there is none, the caller's record is left untouched.
int CJR4Editor::GetCategoryName(int id, CategoryName& record) const
{
    const CategoryName* found =
        categories_.FindFirst([id](const CategoryName& c) { return c.sourceId == id || c.destinationId == id; });
    if (found == nullptr)
    {
        return 0;
    }
    record = *found;
    return 1;
}

int CJR4Editor::FindCategoryByName(const std::string& name, CategoryName& record) const
{
    const CategoryName* found = categories_.FindFirst([&name](const CategoryName& c) { return c.name == name; });
    if (found == nullptr)
    {
        return 0;
    }
    record = *found;
    return 1;
}

int CJR4Editor::FindBin(const CNamedRecordTable<BinSrcName>& table, int binId, BinSrcName& record)
{
    const BinSrcName* found = table.FindFirst([binId](const BinSrcName& bin) { return bin.binId == binId; });
    if (found == nullptr)
    {
        return 0;
    }
    record = *found;
    return 1;
}

int CJR4Editor::SetLink(CDeviceLinkMap& map, const DeviceLinkRecord& record)
{
    map.Set(record);
    // The result is -1 in every case and tells nothing about the map.
    return -1;
}

// Removes the link the device has as master and then the links of others that point to it, as far
// as they carry one of the two tags. Returns the master of the last of these, or -1 if there was
// none; with several masters the earlier ones are not reported.
int CJR4Editor::RemoveLinksOf(CDeviceLinkMap& map, int key)
{
    map.Remove(key);
    int lastMaster = -1;
    for (const DeviceLinkRecord& link : map.Entries())
    {
        const bool tagged = link.tag == DeviceLinkRecord::kTagP || link.tag == DeviceLinkRecord::kTagS;
        if (link.linkToId == key && tagged)
        {
            map.Remove(link.masterId);
            lastMaster = link.masterId;
        }
    }
    return lastMaster;
}

// Removes links whose partner has no entry of its own in the map. Any code other than the source
// and destination codes is ignored.
void CJR4Editor::CheckLinks(int code)
{
    if (code != kSourceCode && code != kDestCode)
    {
        return;
    }
    CDeviceLinkMap& map = code == kSourceCode ? sourceLinks_ : destLinks_;
    CSrcDestDeviceList& list = code == kSourceCode ? sources_ : destinations_;
    for (const DeviceLinkRecord& link : map.Entries())
    {
        if (link.masterId == -1 || map.Find(link.linkToId) != nullptr)
        {
            continue;
        }
        CSrcDestDeviceDef master;
        // If the master is not in the device list, its link stays in the map.
        if (list.GetDeviceCopy(link.masterId, master) == 0)
        {
            continue;
        }
        // The map entry and the link fields of the device are cleared together, so the two do not
        // contradict each other.
        map.Remove(link.masterId);
        master.linkText.clear();
        master.linkA = -1;
        master.linkB = -1;
        list.SetDeviceByKey(link.masterId, master);
    }
}

int CJR4Editor::Get(const CDestTiePoolTable& table, int destination, DestTiePool& record)
{
    const DestTiePool* found = table.Find(destination);
    if (found == nullptr)
    {
        return 0;
    }
    record = *found;
    return 1;
}

namespace
{
// Calls fill(slot, pool) for every level slot that a pool of the record
// feeds (the pool's from-levels), pools in the record's order.
template <class Fill>
void WalkTiePoolLevels(const DestTiePool& record, const CTieLinePoolDef& pools, Fill fill)
{
    for (int value : record.values)
    {
        if (value == -1)
        {
            continue;
        }
        const auto pool = std::find_if(pools.pools.begin(), pools.pools.end(),
                                       [value](const poolentry& entry) { return entry.index == value; });
        // A record may name a pool that is no longer defined; it feeds no slot.
        if (pool == pools.pools.end())
        {
            continue;
        }
        for (int slot = 0; slot < CJR4Editor::kLevelSlots; ++slot)
        {
            // Bit 0 stands for slot 0: a fromLevels of 5 has bits 0 and 2 set, so fill is called
            // for slots 0 and 2.
            if ((static_cast<unsigned>(pool->fromLevels) >> slot & 1U) != 0)
            {
                fill(static_cast<size_t>(slot), *pool);
            }
        }
    }
}
} // namespace

int CJR4Editor::GetDestTiePoolIds(int destination, std::array<int, kLevelSlots>& ids) const
{
    // Filled before the lookup, so a destination without a record leaves -1 in every slot and
    // returns 0.
    ids.fill(-1);
    const DestTiePool* record = destTiePools_.Find(destination);
    if (record == nullptr)
    {
        return 0;
    }
    WalkTiePoolLevels(*record, tiePools_,
                      [&ids](size_t slot, const poolentry& pool)
                      {
                          // The first pool to reach a slot keeps it. If the record lists pools 4
                          // and 7 and both feed slot 0, ids[0] is 4.
                          if (ids[slot] == -1)
                          {
                              ids[slot] = pool.index;
                          }
                      });
    return 1;
}

void CJR4Editor::GetDestTiePoolNames(int destination, std::array<std::string, kLevelSlots>& names) const
{
    const std::string unset = "$";
    names.fill(unset);
    const DestTiePool* record = destTiePools_.Find(destination);
    if (record == nullptr)
    {
        // A blank in the first name tells that the destination has no record, as opposed to a
        // record that leaves the slot without a pool, which shows the unset mark.
        names[0] = " ";
        return;
    }
    WalkTiePoolLevels(*record, tiePools_,
                      [&names, &unset](size_t slot, const poolentry& pool)
                      {
                          // The unset mark doubles as the test for a free slot, so the first pool
                          // wins here as it does in GetDestTiePoolIds.
                          if (names[slot] == unset)
                          {
                              names[slot] = pool.name;
                          }
                      });
}

// Clears the custom status entries of sources and destinations whose device is gone. It has to run
// before the entries are written, or they would go out with device keys that no longer exist.
void CJR4Editor::PruneCustomStatus()
{
    for (const auto& [code, list] : {std::pair<int, const CSrcDestDeviceList*>{kSourceCode, &sources_},
                                     std::pair<int, const CSrcDestDeviceList*>{kDestCode, &destinations_}})
    {
        const CCustomStatusTable& table =
            CustomStatusTable(code == kSourceCode ? kCustomStatusSources : kCustomStatusDestinations);
        for (int position = 0; position < table.Count(); ++position)
        {
            const CustomStatus& entry = table.Records()[static_cast<size_t>(position)];
            // An empty name for the key is taken as a missing device. Entries without an index or
            // a device index are left alone.
            if (entry.index != -1 && entry.deviceIndex != -1 && list->GetName8ByKey(entry.deviceIndex).empty())
            {
                // The call expects the source or destination code, not the table kind used to pick
                // the table above.
                ClearCustomStatus(position, code);
            }
        }
    }
}
