/*
 * Turns the model's tables into one sectioned text file, written straight through from the header
 * block to the destination custom status. Write fixes the order of the sections, and each section
 * writer prints its titles through SectionStart, then its rows, then the gap of SectionEnd.
 * Several source and destination tables share a writer and differ just in the titles and the list
 * that Write passes. All output goes to the same open file, so the order of the calls is the
 * layout of the export. The expander controllers come from the application data, the other records
 * from the model.
 */
#include "CSrcDestExportWriter.h"

#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "TextFileWriter.h"

#include <algorithm>

namespace
{

constexpr int kShortRule = 66;
// The two link sections open with this longer rule; the header block and the other sections use
// the short one.
constexpr int kLongRule = 80;

// Quote changes the string it is given, so the by-value parameter is the working copy and the
// caller's name stays as it was.
std::string Quoted(std::string text)
{
    CConfNameFormatter().Quote(text);
    return text;
}

// Removes the padding in front of an address; as in Quoted, the caller's string stays unchanged.
std::string TrimmedLeft(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimLeading);
    return text;
}

// The ids of a side's members, ten to a line: "NEW, id, k1 ... k10" and
// then "CONT, k11 ...".
std::vector<std::string> MemberLines(int id, const std::vector<int>& members)
{
    std::vector<std::string> lines;
    std::string text = Format("NEW, %d", id);
    for (size_t i = 0; i < members.size(); ++i)
    {
        // A full line is put away only when another member follows, so ten members make one line
        // and no empty CONT. With id 3 and twelve members, i = 10 stores "NEW, 3" with the first
        // ten ids, and the last two go out as "CONT, k11, k12".
        if (i > 0 && i % 10 == 0)
        {
            lines.push_back(text);
            text = "CONT";
        }
        text += Format(", %d", members[i]);
    }
    // The line in progress is not stored yet at this point. A record without members also gets its
    // one line here, such as "NEW, 3".
    lines.push_back(text);
    return lines;
}

} // namespace

std::string CSrcDestExportWriter::IndexText(int index)
{
    // The width is a minimum, so 12345 stays 12345 and is not cut.
    return Format("%04d", index);
}

std::string CSrcDestExportWriter::CustomStatusSlots(const CustomStatus& status, int count, bool quoted)
{
    const auto shown = [quoted](const std::string& text)
    {
        return quoted ? Quoted(text) : text;
    };
    std::string slots;
    // The bound keeps the index inside the slot arrays when there are more levels than slots; a
    // count of zero gives an empty string.
    for (int slot = 0; slot < std::min(count, CustomStatus::kSlotCount); ++slot)
    {
        const auto at = static_cast<size_t>(slot);
        // Only a flag of exactly 1 counts as in use. Under another flag the slot's texts are not
        // shown, yet the slot keeps its place so that later pairs stay with their levels.
        const bool used = status.slotFlags[at] == 1;
        // Unquoted, the texts AB and C give "  AB , C , ". The closing comma is dropped only at
        // slot kSlotCount - 1, not at the last slot shown, so with a smaller count the result ends
        // in a comma.
        slots += "  " + shown(used ? status.texts8[at] : std::string()) + " , " +
                 shown(used ? status.texts4[at] : std::string()) +
                 (slot == CustomStatus::kSlotCount - 1 ? "  " : " , ");
    }
    return slots;
}

// Adds the newline itself, so callers pass text without one; rows written through Printf bring
// their own.
void CSrcDestExportWriter::Line(const std::string& text)
{
    file_.Write(text);
    file_.Write("\n");
}

void CSrcDestExportWriter::Rule(int length)
{
    Line(std::string(static_cast<size_t>(length), '#'));
}

// The order is rule, comment, bracketed section name. A null comment leaves its line out, whereas
// an empty string would still print an empty line.
void CSrcDestExportWriter::SectionStart(int ruleLength, const char* comment, const char* header)
{
    Rule(ruleLength);
    if (comment != nullptr)
        Line(comment);
    Line(header);
}

