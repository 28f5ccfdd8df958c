/*
 * Checks how router and level tables are read from JR4 text, held in CJR4Editor and written back,
 * including older layouts whose columns differ. Codes in the text become display names in the
 * model and turn into codes again on writing. The last cases cover the question that moves a
 * router's disconnect input into its levels, which also sets a change flag in the shared
 * TheAppData, and the writing of a single level row to a file.
 */
#include "CVarcAppData.h"
#include "JR4TextHelpers.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::WriteText;

namespace
{
std::string Section(const std::string& text, const std::string& header)
{
    // Without an empty line after the header, find returns npos and the length becomes larger than
    // what is left, so substr runs to the end of the text.
    const size_t start = text.find(header);
    return start == std::string::npos ? std::string() : text.substr(start, text.find("\n\n", start) - start);
}
} // namespace

TEST(JR4RouterSections, MxRouterKeepsTheLastLineAndAlwaysWrites4095)
{
    CJR4Editor model;
    // The two sections differ on repeated lines: MX_ROUTER takes the last one, PL_PARAMS keeps 5
    // and 6 from the first.
    ParseText(model, "[MX_ROUTER]\n 1, 2, 3, 4, 5\n 10, 20, 4, 7, 9\n[PL_PARAMS]\n 5, 6\n 7, 8\n");
    EXPECT_EQ(model.GetMxMaxInputs(), 10);
    EXPECT_EQ(model.GetMxMaxOutputs(), 20);
    EXPECT_EQ(model.GetMxMaxLevels(), 4);
    EXPECT_EQ(model.GetMxDiscInput(), 7);
    EXPECT_EQ(model.GetMxMmDiscOutput(), 9);
    EXPECT_EQ(model.GetPlMaxOutputs(), 5);
    EXPECT_EQ(model.GetPlMaxPanels(), 6);
    // The model holds 7 and 9 as read, but both disconnect columns are written as 4095, so the
    // values read do not reach the text.
    EXPECT_NE(WriteText(model).find("   10,     20,       4,     4095,     4095\n"), std::string::npos);
}

TEST(JR4RouterSections, ShortAndMalformedMxLines)
{
    CJR4Editor model;
    // Fields absent from the winning line read as 0, not as -1.
    ParseText(model, "[MX_ROUTER]\n 10,\n 11, 12\n");
    EXPECT_EQ(model.GetMxMaxInputs(), 11);
    EXPECT_EQ(model.GetMxMaxOutputs(), 12);
    EXPECT_EQ(model.GetMxMaxLevels(), 0);
    EXPECT_EQ(model.GetMxDiscInput(), 0);
}

TEST(JR4RouterSections, RouterTableCodesAndOldDisconnectColumn)
{
    CJR4Editor model;
    // The ON and OFF words are case-sensitive, so "on" gives simulate 0. An eighth column holds
    // the old disconnect input. The last row stops after its type and is not counted.
    ParseText(model, "[ROUTER_TABLE]\n"
                     "    0,  \"A\" ,  XX,  Q300, 1, ON, OFF\n"
                     "    1,  \"B\" ,  AV,  QX, 2, on, ON, 12\n"
                     "    2,  \"C\" ,  AV,  Q400, x, OFF, OFF, -1\n"
                     "    3,  \"D\" ,  AV\n");
    ASSERT_EQ(model.GetRouterCount(), 3);
    RouterConfigData router;
    model.GetRouter(0, router);
    EXPECT_EQ(router.type, "Undefined");
    EXPECT_EQ(router.model, "Quorvale 300");
    EXPECT_EQ(router.simulate, 1);
    model.GetRouter(1, router);
    EXPECT_EQ(router.model, "QX");
    EXPECT_EQ(router.simulate, 0);
    EXPECT_EQ(router.refresh, 1);
    EXPECT_EQ(router.discInput, 12);
    model.GetRouter(2, router);
    EXPECT_EQ(router.level, -1);
    // Row 1 brings 12 and row 2 brings -1, and the result is 1: a -1 does not count as a
    // disconnect input read.
    EXPECT_EQ(model.GetRouterDiscInputsRead(), 1);
    EXPECT_EQ(model.GetRouterDiscInput(1), 12);
    EXPECT_EQ(model.GetRouterDiscInput(8), -1);
    EXPECT_EQ(model.FindRouterByName("C"), 2);
    EXPECT_EQ(model.GetRouterName(1), "B");
    const std::string table = Section(WriteText(model), "[ROUTER_TABLE]");
    const std::string rule = "#-----           ----      ------     ----    -----  ---  -----  \n";
    // The unknown model QX stays as read in memory but is written as Q300, and the old disconnect
    // column is left out.
    EXPECT_EQ(table.substr(table.find(rule) + rule.size()),
              "    0,                 \"A\",Undefined,      Q300,    1,   ON,  OFF\n"
              "    1,                 \"B\",    AV,      Q300,    2,  OFF,   ON\n"
              "    2,                 \"C\",    AV,      Q400,   -1,  OFF,  OFF");

    // A new parse starts the value afresh, and a lone -1 leaves it at 0.
    ParseText(model, "[ROUTER_TABLE]\n    0,  \"A\" ,  AV,  Q300, 1, ON, OFF, -1\n");
    EXPECT_EQ(model.GetRouterDiscInputsRead(), 0);
}

