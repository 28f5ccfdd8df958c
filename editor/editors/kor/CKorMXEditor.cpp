/*
 * Edits a router panel whose number keys stand for device groups rather than single devices. Each
 * number key carries a source group in text 2 and a destination group in text 3, and the default
 * destination lives in extra text 1 of the one record in secondKeyList. BuildKeyLayout must run
 * first, because parsing, drops, picks and drawing all work on the keys it creates. Parsing and
 * user input change these texts, writing turns them back into config sections, and DrawPanel lays
 * the keys out and paints them. currentKey links drops and picks: -1 means nothing assigned yet, 0
 * the default destination, and a number key is where the next pick continues.
 */
#include "CKorMXEditor.h"

#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CLabeler.h"
#include "Format.h"
#include "KeypadUnitField.h"
#include "IEditorHost.h"
#include "KeyGroupLabel.h"
#include "KorFacePainter.h"
#include "CPanelLineReader.h"
#include "KorMxFace.h"
#include "KorMxKeys.h"
#include "KorSectionLoop.h"
#include "KorTextLines.h"
#include "MessageBox.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <QPainter>

#include <cstdio>
#include <set>
#include <unordered_map>

namespace
{

// Fill colours as 0xRRGGBB. kTake fills the Protect key as well as Take.
constexpr uint32_t kFunction = 0xC0C0C0;
constexpr uint32_t kNumber = 0xFFFFFF;
constexpr uint32_t kTake = 0xC8C8FF;
constexpr uint32_t kSelect = 0xC8FFC8;
constexpr uint32_t kBody = 0xDCDCDC;
constexpr uint32_t kSurround = 0x808080;
constexpr uint32_t kDisplay = 0x404040;

// True for an empty text too, since find_first_not_of finds nothing there. Both forms have to
// count as blank: a cleared key holds one space, while a text can also be empty.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

// The KOR-MX/16 is one set of Variant values. The code below branches on the sx flag, false here,
// where the KOR-SX/16 behaves differently.
CKorMXEditor::CKorMXEditor() : CKorMXEditor(Variant{"KOR-MX/16", 6, "KOR - MX", "Multi", "Single", 16, false}) {}

CKorMXEditor::CKorMXEditor(const Variant& variant) : variant_(variant)
{
    // With -1, PickInto assigns nothing, so a pick from the device lists has no effect on the keys
    // until a drop has chosen a starting key.
    currentKey = -1;
}

// Recreates both key lists from nothing, which also drops the groups held in the key texts. The
// order of the AddKey calls fixes the key indexes: 0-27 are the grid, 28 Select, 29 Protect and
// 30-37 the level keys. Hit testing, layout and the index checks elsewhere depend on that order.
void CKorMXEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    defaultDestination_.clear();
    secondKeyList.ClearAll();
    // The default destination has no key on the face. This record at index 0 holds its name in
    // extra text 1, and its key number lets ReadDirectDestinationSection find it.
    const int record = secondKeyList.AddButton(ButtonRect{}, "", "", kNumber, kNumber, 0);
    secondKeyList.SetKeyNumber(record, kDefaultDestinationNumber);
    keyList.ClearAll();
    static const char* const kRows[4][7] = {
        {nullptr, "1", "2", "3", "A", "16", "Recall"},
        {"Mnemonic", "4", "5", "6", "B", "17", "Salvo"},
        {"Lev Shft", "7", "8", "9", "C", "18", "Attribute"},
        {"Clear", "F", "0", "E", "D", "19", "Take"},
    };
    // Second labels for the function keys: the first entry of a row belongs to column 0, the
    // second to the function keys in other columns. "Recall" in row 0, column 6 thus gets "Store".
    static const char* const kSecond[4][2] = {{"Single", "Store"}, {"Numeric", " "}, {" ", " "}, {" ", " "}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 7; ++column)
        {
            // Indexes run along the rows, so row 3, column 6 gives 3 * 7 + 6 = 27, the Take key.
            // Key 0 gets its two labels from the variant instead of the table.
            const int index = row * 7 + column;
            if (KorMxKeys::IsNumberKey(index))
                AddKey(kRows[row][column], " ", kNumber, -1);
            else if (index == 0)
                AddKey(variant_.key0Label1, variant_.key0Label2, kFunction, -1);
            else
                AddKey(kRows[row][column], kSecond[row][column == 0 ? 0 : 1], index == 27 ? kTake : kFunction, -1);
        }
    AddKey("Select", "Dest", kSelect, -1);
    AddKey("Protect", " ", kTake, -1);
    // Each level key serves two levels and is the only kind of key here with a real key number:
    // level 1 gives "Lev 1" / "Lev 9" with number 26, level 8 gives "Lev 8" / "Lev 16" with number
    // 33. ReadPanelButtonSection finds its keys by these numbers.
    for (int level = 1; level <= 8; ++level)
        AddKey(Format("Lev %d", level).c_str(), Format("Lev %d", level + 8).c_str(), kFunction, 25 + level);
}

