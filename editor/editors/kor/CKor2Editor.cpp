/*
 * Keeps a panel's assignments in the key list and turns them into configuration text and back.
 * BuildKeyLayout must run first, since reading, writing and drawing find keys by the indexes and
 * key numbers it sets. A keypad key holds a source group in text 2 and a destination group in text
 * 3; the direct keys and the Dest key hold device names in their extra texts. ParseConfigSections
 * fills these from the text, drops, picks and right-clicks change them, and WriteConfigText works
 * out from them which devices to list. DrawPanel sets the rectangles that the mouse methods test.
 */
#include "CKor2Editor.h"

#include "CConfParse.h"
#include "CKor32Editor.h"
#include "CLabeler.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "KeyGroupLabel.h"
#include "KeypadUnitField.h"
#include "Kor2Keys.h"
#include "IEditorHost.h"
#include "KorFacePainter.h"
#include "CPanelLineReader.h"
#include "KorSectionLoop.h"
#include "KorTextLines.h"
#include "MessageBox.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <QPainter>

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace
{

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kLightGrey = 0xC0C0C0;
constexpr uint32_t kPink = 0xC8C8FF;
constexpr uint32_t kDarkGrey = 0x404040;
constexpr uint32_t kPlate = 0xE6BEBE;
constexpr int kSources = 1;
constexpr int kDestinations = 2;

} // namespace

CKor2Editor::CKor2Editor()
{
    currentKey = -1;
}

// The order of the calls fixes each key's index, and the rest of the class relies on it: counted
// from 0, the plate is 17, the direct keys are 18 to 21 and Take is 37. A key added or moved here
// shifts the later ones, so the loops over 18 to 21 and LayOutKeys would have to change with it.
void CKor2Editor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    keyList.ClearAll();
    AddKey("Source", " ", kDarkGrey, kWhite, "");
    AddKey("Dest", " ", kWhite, kBlack, " ");
    // This one key takes two destinations, so it carries two numbers: the upper as its key number,
    // the lower as its role code. ReadKeyLines compares a line's number with the same two
    // constants.
    keyList.SetKeyNumber(Kor2Keys::kDestKey, Kor2Keys::kDestUpperNumber);
    keyList.SetRoleCode(Kor2Keys::kDestKey, Kor2Keys::kDestLowerNumber);
    keyList.SetAssignmentKind(Kor2Keys::kDestKey, 2);
    AddKey("Lock", "Protect", kPink, kBlack, "");
    AddKey("Level 1", "Level 5", kGrey, kBlack, "");
    AddKey("Level 2", "Level 6", kGrey, kBlack, "");
    AddKey("lev 1-4", "lev 5-8", kGrey, kBlack, "");
    AddKey("Attribute", "", kLightGrey, kBlack, "");
    // The third text is a blank, not an empty string: DrawKey takes its three-line layout only
    // when the lower text is not empty.
    for (const char* digit : {"1", "2", "3", "4", "5", "A", "B", "C", "16", "17"})
        AddKey(digit, " ", kWhite, kBlack, " ");
    keyList.AddButton(ButtonRect{}, "KOR-2", "", kPlate, kPlate, kWhite);
    for (int direct = 0; direct < 4; ++direct)
    {
        AddKey("", "", kWhite, kBlack, "");
        keyList.SetKeypadIndex(18 + direct, direct);
        // Keys 18 to 21 get the numbers 26 to 29. The button section writes these numbers, and
        // ReadKeyLines finds the key again by them.
        keyList.SetKeyNumber(18 + direct, 26 + direct);
    }
    AddKey("Level 3", "Level 7", kGrey, kBlack, "");
    AddKey("Level 4", "Level 8", kGrey, kBlack, "");
    AddKey("", "", kLightGrey, kBlack, "");
    AddKey("Salvo", "", kLightGrey, kBlack, "");
    for (const char* digit : {"6", "7", "8", "9", "0", "D", "E", "F", "18", "19"})
        AddKey(digit, " ", kWhite, kBlack, " ");
    AddKey("", "", kLightGrey, kBlack, "");
    AddKey("Take", "", kPink, kBlack, "");
}

