/*
 * Tests finding a repeated name in the exclude list and turning edited rows into the stored list.
 */
#include "ExcludeListRules.h"

#include <gtest/gtest.h>

namespace
{

TEST(ExcludeListRules, NameInAnotherRowIsADuplicate)
{
    const std::vector<ExcludeListRules::Row> rows = {{"CAM1", ""}, {"VTR", "TAPE"}, {"CAM1", "X"}};
    // Row 2 is compared with the other rows and finds its name in row 0. A row beyond the end,
    // such as 5, answers -1 like a unique name.
    EXPECT_EQ(ExcludeListRules::FindDuplicate(rows, 2), 0);
    EXPECT_EQ(ExcludeListRules::FindDuplicate(rows, 1), -1);
    EXPECT_EQ(ExcludeListRules::FindDuplicate(rows, 5), -1);
    EXPECT_EQ(ExcludeListRules::DuplicateMessage("CAM1"), "The name: CAM1  is already in the Exclude list");
}

TEST(ExcludeListRules, RowsWithoutNameAreDroppedAndTextsTrimmedOnTheLeft)
{
    const auto list = ExcludeListRules::ListFromRows({{"  CAM1", " CAMERA"}, {"   ", "LOST"}, {"VTR", ""}});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "CAM1");
    EXPECT_EQ(list[0].replacement, "CAMERA");
    EXPECT_EQ(list[1].name, "VTR");
    EXPECT_EQ(list[1].replacement, "");
}

} // namespace
