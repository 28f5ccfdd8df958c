/*
 * Builds the fixed comment lines, headers and sample rows of a panel text as strings, so that a
 * test can join them in file order into the whole text it expects. Arguments go in as given,
 * without padding, trimming or checks, so a caller has to hand over the exact columns. Blank lines
 * and trailing blanks are part of the result and count in a comparison. The functions keep no
 * state; the level ruler and the repeat helper are the pieces they share.
 */
#pragma once

#include <string>

// Pieces of the panel texts, typed from the text formats, from which the
// tests put their expected texts together. Every line ends in "\n" (the
// stored form; the written file has CR LF).
namespace KorGoldenText
{
// A count of zero or less gives an empty string, so Placeholder(0) is just the eight blanks and
// the line end.
inline std::string Repeat(const std::string& text, int count)
{
    std::string repeated;
    for (int index = 0; index < count; ++index)
        repeated += text;
    return repeated;
}

inline std::string Banner()
{
    return "#\n# Quorvale KOR Panel Configuration Data\n#\n#\n\n[CONFIG_DEFINITION_DATA_START]\n\n";
}

// systemName as written: already padded to at least 20 characters.
inline std::string FlashVersion(const std::string& systemName, const std::string& date, const std::string& node = "0")
{
    // Each of the three values follows directly on the "@" that ends the literal before it; with
    // the default node the last line reads "LOMA_NODE_ID:  @0".
    return "[FLASH_VERSION_DATA_START]\n"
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
           "SYSTEM_NAME:   @" +
           systemName +
           "\n"
           "FILE_DATE:     @" +
           date +
           "\n"
           "FILE_REVISION: @1\n"
           "LOMA_NODE_ID:  @" +
           node + "\n\n";
}

inline std::string Misc(bool source = false, bool destination = false)
{
    // The first literal is made a std::string because "+" cannot join a literal with the const
    // char* that the conditional yields.
    return std::string("[VARC_MISC_DEFINITIONS_START]\n"
                       "# This section tracks misc data used by VARC to help manage panels\n"
                       "# This Section is completely ignored by jr4/zebconfig applications\n"
                       "#\n"
                       "CUSTOM_STATUS_SRC:    @") +
           (source ? "TRUE" : "FALSE") + "\nCUSTOM_STATUS_DEST:   @" + (destination ? "TRUE" : "FALSE") + "\n\n";
}

// The default line maps each of the 16 levels to itself: the first entry is 0000, the last 0015,
// and a comma follows that one too. A line passed in comes without its line end, which is added
// here together with a blank line.
inline std::string LevelMap(const std::string& line = "0000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,"
                                                      "0011,0012,0013,0014,0015,")
{
    return "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n"
           "# LEVEL1, 2, 3, 4, 5, 6, 7, 8 INDEX IS LOGICAL, ENTRY IS PHYSICAL\n"
           "#\n"
           "# EX Place video and 3 levels of audio on levels 5-8\n"
           "#  EX -1,-1,-1,-1, 0, 1, 2, 3\n"
           "#\n"
           "# NOTE levels 1-8 are valid at this time.  9-16 are future\n"
           "#\n"
           "# L1   L2   L3   L4   L5   L6   L7   L8   L9  L10  L11  L12  L13  L14  L15  L16\n"
           "# -- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n" +
           line + "\n\n";
}

inline std::string LevelRuler()
{
    return "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16\n"
           "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n";
}

inline std::string Sources()
{
    return "[ROUTER_SOURCE_DEFINITIONS_START]\n# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n" + LevelRuler();
}

// The DYM destination section repeats the source section's comments.
inline std::string DymOutputs()
{
    return "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n" + LevelRuler();
}

inline std::string Outputs()
{
    return "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n# Name  ,Name, Dest\n#  8    , 4  ,  #  \n# ----  ,----, ----\n" +
           LevelRuler();
}

inline std::string KeySection(const std::string& header)
{
    return header +
           "\n# Name  ,Name, Button  ,  Fix button\n#  8    , 4  , Assigned,  assignment\n# ----  ,----, --------\n";
}

// The two forms differ by a single blank in the last ruler line: the DYM form has none after the
// second comma.
inline std::string Keypad(const std::string& header, bool dymForm)
{
    return header +
           "\n#\n# These keys are assigned from left ot right - top to bottom.\n# Name  ,Name\n#  8    , 4  , Unit\n" +
           (dymForm ? "# ----  ,----,--------\n" : "# ----  ,----, --------\n");
}

// Eight blanks and commas times "," with four blanks.
inline std::string Placeholder(int commas)
{
    return std::string(8, ' ') + Repeat(",    ", commas) + "\n";
}

// The names fill their 8 and 4 columns, and each of the 16 levels adds a comma and a right-aligned
// -1 in 4 columns: 13 + 16 * 5 = 93 characters before the line end.
inline std::string Nothing()
{
    return "NOTHING ,NOTH" + Repeat(",  -1", 16) + "\n";
}

inline std::string Orientation(const std::string& value)
{
    return "[PANEL_KEYPAD_ORIENTATION_DEF]\n#\n# Panel  \n# Orientation    \n# ------------  \n" + value + "\n\n\n";
}

inline std::string Password(const std::string& line)
{
    return "[PANEL_PASSWORD_DEF]\n#\n# Pass  \n# Code  ,Enable  \n# ----  ,----,--------\n" + line + "\n\n\n";
}

inline std::string Exclude(const std::string& header, const std::string& lines = "")
{
    // Rows need their own line ends. Without rows the header is followed by three blank lines;
    // with them, by one blank line, the rows and two more blank lines.
    return "#\n\n#\n#\n\n" + header + "\n\n" + lines + "\n\n";
}

inline std::string Excludes()
{
    return Exclude("[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]") +
           Exclude("[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]");
}

// The leading line end makes a blank line only when the piece before it has already ended its own
// line.
inline std::string End()
{
    return "\n[END_CONFIG_FILE]\n\n";
}

inline std::string EndWithoutBlank()
{
    return "[END_CONFIG_FILE]\n\n";
}
} // namespace KorGoldenText