void CKor2Editor::AddKey(const char* label1, const char* label2, uint32_t fill, uint32_t text, const char* label3)
{
    const int index = keyList.AddButton(ButtonRect{}, label1, label2, fill, fill, text);
    keyList.SetButtonText(index, 3, label3);
}

// A group on several keys counts once, and a keypad key with nothing assigned adds its blank text
// to the set.
std::set<std::string> CKor2Editor::KeypadGroups(int kind) const
{
    std::set<std::string> groups;
    for (int key = 0, count = keyList.GetButtonCount(); key < count; ++key)
        if (Kor2Keys::IsKeypadKey(key))
            groups.insert(keyList.GetButtonText(key, kind == kSources ? 2 : 3));
    return groups;
}

// Gives 1 for a device whose group is on the keypad, 2 for one named only on a direct key or the
// Dest key, and 0 for one on neither. The group is tested first, so a source on both the keypad
// and a direct key gets 1 and is listed once.
int CKor2Editor::ClassifyDevice(const CSrcDestDeviceDef& device, int kind,
                                const std::set<std::string>& keypadGroups) const
{
    if (keypadGroups.count(DeviceGroupName(device, CJR4GroupTables::kGroupTable)) != 0)
        return 1;
    if (kind == kSources)
    {
        for (int key = 18; key <= 21; ++key)
            if (keyList.GetExtraText(key, 1) == device.longName)
                return 2;
        return 0;
    }
    const bool onDest = keyList.GetExtraText(Kor2Keys::kDestKey, 2) == device.longName ||
                        keyList.GetExtraText(Kor2Keys::kDestKey, 1) == device.longName;
    return onDest ? 2 : 0;
}

void CKor2Editor::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    WriteFlashVersionSection(file, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteMiscDefinitions(file);
    WriteLogicalToPhysicalSection(file);
    WriteDeviceSection(file, kSources);
    WriteDeviceSection(file, kDestinations);
    WriteButtonSection(file);
    WriteDirectDestinationSection(file);
    WriteKeypadSection(file, kSources);
    WriteKeypadSection(file, kDestinations);
    WriteSourceExcludeSection(file);
    CKor32Editor::WriteEndOfFile(file);
}

// Devices whose group is on the keypad first, then those reached only
// through a direct key (or the Dest key).
void CKor2Editor::WriteDeviceSection(TextFileWriter& file, int kind)
{
    const bool sources = kind == kSources;
    file.Write(sources ? KorTextLines::SourceSectionStart() : KorTextLines::OutputSectionStart());
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    // Devices of class 2 wait here while those of class 1 go straight to the file. With A on a
    // direct key and B and C on the keypad, the section reads B, C, A. Class 0 is left out.
    std::vector<const CSrcDestDeviceDef*> direct;
    const std::set<std::string> keypadGroups = KeypadGroups(kind);
    bool written = false;
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
        const int deviceClass = ClassifyDevice(*device, kind, keypadGroups);
        if (deviceClass == 1)
        {
            file.Write(KorTextLines::DeviceLine(*device, false));
            written = true;
        }
        else if (deviceClass == 2)
            direct.push_back(device);
    }
    for (const CSrcDestDeviceDef* device : direct)
        file.Write(KorTextLines::DeviceLine(*device, false));
    if (!written && direct.empty())
        file.Write(KorTextLines::Placeholder(sources ? 16 : 17));
    if (sources)
    {
        // The numbers follow the direct keys in index order, and a source on two keys comes twice.
        // They are collected afresh on each source pass, even when no status list is written.
        customStatusNumbers_.clear();
        for (int key = 18; key <= 21; ++key)
            if (const CSrcDestDeviceDef* device = Model().Sources().GetDeviceByName(keyList.GetExtraText(key, 1)))
                customStatusNumbers_.push_back(device->key);
        if (customStatusSource == 1)
            WriteSourceCustomStatusList(file, OrderSourceCustomStatus(customStatusNumbers_));
    }
    file.Write("\n");
}

