/*
 * Checks how source keys and aux assignments are copied from one panel's key list to another. The
 * normal paste has two steps: ClearSourceKeys empties the target's source keys, then
 * CopySourceKeys fills places that no other group holds. Labels such as A1 and B0 show which panel
 * a key came from.
 */
#include "CButtonList.h"
#include "SourceKeyPaste.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kSource = SourceKeyPaste::kSourceGroup;
constexpr int kDestination = 2;
constexpr int kNone = -1;

// Keys 0 to 19 with the function groups given for the first ones, the
// rest without function; each key's label names its panel and index.
CButtonList Keys(const char* panel, std::initializer_list<int> groups)
{
    CButtonList keys;
    for (int index = 0; index < 20; ++index)
        keys.AddButton({}, std::string(panel) + std::to_string(index), "", 0, 0, 0);
    int index = 0;
    for (const int group : groups)
    {
        keys.SetFunctionGroup(index, group);
        keys.SetFunctionNumber(index++, 7);
    }
    // Key n gets the value 100 + n, so a copied assignment shows its origin: key 16 holds 116.
    for (index = 0; index < 20; ++index)
        keys.SetAltAssignment(index, 100 + index);
    return keys;
}

} // namespace

TEST(SourceKeyPasteTest, OtherGroupsKeepTheirPlacesAndWinOverCopiedSources)
{
    const CButtonList from = Keys("A", {kSource, kSource, kSource, kNone});
    CButtonList to = Keys("B", {kDestination, kSource, kNone, kSource});
    // Clearing must come first. Key 3 is a source key in the target only, so the copy does not
    // touch it and its old function would otherwise remain.
    SourceKeyPaste::ClearSourceKeys(to);
    EXPECT_EQ(to.GetFunctionGroup(3), kNone);
    EXPECT_EQ(to.GetFunctionNumber(3), kNone);
    EXPECT_EQ(to.GetButtonLabel1(3), "");
    SourceKeyPaste::CopySourceKeys(from, to, false);

    // Key 0 is a source in the copied panel but a destination here, and the destination wins. Key
    // 1 was cleared and key 2 was free, so both take the copied source.
    EXPECT_EQ(to.GetFunctionGroup(0), kDestination) << "a destination key stays";
    EXPECT_EQ(to.GetButtonLabel1(0), "B0");
    EXPECT_EQ(to.GetButtonLabel1(1), "A1");
    EXPECT_EQ(to.GetButtonLabel1(2), "A2");
    EXPECT_EQ(to.GetFunctionGroup(2), kSource);
    EXPECT_EQ(to.GetButtonLabel1(3), "") << "a cleared source key the copy does not fill";
}

TEST(SourceKeyPasteTest, TheZebSixtyFourFamilyOverwritesEveryKey)
{
    const CButtonList from = Keys("A", {kSource});
    CButtonList to = Keys("B", {kDestination});
    // With true as the last argument the destination on key 0 is no longer protected and becomes
    // the source A0.
    SourceKeyPaste::CopySourceKeys(from, to, true);
    EXPECT_EQ(to.GetFunctionGroup(0), kSource);
    EXPECT_EQ(to.GetButtonLabel1(0), "A0");
}

TEST(SourceKeyPasteTest, AuxAssignmentsFromSixteenUpToTheCountLessOne)
{
    const CButtonList from = Keys("A", {});
    CButtonList to;
    for (int index = 0; index < 20; ++index)
        to.AddButton({}, "", "", 0, 0, 0);
    // A count of 18 copies keys 16 and 17 only: 15 lies below the fixed start and 18 is already
    // past the end.
    SourceKeyPaste::CopyAuxAssignments(from, to, 18);
    EXPECT_NE(to.GetAltAssignment(15), 115);
    EXPECT_EQ(to.GetAltAssignment(16), 116);
    EXPECT_EQ(to.GetAltAssignment(17), 117);
    EXPECT_NE(to.GetAltAssignment(18), 118);
}
