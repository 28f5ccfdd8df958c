// The sections that every panel text shares, as the panel base writes and
// reads them: banner, flash version, level map, terminator, custom-status
// lists, pass code and keypad orientation.

#include "CConfParse.h"
#include "CKorEditor.h"
#include "CPanelLineReader.h"
#include "Format.h"
#include "TextFileWriter.h"

#include <cstdlib>

namespace
{

// Turns the panel's members and the model's custom-status tables into section text, and fills the
// members again from text. The writers put out fixed heading and remark lines and then the values.
// A custom-status list gets its start line when the first text turns up, so a list without texts
// adds nothing to the file. The readers loop over a CPanelLineReader, pass over lines that lack
// the expected form and store the rest in members such as passcode and levelMap.
constexpr const char* kTitle = "Quorvale KOR Panel Configuration Data";
constexpr int kSystemNameWidth = 20;
constexpr int kLevelFieldWidth = 4;
constexpr int kLowestLevel = -1;
constexpr int kHighestLevel = 15;

// The start and end lines have the shape WriteStatusLine gives a data line: eight characters, four
// characters, then sixteen columns of width four, here all -1.
constexpr const char* kStatusStart =
    "STAT    ,STAT,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,"
    "  -1,  -1\n";
constexpr const char* kStatusEnd =
    "ENDSTAT ,ENST,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,"
    "  -1,  -1\n";

using Columns = std::array<int, CustomStatus::kSlotCount>;

// The widths are minimums: short texts are filled with blanks on the right, longer ones are not
// cut. "CAM" and "CM" with 5 in the first column and -1 in the second begin the line "CAM     ,CM
// ,   5,  -1".
void WriteStatusLine(TextFileWriter& file, const std::string& text8, const std::string& text4, const Columns& columns)
{
    file.Printf("%-8s,%-4s", text8.c_str(), text4.c_str());
    for (int column : columns)
        file.Printf(",%4d", column);
    file.Write("\n");
}

// One line per distinct text of the entry's levels, in level order; a
// line's columns carry the device index on every level with its text.
bool WriteSourceStatusEntry(TextFileWriter& file, const CustomStatus& entry, bool& started)
{
    // Marks the levels whose text already stands in a written line, so that a text coming back on
    // a later level gets no second line. With "A", "B", "A" on the first three levels and device
    // index 5, line A begins 5, -1, 5 and line B begins -1, 5, -1.
    std::array<bool, CustomStatus::kSlotCount> covered{};
    bool wrote = false;
    for (size_t level = 0; level < covered.size(); ++level)
    {
        if (entry.texts8[level].empty() || covered[level])
            continue;
        Columns columns;
        columns.fill(-1);
        for (size_t later = level; later < covered.size(); ++later)
        {
            // The eight-character text alone decides which levels share a line; the four-character
            // text is taken from the first of them.
            if (entry.texts8[later] == entry.texts8[level])
            {
                columns[later] = entry.deviceIndex;
                covered[later] = true;
            }
        }
        // The flag belongs to the calling list and lasts from entry to entry, which keeps the
        // start line to one per list.
        if (!started)
            file.Write(kStatusStart);
        started = true;
        WriteStatusLine(file, entry.texts8[level], entry.texts4[level], columns);
        wrote = true;
    }
    return wrote;
}

// The first level with a text settles the whole entry: one line is written, with the device index
// in every column, also for levels whose own text is empty or different.
bool WriteDestStatusEntry(TextFileWriter& file, const CustomStatus& entry, bool& started)
{
    for (size_t level = 0; level < entry.texts8.size(); ++level)
    {
        if (entry.texts8[level].empty())
            continue;
        Columns columns;
        columns.fill(entry.deviceIndex);
        if (!started)
            file.Write(kStatusStart);
        started = true;
        WriteStatusLine(file, entry.texts8[level], entry.texts4[level], columns);
        return true;
    }
    return false;
}

// A level line: sixteen fields of one to four characters, each followed
// by ","; false when the line has not that form.
bool SplitLevelLine(const std::string& line, std::array<std::string, CVarcEditor::kLevelCount>& fields)
{
    size_t start = 0;
    for (std::string& field : fields)
    {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos || comma == start || comma - start > kLevelFieldWidth)
            return false;
        field = line.substr(start, comma - start);
        start = comma + 1;
    }
    // Whatever follows the sixteenth comma is not looked at. On an earlier false the array may be
    // partly filled, so the caller must not use it.
    return true;
}

// Takes out blanks and tabs inside the text as well as at its ends: "- 1" becomes "-1".
std::string WithoutBlanks(const std::string& text)
{
    std::string result;
    for (char c : text)
    {
        if (c != ' ' && c != '\t')
            result += c;
    }
    return result;
}

} // namespace

