/*
 * Turns a key's stored numbers into the texts of its grid row. Texts chooses by function and
 * changes nothing; For calls it and then writes looked-up names back into the key. Menu names come
 * from the model, level names from the controller, device names from the model's first panel and
 * partition names from the menu layout. When one of these has no match the text is empty, except
 * for levels, which fall back to a numbered name.
 */
#include "QJKeyTexts.h"

#include "CCfgControls.h"
#include "CCfgLayout.h"
#include "CCfgQJ32Editor.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "LevelConfigData.h"

#include <algorithm>
#include <array>

namespace
{

constexpr int kLevels = 16;
// Upper limit for a device index, applied in addition to the actual size of the panel's list.
constexpr int kTableSize = 4000;

// Looks a text up in a list indexed from 0; empty outside it.
template <size_t N>
std::string Pick(const std::array<const char*, N>& texts, int index)
{
    // The test for a negative index must come before the cast, which would turn -1 into a huge
    // number.
    return index >= 0 && index < static_cast<int>(N) ? texts[static_cast<size_t>(index)] : "";
}

// The position in each of these lists is the number stored in the key, so reordering one would
// change the text of existing keys: navigation sub-value 3 reads "Back".
constexpr std::array<const char*, 14> kNavigation = {"Home",   "Page Up", "Clear",  "Back",   "Page Down",
                                                     "Take",   "More",    "Soft 1", "Soft 2", "Soft 3",
                                                     "Soft 4", "Soft 5",  "Soft 6", "Return"};
constexpr std::array<const char*, 2> kGanged = {"Ganged OFF", "Ganged ON"};
constexpr std::array<const char*, 6> kLock = {"Lock Dest", "Protect Dest",      "Clear Dest",
                                              "Toggle",    "Lock/Clear Toggle", "Protect/Clear Toggle"};
constexpr std::array<const char*, 7> kEmbeddedNav = {"Menu Page Up",   "Menu Page Down", "Menu Page Back",
                                                     "Menu Page Home", "Issue Take",     "Clear Pending Actions",
                                                     "Load Level Menu"};
constexpr std::array<const char*, 2> kMaintenance = {"Attribute Colors", "Button Colors"};
constexpr std::array<const char*, 2> kActiveStatus = {"Dest. Active Status", "Status Only"};

// Value -1 is a real choice here, not a missing one. Values 0 to 15 are shown counted from 1, so 4
// reads "Source 5"; beyond 17 the text is empty.
std::string ShuffleSource(int value)
{
    if (value == -1)
        return "Ins to Outs";
    if (value >= 0 && value <= 15)
        return Format("Source %d", value + 1);
    if (value == 16)
        return "Source Silence";
    return value == 17 ? "Source OFF" : "";
}

// Functions whose Entry text is kept as the key's device name.
bool KeepsEntry(int type)
{
    // These functions get their Entry text from a number in the key, so the stored name can become
    // outdated. A function such as 35 shows the stored name itself and has nothing to write back.
    switch (type)
    {
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 12:
    case 23:
    case 33:
    case 41:
    case 42:
    case 43:
        return true;
    default:
        return false;
    }
}

} // namespace

QJKeyRowTexts QJKeyTexts::For(CCfgControls& key) const
{
    QJKeyRowTexts texts = Texts(key);
    // The name follows the lookup even when that finds nothing: a key whose device is no longer
    // listed loses its stored name here.
    if (KeepsEntry(key.function) && texts.entry != key.deviceName)
        key.deviceName = texts.entry;
    // On a combo key the Optional column holds the source, which belongs in the second device
    // name.
    if (key.function == 33 && texts.optional != key.secondDeviceName)
        key.secondDeviceName = texts.optional;
    return texts;
}

