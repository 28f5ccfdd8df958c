/*
 * Holds one panel's menus, device tables and colours, answers questions about them and moves them
 * to and from an archive. Initialise has to run first, because loading fills only the menu slots
 * it has made. Storing writes each group as a header with a count and then that many records;
 * loading walks the same order, so both sides must change together. Menu and table records are
 * read into temporaries and placed by the slot or key they carry, not by their order. The current
 * model, if there is one, then receives pointers to the panel's own menus and partitions.
 */
#include "CCfgPanelQJ32.h"

#include "CCfgHeader.h"
#include "CfgArchive.h"
#include "ICfgModelContext.h"

#include <algorithm>
#include <span>
#include <utility>

namespace
{
// Limits version 1 menus twice: as the highest count a panel may announce and as the first slot
// number that is dropped.
constexpr int kOldMenuSlots = 32;

// The text must match exactly; with any other text the caller's present kind is handed back, so an
// unknown model doesn't disturb it.
int PanelKindOf(const std::string& modelText, int unchanged)
{
    if (modelText == "ZEB-QJ32")
        return 1;
    if (modelText == "ZEB-QJ16")
        return 2;
    if (modelText == "ZEB-QJ80")
        return 3;
    return unchanged;
}

CCfgHeader GroupHeader(int version, int count)
{
    CCfgHeader header;
    header.version = version;
    header.count = count;
    return header;
}
} // namespace

const CArchiveClass CCfgPanelQJ32::kClass("CCfgPanelQJ32", 1);

// The model numbers and the count of menu slots stay those of the target, so a panel can be copied
// into one built for another slot count.
CCfgPanelQJ32& CCfgPanelQJ32::operator=(const CCfgPanelQJ32& other)
{
    if (this == &other)
        return *this;
    panelKind = other.panelKind;
    word2 = other.word2;
    word3 = other.word3;
    name = other.name;
    description = other.description;
    destinationStamp = other.destinationStamp;
    sourceStamp = other.sourceStamp;
    word9 = other.word9;
    text = other.text;
    colourMap = other.colourMap;
    sourceCount = other.sourceCount;
    destinationCount = other.destinationCount;
    sourceTableId = other.sourceTableId;
    destinationTableId = other.destinationTableId;
    sources = other.sources;
    destinations = other.destinations;
    groups1 = other.groups1;
    groups2 = other.groups2;
    colours_ = other.colours_;
    // Only slots that both panels have are copied. With 50 slots here and 32 in the other, slots
    // 32 to 49 keep their content.
    for (size_t slot = 0; slot < menus_.size() && slot < other.menus_.size(); ++slot)
        if (menus_[slot] && other.menus_[slot])
            *menus_[slot] = *other.menus_[slot];
    return *this;
}

// Can be called again on a panel in use: menus already made are reset in place and keep their
// address, while slots beyond a smaller new count are destroyed with their menus.
void CCfgPanelQJ32::Initialise(const QJModelNumbers& modelNumbers)
{
    word3 = -1;
    word2 = 0;
    name.clear();
    description.clear();
    panelKind = PanelKindOf(modelNumbers.modelText, panelKind);
    numbers = modelNumbers;
    // A negative slot count is taken as zero, since the cast to an unsigned size would otherwise
    // ask for a huge vector.
    menus_.resize(static_cast<size_t>(std::max(modelNumbers.menuSlotCount, 0)));
    for (size_t slot = 0; slot < menus_.size(); ++slot)
    {
        if (!menus_[slot])
            menus_[slot] = std::make_unique<CCfgMenu>();
        menus_[slot]->Reset();
        // Set after Reset so that the slot number is what remains; LoadMenus and
        // RebuildPartitionMap go by this number.
        menus_[slot]->slot = static_cast<int>(slot);
    }
    sourceTableId = destinationTableId = -1;
    sourceCount = destinationCount = 0;
    sources.Clear();
    destinations.Clear();
    groups1.clear();
    groups2.clear();
    ClearColorAttribs();
    destinationStamp = sourceStamp = word9 = 0;
    text.clear();
}

