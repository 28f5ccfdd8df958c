#include "CZebKeypadPanelEditor.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "ZebDeviceLine.h"
#include "ZebKeypadUnit.h"
#include "TextFileWriter.h"
#include "ZebText.h"

#include <algorithm>
#include <unordered_set>

namespace
{
constexpr int kSourceColumns = 16;
constexpr int kDestinationColumns = 17;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor72edittemp.txt";

std::string PadRight(std::string text, std::size_t width)
{
    if (text.size() < width)
    {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// Adds the device lines of a device section, each device once.
class DeviceLines
{
public:
    DeviceLines(TextFileWriter& text, const CSrcDestDeviceList& list, std::vector<std::string>& names)
        : text_(text), list_(list), names_(names)
    {
        names_.clear();
    }

    void Add(const CSrcDestDeviceDef& device)
    {
        if (written_.insert(device.longName).second)
        {
            ZebText::Line(text_, ZebDeviceLine::KeyLine(device));
            names_.push_back(device.longName);
        }
    }
    void AddKey(int key)
    {
        if (const CSrcDestDeviceDef* device = key != -1 ? list_.GetDeviceByKey(key) : nullptr)
        {
            Add(*device);
        }
    }

private:
    TextFileWriter& text_;
    const CSrcDestDeviceList& list_;
    std::vector<std::string>& names_;
    std::unordered_set<std::string> written_;
};

template <typename Visit>
void ForEachUsedDevice(const CSrcDestDeviceList& list, Visit visit)
{
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        if (const CSrcDestDeviceDef* device = list.GetDeviceByKey(key))
        {
            visit(*device);
        }
    }
}
} // namespace

CZebKeypadPanelEditor::CZebKeypadPanelEditor() = default;

CZebKeypadPanelEditor::~CZebKeypadPanelEditor() = default;

void CZebKeypadPanelEditor::WriteConfigText(TextFileWriter& text, const std::string& name)
{
    deviceName = name;
    WriteFileBanner(text);
    nodeId = StoredNodeId(name);
    WriteFlashVersionSection(text, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteMiscDefinitions(text);
    WriteAfterMiscSection(text);
    WriteLogicalToPhysicalSection(text);
    WriteSourceSection(text);
    WritePrimaryOutputSection(text);
    WriteKeyFunctionSection(text);
    WriteKeypadSection(text, false);
    WriteKeypadSection(text, true);
    WriteSourceExcludeSection(text);
    WriteDestExcludeSection(text);
    WriteEndOfFile(text);
}

int CZebKeypadPanelEditor::WriteConfigFile(const std::string& path, const std::string& name)
{
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

void CZebKeypadPanelEditor::WriteSourceSection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kSourceHeader);
    ZebText::DeviceComments(text);
    const CSrcDestDeviceList& sources = Model().Sources();
    DeviceLines lines(text, sources, sourceNames);
    ForEachUsedDevice(sources,
                      [&](const CSrcDestDeviceDef& device)
                      {
                          if (IsGroupOnKeypadKey(device.longName, device.group, 1))
                          {
                              lines.Add(device);
                          }
                      });
    for (int index = 0; index < KeyCount(); ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        if (group == kSourcePairGroup || group == kSourceGroup)
        {
            lines.AddKey(keyList.GetAssignment1(index));
        }
        if (group == kSourcePairGroup)
        {
            lines.AddKey(keyList.GetAssignment2(index));
        }
    }
    sourceLineCount = static_cast<int>(sourceNames.size());
    if (sources.GetUsedCount() == 0)
    {
        ZebText::Line(text, ZebDeviceLine::BlankLine(kSourceColumns));
    }
    WriteSourceCustomStatusList(text);
    ZebText::EmptyLines(text, 1);
}

void CZebKeypadPanelEditor::WritePrimaryOutputSection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kOutputHeader);
    ZebText::Line(text, "# Name  ,Name, Dest");
    ZebText::Line(text, "#  8    , 4  ,  #  ");
    ZebText::Line(text, "# ----  ,----, ----");
    ZebText::LevelRuler(text);
    const CSrcDestDeviceList& destinations = Model().Destinations();
    DeviceLines lines(text, destinations, destinationNames);
    const int defaultKey = defaultDestination.assignment1;
    lines.AddKey(defaultKey);
    const bool defaultWritten = !destinationNames.empty();
    ForEachUsedDevice(destinations,
                      [&](const CSrcDestDeviceDef& device)
                      {
                          if (device.key != defaultKey && IsGroupOnKeypadKey(device.longName, device.group, 2))
                          {
                              lines.Add(device);
                          }
                      });
    const bool keypadWritten = destinationNames.size() > (defaultWritten ? 1u : 0u);
    for (int index = FirstDestinationKey(); index < KeyCount(); ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        if (group == kDestinationPairGroup || group == kDestinationGroup)
        {
            lines.AddKey(keyList.GetAssignment1(index));
        }
        if (group == kDestinationPairGroup)
        {
            lines.AddKey(keyList.GetAssignment2(index));
        }
    }
    destinationLineCount = static_cast<int>(destinationNames.size());
    if (NeedsDestinationPlaceholder(defaultWritten, keypadWritten))
    {
        ZebText::Line(text, ZebDeviceLine::BlankLine(kDestinationColumns));
    }
    WriteDestCustomStatusList(text);
    ZebText::EmptyLines(text, 1);
}