QJKeyRowTexts QJKeyTexts::Texts(const CCfgControls& key) const
{
    // The meaning of deviceKey depends on the function: a menu id, a level, a device index, a slot
    // or a plain choice. Functions 4, 21, 22, 30, 36 and 39 choose by lookupKey instead.
    const int value = key.deviceKey;
    const int sub = key.lookupKey;
    switch (key.function)
    {
    case 2:
        return {"Display A Menu", MenuName(value), ""};
    case 41:
        return {"Display A Menu(NS)", MenuName(value), ""};
    case 43:
        return {"Display A Menu(Home 1st)", MenuName(value), ""};
    case 3:
        return {"Levels Router Preset", LevelText(value), ""};
    case 42:
        return {"Levels Router Direct", LevelText(value), ""};
    case 23:
        return {"Audio Shuffle Select level", LevelText(value), ""};
    case 4:
        return {"Nav Functions", NavigationText(sub), ""};
    case 5:
        return {"Fixed Router Source", SourceName(value), ""};
    case 6:
        return {"Fixed Router Destination", DestinationName(value), ""};
    case 7:
        return {"Fixed Preset Destination", DestinationName(value), ""};
    case 8:
        return {"Source List", "", ""};
    case 10:
        return {"Destination List", "", ""};
    case 12:
        return {"Audio Shuffle Slot", value >= 0 && value <= 15 ? Format("Slot %d", value + 1) : "", ""};
    case 13:
        return {"Audio Shuffle Source", ShuffleSource(value), ""};
    case 14:
        // Value 8 is shown under maintenance although it shares the function number of the status
        // displays.
        return value == 8 ? QJKeyRowTexts{"Maint.", "Network Configuration", ""}
                          : QJKeyRowTexts{"System Status", SystemStatusText(value, key.attributes.category), ""};
    case 21:
        return SelectMenuTexts(key, true);
    case 22:
        return SelectMenuTexts(key, false);
    case 24:
        return {"Dest. Active Status ", Pick(kActiveStatus, value), ""};
    case 26:
        return {"Simple Label", "", ""};
    case 27:
        // Toggle has the value 6, far outside the two-entry list, and so is handled before the
        // lookup.
        return {"Ganged Take Control", value == 6 ? "Ganged TOGGLE" : Pick(kGanged, value), ""};
    case 29:
        return {"Dest. Lock Control ", Pick(kLock, value), ""};
    case 30:
        return {"Maint.", Pick(kMaintenance, sub), ""};
    case 33:
        // The destination is the main device and the source the second one, the same split that
        // QJKeyAssigner writes.
        return {"Src/Dest Combo", DestinationName(value), SourceName(key.attributes.secondDeviceKey)};
    case 34:
        return {"Lock Panel", "Lock Panel", ""};
    case 35:
        return {"System Salvo", key.deviceName, ""};
    case 36:
        // The sub-value names the command, while deviceKey is the index of the partition it acts
        // on.
        return {"Embedded Nav Controls", Pick(kEmbeddedNav, sub), PartitionName(value)};
    case 39:
        return {"Destination Misc.", sub == 0 ? "Previous Source" : "", ""};
    default:
        // An unrecognised function still shows the stored name, so the row can be told apart from
        // others.
        return {"Unknown", key.deviceName, "Unknown"};
    }
}

QJKeyRowTexts QJKeyTexts::SelectMenuTexts(const CCfgControls& key, bool sources) const
{
    // An empty string marks a sub-value without a control. Sources have none for 5 and 7, where
    // destinations have their preset forms.
    static constexpr std::array<const char*, 8> kSourceControls = {"",
                                                                   "Source By Groups Menu",
                                                                   "Source By Categories Menu",
                                                                   "Source By Tree Menu",
                                                                   "Source As Direct Category",
                                                                   "",
                                                                   "Source As Direct Group",
                                                                   ""};
    static constexpr std::array<const char*, 8> kDestinationControls = {"",
                                                                        "Dest By Groups Menu",
                                                                        "Dest By Categories Menu",
                                                                        "Dest By Tree Menu",
                                                                        "Dest As Direct Category",
                                                                        "Dest As Preset Category",
                                                                        "Dest As Direct Group",
                                                                        "Dest As Preset Group"};
    static constexpr std::array<const char*, 4> kSourceEntries = {"", "Source Group", "Source Category", "Source Tree"};
    static constexpr std::array<const char*, 4> kDestinationEntries = {"", "Dest Group", "Dest Category", "Dest Tree"};
    const std::string control = Pick(sources ? kSourceControls : kDestinationControls, key.lookupKey);
    // Catches both the empty slots and sub-values outside 0..7: a source key with sub-value 5
    // reads "Unknown".
    if (control.empty())
        return {"Unknown", key.deviceName, "Unknown"};
    const std::string entry = Pick(sources ? kSourceEntries : kDestinationEntries, key.lookupKey);
    // Only sub-values 1 to 3 have a fixed entry. For 4 to 7 the lookup runs past the list and
    // gives an empty text, so the stored name is shown, such as the group name on a direct group
    // key.
    return {control, entry.empty() ? key.deviceName : entry, ""};
}

