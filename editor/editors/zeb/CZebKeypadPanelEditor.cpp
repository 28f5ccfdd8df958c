/*
 * Writes the configuration text of a keypad panel, section by section. Each device section lists
 * the devices that the panel can reach, through the group texts of keypad keys or directly on a
 * key, and records their names in the order written. The key function section then refers to
 * devices by their position in those lists, so it has to follow both device sections.
 * FirstKeypadGroupDestination uses the same group walk to find a destination without writing
 * anything.
 */
#include "CZebKeypadPanelEditor.h"

#include "CJR4Editor.h"
#include "CJR4GroupTables.h"
#include "Format.h"
#include "ZebDeviceLine.h"
#include "ZebGroupNameTexts.h"
#include "ZebKeypadSections.h"
#include "TextFileWriter.h"
#include "ZebText.h"

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>

namespace
{
constexpr int kSourceColumns = 16;
constexpr int kDestinationColumns = 17;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor72edittemp.txt";

// Adds the device lines of a device section, each device once.
class DeviceLines
{
public:
    // The name list is emptied here and grows with each line written, so a name's index is the
    // position of its device line, which key function lines rely on. The writer and both lists are
    // held by reference and must outlive this object.
    DeviceLines(TextFileWriter& text, const CSrcDestDeviceList& list, std::vector<std::string>& names)
        : text_(text), list_(list), names_(names)
    {
        names_.clear();
    }

