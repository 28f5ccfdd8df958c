// The KOR-SD16 text: its own sections, written from the keys and the
// system model and read back into the keys.

#include "CConfParse.h"
#include "CGlobalSrcDstEdit.h"
#include "CKorPanelFace.h"
#include "CKorSD16.h"
#include "CPanelLineReader.h"
#include "CVarcApp.h"
#include "DevicesByGroupName.h"
#include "KorTextLines.h"
#include "TextFileWriter.h"

namespace
{

// ReadSection, KnowsSection and WriteConfigText share these texts. CKorXYEditor repeats four of
// them and spells out the two button headers itself, so a change here must be made there too, or
// that panel's own text would no longer be read back.
constexpr const char* kSourceHeader = "[ROUTER_SOURCE_DEFINITIONS_START]";
constexpr const char* kOutputHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
constexpr const char* kButtonHeader = "[PANEL_BUTTON_DEFINITIONS_START]";
constexpr const char* kDirectHeader = "[DIRECT_DESTINATION_DEFINITIONS_START]";
constexpr const char* kKeypadSourceHeader = "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]";
constexpr const char* kKeypadDestinationHeader = "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]";
// KnowsSection accepts these headers, but ReadSection has no branch for them and hands them to
// CKorEditor.
constexpr const char* kPassedOver[] = {"[MACHINE_CONTROL_DEFINITIONS_START]",
                                       "[AUDIO_ONLY_DEFINITIONS_START]",
                                       "[DEVICE_TALLY_DEFINITONS_START]",
                                       "[CONTROL_PANEL_TYPE_DEFINITIONS_START]",
                                       "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
                                       "[ETHERNET_CONFIGURATION_DEFINITIONS_START]",
                                       "[LOGFILE_TARGET_DEFINITIONS_START]"};

constexpr const char* kStatusLine = "STAT";
constexpr const char* kFixFormat = "00.05";
constexpr int kDescriptionFlag = 1;
constexpr int kDescriptionReason = 3;

CSrcDestDeviceList& DevicesOf(CJR4Editor& model, bool sources)
{
    return sources ? model.Sources() : model.Destinations();
}

// A keypad unit as "%02d" writes it.
std::string UnitText(int unit)
{
    // Two characters hold 0 to 99: unit 7 gives "07" and 19 gives "19". A unit of 100 would turn
    // the first character into ':', so the group count is held to 100 at compile time.
    static_assert(CKorSD16::kGroupCount <= 100);
    return {static_cast<char>('0' + unit / 10), static_cast<char>('0' + unit % 10)};
}

// Pass the same side to DirectKeysBegin and DirectKeysEnd: they point into two different arrays,
// and a mixed pair would never meet.
const int* DirectKeysBegin(bool sources)
{
    return sources ? std::begin(CKorPanelFace::kDirectSourceKeys) : std::begin(CKorPanelFace::kDirectDestinationKeys);
}

const int* DirectKeysEnd(bool sources)
{
    return sources ? std::end(CKorPanelFace::kDirectSourceKeys) : std::end(CKorPanelFace::kDirectDestinationKeys);
}

} // namespace

// The order matters: GroupsWritten copies the group tables, so BuildGroupTable has to work on them
// first. Each DevicesByGroupName is built from the list of its side, and the section writers ask
// it by position in that same list.
void CKorSD16::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    WriteFlashVersion(file);
    WriteMiscDefinitions(file);
    WriteLogicalToPhysicalSection(file);
    const KeypadKeys keyOfValue = CKorPanelFace::KeypadKeysByValue(keyList);
    BuildGroupTable(sourceGroups, sourceKeypadIndex, true, keyOfValue);
    BuildGroupTable(destinationGroups, destinationKeypadIndex, false, keyOfValue);
    const std::vector<std::string> sourceGroupsWritten = GroupsWritten(true, keyOfValue);
    const std::vector<std::string> destinationGroupsWritten = GroupsWritten(false, keyOfValue);
    const DevicesByGroupName sourcesByGroup(Model(), Model().Sources(), sourceGroupsWritten);
    const DevicesByGroupName destinationsByGroup(Model(), Model().Destinations(), destinationGroupsWritten);
    WriteDeviceSection(file, kSourceHeader, true, sourcesByGroup);
    WriteDeviceSection(file, kOutputHeader, false, destinationsByGroup);
    WriteButtonSection(file, kButtonHeader, true);
    WriteButtonSection(file, kDirectHeader, false);
    WriteKeypadSection(file, kKeypadSourceHeader, sourceGroupsWritten, sourcesByGroup);
    WriteKeypadSection(file, kKeypadDestinationHeader, destinationGroupsWritten, destinationsByGroup);
    WriteSourceExcludeSection(file);
    WriteDestExcludeSection(file);
    WriteEndOfFile(file);
}

