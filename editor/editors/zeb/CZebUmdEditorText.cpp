/*
 * Writes the ZEB-UMD's configuration text and reads its display section back. WriteConfigText
 * emits the sections in a fixed order, with all sources first and the display entries after them.
 * Each display entry is a content line, holding a label or a destination, followed by a flags line
 * with colour, flashing and cell range. When reading, ReadDisplaySection sorts lines by their
 * first field and keeps separate counters for content and flags, which tie both to the same
 * section. Cells are counted from 1 in the text and from 0 in memory, and a minus sign on a cell
 * number means the LED bar is off.
 */
#include "CZebUmdEditor.h"

#include "CConfParse.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "Format.h"
#include "TextFileWriter.h"
#include "ZebDeviceLine.h"
#include "ZebText.h"

#include <algorithm>
#include <array>

namespace
{
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\zebumdedittemp.txt";
constexpr int kBlankColumns = 16;
constexpr int kLevels = 16;
constexpr int kTrailingFields = 11;
constexpr int kLeastEntries = 3;
constexpr int kLeastTallyLines = 3;
constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kFlagsFields = 18;
constexpr std::size_t kTallyFields = 7;
constexpr const char* kFiller =
    "XXXXXXXX, -1 ,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1";

// Pads only; text longer than the width is returned whole, so LabelLine cuts the label first.
std::string PadRight(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The name, an empty field, five values and eleven -1 fields.
std::string FlagsLine(const std::string& name, const std::array<int, 5>& values)
{
    // The result has 1 + 1 + 5 + 11 = 18 fields, the least ReadFlagsLine accepts, with the five
    // values in fields 2 to 6.
    std::string line = PadRight(name, kLabelWidth) + ",    ,";
    for (std::size_t value = 0; value < values.size(); ++value)
        line += (value == 0 ? "" : ",") + PadRight(std::to_string(values[value]), 4);
    for (int field = 0; field < kTrailingFields; ++field)
        line += ", -1 ";
    return line;
}

std::string BlankFlagsLine(const std::string& name = "    ")
{
    return FlagsLine(name, {-1, -1, -1, -1, -1});
}

// The sixteen -1 levels are what makes ReadContentLine take the line for a label; a destination
// has at least one other value there. Labels are cut to 8 characters.
std::string LabelLine(const std::string& label)
{
    std::string line = PadRight(label.substr(0, kLabelWidth), kLabelWidth) + ",    ";
    for (int level = 0; level < kLevels; ++level)
        line += ",-1  ";
    return line;
}

std::string SectionFlags(const CZebUmdSection& section)
{
    const int first = section.FirstCell() + 1;
    const int last = section.LastCell() + 1;
    // The sign carries the LED state. Cells 10 to 19 are written as 11, 11, 20 with the bar on and
    // as 11, -11, -20 with it off.
    const int sign = section.ledBar ? 1 : -1;
    return FlagsLine("Flags", {section.colour, section.flashing, first, sign * first, sign * last});
}

// A number field; empty or not a number reads as -1.
int Number(const std::vector<std::string>& fields, std::size_t index)
{
    int value = -1;
    return index < fields.size() && CPanelLineReader::ToInt(fields[index], value) ? value : -1;
}

// An LED-range value of the line; one that names a cell beyond the display
// reads as none given, as the text written for it gives it back.
int LedValue(const std::vector<std::string>& fields, std::size_t index)
{
    const int value = Number(fields, index);
    return value < -CZebUmdSectionList::kCells || value > CZebUmdSectionList::kCells ? 0 : value;
}

// An LED-range value: the cell it names, and whether it puts the bar off.
int LedCell(int value, bool& off)
{
    // Undoes the sign and the counting from 1: 11 gives cell 10 with the bar on, -11 gives cell 10
    // with it off. Zero gives cell 0 and does not count as off.
    off = value < 0;
    return value < 0 ? -value - 1 : std::max(value - 1, 0);
}
} // namespace

void CZebUmdEditor::WriteConfigText(TextFileWriter& text, const std::string& name)
{
    deviceName = name;
    WriteFileBanner(text);
    // The node number has to be fetched before the flash version section, which writes it.
    nodeId = StoredNodeId(name);
    WriteFlashVersionSection(text, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteMiscDefinitions(text);
    WriteLogicalToPhysicalSection(text);
    WriteSourceSection(text);
    WriteDisplaySection(text);
    WriteEndOfFile(text);
}

int CZebUmdEditor::WriteConfigFile(const std::string& path, const std::string& name)
{
    // An empty path falls back to the default text file.
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

// Every source of the installation, whatever the display shows.
void CZebUmdEditor::WriteSourceSection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kSourceHeader);
    ZebText::DeviceComments(text);
    const CSrcDestDeviceList& sources = Model().Sources();
    for (int key = sources.GetNextUsedKey(-1); key != -1; key = sources.GetNextUsedKey(key))
    {
        if (const CSrcDestDeviceDef* device = sources.GetDeviceByKey(key))
            ZebText::Line(text, ZebDeviceLine::LeftKeyLine(*device));
    }
    // With no sources at all, one blank device line stands in for the list.
    if (sources.GetUsedCount() == 0)
        ZebText::Line(text, ZebDeviceLine::BlankLine(kBlankColumns));
    WriteSourceCustomStatusList(text);
    ZebText::EmptyLines(text, 1);
}

// One entry (content and flags line) per used display section, fillers up
// to three entries, then the tally placeholders.
void CZebUmdEditor::WriteDisplaySection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kOutputHeader);
    ZebText::Line(text, "# Section, Label, flag1, flag2, flag3, flag4, flag5...");
    ZebText::Line(text, "#                 <alternatively, level number if a destination device is assigned to the "
                        "display");
    ZebText::Line(text,
                  "#-------,----,----,----,----,----,----,----,----,----,----,----,----,----,----,----,----,----");
    int entries = 0;
    for (int index = display_.NextUsed(-1); index != -1; index = display_.NextUsed(index), ++entries)
        WriteEntry(text, *display_.At(index));
    // Two used sections, for example, are followed by one filler pair.
    for (; entries < kLeastEntries; ++entries)
    {
        ZebText::Line(text, kFiller);
        ZebText::Line(text, BlankFlagsLine());
    }
    // One line per used tally section, but at least three. The lines hold only -1 values, so of
    // the tally line just the number of sections reaches the text.
    const int tallyLines = std::max(tally_.UsedCount(), kLeastTallyLines);
    for (int line = 0; line < tallyLines; ++line)
        ZebText::Line(text, BlankFlagsLine("T-all-yy"));
    WriteDestCustomStatusList(text);
    ZebText::EmptyLines(text, 2);
}

