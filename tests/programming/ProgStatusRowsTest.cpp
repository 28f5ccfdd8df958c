/*
 * Checks the table of transfer progress in ProgStatusRows, where rows are written by transfer id
 * but removed by position. Each row's progress feeds a total and an average, which have to stay
 * right through updates and removals. The fixture names the progress column before the first row
 * is set.
 */
#include "ProgStatusRows.h"
#include "ProgStatusRules.h"

#include <gtest/gtest.h>

namespace
{

ProgStatusRows::Texts Progress(const std::string& device, const std::string& percent)
{
    // Five columns, with the device at index 0 and the percentage at index 3.
    return {device, std::nullopt, std::nullopt, percent, std::nullopt};
}

std::vector<std::string> Column(const ProgStatusRows& rows, int column)
{
    std::vector<std::string> texts;
    for (const ProgStatusRows::Row& row : rows.Rows())
        texts.push_back(row.texts[size_t(column)]);
    return texts;
}

class ProgStatusRowsTest : public ::testing::Test
{
protected:
    void SetUp() override { rows.SetProgressColumn(ProgStatusRules::kProgressColumn); }
    ProgStatusRows rows;
};

} // namespace

TEST_F(ProgStatusRowsTest, TotalFollowsEachRowsLastProgress)
{
    rows.SetRow(1, Progress("a", "100"));
    rows.SetRow(2, Progress("b", "50"));
    rows.SetRow(3, Progress("c", "20"));
    rows.SetRow(3, Progress("c", "-1"));
    // (100 + 50 + 20) / 3 is 56.67, cut to 56.
    EXPECT_EQ(rows.GetAverageProgress(), 56);
    EXPECT_EQ(rows.Rows()[2].texts[3], "20") << "a failure keeps the last value";
    // 150 is capped at 100, so the total becomes 100 + 100 + 20 = 220.
    rows.SetRow(2, Progress("other", "150"));
    EXPECT_EQ(rows.Rows()[1].texts[3], "100");
    EXPECT_EQ(rows.Rows()[1].texts[0], "b") << "the device column stays";
    EXPECT_EQ(rows.Total(), 220);
    rows.SetRow(2, Progress("b", "busy"));
    EXPECT_EQ(rows.Total(), 220);
}

TEST_F(ProgStatusRowsTest, RemovingTakesTheRowsProgressOffTheTotal)
{
    rows.SetRow(1, Progress("a", "100"));
    rows.SetRow(2, Progress("b", "50"));
    rows.SetRow(3, Progress("c", "20"));
    // These are positions: ids 1 and 3 go, and 170 - 100 - 20 leaves 50.
    rows.Remove({0, 2});
    EXPECT_EQ(Column(rows, 0), std::vector<std::string>{"b"});
    EXPECT_EQ(rows.Total(), 50);
    rows.Clear();
    EXPECT_EQ(rows.GetAverageProgress(), 0);
}

TEST_F(ProgStatusRowsTest, ColumnClicksSortAscendingThenDescendingByBytes)
{
    for (const char* name : {"b", "C", "a"})
        rows.SetRow(int(rows.Rows().size()), Progress(name, "0"));
    // By bytes, capital C (67) comes before a (97).
    rows.SortByColumn(0);
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"C", "a", "b"}));
    rows.SortByColumn(0);
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"b", "a", "C"}));
    // Ids 0, 1 and 2 went to b, C and a, so id 1 is C, now in the last row.
    rows.SetRow(1, Progress("x", "40"));
    EXPECT_EQ(rows.Rows()[2].texts[3], "40") << "rows keep their transfer ids when sorted";
}
