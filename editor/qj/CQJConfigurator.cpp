/*
 * Turns one stored panel into a configuration text and puts it in a file. CreateConfigFile loads a
 * fresh read-out, picks the path, lets BuildText compose the text and writes it only when no limit
 * was exceeded. The writers append through Line to one shared buffer and bracket each object with
 * ObjectStart, which also counts it, and ObjectEnd. The panel menus must go first, because writing
 * them gathers the ids that the passes for the menu list, logical panels, logical menus and map
 * data walk. An exceeded limit does not stop the build; it is noted and makes the finished text
 * refused.
 */
#include "CQJConfigurator.h"

#include "CColorObj.h"
#include "DurableFile.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace
{
const char* const kRule = "#####################################################";
const char* const kDashes = "#--------------------------------------------";
// Takes the label's place in objects without button texts; it starts with # like the other remark
// lines of the text.
const char* const kCommentLabel = "#BUTTON_LABEL, \" \", \" \" , \" \" ";
const char* const kTempFolder = "c:\\qvl\\temp";
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
constexpr size_t kUpperCaseLength = 8;
// The widths of the read-out's records: a longer name or description would
// run its header line past the reader's line limit, and the part beyond
// the limit would be read as a line of its own.
constexpr size_t kNameWidth = 80;
constexpr size_t kDescriptionWidth = 120;
// What zebqjConfig and zebqj take.
constexpr int kMaxObjects = 256;
constexpr int kMaxColours = 40;
// The highest index allowed, not a count: 1023 passes and 1024 is refused.
constexpr int kMaxGroupIndex = 1023;
constexpr int kMaxMapElements = 256;
constexpr int kMaxDevices = 3072;

// These values go out in the TYPE line of each header, so they belong to the text format and
// cannot be renumbered freely.
enum ObjectType
{
    kMapData = 1,
    kSourceTable = 2,
    kDestinationTable = 3,
    kLogicalMenu = 4,
    kLogicalPanel = 5,
    kPanelMenu = 6,
    kPanelMenuList = 7,
    kGroupNames = 8,
    kLevels = 9,
    kSourceBin = 10,
    kDestinationBin = 11,
    kSourceCategory = 14,
    kDestinationCategory = 15,
    kColourTable = 16
};

// The reader has no escape: a comma or a quote would split the value.
std::string Quoted(const std::string& text)
{
    // Each comma or quote becomes one space, so the length stays the same apart from the two outer
    // quotes: A,B is written as "A B".
    std::string value = text;
    std::replace(value.begin(), value.end(), ',', ' ');
    std::replace(value.begin(), value.end(), '"', ' ');
    return "\"" + value + "\"";
}

std::string Cut(const std::string& text, size_t width)
{
    return text.substr(0, std::min(text.size(), width));
}

// Takes the names from the fixed English tables, so the title does not follow the system's locale:
// weekday 2, month 2, day 5, year 124 gives "Tuesday, March 05, 2024".
std::string TitleDate(const std::tm& local)
{
    return Format("%s, %s %02d, %4d", kWeekdays[local.tm_wday % 7], kMonths[local.tm_mon % 12], local.tm_mday,
                  local.tm_year + 1900);
}

// Builds a finished label line: the kind of list on top, a blank middle, and the list's name at
// the bottom.
std::string MemberLabel(const char* first, const std::string& name)
{
    std::string upper = Cut(name, kNameWidth);
    // Only the first eight characters are raised, so "Cameras East" becomes "CAMERAS East". The
    // cast to unsigned char is needed because toupper is undefined for negative values other than
    // EOF.
    for (size_t index = 0; index < upper.size() && index < kUpperCaseLength; ++index)
        upper[index] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[index])));
    return Format("BUTTON_LABEL, \"%s\", \" \" , %s ", first, Quoted(upper + " ").c_str());
}

