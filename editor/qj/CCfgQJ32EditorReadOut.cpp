/*
 * Turns a loaded QJ panel into lookup tables: a fixed-size byte map, logical panels, regions with
 * their controls and a colour table. PrepareReadOut drives the build, menu by menu and partition
 * by partition, and the lookup methods answer from its results. The control parameter getters
 * instead read the loaded partitions, so they take partition slots, while GetControlElement takes
 * positions within a region. Building also changes the loaded panel, since menus get a navigation
 * id and keys get trimmed texts and adjusted functions.
 */
#include "CCfgLayout.h"
#include "CCfgQJ32Editor.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr size_t kNameOffset = 4;
constexpr size_t kNameLength = 80;
constexpr size_t kDescriptionOffset = 84;
constexpr size_t kDescriptionLength = 40;
constexpr size_t kKindOffset = 208;
constexpr size_t kMenuEntriesOffset = 212;
constexpr size_t kMenuEntrySize = 40;
constexpr int kPrefilledEntries = 32;
constexpr int kSecondNavigationLayoutNumber = 16;
constexpr int kListFromSources = 16;
constexpr int kListFromDestinations = 15;

// Stores the value low byte first whatever the host order, so 258 becomes 02 01 00 00. The
// unsigned copy keeps the shifts well defined for negative values.
void PutInt(std::vector<uint8_t>& block, size_t offset, int value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (size_t byte = 0; byte < 4; ++byte)
        block[offset + byte] = static_cast<uint8_t>(bits >> (8 * byte));
}

// Writes no terminator and cuts the text at the field length; a shorter text relies on the block
// being zeroed beforehand.
void PutText(std::vector<uint8_t>& block, size_t offset, const std::string& text, size_t length)
{
    std::memcpy(block.data() + offset, text.data(), std::min(text.size(), length));
}

bool TakesWideMenu(int function)
{
    return function == 2 || function == 41 || function == 43;
}
} // namespace

void CCfgQJ32Editor::ClearReadOut()
{
    panelMap_.clear();
    menuObjects_.clear();
    logicalPanels_.clear();
    regions_.clear();
    colourTable_.reset();
}

// Returns 1 on success, 0 when the load failed and left no panel, and -1 when it reported success
// but there is no panel. Layouts must be registered before the menus are read, because ReadOutMenu
// looks them up, and StartPanelMap must have sized the map by then.
int CCfgQJ32Editor::PrepareReadOut(const std::string& deviceName, const std::string& modelText)
{
    ClearReadOut();
    const int loaded = LoadPanelWithModel(deviceName, modelText);
    CCfgPanelQJ32* panel = GetFirstPanel();
    if (!panel)
        return loaded ? -1 : 0;
    RegisterLayouts();
    StartPanelMap(*panel);
    int entry = 0;
    for (int slot = 0; slot < panel->MenuSlotCount(); ++slot)
        if (CCfgMenu* menu = panel->Menu(slot); menu->used)
            ReadOutMenu(*menu, entry++);
    BuildColourTable(*panel);
    return 1;
}

void CCfgQJ32Editor::StartPanelMap(const CCfgPanelQJ32& panel)
{
    panelMap_.assign(kPanelMapSize, 0);
    // Bytes of 0xFF make an untouched entry field read as -1 rather than as a valid 0.
    std::fill_n(panelMap_.begin() + kMenuEntriesOffset, kPrefilledEntries * kMenuEntrySize, 0xFF);
    PutInt(panelMap_, 0, 1);
    PutText(panelMap_, kNameOffset, panel.name, kNameLength);
    PutText(panelMap_, kDescriptionOffset, panel.description, kDescriptionLength);
    const int kind = CCfgLayout::ModelCode(modelText_);
    PutInt(panelMap_, kKindOffset, kind == CCfgLayout::kNoModel ? 0 : kind);
}