void CKorMXEditor::AddKey(const char* label1, const char* label2, uint32_t fill, int keyNumber)
{
    const int index = keyList.AddButton(ButtonRect{}, label1, label2, fill, fill, 0x000000);
    // A single space, not an empty text, marks a number key without a destination group. DrawKey
    // picks the three-line layout by a non-empty third text, so an empty one here would change how
    // the key is drawn.
    keyList.SetButtonText(index, 3, KorMxKeys::IsNumberKey(index) ? " " : "");
    keyList.SetKeyNumber(index, keyNumber);
}

// Writes the sections in a fixed order; the device name is not used. The device and keypad
// sections both derive from the groups on the number keys, so a device whose group is on no key
// appears in neither.
void CKorMXEditor::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    WriteFlashVersionSection(file, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteMiscDefinitions(file);
    WriteLogicalToPhysicalSection(file);
    WriteDeviceSection(file, true);
    WriteDeviceSection(file, false);
    CKorEditor::WriteDirectDestinationSection(file, secondKeyList.GetExtraText(0, 1));
    WriteKeypadSection(file, true);
    WriteKeypadSection(file, false);
    WriteSourceExcludeSection(file);
    WriteDestExcludeSection(file);
    WriteEndOfFile(file);
}

// The devices whose group sits on a number key, each once.
void CKorMXEditor::WriteDeviceSection(TextFileWriter& file, bool sources)
{
    file.Write(sources ? KorTextLines::SourceSectionStart() : KorTextLines::OutputSectionStart());
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    // Many devices share a group: each group's key is looked for once.
    std::unordered_map<std::string, int> keyOfGroup;
    // Remembers whether a device line went out, because a section without one gets a placeholder
    // line instead.
    bool written = false;
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& device = *devices.GetDeviceByKey(key);
        // The 0 is only a provisional value: added is true just for the first device of a group,
        // and then the real key index replaces it. A result that stays 0 means that no number key
        // carries the group, and its devices are left out.
        const auto [group, added] = keyOfGroup.try_emplace(DeviceGroupName(device, CJR4GroupTables::kGroupTable), 0);
        if (added)
            group->second = FindKeyWithGroup(group->first, sources ? 1 : 2);
        if (group->second == 0)
            continue;
        file.Write(KorTextLines::DeviceLine(device, false));
        written = true;
    }
    if (!written)
        file.Write(KorTextLines::Placeholder(sources ? variant_.sourcePlaceholderCommas : 17));
    if (sources && customStatusSource == 1)
        WriteSourceCustomStatusList(file);
    file.Write("\n");
}