void CKorEditor::WriteFileBanner(TextFileWriter& file) const
{
    WriteConfigHeader(file, kTitle);
}

void CKorEditor::WriteEndOfFile(TextFileWriter& file) const
{
    WriteSectionLine(file, "[END_CONFIG_FILE]");
}

// The unnamed fifth parameter is the date the callers pass; it is ignored, and FILE_DATE gets the
// day of writing from TodayText.
void CKorEditor::WriteFlashVersionSection(TextFileWriter& file, const std::string& customer, const std::string& format,
                                          const std::string& system, const std::string&, const std::string& revision,
                                          const std::string& node)
{
    // Must run before nodeId is read below.
    LookupNodeId();
    // The member wins when it starts with a number other than zero. An empty text, "0" or plain
    // letters make atoi return 0, and the caller's node is written instead.
    const std::string writtenNode = std::atoi(nodeId.c_str()) != 0 ? nodeId : node;
    std::string paddedSystem = CPanelLineReader::WithoutAtSigns(system);
    // The size test keeps resize from cutting a longer name. Padding comes after WithoutAtSigns,
    // so the width counts what is really written.
    if (paddedSystem.size() < kSystemNameWidth)
        paddedSystem.resize(kSystemNameWidth, ' ');
    file.Write("[FLASH_VERSION_DATA_START]\n"
               "#  The following fields are REQUIRED\n"
               "#  The format for this section is a FIELD LABEL followed by FIELD DATA.\n"
               "#  The FIELD LABEL must have a ':' as the last character.\n"
               "#  The FIELD DATA must start with a '@' char and be no longer than 20 chars\n"
               "#\n"
               "#  FILE_FORMAT:   @XX.XX\n"
               "#  CUSTOMER_NAME: @AAAAAAAAAAAAAAAAAAAA\n"
               "#  SYSTEM_NAME:   @AAAAAAAAAAAAAAAAAAAA\n"
               "#  FILE_DATE:     @MM/DD/YYYY\n"
               "#  FILE_REVISION: @XX\n"
               "#  LOMA_NODE_ID:  @XXX\n"
               "\n");
    file.Printf("FILE_FORMAT:   @%s\n", CPanelLineReader::WithoutAtSigns(format).c_str());
    file.Printf("CUSTOMER_NAME: @%s\n", customer.c_str());
    file.Printf("SYSTEM_NAME:   @%s\n", paddedSystem.c_str());
    file.Printf("FILE_DATE:     @%s\n", CPanelLineReader::WithoutAtSigns(TodayText()).c_str());
    file.Printf("FILE_REVISION: @%s\n", CPanelLineReader::WithoutAtSigns(revision).c_str());
    file.Printf("LOMA_NODE_ID:  @%s\n", CPanelLineReader::WithoutAtSigns(writtenNode).c_str());
    file.Write("\n");
}

// Joins device and model with a dot for the system name: five and three characters make nine,
// which the section writer fills up to twenty.
void CKorEditor::WriteFlashVersionFromParts(TextFileWriter& file, const std::string& customer,
                                            const std::string& format, const std::string& device,
                                            const std::string& model, const std::string& date,
                                            const std::string& revision, const std::string& node)
{
    WriteFlashVersionSection(file, customer, format, device + "." + model, date, revision, node);
}

