/*
 * Writes and reads the KOR-XY/16 text where it differs from that of CKorSD16, and leaves direct
 * keys and keypad lines to the inherited functions. Writing builds no group tables: it walks the
 * devices of the model and compares their group names with the texts on the keypad keys. Reading
 * ignores the device sections, so the exclude lists are worked out afterwards from the keypad
 * alone, which must be read by then. Units are written from the key labels but read back by fixed
 * key position.
 */
#include "CKorXYEditor.h"

#include "CKorPanelFace.h"
#include "CPanelLineReader.h"
#include "KorTextLines.h"
#include "TextFileWriter.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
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
    // The buttons are created before BuildKeys lays the XY/16 face on them.
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    CKorPanelFace::BuildKeys(keyList, CKorPanelFace::kXY16);
}

std::string CKorXYEditor::KeyUnitText(int key) const
{
    const std::string label = keyList.GetButtonLabel1(key);
    // "7" becomes "07" and an empty label "00". The size test also keeps 2 - size from wrapping
    // round to a huge count for a label of three or more characters.
    return label.size() < 2 ? std::string(2 - label.size(), '0') + label : label;
}

int CKorXYEditor::KeypadKeyOfUnit(const std::string& unit, const KeypadKeys&) const
{
    int value = -1;
    if (!CPanelLineReader::ToHex(unit, value))
        return -1;
    // "0B" is 11 at once. "11" is 17 in hexadecimal, above 15, so it is read again as decimal and
    // also gives 11. This way units 16 to 19 can be written in decimal, and the range test below
    // rejects what lies outside the keypad.
    if (value > kLastHexDigit)
        CPanelLineReader::ToInt(unit, value);
    return value >= 0 && value < CKorPanelFace::kKeypadCount ? CKorPanelFace::kKeyOfValue[value] : -1;
}

void CKorXYEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    // The listed names stay unfilled for this panel, which is why RebuildExcludeListsFromText is
    // replaced too and does not use them.
    if (header == kSourceHeader || header == kOutputHeader)
        return;
    CKorSD16::ReadSection(header, parse);
}

void CKorXYEditor::RebuildExcludeListsFromText()
{
    for (const bool destinations : {false, true})
    {
        bool anyOnKeypad = false;
        // The function given here answers whether a device is to be excluded, and on the way notes
        // whether any device's group was found on the keypad.
        FillExcludeList(destinations,
                        [&](const CSrcDestDeviceDef& device)
                        {
                            const bool onKeypad = IsGroupOnKeypadOf(device, destinations);
                            anyOnKeypad = anyOnKeypad || onKeypad;
                            return !onKeypad;
                        });
        // With no group on the keypad, every device asked about was excluded. Such a side is
        // emptied instead; the rows are blanked, not removed, so their number stays the same.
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

// The exact texts the keypad keys carry as groups of the side.
std::unordered_set<std::string> CKorXYEditor::KeypadGroupTexts(bool sources) const
{
    // The texts go in untrimmed, unlike in KeypadGroupOfUnit, so a group name has to match to the
    // last blank.
    std::unordered_set<std::string> texts;
    for (int key : CKorPanelFace::kKeypadKeys)
        texts.insert(sources ? keyList.GetButtonLabel2(key) : keyList.GetButtonText(key, 3));
    return texts;
}

const std::string* CKorXYEditor::TableGroupName(int group, TableGroupNames& kept) const
{
    if (group == -1)
        return nullptr;
    // The entry is made before the lookup and stays empty when the table has no name, so a failed
    // lookup is not repeated either. The returned pointer stays good while kept grows, because an
    // unordered_map does not move its elements.
    const auto [at, added] = kept.try_emplace(group);
    GroupName record;
    if (added && Model().GetGroupName(group, record, CJR4GroupTables::kGroupTable) != 0)
        at->second = record.name;
    return at->second ? &*at->second : nullptr;
}

// Every device whose group sits on the keypad, in key order. The devices
// of a group the table names share its name: the keypad is asked once for
// them.
void CKorXYEditor::WriteXYDeviceSection(TextFileWriter& file, bool sources)
{
    file.Write(sources ? KorTextLines::SourceSectionStart() : KorTextLines::OutputSectionStart());
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    const std::unordered_set<std::string> keypadGroups = KeypadGroupTexts(sources);
    TableGroupNames kept;
    std::unordered_map<int, bool> tableGroupOnKeypad;
    const auto onKeypad = [&](const CSrcDestDeviceDef& device)
    {
        const std::string* named = TableGroupName(device.group, kept);
        // Without a table name, the group name can differ from device to device, so it is worked
        // out for each one and not remembered by group number.
        if (named == nullptr)
            return keypadGroups.count(GroupNameOf(device, false)) != 0;
        const auto [at, added] = tableGroupOnKeypad.try_emplace(device.group);
        if (added)
            at->second = keypadGroups.count(*named) != 0;
        return at->second;
    };
    bool wrote = false;
    devices.ForEachDeviceOfKeyWalk(
        [&](const CSrcDestDeviceDef& device)
        {
            if (onKeypad(device))
            {
                file.Write(KorTextLines::DeviceLine(device, false));
                wrote = true;
            }
            return true;
        });
    // The sides differ: sources get the placeholder only when the system has no source at all,
    // destinations whenever no line was written.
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
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    // Filled in the order of kKeypadKeys, so that an index into carried also finds the key for the
    // unit text below.
    std::vector<std::string> carried;
    for (int key : CKorPanelFace::kKeypadKeys)
        carried.push_back(sources ? keyList.GetButtonLabel2(key) : keyList.GetButtonText(key, 3));
    TableGroupNames kept;
    std::unordered_set<int> tableGroupsSeen;
    std::unordered_set<std::string> seen;
    bool wrote = false;
    devices.ForEachDeviceOfKeyWalk(
        [&](const CSrcDestDeviceDef& device)
        {
            const std::string* named = TableGroupName(device.group, kept);
            // Skipping by number saves work for further devices of a table group. The test by name
            // below is still needed, since two numbers, or devices without a table name, can give
            // the same group name.
            if (named != nullptr && !tableGroupsSeen.insert(device.group).second)
                return true;
            std::string group = named != nullptr ? *named : GroupNameOf(device, false);
            if (!seen.insert(group).second)
                return true;
            // Only the first device of a group gets this far, so it decides the four-character
            // name for the group's lines.
            const std::string group4 = GroupNameOf(device, true);
            // The loop goes on after a match: a group on two keys gets two lines with different
            // units.
            for (std::size_t at = 0; at < carried.size(); ++at)
            {
                if (carried[at] != group)
                    continue;
                file.Printf("%s,%s,%s\n", KorTextLines::Padded(group, 8).c_str(),
                            KorTextLines::Padded(group4, 4).c_str(),
                            KeyUnitText(CKorPanelFace::kKeypadKeys[at]).c_str());
                wrote = true;
            }
            return true;
        });
    // Writes a line of blanks in fields of 8, 4 and 2 characters. It has no line end of its own;
    // the write below supplies it.
    if (!wrote)
        file.Printf("%8s,%4s,%2s", "", "", "");
    file.Write("\n\n");
}
