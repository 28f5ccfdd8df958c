#include "ZebKeypadSections.h"

#include "CButtonList.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "ZebGroupNameTexts.h"
#include "ZebKeypadUnit.h"
#include "ZebText.h"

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

// The 8- and 4-character groups of the devices, each once, in list order;
// devices without a group name none. A label depends on the device's group
// of its table only, so each group is labelled once.
std::vector<std::pair<std::string, std::string>> DeviceGroups(CJR4Editor& model, bool destinations)
{
    const int kind = destinations ? 2 : CJR4Editor::kDeviceKindSources;
    const CSrcDestDeviceList& list = destinations ? model.Destinations() : model.Sources();
    std::vector<std::pair<std::string, std::string>> groups;
    std::unordered_set<std::string> seen;
    std::unordered_map<int, std::string> labels8;
    std::unordered_map<int, std::string> labels4;
    auto label = [&](std::unordered_map<int, std::string>& labels, int group, const CSrcDestDeviceDef& device,
                     int table) -> const std::string&
    {
        auto [found, added] = labels.try_emplace(group);
        if (added)
        {
            std::string number = table == 0 ? device.longName : device.shortName;
            model.GetDeviceGroupLabel(device.key, found->second, number, table, kind);
        }
        return found->second;
    };
    list.ForEachDeviceOfKeyWalk(
        [&](const CSrcDestDeviceDef& device)
        {
            const std::string& group8 = label(labels8, device.group, device, 0);
            if (!group8.empty() && seen.insert(group8).second)
                groups.emplace_back(group8, label(labels4, device.shortGroup, device, 1));
            return true;
        });
    return groups;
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
        const std::string label = trimmedLabels ? group8.substr(0, group8.find_last_not_of(' ') + 1) : group8;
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
    std::vector<std::string> groups;
    std::unordered_set<std::string> usedGroups;
    const CSrcDestDeviceList& list = destinations ? model.Destinations() : model.Sources();
    ZebGroupNameTexts groupTexts(model.Groups());
    for (int slot = list.GetNextUsedSlot(-1); slot != -1; slot = list.GetNextUsedSlot(slot))
        usedGroups.insert(groupTexts.Of(*list.GetDeviceAt(slot)));
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 3 || !usedGroups.contains(fields[0]))
            continue;
        const int index = FindKeyByUnit(keys, keyCount, functions, ZebKeypadUnit::Parse(fields[2]));
        if (index != -1)
            keys.SetButtonText(index, destinations ? 2 : 1, fields[0]);
        groups.push_back(fields[0]);
    }
    return groups;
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
