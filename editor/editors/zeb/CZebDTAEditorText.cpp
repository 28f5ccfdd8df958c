/*
 * Writes the panel as configuration text, in the section order that the parser needs. Each device
 * section lists the devices on keys and then the grid rows, and leaves the names and line counts
 * of its side in members. The key function section reads these counts, so it must be written after
 * both device sections. It also tracks the highest destination position used by the face keys,
 * from which the lines of the keys not on the face number on.
 */
#include "CZebDTAEditor.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "TextFileWriter.h"
#include "ZebDeviceLine.h"
#include "ZebKeypadSections.h"
#include "ZebText.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace
{
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kSourcePairGroup = 17;
constexpr int kBlankColumns = 16;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor32edittemp.txt";

bool IsDeviceGroup(int group)
{
    return group == kSourceGroup || group == kDestinationGroup || group == kDestinationPairGroup ||
           group == kSourcePairGroup;
}

void KeyLine(TextFileWriter& text, int key, int group, int third, int fourth)
{
    // The key number is padded with zeros and the other fields with blanks, so -1 fits the same
    // columns.
    ZebText::Line(text, Format("%03d,%4d,%4d,%4d", key, group, third, fourth));
}
} // namespace

void CZebDTAEditor::WriteConfigText(TextFileWriter& text, const std::string& name)
{
    deviceName = name;
    WriteFileBanner(text);
    WriteFlashVersionOfStoredDevice(text, name);
    WriteMiscDefinitions(text);
    WriteLogicalToPhysicalSection(text);
    // Both device sections have to be complete before WriteKeyFunctionSection, which uses
    // sourceLineCount and destinationLineCount for keys without devices.
    WriteDeviceSection(text, false);
    WriteDeviceSection(text, true);
    WriteKeyFunctionSection(text);
    ZebKeypadSections::Write(text, Model(), keyList, KeyCount(), false);
    ZebKeypadSections::Write(text, Model(), keyList, KeyCount(), true);
    WriteEndOfFile(text);
}

int CZebDTAEditor::WriteConfigFile(const std::string& path, const std::string& name)
{
    // An empty path selects the fixed temporary file.
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

// The devices on keys come first, in the installation's order; then the
// grid rows up to the last one naming a device, unknown names as empty
// slots.
void CZebDTAEditor::WriteDeviceSection(TextFileWriter& text, bool destinations)
{
    WriteDeviceSectionHead(text, destinations);
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    std::vector<std::string>& names = destinations ? destinationNames : sourceNames;
    // The names are rebuilt on each write, in the order of the lines, so that a name's index here
    // equals its line position in the section.
    names.clear();
    for (int key : KeyAssignedDevices(destinations))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByKey(key);
        // The pointer is used unchecked because KeyAssignedDevices returns only keys of devices it
        // met in this same list.
        ZebText::Line(text, ZebDeviceLine::KeyLine(*device));
        names.push_back(device->longName);
    }
    const ZebGridRows& rows = Rows(destinations ? kDestinationSide : kSourceSide);
    const int lastRow = rows.LastRow([&list](const std::string& name) { return KeyOfName(name, list) != -1; });
    for (int row = 1; row <= lastRow; ++row)
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByKey(KeyOfName(rows.At(row).name8, list));
        // An unknown name or a gap inside the grid still takes a line, so the rows after it keep
        // their distance when the file is read back.
        ZebText::Line(text, device != nullptr ? ZebDeviceLine::KeyLine(*device) : ZebDeviceLine::EmptySlotLine());
    }
    // Grid rows count as lines but are not in names: 3 devices on keys and a last row of 2 give 5
    // lines and 3 names.
    const int lines = static_cast<int>(names.size()) + lastRow;
    (destinations ? destinationLineCount : sourceLineCount) = lines;
    // A section without devices still gets one blank line.
    if (lines == 0)
        ZebText::Line(text, ZebDeviceLine::BlankLine(kBlankColumns));
    WriteCustomStatusList(text, destinations);
    ZebText::EmptyLines(text, 1);
}

// Devices on a pair key or on a single key of the side, in list order.
std::vector<int> CZebDTAEditor::KeyAssignedDevices(bool destinations) const
{
    const int single = destinations ? kDestinationGroup : kSourceGroup;
    const int pair = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    // A set, so a device on several keys gets a single line.
    std::unordered_set<int> onKeys;
    const int keyCount = KeyCount();
    for (int index = 0; index < keyCount; ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        if (group == single || group == pair)
            onKeys.insert(keyList.GetAssignment1(index));
        // Only pair keys have a second device; assignment 2 of a single key is ignored.
        if (group == pair)
            onKeys.insert(keyList.GetAssignment2(index));
    }
    std::vector<int> keys;
    // The order comes from this walk and not from the keys. A value in the set that no listed
    // device has, such as the -1 of an empty half, yields no line.
    list.ForEachDeviceOfKeyWalk(
        [&onKeys, &keys](const CSrcDestDeviceDef& device)
        {
            if (onKeys.count(device.key) != 0)
                keys.push_back(device.key);
            return true;
        });
    return keys;
}

