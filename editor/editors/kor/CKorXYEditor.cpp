#include "CKorXYEditor.h"

#include "CKorPanelFace.h"
#include "CPanelLineReader.h"
#include "KorTextLines.h"
#include "TextFileWriter.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr const char* kSourceHeader = "[ROUTER_SOURCE_DEFINITIONS_START]";
constexpr const char* kOutputHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
constexpr const char* kKeypadSourceHeader = "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]";
constexpr const char* kKeypadDestinationHeader = "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]";

constexpr int kLastHexDigit = 15;

} // namespace

void CKorXYEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    CKorPanelFace::BuildKeys(keyList, CKorPanelFace::kXY16);
}

std::string CKorXYEditor::KeyUnitText(int key) const
{
    const std::string label = keyList.GetButtonLabel1(key);
    return label.size() < 2 ? std::string(2 - label.size(), '0') + label : label;
}

int CKorXYEditor::KeypadKeyOfUnit(const std::string& unit, const KeypadKeys&) const
{
    int value = -1;
    if (!CPanelLineReader::ToHex(unit, value))
        return -1;
    if (value > kLastHexDigit)
        CPanelLineReader::ToInt(unit, value);
    return value >= 0 && value < CKorPanelFace::kKeypadCount ? CKorPanelFace::kKeyOfValue[value] : -1;
}

void CKorXYEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    if (header == kSourceHeader || header == kOutputHeader)
        return;
    CKorSD16::ReadSection(header, parse);
}

void CKorXYEditor::RebuildExcludeListsFromText()
{
    for (const bool destinations : {false, true})
    {
        bool anyOnKeypad = false;
        FillExcludeList(destinations,
                        [&](const CSrcDestDeviceDef& device)
                        {
                            const bool onKeypad = IsGroupOnKeypadOf(device, destinations);
                            anyOnKeypad = anyOnKeypad || onKeypad;
                            return !onKeypad;
                        });
        if (!anyOnKeypad)
        {
            std::vector<std::string>& rows = destinations ? destExcludes : sourceExcludes;
            std::fill(rows.begin(), rows.end(), std::string());
        }
    }
}

void CKorXYEditor::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    WriteFlashVersion(file);
    WriteMiscDefinitions(file);
    WriteLogicalToPhysicalSection(file);
    WriteXYDeviceSection(file, true);
    WriteXYDeviceSection(file, false);
    WriteButtonSection(file, "[PANEL_BUTTON_DEFINITIONS_START]", true);
    WriteButtonSection(file, "[DIRECT_DESTINATION_DEFINITIONS_START]", false);
    WriteXYKeypadSection(file, kKeypadSourceHeader, true);
    WriteXYKeypadSection(file, kKeypadDestinationHeader, false);
    WriteSourceExcludeSection(file);
    WriteDestExcludeSection(file);
    WriteEndOfFile(file);
}

// Every device whose group sits on the keypad, in key order.
void CKorXYEditor::WriteXYDeviceSection(TextFileWriter& file, bool sources)
{
    file.Write(sources ? KorTextLines::SourceSectionStart() : KorTextLines::OutputSectionStart());
    CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    bool wrote = false;
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
        if (device == nullptr || IsGroupOnKeypad(device->longName, device->group, sources ? 1 : 2) == 0)
            continue;
        file.Write(KorTextLines::DeviceLine(*device, false));
        wrote = true;
    }
    if (sources && devices.GetUsedCount() == 0)
        file.Write(KorTextLines::Placeholder(16));
    if (!sources && !wrote)
        file.Write(KorTextLines::Placeholder(17));
    if (sources && customStatusSource == 1)
        WriteSourceCustomStatusList(file);
    file.Write("\n");
}

// Each group of the system's devices once, in the order of its first
// device, with a line per keypad key that carries it.
void CKorXYEditor::WriteXYKeypadSection(TextFileWriter& file, const char* header, bool sources)
{
    file.Printf("%s\n", header);
    file.Write(CKorPanelFace::kKeypadComments);
    CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    std::vector<std::string> groups;
    std::vector<std::string> groups4;
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
        const std::string group = device != nullptr ? GroupNameOf(*device, false) : std::string();
        if (device != nullptr && std::find(groups.begin(), groups.end(), group) == groups.end())
        {
            groups.push_back(group);
            groups4.push_back(GroupNameOf(*device, true));
        }
    }
    bool wrote = false;
    for (size_t g = 0; g < groups.size(); ++g)
    {
        for (int key : CKorPanelFace::kKeypadKeys)
        {
            const std::string carried = sources ? keyList.GetButtonLabel2(key) : keyList.GetButtonText(key, 3);
            if (carried != groups[g])
                continue;
            file.Printf("%s,%s,%s\n", KorTextLines::Padded(groups[g], 8).c_str(),
                        KorTextLines::Padded(groups4[g], 4).c_str(), KeyUnitText(key).c_str());
            wrote = true;
        }
    }
    if (!wrote)
        file.Printf("%8s,%4s,%2s", "", "", "");
    file.Write("\n\n");
}