void CKor2Editor::WriteButtonSection(TextFileWriter& file)
{
    std::vector<KorTextLines::KeyedDevice> keys;
    for (int key = 18; key <= 21; ++key)
        keys.emplace_back(Model().Sources().GetDeviceByName(keyList.GetExtraText(key, 1)), keyList.GetKeyNumber(key));
    file.Write(KorTextLines::KeySection("[PANEL_BUTTON_DEFINITIONS_START]", keys));
}

// Extra text 1 belongs to the upper number and extra text 2 to the lower. ReadKeyLines uses the
// same pairing, so the two must change together.
void CKor2Editor::WriteDirectDestinationSection(TextFileWriter& file)
{
    CSrcDestDeviceList& destinations = Model().Destinations();
    file.Write(KorTextLines::KeySection(
        "[DIRECT_DESTINATION_DEFINITIONS_START]",
        {{destinations.GetDeviceByName(keyList.GetExtraText(Kor2Keys::kDestKey, 1)), Kor2Keys::kDestUpperNumber},
         {destinations.GetDeviceByName(keyList.GetExtraText(Kor2Keys::kDestKey, 2)), Kor2Keys::kDestLowerNumber}}));
}

// One line for every keypad key that carries a group of the model.
void CKor2Editor::WriteKeypadSection(TextFileWriter& file, int kind)
{
    const bool sources = kind == kSources;
    file.Write(KorTextLines::KeypadSectionStart(sources ? "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"
                                                        : "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]"));
    std::vector<std::pair<int, std::string>> keypad;
    for (int index = 0, count = keyList.GetButtonCount(); index < count; ++index)
        if (Kor2Keys::IsKeypadKey(index))
            keypad.emplace_back(index, keyList.GetButtonText(index, sources ? 2 : 3));
    bool written = false;
    // Lines are ordered by group first and by key index second. A group on two keys gives two
    // lines; a key text that matches no group of the model gives none.
    for (const auto& [group, group4] : DistinctGroups(sources ? Model().Sources() : Model().Destinations()))
        for (const auto& [index, text] : keypad)
            if (text == group)
            {
                file.Write(KorTextLines::KeypadLine(group, group4, Kor2Keys::UnitCode(index)));
                written = true;
            }
    if (!written)
        file.Write(Format("%8s,%4s,%2s\n", "", "", ""));
    file.Write("\n\n");
}

// The devices must already be in the model, because the key and keypad readers leave out names and
// groups it does not know.
int CKor2Editor::ParseConfigSections(CConfParse& parser)
{
    ResetFileHeader();
    ++loadCounter;
    KorSectionLoop loop;
    loop.readers = {
        {"[FLASH_VERSION_DATA_START]",
         [this](CConfParse& p)
         {
             ReadFlashVersionSection(p);
         }},
        {"[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadLogicalToPhysicalSection(p);
         }},
        {"[VARC_MISC_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadMiscDefinitions(p);
         }},
        {"[ROUTER_SOURCE_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadSourceSection(p);
         }},
        {"[PANEL_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadKeyLines(p, false);
         }},
        {"[DIRECT_DESTINATION_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadKeyLines(p, true);
         }},
        {"[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadKeypadSection(p, kSources);
         }},
        {"[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadKeypadSection(p, kDestinations);
         }},
        {"[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]",
         [this](CConfParse& p)
         {
             ReadSourceExcludeSection(p, RenameJournal(), Model().Sources());
         }},
    };
    loop.skipped = KorSectionLoop::SharedSkipped();
    loop.skipped.push_back("[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
    loop.skippedBeforeStartStops = false;
    const int result = loop.Run(parser);
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
    return result;
}

// Only the rename journal is applied and the names kept as the names the
// text lists: the sources follow from the keys.
void CKor2Editor::ReadSourceSection(CConfParse& parser)
{
    listedSourceNames.Clear();
    int listLine = 0;
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    for (;;)
    {
        const CPanelLineReader::Line line = reader.ReadFields(2, fields);
        if (line == CPanelLineReader::Line::end || line == CPanelLineReader::Line::section)
            return;
        if (line == CPanelLineReader::Line::dropped)
            continue;
        // A line with STAT in its first field closes the list of names, even when more lines of
        // the section follow.
        if (fields[0] == "STAT")
            return;
        listedSourceNames.Add(ApplyRenameJournal(fields[0], true, Format("source list line %d", ++listLine)));
    }
}

