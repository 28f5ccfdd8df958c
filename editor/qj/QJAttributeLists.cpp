/*
 * Builds the entries of the choice lists as pairs of a shown text and the number behind it.
 * Nothing is kept between calls: each list is made afresh from constants or from the installation,
 * panel or function definition passed in. The number is often not the entry's position, so a
 * selection has to be found by its data; SelectedValue gives the number to look for in a fixed
 * list.
 */
#include "QJAttributeLists.h"

#include "CCfgPanelQJ32.h"
#include "CFxnObjList.h"
#include "CJR4Editor.h"
#include "CPanelQJ32Fxn.h"
#include "Format.h"

#include <algorithm>
#include <array>

namespace
{

// These numbers must match those in QJAttributePageRules.cpp, which sends the same function types
// to the fixed-list view. A type added on one side only would get an empty list or never show its
// list.
constexpr int kLevel = 3;
constexpr int kSlot = 12;
constexpr int kAudioSource = 13;
constexpr int kPanelCommand = 14;
constexpr int kLevelToggle = 23;
constexpr int kGangedTake = 27;
constexpr int kLockProtect = 29;
constexpr int kLevelLock = 42;
constexpr int kPanelName = 4;
constexpr int kListLength = 16;

} // namespace

std::vector<QJAttributeLists::Item> QJAttributeLists::Fonts()
{
    // The data are font numbers with a gap: the fourth entry has 5, not 3.
    return {{"<Default>", -1},
            {"FONT_7x10 (2 lines/8 chars)", 0},
            {"FONT_8x13 (2 lines/7 chars)", 1},
            {"FONT_18x28 (1 lines/3 chars)", 5},
            {"FONT_14x20 (1 lines/4 chars)", 6},
            {"FONT_7x13 (2 lines/8 chars)", 7}};
}

std::vector<QJAttributeLists::Item> QJAttributeLists::Statuses(const CFxnObjList& functions,
                                                               const CPanelQJ32Fxn& definition)
{
    // A definition without status ids still gives one entry, its own name with -1.
    if (definition.statusIdArraySize < 1)
        return {{definition.name, -1}};
    std::vector<Item> items;
    // The stated size is capped by the ids really held, so a size of 10 with 8 ids reads 8. The
    // test above has ruled out zero and negative sizes, which would become huge in the cast.
    const auto count = std::min(static_cast<std::size_t>(definition.statusIdArraySize), definition.statusIds.size());
    for (std::size_t position = 0; position < count; ++position)
    {
        const int id = definition.statusIds[position];
        // Ids that the function list does not know are left out.
        if (const CFxnObj* status = functions.GetById(id))
            items.push_back({status->name, id});
    }
    // Sorted by plain character comparison, so capitals come before small letters; equal names
    // keep the order of the definition.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.text < b.text; });
    return items;
}

// A function type without a fixed list gives an empty title and no items. Panel commands have one
// only for sub-value 4.
QJAttributeLists::FixedList QJAttributeLists::Fixed(int function, int subValue, const CJR4Editor* controller)
{
    switch (function)
    {
    case kLevel:
    case kLevelToggle:
    case kLevelLock:
        return {"Level", Levels(controller)};
    case kSlot:
        return {"Slots", Numbered("Slot ", kListLength)};
    case kAudioSource:
    {
        std::vector<Item> items = Numbered("Source ", kListLength);
        // Numbered has used 0 to 15 for "Source 1" to "Source 16", so the extra entries go on at
        // 16 and 17, with -1 for "Ins to Outs".
        items.insert(items.end(), {{"Source Silence", 16}, {"Source OFF", 17}, {"Ins to Outs", -1}});
        return {"Source", items};
    }
    case kLockProtect:
        return {"Lock/Protect",
                {{"Lock", 0},
                 {"Protect", 1},
                 {"Clear", 2},
                 {"Toggle", 3},
                 {"Lock/Clear Toggle", 4},
                 {"Protect/Clear Toggle", 5}}};
    case kGangedTake:
        // "Toggle" is 6, not the next number 2, so the position must not be stored in its place.
        return {"Ganged Take Mode", {{"Off", 0}, {"On", 1}, {"Toggle", 6}}};
    case kPanelCommand:
        if (subValue == kPanelName)
            return {"Panel Name", {{"Panel Name (Part 1)", 0}, {"Panel Name (Part 2)", 1}}};
        break;
    default:
        break;
    }
    return {};
}