void CCfgQJ32Editor::ReadOutMenu(CCfgMenu& menu, int entry)
{
    int layoutKind = -1;
    const CCfgLayout* layout = FindLayout(menu.layout, layoutKind);
    menu.entry15Menu = menu.layout == kSecondNavigationLayoutNumber ? kSecondNavigationMenuId : kNavigationMenuId;
    CLogicalPanelObj& logicalPanel = logicalPanels_[menu.entry0Menu];
    // Menus with the same entry0Menu share one logical panel, and this reset leaves it with the
    // regions of the last one read.
    logicalPanel = CLogicalPanelObj();
    logicalPanel.id = menu.entry0Menu;
    const size_t offset = kMenuEntriesOffset + static_cast<size_t>(entry) * kMenuEntrySize;
    // Entry 2 starts at 212 + 2 * 40 = 292. A menu whose entry would not fit is left out of the
    // map only; its logical panel, regions and menu object are still built.
    const bool inBlock = offset + kMenuEntrySize <= panelMap_.size();
    if (inBlock)
    {
        PutInt(panelMap_, offset, menu.entry0Menu);
        PutInt(panelMap_, offset + 4, menu.entry15Menu);
        PutInt(panelMap_, offset + 8, menu.uniqueId);
        PutInt(panelMap_, offset + 12, layoutKind);
        PutInt(panelMap_, offset + 32, layoutKind == kWideLayoutKind ? 1 : 0);
        PutInt(panelMap_, offset + 36, menu.word16);
    }
    for (int position = 0; position < partitionsPerMenu_ && position < menu.SlotCount(); ++position)
    {
        CCfgPartition* partition = menu.Partition(position);
        if (!partition->inUse || partition->position < 0)
            continue;
        // The logical panel keeps the partition's own position, while the map slot below follows
        // the loop index. Index 3 lands at offset + 28, just before the wide layout flag at offset
        // + 32, so partitionsPerMenu_ must not exceed 4.
        logicalPanel.regions.push_back({partition->uniqueId, partition->position});
        if (inBlock)
            PutInt(panelMap_, offset + 16 + 4 * static_cast<size_t>(position), partition->uniqueId);
        ReadOutPartition(menu, *partition, layout);
    }
    menuObjects_[menu.uniqueId] = &menu;
}

void CCfgQJ32Editor::ReadOutPartition(const CCfgMenu& menu, CCfgPartition& partition, const CCfgLayout* layout)
{
    auto region = std::make_unique<CRegionObj>();
    region->id = partition.uniqueId;
    region->name = "Menu: " + menu.name + ": " +
                   (layout ? layout->GetPartitionName(partition.position) : std::string("No Layout"));
    region->description = "NONEx";
    region->secondName = "NONEx";
    region->word10 = partition.word10;
    region->colour1 = partition.colour1;
    region->colour2 = partition.colour2;
    region->kind = partition.kind;
    region->word9 = partition.word9;
    region->word11 = partition.word11;
    if (partition.kind != 0)
        FillListRegion(partition, *region);
    else
        FillKeyRegion(partition, *region);
    // std::move is only a cast, so region->id is still read before the assignment empties the
    // pointer. A repeated id replaces the earlier region.
    regions_[region->id] = std::move(region);
}

// Makes word11 controls, limited to the slots a region has, and takes their function from the
// partition's word9: 0 gives 16, 1 gives 15 and other values give -1. It works on copies, so the
// partition's own controls keep their texts and functions.
void CCfgQJ32Editor::FillListRegion(const CCfgPartition& partition, CRegionObj& region) const
{
    const int function = partition.word9 == 0 ? kListFromSources : partition.word9 == 1 ? kListFromDestinations : -1;
    const int count = std::clamp(partition.word11, 0, CRegionObj::kControlSlots);
    for (int index = 0; index < count; ++index)
    {
        CCfgControls control;
        if (const CCfgControls* slot = partition.Control(index))
            control = *slot;
        control.function = control.attributes.word3 = function;
        control.word4 = partition.word10;
        control.deviceKey = -1;
        control.attributes.statusId = function;
        control.attributes.param4 = partition.colour1;
        control.attributes.param5 = partition.colour2;
        control.attributes.primaryText.clear();
        control.attributes.secondaryText.clear();
        control.attributes.auxText.clear();
        control.word0 = 0;
        region.controls[static_cast<size_t>(region.controlCount++)] = control;
    }
}

// Packs the keys that have a function, so keys at slots 0 and 3 become region positions 0 and 1,
// each copy keeping its own position field. Trimmed texts, changed functions and default statuses
// are written to the loaded partition as well; word0 is cleared in the copy alone.
void CCfgQJ32Editor::FillKeyRegion(CCfgPartition& partition, CRegionObj& region)
{
    for (int index = 0; index < partition.SlotCount() && region.controlCount < CRegionObj::kControlSlots; ++index)
    {
        CCfgControls* control = partition.Control(index);
        if (!control)
            continue;
        for (std::string* text :
             {&control->attributes.primaryText, &control->attributes.secondaryText, &control->attributes.auxText})
            *text = CJR4LineReader::Trim(*text);
        if (!control->HasFunction())
            continue;
        // Here deviceKey is taken as a menu id. The function changes before the status default, so
        // that a missing status is chosen for function 32.
        if (TakesWideMenu(control->function) && IsWideLayoutMenu(control->deviceKey))
            control->function = control->attributes.word3 = 32;
        if (control->attributes.statusId == -1)
            DefaultStatus(control->function, control->attributes.statusId, control->attributes.statusName);
        CCfgControls copy = *control;
        copy.word0 = 0;
        region.controls[static_cast<size_t>(region.controlCount++)] = copy;
    }
}