// Needs the keypad sections read first, because the groups are taken from the keys. Only class 1
// passes the test, so a source that is just on a direct key does not count as being on the keypad.
void CKor2Editor::RebuildExcludeListsFromText()
{
    const std::set<std::string> keypadGroups = KeypadGroups(kSources);
    RebuildExcludeLists(listedSourceNames, nullptr,
                        [this, &keypadGroups](const CSrcDestDeviceDef& device, bool)
                        { return ClassifyDevice(device, kSources, keypadGroups) == 1; });
}

std::string CKor2Editor::KeyPlace(int number) const
{
    const int key = keyList.FindButtonByKeyNumber(number);
    if (Kor2Keys::IsDirectKey(key))
        return Format("direct source key %d", key - Kor2Keys::kFirstDirectKey + 1);
    return CKorEditor::KeyPlace(number);
}

// The direct source keys, or the two destinations of the Dest key.
void CKor2Editor::ReadKeyLines(CConfParse& parser, bool destinations)
{
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    while (reader.NextKeyLine(fields))
    {
        int number = -1;
        // A third field that does not start with a number, or a number below 0, ends the reading
        // of the section, not just of this line.
        if (std::sscanf(fields[2].c_str(), "%d", &number) != 1 || number < 0)
            return;
        const std::string place = !destinations                          ? KeyPlace(number)
                                  : number == Kor2Keys::kDestUpperNumber ? "dest key (upper)"
                                                                         : "dest key (lower)";
        // The journal is applied before the lookup, so a line that still has a device's old name
        // can find it under the new one.
        const std::string name = ApplyRenameJournal(fields[0], !destinations, place);
        // Stays -1 when the journal leaves no name or the model does not know it; FinishKeyLine is
        // called for such a line too.
        int key = -1;
        if (destinations && !name.empty() && Model().Destinations().NameExists(name) &&
            (number == Kor2Keys::kDestUpperNumber || number == Kor2Keys::kDestLowerNumber))
        {
            key = Kor2Keys::kDestKey;
            keyList.SetExtraText(key, number == Kor2Keys::kDestUpperNumber ? 1 : 2, name);
            keyList.SetAssignmentKind(key, 2);
        }
        else if (!destinations && !name.empty() && Model().Sources().FindIndexByName(name) != -1)
        {
            key = keyList.FindButtonByKeyNumber(number);
            keyList.SetExtraText(key, 1, name);
        }
        FinishKeyLine(reader, keyList, key);
    }
}

void CKor2Editor::ReadKeypadSection(CConfParse& parser, int kind)
{
    const CSrcDestDeviceList& devices = kind == kSources ? Model().Sources() : Model().Destinations();
    std::set<std::string> groups;
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
        groups.insert(DeviceGroupName(*devices.GetDeviceByKey(key), CJR4GroupTables::kGroupTable));
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    for (;;)
    {
        const CPanelLineReader::Line line = reader.ReadFields(3, fields);
        if (line == CPanelLineReader::Line::end || line == CPanelLineReader::Line::section)
            return;
        if (line == CPanelLineReader::Line::dropped)
            continue;
        // Takes the unit code that WriteKeypadSection wrote back to a key index. Unless both the
        // key and the group are known, the line changes nothing and the key keeps its text.
        const int key = Kor2Keys::KeyOfUnit(KeypadUnitField::Read(fields[2]));
        if (key != -1 && groups.count(fields[0]) != 0)
            keyList.SetButtonText(key, kind == kSources ? 2 : 3, fields[0]);
    }
}

// Left and top edges belong to a key, right and bottom edges do not. Where two keys meet at x =
// 100, 99 hits the left one and 100 the right one.
int CKor2Editor::KeyAt(int x, int y) const
{
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
    {
        const ButtonRect rect = keyList.GetButtonRect(index);
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return index;
    }
    return -1;
}

