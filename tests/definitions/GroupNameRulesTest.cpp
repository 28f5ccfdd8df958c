/*
 * Tests the rules for proposing a name group from an existing device name, checking a new group
 * before it is added, and deriving the smallest extension size and the next id.
 */
#include "GroupNameRules.h"

#include <gtest/gtest.h>

TEST(GroupNameRules, ProposalsSplitTheTrailingNumber)
{
    const struct
    {
        const char* name;
        int width;
        const char* group;
        const char* extension;
        int size;
    } cases[] = {
        {"ABC 12", 8, "ABC", "12", 5},  {"VTR    1", 8, "VTR", "1", 5},
        {"CAMERA", 8, "CAMERA", "", 2}, {"", 4, "", "", 4},
        {"    ", 4, "", "", 4},
    };
    for (const auto& c : cases)
    {
        const GroupNameRules::Proposal proposal = GroupNameRules::ProposeGroup(c.name, c.width);
        EXPECT_EQ(proposal.group, c.group) << c.name;
        EXPECT_EQ(proposal.extension, c.extension) << c.name;
        EXPECT_EQ(proposal.size, c.size) << c.name;
    }
}

TEST(GroupNameRules, NewGroupChecks)
{
    bool focusOnSize = false;
    const std::vector<std::string> listed = {"SAT", "VTR"};
    EXPECT_EQ(GroupNameRules::CheckNewGroup("", "1", 8, listed, focusOnSize), "Group name can't be blank");
    EXPECT_EQ(GroupNameRules::CheckNewGroup("SAT", "1", 8, listed, focusOnSize), "Group Name is duplicate in the list");
    // A fault in the group name leaves the flag false; a fault in the extension size sets it, as
    // the next check shows.
    EXPECT_FALSE(focusOnSize);
    EXPECT_EQ(GroupNameRules::CheckNewGroup("CAM", "", 8, listed, focusOnSize), "Extension size can't be blank");
    EXPECT_TRUE(focusOnSize);
    EXPECT_EQ(GroupNameRules::CheckNewGroup("CAM", "6", 8, listed, focusOnSize),
              "The extension size can not be more than 5");
    EXPECT_EQ(GroupNameRules::CheckNewGroup("CAM", "5", 8, listed, focusOnSize), "");
    // A group that fills all eight characters leaves no room, so even a size of 1 is refused.
    EXPECT_EQ(GroupNameRules::CheckNewGroup("ABCDEFGH", "1", 8, listed, focusOnSize),
              "The extension size can not be more than 0");
}

TEST(GroupNameRules, SmallestExtensionAndNextId)
{
    // After the three characters of VTR the extensions are "12" and "1", and the longer one sets
    // the minimum.
    EXPECT_EQ(GroupNameRules::MinExtension({"VTR   12", "VTR    1"}, 3), 2);
    EXPECT_EQ(GroupNameRules::MinExtension({}, 3), 0);
    EXPECT_EQ(GroupNameRules::NextGroupId({}), 0);
    // The next id is one above the highest, so the unused 1 is not filled.
    EXPECT_EQ(GroupNameRules::NextGroupId({2, 5, 0}), 6);
}
