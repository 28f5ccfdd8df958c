/*
 * Checks the tree built from a data store's devices: a root, one branch for each model that has
 * devices, and a branch for creating new ones. Build works from a plain list of name, model and
 * edit mark, so no store has to be opened.
 */
#include "DataStoreTree.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> Texts(const FunctionTreeNode& node)
{
    std::vector<std::string> texts;
    for (const FunctionTreeNode& child : node.children)
        texts.push_back(child.text);
    return texts;
}
} // namespace

TEST(DataStoreTreeTest, AnEmptyStoreShowsOnlyTheCreationBranch)
{
    const FunctionTreeNode root = DataStoreTree::Build({});
    EXPECT_EQ(root.text, "DataStore Devices");
    // A fatal check, because the lines below index the first child.
    ASSERT_EQ(Texts(root), (std::vector<std::string>{"Create New Device"}));
    EXPECT_EQ(Texts(root.children[0]), (std::vector<std::string>{"New JR-4", "New Panel"}));
    EXPECT_EQ(root.children[0].children[0].image, DataStoreTree::kDeviceImage);
}

TEST(DataStoreTreeTest, DevicesGroupByModelSortedAndSkipUntypedAndEditCopies)
{
    // LIST has no model and P3_edit is an edit copy, so neither appears. The creation branch is
    // sorted in among the models. Names ignore case: by character codes P2 would come before p1.
    const FunctionTreeNode root = DataStoreTree::Build({{"P2", "KOR-32", false},
                                                        {"JR4", "JR4-REV-02", false},
                                                        {"p1", "KOR-32", false},
                                                        {"LIST", "", false},
                                                        {"P3_edit", "KOR-32", true},
                                                        {"A", "BE-4", false}});
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"BE-4", "Create New Device", "JR4-REV-02", "KOR-32"}));
    EXPECT_EQ(Texts(root.children[3]), (std::vector<std::string>{"p1", "P2"}));
}

TEST(DataStoreTreeTest, NewPanelModels)
{
    EXPECT_TRUE(DataStoreTree::IsPanelModel("ZEB-QJ16"));
    EXPECT_TRUE(DataStoreTree::IsPanelModel("KOR-MX/16"));
    EXPECT_FALSE(DataStoreTree::IsPanelModel("Unknown"));
    EXPECT_FALSE(DataStoreTree::IsPanelModel("JR4-REV-02"));
    EXPECT_TRUE(DataStoreTree::IsControllerModel("JR4-TOV3"));
}