// The groups of the group table, then those of the keypad units, which the
// device and keypad sections look up.
std::vector<std::string> CKorSD16::GroupsWritten(bool sources, const KeypadKeys& keyOfValue) const
{
    // Entries 0 to 19 are the group table and 20 to 39 the keypad units, so unit 3 is entry 23.
    // WriteDeviceSection counts on the first half and WriteKeypadSection on the second; a unit
    // without a key still adds an empty entry to keep the positions.
    const auto& table = sources ? sourceGroups : destinationGroups;
    std::vector<std::string> groups(table.begin(), table.end());
    for (int unit = 0; unit < kGroupCount; ++unit)
        groups.push_back(KeypadGroupOfUnit(unit, sources, keyOfValue));
    return groups;
}

std::string CKorSD16::KeypadGroupOfUnit(int unit, bool sources, const KeypadKeys& keyOfValue) const
{
    // The unit is used as an index unchecked, so callers keep it from 0 to 19. An entry of -1
    // means that no key has this value.
    const int key = keyOfValue[static_cast<size_t>(unit)];
    // A key carries both groups at once, the source group as its second label and the destination
    // group as text 3. ReadKeypadSection fills the same two places.
    return key == -1 ? std::string()
                     : CPanelLineReader::Trim(sources ? keyList.GetButtonLabel2(key) : keyList.GetButtonText(key, 3));
}

// The devices of each keypad group in group order; a group on two keys is
// listed twice.
void CKorSD16::WriteDeviceSection(TextFileWriter& file, const char* header, bool sources,
                                  const DevicesByGroupName& byGroup)
{
    file.Write(KorTextLines::DeviceSectionStart(header));
    const auto& groups = sources ? sourceGroups : destinationGroups;
    // The table is taken as filled from the front: an empty first entry counts as no groups, and
    // the loop below stops at the first empty entry, so a group behind a gap would not be listed.
    if (groups.front().empty() || DevicesOf(Model(), sources).GetUsedCount() == 0)
        file.Write(KorTextLines::Placeholder(16));
    for (std::size_t group = 0; group < groups.size() && !groups[group].empty(); ++group)
    {
        // The table index serves as the position in byGroup because GroupsWritten puts the table
        // first.
        KorTextLines::WriteDeviceLines(file, byGroup.Of(group), false);
    }
    if (sources && customStatusSource == 1)
        WriteSourceCustomStatusList(file);
    file.Write("\n");
}

void CKorSD16::WriteButtonSection(TextFileWriter& file, const char* header, bool sources)
{
    file.Write(KorTextLines::KeySectionStart(header));
    bool wrote = false;
    for (const int* key = DirectKeysBegin(sources); key != DirectKeysEnd(sources); ++key)
    {
        // The array holds key indexes, while the line is written with the button's keyNumber.
        // ReadButtonSection turns that number back into an index with FindButtonByKeyNumber.
        const CButtonDef& button = *keyList.GetButtonAt(*key);
        if (button.inUse == 0 || button.extraText1.empty())
            continue;
        // A key can hold a name that the model does not list. It gets no line and leaves wrote
        // false, so a side with only such keys still ends with the blank line.
        if (const CSrcDestDeviceDef* device = DevicesOf(Model(), sources).GetDeviceByName(button.extraText1))
        {
            file.Write(KorTextLines::KeyLine(*device, button.keyNumber));
            wrote = true;
        }
    }
    file.Write(wrote ? "\n\n" : KorTextLines::BlankKeyLine() + "\n");
}