void CZebKeypadPanelEditor::WriteKeyFunctionSection(TextFileWriter& text) const
{
    ZebText::Line(text, ZebText::kKeyFunctionHeader);
    ZebText::Line(text, "# Button Num, Group Num, Function Num, src/dest assignment");
    ZebText::Line(text, "# ----  ,----, ------");
    for (int index = 0; index < KeyCount(); ++index)
    {
        if (WritesKeyLine(index))
        {
            ZebText::Line(text, KeyFunctionLine(keyList, index, -1));
        }
    }
    ZebText::EmptyLines(text, 2);
}

void CZebKeypadPanelEditor::WriteKeypadSection(TextFileWriter& text, bool destinations)
{
    ZebText::Line(text, destinations ? "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]"
                                     : "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]");
    ZebText::Line(text, "#");
    ZebText::Line(text, "# These keys are assigned from left to right - top to bottom.");
    ZebText::Line(text, "# Name  ,Name");
    ZebText::Line(text, "#  8    , 4  , Unit");
    ZebText::Line(text, "# ----  ,----,--------");
    CJR4Editor& model = Model();
    const int kind = destinations ? 2 : CJR4Editor::kDeviceKindSources;
    std::vector<std::pair<std::string, std::string>> groups;
    std::unordered_set<std::string> seen;
    ForEachUsedDevice(destinations ? model.Destinations() : model.Sources(),
                      [&](const CSrcDestDeviceDef& device)
                      {
                          std::string group8;
                          std::string group4;
                          std::string number = device.longName;
                          model.GetDeviceGroupLabel(device.key, group8, number, 0, kind);
                          number = device.shortName;
                          model.GetDeviceGroupLabel(device.key, group4, number, 1, kind);
                          // A device without a group names no keypad group.
                          if (!group8.empty() && seen.insert(group8).second)
                          {
                              groups.emplace_back(group8, group4);
                          }
                      });
    bool written = false;
    const int textLine = destinations ? 2 : 1;
    const bool trimmed = destinations && TrimsDestinationGroupLabel();
    for (const auto& [group8, group4] : groups)
    {
        const std::string label = trimmed ? group8.substr(0, group8.find_last_not_of(' ') + 1) : group8;
        for (int index = 1; index < KeyCount(); ++index)
        {
            if (keyList.GetFunctionGroup(index) == kKeypadGroup && keyList.GetButtonText(index, textLine) == label)
            {
                ZebText::Line(text, PadRight(group8, 8) + "," + PadRight(group4, 4) + "," +
                                        ZebKeypadUnit::Text(keyList.GetFunctionNumber(index)));
                written = true;
            }
        }
    }
    if (!written)
    {
        ZebText::Line(text, "        ,    ,  ");
    }
    ZebText::EmptyLines(text, written ? 2 : 1);
}

bool CZebKeypadPanelEditor::IsGroupOnKeypadKey(const std::string& name8, int groupId, int line) const
{
    std::string groupText = name8;
    Model().Groups().GetGroupNameText(groupId, groupText, 0);
    for (int index = 0; index < KeyCount(); ++index)
    {
        if (keyList.GetFunctionGroup(index) == kKeypadGroup && keyList.GetButtonText(index, line) == groupText)
        {
            return true;
        }
    }
    return false;
}