void CKorEditor::WriteFlashVersion(TextFileWriter& file)
{
    WriteFlashVersionSection(file, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
}

void CKorEditor::ReadFlashVersionSection(CConfParse& parse)
{
    // Ties each label to the member it fills. A label missing from the text leaves its member as
    // it was, one given twice keeps the last value, and an unknown one is ignored.
    const std::pair<const char*, std::string*> fields[] = {
        {"FILE_FORMAT", &fileFormat}, {"CUSTOMER_NAME", &customerName}, {"SYSTEM_NAME", &systemName},
        {"FILE_DATE", &fileDate},     {"FILE_REVISION", &fileRevision}, {"LOMA_NODE_ID", &nodeId}};
    CPanelLineReader reader(parse);
    std::string line;
    while (reader.NextLine(line))
    {
        std::string label;
        std::string value;
        if (!CPanelLineReader::SplitLabelLine(line, label, value))
            continue;
        for (const auto& [name, target] : fields)
        {
            if (label == name)
                *target = value;
        }
    }
}

void CKorEditor::WriteLogicalToPhysicalSection(TextFileWriter& file) const
{
    file.Write("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
               "# LEVEL1, 2, 3, 4, 5, 6, 7, 8 INDEX IS LOGICAL, ENTRY IS PHYSICAL\n"
               "#\n"
               "# EX Place video and 3 levels of audio on levels 5-8\n"
               "#  EX -1,-1,-1,-1, 0, 1, 2, 3\n"
               "#\n"
               "# NOTE levels 1-8 are valid at this time.  9-16 are future\n"
               "#\n"
               "# L1   L2   L3   L4   L5   L6   L7   L8   L9  L10  L11  L12  L13  L14  L15  L16\n"
               "# -- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n");
    // The zero padding counts the sign, so 3 is written as "0003" and -1 as "-001". Both fit the
    // four characters that SplitLevelLine accepts.
    for (int entry : levelMap)
        file.Printf("%04d,", entry);
    file.Write("\n\n");
}

// Entries outside -1..15 would name no physical level; they become -1.
void CKorEditor::ReadLogicalToPhysicalSection(CConfParse& parse)
{
    // Without this, levels the text does not give would keep the entries of the panel read before.
    levelMap.fill(-1);
    CPanelLineReader reader(parse);
    std::string line;
    while (reader.NextLine(line))
    {
        std::array<std::string, kLevelCount> fields;
        if (!SplitLevelLine(line, fields))
            continue;
        for (size_t level = 0; level < fields.size(); ++level)
        {
            int value = 0;
            // A blank field keeps what the level has: -1, or the value of an earlier level line in
            // the same section.
            if (WithoutBlanks(fields[level]).empty())
                continue;
            CPanelLineReader::ToInt(WithoutBlanks(fields[level]), value);
            levelMap[level] = value >= kLowestLevel && value <= kHighestLevel ? value : -1;
        }
    }
    // Runs also when no level line was found, since the map was reset above in any case.
    UpdateLogicalPhysicalButton();
}

void CKorEditor::WriteSourceCustomStatusList(TextFileWriter& file) const
{
    WriteSourceCustomStatusList(file, model_->CustomStatusTable(CJR4Editor::kCustomStatusSources).Records());
}

// Takes the records from the caller and writes them in the order given, so a list rearranged by
// OrderSourceCustomStatus can be passed in place of the model's table.
void CKorEditor::WriteSourceCustomStatusList(TextFileWriter& file, const std::vector<CustomStatus>& records)
{
    bool started = false;
    bool anyText = false;
    for (const CustomStatus& entry : records)
    {
        // The writer stands before the ||, so it is called for every entry with an index; the
        // other way round, entries after the first with text would be skipped.
        if (entry.index != -1)
            anyText = WriteSourceStatusEntry(file, entry, started) || anyText;
    }
    if (anyText)
        file.Write(kStatusEnd);
}

void CKorEditor::WriteDestCustomStatusList(TextFileWriter& file) const
{
    bool started = false;
    bool anyText = false;
    for (const CustomStatus& entry : model_->CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records())
    {
        if (entry.index != -1)
            anyText = WriteDestStatusEntry(file, entry, started) || anyText;
    }
    // The end line depends on the same condition as the start line, a text having been written, so
    // the two appear together or not at all.
    if (anyText)
        file.Write(kStatusEnd);
}

void CKorEditor::WritePasswordSection(TextFileWriter& file) const
{
    file.Write("[PANEL_PASSWORD_DEF]\n#\n# Pass  \n# Code  ,Enable  \n# ----  ,----,--------\n");
    // A code shorter than three characters is filled with blanks on the left, "12" becoming " 12";
    // a longer one is written whole.
    file.Printf("%3s,%s\n\n\n", passcode.c_str(), passcodeEnabled != 0 ? "ENABLE" : "DISABLE");
}

// Returns 1 as soon as a code is accepted, leaving later lines unread. Without a code it returns 2
// if the reader has reached its end and 0 otherwise, and the members stay unchanged.
int CKorEditor::ReadPasswordSection(CConfParse& parse)
{
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    while (reader.NextFields(fields))
    {
        if (fields.empty())
            continue;
        // The code is written as a C string: a zero byte ends it there, and
        // the blanks before that byte would not be read back.
        const std::string code = CPanelLineReader::Trim(fields[0].substr(0, fields[0].find('\0')));
        // A code written as the start of a comment or a header would be lost.
        if (!CPanelLineReader::StartsAsData(Format("%3s", code.c_str())))
            continue;
        passcode = code;
        // A line with the code alone leaves the enable state as it was; any second field other
        // than "ENABLE" switches it off.
        if (fields.size() > 1)
            passcodeEnabled = fields[1] == "ENABLE" ? 1 : 0;
        return 1;
    }
    return reader.ReachedEnd() ? 2 : 0;
}

void CKorEditor::WriteKeypadOrientation(TextFileWriter& file) const
{
    WriteKeypadOrientationSection(file, keypadOrientation);
}

// An empty text stands for the panel's own orientation; the member itself is not changed.
void CKorEditor::WriteKeypadOrientationAs(TextFileWriter& file, const std::string& text) const
{
    WriteKeypadOrientationSection(file, text.empty() ? keypadOrientation : text);
}