// One line per group for its first number key; the KOR-MX/16 writes a
// destination group once for every number key that carries it.
void CKorMXEditor::WriteKeypadSection(TextFileWriter& file, bool sources)
{
    file.Write(KorTextLines::KeypadSectionStart(sources ? "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"
                                                        : "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]"));
    bool written = false;
    for (const auto& [group, group4] : DistinctGroups(sources ? Model().Sources() : Model().Destinations()))
    {
        // Sources, and destinations on the KOR-SX/16, yield one entry, which is 0 if the group is
        // on no key. The other case collects each matching number key, possibly none. The loop
        // below drops the 0.
        std::vector<int> keys;
        if (sources || variant_.sx)
            keys.push_back(FindKeyWithGroup(group, sources ? 1 : 2));
        else
            for (int index = 0; index < KorMxKeys::kKeyCount; ++index)
                if (KorMxKeys::IsNumberKey(index) && keyList.GetButtonText(index, 3) == group)
                    keys.push_back(index);
        for (const int key : keys)
            if (key != 0)
            {
                // The key is written as its unit code, not its index. ReadKeypadSection turns the
                // code back into an index with KeyOfUnit, so the two mappings must stay inverse to
                // each other.
                file.Write(KorTextLines::KeypadLine(group, group4, KorMxKeys::UnitCode(key)));
                written = true;
            }
    }
    // The widths keep the columns of an empty line: 8 + 1 + 4 + 1 + 2 = 16 characters, blank
    // except for the two commas.
    if (!written)
        file.Write(Format("%8s,%4s,%2s", "", "", ""));
    file.Write("\n\n");
}

// Returns the index of the first number key whose source text (which 1) or destination text (which
// 2) equals the group, or 0 for none. Callers rely on 0 never being a real hit, which is why the
// search starts at 1.
int CKorMXEditor::FindKeyWithGroup(std::string group, int which) const
{
    ::GroupName found;
    // A name the group table does not know is emptied. Fresh keys and keys cleared by a right
    // click hold a space, so the empty name does not match them.
    if (Model().FindGroupByName(group, found, CJR4GroupTables::kGroupTable) == 0)
        group.clear();
    if (which != 1 && which != 2)
        return 0;
    // The bound is exclusive, so the search covers at most keys 1 to 26. Key 27 is Take, and the
    // keys after it carry no groups.
    const int last = std::min(keyList.GetButtonCount(), 27);
    for (int index = 1; index < last; ++index)
        if (KorMxKeys::IsNumberKey(index) && keyList.GetButtonText(index, which == 1 ? 2 : 3) == group)
            return index;
    return 0;
}

// Tells whether the device may be the default destination. The answer is 0 only if some number key
// carries a destination group and none carries this device's group. With "CAM" and "VTR" on the
// keys, a device of group "MON" gives 0; with no destination groups on the keys it gives 1, as
// does an unknown device.
int CKorMXEditor::IsDestinationGroupOnKeys(int destinationKey) const
{
    const CSrcDestDeviceDef* device = Model().Destinations().GetDeviceByKey(destinationKey);
    if (device == nullptr)
        return 1;
    std::string group = device->longName;
    CConfNameFormatter().Trim(group, CConfNameFormatter::trimBoth);
    Model().Groups().GetGroupNameText(device->group, group, CJR4GroupTables::kGroupTable);
    bool anyGroup = false;
    for (int index = 0; index < KorMxKeys::kKeyCount; ++index)
    {
        if (!KorMxKeys::IsNumberKey(index) || IsBlank(keyList.GetButtonText(index, 3)))
            continue;
        anyGroup = true;
        if (keyList.GetButtonText(index, 3) == group)
            return 1;
    }
    return anyGroup ? 0 : 1;
}