void CZebDTAEditor::WriteKeyFunctionSection(TextFileWriter& text) const
{
    ZebText::Line(text, ZebText::kKeyFunctionHeader);
    ZebText::Line(text, "# Button Num, Group Num, Function Num, src/dest assignment");
    ZebText::Line(text, "# ----  ,----, ------");
    int nextDestination = 0;
    for (int index = 0; index < KeyCount(); ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        // Windows are left out whatever they hold. A key without a number is left out too, unless
        // it belongs to one of the four device groups.
        if (IsWindow(index) || (keyList.GetKeyNumber(index) == -1 && !IsDeviceGroup(group)))
            continue;
        ZebText::Line(text, FaceKeyLine(index, nextDestination));
    }
    ZebText::EmptyLines(text, 1);
    // Must follow the loop, which has raised nextDestination past the destinations on the face.
    // Without any it is still 0.
    WriteFixedKeyLines(text, nextDestination);
    ZebText::EmptyLines(text, 2);
}

// A pair key without devices refers to the line after the device lines
// (the first key to the second); nextDestination becomes one more than
// the largest destination position written for a key with a destination.
std::string CZebDTAEditor::FaceKeyLine(int index, int& nextDestination) const
{
    const int group = keyList.GetFunctionGroup(index);
    const bool unassigned = keyList.GetAssignment1(index) == -1 && keyList.GetAssignment2(index) == -1;
    if (unassigned && (group == kSourcePairGroup || group == kDestinationPairGroup))
    {
        const int lines = group == kSourcePairGroup ? sourceLineCount : destinationLineCount;
        // With 12 source lines, key 5 gets 17 and key 0 gets 13. The position lies behind the
        // list, so ApplyKeyLine reads it back as unassigned. Adding 0 for the first key would give
        // 12, which as a source position is the last line.
        const int spare = lines + (index == 0 ? 1 : index);
        return Format("%03d,%4d,%4d,%4d", keyList.GetKeyNumber(index), group, spare, spare);
    }
    const std::string line = KeyFunctionLine(keyList, index, keyList.GetAssignment1(index));
    int values[4] = {};
    // The finished line is read back for its positions; %d skips the blanks that pad the columns.
    // Fields that cannot be read stay 0.
    std::sscanf(line.c_str(), "%d,%d,%d,%d", &values[0], &values[1], &values[2], &values[3]);
    // Single keys have their position in the fourth field, pair keys that of the upper half in the
    // third. A single key with position 7 raises nextDestination to 8.
    if (!unassigned && (group == kDestinationPairGroup || group == kDestinationGroup))
        nextDestination = std::max(nextDestination, (group == kDestinationGroup ? values[3] : values[2]) + 1);
    return line;
}

// Keys the face does not show: four of group 8, four unused, eight of
// group 7, on some panels twelve destination keys numbered on from the
// face's (each block of three after an unused line), and sixteen of
// group 20.
void CZebDTAEditor::WriteFixedKeyLines(TextFileWriter& text, int firstDestination) const
{
    constexpr int kRun = 4;
    constexpr int kGroup7Keys = 8;
    constexpr int kBlocks = 4;
    constexpr int kBlockKeys = 3;
    constexpr int kGroup20Keys = 16;
    // One running number serves all blocks, so leaving out an optional block moves up the keys
    // after it. From 41 the first three blocks take 41 to 44, 45 to 48 and 49 to 56.
    int key = kind_.firstFixedKey;
    for (int count = 0; count < kRun; ++count)
        KeyLine(text, key++, 8, 2, -1);
    for (int count = 0; count < kRun; ++count)
        KeyLine(text, key++, -1, -1, -1);
    for (int count = 0; count < kGroup7Keys; ++count, ++key)
        KeyLine(text, key, 7, count, -1);
    if (kind_.fixedDestinationKeys)
    {
        // Taken before the first unused line uses up a number, hence the + 1: with key at 57 that
        // line is 57 and the first destination key 58.
        const int firstThird = key + 1;
        for (int block = 0; block < kBlocks; ++block)
        {
            KeyLine(text, key++, -1, -1, -1);
            for (int item = 0; item < kBlockKeys; ++item)
            {
                // The offset runs from 0 to 11 across the blocks and skips nothing for the unused
                // lines. From 57 on, key 60 has third field 60, but key 62, the first of the
                // second block, has 61.
                const int offset = block * kBlockKeys + item;
                KeyLine(text, key++, kDestinationGroup, firstThird + offset, firstDestination + offset);
            }
        }
    }
    if (kind_.fixedGroup20Keys)
    {
        // The group 20 lines follow directly: from 57 without the destination keys in this
        // example, from 73 with them.
        for (int count = 0; count < kGroup20Keys; ++count)
            KeyLine(text, key++, 20, count, count);
    }
}