std::string QJKeyTexts::LevelText(int value) const
{
    if (value < 0)
        return {};
    // The limit affects only the fallback text: value 20 without a record reads "[Level 16]". The
    // record itself is looked up by the unchanged value.
    const int level = std::min(value, kLevels - 1);
    LevelConfigData record;
    // The name is used only if the level exists and its read succeeds. Without a controller, value
    // 2 gives "[Level 3]".
    if (controller_ != nullptr && value < controller_->GetLevelCount() && controller_->GetLevel(value, record) >= 0)
        return record.name;
    return Format("[Level %d]", level + 1);
}

std::string QJKeyTexts::MenuName(int menuId) const
{
    // An id that matches no menu gives an empty text, which For then stores as the key's name.
    const CCfgMenu* menu = model_.MenuById(menuId);
    return menu != nullptr ? menu->name : std::string();
}

std::string QJKeyTexts::SourceName(int index) const
{
    const CCfgPanelQJ32* panel = model_.GetFirstPanel();
    // The index is a position in the panel's list and is checked against it before use, because a
    // key can hold -1 or an index from a longer list.
    if (panel == nullptr || index < 0 || index >= kTableSize || index >= static_cast<int>(panel->sources.size()))
        return {};
    const CSrcDestDevQJ& entry = panel->sources[static_cast<size_t>(index)];
    // An entry with a negative key counts as an empty place, even though its index is within the
    // list.
    return entry.key < 0 ? std::string() : entry.GetName8();
}

std::string QJKeyTexts::DestinationName(int index) const
{
    // The same rules as for sources, applied to the panel's destination list.
    const CCfgPanelQJ32* panel = model_.GetFirstPanel();
    if (panel == nullptr || index < 0 || index >= kTableSize || index >= static_cast<int>(panel->destinations.size()))
        return {};
    const CSrcDestDevQJ& entry = panel->destinations[static_cast<size_t>(index)];
    return entry.key < 0 ? std::string() : entry.GetName8();
}

std::string QJKeyTexts::PartitionName(int index) const
{
    // The size of m_validpartition sets the range here, so the layout is asked for a name only for
    // an index within it.
    if (menuLayout_ == nullptr || index < 0 || index >= static_cast<int>(menuLayout_->m_validpartition.size()))
        return {};
    return menuLayout_->GetPartitionName(index);
}

std::string QJKeyTexts::NavigationText(int subValue)
{
    return Pick(kNavigation, subValue);
}

std::string QJKeyTexts::SystemStatusText(int value, int namePart)
{
    static constexpr std::array<const char*, 8> kStatus = {"Router Comm Link Active",
                                                           "Router Comm Link Type",
                                                           "Active Router Levels",
                                                           "Router Comm Link Node ID",
                                                           "",
                                                           "Panel Model",
                                                           "Source Count in Panel",
                                                           "Dest. Count in Panel"};
    // The panel name is spread over two keys: part 1 selects the second half, any other number the
    // first. Slot 4 of the list is therefore empty and only holds the place, keeping "Panel Model"
    // at 5.
    if (value == 4)
        return namePart == 1 ? "Panel Name (Part 2)" : "Panel Name (Part 1)";
    return Pick(kStatus, value);
}