// The dividing row counts as lower: with top 100 and bottom 151 the half is 25, so y = 124 is
// upper and 125 is lower.
bool CKor2Editor::InUpperHalf(int key, int y) const
{
    const ButtonRect rect = keyList.GetButtonRect(key);
    return y < rect.top + (rect.bottom - rect.top) / 2;
}

KeyGroupLabel CKor2Editor::GroupLabel(const std::string& name, int kind)
{
    const CSrcDestDeviceList& devices = kind == kSources ? Model().Sources() : Model().Destinations();
    return KeyGroupLabel(Model(), kind, devices.FindKeyByName(name), name);
}

bool CKor2Editor::RefusesGroup(const KeyGroupLabel& label, std::string& refusals)
{
    if (label.IsGroupName())
        return false;
    refusals += label.Refusal("keypad key");
    return true;
}

// Spreads the names over the keys, starting with the one hit. A name that is unknown, not in use
// or refused uses up no key, so the next name gets its place; a key that cannot take the name ends
// the drop. The refusals are gathered and shown in one box.
void CKor2Editor::DropNames(int x, int y, int kind, const std::vector<std::string>& names)
{
    int key = KeyAt(x, y);
    if (key == -1)
        return;
    bool upperHalf = InUpperHalf(key, y);
    // At most as many names are tried as there are keys from the hit one to the end: on key 30 of
    // 38 that is eight, skipped names included.
    const size_t count = std::min(names.size(), static_cast<size_t>(keyList.GetButtonCount() - key));
    std::string refusals;
    for (size_t step = 0; step < count; ++step)
    {
        CSrcDestDeviceList& devices = kind == kSources ? Model().Sources() : Model().Destinations();
        const CSrcDestDeviceDef* device = devices.GetDeviceByName(names[step]);
        if (device == nullptr || device->inUse == 0)
            continue;
        pickTarget = kPickKeys;
        if (Kor2Keys::IsKeypadKey(key) && RefusesGroup(GroupLabel(names[step], kind), refusals))
            continue;
        // Must be taken before DropOne, which clears upperHalf. Of two destinations dropped on the
        // upper half of the Dest key, the first fills the upper half and the key stays; the second
        // fills the lower half, and only then does the key move on.
        const bool destUpper = key == Kor2Keys::kDestKey && upperHalf;
        if (!DropOne(key, upperHalf, kind, names[step]))
            break;
        lastAssignedName = names[step];
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        if (!destUpper)
            key = Kor2Keys::NextKey(key);
    }
    if (!refusals.empty())
        ShowMessageBox(refusals, MB_OK);
}

// Puts one dragged name on the key; false when the key takes none.
bool CKor2Editor::DropOne(int key, bool& upperHalf, int kind, const std::string& name)
{
    // The caller must have tested a keypad key with RefusesGroup, as the label's text is set here
    // without a check.
    if (kind == kSources && Kor2Keys::IsDirectKey(key))
        keyList.SetExtraText(key, 1, name);
    else if (Kor2Keys::IsKeypadKey(key))
        keyList.SetButtonText(key, kind == kSources ? 2 : 3, GroupLabel(name, kind).Text());
    else if (kind == kDestinations && key == Kor2Keys::kDestKey && Model().Destinations().NameExists(name))
    {
        keyList.SetExtraText(key, upperHalf ? 1 : 2, name);
        currentKey = upperHalf ? key : (key | Kor2Keys::kLowerHalfBit);
        upperHalf = false;
        return true;
    }
    else
        return false;
    currentKey = key;
    return true;
}