// Clears the header and the default destination, then lets the section loop call one reader per
// section start. It does not blank the group texts of the keys itself; BuildKeyLayout does that by
// recreating them.
int CKorMXEditor::ParseConfigSections(CConfParse& parser)
{
    ResetFileHeader();
    defaultDestination_.clear();
    secondKeyList.SetExtraText(0, 1, "");
    ++loadCounter;
    KorSectionLoop loop;
    // The readers capture this and are used only while loop.Run is active, so they cannot outlive
    // the editor call.
    loop.readers = {
        {"[FLASH_VERSION_DATA_START]",
         [this](CConfParse& p)
         {
             ReadFlashVersionSection(p);
         }},
        {"[VARC_MISC_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadMiscDefinitions(p);
         }},
        {"[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadLogicalToPhysicalSection(p);
         }},
        {"[ROUTER_SOURCE_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadDeviceSection(p, true);
         }},
        {"[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
         [this](CConfParse& p)
         {
             ReadDeviceSection(p, false);
         }},
        {"[PANEL_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadPanelButtonSection(p);
         }},
        {"[DIRECT_DESTINATION_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadDirectDestinationSection(p);
         }},
        {"[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadKeypadSection(p, true);
         }},
        {"[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadKeypadSection(p, false);
         }},
        {"[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]",
         [this](CConfParse& p)
         {
             ReadSourceExcludeSection(p, RenameJournal(), Model().Sources());
         }},
        {"[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]",
         [this](CConfParse& p)
         {
             ReadDestExcludeSection(p, RenameJournal(), Model().Destinations());
         }},
    };
    loop.skipped = KorSectionLoop::SharedSkipped();
    const int result = loop.Run(parser);
    // The repaint happens whatever the result was, so the face also shows what was read before a
    // parse stopped. Without a working view there is nothing to repaint.
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
    return result;
}

// The names follow the rename journal and are kept as the names the text
// lists; the devices themselves are the model's.
void CKorMXEditor::ReadDeviceSection(CConfParse& parser, bool sources)
{
    ListedNames& listed = sources ? listedSourceNames : listedDestinationNames;
    listed.Clear();
    int listLine = 0;
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    for (;;)
    {
        const CPanelLineReader::Line line = reader.ReadFields(2, fields);
        if (line == CPanelLineReader::Line::end || line == CPanelLineReader::Line::section)
            return;
        // A dropped line is not counted, so listLine numbers only the lines that supply a name.
        // The count becomes the place text given to the rename journal for sources.
        if (line == CPanelLineReader::Line::dropped)
            continue;
        // A first field of STAT ends the list of names; nothing from that line on is taken as a
        // device.
        if (fields[0] == "STAT")
            return;
        ++listLine;
        listed.Add(sources ? ApplyRenameJournal(fields[0], true, Format("source list line %d", listLine)) : fields[0]);
    }
}

// Has to run after the keypad sections have been read: the filter asks whether a device's group is
// on a number key, and those sections put the groups there.
void CKorMXEditor::RebuildExcludeListsFromText()
{
    RebuildExcludeLists(listedSourceNames, &listedDestinationNames,
                        [this](const CSrcDestDeviceDef& device, bool destinations)
                        { return IsGroupOnNumberKey(device, destinations); });
}

bool CKorMXEditor::IsGroupOnNumberKey(const CSrcDestDeviceDef& device, bool destinations) const
{
    return FindKeyWithGroup(DeviceGroupName(device, CJR4GroupTables::kGroupTable), destinations ? 2 : 1) != 0;
}

// Assigns sources to keys by key number. Number 27, for example, belongs to the "Lev 2" / "Lev 10"
// key at index 31. The section ends at a new section, the end of the text, an empty name or an
// unusable number.
void CKorMXEditor::ReadPanelButtonSection(CConfParse& parser)
{
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    for (;;)
    {
        const CPanelLineReader::Line line = reader.ReadFields(3, fields, true);
        if (line == CPanelLineReader::Line::end || line == CPanelLineReader::Line::section || fields.empty() ||
            fields[0].empty())
            return;
        if (line == CPanelLineReader::Line::dropped)
            continue;
        int number = -1;
        // Keys without a number are stored with -1, so a negative value must not reach the search
        // by key number, where it could match one of them.
        if (std::sscanf(fields[2].c_str(), "%d", &number) != 1 || number < 0)
            return;
        const std::string name = ApplyRenameJournal(fields[0], true, KeyPlace(number));
        int key = keyList.FindButtonByKeyNumber(number);
        // An assignment needs a source the model has and a key with that number. Otherwise key
        // becomes -1, and FinishKeyLine is still called for the line.
        if (!name.empty() && Model().Sources().NameExists(name) && key != -1)
        {
            keyList.SetExtraText(key, 1, name);
            keyList.SetAssignmentKind(key, 1);
        }
        else
            key = -1;
        FinishKeyLine(reader, keyList, key);
    }
}