// Appends an id unless it is unset or repeats the last one; true when it
// repeated the last one.
bool AddId(std::vector<int>& ids, int id)
{
    // Only the last stored id is compared, so 5, 5, 7, 5 leaves 5, 7, 5. The test has to come
    // before the push, or every id added would count as a repeat. An id of -1 is dropped and
    // returns false.
    const bool repeated = !ids.empty() && ids.back() == id;
    if (id != -1 && !repeated)
        ids.push_back(id);
    return repeated;
}
} // namespace

CQJConfigurator::CQJConfigurator() : clock_([] { return std::time(nullptr); }) {}

CQJConfigurator::~CQJConfigurator() = default;

// Replaces byte for byte, so the length is kept: "CP/1..A" becomes "CP_1__A".
std::string CQJConfigurator::SafeFileName(const std::string& name)
{
    std::string safe;
    for (size_t index = 0; index < name.size(); ++index)
    {
        const auto c = static_cast<unsigned char>(name[index]);
        // Dots are replaced in pairs and a single dot stays, so "..." becomes "__.".
        const bool dots = name.compare(index, 2, "..") == 0;
        if (dots)
        {
            safe += "__";
            ++index;
            continue;
        }
        // strchr also finds the terminating null of its list, so a zero byte is kept out of this
        // test; the control character range below catches it.
        const bool reserved = std::strchr("\\/:*?\"<>|", c) != nullptr && c != 0;
        safe += c < 0x20 || c == 0x7F || reserved ? '_' : static_cast<char>(c);
    }
    return safe;
}

// A result of 0 or less from the read-out is passed on unchanged. A text that is no QJ model
// returns 1 from Load and leaves here without a file being written or fileName_ being changed.
int CQJConfigurator::CreateConfigFile(const std::string& deviceName, const std::string& modelText, bool simulation)
{
    // The read-out stays alive after the call for ReadOut(). The next call replaces it, which ends
    // the life of pointers taken from the earlier one.
    readOut_ = std::make_unique<CVarcConfigAPI>();
    const int loaded = readOut_->Load(deviceName, modelText);
    if (loaded <= 0 || !readOut_->IsQJModel())
        return loaded;
    // The clock is read once, so the time in the file name and the date in the title come from the
    // same moment.
    const std::time_t now = clock_();
    std::tm local{};
    localtime_r(&now, &local);
    // The path is set before the text is built, so GetFileName returns it even when the text is
    // refused or the write fails.
    fileName_ = FilePath(deviceName, modelText, simulation, local);
    std::string text;
    std::string refusal;
    // A refusal leaves before WriteFile, so an existing file at that path keeps its content.
    if (!BuildText(*readOut_, deviceName, local, text, refusal))
    {
        ShowMessageBox(refusal, MB_OK);
        return kNotWritten;
    }
    if (WriteFile(text))
        return loaded;
    ShowMessageBox(Format("The QJ configuration text could not be written: %s", PathOnThisComputer(fileName_).c_str()),
                   MB_OK);
    return kNotWritten;
}

// A simulation uses one fixed file in the program folder, which each run replaces. Otherwise the
// name carries device, model and time of day: "CP/1" with ZEB-QJ32 at 09:05:07 gives
// CP_1_ZEB-QJ32_090507.conf. The date is not part of it.
std::string CQJConfigurator::FilePath(const std::string& deviceName, const std::string& modelText, bool simulation,
                                      const std::tm& local) const
{
    if (simulation)
        return ProgramFolder::Path() + "/ZEBQJSim/ZEBQJSim.conf";
    const std::string folder = MapPath(kTempFolder);
    // With an error code, create_directories does not throw when the folder cannot be made; the
    // caller learns the outcome from WriteFile alone.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return Format("%s/%s_%s_%02d%02d%02d.conf", folder.c_str(), SafeFileName(deviceName).c_str(),
                  SafeFileName(modelText).c_str(), local.tm_hour, local.tm_min, local.tm_sec);
}

bool CQJConfigurator::WriteFile(const std::string& text) const
{
    return DurableFile::Replace(fileName_, text);
}

// The line end is added here, so callers pass none; an empty argument gives a blank line.
void CQJConfigurator::Line(const std::string& line)
{
    text_ += line;
    text_ += "\r\n";
}

