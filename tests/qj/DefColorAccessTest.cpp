/*
 * Checks how CDefColorAccess turns a colour definition text into definitions, and what its fixed
 * name tables answer. The text tests write their lines to a temporary folder through LoadText, and
 * Rows flattens the loaded definitions for comparison. The last test loads the shipped file and
 * holds each of its definitions against the fixed tables.
 */
#include "CDefColorAccess.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

namespace
{
// Tuples compare as a whole, so one EXPECT_EQ covers number, order and fields of the definitions;
// the defined member is left out and checked separately.
std::vector<std::tuple<int, std::string, int, int>> Rows(const CDefColorAccess& access)
{
    std::vector<std::tuple<int, std::string, int, int>> rows;
    for (const CCfgColorAttrb& definition : access.Definitions())
    {
        rows.emplace_back(definition.id, definition.name, definition.colourOn, definition.colourOff);
    }
    return rows;
}

// The expectation records a failed load but does not stop the test, so the caller still gets an
// object to compare.
CDefColorAccess LoadText(const TestTempDir& dir, const std::string& text)
{
    WriteWholeFile(dir.File("colours.txt"), text);
    CDefColorAccess access;
    EXPECT_EQ(access.Load(dir.File("colours.txt")), 1);
    return access;
}
} // namespace

// Ids 9, 10 and 14 survive. Trailing words, a carriage return and a missing blank after #define do
// no harm, and the repeated id 9 gives one row. A negative id, an empty fourth field, an
// apostrophe and a missing # each cost the line its row, and nothing after [END] counts. The
// unknown PB_REDD becomes -1 without dropping its line.
TEST(DefColorAccess, DefinitionLinesAndTheirFields)
{
    TestTempDir dir;
    const CDefColorAccess access = LoadText(dir, "# a comment, with commas\n"
                                                 "#define 9,  PSTAT_COLOR_SOURCE_S, PB_GRN1,PB_GRN2 trailing words\r\n"
                                                 "#define 10,PSTAT_COLOR_DESTINATION_S,PB_RED1,PB_REDD\n"
                                                 "#define -1,NEGATIVE,PB_RED1,PB_RED1\n"
                                                 "#define 11,NO FOURTH,PB_RED1,\n"
                                                 "#define 12,IT'S,PB_RED1,PB_RED1\n"
                                                 "define 13,NOT A COMMENT,PB_RED1,PB_RED1\n"
                                                 "#define14,NO BLANK,PB_WHITE,PB_BLACK\n"
                                                 "#define 9,PSTAT_COLOR_SOURCE_S,PB_CYAN1,PB_CYAN2\n"
                                                 "[END]\n"
                                                 "#define 15,AFTER THE END,PB_RED1,PB_RED1\n");
    using Row = std::tuple<int, std::string, int, int>;
    EXPECT_EQ(Rows(access),
              (std::vector<Row>{Row{9, "PSTAT_COLOR_SOURCE_S", 11, 12}, Row{10, "PSTAT_COLOR_DESTINATION_S", 1, -1},
                                Row{14, "NO BLANK", 27, 0}}));
    EXPECT_EQ(access.FindById(10)->defined, 1);
    EXPECT_EQ(access.FindById(11), nullptr);
    EXPECT_EQ(access.IsLoaded(), 1);
}

// A readable file counts as loaded even when it defines nothing, which sets it apart from the
// missing file below.
TEST(DefColorAccess, AFileWithoutDefinitionsLoadsEmpty)
{
    TestTempDir dir;
    const CDefColorAccess access = LoadText(dir, "# nothing here\n");
    EXPECT_EQ(access.GetCount(), 0);
    EXPECT_EQ(access.IsLoaded(), 1);
}

TEST(DefColorAccess, AMissingFileGivesNoDefinitions)
{
    TestTempDir dir;
    CDefColorAccess access;
    EXPECT_EQ(access.Load(dir.File("missing.txt")), 0);
    EXPECT_EQ(access.GetCount(), 0);
    EXPECT_TRUE(access.FactoryColours().empty());
}

// These tables answer without any Load. An unknown status name gives null, while an unknown panel
// colour gives -1, because 0 is a real index, that of PB_BLACK.
TEST(DefColorAccess, FixedNameTables)
{
    const CDefColorAccess access;
    ASSERT_NE(access.FindStatusName("PSTAT_COLOR_DESTINATION_ACTIVE_S"), nullptr);
    EXPECT_EQ(access.FindStatusName("PSTAT_COLOR_DESTINATION_ACTIVE_S")->number, 39);
    EXPECT_EQ(access.FindStatusName("PSTAT_COLOR_LOCK_S")->description, "Router Destination Lock Control");
    EXPECT_EQ(access.FindStatusName("PSTAT_COLOR_UNKNOWN_S"), nullptr);
    EXPECT_EQ(access.PanelColourIndex("PB_BLACK"), 0);
    EXPECT_EQ(access.PanelColourIndex("PB_RED_BLU2_X"), 18);
    EXPECT_EQ(access.PanelColourIndex("PB_WHITE"), 27);
    EXPECT_EQ(access.PanelColourIndex("PB_PINK"), -1);
}

TEST(DefColorAccess, TheShippedFileDefinesEveryStatusColour)
{
    CDefColorAccess access;
    // The program joins its folder and the file name with a backslash.
    ASSERT_EQ(access.Load(std::string(varc_build::kBinDir) + "\\" + CDefColorAccess::kFileName), 1);
    // The loop below would pass on an empty list, so the count is asserted first.
    ASSERT_EQ(access.GetCount(), 20);
    for (const CCfgColorAttrb& definition : access.Definitions())
    {
        const CDefColorAccess::StatusName* status = access.FindStatusName(definition.name);
        ASSERT_NE(status, nullptr) << definition.name;
        EXPECT_EQ(status->number, definition.id);
        // A colour name missing from the panel table would show here as -1.
        EXPECT_GE(definition.colourOn, 0) << definition.name;
        EXPECT_GE(definition.colourOff, 0) << definition.name;
    }
}