    void Add(const CSrcDestDeviceDef& device)
    {
        // Devices are told apart by long name: two records with the same long name give one line,
        // and the first one added sets its place.
        if (written_.insert(device.longName).second)
        {
            ZebText::Line(text_, ZebDeviceLine::KeyLine(device));
            names_.push_back(device.longName);
        }
    }
    // Key -1 and keys the list does not know add nothing, so assignments can be passed in
    // unchecked.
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

// Visits the devices of the list's walk by keys whose group name text a
// keypad key names. A group of the table is named or not as a whole, so
// its name is looked for once.
template <typename Visit>
void ForEachKeypadGroupDevice(const CJR4Editor& model, const CSrcDestDeviceList& list,
                              const std::unordered_set<std::string>& keypadGroups, Visit visit)
{
    // Without keypad groups no device can match, so the walk is saved.
    if (keypadGroups.empty())
    {
        return;
    }
    const CGroupNameTable& table = model.Groups().Table(CJR4GroupTables::kGroupTable);
    ZebGroupNameTexts groupTexts(model.Groups());
    // The walk delivers devices group by group, but they must be visited in record order. They are
    // collected first and then sorted by address, which works because the pointers lead to the
    // list's own records.
    std::vector<const CSrcDestDeviceDef*> named;
    list.ForEachGroupOfKeyWalk(
        [&](int group, std::span<const CSrcDestDeviceList::KeyWalkStep> steps)
        {
            // Stays null for group -1 and for a group missing from the table; the devices of such
            // a group are then tested one by one by their own group text.
            const GroupName* shared = group != -1 ? table.FindById(group) : nullptr;
            if (shared != nullptr && !keypadGroups.contains(shared->name))
            {
                return;
            }
            for (const CSrcDestDeviceList::KeyWalkStep& step : steps)
            {
                const CSrcDestDeviceDef& device = list.DeviceOf(step);
                // A shared name that got this far is already known to be wanted, so its devices
                // need no further lookup.
                if (shared != nullptr || keypadGroups.contains(groupTexts.Of(device)))
                {
                    named.push_back(&device);
                }
            }
        });
    // The walk goes through the records in order.
    std::sort(named.begin(), named.end(), std::less<>());
    for (const CSrcDestDeviceDef* device : named)
    {
        // A visitor that returns false ends the whole visit.
        if (!visit(*device))
        {
            return;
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
    // Has to be set before the flash version section, which writes it.
    nodeId = StoredNodeId(name);
    WriteFlashVersionSection(text, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteMiscDefinitions(text);
    WriteAfterMiscSection(text);
    WriteLogicalToPhysicalSection(text);
    WriteSourceSection(text);
    WritePrimaryOutputSection(text);
    // Depends on the names and line counts that the two device sections above have just filled;
    // written earlier, it would number the devices by an older list.
    WriteKeyFunctionSection(text);
    ZebKeypadSections::Write(text, Model(), keyList, KeyCount(), false);
    ZebKeypadSections::Write(text, Model(), keyList, KeyCount(), true, TrimsDestinationGroupLabel());
    WriteSourceExcludeSection(text);
    WriteDestExcludeSection(text);
    WriteEndOfFile(text);
}

int CZebKeypadPanelEditor::WriteConfigFile(const std::string& path, const std::string& name)
{
    // An empty path selects the default text file.
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

void CZebKeypadPanelEditor::WriteSourceSection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kSourceHeader);
    ZebText::DeviceComments(text);
    const CSrcDestDeviceList& sources = Model().Sources();
    DeviceLines lines(text, sources, sourceNames);
    const std::unordered_set<std::string> keypadGroups = KeypadKeyGroups(1);
    // Group devices come first and devices assigned to keys after them, so a device reached both
    // ways keeps its place among the group devices.
    ForEachKeypadGroupDevice(Model(), sources, keypadGroups,
                             [&](const CSrcDestDeviceDef& device)
                             {
                                 lines.Add(device);
                                 return true;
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
    // Taken when all lines are written, as SourcePosition searches just this many names.
    sourceLineCount = static_cast<int>(sourceNames.size());
    // The blank line depends on the model having no sources in use, not on how many lines were
    // written. It is not added to sourceNames and so takes no position.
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
    // The default destination goes first because ReadNameSection takes the first named line as the
    // default.
    lines.AddKey(defaultKey);
    // Read at once, while the list can hold nothing but the default; a default key of -1 or an
    // unknown one leaves it empty.
    const bool defaultWritten = !destinationNames.empty();
    const std::unordered_set<std::string> keypadGroups = KeypadKeyGroups(2);
    ForEachKeypadGroupDevice(Model(), destinations, keypadGroups,
                             [&](const CSrcDestDeviceDef& device)
                             {
                                 if (device.key != defaultKey)
                                 {
                                     lines.Add(device);
                                 }
                                 return true;
                             });
    // Also has to be read before the key loop adds its names. With the default written, one name
    // means no keypad device and two mean there is one; without it, a single name is enough.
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
        // Keys left out here do not affect the others, since each line carries its own key number.
        if (WritesKeyLine(index))
        {
            ZebText::Line(text, KeyFunctionLine(keyList, index, -1));
        }
    }
    ZebText::EmptyLines(text, 2);
}

// Collects text 1 of the keypad keys for sources or text 2 for destinations. A keypad key without
// that text adds an empty one, so the set is empty only when the panel has no keypad key.
std::unordered_set<std::string> CZebKeypadPanelEditor::KeypadKeyGroups(int line) const
{
    std::unordered_set<std::string> groups;
    const int keys = KeyCount();
    for (int index = 0; index < keys; ++index)
    {
        if (keyList.GetFunctionGroup(index) == kKeypadGroup)
        {
            groups.insert(keyList.GetButtonText(index, line));
        }
    }
    return groups;
}

// Gives the key of the first destination, in record order, whose group a keypad key names, or -1
// if there is none. The visitor returns false at once, so one device is enough.
int CZebKeypadPanelEditor::FirstKeypadGroupDestination() const
{
    int first = -1;
    ForEachKeypadGroupDevice(Model(), Model().Destinations(), KeypadKeyGroups(2),
                             [&first](const CSrcDestDeviceDef& device)
                             {
                                 first = device.key;
                                 return false;
                             });
    return first;
}