// The last row has already ended its line, so these two newlines leave two empty lines before the
// next section.
void CSrcDestExportWriter::SectionEnd()
{
    file_.Write("\n\n");
}

void CSrcDestExportWriter::Write(const Header& header)
{
    WriteHeader(header);
    WriteLevels();
    WriteExpanders();
    WriteAlternatePorts();
    WriteGroups(CJR4GroupTables::kGroupTable);
    WriteGroups(CJR4GroupTables::kGroup4Table);
    WriteLinks("# Dev Link Dest Mappings", "[DEST_DEVICE_LINK_LIST]", model_.DestLinks());
    WriteLinks("# Dev Link Source Mappings", "[SRC_DEVICE_LINK_LIST]", model_.SourceLinks());
    WriteCategories();
    WriteMembers("# Category Source Mappings", "[SRC_CATEGORY_EXTENSION]", "#Tag     Cat ID   Src ID's................",
                 "#------ -------- -------------------------", model_.SourceCategoryMembers(), false);
    // The true at the end makes WriteMembers print destination category ids; the other three
    // member lists print the id of the record itself.
    WriteMembers("# Category Destinations Mappings", "[DST_CATEGORY_EXTENSION]",
                 "#Tag     Cat ID   Dst ID's................", "#------ -------- -------------------------",
                 model_.DestCategoryMembers(), true);
    WriteBins("[BIN_SRC_NAMES_TABLE]", "#Src Bin ID  NAME  ", "#----------  -----------", true);
    WriteBins("[BIN_DEST_NAMES_TABLE]", "#Dest Bin ID  NAME  ", "#----------   -----------", false);
    WriteMembers("# Category Source Mappings", "[SRC_BIN_EXTENSION]", "#Tag     Bin ID   Src ID's................",
                 "#------ -------- -------------------------", model_.SourceBinMembers(), false);
    WriteMembers("# Bin Destinations Mappings", "[DST_BIN_EXTENSION]", "#Tag     Bin ID   Dst ID's................",
                 "#------ -------- -------------------------", model_.DestBinMembers(), false);
    WriteColours();
    WritePhysicalTable("[PHYS_SRC_TABLE]", model_.Sources());
    WritePhysicalTable("[PHYS_DST_TABLE]", model_.Destinations());
    WriteNameExtensions("# Extended Source Name Table", "[SRC_NAME_EXTENSION]", model_.Sources());
    WriteNameExtensions("# Extended Destination Name Table", "[DST_NAME_EXTENSION]", model_.Destinations());
    WriteSourceCustomStatus();
    WriteDestCustomStatus();
}

// Prints its titles and values directly, without SectionStart and SectionEnd. The widths in the
// formats are minimums: a shorter value is padded on the left, and a longer one is printed whole
// and pushes the rest of the row along.
void CSrcDestExportWriter::WriteHeader(const Header& header)
{
    Rule(kShortRule);
    Line("");
    Line("# Export Src/Dest List Settings");
    Line("");
    file_.Printf("# VARC %s\n\n", CVarcApp::kVersionText);
    Line("[DATASTORE]");
    Line("");
    Line("# DATASTORE DIRECTORY");
    Line("# -------------------------------------------------------------------------");
    file_.Printf("  %6s,\n\n", header.storeDirectory.c_str());
    Line("[JR_4]");
    Line("");
    Line("#  JR_4 Name       IP_ADDRESS    PORT");
    Line("# -----------     ------------  ------");
    // The port is the fixed number 5001, since Header carries none.
    file_.Printf(" %6s,    %4s,     %2d\n\n", header.controllerName.c_str(), header.controllerAddress.c_str(), 5001);
    Line("[DATE]");
    Line("");
    Line("# CREATION DATE");
    Line("# --------------");
    file_.Printf(" %6s,\n\n", header.date.c_str());
    Line("[REVISION]");
    Line("");
    Line("# Revision");
    Line("# --------");
    file_.Printf(" %3d\n\n", header.revision);
    Line("[FORMAT]");
    Line("");
    Line("# File Format");
    Line("# Version");
    Line("# -------");
    // The format version is a fixed text, unlike the revision above, which the caller can set in
    // Header.
    file_.Printf(" %3s\n\n", "1.0");
}