// Each unit with its key's group and the four-character group of the
// group's first device; blank names when no device is in the group.
void CKorSD16::WriteKeypadSection(TextFileWriter& file, const char* header,
                                  const std::vector<std::string>& groupsWritten, const DevicesByGroupName& byGroup)
{
    file.Write(header);
    file.Write("\n");
    file.Write(CKorPanelFace::kKeypadComments);
    for (int unit = 0; unit < kGroupCount; ++unit)
    {
        // The keypad units follow the 20 table entries in the written groups: unit 0 is entry 20
        // and unit 19 is entry 39.
        const std::size_t written = kGroupCount + static_cast<std::size_t>(unit);
        const std::string& group = groupsWritten[written];
        const DevicesByGroupName::Devices members = byGroup.Of(written);
        std::string name8;
        std::string name4;
        if (!group.empty() && !members.empty())
        {
            name8 = group;
            // The key holds only the long group name, so the short one has to come from a device.
            // The test above makes sure that there is a first one.
            name4 = GroupNameOf(*members.front(), true);
        }
        KorTextLines::WriteKeypadLine(file, name8, name4, UnitText(unit));
    }
    file.Write("\n\n");
}

bool CKorSD16::KnowsSection(const std::string& header) const
{
    // Headers are compared whole and with case. A section handled by ReadSection must be named
    // here as well as there.
    for (const char* known :
         {kSourceHeader, kOutputHeader, kButtonHeader, kDirectHeader, kKeypadSourceHeader, kKeypadDestinationHeader})
    {
        if (header == known)
            return true;
    }
    for (const char* passed : kPassedOver)
    {
        if (header == passed)
            return true;
    }
    return CKorEditor::KnowsSection(header);
}

void CKorSD16::ReadSection(const std::string& header, CConfParse& parse)
{
    // Each pair of headers shares one reader, and the comparison passed along is true for the
    // source side. CKorXYEditor returns before this point for the two device sections.
    if (header == kSourceHeader || header == kOutputHeader)
        ReadDeviceSection(parse, header == kSourceHeader);
    else if (header == kButtonHeader || header == kDirectHeader)
        ReadButtonSection(parse, header == kButtonHeader);
    else if (header == kKeypadSourceHeader || header == kKeypadDestinationHeader)
        ReadKeypadSection(parse, header == kKeypadSourceHeader);
    else
        CKorEditor::ReadSection(header, parse);
}

// The name as the list spells it, as the other panels' keys hold it: the
// text drops the blanks that pad an 8-character name.
std::string CKorSD16::Renamed(const std::string& name, bool sources, const std::string& place)
{
    // Without a journal there is nothing to rename, but the name is still brought to the spelling
    // of the list.
    CGlobalSrcDstEdit* journal = RenameJournal();
    if (journal == nullptr)
        return ListedName(name, sources);
    const std::string renamed =
        sources ? journal->ApplySourceEdits(name, place) : journal->ApplyDestinationEdits(name, place);
    // The comparison comes before ListedName, which may change the blanks at the end. Comparing
    // afterwards could take restored padding for a rename and update the device description
    // without cause.
    if (renamed != name && CVarcApp::Instance() != nullptr)
        CVarcApp::Instance()->UpdateDeviceDescription(editedDeviceName, kDescriptionFlag, kDescriptionReason);
    return ListedName(renamed, sources);
}

// The devices themselves are the model's: the lines only pass their names
// through the rename journal and are kept as the names the text lists.
void CKorSD16::ReadDeviceSection(CConfParse& parse, bool sources)
{
    // The list is cleared first, so reading a second text does not add to the names of the first.
    // Only source names go through Renamed below; destination names stay as read.
    ListedNames& listed = sources ? listedSourceNames : listedDestinationNames;
    listed.Clear();
    CPanelLineReader(parse).ReadFirstFields(listed, kStatusLine);
    // Without a journal no name is renamed: each is kept as it is read.
    if (sources && RenameJournal() != nullptr)
    {
        // The new names are gathered in a second list in the same order and replace the old list
        // only after the last one is read.
        ListedNames renamed;
        for (std::size_t index = 0; index < listed.Size(); ++index)
            renamed.Add(Renamed(std::string(listed[index]), true));
        listed = std::move(renamed);
    }
}