CCfgMenu* CCfgPanelQJ32::Menu(int slot) const
{
    if (slot < 0 || slot >= MenuSlotCount())
        return nullptr;
    return menus_[static_cast<size_t>(slot)].get();
}

int CCfgPanelQJ32::CountUsedMenus() const
{
    return static_cast<int>(std::count_if(menus_.begin(), menus_.end(), [](const auto& m) { return m && m->used; }));
}

// This query and the four after it skip menus not marked as used, even if their keys still name a
// device.
bool CCfgPanelQJ32::UsesSource(int deviceKey) const
{
    return std::any_of(menus_.begin(), menus_.end(),
                       [deviceKey](const auto& m) { return m && m->used && m->UsesSource(deviceKey); });
}

bool CCfgPanelQJ32::UsesDestination(int deviceKey) const
{
    return std::any_of(menus_.begin(), menus_.end(),
                       [deviceKey](const auto& m) { return m && m->used && m->UsesDestination(deviceKey); });
}

bool CCfgPanelQJ32::HasSourceControls() const
{
    return std::any_of(menus_.begin(), menus_.end(),
                       [](const auto& m) { return m && m->used && m->HasSourceControls(); });
}

bool CCfgPanelQJ32::HasDestinationControls() const
{
    return std::any_of(menus_.begin(), menus_.end(),
                       [](const auto& m) { return m && m->used && m->HasDestinationControls(); });
}

bool CCfgPanelQJ32::UsesRouterDevice(int value) const
{
    return std::any_of(menus_.begin(), menus_.end(),
                       [value](const auto& m) { return m && m->used && m->UsesRouterDevice(value); });
}

void CCfgPanelQJ32::ClearDeviceAssignments()
{
    // Stops at the user menus, so with the default numbers slots 0 to 31 are cleared and slots 32
    // to 49 keep their assignments.
    for (int slot = 0; slot < numbers.userMenuCount && slot < MenuSlotCount(); ++slot)
        if (CCfgMenu* menu = Menu(slot); menu && menu->used)
            menu->ClearDeviceAssignments();
}

// Keeps at most one entry per id in colours_ and mirrors each change in colourMap. The search ends
// at the first entry with the id, and only an id not found is appended.
void CCfgPanelQJ32::SetColorAttrib(const CCfgColorAttrb& record)
{
    for (CCfgColorAttrb& entry : colours_)
    {
        if (entry.id != record.id)
            continue;
        // Equal colours count as no change: neither the list nor the map is written.
        if (entry.colourOn == record.colourOn && entry.colourOff == record.colourOff)
            return;
        entry = record;
        colourMap[record.id] = record;
        return;
    }
    colours_.push_back(record);
    colourMap[record.id] = record;
}

void CCfgPanelQJ32::ClearColorAttribs()
{
    colours_.clear();
    colourMap.clear();
}

// Answers with the "on" colour only, or -1 when the id has no entry.
int CCfgPanelQJ32::GetColor(int id) const
{
    for (auto entry = colours_.rbegin(); entry != colours_.rend(); ++entry)
        if (entry->id == id)
            return entry->colourOn;
    return -1;
}

int CCfgPanelQJ32::CountUsedEntries(const QJDeviceTable& table) const
{
    const std::span<const CSrcDestDevQJ> rows = table.MadeRows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& e) { return e.key != -1; }));
}

void CCfgPanelQJ32::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive);
}