void CSrcDestExportWriter::WriteLevels()
{
    SectionStart(kShortRule, "# Level Table Definition", "[LEVEL_TABLE]");
    Line("# ");
    Line("# ");
    Line("#LEVEL        DEVICE LEVEL  LEVEL  DISC.");
    Line("#INDEX            NAME       ATTR  INPUT ROUTER FOLLOW");
    Line("#-----            ----       ----  ---- ------ ------");
    // One record serves for all positions. A position for which GetLevel returns 0 gets no row, so
    // the record is not printed with what an earlier position left in it.
    LevelConfigData level;
    for (int position = 0; position < model_.GetLevelCount(); ++position)
        if (model_.GetLevel(position, level) != 0)
            CJR4Editor::WriteLevelRowToFile(file_, level);
    SectionEnd();
}

void CSrcDestExportWriter::WriteExpanders()
{
    SectionStart(kShortRule, "# Expander controller list Definition", "[EXPANDER_CNTRL_LIST]");
    Line("# ");
    Line("# ");
    Line("#NAME         IP ADDRESS       PORT");
    Line("#-----        -------------    ---- ");
    // Entries with an empty name are passed over, so there can be fewer rows than entries in the
    // list.
    for (const CVarcAppData::ExpanderController& expander : TheAppData().expanderControllers)
        if (!expander.name.empty())
            file_.Printf(" %8s,   %2s,   %4d\n", Quoted(expander.name).c_str(), TrimmedLeft(expander.ipAddress).c_str(),
                         expander.port);
    SectionEnd();
}

void CSrcDestExportWriter::WriteAlternatePorts()
{
    SectionStart(kShortRule, "# Alternate JR4 Port", "[ALTERNATE_JR4_PORT]");
    Line("# ");
    Line("# ");
    Line("#NAME         IP ADDRESS       PORT");
    Line("#-----        -------------    ---- ");
    // Unlike the expander list, this one prints a row for each port, even for one with an empty
    // name.
    for (const AlternateJR4Port& port : model_.AlternatePorts())
        file_.Printf(" %8s,   %2s,   %4d\n", Quoted(port.name).c_str(), TrimmedLeft(port.ipAddress).c_str(), port.port);
    SectionEnd();
}

// The table id picks the titles and decides on sorting: kGroupTable gets the first form, and
// another value is treated as the four-character table.
void CSrcDestExportWriter::WriteGroups(int table)
{
    const bool eightCharacters = table == CJR4GroupTables::kGroupTable;
    if (eightCharacters)
    {
        // Has to come before the rows are read below. The four-character table is printed in the
        // order it already has.
        model_.Groups().Table(table).SortAscending();
        SectionStart(kShortRule, "# Group names list Table Definition", "[GROUP_NAMES_TABLE]");
        Line("#INDEX           NAME          NUMBER");
    }
    else
    {
        SectionStart(kShortRule, nullptr, "[GROUP_NAMES4_TABLE]");
        Line("#INDEX           NAME          NUMBER4");
    }
    Line("#-----      ---------------    ------");
    // The last column is extensionSize for both tables, whether the title above says NUMBER or
    // NUMBER4.
    for (const GroupName& group : model_.Groups().Table(table).Records())
        file_.Printf("%3d, %6s, %6d\n", group.id, Quoted(group.name).c_str(), group.extensionSize);
    SectionEnd();
}