// When the exclude list takes the name, the keys are left alone. Otherwise the name goes to the
// next key of the same kind after currentKey, so repeated picks walk along the keys; past the last
// one a pick assigns nothing.
void CKor2Editor::AssignSource(const std::string& name)
{
    if (PickIntoExcludeList(name, true))
        return;
    const bool direct = Kor2Keys::IsDirectKey(currentKey);
    if (!direct && !Kor2Keys::IsKeypadKey(currentKey))
        return;
    // With the 38 keys of BuildKeyLayout, the button count ends the search before the limit of 60
    // does.
    for (int key = currentKey + 1; key < keyList.GetButtonCount() && key <= currentKey + 60; ++key)
    {
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        if (direct ? Kor2Keys::IsDirectKey(key) : Kor2Keys::IsKeypadKey(key))
        {
            if (direct)
                keyList.SetExtraText(key, 1, name);
            else if (!PickGroupOnto(key, name, kSources))
                return;
            // A refused group returns before this, so the next pick tries the same key again.
            currentKey = key;
            return;
        }
    }
}

void CKor2Editor::AssignDestination(const std::string& name)
{
    // The bare index means that the upper half was assigned last, so this name goes into the lower
    // half. The bit added to currentKey keeps a further pick from matching here and overwriting
    // it.
    if (currentKey == Kor2Keys::kDestKey)
    {
        keyList.SetExtraText(Kor2Keys::kDestKey, 2, name);
        currentKey = Kor2Keys::kDestKey | Kor2Keys::kLowerHalfBit;
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(Kor2Keys::kDestKey));
        return;
    }
    if (!Kor2Keys::IsKeypadKey(currentKey))
        return;
    for (int key = currentKey + 1; key < keyList.GetButtonCount() && key <= currentKey + 60; ++key)
    {
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        if (Kor2Keys::IsKeypadKey(key))
        {
            if (!PickGroupOnto(key, name, kDestinations))
                return;
            currentKey = key;
            return;
        }
    }
}

// Shows a refusal at once, as a pick brings a single name, and leaves the key's text as it was.
bool CKor2Editor::PickGroupOnto(int key, const std::string& name, int kind)
{
    const KeyGroupLabel label = GroupLabel(name, kind);
    std::string refusal;
    if (RefusesGroup(label, refusal))
    {
        ShowMessageBox(refusal, MB_OK);
        return false;
    }
    keyList.SetButtonText(key, kind == kSources ? 2 : 3, label.Text());
    return true;
}

// The text keeps no destination exclude list, so destinations dropped on
// its grid would be gone at the next store: the drop is refused there.
void CKor2Editor::OnPanelLButtonUp(unsigned flags, int x, int y)
{
    const CVarcAppData& drag = TheAppData();
    const bool onDestinationGrid =
        x >= destListRect.left && x < destListRect.right && y >= destListRect.top && y < destListRect.bottom;
    // Sources dropped on this grid, and destinations dropped elsewhere, still go to the base
    // class.
    if (drag.dropPending != 0 && drag.dragKind == CVarcAppData::kDragDestinations && onDestinationGrid)
    {
        ShowMessageBox("The KOR-2 keeps no destination exclude list: the destinations were not added.", MB_OK);
        return;
    }
    CKorEditor::OnPanelLButtonUp(flags, x, y);
}

// Clears what lies under the pointer: one half of the Dest key or of a keypad key, but the whole
// of a direct key. On a keypad key the upper half stands for the source group and the lower for
// the destination group.
void CKor2Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int key = KeyAt(x, y);
    if (key == -1)
        return;
    const bool upper = InUpperHalf(key, y);
    // Clearing stores a blank, as in the fresh layout. For text 3 of a keypad key this keeps
    // DrawKey in its three-line layout.
    if (key == Kor2Keys::kDestKey && !keyList.GetExtraText(key, upper ? 1 : 2).empty())
        keyList.SetExtraText(key, upper ? 1 : 2, " ");
    else if (Kor2Keys::IsKeypadKey(key))
        keyList.SetButtonText(key, upper ? 2 : 3, " ");
    else if (Kor2Keys::IsDirectKey(key) && !keyList.GetExtraText(key, 1).empty())
        keyList.SetExtraText(key, 1, " ");
    else
        return;
    KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
}

