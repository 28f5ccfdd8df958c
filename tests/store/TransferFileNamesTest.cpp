/*
 * Checks which device names would end up sharing a transfer file, and that groups and their
 * members keep the order of the input.
 */
#include "TransferFileNames.h"

#include <gtest/gtest.h>

TEST(TransferFileNames, NamesAreGroupedByTheFileTheyShareInTheirOrder)
{
    using Groups = std::vector<std::vector<std::string>>;
    // Case is ignored and "-", "_", "." and "+" count as the same character, but it still counts:
    // "KP1" and "KP_1" stay apart. Names without a partner are left out.
    const struct
    {
        std::vector<std::string> names;
        Groups groups;
    } cases[] = {
        {{"KP-1", "DESK", "KP_1", "kp.1", "Kp+1"}, {{"KP-1", "KP_1", "kp.1", "Kp+1"}}},
        {{"A1", "B-2", "a1", "b_2", "C3"}, {{"A1", "a1"}, {"B-2", "b_2"}}},
        {{"KP1", "KP_1", "KP-12"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransferFileNames::SharingGroups(c.names), c.groups) << testing::PrintToString(c.names);
}