void CSrcDestExportWriter::WriteLinks(const char* comment, const char* header, const CDeviceLinkMap& links)
{
    SectionStart(kLongRule, comment, header);
    Line("#" + std::string(52, ' '));
    Line("# Tag     Name   ID  LinkTo Name LinkTo ID");
    Line("# ------  ----   --  ----------- ---------");
    links.ForEach(
        [this](const DeviceLinkRecord& link)
        {
            // Records with a tag other than these two are left out, which is why the choice
            // between P and S below needs no third case.
            if (link.tag != DeviceLinkRecord::kTagP && link.tag != DeviceLinkRecord::kTagS)
                return;
            // The names go out unquoted here, unlike those in the group and category tables.
            file_.Printf("  %s, %8s, %d, %8s, %d\n", link.tag == DeviceLinkRecord::kTagP ? "P" : "S",
                         link.masterName.c_str(), link.masterId, link.linkToName.c_str(), link.linkToId);
        });
    SectionEnd();
}

void CSrcDestExportWriter::WriteCategories()
{
    SectionStart(kShortRule, nullptr, "[CATEGORY_NAMES_TABLE]");
    Line("#Src Cat ID  Dest Cat ID     NAME  ");
    Line("#----------  -----------     --------");
    // One name stands for two ids, the source id first. The destination id in the second column is
    // the one WriteMembers prints in the destination category rows.
    for (const CategoryName& category : model_.Categories().Records())
        file_.Printf("%3d, %3d, %8s\n", category.sourceId, category.destinationId, Quoted(category.name).c_str());
    SectionEnd();
}

void CSrcDestExportWriter::WriteMembers(const char* comment, const char* header, const char* tags, const char* dashes,
                                        const CMembershipList& list, bool destinationCategories)
{
    SectionStart(kShortRule, comment, header);
    Line(tags);
    Line(dashes);
    for (const MembershipRecord& record : list.Records())
    {
        int id = record.id;
        CategoryName category;
        // The record's id serves to look up the category, and the row then shows that category's
        // destinationId. If record 3 belongs to a category with destinationId 40, its line starts
        // with "NEW, 40". When the lookup returns 0, the record's own id is printed.
        if (destinationCategories && model_.GetCategoryName(record.id, category) != 0)
            id = category.destinationId;
        for (const std::string& text : MemberLines(id, record.members))
            Line(text);
    }
    SectionEnd();
}

void CSrcDestExportWriter::WriteBins(const char* header, const char* titles, const char* dashes, bool sources)
{
    SectionStart(kShortRule, nullptr, header);
    Line(titles);
    Line(dashes);
    // Source and destination bins share the record type BinSrcName, so one loop prints either
    // table.
    for (const BinSrcName& bin : sources ? model_.SourceBins().Records() : model_.DestBins().Records())
        file_.Printf("%3d, %8s\n", bin.binId, Quoted(bin.name).c_str());
    SectionEnd();
}

void CSrcDestExportWriter::WriteColours()
{
    SectionStart(kShortRule, "# Default Attributes Color Table", "[QJ32_DEF_ATTRB_COLORS]");
    Line("#");
    Line("# ID                     NAME                        Color ON    Color OFF");
    Line("# ------ ----------------------------------------   ----------  ------------");
    for (const CCfgColorAttrb& colour : model_.DefaultColours())
        file_.Printf("%3d, %8s, %3d, %3d\n", colour.id, Quoted(colour.name).c_str(), colour.colourOn, colour.colourOff);
    SectionEnd();
}