// The order of the writes is the archive layout that Load follows. Storing also refreshes
// sourceCount and destinationCount through StoreTable.
void CCfgPanelQJ32::Store(CArchive& archive)
{
    archive.WriteClass(kClass);
    archive << word2 << word3 << name << description << panelKind;
    int storedMenus = 0;
    // The count has to match the records that follow. A used menu without a unique id writes
    // nothing in the loop below, so it is left out here: three used menus, one of them with id -1,
    // give a count of 2.
    for (const auto& menu : menus_)
        storedMenus += menu && menu->used && menu->uniqueId != -1 ? 1 : 0;
    GroupHeader(CCfgMenu::kVersion, storedMenus).SerializeFields(archive);
    for (const auto& menu : menus_)
        if (menu && menu->used)
            menu->Serialize(archive);
    StoreTable(archive, sourceTableId, sources, sourceCount);
    StoreTable(archive, destinationTableId, destinations, destinationCount);
    archive << sourceStamp << destinationStamp;
    // Collected before writing because the header needs the count first; entries without an id or
    // a colour are left out of both.
    std::vector<CCfgColorAttrb*> stored;
    for (CCfgColorAttrb& colour : colours_)
        if (colour.id != -1 && colour.HasColour())
            stored.push_back(&colour);
    GroupHeader(1, static_cast<int>(stored.size())).SerializeFields(archive);
    for (CCfgColorAttrb* colour : stored)
        colour->Serialize(archive);
    archive << word9 << text;
}

// The id is stored as the panel holds it, although reading gives it up: a
// panel whose tables were just made from the installation stores their new
// ids, and -1 once read back.
void CCfgPanelQJ32::StoreTable(CArchive& archive, int tableId, QJDeviceTable& table, int& count)
{
    // The same test on the key decides the count and the records written, so a reader finds
    // exactly as many entries as announced.
    count = CountUsedEntries(table);
    archive << tableId;
    GroupHeader(1, count).SerializeFields(archive);
    for (CSrcDestDevQJ& entry : table.MadeRows())
        if (entry.key != -1)
            entry.Serialize(archive);
}

// The panel should be freshly initialised: menus and table rows that the archive doesn't mention
// aren't emptied here.
void CCfgPanelQJ32::Load(CArchive& archive)
{
    archive.ReadClass(kClass);
    archive >> word2 >> word3 >> name >> description >> panelKind;
    CCfgHeader header;
    header.SerializeFields(archive);
    // The menu header's version applies to all menus of the panel and selects the reader in
    // LoadMenus.
    if (header.version > CCfgMenu::kVersion || header.version < 1)
        CfgArchive::Refuse("CCfgMenu version unsupported");
    if (header.count < 0 || header.count > MenuSlotCount())
        CfgArchive::Refuse("CCfgPanelQJ32 holds more menus than it has slots");
    for (int read = 0; read < header.count; ++read)
        LoadMenus(archive, header.version);
    // Waits until all menus are in place, because it clears the whole map and walks every slot.
    RebuildPartitionMap();
    archive >> sourceTableId;
    // The stored id is read only to keep the archive in step and is then given up; the destination
    // id below is treated alike.
    sourceTableId = -1;
    LoadTable(archive, sources, sourceCount);
    archive >> destinationTableId;
    destinationTableId = -1;
    LoadTable(archive, destinations, destinationCount);
    archive >> sourceStamp >> destinationStamp;
    LoadColours(archive);
    archive >> word9 >> text;
}

// Reads one menu per call. The record's own slot number picks the target, so a later record for
// the same slot replaces the earlier one.
void CCfgPanelQJ32::LoadMenus(CArchive& archive, int version)
{
    CCfgMenu menu;
    menu.Reset();
    if (version == CCfgMenu::kVersion)
        menu.Serialize(archive);
    else
        menu.LoadVersion1(archive);
    CCfgMenu* target = Menu(menu.slot);
    // Tested only after the record has been read in full, so a dropped menu doesn't shift the
    // reading of the next one.
    if (!target || (version == 1 && menu.slot >= kOldMenuSlots))
        return;
    *target = menu;
    // Registers the panel's own menu, since the local one is gone when this method returns.
    if (ICfgModelContext* model = ICfgModelContext::Current())
        model->RegisterMenu(target->uniqueId, target);
}