TEST(JR4LevelSections, OldLayoutKeepsRouterAndFollowTextsAsRead)
{
    CJR4Editor model;
    // This layout has no disconnect column, so discInput becomes -1. Router and follow keep their
    // leading blanks, but the unreadable router zz becomes an empty text, which is written as -1.
    // The third line is too short and is dropped.
    ParseText(model, "[LEVEL_TABLE]\n3,\"VIDEO\",AV,1,    0,  0\n4,\"KEY\",x,2,zz,1\n5,\"S\",AV,1\n");
    ASSERT_EQ(model.GetLevelCount(), 2);
    LevelConfigData level;
    model.GetLevel(0, level);
    EXPECT_EQ(level.number, 3);
    EXPECT_EQ(level.discInput, -1);
    EXPECT_EQ(level.type, "Analog Video");
    EXPECT_EQ(level.signalType, 1);
    EXPECT_EQ(level.router, "    0");
    EXPECT_EQ(level.follow, "  0");
    model.GetLevel(1, level);
    EXPECT_EQ(level.type, "Undefined");
    EXPECT_EQ(level.router, "");
    EXPECT_NE(WriteText(model).find("    4,               \"KEY\",   -1, Undefined,    2,   -1,         1\n"),
              std::string::npos);
}

TEST(JR4LevelSections, LevelNameArrayAndNamesByPosition)
{
    CJR4Editor model;
    model.AddLevel({3, "THREE", "", -1, "", "", -1});
    model.AddLevel({20, "TWENTY", "", -1, "", "", -1});
    model.AddLevel({3, "AGAIN", "", -1, "", "", -1});
    std::array<std::string, 16> names;
    names[0] = "stale";
    // Slots are indexed by level number minus one, so both levels numbered 3 go to names[2] and
    // the later one wins. Level 20 has no slot among the 16 but is still in the returned count.
    // Slots without a level are emptied.
    EXPECT_EQ(model.GetLevelNameArray(names), 3);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[2], "AGAIN");
    EXPECT_EQ(model.GetLevelName(1), "TWENTY");
    EXPECT_EQ(model.GetLevelName(3), "");
    LevelConfigData level;
    EXPECT_EQ(model.GetLevel(-1, level), 0);
}

TEST(JR4LevelSections, DisconnectInputsMovedIntoLevelsOnYes)
{
    ScriptedMessageBoxResponder boxes{IDNO, IDYES};
    CJR4Editor model;
    // With no routers or levels read, no question is asked and neither scripted answer is used up.
    model.AskMoveDiscInputToLevels();
    EXPECT_TRUE(boxes.Texts().empty());
    // Router 0 has disconnect input 12. L1 names router 0, L2 names router 7, which is not in the
    // table, and L3 has an unreadable router.
    ParseText(model, "[ROUTER_TABLE]\n0,\"A\",AV,Q300,1,ON,OFF,12\n"
                     "[LEVEL_TABLE]\n1,\"L1\",5,AV,1,0,\n2,\"L2\",6,AV,1,7,\n3,\"L3\",8,AV,1,x,\n");
    TheAppData().srcDestChangedSinceExport = 0;
    model.AskMoveDiscInputToLevels();
    LevelConfigData level;
    model.GetLevel(0, level);
    EXPECT_EQ(level.discInput, 5);
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 0);
    // After Yes, L1 goes from 5 to 12, L2 from 6 to -1, and L3 keeps its own 8.
    model.AskMoveDiscInputToLevels();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0],
              "You are Reading an old datastore. Do you want to put the Router disc. input into its levels?");
    model.GetLevel(0, level);
    EXPECT_EQ(level.discInput, 12);
    model.GetLevel(1, level);
    EXPECT_EQ(level.discInput, -1);
    model.GetLevel(2, level);
    EXPECT_EQ(level.discInput, 8);
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 1);
    EXPECT_EQ(model.GetRouterDiscInputsRead(), 1);
}

TEST(JR4LevelSections, LevelRowGoesToATextFile)
{
    TestTempDir dir;
    TextFileWriter file;
    ASSERT_TRUE(file.Open(dir.File("levels.txt")));
    EXPECT_TRUE(CJR4Editor::WriteLevelRowToFile(file, {2, "AUDIO L", "AES Audio", 1, "1", "3", 100}));
    // The file is closed before it is read back so that the whole row is on disk.
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("levels.txt")),
              "    2,           \"AUDIO L\",  100,   AES,    1,    1,         3\r\n");
}