void CSrcDestExportWriter::WritePhysicalTable(const char* header, const CSrcDestDeviceList& list)
{
    SectionStart(kShortRule, nullptr, header);
    Line("#                                                 L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  "
         "L12  L13  L14  L15  L16");
    Line("# INDEX    NAME       SHORT     GRPID    GRPID4   SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC  "
         "SRC  SRC  SRC  SRC  SRC");
    Line("# -----  ---------    ------    -----    ------   ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  "
         "---  ---  ---  ---  ---");
    // Walks the used keys: -1 asks for the first, each key leads to the next, and -1 comes back at
    // the end. The device pointer below is used without a null test because the walk gives used
    // keys.
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceByKey(key);
        std::string row =
            Format("%3s ,   %8s ,  %4s   , %2d,    %2d", IndexText(device.key).c_str(), Quoted(device.longName).c_str(),
                   Quoted(device.shortName).c_str(), device.group, device.shortGroup);
        // One column per entry in levels, and only whether the entry is -1 matters: -1 prints F,
        // and another number, 0 included, prints T. Levels of 0 and -1 add ",   T,   F" to the
        // row.
        for (const int level : device.levels)
            row += Format(", %3s", level != -1 ? "T" : "F");
        Line(row);
    }
    SectionEnd();
}

void CSrcDestExportWriter::WriteNameExtensions(const char* comment, const char* header, const CSrcDestDeviceList& list)
{
    SectionStart(kShortRule, comment, header);
    Line("#" + std::string(52, ' '));
    Line("# INDEX                             ALIAS                                                      DESCRIPTION");
    Line("# ------  --------------------------------------------------------      "
         "-----------------------------------------------------");
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceByKey(key);
        // A device with neither text is left out, so this table can be shorter than the physical
        // one. With one text present, the other is still printed, from an empty string. The index
        // is the plain key, 7 and not 0007.
        if (!device.extraText.empty() || !device.description.empty())
            file_.Printf("   %d ,  %8s ,    %4s\n", device.key, Quoted(device.extraText).c_str(),
                         Quoted(device.description).c_str());
    }
    SectionEnd();
}

void CSrcDestExportWriter::WriteSourceCustomStatus()
{
    SectionStart(kShortRule, "# Sources Custom Status", "[SRC_CUSTOM_STATUS]");
    std::string names = "#               ";
    std::string titles = "# INDEX  DEV_INDEX   ";
    std::string dashes = "# -----  ----------  ";
    for (int position = 0; position < model_.GetLevelCount(); ++position)
    {
        // The three title lines grow together, one column per level. The fixed pieces for titles
        // and dashes are 22 characters wide, and a level name of seven characters gives the same:
        // 1 + 7 + 14.
        names += " " + model_.GetLevelName(position) + std::string(14, ' ');
        titles += " 8 CHAR, 4 CHAR       ";
        dashes += " ------- -------      ";
    }
    Line(names);
    Line(titles);
    Line(dashes);
    for (const CustomStatus& status : model_.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records())
    {
        // Records with index -1 are passed over, here and in the destination table.
        if (status.index == -1)
            continue;
        // Passing the level count gives the row as many pairs as the titles have columns, up to
        // kSlotCount.
        const std::string slots = CustomStatusSlots(status, model_.GetLevelCount(), true);
        Line(Format("  %4d, %4d,       ", status.index, status.deviceIndex) + Format("%3s", slots.c_str()));
    }
    SectionEnd();
}

void CSrcDestExportWriter::WriteDestCustomStatus()
{
    SectionStart(kShortRule, "# Destinations Custom Status", "[DST_CUSTOM_STATUS]");
    Line("#                        Level    ");
    Line("# INDEX  DEV_INDEX 8 CHAR, 4 CHAR  ");
    Line("# -----  ---------- ------- -------  ");
    for (const CustomStatus& status : model_.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records())
    {
        if (status.index == -1)
            continue;
        // A destination shows its first pair of texts only, taken directly and without the look at
        // slotFlags that CustomStatusSlots makes for sources.
        const std::string slot = "       " + Quoted(status.texts8[0]) + " , " + Quoted(status.texts4[0]);
        Line(Format("  %4d, %4d, ", status.index, status.deviceIndex) + Format("%3s", slot.c_str()));
    }
    SectionEnd();
}