// Makes the model's map point at the partitions held by this panel. Without a current model
// nothing happens.
void CCfgPanelQJ32::RebuildPartitionMap() const
{
    ICfgModelContext* model = ICfgModelContext::Current();
    if (!model)
        return;
    // Removes the earlier registrations first, so that no id keeps leading to a partition
    // registered before this load.
    model->ClearPartitionMap();
    for (const auto& menu : menus_)
    {
        if (!menu || menu->slot < 0)
            continue;
        for (int index = 0; index < model->PartitionsPerMenu() && index < menu->SlotCount(); ++index)
        {
            CCfgPartition* partition = menu->Partition(index);
            // The partition's stored position is checked as well as its index; one with a position
            // outside the menu or without an id isn't registered.
            if (partition && partition->position >= 0 && partition->position < model->PartitionsPerMenu() &&
                partition->uniqueId != -1)
                model->RegisterPartition(partition->uniqueId, partition);
        }
    }
}

void CCfgPanelQJ32::LoadTable(CArchive& archive, QJDeviceTable& table, int& count)
{
    CCfgHeader header;
    header.SerializeFields(archive);
    // The announced count is kept even if some entries are dropped below; StoreTable counts
    // afresh.
    count = header.count;
    table.Reserve(static_cast<size_t>(std::max(header.count, 0)));
    for (int read = 0; read < header.count; ++read)
    {
        CSrcDestDevQJ entry;
        entry.Serialize(archive);
        // The key is the row number: an entry with key 12 goes to row 12 wherever it stood in the
        // archive. Keys outside the table are dropped.
        if (entry.key >= 0 && entry.key < kTableSize)
            table[static_cast<size_t>(entry.key)] = std::move(entry);
    }
}

void CCfgPanelQJ32::LoadColours(CArchive& archive)
{
    CCfgHeader header;
    header.SerializeFields(archive);
    ClearColorAttribs();
    for (int read = 0; read < header.count; ++read)
    {
        CCfgColorAttrb colour;
        colour.Serialize(archive);
        // Going through SetColorAttrib keeps list and map in step and merges repeated ids: of two
        // records for id 5 with different colours, the second remains.
        if (colour.HasColour())
            SetColorAttrib(colour);
    }
}

// Follows the older order of fields, which has no word9 and no colours. Unlike Load, it keeps the
// table ids.
void CCfgPanelQJ32::LoadVersion1(CArchive& archive)
{
    archive.ReadClass(kClass);
    archive >> word2 >> word3 >> name >> description >> panelKind;
    CCfgHeader header;
    header.SerializeFields(archive);
    // The limit is the old slot count, not this panel's; LoadMenus still drops a menu whose slot
    // this panel lacks.
    if (header.count < 0 || header.count > kOldMenuSlots)
        CfgArchive::Refuse("CCfgPanelQJ32 holds more menus than it has slots");
    // Must come before the loop, which registers each menu as it is read.
    if (ICfgModelContext* model = ICfgModelContext::Current())
        model->ClearMenuMap();
    for (int read = 0; read < header.count; ++read)
        LoadMenus(archive, 1);
    RebuildPartitionMap();
    ICfgModelContext* model = ICfgModelContext::Current();
    archive >> sourceTableId;
    LoadTable(archive, sources, sourceCount);
    archive >> destinationTableId;
    LoadTable(archive, destinations, destinationCount);
    if (model)
    {
        // The panel takes whatever id the model returns; without a model the ids stay as read.
        sourceTableId = model->ClaimId(sourceTableId);
        destinationTableId = model->ClaimId(destinationTableId);
    }
    archive >> sourceStamp >> destinationStamp >> text;
    // No colours were read, so those the panel held before are removed.
    ClearColorAttribs();
}
