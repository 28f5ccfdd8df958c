/*
 * Checks the two trees behind a source or destination pane: the plain sorted device list, and the
 * checked tree that puts a QJ panel's entries under their named groups. The fixture fills the
 * group table in the model and the source table in the panel, and the checked tree is built from
 * both. Building it also writes the shown groups back into the panel. Group and root states follow
 * the entry flags, so the tests change a flag and ask again.
 */
#include "CCfgPanelQJ32.h"
#include "CJR4Editor.h"
#include "SrcDestPaneTree.h"

#include <gtest/gtest.h>

namespace
{

using Tree = SrcDestPaneTree;

std::vector<std::string> Texts(const FunctionTreeNode& node)
{
    std::vector<std::string> texts;
    for (const FunctionTreeNode& child : node.children)
        texts.push_back(child.text);
    return texts;
}

void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8, const std::string& name4)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = name8;
    device.shortName = name4;
    device.inUse = 1;
    // A failed assertion ends only this helper; the calling test runs on.
    ASSERT_GE(list.AddDevice(device), 0);
}

// A QJ panel whose source table holds the entries given, each at its key.
class CheckedTreeTest : public ::testing::Test
{
protected:
    // Groups 3 and 5 have a name and entries, 7 has an entry but no name, 9 a name but no entry,
    // and entry 14 points at group 8, which has no row. Only 3 and 5 qualify for the tree.
    void SetUp() override
    {
        model.Groups().Table(CJR4GroupTables::kGroupTable).Append({3, "CAMS", -1});
        model.Groups().Table(CJR4GroupTables::kGroupTable).Append({5, "VTRS", -1});
        model.Groups().Table(CJR4GroupTables::kGroupTable).Append({7, "", -1});
        model.Groups().Table(CJR4GroupTables::kGroupTable).Append({9, "EMPTY", -1});
        Entry(10, 3, "CAM2", 1);
        Entry(11, 3, "CAM1", 1);
        Entry(12, 5, "VTR1", 0);
        Entry(13, 7, "NONAME", 1);
        Entry(14, 8, "NOGROUP", 1);
    }
    void Entry(int key, int group, const std::string& name8, int flag)
    {
        // The key doubles as the index, because a slot whose stored key differs is not taken for
        // that entry.
        CSrcDestDevQJ& entry = panel.sources[static_cast<size_t>(key)];
        entry.key = key;
        entry.group = group;
        entry.longName = name8;
        entry.shortName = name8.substr(0, 4);
        entry.kindWord = flag;
    }

    CJR4Editor model;
    CCfgPanelQJ32 panel;
};

} // namespace

TEST(SrcDestPaneTreeTest, PlainPanesListEveryDeviceSortedWithTwoSpacesBeforeTheShortName)
{
    CJR4Editor model;
    AddDevice(model.Sources(), 4, "VTR 1", "V1");
    AddDevice(model.Sources(), 2, "cam 2", "C2");
    AddDevice(model.Sources(), 9, "Cam 1", "C1");
    const FunctionTreeNode root = Tree::Plain(model.Sources(), true);
    EXPECT_EQ(root.text, "Sources");
    EXPECT_EQ(root.image, Tree::kRootImage);
    // The order ignores case: comparing character codes would put "VTR 1" before "cam 2".
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"Cam 1  (C1)", "cam 2  (C2)", "VTR 1  (V1)"}));
    EXPECT_EQ(root.children[0].data, 9u);
    EXPECT_EQ(root.children[0].image, Tree::kSourceImage);

    const FunctionTreeNode destinations = Tree::Plain(model.Destinations(), false);
    EXPECT_EQ(destinations.text, "Destinations");
    EXPECT_TRUE(destinations.children.empty());
}

TEST_F(CheckedTreeTest, OnlyNamedGroupsWithEntriesAreShownAndRecordedInThePanel)
{
    const FunctionTreeNode root = Tree::Checked(model, panel, true);
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"CAMS", "VTRS"}));
    EXPECT_EQ(Texts(root.children[0]), (std::vector<std::string>{"CAM1 (CAM1)", "CAM2 (CAM2)"}));
    // A group's own item carries 0xFFFF where an entry's item carries its key.
    EXPECT_EQ(root.children[0].data, Tree::ItemData(3, 0xFFFF));
    EXPECT_EQ(root.children[0].children[0].data, Tree::ItemData(3, 11));
    ASSERT_EQ(panel.groups2.size(), 2u) << "the source group names";
    EXPECT_EQ(panel.groups2[1].id, 5);
    EXPECT_EQ(panel.groups2[1].name, "VTRS");
    EXPECT_TRUE(panel.groups1.empty());
}

TEST_F(CheckedTreeTest, StatesFollowTheEntriesFlags)
{
    auto& table = panel.sources;
    EXPECT_EQ(Tree::GroupState(table, 3), Tree::kChecked);
    EXPECT_EQ(Tree::GroupState(table, 5), Tree::kUnchecked);
    EXPECT_EQ(Tree::GroupState(table, 9), Tree::kUnchecked) << "a group without entries";
    EXPECT_EQ(Tree::RootState(table), Tree::kMixed);
    // An entry whose slot carries another key counts as checked.
    EXPECT_EQ(Tree::EntryState(table, 20), Tree::kChecked);

    ASSERT_TRUE(Tree::SetEntryFlag(table, 10, 0));
    EXPECT_EQ(Tree::GroupState(table, 3), Tree::kMixed);
    ASSERT_TRUE(Tree::SetEntryFlag(table, 11, 0));
    EXPECT_EQ(Tree::GroupState(table, 3), Tree::kUnchecked);
    // Entries 10, 11 and 12 are now 0, so only 13 and 14, which the tree does not show, keep the
    // root from being unchecked.
    EXPECT_EQ(Tree::RootState(table), Tree::kMixed) << "entries of unnamed groups still count";
    EXPECT_FALSE(Tree::SetEntryFlag(table, 20, 1));
}

TEST_F(CheckedTreeTest, LoopTopAndUnusedEntriesNeverChangeTheRootState)
{
    auto& table = panel.sources;
    for (const int key : {10, 11, 12, 13, 14})
        Tree::SetEntryFlag(table, key, 1);
    EXPECT_EQ(Tree::RootState(table), Tree::kChecked);
    Entry(15, 3, "LTOP", 0);
    Entry(16, 3, "GONE", -1);
    EXPECT_EQ(Tree::RootState(table), Tree::kChecked);
    // Entries 10 and 11 are set and 15 is not, so the group is mixed although the root ignores 15.
    EXPECT_EQ(Tree::GroupState(table, 3), Tree::kMixed) << "LTOP belongs to its group";
}
