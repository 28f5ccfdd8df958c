/*
 * Tests the assignment of levels to physical levels, which is kept as a map of slot numbers but
 * edited as names. An assignment is built from the names, the number of levels shown and the
 * current map. Apply turns the chosen names back into numbers, while FindDuplicate looks for a
 * name chosen twice, and the error line carries that name in braces so that it can be read back.
 */
#include "LevelAssignment.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace
{

LevelAssignment::Names PhysicalNames()
{
    LevelAssignment::Names names;
    // Unnamed slots lie between the named ones, so a name's position among the choices differs
    // from its slot number: KEY is slot 4.
    const char* given[] = {"VIDEO", "AUD1", "AUD2", "", "KEY", "", "", "", "DATA"};
    for (size_t slot = 0; slot < std::size(given); ++slot)
        names[slot] = given[slot];
    return names;
}

LevelAssignment::Map Unassigned()
{
    LevelAssignment::Map map;
    map.fill(-1);
    return map;
}

} // namespace

TEST(LevelAssignment, TheShortFormOffersAndChangesOnlyTheFirstEightLevels)
{
    LevelAssignment::Map map = Unassigned();
    // Entry 1 lies within the eight levels shown, while 9 and 12 lie beyond them and must survive
    // Apply, even the 99, which matches no slot.
    map[1] = 4;
    map[9] = 8;
    map[12] = 99;
    LevelAssignment assignment(PhysicalNames(), 8, map);
    EXPECT_EQ(assignment.Shown(1), "KEY");
    EXPECT_EQ(assignment.Choices(), (Strings{"", "VIDEO", "AUD1", "AUD2", "KEY"}));
    // The names start out empty, so every shown level except the first is cleared to -1.
    LevelAssignment::Names chosen{};
    chosen[0] = "AUD2";
    assignment.Apply(chosen);
    EXPECT_EQ(assignment.Assignment()[0], 2);
    EXPECT_EQ(assignment.Assignment()[1], -1) << "cleared";
    EXPECT_EQ(assignment.Assignment()[9], 8);
    EXPECT_EQ(assignment.Assignment()[12], 99) << "kept as it was";
}

TEST(LevelAssignment, DefaultsMapEachLevelToItsOwnNumber)
{
    LevelAssignment assignment(PhysicalNames(), 16, Unassigned());
    const LevelAssignment::Names shown = assignment.SetDefaults();
    assignment.Apply(shown);
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(assignment.Assignment()[static_cast<size_t>(row)], row);
    EXPECT_EQ(shown[4], "KEY");
}

TEST(LevelAssignment, AChoiceUsedTwiceIsNamedByItsErrorLine)
{
    LevelAssignment assignment(PhysicalNames(), 16, Unassigned());
    LevelAssignment::Names chosen{};
    chosen[2] = "KEY";
    chosen[5] = "AUD1";
    chosen[7] = "KEY";
    chosen[9] = "AUD1";
    // KEY and AUD1 are both chosen twice; KEY, which comes first in the rows, is reported.
    EXPECT_EQ(assignment.FindDuplicate(chosen), "KEY");
    EXPECT_EQ(LevelAssignment::ErrorLine("KEY"), "Error: {KEY} is used more than once");
    EXPECT_EQ(LevelAssignment::NameInErrorLine("Error: {KEY} is used more than once"), "KEY");
    EXPECT_EQ(LevelAssignment::NameInErrorLine("Error: {} is used more than once"), "");
    EXPECT_EQ(LevelAssignment::NameInErrorLine("Warning"), "");
    chosen[7] = chosen[9] = "";
    // Many rows are empty by now, and a repeated empty choice does not count as a duplicate.
    EXPECT_EQ(assignment.FindDuplicate(chosen), "");
}
