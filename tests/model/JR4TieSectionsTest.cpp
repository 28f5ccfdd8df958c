/*
 * Checks how the pool, parameter and tie-line sections of the JR4 text are written from a
 * CJR4Editor and read back into one. Write tests fill the model's arrays directly and compare one
 * section picked from the whole text by SectionOf; read tests hand ParseText a section header with
 * a few rows and look at the resulting entries. One test chains both ways, parsing the text of one
 * model into a second. The models are local to their tests, so no state carries over.
 */
#include "JR4TextHelpers.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
// The source input is ten times the index, so a line can be recognised after a round trip: index 5
// carries input 50. The destination stays as a new tieline has it, which the table test prints as
// -1.
tieline NamedTieLine(int index, int pool, const std::string& name)
{
    tieline line;
    line.index = index;
    line.pool = pool;
    line.name = name;
    line.levelCount = 1;
    line.srcInput[0] = index * 10;
    return line;
}
} // namespace

TEST(JR4TieSections, PoolsStopAtTheFirstFreeEntry)
{
    CJR4Editor model;
    // Entry 1 stays unused, so the writer must stop there and never print LATER. The initialiser
    // order is not the printed order: 3 and 12 come out as capacity 12, then threshold 3, and 0x2
    // lands in the second level column.
    model.TiePools().pools[0] = {7, 0x2, 0x1, 3, 12, "X1", -1};
    model.TiePools().pools[2] = {9, 0x2, 0x1, 3, 12, "LATER", -1};
    EXPECT_EQ(SectionOf(WriteText(model), "[TIE_POOL_TABLE]"),
              "[TIE_POOL_TABLE]\n"
              "#                                    ALARM     PRI.     SEC.     ALARM\n"
              "# INDEX      NAME       CAPACITY   THRESHOLD  LEVELS   LEVELS   PERCENT\n"
              "# -----  ------------   --------   ---------  ------   ------   -------\n"
              "     7,    \"X1\",        12,         3,     0001,    0002,    -1");
}

TEST(JR4TieSections, PoolNamesLoseTheirFirstAndLastCharacter)
{
    CJR4Editor model;
    // One character goes from each end of the name, whatever it is: quotes vanish from "X1", but a
    // bare X1 or Y is left empty. Level masks are hexadecimal, so 000c reads as 12.
    ParseText(model, "[TIE_POOL_TABLE]\n 5, \"X1\", 3, 2, 0003, 000c, 40\n 6,  X1 \n 7, Y\n 8,\n");
    const auto& pools = model.TiePools().pools;
    EXPECT_EQ(pools[0].index, 5);
    EXPECT_EQ(pools[0].name, "X1");
    EXPECT_EQ(pools[0].toLevels, 3);
    EXPECT_EQ(pools[0].fromLevels, 12);
    EXPECT_EQ(pools[0].alarmPercent, 40);
    // A row that ends after its name still fills an entry, with 1 for capacity and threshold, no
    // levels and -1 as alarm percent.
    EXPECT_EQ(pools[1].name, "");
    EXPECT_EQ(pools[1].capacity, 1);
    EXPECT_EQ(pools[1].alarmThreshold, 1);
    EXPECT_EQ(pools[1].toLevels, 0);
    EXPECT_EQ(pools[1].alarmPercent, -1);
    EXPECT_EQ(pools[2].name, "");
    // The row with 8 has nothing behind its comma and leaves no entry.
    EXPECT_EQ(pools[3].index, 0);
}

TEST(JR4TieSections, PoolLinesPastTheThirtySecondAreDropped)
{
    std::string text = "[TIE_POOL_TABLE]\n";
    // The 33rd row must neither enlarge the array of 32 nor overwrite its last entry, which stays
    // P32.
    for (int pool = 1; pool <= 33; ++pool)
    {
        text += " " + std::to_string(pool) + ", \"P" + std::to_string(pool) + "\", 1, 1, 1, 2, -1\n";
    }
    CJR4Editor model;
    ParseText(model, text);
    ASSERT_EQ(model.TiePools().pools.size(), 32u);
    EXPECT_EQ(model.TiePools().pools[31].name, "P32");
}

TEST(JR4TieSections, TieParamsKeepTheLastLine)
{
    CJR4Editor model;
    // Each row replaces the values before it, so 9 wins. The unreadable x gives a search limit of
    // 1 and does not keep the 2 from the first row.
    ParseText(model, "[TIE_PARAMS]\n 4, 2\n 8,\n 9, x\n");
    EXPECT_EQ(model.GetMaxTieLines(), 9);
    EXPECT_EQ(model.GetMaxTieSearch(), 1);
}