std::vector<QJAttributeLists::Item> QJAttributeLists::Levels(const CJR4Editor* controller)
{
    // The names start empty, so without a controller every level gets its fallback, "[Level 1]"
    // for data 0 up to "[Level 16]" for 15. kLevelSlots must be at least kListLength for the loop
    // below.
    std::array<std::string, CJR4Editor::kLevelSlots> names{};
    if (controller != nullptr)
        controller->GetLevelNameArray(names);
    std::vector<Item> items;
    for (int level = 0; level < kListLength; ++level)
    {
        const std::string& name = names[static_cast<size_t>(level)];
        items.push_back({name.empty() ? Format("[Level %d]", level + 1) : name, level});
    }
    return items;
}

std::vector<QJAttributeLists::Item> QJAttributeLists::Numbered(const std::string& prefix, int count)
{
    std::vector<Item> items;
    // Labels count from 1 and data from 0: "Slot 1" carries 0.
    for (int number = 0; number < count; ++number)
        items.push_back({prefix + std::to_string(number + 1), number});
    return items;
}

std::vector<QJAttributeLists::Item> QJAttributeLists::Categories(const CJR4Editor& controller, bool destinations)
{
    const CSrcDestDeviceList& devices = destinations ? controller.Destinations() : controller.Sources();
    std::vector<Item> items;
    for (const auto& category : controller.Categories().Records())
    {
        if (category.name.empty())
            continue;
        // A category is listed only when some used device slot bears its name. The break after the
        // first match keeps it from being listed once per device.
        for (int slot = devices.GetNextUsedSlot(-1); slot >= 0; slot = devices.GetNextUsedSlot(slot))
        {
            if (devices.GetDeviceAt(slot)->category == category.name)
            {
                items.push_back({category.name, destinations ? category.destinationId : category.sourceId});
                break;
            }
        }
    }
    return items;
}

std::vector<QJAttributeLists::Item> QJAttributeLists::Groups(const CCfgPanelQJ32& panel, bool destinations)
{
    std::vector<Item> items;
    // GroupsOf takes the opposite flag, true for sources, hence the negation.
    for (const CCfgPanelQJ32::Groups& group : panel.GroupsOf(!destinations))
        if (!group.name.empty())
            items.push_back({group.name, group.id});
    return items;
}

std::vector<QJAttributeLists::Item> QJAttributeLists::Salvos(const CJR4Editor& controller)
{
    std::vector<Item> items;
    const CSalvoBuffer& buffers = controller.SalvoBuffers();
    for (int salvo = 0; salvo < CSalvoBuffer::kBufferCount; ++salvo)
    {
        for (int step = 0; step < CSalvoBuffer::kStepCount; ++step)
        {
            // A destination of -1 marks an empty step; one filled step is enough to list the
            // salvo. The label uses the number from 0, unlike the slot and source labels.
            if (buffers.Step(salvo, step).destination != -1)
            {
                items.push_back({Format("Salvo # %d", salvo), salvo});
                break;
            }
        }
    }
    return items;
}

// For the panel name list the key's value plays no part: part -1 selects entry 0 and part 1
// selects entry 1.
int QJAttributeLists::SelectedValue(int function, int subValue, int value, int panelNamePart)
{
    if (function == kPanelCommand && subValue == kPanelName)
        return panelNamePart == -1 ? 0 : panelNamePart;
    return value;
}
