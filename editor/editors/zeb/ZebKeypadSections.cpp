#include "ZebKeypadSections.h"

#include "CButtonList.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "ZebGroupNameTexts.h"
#include "ZebKeypadUnit.h"
#include "ZebText.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace
{
constexpr int kKeypadGroup = 6;

std::string PadRight(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The group labels of devices over one table, as
// CJR4Editor::GetDeviceGroupLabel makes them from a device's name: a device
// whose group the table has is labelled by its group alone, so each such
// group is labelled once; any other device keeps its name as its label.
class GroupLabels
{
public:
    GroupLabels(CJR4Editor& model, bool destinations, int table)
        : model_(model), kind_(destinations ? 2 : CJR4Editor::kDeviceKindSources), table_(table)
    {
    }

    const std::string& Of(const CSrcDestDeviceDef& device)
    {
        const std::string& name = table_ == 0 ? device.longName : device.shortName;
        auto [found, added] = byGroup_.try_emplace(table_ == 0 ? device.group : device.shortGroup);
        if (added)
        {
            std::string label = name;
            std::string number = name;
            if (model_.GetDeviceGroupLabel(device.key, label, number, table_, kind_) == 1)
                found->second = std::move(label);
        }
        return found->second ? *found->second : name;
    }

private:
    CJR4Editor& model_;
    const int kind_;
    const int table_;
    std::unordered_map<int, std::optional<std::string>> byGroup_;
};

// The devices whose group labels may be new to a walk of the list: the
// first device of each group the group table has (the others share its
// label), and every other device (labelled by its name), in walk order.
std::vector<const CSrcDestDeviceDef*> LabellingDevices(const CJR4Editor& model, const CSrcDestDeviceList& list)
{
    const CGroupNameTable& table = model.Groups().Table(CJR4GroupTables::kGroupTable);
    std::vector<const CSrcDestDeviceDef*> devices;
    list.ForEachGroupOfKeyWalk(
        [&](int group, std::span<const CSrcDestDeviceList::KeyWalkStep> steps)
        {
            const bool shared = table.FindById(group) != nullptr;
            for (const CSrcDestDeviceList::KeyWalkStep& step : shared ? steps.first(1) : steps)
                devices.push_back(&list.DeviceOf(step));
        });
    // The walk goes through the records in order.
    std::sort(devices.begin(), devices.end(), std::less<>());
    return devices;
}

// The 8- and 4-character groups of the devices, each once, in the order
// they first occur in the list's walk by keys.
std::vector<std::pair<std::string, std::string>> DeviceGroups(CJR4Editor& model, bool destinations)
{
    const CSrcDestDeviceList& list = destinations ? model.Destinations() : model.Sources();
    std::vector<std::pair<std::string, std::string>> groups;
    std::unordered_set<std::string> seen;
    GroupLabels labels8(model, destinations, 0);
    GroupLabels labels4(model, destinations, 1);
    for (const CSrcDestDeviceDef* device : LabellingDevices(model, list))
    {
        const std::string& group8 = labels8.Of(*device);
        if (!group8.empty() && seen.insert(group8).second)
            groups.emplace_back(group8, labels4.Of(*device));
    }
    return groups;
}

std::string WithoutTrailingBlanks(const std::string& text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}
} // namespace

void ZebKeypadSections::Write(TextFileWriter& text, CJR4Editor& model, const CButtonList& keys, int keyCount,
                              bool destinations, bool trimmedLabels)
{
    ZebText::Line(text, destinations ? "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]"
                                     : "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]");
    ZebText::Line(text, "#");
    ZebText::Line(text, "# These keys are assigned from left to right - top to bottom.");
    ZebText::Line(text, "# Name  ,Name");
    ZebText::Line(text, "#  8    , 4  , Unit");
    ZebText::Line(text, "# ----  ,----,--------");
    bool written = false;
    const int textLine = destinations ? 2 : 1;
    // Only a keypad key that names a group gives lines.
    bool named = false;
    for (int index = 1; index < keyCount && !named; ++index)
        named = keys.GetFunctionGroup(index) == kKeypadGroup && !keys.GetButtonText(index, textLine).empty();
    for (const auto& [group8, group4] :
         named ? DeviceGroups(model, destinations) : std::vector<std::pair<std::string, std::string>>())
    {
        const std::string label = trimmedLabels ? WithoutTrailingBlanks(group8) : group8;
        for (int index = 1; index < keyCount; ++index)
        {
            if (keys.GetFunctionGroup(index) == kKeypadGroup && keys.GetButtonText(index, textLine) == label)
            {
                ZebText::Line(text, PadRight(group8, 8) + "," + PadRight(group4, 4) + "," +
                                        ZebKeypadUnit::Text(keys.GetFunctionNumber(index)));
                written = true;
            }
        }
    }
    if (!written)
        ZebText::Line(text, "        ,    ,  ");
    ZebText::EmptyLines(text, written ? 2 : 1);
}

std::vector<std::string> ZebKeypadSections::Read(CConfParse& parse, const CJR4Editor& model, CButtonList& keys,
                                                 int keyCount, const CFxnAccess& functions, bool destinations)
{
    std::vector<std::vector<std::string>> lines;
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    while (reader.NextFields(fields))
    {
        if (fields.size() >= 3)
            lines.push_back(fields);
    }
    const std::unordered_set<std::string> usedGroups =
        GroupsInUse(model, destinations ? model.Destinations() : model.Sources(), lines);
    std::vector<std::string> groups;
    for (const std::vector<std::string>& line : lines)
    {
        if (!usedGroups.contains(line[0]))
            continue;
        const int index = FindKeyByUnit(keys, keyCount, functions, ZebKeypadUnit::Parse(line[2]));
        if (index != -1)
            keys.SetButtonText(index, destinations ? 2 : 1, line[0]);
        groups.push_back(line[0]);
    }
    return groups;
}

// Of the lines' group names, those that some used device has as its group
// name text; the devices are looked at until each name is found.
std::unordered_set<std::string> ZebKeypadSections::GroupsInUse(const CJR4Editor& model, const CSrcDestDeviceList& list,
                                                               const std::vector<std::vector<std::string>>& lines)
{
    std::unordered_set<std::string> wanted;
    for (const std::vector<std::string>& line : lines)
        wanted.insert(line[0]);
    std::unordered_set<std::string> found;
    ZebGroupNameTexts groupTexts(model.Groups());
    for (int slot = list.GetNextUsedSlot(-1); slot != -1 && found.size() < wanted.size();
         slot = list.GetNextUsedSlot(slot))
    {
        const std::string& text = groupTexts.Of(*list.GetDeviceAt(slot));
        if (wanted.contains(text))
            found.insert(text);
    }
    return found;
}

int ZebKeypadSections::FindKeyByUnit(CButtonList& keys, int keyCount, const CFxnAccess& functions, int unit)
{
    if (unit < 0)
        return -1;
    for (int index = 0; index < keyCount; ++index)
    {
        if (keys.GetFunctionGroup(index) != kKeypadGroup)
            continue;
        const std::string name = functions.GetFunctionName(keys.GetFunctionNumber(index), kKeypadGroup);
        if (ZebKeypadUnit::Parse(name) == unit)
        {
            keys.SetButtonText(index, 3, name);
            return index;
        }
    }
    return -1;
}

bool ZebKeypadSections::KeepsGroupText(CJR4Editor& model, bool destinations, const CSrcDestDeviceDef& device,
                                       const std::string& text, bool trimmedLabels)
{
    if (text.empty() || CPanelLineReader::Trim(text) != text)
        return false;
    GroupLabels labels(model, destinations, 0);
    ZebGroupNameTexts groupTexts(model.Groups());
    auto labelled = [&](const CSrcDestDeviceDef& other)
    {
        const std::string& label = labels.Of(other);
        return (trimmedLabels ? WithoutTrailingBlanks(label) : label) == text;
    };
    // Most devices give their key a group that they alone write and read.
    bool written = labelled(device);
    bool read = groupTexts.Of(device) == text;
    const CSrcDestDeviceList& list = destinations ? model.Destinations() : model.Sources();
    if (!written || !read)
        list.ForEachDeviceOfKeyWalk(
            [&](const CSrcDestDeviceDef& other)
            {
                written = written || labelled(other);
                read = read || groupTexts.Of(other) == text;
                return !written || !read;
            });
    return written && read;
}
