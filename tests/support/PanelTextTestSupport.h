/*
 * Carries panel-text sections between strings and the file classes, and holds the texts expected
 * for the shared sections. Written runs a writer on a temporary file and returns its bytes;
 * ParseText and ReadSectionText go the other way and put a text into a file for the parser to
 * read. The expected texts have bare line feeds, so they go through Crlf before they are compared
 * with bytes from disk. A whole panel text is built by joining the constants with the sections
 * under test.
 */
#pragma once

#include "CConfParse.h"
#include "CKorEditor.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <functional>
#include <string>

// Helpers for panel-text tests: texts as written with line feeds, compared
// as the CR LF bytes a panel text has on disk; a fixed writing date.
namespace PanelTextTest
{

// 14 November 2023, noon.
inline std::time_t FixedDay()
{
    // Noon in UTC, so the local date is still the 14th in time zones less than twelve hours ahead.
    // kNewFlashVersion spells out the same day and has to change with it.
    return 1699963200;
}

// Each line feed gets a carriage return, even one that already has it: "a\nb" becomes "a\r\nb",
// but "a\r\nb" becomes "a\r\r\nb". Pass text with bare line feeds, and only once.
inline std::string Crlf(const std::string& text)
{
    std::string result;
    for (char c : text)
    {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// What a section writer puts into a file, as bytes on disk.
inline std::string Written(const std::function<void(TextFileWriter&)>& write)
{
    // Declared before the writer, so the folder object outlives it.
    TestTempDir dir;
    TextFileWriter file;
    file.Open(dir.File("section.txt"));
    write(file);
    // Closed before the file is read back, so that the result holds the finished section.
    file.Close();
    return ReadWholeFile(dir.File("section.txt"));
}

// The shared sections as a new panel writes them on the fixed day.
constexpr const char* kBanner = "#\n"
                                "# Quorvale KOR Panel Configuration Data\n"
                                "#\n"
                                "#\n"
                                "\n"
                                "[CONFIG_DEFINITION_DATA_START]\n"
                                "\n";
// The blanks after the @ of SYSTEM_NAME belong to the expected bytes, whereas CUSTOMER_NAME has
// nothing after its @. An editor that strips trailing blanks would break the comparison.
constexpr const char* kNewFlashVersion = "[FLASH_VERSION_DATA_START]\n"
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
                                         "\n"
                                         "FILE_FORMAT:   @00.05\n"
                                         "CUSTOMER_NAME: @\n"
                                         "SYSTEM_NAME:   @                    \n"
                                         "FILE_DATE:     @11/14/2023\n"
                                         "FILE_REVISION: @1\n"
                                         "LOMA_NODE_ID:  @0\n"
                                         "\n";
// The section with both custom status flags off.
constexpr const char* kMiscFalse = "[VARC_MISC_DEFINITIONS_START]\n"
                                   "# This section tracks misc data used by VARC to help manage panels\n"
                                   "# This Section is completely ignored by jr4/zebconfig applications\n"
                                   "#\n"
                                   "CUSTOM_STATUS_SRC:    @FALSE\n"
                                   "CUSTOM_STATUS_DEST:   @FALSE\n"
                                   "\n";
// Each of the sixteen levels maps to itself: the first entry is 0000 and the last 0015. The comma
// after the last entry is part of the line.
constexpr const char* kIdentityLevelMap =
    "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
    "# LEVEL1, 2, 3, 4, 5, 6, 7, 8 INDEX IS LOGICAL, ENTRY IS PHYSICAL\n"
    "#\n"
    "# EX Place video and 3 levels of audio on levels 5-8\n"
    "#  EX -1,-1,-1,-1, 0, 1, 2, 3\n"
    "#\n"
    "# NOTE levels 1-8 are valid at this time.  9-16 are future\n"
    "#\n"
    "# L1   L2   L3   L4   L5   L6   L7   L8   L9  L10  L11  L12  L13  L14  L15  L16\n"
    "# -- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n"
    "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015,\n"
    "\n";
// Both exclude sections without entries, then the end marker, so this goes last in a joined text.
// The lone # lines and the runs of blank lines are compared too and must keep their number.
constexpr const char* kEmptyExcludesAndEnd = "#\n"
                                             "\n"
                                             "#\n"
                                             "#\n"
                                             "\n"
                                             "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]\n"
                                             "\n"
                                             "\n"
                                             "\n"
                                             "#\n"
                                             "\n"
                                             "#\n"
                                             "#\n"
                                             "\n"
                                             "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]\n"
                                             "\n"
                                             "\n"
                                             "\n"
                                             "\n"
                                             "[END_CONFIG_FILE]\n"
                                             "\n";

// Runs the editor's section loop over a text (line feeds as given).
inline int ParseText(CKorEditor& editor, const std::string& text)
{
    TestTempDir dir;
    // Written without Crlf, so a test that wants carriage returns in its input must put them
    // there.
    WriteWholeFile(dir.File("panel.txt"), text);
    TextFileReader reader;
    reader.Open(dir.File("panel.txt"));
    // parse is given a pointer to reader; being declared later, it is destroyed first and does not
    // outlive what it points to.
    CConfParse parse;
    parse.AttachFile(&reader);
    // The result is passed on unchanged, so a test can check it along with the editor's state.
    return editor.ParseConfigSections(parse);
}

// Runs one section reader over the text after its header.
inline void ReadSectionText(const std::string& text, const std::function<void(CConfParse&)>& read)
{
    // The text begins with the line after the section header, as a section reader is called once
    // the header has been consumed.
    TestTempDir dir;
    WriteWholeFile(dir.File("section.txt"), text);
    TextFileReader reader;
    reader.Open(dir.File("section.txt"));
    CConfParse parse;
    parse.AttachFile(&reader);
    // The parser and its file last only for this call; read must not keep the reference.
    read(parse);
}

} // namespace PanelTextTest