// Keeps only the first table that is too large, since later calls find refusal_ filled. The
// writers carry on after it, and BuildText turns the filled text into a false result.
void CQJConfigurator::Refuse(const std::string& table)
{
    if (refusal_.empty())
        refusal_ =
            Format("The QJ configuration text was not written: the %s exceeds what the panel takes", table.c_str());
}

bool CQJConfigurator::BuildText(CVarcConfigAPI& api, const std::string& deviceName, const std::tm& local,
                                std::string& text, std::string& refusal)
{
    // All state of an earlier build is cleared, so BuildText can run repeatedly on one object
    // without mixing ids, counts or refusals.
    text_.clear();
    refusal_.clear();
    objectCount_ = 0;
    panelMenuIds_.clear();
    mapDataIds_.clear();
    logicalPanelIds_.clear();
    logicalMenuIds_.clear();
    Banner(deviceName, local);
    WritePanelMenus(api);
    WritePanelMenuList();
    WriteLogicalPanels(api);
    WriteLogicalMenus(api);
    WriteMapData(api);
    WriteDeviceTable(api.GetSourceTable(), kSourceTable, "SOURCE_LINE, %04d, %s, %s, %04x, %d, %d, %d");
    WriteDeviceTable(api.GetDestinationTable(), kDestinationTable,
                     "CONFIG_LINE_DESTINATION, %04d,%s, %s, %04x, %d, %d, %d");
    WriteLevels(api);
    WriteGroupNames(api);
    WriteMembers(api.GetSourceCategories(), kSourceCategory, "SRC CAT", "Category Sources");
    WriteMembers(api.GetDestinationCategories(), kDestinationCategory, "DEST CAT", "Category Destinations");
    WriteMembers(api.GetSourceBins(), kSourceBin, "SRC Bin", "Bin Sources");
    WriteMembers(api.GetDestinationBins(), kDestinationBin, "DEST Bin", "Bin Destinations");
    WriteColorTable(api);
    WriteSelectMenu(true);
    WriteSelectMenu(false);
    Line("#");
    Line("[CONFIG_DATA_END]");
    // Checked last because the two select menus count as objects too. Eight objects are written
    // for every panel (menu list, two device tables, levels, groups, colours, two select menus),
    // which leaves 248 for the rest.
    if (objectCount_ > kMaxObjects)
        Refuse("object list");
    text = text_;
    refusal = refusal_;
    return refusal_.empty();
}

void CQJConfigurator::Banner(const std::string& deviceName, const std::tm& local)
{
    Line(kRule);
    Line("#");
    Line(Format("# Configuration File for ZEB-QJ device %s CREATED %s", deviceName.c_str(), TitleDate(local).c_str()));
    Line("#");
    Line(kRule);
    Line("#");
    Line("[CONFIG_DATA_START]");
    Line("#");
    Line("#");
}

// The label arrives as a complete line, so callers quote its texts themselves, while name and
// description are cut and quoted here. descriptionAfterLabel only swaps the order of two lines;
// the logical panels use it.
void CQJConfigurator::ObjectStart(int type, const std::string& name, const std::string& description,
                                  const std::string& label, int id, bool descriptionAfterLabel)
{
    ++objectCount_;
    Line(kRule);
    Line("#");
    Line("[OBJECT_START]");
    Line(kDashes);
    Line("{HEADER}");
    Line("#");
    // Cutting comes before quoting; the other way round a long name would lose its closing quote.
    Line("NAME," + Quoted(Cut(name, kNameWidth)));
    const std::string descriptionLine = "DESC," + Quoted(Cut(description, kDescriptionWidth));
    if (!descriptionAfterLabel)
        Line(descriptionLine);
    Line("#             TOP      MIDDLE   BOTTOM");
    Line(label);
    if (descriptionAfterLabel)
        Line(descriptionLine);
    Line(Format("UNIQID, %d", id));
    Line("REV, 1");
    Line(Format("TYPE, %d", type));
    Line("{HEADER_END}");
    Line(kDashes);
    Line("{DATA}");
}