// A section whose destination is gone is written as an empty label with
// its own flags, so that the sections after it keep their flags.
void CZebUmdEditor::WriteEntry(TextFileWriter& text, const CZebUmdSection& section)
{
    const std::string shown = section.Text();
    const CSrcDestDeviceDef* device = Model().Destinations().GetDeviceByKey(section.deviceKey);
    // Empty text is tested before the kind, so a device section without a name is written as an
    // empty label and still gets its flags line.
    if (section.sourceKind == CZebUmdSection::kShowsLabel || shown.empty())
        ZebText::Line(text, LabelLine(shown));
    else if (section.sourceKind != CZebUmdSection::kShowsDevice)
    {
        ZebText::Line(text, kFiller);
        ZebText::Line(text, BlankFlagsLine());
        return;
    }
    else if (section.deviceKey == -1)
        return;
    else
        ZebText::Line(text, device != nullptr ? ZebDeviceLine::LeftKeyLine(*device) : LabelLine(""));
    ZebText::Line(text, SectionFlags(section));
}

bool CZebUmdEditor::KnowsSection(const std::string& header) const
{
    return header == ZebText::kOutputHeader || CKorEditor::KnowsSection(header);
}

void CZebUmdEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    // The header handled here has to be the one KnowsSection adds to the base class's own.
    if (header == ZebText::kOutputHeader)
        ReadDisplaySection(parse);
    else
        CKorEditor::ReadSection(header, parse);
}

