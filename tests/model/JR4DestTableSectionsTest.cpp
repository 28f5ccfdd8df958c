/*
 * Checks how destination tie pools and destination attributes travel between a CJR4Editor and its
 * text. The tests fill a model through its setters or by parsing text, then compare the written
 * section or the values the getters return. Both tables store DestTiePool records keyed by
 * destination, with -1 marking an unused value. Pools defined in the model decide which pool
 * numbers are written and which levels they serve.
 */
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
// Slots past the given list keep the defaults of DestTiePool; the list must fit into
// record.values, since std::copy does not check.
DestTiePool Record(int destination, std::vector<int> values)
{
    DestTiePool record;
    record.destination = destination;
    std::copy(values.begin(), values.end(), record.values.begin());
    return record;
}

void AddPool(CJR4Editor& model, size_t entry, int index, const std::string& name, int fromLevels)
{
    // The position in the array and pool.index are independent: destination records refer to the
    // index.
    poolentry& pool = model.TiePools().pools[entry];
    pool.index = index;
    pool.name = name;
    pool.fromLevels = fromLevels;
}

} // namespace

TEST(JR4DestTableSections, ARepeatedPoolIsWrittenOnceAndClearedInTheModel)
{
    CJR4Editor model;
    AddPool(model, 0, 3, "P3", 1);
    AddPool(model, 1, 4, "P4", 2);
    model.SetDestTiePoolAssign(Record(7, {3, 4, 3, 12}));
    model.SetDestTiePoolAssign(Record(8, {12, 13}));
    model.SetDestTiePoolAssign(Record(-1, {3}));
    model.SetDestTiePoolAssign(Record(9, {4}));
    const std::string text = WriteText(model);
    const size_t start = text.find("[DST_TIE_POOL_TABLE]");
    // The compared text stops at the first three line breaks in a row, so it covers the line of
    // destination 7: pool 3 once, pool 4, and no undefined pool 12.
    EXPECT_EQ(text.substr(start, text.find("\n\n\n", start) - start),
              "[DST_TIE_POOL_TABLE]\n#" + std::string(28, ' ') +
                  "\n#  DST \n#  INDEX    POOL_LIST\n# -------  ----------- \n\n     7,    3,  4,");
    // Writing altered the model: the repeated 3 became -1, while 12 is still stored although it
    // was not written.
    DestTiePool record;
    ASSERT_EQ(model.GetDestTiePoolAssign(7, record), 1);
    EXPECT_EQ(record.values[2], -1);
    EXPECT_EQ(record.values[3], 12);
}

TEST(JR4DestTableSections, AttributeLinesListAllSixteenValues)
{
    CJR4Editor model;
    model.SetDestAttributes(Record(2, {}));
    model.SetDestAttributes(Record(2, {5}));
    EXPECT_EQ(model.GetDestAttributeCount(), 1);
    const std::string section = SectionOf(WriteText(model), "[PHYS_DST_ATTR_TABLE]");
    EXPECT_EQ(section, "[PHYS_DST_ATTR_TABLE]\n#" + std::string(52, ' ') +
                           "\n# INDEX                        LEVELS\n"
                           "# ------  ----------------------------------------------------------");
    // SectionOf stopped at the blank line after the header, so the values are looked for in the
    // whole text.
    const std::string text = WriteText(model);
    EXPECT_NE(
        text.find("\n\n     2,    5,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,\n"),
        std::string::npos);
}

TEST(JR4DestTableSections, ReadingKeepsSixteenValuesAndSkipsShortLines)
{
    CJR4Editor model;
    ParseText(model, "[PHYS_DST_ATTR_TABLE]\n\n  4,  1,  x,  3,\n  5,\n  6,  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,"
                     " 14, 15, 16, 17, 18\n  x,  9,\n[DST_TIE_POOL_TABLE]\n  3,  2,\n  4,  1,  2");
    DestTiePool record;
    // The unreadable x takes its slot as -1, so 3 stays in third place. Of the 18 values for 6,
    // the last two are dropped. The line starting with x is stored under destination -1, which
    // makes the count three.
    ASSERT_EQ(model.GetDestAttributes(4, record), 1);
    EXPECT_EQ(record.values[0], 1);
    EXPECT_EQ(record.values[1], -1);
    EXPECT_EQ(record.values[2], 3);
    EXPECT_EQ(record.values[3], -1);
    EXPECT_EQ(model.GetDestAttributes(5, record), 0);
    ASSERT_EQ(model.GetDestAttributes(6, record), 1);
    EXPECT_EQ(record.values[15], 16);
    EXPECT_EQ(model.GetDestAttributes(-1, record), 1);
    EXPECT_EQ(model.GetDestAttributeCount(), 3);
    EXPECT_EQ(model.HasDestTiePoolAssign(3), 1);
    EXPECT_EQ(model.HasDestTiePoolAssign(4), 0);
}

TEST(JR4DestTableSections, PoolIdsAndNamesPerLevel)
{
    CJR4Editor model;
    // Bit n of fromLevels stands for level n: 0x3 covers levels 0 and 1, 0x6 covers 1 and 2. Both
    // cover level 1, and the pool listed first for the destination wins.
    AddPool(model, 0, 1, "A", 0x3);
    AddPool(model, 1, 2, "B", 0x6);
    model.SetDestTiePoolAssign(Record(7, {1, 2}));
    std::array<int, CJR4Editor::kLevelSlots> ids{};
    EXPECT_EQ(model.GetDestTiePoolIds(7, ids), 1);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], 2);
    EXPECT_EQ(ids[3], -1);
    std::array<std::string, CJR4Editor::kLevelSlots> names;
    model.GetDestTiePoolNames(7, names);
    EXPECT_EQ(names[0], "A");
    EXPECT_EQ(names[1], "A");
    EXPECT_EQ(names[2], "B");
    EXPECT_EQ(names[3], "$");
    // An unknown destination returns 0 but still overwrites the old ids with -1. Its first name is
    // a blank, not "$".
    EXPECT_EQ(model.GetDestTiePoolIds(8, ids), 0);
    EXPECT_EQ(ids[0], -1);
    model.GetDestTiePoolNames(8, names);
    EXPECT_EQ(names[0], " ");
    EXPECT_EQ(names[1], "$");
}