void CQJConfigurator::ObjectEnd()
{
    Line("{DATA_END}");
    Line("[OBJECT_END]");
    Line("#");
    Line("#");
}

// Writes one object per panel menu and records the ids of the maps, logical panels and logical
// menus it refers to, so that those are written later.
void CQJConfigurator::WritePanelMenus(CVarcConfigAPI& api)
{
    const std::vector<CVarcConfigAPI::PanelMenuSlot> table = api.GetPanelMenuTable();
    // A first slot of -1 means the panel has no menus; the id lists then stay empty and the passes
    // over them write nothing.
    if (table.empty() || table.front().panelMenuId == -1)
        return;
    for (size_t slot = 0; slot < table.size(); ++slot)
    {
        const CVarcConfigAPI::PanelMenuSlot& entry = table[slot];
        // AddId both tests and stores the id: slots 30, 30, 31 give two objects, 30 and 31. An id
        // of 0 is passed over without ending the walk.
        if (entry.panelMenuId > 0 && !AddId(panelMenuIds_, entry.panelMenuId))
        {
            const CVarcConfigAPI::PanelMenu menu = api.GetPanelMenu(entry.panelMenuId);
            // A menu on an existing map gets no map data object, and for the same reason no entry
            // 15 line further down.
            if (!entry.existingMap)
                AddId(mapDataIds_, entry.mapDataId);
            AddId(logicalPanelIds_, menu.mainPanelId);
            // Unused positions hold -1, which AddId drops.
            for (int id : menu.logicalMenuIds)
                AddId(logicalMenuIds_, id);
            ObjectStart(
                kPanelMenu, menu.name, menu.description,
                Format("BUTTON_LABEL, %s, \"\" , %s", Quoted(menu.topLabel).c_str(), Quoted(menu.bottomLabel).c_str()),
                entry.panelMenuId);
            Line(Format("CONFIG_LINE_PANELMENU_PANELMAP, %d", menu.panelMapId));
            Line(Format("CONFIG_LINE_PANELMENU_ENTRY, 0, %d", menu.mainPanelId));
            if (!entry.existingMap)
                Line(Format("CONFIG_LINE_PANELMENU_ENTRY, 15, %d", menu.navigationPanelId));
            ObjectEnd();
        }
        // The first -1 ends the used part of the table. The size test keeps the look-ahead inside
        // the table when all slots are filled.
        if (slot + 1 < table.size() && table[slot + 1].panelMenuId == -1)
            break;
    }
}

// Numbers the menus from 0 in the order they were written. The object goes out even when there are
// none.
void CQJConfigurator::WritePanelMenuList()
{
    ObjectStart(kPanelMenuList, "PANELTABLE_PANEL-MENUS-ARRAY",
                "THIS is the master list of all panel Menus in this PANEL", kCommentLabel, 12);
    for (size_t index = 0; index < panelMenuIds_.size(); ++index)
        Line(Format("CONFIG_LINE_PANELMENU_LIST_ENTRY, %d, %d", static_cast<int>(index), panelMenuIds_[index]));
    ObjectEnd();
}

void CQJConfigurator::WriteLogicalPanels(CVarcConfigAPI& api)
{
    for (int id : logicalPanelIds_)
    {
        const CVarcConfigAPI::LogicalPanel panel = api.GetLogicalPanel(id);
        ObjectStart(kLogicalPanel, panel.name, panel.description, kCommentLabel, id, true);
        // A negative region index marks an unused region, which gets no line.
        for (const CLogicalPanelObj::Region& region : panel.regions)
            if (region.regionIndex >= 0)
                Line(Format("CONFIG_LINE_LMENU_REGION, %d, %d", region.regionIndex, region.logicalMenuId));
        Line("CONFIG_LINE_LMENU_ANCHOR, 1");
        ObjectEnd();
    }
}