// Stores the name only in the secondKeyList record. defaultDestination_ and the text of the
// destination box follow when DrawPanel passes the record's text to SetDefaultDestination.
void CKorMXEditor::ReadDirectDestinationSection(CConfParse& parser)
{
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    for (;;)
    {
        const CPanelLineReader::Line line = reader.ReadFields(2, fields, true);
        if (line == CPanelLineReader::Line::end || line == CPanelLineReader::Line::section || fields.empty() ||
            fields[0].empty())
            return;
        std::string numberField;
        if (line == CPanelLineReader::Line::dropped || parser.ReadField(numberField) == 2)
            return;
        int number = -1;
        if (std::sscanf(numberField.c_str(), "%d", &number) != 1 || number < 0)
        {
            // The number was read as a separate field, so the rest of its line is skipped before
            // leaving; the section loop then resumes at the next line.
            parser.SkipLine();
            return;
        }
        const std::string name = ApplyRenameJournal(fields[0], false, "default destination");
        int record = secondKeyList.FindButtonByKeyNumber(number);
        if (!name.empty() && Model().Destinations().NameExists(name) && record != -1)
        {
            secondKeyList.SetExtraText(record, 1, name);
            secondKeyList.SetAssignmentKind(record, 2);
        }
        else
            record = -1;
        FinishKeyLine(reader, secondKeyList, record);
    }
}

// Puts the listed groups on the number keys: sources into text 2, destinations into text 3. A line
// is read as two fields and then the unit code, which names the key.
void CKorMXEditor::ReadKeypadSection(CConfParse& parser, bool sources)
{
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    for (;;)
    {
        const CPanelLineReader::Line line = reader.ReadFields(2, fields, true);
        if (line != CPanelLineReader::Line::fields || (!sources && fields[0].empty()))
            return;
        std::string unitField;
        if (parser.ReadField(unitField) != 1 || unitField.empty())
            return;
        parser.SkipLine();
        const int key = KorMxKeys::KeyOfUnit(KeypadUnitField::Read(unitField));
        // A group is taken only if the model still has a device in it. A line with an unknown unit
        // code or an unused group is passed over, and reading goes on with the next one.
        if (key != -1 && HasDeviceInGroup(fields[0], sources))
            keyList.SetButtonText(key, sources ? 2 : 3, fields[0]);
    }
}

bool CKorMXEditor::HasDeviceInGroup(const std::string& group, bool sources) const
{
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
        if (DeviceGroupName(*devices.GetDeviceByKey(key), CJR4GroupTables::kGroupTable) == group)
            return true;
    return false;
}

// Returns the first key under the point, or -1. Right and bottom edges are exclusive, so a point
// on the border shared by two keys belongs to just one. The rectangles come from LayOutKeys and
// are valid only for the last client area laid out.
int CKorMXEditor::HitTestKey(int x, int y) const
{
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
    {
        const ButtonRect rect = keyList.GetButtonRect(index);
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return index;
    }
    return -1;
}

// Keeps the member, the record in secondKeyList and the box on the face in step. An empty name
// shows "Unassigned"; a name the model knows is stored and shown; an unknown name is stored as
// empty and leaves the box blank.
void CKorMXEditor::SetDefaultDestination(const std::string& name)
{
    defaultDestination_ = name;
    std::string boxText = "Unassigned";
    if (!name.empty())
    {
        if (Model().Destinations().NameExists(name))
            boxText = name;
        else
            defaultDestination_.clear(), boxText.clear();
    }
    secondKeyList.SetExtraText(0, 1, defaultDestination_);
    standardButtons.SetDestinationText(boxText, 0);
}