// Content lines and flags lines pair by their order: the k-th of each
// describe display section k.
void CZebUmdEditor::ReadDisplaySection(CConfParse& parse)
{
    // Both lines are emptied first, so the default halves do not mix with what is read.
    display_.Reset();
    tally_.Reset();
    int content = 0;
    int flags = 0;
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 2)
            continue;
        // The search is case-sensitive. Labels entered in the dialog are stored in capitals, so a
        // label FLAGS is still read as content.
        if (fields[0].find("Flags") != std::string::npos)
            ReadFlagsLine(fields, flags);
        else if (fields[0].find("Tally") != std::string::npos)
            ReadTallyLine(fields);
        else
            ReadContentLine(fields, content);
    }
}

void CZebUmdEditor::ReadContentLine(const std::vector<std::string>& fields, int& content)
{
    bool device = false;
    // Levels are fields 2 to 17. Number gives -1 for an empty or unreadable field, so such a field
    // does not turn a label into a device.
    for (std::size_t level = 2; level < std::min(fields.size(), std::size_t{kLevels + 2}); ++level)
        device = device || Number(fields, level) != -1;
    CZebUmdSection* section = display_.At(content);
    if (section == nullptr)
        return;
    if (!device)
    {
        section->sourceKind = CZebUmdSection::kShowsLabel;
        // A label written as the start of a comment or a header would take
        // its line out of the section: it is read as no label.
        section->label = CPanelLineReader::StartsAsData(fields[0]) ? fields[0] : std::string();
        ++content;
        return;
    }
    const int key =
        Model().Destinations().FindKeyByTrimmedName(fields[0], CSrcDestDeviceList::TrimmedNameRule::kPanelText);
    if (key == -1)
        return;
    section->deviceKey = key;
    section->deviceName = fields[0];
    section->sourceKind = CZebUmdSection::kShowsDevice;
    ++content;
}

void CZebUmdEditor::ReadFlagsLine(const std::vector<std::string>& fields, int& flags)
{
    // Short lines and lines beyond the last section are ignored without advancing the counter.
    if (fields.size() < kFlagsFields || display_.At(flags) == nullptr)
        return;
    bool firstOff = false;
    bool lastOff = false;
    // Fields 5 and 6 hold the signed range: -11 and -20 become cells 10 and 19 with the bar off.
    const int first = LedCell(LedValue(fields, 5), firstOff);
    const int last = LedCell(LedValue(fields, 6), lastOff);
    const bool lastGiven = LedValue(fields, 6) != 0;
    display_.SetRange(flags, first, last);
    CZebUmdSection& section = *display_.At(flags);
    // The last cell's sign decides about the bar; the first cell's sign counts only if field 6
    // reads as 0, meaning none given.
    section.ledBar = !(lastGiven ? lastOff : firstOff);
    // The number is stored unchecked; CellColour shows unlisted ones as red.
    section.colour = Number(fields, 2);
    section.flashing = Number(fields, 3);
    ++flags;
}

void CZebUmdEditor::ReadTallyLine(const std::vector<std::string>& fields)
{
    // In a tally line field 1 holds the label, and -1 there marks a line without one.
    if (fields.size() < kTallyFields || fields[1] == "-1")
        return;
    bool firstOff = false;
    bool lastOff = false;
    const int first = LedCell(Number(fields, 5), firstOff);
    const int last = LedCell(Number(fields, 6), lastOff);
    // No section is named here: -1 is passed in, and the index SetRange returns tells which one to
    // fill.
    const int index = tally_.SetRange(-1, first, last);
    CZebUmdSection* section = tally_.At(index);
    if (section == nullptr)
        return;
    // Unlike in a flags line, a minus on either value puts the bar off.
    section->ledBar = !(firstOff || lastOff);
    section->label = fields[1];
    section->sourceKind = CZebUmdSection::kShowsLabel;
    section->colour = Number(fields, 2);
    section->flashing = Number(fields, 3);
}
