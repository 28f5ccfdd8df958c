// Section writers of the panel base that single editors use (KOR-32, the
// direct-destination key) and the custom-status order of one write.

#include "CConfNameFormatter.h"
#include "CKorEditor.h"
#include "TextFileWriter.h"

#include <algorithm>

namespace
{

constexpr const char* kLevelRuler =
    "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15"
    "  L16\n"
    "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----"
    " ---- ----\n";
constexpr const char* kBlankDeviceLine =
    "        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n";
constexpr const char* kButtonComments = "# Name  ,Name, Button  ,  Fix button\n"
                                        "#  8    , 4  , Assigned,  assignment\n"
                                        "# ----  ,----, --------\n";
constexpr int kDirectDestinationKey = 22;
constexpr size_t kMostMovedEntries = 30;

std::string Padded(const std::string& text, size_t width)
{
    std::string result = text;
    if (result.size() < width)
        result.resize(width, ' ');
    return result;
}

// The device's names and, per level, its number where it is on the level.
void WriteKor32DeviceLine(TextFileWriter& file, const CSrcDestDeviceDef& device)
{
    file.Printf("%s,%s", Padded(device.longName, 8).c_str(), Padded(device.shortName, 4).c_str());
    for (int level : device.levels)
        file.Printf(",%-4d", level != -1 ? device.key : -1);
    file.Write("\n");
}

void WriteButtonPlaceholder(TextFileWriter& file)
{
    file.Printf("%8s,%4s,%2s,Y\n", "", "", "");
}

} // namespace

std::string CKorEditor::AlignedName(const std::string& name, int width)
{
    std::string aligned = name;
    CConfNameFormatter formatter;
    formatter.AlignNumberSuffix(aligned, width);
    return Padded(aligned, static_cast<size_t>(width));
}

void CKorEditor::WriteKor32SourceSection(TextFileWriter& file)
{
    file.Write("[ROUTER_SOURCE_DEFINITIONS_START]\n# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n");
    file.Write(kLevelRuler);
    bool wrote = false;
    for (int index = 0; index < keyList.GetSlotCount(); ++index)
    {
        const CButtonDef* key = keyList.GetButtonAt(index);
        if (key->keyNumber == -1 || key->extraText1.empty())
            continue;
        if (const CSrcDestDeviceDef* device = model_->Sources().GetDeviceByName(key->extraText1))
        {
            WriteKor32DeviceLine(file, *device);
            wrote = true;
        }
    }
    if (!wrote)
        file.Write(kBlankDeviceLine);
    file.Write("\n");
}

void CKorEditor::WriteKor32OutputSection(TextFileWriter& file, const std::string& destination)
{
    file.Write("[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n# Name  ,Name, Dest\n#  8    , 4  ,  #  \n"
               "# ----  ,----, ----\n");
    file.Write(kLevelRuler);
    const CSrcDestDeviceDef* device = model_->Destinations().GetDeviceByName(destination);
    if (device != nullptr)
        WriteKor32DeviceLine(file, *device);
    else
        file.Write(kBlankDeviceLine);
    file.Write("\n\n");
}

void CKorEditor::WriteKor32PanelButtonSection(TextFileWriter& file)
{
    file.Write("[PANEL_BUTTON_DEFINITIONS_START]\n");
    file.Write(kButtonComments);
    bool wrote = false;
    for (int index = 0; index < keyList.GetSlotCount(); ++index)
    {
        const CButtonDef* key = keyList.GetButtonAt(index);
        if (key->inUse == 0 || key->extraText1.empty())
            continue;
        if (const CSrcDestDeviceDef* device = model_->Sources().GetDeviceByName(key->extraText1))
        {
            file.Printf("%8s,%4s,%02d,%s\n", AlignedName(device->longName, 8).c_str(),
                        AlignedName(device->shortName, 4).c_str(), key->keyNumber, "Y");
            wrote = true;
        }
    }
    if (wrote)
        file.Write("\n\n");
    else
    {
        WriteButtonPlaceholder(file);
        file.Write("\n");
    }
}

void CKorEditor::WriteDirectDestinationSection(TextFileWriter& file, const std::string& destination)
{
    file.Write("[DIRECT_DESTINATION_DEFINITIONS_START]\n");
    file.Write(kButtonComments);
    if (destination.empty())
    {
        WriteButtonPlaceholder(file);
        file.Write("\n");
        return;
    }
    if (const CSrcDestDeviceDef* device = model_->Destinations().GetDeviceByName(destination))
    {
        file.Printf("%8s,%4s,%02d,%s\n", AlignedName(device->longName, 8).c_str(),
                    AlignedName(device->shortName, 4).c_str(), kDirectDestinationKey, "Y");
    }
    file.Write("\n\n");
}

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
        auto number = std::find(deviceNumbers.begin(), deviceNumbers.end(), records[position].deviceIndex);
        if (number != deviceNumbers.end())
        {
            listed.push_back(position);
            *number = -1;
        }
    }
    std::sort(listed.begin(), listed.end());
    for (size_t k = 0; k < std::min(listed.size(), kMostMovedEntries); ++k)
    {
        if (listed[k] != k)
            std::swap(records[listed[k]], records[k]);
    }
    return records;
}