void CKorMXEditor::ClearDefaultDestination()
{
    defaultDestination_.clear();
    // The record must be emptied along with the member, because DrawPanel takes the name from the
    // record and would otherwise bring it back at the next paint.
    secondKeyList.SetExtraText(0, 1, "");
    standardButtons.SetDestinationText("Unassigned", 0);
}

// Handles a drop of sources (kind 1) or destinations. The destination box is tested first and ends
// the drop even if it takes nothing. On a number key the names spread over the following keys in
// NextKey order; on another key nothing is assigned.
void CKorMXEditor::DropNames(int x, int y, int kind, const std::vector<std::string>& names)
{
    if (standardButtons.HitDestinationBox(x, y))
    {
        if (kind == 2 && !names.empty())
            DropOnDefaultDestinationBox(names);
        return;
    }
    int key = HitTestKey(x, y);
    if (key == -1)
        return;
    const bool sources = kind == 1;
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    // Limits the names tried to the number of keys from the drop position to the end of the list.
    // With 38 keys, a drop on key 20 tries at most 18 names.
    const size_t count = std::min(names.size(), static_cast<size_t>(keyList.GetButtonCount() - key));
    std::string refusals;
    for (size_t taken = 0; taken < count; ++taken)
    {
        const int device = devices.FindKeyByName(names[taken]);
        // Unknown and refused names use up a turn but not a key. If A, B and C are dropped and B
        // is refused, A goes on the key that was hit and C on the next one.
        if (device == -1)
            continue;
        const bool numberKey = KorMxKeys::IsNumberKey(key);
        if (numberKey)
        {
            const KeyGroupLabel label(Model(), sources ? 1 : 2, device, names[taken]);
            const std::string refusal = GroupRefusal(key, label, sources);
            if (!refusal.empty())
            {
                refusals += refusal;
                continue;
            }
            keyList.SetButtonText(key, sources ? 2 : 3, label.Text());
            // The last key filled becomes the starting point for PickInto, so later picks continue
            // after the dropped names.
            currentKey = key;
            lastAssignedName = names[taken];
        }
        pickTarget = kPickKeys;
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        if (!numberKey)
            break;
        key = KorMxKeys::NextKey(key);
    }
    // Refusals are collected during the loop and shown in one box, so a drop of many names does
    // not stop at each of them.
    if (!refusals.empty())
        ShowMessageBox(refusals, MB_OK);
}

// The text names a key's group only as the group of a device; the source
// groups (and the KOR-SX/16's destination groups) only when the group
// table has them, and once, for the first number key that carries them.
// Any other group would be gone when the panel is opened again.
std::string CKorMXEditor::GroupRefusal(int key, const KeyGroupLabel& label, bool sources) const
{
    const bool oncePerGroup = sources || variant_.sx;
    ::GroupName found;
    // The table check has to come before the search for a holder: FindKeyWithGroup empties an
    // unknown name and would report nothing useful about it.
    if (!label.IsGroupName() ||
        (oncePerGroup && Model().FindGroupByName(label.Text(), found, CJR4GroupTables::kGroupTable) == 0))
        return label.Refusal("number key");
    const int holder = oncePerGroup ? FindKeyWithGroup(label.Text(), sources ? 1 : 2) : 0;
    // An empty result means accepted. A group may be put again on the key that already holds it,
    // since that creates no second copy.
    if (holder == 0 || holder == key)
        return std::string();
    return Format("The %s group %s is on key \"%s\" already; the panel keeps it on one number key only.\n",
                  sources ? "source" : "destination", label.Text().c_str(), keyList.GetButtonLabel1(holder).c_str());
}