// The rectangles have to be set before the keys are drawn and before the exclude lists are placed
// below the last key. KeyAt reads the same rectangles, so clicks are matched to the layout last
// drawn.
void CKor2Editor::DrawPanel(QPainter& painter, const QRect& client)
{
    standardButtons.SetSourceStatusToggle(customStatusSource == 1 ? 0 : 2);
    const ButtonRect area = KorFacePainter::ToButtonRect(client);
    LayOutKeys(area);
    for (int key = 0; key < keyList.GetButtonCount(); ++key)
        DrawKey(painter, key);
    CreateExcludeListsBelow(area, keyList.GetButtonRect(Kor2Keys::kKeyCount - 1).bottom);
}

void CKor2Editor::LayOutKeys(const ButtonRect& client)
{
    const ButtonRect buttons = KorFacePainter::LayOutStandardButtons(*this, client, "KOR - 2");
    // Whole pixels only: a face 1010 wide gives cells of 50 and leaves 10 free at the right.
    const int cell = (client.right - client.left) / 20;
    const int top = buttons.bottom + 10;
    auto cellRect = [&](int row, int first, int span)
    {
        const int x = client.left + first * cell;
        const int y = top + row * cell;
        return ButtonRect{x, y, x + span * cell, y + cell};
    };
    // The upper row takes 20 cells: two for key 0, one each for keys 1 to 16 and two for the
    // plate. Key 5 therefore starts at cell 6. In the lower row key 18 starts at cell 0.
    keyList.SetButtonRect(0, cellRect(0, 0, 2));
    for (int key = 1; key <= 16; ++key)
        keyList.SetButtonRect(key, cellRect(0, key + 1, 1));
    keyList.SetButtonRect(Kor2Keys::kPlateKey, cellRect(0, 18, 2));
    for (int key = 18; key < Kor2Keys::kKeyCount; ++key)
        keyList.SetButtonRect(key, cellRect(1, key - 18, 1));
}

void CKor2Editor::DrawKey(QPainter& painter, int key)
{
    const CButtonDef& record = *keyList.GetButtonAt(key);
    KorFacePainter::DrawRoundKey(painter, record.rect, record.fillColor, 2);
    std::string middle = record.label1;
    std::string upper = record.label2;
    std::string lower = record.thirdText;
    // The Dest key and the direct keys show device names in place of their labels. A name the
    // model does not know is drawn as a blank, while the stored text stays.
    if (key == Kor2Keys::kDestKey)
    {
        upper = Model().Destinations().NameExists(record.extraText1) ? record.extraText1 : " ";
        lower = Model().Destinations().NameExists(record.extraText2) ? record.extraText2 : " ";
    }
    else if (Kor2Keys::IsDirectKey(key))
    {
        middle = Model().Sources().NameExists(record.extraText1) ? record.extraText1 : " ";
        upper.clear();
        lower.clear();
    }
    CLabeler labeler(&Model());
    const ButtonRect& rect = record.rect;
    // The empty texts decide the layout. An upper text without a lower one splits the key, label 1
    // above label 2, as with Level 1 above Level 5; neither gives one label over the whole key, as
    // on Take; any lower text leads to three lines.
    if (!upper.empty() && lower.empty())
    {
        // Rounded down, so a key 51 high gets two halves of 25 and its last row carries no label.
        const int half = (rect.bottom - rect.top) / 2;
        labeler.DrawNameLabel(painter, {rect.left, rect.top, rect.right, rect.top + half}, middle, record.textColor,
                              record.fillColor, 1, 0);
        labeler.DrawNameLabel(painter, {rect.left, rect.top + half, rect.right, rect.top + 2 * half}, upper,
                              record.textColor, record.fillColor, 1, 0);
    }
    else if (upper.empty() && lower.empty())
    {
        if (!middle.empty())
            labeler.DrawNameLabel(painter, rect, middle, record.textColor, record.fillColor, 1, 0);
    }
    else
    {
        const bool greyMiddle = key == Kor2Keys::kDestKey || Kor2Keys::IsKeypadKey(key);
        labeler.DrawThreeLineTextEx(painter, rect, upper, middle, lower, record.textColor, record.fillColor, kGrey,
                                    greyMiddle ? 2 : 0);
    }
}