void CQJConfigurator::WriteLogicalMenus(CVarcConfigAPI& api)
{
    for (int id : logicalMenuIds_)
    {
        const CVarcConfigAPI::LogicalMenu menu = api.GetLogicalMenu(id);
        // The header label shows the texts of the menu's first entry, even if that entry gets no
        // line itself. Calling front() on an empty list is undefined, so a menu without entries
        // gets three empty texts.
        const std::array<std::string, 3> texts =
            menu.entries.empty() ? std::array<std::string, 3>{} : menu.entries.front().texts;
        ObjectStart(kLogicalMenu, menu.name, menu.description,
                    Format("BUTTON_LABEL, %s, %s , %s ", Quoted(texts[0] + " ").c_str(), Quoted(texts[1] + " ").c_str(),
                           Quoted(texts[2] + " ").c_str()),
                    id);
        // A menu that does not rotate gets a blank line here, not a missing one.
        Line(menu.rotating == 1 ? "CONFIG_LINE_LMENU_ROTATING_DATA         ,  1" : "");
        for (const CVarcConfigAPI::ControlEntry& entry : menu.entries)
            WriteLogicalMenuEntry(entry);
        ObjectEnd();
    }
}

void CQJConfigurator::WriteLogicalMenuEntry(const CVarcConfigAPI::ControlEntry& e)
{
    // Unset entries are keys whose function has no conversion; they are left out, as are entries
    // with an exclude word.
    if (!e.set || e.excludeWord != 0)
        return;
    // The first attribute word is written in hexadecimal, the other twelve numbers in decimal. The
    // width of four includes the sign, so -1 appears as -001.
    const std::string values =
        Format("%04d, %04d, %04d, %04d, %04d, %04d, %04d, %04d, %04d, %04d, %04d, %04x, %04d", e.LbuttonIndex,
               e.dataSourceBase, e.dataSourceLookupKey, e.controlType, e.functionCommand, e.functionStatus, e.params[0],
               e.params[1], e.params[2], e.params[3], e.params[4], static_cast<unsigned>(e.attributes1), e.attributes2);
    // The keyword tells the two forms apart: one text is enough for the long form, which then
    // carries all three, empty ones included.
    if (e.texts[0].empty() && e.texts[1].empty() && e.texts[2].empty())
        Line("CONFIG_LINE_LMENU_ENTRY, " + values);
    else
        Line("CONFIG_LINE_LMENU_ENTRY_TEXT, " + values + ", " + Quoted(e.texts[0]) + ", " + Quoted(e.texts[1]) + ", " +
             Quoted(e.texts[2]) + " ");
}

void CQJConfigurator::WriteMapData(CVarcConfigAPI& api)
{
    for (int id : mapDataIds_)
    {
        const CVarcConfigAPI::MapData map = api.GetMapData(id);
        ObjectStart(kMapData, map.name, map.description, kCommentLabel, map.id);
        int written = 0;
        for (const API_LAYOUT& element : map.elements)
        {
            // Elements without a logical panel are skipped and do not count towards the limit,
            // which applies to the lines written.
            if (element.Lpanel < 0)
                continue;
            Line(Format("MAPDATA_LINE, %d, %d, %d, %d, %d", element.Pbutton, element.Lpanel, element.Lbutton,
                        element.region, element.regionIndex));
            ++written;
        }
        if (written > kMaxMapElements)
            Refuse("map data");
        ObjectEnd();
    }
}

// Both line formats must take the same seven arguments in this order: index, long name, short
// name, level mask in hexadecimal, first active level, enabled, group. A change to the call has to
// be made in both formats in BuildText.
void CQJConfigurator::WriteDeviceTable(const CVarcConfigAPI::DeviceTable& table, int type, const char* lineFormat)
{
    if (static_cast<int>(table.devices.size()) > kMaxDevices)
        Refuse(table.name + " table");
    ObjectStart(type, table.name, table.description, kCommentLabel, table.id);
    for (const CVarcConfigAPI::Device& device : table.devices)
        Line(Format(lineFormat, device.systemIndex, Quoted(device.name8).c_str(), Quoted(device.name4).c_str(),
                    static_cast<unsigned>(device.levelMask), device.firstActiveLevel, device.enabled, device.groupId));
    ObjectEnd();
}