// Uses only the first name; the caller has made sure there is one. The name is refused if the
// number keys carry destination groups but not the group of this device.
void CKorMXEditor::DropOnDefaultDestinationBox(const std::vector<std::string>& names)
{
    const std::string& name = names.front();
    const int device = Model().Destinations().FindKeyByName(name);
    if (!variant_.sx || device != -1)
        pickTarget = kPickKeys;
    if (device == -1)
        return;
    if (IsDestinationGroupOnKeys(device) == 0)
    {
        const char* n = name.c_str();
        ShowMessageBox(Format("Cannot assign device \"%s\" to default destination because there are \n"
                              "destinations assigned to buttons but this device is not among them.\n\n"
                              "Either assign \"%s\" to a button (%s becomes the default destination) or \n"
                              "remove all destination assignments from the buttons (%s becomes the dedicated "
                              "destination)",
                              n, n, n, n),
                       MB_OK);
        return;
    }
    SetDefaultDestination(name);
    // From here on, 0 tells AssignDestination that a picked destination replaces the default
    // destination instead of going to a number key.
    currentKey = 0;
    lastAssignedName = name;
}

// Clears one group of a number key: the upper half holds the source group, the lower half the
// destination group. With top 100 and bottom 140, y = 119 clears the source and y = 120 the
// destination.
void CKorMXEditor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int key = HitTestKey(x, y);
    if (key == -1)
        return;
    if (KorMxKeys::IsNumberKey(key))
    {
        const ButtonRect rect = keyList.GetButtonRect(key);
        const bool upper = y < rect.top + (rect.bottom - rect.top) / 2;
        keyList.SetButtonText(key, upper ? 2 : 3, " ");
    }
    KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
    if (defaultDestination_.empty())
        return;
    // Removing a group can leave the default destination without a key while other destination
    // groups remain; it is then cleared. If the last destination group was removed,
    // IsDestinationGroupOnKeys returns 1 and the default destination stays.
    const int device = Model().Destinations().FindKeyByName(defaultDestination_);
    if (device != -1 && IsDestinationGroupOnKeys(device) == 0)
        ClearDefaultDestination();
}

void CKorMXEditor::AssignSource(const std::string& name)
{
    if (pickTarget == kPickSourceExclude)
        PickIntoExcludes(sourceExcludes, name);
    else
        PickInto(name, true);
}

// Routes a picked destination to the exclude list, the default destination or the next number key,
// in that order of precedence. An unknown name leaves the default destination as it was.
void CKorMXEditor::AssignDestination(const std::string& name)
{
    const bool known = Model().Destinations().FindKeyByName(name) != -1;
    if (pickTarget == kPickDestinationExclude)
        PickIntoExcludes(destExcludes, name);
    else if (currentKey == 0)
    {
        if (known)
            secondKeyList.SetExtraText(0, 1, name);
    }
    else
        PickInto(name, false);
    // Brings the member and the box in line with the record at once. On the KOR-SX/16 this waits
    // until DrawPanel does the same.
    if (!variant_.sx)
        SetDefaultDestination(secondKeyList.GetExtraText(0, 1));
}

// The number key after the current one gets the device's group.
void CKorMXEditor::PickInto(const std::string& name, bool sources)
{
    const CSrcDestDeviceList& devices = sources ? Model().Sources() : Model().Destinations();
    const int device = devices.FindKeyByName(name);
    const bool fromNumberKey = KorMxKeys::IsNumberKey(currentKey);
    // Searches forward from the current key, repainting the keys it passes, and stops at the first
    // number key. If the current key is not itself a number key, the loop only repaints.
    for (int step = 1; step <= 27 && currentKey >= 0; ++step)
    {
        const int key = currentKey + step;
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        if (!fromNumberKey || !KorMxKeys::IsNumberKey(key))
            continue;
        std::string text;
        if (device != -1)
        {
            const KeyGroupLabel label(Model(), sources ? 1 : 2, device, name);
            const std::string refusal = GroupRefusal(key, label, sources);
            if (!refusal.empty())
            {
                ShowMessageBox(refusal, MB_OK);
                // currentKey stays where it was after a refusal, so the next pick tries the same
                // key again.
                return;
            }
            text = label.Text();
        }
        keyList.SetButtonText(key, sources ? 2 : 3, text);
        currentKey = key;
        return;
    }
}

