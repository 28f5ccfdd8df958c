/*
 * Checks that a table of 4000 device rows makes them only on writing: a const look-up of an
 * unwritten key reads as a reset row, while the non-const index makes the rows up to its key.
 */
#include "QJDeviceTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

// The key serves only as the failure message, to tell which look-up differed.
void ExpectResetRow(const CSrcDestDevQJ& row, size_t key)
{
    const CSrcDestDevQJ reset;
    EXPECT_EQ(row.key, reset.key) << key;
    EXPECT_EQ(row.longName, reset.longName) << key;
    EXPECT_EQ(row.group, reset.group) << key;
    EXPECT_EQ(row.kindWord, reset.kindWord) << key;
    EXPECT_EQ(row.levels, reset.levels) << key;
    EXPECT_EQ(row.presentFlag, reset.presentFlag) << key;
}

} // namespace

TEST(QJDeviceTable, RowsNeverWrittenReadAsResetRowsAndOnlyRowsUpToAWrittenKeyAreMade)
{
    QJDeviceTable table;
    EXPECT_EQ(table.size(), 4000u);
    EXPECT_TRUE(table.MadeRows().empty());
    // Key 4000 is one past the end and reads as a reset row too. Going through std::as_const
    // matters, because the non-const index would make rows.
    for (const size_t key : {size_t{0}, size_t{17}, size_t{3999}, size_t{4000}})
        ExpectResetRow(std::as_const(table)[key], key);

    table[17].key = 17;
    table[17].longName = "CAM17";
    // Writing key 17 makes rows 0 to 17.
    EXPECT_EQ(table.MadeRows().size(), 18u);
    EXPECT_EQ(std::as_const(table)[17].longName, "CAM17");
    ExpectResetRow(std::as_const(table)[5], 5);
    ExpectResetRow(std::as_const(table)[18], 18);

    table.Clear();
    EXPECT_TRUE(table.MadeRows().empty());
    ExpectResetRow(std::as_const(table)[17], 17);
}

TEST(QJDeviceTable, IterationVisitsEveryRowInKeyOrder)
{
    QJDeviceTable table;
    table[2].key = 2;
    table[9].key = 9;
    std::vector<int> keys;
    size_t rows = 0;
    for (const CSrcDestDevQJ& row : std::as_const(table))
    {
        ++rows;
        if (row.key != -1)
            keys.push_back(row.key);
    }
    EXPECT_EQ(rows, 4000u);
    EXPECT_EQ(keys, (std::vector<int>{2, 9}));
    EXPECT_EQ(table.MadeRows().size(), 10u) << "reading makes no row";
}