void CKorSD16::RebuildExcludeListsFromText()
{
    // This needs the device sections for the listed names and the keypad sections for the groups
    // on the keys, so it has to run after they are read.
    RebuildExcludeLists(listedSourceNames, &listedDestinationNames,
                        [this](const CSrcDestDeviceDef& device, bool destinations)
                        { return IsGroupOnKeypadOf(device, destinations); });
}

bool CKorSD16::IsGroupOnKeypadOf(const CSrcDestDeviceDef& device, bool destinations) const
{
    // The flag here means destinations, the reverse of the sources flag used by most functions
    // here. It becomes kind 2 for destinations and 1 for sources.
    return IsGroupOnKeypad(device.longName, device.group, destinations ? 2 : 1) == 1;
}

void CKorSD16::ReadButtonSection(CConfParse& parse, bool sources)
{
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    while (reader.NextFields(fields))
    {
        int number = -1;
        // A short line, or one whose third field is not a number from 0 up, ends the section, and
        // later lines are not read. An unknown key or device further down only skips its own line.
        if (fields.size() < 3 || !CPanelLineReader::ToInt(fields[2], number) || number < 0)
            return;
        // An empty name ends the section for sources only; for destinations the line goes on to
        // the tests below.
        if (fields[0].empty() && sources)
            return;
        // The rename comes before the lookup, because the model is searched for the new name. The
        // place tells the journal which key the name was read from.
        const std::string name = Renamed(fields[0], sources, KeyPlace(number));
        const int key = keyList.FindButtonByKeyNumber(number);
        if (name.empty() || key == -1 || DevicesOf(Model(), sources).FindKeyByName(name) == -1)
            continue;
        keyList.SetExtraText(key, 1, name);
        keyList.SetAssignmentKind(key, sources ? 1 : 2);
        // Formats are compared as text, which orders them rightly only while they keep this
        // zero-filled width: "00.10" ranks above "00.05". An older format leaves the fixed flag
        // alone; from this one on, a missing fourth field clears it.
        if (fileFormat >= kFixFormat)
            keyList.SetFixedAssignment(key, fields.size() > 3 && fields[3] == "Y" ? 1 : 0);
    }
}

// A group goes on its unit's key when it has devices. The lines are read
// first, so that the devices are walked once for the groups they name.
void CKorSD16::ReadKeypadSection(CConfParse& parse, bool sources)
{
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    std::vector<std::pair<int, std::string>> groupOfKey;
    const KeypadKeys keyOfValue = CKorPanelFace::KeypadKeysByValue(keyList);
    while (reader.NextFields(fields))
    {
        // The virtual call lets CKorXYEditor read the unit in its own way. A short line or a unit
        // without a key is skipped and does not end the section.
        const int key = fields.size() < 3 ? -1 : KeypadKeyOfUnit(fields[2], keyOfValue);
        if (key != -1)
            groupOfKey.emplace_back(key, fields[0]);
    }
    std::vector<std::string> groups;
    // Groups keep the order of groupOfKey, repeats included, so that a line's index is also its
    // position in byGroup.
    for (const auto& [key, group] : groupOfKey)
        groups.push_back(group);
    const DevicesByGroupName byGroup(Model(), DevicesOf(Model(), sources), groups, 1);
    for (std::size_t line = 0; line < groupOfKey.size(); ++line)
    {
        // A group without devices leaves the key's text as it was. When two lines name the same
        // key, the later one with devices wins.
        if (!byGroup.Of(line).empty())
            keyList.SetButtonText(groupOfKey[line].first, sources ? 2 : 3, groupOfKey[line].second);
    }
}

int CKorSD16::KeypadKeyOfUnit(const std::string& unit, const KeypadKeys& keyOfValue) const
{
    int value = -1;
    // The range test guards the array access below: "07" gives entry 7, while "20" gives -1. The
    // entry itself can also be -1 when no key has that value.
    if (!CPanelLineReader::ToInt(unit, value) || value < 0 || value >= kGroupCount)
        return -1;
    return keyOfValue[static_cast<size_t>(value)];
}