void CQJConfigurator::WriteLevels(CVarcConfigAPI& api)
{
    ObjectStart(kLevels, "LEVELTABLE_LEVEL-NAMES", "THIS IS The list of Levels in our router config", kCommentLabel,
                17);
    for (const CVarcConfigAPI::Level& level : api.GetLevelTable())
        Line(Format("CONFIG_LINE_LEVEL_ENTRY, %d, %s, %d", level.number, Quoted(level.name).c_str(),
                    level.signalFormat));
    ObjectEnd();
}

void CQJConfigurator::WriteGroupNames(CVarcConfigAPI& api)
{
    ObjectStart(kGroupNames, "GROUPTABLE_GROUP-NAMES",
                "THIS IS The list of group names for use as destinations & sources", kCommentLabel, 16);
    for (const CVarcConfigAPI::Group& group : api.GetGroupNameTable())
    {
        // The index itself is tested, not the number of groups, so a short table with one index of
        // 1024 is refused too.
        if (group.index > kMaxGroupIndex || group.index < 0)
            Refuse("group name table");
        Line(Format("CONFIG_LINE_GROUPNAME_ENTRY, %03d, %s, %03d", group.index, Quoted(group.name).c_str(),
                    group.extensionSize));
    }
    ObjectEnd();
}

// Serves categories and bins alike, with one object per list. A list without members still gets
// its object, with no data lines.
void CQJConfigurator::WriteMembers(const std::vector<CVarcConfigAPI::Members>& lists, int type, const char* label,
                                   const char* description)
{
    for (const CVarcConfigAPI::Members& list : lists)
    {
        // The limit applies to each list by itself, not to their sum.
        if (static_cast<int>(list.members.size()) > kMaxDevices)
            Refuse(std::string(description) + " table");
        ObjectStart(type, list.name, description, MemberLabel(label, list.name), list.id);
        for (int member : list.members)
            Line(Format("CONFIG_LINE_ROUTERDEVICE_LOOKUP, %d", member));
        ObjectEnd();
    }
}

void CQJConfigurator::WriteColorTable(CVarcConfigAPI& api)
{
    ObjectStart(kColourTable, "COLOR_TABLE", "THIS IS A the default color table for the control panel", kCommentLabel,
                21);
    // Without a colour table the object is still written, with an empty data part.
    if (const CColorObj* colours = api.GetColorTable())
    {
        if (colours->EntryCount() > kMaxColours)
            Refuse("colour table");
        for (const CColorObj::Entry& entry : colours->Entries())
            Line(Format("CONFIG_LINE_COLORTABLE, %03d, %03d, %03d, %s", entry.id, entry.colourOff, entry.colourOn,
                        Quoted(entry.name).c_str()));
    }
    ObjectEnd();
}

// Writes a fixed menu of three keys that does not depend on the read-out.
void CQJConfigurator::WriteSelectMenu(bool sources)
{
    // This is the control type within the entry line, not the object's type, which is
    // kLogicalMenu.
    const int type = sources ? 2 : 3;
    const int function = sources ? 21 : 22;
    ObjectStart(kLogicalMenu, sources ? "LMENU_SOURCE-SELECT-MENU" : "LMENU_DESTINATION-SELECT-MENU",
                sources ? "Logical Menu FOR SOURCE SELECTS" : "Logical Menu DESTINATION SELECTS", kCommentLabel,
                sources ? 19 : 20);
    // The fields follow the order of WriteLogicalMenuEntry. The first source key reads 0, -1, 1,
    // 2, 21, 21, then five times -1 and two zeros.
    for (int key = 0; key < 3; ++key)
        Line(Format("CONFIG_LINE_LMENU_ENTRY, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d", key, -1, key + 1,
                    type, function, function, -1, -1, -1, -1, -1, 0, 0));
    ObjectEnd();
}
