/*
 * Loads one stored panel into a model and hands its parts out as plain records. Load must come
 * first, since it sets the model text that IsQJModel tests; the getters return empty or default
 * results while that test fails or the part is absent. Menus, maps, regions and device tables come
 * from the panel model, while levels, groups, categories and bins come from the installation it
 * refers to. The records hold copies; only the colour table is passed on as the model's own
 * pointer.
 */
#include "CVarcConfigAPI.h"

#include "CJR4Editor.h"
#include "CJR4LineReader.h"

#include <cstring>

namespace
{
constexpr size_t kMenuEntriesOffset = 212;
constexpr size_t kMenuEntrySize = 40;
constexpr int kExistingMapId = 18;
constexpr size_t kShortText = 8;
constexpr int kSourceTableId = 10;
constexpr int kDestinationTableId = 11;

// Copies the bytes because the offset need not be aligned for an int. The four bytes from offset
// on must lie inside the block.
int IntAt(const std::vector<uint8_t>& block, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

// The first level with a value (sources: above 0; destinations: 0 or more);
// 0 when there is none.
int FirstActiveLevel(const CSrcDestDevQJ& entry, bool sources)
{
    // For levels -1, 0, 3 a source gives 2 and a destination gives 1. A result of 0 can mean level
    // 0 or no level at all.
    for (int level = 0; level < CSrcDestDevQJ::kLevelCount; ++level)
    {
        const int value = entry.levels[static_cast<size_t>(level)];
        if (sources ? value > 0 : value >= 0)
            return level;
    }
    return 0;
}

// The id is passed as a pointer to member, so one category list can be read once by its source ids
// and once by its destination ids.
template <typename Record>
std::vector<CVarcConfigAPI::Members> MembersOf(const std::vector<Record>& records, const CMembershipList& members,
                                               int Record::*id)
{
    std::vector<CVarcConfigAPI::Members> result;
    for (const Record& record : records)
    {
        // A negative id means the record has no list of this kind.
        if (record.*id < 0)
            continue;
        CVarcConfigAPI::Members entry{record.name, record.*id, {}};
        // A record without stored members is still listed, with an empty member list.
        if (const MembershipRecord* found = members.Find(record.*id))
            entry.members = found->members;
        result.push_back(entry);
    }
    return result;
}
} // namespace

CVarcConfigAPI::CVarcConfigAPI() : model_(std::make_unique<CCfgQJ32Editor>()) {}

CVarcConfigAPI::~CVarcConfigAPI() = default;

bool CVarcConfigAPI::IsQJModel() const
{
    return modelText_ == "ZEB-QJ32" || modelText_ == "ZEB-QJ80" || modelText_ == "ZEB-QJ16";
}

int CVarcConfigAPI::Load(const std::string& deviceName, const std::string& modelText)
{
    modelText_ = modelText;
    deviceName_ = deviceName;
    // Any other model text counts as loaded without the model being touched; the getters then
    // answer with defaults.
    if (!IsQJModel())
        return 1;
    return model_->PrepareReadOut(deviceName, modelText);
}

std::vector<CVarcConfigAPI::PanelMenuSlot> CVarcConfigAPI::GetPanelMenuTable() const
{
    // The table has all 50 slots from the start, each set to -1, so the slots behind the used ones
    // mark the end for a reader.
    std::vector<PanelMenuSlot> table(kPanelMenuSlots);
    const std::vector<uint8_t>& block = model_->PanelMapRecord();
    const CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (!IsQJModel() || block.empty() || !panel)
        return table;
    // Capped at the table's size, since slot indexes it below.
    const int used = std::min(panel->CountUsedMenus(), kPanelMenuSlots);
    for (int slot = 0; slot < used; ++slot)
    {
        // Slot 2 starts at 212 + 2 * 40 = 292, so its menu id is read at 300 and its map id at
        // 304.
        const size_t offset = kMenuEntriesOffset + static_cast<size_t>(slot) * kMenuEntrySize;
        PanelMenuSlot& entry = table[static_cast<size_t>(slot)];
        entry.panelMenuId = IntAt(block, offset + 8);
        entry.mapDataId = IntAt(block, offset + 12);
        // This one map id marks a map that exists already, and the writer leaves its map data out.
        entry.existingMap = entry.mapDataId == kExistingMapId;
    }
    return table;
}

CVarcConfigAPI::MapData CVarcConfigAPI::GetMapData(int id) const
{
    MapData record;
    const CCfgLayout* layout = IsQJModel() ? model_->RegisteredLayout(id) : nullptr;
    if (!layout)
        return record;
    record.name = layout->name;
    record.description = "None";
    record.id = id;
    record.elements = layout->mapEntries;
    return record;
}

CVarcConfigAPI::PanelMenu CVarcConfigAPI::GetPanelMenu(int id) const
{
    PanelMenu record;
    const CCfgMenu* menu = IsQJModel() ? model_->MenuObject(id) : nullptr;
    if (!menu)
        return record;
    record.name = menu->name;
    record.description = menu->description;
    record.topLabel = menu->topLabel.substr(0, kShortText);
    record.bottomLabel = menu->bottomLabel.substr(0, kShortText);
    record.id = menu->uniqueId;
    record.mainPanelId = menu->entry0Menu;
    record.navigationPanelId = menu->entry15Menu;
    // The panel map number is the kind of the menu's layout, looked up in the model.
    record.panelMapId = model_->GetLayoutKind(menu->layout);
    // At most four partitions are taken and each keeps its position: with only 0 and 2 in use,
    // entries 1 and 3 stay -1.
    for (int position = 0; position < 4 && position < menu->SlotCount(); ++position)
        if (const CCfgPartition* partition = menu->Partition(position); partition->inUse)
            record.logicalMenuIds[static_cast<size_t>(position)] = partition->uniqueId;
    return record;
}

CVarcConfigAPI::LogicalPanel CVarcConfigAPI::GetLogicalPanel(int id) const
{
    LogicalPanel record;
    const CLogicalPanelObj* panel = IsQJModel() ? model_->LogicalPanel(id) : nullptr;
    if (!panel)
        return record;
    record.name = panel->name;
    record.description = panel->description;
    record.id = panel->id;
    record.regions = panel->regions;
    // Regions beyond the maximum are dropped from the copy; the model keeps them.
    if (record.regions.size() > CLogicalPanelObj::kMaxRegions)
        record.regions.resize(CLogicalPanelObj::kMaxRegions);
    return record;
}

CVarcConfigAPI::LogicalMenu CVarcConfigAPI::GetLogicalMenu(int id) const
{
    LogicalMenu record;
    const CRegionObj* region = IsQJModel() ? model_->Region(id) : nullptr;
    if (!region)
        return record;
    record.name = region->name;
    record.description = region->description;
    record.id = region->id;
    record.rotating = region->rotating;
    for (int position = 0; position < region->controlCount; ++position)
    {
        ControlElement element;
        model_->GetControlElement(id, position, element);
        // The lookups go by the index GetControlElement filled in, not by the loop position.
        const int index = element.controlIndex;
        const ControlLookups lookups{model_->GetControlFourthParam(id, index), model_->GetControlFifthParam(id, index),
                                     model_->GetControlSecondDeviceKey(id, index),
                                     model_->GetControlLookupKey(id, index)};
        // Every control gets an entry, even one without conversion, which stays unset and is
        // skipped when the menu is written.
        record.entries.push_back(ConvertControl(element, lookups));
    }
    return record;
}

std::vector<CVarcConfigAPI::Level> CVarcConfigAPI::GetLevelTable() const
{
    std::vector<Level> levels;
    const CJR4Editor* installation = model_->Installation();
    if (!IsQJModel() || !installation)
        return levels;
    // Levels beyond the sixteenth are left out, and names are cut to eight characters.
    for (int position = 0; position < installation->GetLevelCount() && position < kLevelSlots; ++position)
    {
        LevelConfigData level;
        installation->GetLevel(position, level);
        levels.push_back({level.signalType, level.name.substr(0, kShortText), level.number});
    }
    return levels;
}

std::vector<CVarcConfigAPI::Group> CVarcConfigAPI::GetGroupNameTable() const
{
    std::vector<Group> groups;
    const CJR4Editor* installation = model_->Installation();
    if (!IsQJModel() || !installation)
        return groups;
    // Trimming comes before cutting, so leading blanks do not use up the eight characters: "
    // STUDIO A1" gives "STUDIO A".
    for (const GroupName& group : installation->Groups().Table(CJR4GroupTables::kGroupTable).Records())
        groups.push_back({group.extensionSize, CJR4LineReader::Trim(group.name).substr(0, kShortText), group.id});
    return groups;
}

CVarcConfigAPI::DeviceTable CVarcConfigAPI::DeviceTableOf(const QJDeviceTable& table, bool sources) const
{
    DeviceTable record;
    record.name = sources ? "DEVTABLE_SOURCES" : "DEVTABLE_DESTINATIONS";
    record.description = sources ? "THIS IS The Source Table" : "THIS IS The Destinations Table";
    record.id = sources ? kSourceTableId : kDestinationTableId;
    for (const CSrcDestDevQJ& entry : table)
    {
        // A key of -1 marks a row without a device.
        if (entry.key == -1)
            continue;
        Device device;
        device.systemIndex = entry.key;
        device.name8 = entry.longName;
        device.name4 = entry.shortName;
        device.groupId = entry.group;
        device.levels = entry.levels;
        // Each level with a value of 0 or more sets its bit: levels 0, 1 and 4 give 1 + 2 + 16 =
        // 19, written as 0013. A 0 counts for sources here, unlike in FirstActiveLevel.
        for (int level = 0; level < kLevelSlots; ++level)
            if (entry.levels[static_cast<size_t>(level)] >= 0)
                device.levelMask |= 1 << level;
        device.firstActiveLevel = FirstActiveLevel(entry, sources);
        record.devices.push_back(device);
    }
    return record;
}

// Reads the device list of the first panel; without one the table comes back unnamed and empty.
CVarcConfigAPI::DeviceTable CVarcConfigAPI::GetSourceTable() const
{
    const CCfgPanelQJ32* panel = model_->GetFirstPanel();
    return IsQJModel() && panel ? DeviceTableOf(panel->sources, true) : DeviceTable();
}

CVarcConfigAPI::DeviceTable CVarcConfigAPI::GetDestinationTable() const
{
    const CCfgPanelQJ32* panel = model_->GetFirstPanel();
    return IsQJModel() && panel ? DeviceTableOf(panel->destinations, false) : DeviceTable();
}

std::vector<CVarcConfigAPI::Members> CVarcConfigAPI::GetSourceCategories() const
{
    const CJR4Editor* installation = model_->Installation();
    if (!IsQJModel() || !installation)
        return {};
    // Source and destination categories share one record list and differ in the id field and the
    // membership list used.
    return MembersOf(installation->Categories().Records(), installation->SourceCategoryMembers(),
                     &CategoryName::sourceId);
}

std::vector<CVarcConfigAPI::Members> CVarcConfigAPI::GetDestinationCategories() const
{
    const CJR4Editor* installation = model_->Installation();
    if (!IsQJModel() || !installation)
        return {};
    return MembersOf(installation->Categories().Records(), installation->DestCategoryMembers(),
                     &CategoryName::destinationId);
}

std::vector<CVarcConfigAPI::Members> CVarcConfigAPI::GetSourceBins() const
{
    const CJR4Editor* installation = model_->Installation();
    if (!IsQJModel() || !installation)
        return {};
    // Bins have separate record lists for sources and destinations, so both use the same field
    // name for the id.
    return MembersOf(installation->SourceBins().Records(), installation->SourceBinMembers(), &BinSrcName::binId);
}

std::vector<CVarcConfigAPI::Members> CVarcConfigAPI::GetDestinationBins() const
{
    const CJR4Editor* installation = model_->Installation();
    if (!IsQJModel() || !installation)
        return {};
    return MembersOf(installation->DestBins().Records(), installation->DestBinMembers(), &BinDestName::binId);
}

// The caller must test for null, which is also the answer for a text that is no QJ model.
const CColorObj* CVarcConfigAPI::GetColorTable() const
{
    return IsQJModel() ? model_->ColourTable() : nullptr;
}