void CKorMXEditor::EndEdit()
{
    if (variant_.sx)
        ClearDefaultDestination();
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
}

// The standard buttons come first because the face begins 10 units below their bottom edge.
// Rectangles are matched to keys by index, so KorMxFace and BuildKeyLayout must agree on the order
// and number of keys.
KorMxFace::Geometry CKorMXEditor::LayOutKeys(const ButtonRect& client)
{
    const ButtonRect buttons = KorFacePainter::LayOutStandardButtons(*this, client, variant_.typeText);
    const KorMxFace::Geometry face = KorMxFace::Compute(client.left, client.right, buttons.bottom + 10);
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
        keyList.SetButtonRect(index, face.keys[static_cast<size_t>(index)]);
    return face;
}

// Painting also updates state: it lays out the rectangles used for hit testing and refreshes the
// default destination, which drops a name the model no longer has. The body, surround and display
// are filled before the keys, which would otherwise be painted over.
void CKorMXEditor::DrawPanel(QPainter& painter, const QRect& client)
{
    standardButtons.SetSourceStatusToggle(customStatusSource == 1 ? 0 : 2);
    const ButtonRect area = KorFacePainter::ToButtonRect(client);
    const KorMxFace::Geometry face = LayOutKeys(area);
    SetDefaultDestination(secondKeyList.GetExtraText(0, 1));
    KorFacePainter::FillRect(painter, face.body, kBody);
    CLabeler labeler(&Model());
    labeler.DrawFittedText(painter, face.modelLabel, variant_.model, 0x000000, kBody);
    KorFacePainter::DrawRoundKey(painter, face.surround, kSurround, 12);
    KorFacePainter::FillRect(painter, face.display, kDisplay);
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
        DrawKey(painter, index);
    for (size_t level = 0; level < face.levelWindows.size(); ++level)
    {
        KorFacePainter::FillRect(painter, face.levelWindows[level], kDisplay);
        const KorMxFace::Line& line = face.levelLines[level];
        // A negative x marks a level window without a connecting line. The pen is set back to
        // black afterwards so that the white one does not carry over into later drawing.
        if (line.x >= 0)
        {
            painter.setPen(QPen(Qt::white, 2));
            painter.drawLine(line.x, line.fromY, line.x, line.toY);
            painter.setPen(QPen(Qt::black));
        }
    }
    // Under the face, so that the grids hide none of its keys.
    CreateExcludeListsBelow(area, face.body.bottom);
}

// The texts present decide the layout. A third text gives three lines, with the source group above
// the key's own label and the destination group below; a second label splits the key in halves;
// otherwise the first label gets the whole key.
void CKorMXEditor::DrawKey(QPainter& painter, int key)
{
    const CButtonDef& record = *keyList.GetButtonAt(key);
    KorFacePainter::DrawRoundKey(painter, record.rect, record.fillColor, 2);
    CLabeler labeler(&Model());
    const ButtonRect& rect = record.rect;
    if (!record.thirdText.empty())
    {
        labeler.DrawThreeLineText(painter, rect, record.label2, record.label1, record.thirdText, record.textColor,
                                  record.fillColor);
        return;
    }
    if (!record.label2.empty())
    {
        // Both halves get the same height. A key 41 high gives 20 each, and the last row stays
        // outside the label areas.
        const int half = (rect.bottom - rect.top) / 2;
        labeler.DrawNameLabel(painter, {rect.left, rect.top, rect.right, rect.top + half}, record.label1,
                              record.textColor, record.fillColor, 1, record.assignmentKind);
        labeler.DrawNameLabel(painter, {rect.left, rect.top + half, rect.right, rect.top + 2 * half}, record.label2,
                              record.textColor, record.fillColor, 1, record.assignmentKind);
        return;
    }
    if (!record.label1.empty())
        labeler.DrawNameLabel(painter, rect, record.label1, record.textColor, record.fillColor, 0,
                              record.assignmentKind);
}