TEST(JR4TieSections, HeaderShowsEveryLevelAndLinesCarryTheirPairs)
{
    CJR4Editor model;
    model.AddLevel({1, "VIDEO", "HD Video", 0, "0", "", -1});
    model.AddLevel({2, "AES", "AES Audio", 1, "0", "", -1});
    // The header follows the model's two levels, while the row prints as many pairs as the line's
    // levelCount of 1: input 10 and output -1.
    model.TieLines().lines = {NamedTieLine(1, 4, "T1")};
    EXPECT_EQ(SectionOf(WriteText(model), "[TIE_TABLE]"), "[TIE_TABLE]\n"
                                                          "#                            VIDEO     AES     \n"
                                                          "# INDEX  POOL   TIE NAME   SRC, DST   SRC, DST  \n"
                                                          "# -----  ----  ----------  --------   --------  \n"
                                                          "     1,    4,  \"T1\",   10,  -1 ");
}

TEST(JR4TieSections, OlderLinesGetGeneratedNamesAndOddValuesCountTheLastInput)
{
    CJR4Editor model;
    // Without a quoted name the pairs begin in the third field: 5 and 6 are level 0, and the lone
    // 7 is the input of level 1, whose output stays -1. That half pair still makes levelCount 2.
    ParseText(model, "[TIE_TABLE]\n 1, 2, 5, 6, 7\n 2, 3, \"NAMED\", 1\n 3, 1, 9\n");
    const auto& lines = model.TieLines().lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "TIE 1");
    EXPECT_EQ(lines[0].levelCount, 2);
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kSourceInput, 0, 0), 5);
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kDestinationOutput, 0, 0), 6);
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kSourceInput, 1, 0), 7);
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kDestinationOutput, 1, 0), -1);
    EXPECT_EQ(lines[1].name, "NAMED");
    EXPECT_EQ(lines[1].pool, 3);
    EXPECT_EQ(lines[1].levelCount, 1);
    // Generated names count the unnamed lines, not the indexes: index 3 is the second unnamed
    // line.
    EXPECT_EQ(lines[2].name, "TIE 2");
}

TEST(JR4TieSections, TieLinesBehindADeletedOneSurviveASave)
{
    CJR4Editor model;
    // Unlike the pool table, the tie table is written past its gaps. The gaps must come back as
    // well, because a line's position is its index minus one.
    model.TieLines().lines = {NamedTieLine(1, 1, "A"), tieline(), NamedTieLine(3, 1, "C"), tieline(),
                              NamedTieLine(5, 2, "E")};
    model.TieLines().lines[1].Reset();
    CJR4Editor reread;
    ParseText(reread, WriteText(model));
    const auto& lines = reread.TieLines().lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].name, "A");
    EXPECT_EQ(lines[1].name, "");
    EXPECT_EQ(lines[2].name, "C");
    EXPECT_EQ(lines[2].index, 3);
    EXPECT_EQ(lines[4].name, "E");
    EXPECT_EQ(reread.TieLines().GetLevel(CTieLineDef::kSourceInput, 0, 4), 50);
}

TEST(JR4TieSections, RepeatedOrInvalidIndexesGoToTheNextFreePosition)
{
    CJR4Editor model;
    // A usable index picks its position, so B takes position 1 and A position 0. The repeated,
    // unreadable, too high and zero indexes end up behind them in reading order; DUP does not take
    // position 0, although A is read after it.
    ParseText(model, "[TIE_TABLE]\n 2, 1, \"B\"\n 2, 1, \"DUP\"\n x, 1, \"BAD\"\n 16001, 1, \"HIGH\"\n 1, 1, \"A\"\n"
                     " 0, 1, \"ZERO\"\n");
    const auto& lines = model.TieLines().lines;
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string> names = {"A", "B", "DUP", "BAD", "HIGH", "ZERO"};
    for (size_t position = 0; position < names.size(); ++position)
    {
        EXPECT_EQ(lines[position].name, names[position]) << position;
        // The stored index is renumbered to match the position, so DUP becomes 3.
        EXPECT_EQ(lines[position].index, static_cast<int>(position) + 1) << position;
    }
}

TEST(JR4TieSections, PairsPastTheLastLevelSlotAreDropped)
{
    std::string text = "[TIE_TABLE]\n 1, 1, \"MANY\"";
    for (int pair = 0; pair < 19; ++pair)
    {
        // Pairs run from 0, 100 to 18, 118. Only 17 level slots exist, so the last one kept is 16,
        // 116.
        text += ", " + std::to_string(pair) + ", " + std::to_string(100 + pair);
    }
    CJR4Editor model;
    ParseText(model, text + "\n");
    const tieline& line = model.TieLines().lines.at(0);
    EXPECT_EQ(line.levelCount, 17);
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kSourceInput, 16, 0), 16);
    EXPECT_EQ(model.TieLines().GetLevel(CTieLineDef::kDestinationOutput, 16, 0), 116);
}

TEST(JR4TieSections, FewerLinesThanTheArrayLeaveTheRestFree)
{
    CJR4Editor model;
    model.TieLines().lines = {NamedTieLine(1, 1, "A"), NamedTieLine(2, 1, "B")};
    ParseText(model, "[TIE_TABLE]\n 1, 1, \"ONLY\"\n");
    ASSERT_EQ(model.TieLines().lines.size(), 2u);
    // Parsing keeps the array's two entries but empties the one without a row, so B does not
    // linger.
    EXPECT_EQ(model.TieLines().lines[1].name, "");
}
