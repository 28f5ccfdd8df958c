// Section writers of the panel base that single editors use (KOR-32, the
// direct-destination key) and the custom-status order of one write.

#include "CKorEditor.h"
#include "KorTextLines.h"
#include "TextFileWriter.h"

#include <algorithm>
#include <set>

namespace
{

// Builds the KOR-32 and direct-destination sections from the key list and the model's device
// lists, and prepares group names and custom-status records for other writers. The section writers
// look devices up by name and let KorTextLines form the lines, with a placeholder or blank key
// line where a section has nothing to list. The group and status methods write nothing and leave
// the model's tables alone, handing back new values.
constexpr int kDirectDestinationKey = 22;
constexpr size_t kMostMovedEntries = 30;

} // namespace

// Lists sources in slot order. Keys without a number or name, and names the source list does not
// hold, are passed over; if no line results, a placeholder fills the section.
void CKorEditor::WriteKor32SourceSection(TextFileWriter& file)
{
    file.Write(KorTextLines::SourceSectionStart());
    bool wrote = false;
    for (int index = 0; index < keyList.GetSlotCount(); ++index)
    {
        const CButtonDef* key = keyList.GetButtonAt(index);
        if (key->keyNumber == -1 || key->extraText1.empty())
            continue;
        if (const CSrcDestDeviceDef* device = model_->Sources().GetDeviceByName(key->extraText1))
        {
            file.Write(KorTextLines::DeviceLine(*device, true));
            wrote = true;
        }
    }
    if (!wrote)
        file.Write(KorTextLines::Placeholder(16));
    file.Write("\n");
}

void CKorEditor::WriteKor32OutputSection(TextFileWriter& file, const std::string& destination)
{
    file.Write(KorTextLines::OutputSectionStart());
    const CSrcDestDeviceDef* device = model_->Destinations().GetDeviceByName(destination);
    file.Write(device != nullptr ? KorTextLines::DeviceLine(*device, true) : KorTextLines::Placeholder(16));
    file.Write("\n\n");
}

void CKorEditor::WriteKor32PanelButtonSection(TextFileWriter& file)
{
    file.Write(KorTextLines::KeySectionStart("[PANEL_BUTTON_DEFINITIONS_START]"));
    bool wrote = false;
    for (int index = 0; index < keyList.GetSlotCount(); ++index)
    {
        const CButtonDef* key = keyList.GetButtonAt(index);
        // Here inUse decides whether a key counts, while the source section goes by keyNumber.
        if (key->inUse == 0 || key->extraText1.empty())
            continue;
        if (const CSrcDestDeviceDef* device = model_->Sources().GetDeviceByName(key->extraText1))
        {
            file.Write(KorTextLines::KeyLine(*device, key->keyNumber));
            wrote = true;
        }
    }
    if (wrote)
        file.Write("\n\n");
    else
    {
        file.Write(KorTextLines::BlankKeyLine());
        file.Write("\n");
    }
}

// An empty name means no direct destination and gives the blank key line without any lookup.
void CKorEditor::WriteDirectDestinationSection(TextFileWriter& file, const std::string& destination)
{
    file.Write(KorTextLines::KeySectionStart("[DIRECT_DESTINATION_DEFINITIONS_START]"));
    if (destination.empty())
    {
        file.Write(KorTextLines::BlankKeyLine());
        file.Write("\n");
        return;
    }
    if (const CSrcDestDeviceDef* device = model_->Destinations().GetDeviceByName(destination))
        file.Write(KorTextLines::KeyLine(*device, kDirectDestinationKey));
    file.Write("\n\n");
}

std::string CKorEditor::DeviceGroupName(const CSrcDestDeviceDef& device, int table) const
{
    const bool longTable = table == CJR4GroupTables::kGroupTable;
    // The device's own name goes into GetGroupNameText and stands as the result if that call
    // leaves it alone.
    std::string name = longTable ? device.longName : device.shortName;
    model_->Groups().GetGroupNameText(longTable ? device.group : device.shortGroup, name, table);
    return name;
}

std::vector<std::pair<std::string, std::string>> CKorEditor::DistinctGroups(const CSrcDestDeviceList& devices) const
{
    std::vector<std::pair<std::string, std::string>> groups;
    std::set<std::string> seen;
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& device = *devices.GetDeviceByKey(key);
        std::string group = DeviceGroupName(device, CJR4GroupTables::kGroupTable);
        // Groups are told apart by name, not by number. The first device in key order that brings
        // a name also supplies the second name of the pair.
        if (seen.insert(group).second)
            groups.emplace_back(group, DeviceGroupName(device, CJR4GroupTables::kGroup4Table));
    }
    return groups;
}

// Works on copies: the records are rearranged without touching the model, and deviceNumbers is
// used up while matching.
std::vector<CustomStatus> CKorEditor::OrderSourceCustomStatus(std::vector<int> deviceNumbers) const
{
    std::vector<CustomStatus> records = model_->CustomStatusTable(CJR4Editor::kCustomStatusSources).Records();
    if (customStatusSource != 1 || deviceNumbers.empty())
        return records;
    std::vector<size_t> listed;
    for (size_t position = 0; position < records.size(); ++position)
    {
        if (records[position].index == -1)
            continue;
        // A matched number is overwritten with -1, so each number given picks one record, the
        // first with that device.
        auto number = std::find(deviceNumbers.begin(), deviceNumbers.end(), records[position].deviceIndex);
        if (number != deviceNumbers.end())
        {
            listed.push_back(position);
            *number = -1;
        }
    }
    std::sort(listed.begin(), listed.end());
    // Positions ascend, so listed[k] is never below k and a swap cannot displace a listed record
    // still waiting. With records 0 to 4 and positions 1 and 3 listed, the order becomes 1, 3, 2,
    // 0, 4. Listed records beyond the limit get no swap of their own.
    for (size_t k = 0; k < std::min(listed.size(), kMostMovedEntries); ++k)
    {
        if (listed[k] != k)
            std::swap(records[listed[k]], records[k]);
    }
    return records;
}