void CCfgQJ32Editor::BuildColourTable(const CCfgPanelQJ32& panel)
{
    colourTable_ = std::make_unique<CColorObj>();
    colourTable_->uniqueId = 21;
    colourTable_->name = "COLOR_TABLE";
    colourTable_->description = "This is a the default color table for the control panel";
    if (!installation_)
        return;
    // Each colour is a copy, so panel overrides do not reach the installation's defaults. An
    // override of -1 keeps the default: defaults 5 and 3 with overrides -1 and 7 give 5 and 7.
    for (CCfgColorAttrb colour : installation_->DefaultColours())
    {
        auto own = panel.colourMap.find(colour.id);
        if (own != panel.colourMap.end())
        {
            if (own->second.colourOn != -1 && own->second.colourOn != colour.colourOn)
                colour.colourOn = own->second.colourOn;
            if (own->second.colourOff != -1 && own->second.colourOff != colour.colourOff)
                colour.colourOff = own->second.colourOff;
        }
        // A negative id is skipped and the loop goes on, while a full table ends it.
        if (colour.id >= 0 && !colourTable_->Add(colour.id, colour.name, colour.colourOn, colour.colourOff))
            break;
    }
}

const CCfgMenu* CCfgQJ32Editor::MenuObject(int id) const
{
    auto found = menuObjects_.find(id);
    return found == menuObjects_.end() ? nullptr : found->second;
}

const CLogicalPanelObj* CCfgQJ32Editor::LogicalPanel(int id) const
{
    auto found = logicalPanels_.find(id);
    return found == logicalPanels_.end() ? nullptr : &found->second;
}

const CRegionObj* CCfgQJ32Editor::Region(int id) const
{
    auto found = regions_.find(id);
    return found == regions_.end() ? nullptr : found->second.get();
}

// Position counts the packed controls of the region, not partition slots; the control's own
// position comes back in controlIndex. When the result is false, the element is left untouched.
bool CCfgQJ32Editor::GetControlElement(int regionId, int position, ControlElement& element) const
{
    const CRegionObj* region = Region(regionId);
    if (!region || position < 0 || position >= region->controlCount)
        return false;
    const CCfgControls& control = region->controls[static_cast<size_t>(position)];
    const CCfgCtrlAttrib& attributes = control.attributes;
    element.excludeWord = control.word0;
    element.controlIndex = control.position;
    element.sourceBase = control.word4;
    element.deviceKey = control.deviceKey;
    element.functionType = control.function;
    element.status = attributes.statusId;
    element.extraA = attributes.category;
    element.extraB = attributes.listChoice;
    element.attributes1 = attributes.partitionChoice;
    element.attributes2 = control.function == 5 ? attributes.alternateValue : attributes.salvo;
    element.texts = {attributes.primaryText.substr(0, 8), attributes.secondaryText.substr(0, 8),
                     attributes.auxText.substr(0, 8)};
    return true;
}

const CCfgControls* CCfgQJ32Editor::ControlOf(int partitionId, int index) const
{
    const CCfgPartition* partition = PartitionById(partitionId);
    return partition ? partition->Control(index) : nullptr;
}

int CCfgQJ32Editor::GetControlFourthParam(int partitionId, int index) const
{
    const CCfgControls* control = ControlOf(partitionId, index);
    return control ? control->attributes.param4 : -1;
}

int CCfgQJ32Editor::GetControlFifthParam(int partitionId, int index) const
{
    const CCfgControls* control = ControlOf(partitionId, index);
    return control ? control->attributes.param5 : -1;
}

// A missing control gives 0 here, not the -1 of the neighbouring getters.
int CCfgQJ32Editor::GetControlSecondDeviceKey(int partitionId, int index) const
{
    const CCfgControls* control = ControlOf(partitionId, index);
    return control ? control->attributes.secondDeviceKey : 0;
}

int CCfgQJ32Editor::GetControlLookupKey(int partitionId, int index) const
{
    const CCfgControls* control = ControlOf(partitionId, index);
    return control ? control->lookupKey : -1;
}

int CCfgQJ32Editor::GetLayoutKind(int layoutNumber) const
{
    int headerId = -1;
    return FindLayout(layoutNumber, headerId) ? headerId : -1;
}

bool CCfgQJ32Editor::IsWideLayoutMenu(int menuId) const
{
    const CCfgMenu* menu = MenuById(menuId);
    return menu && GetLayoutKind(menu->layout) == kWideLayoutKind;
}
