/*
 * These tests parse small definition texts into a function reader, build the panel and QJ function
 * trees from it, and compare node texts, images and packed data values. A data value holds the
 * group or function id in its upper 16 bits and the opcode or subfunction in the lower 16. The
 * same values are then used to look up tips. The drag tests work on plain item records instead and
 * check what a drop or a double click leaves in the shared application data.
 */
#include "CFunctionTreeBuilder.h"
#include "CFunctionTreeDrag.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "IQJPanelMenus.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Returns the texts of the direct children only, so deeper levels need a call of their own.
std::vector<std::string> Texts(const FunctionTreeNode& node)
{
    std::vector<std::string> texts;
    for (const FunctionTreeNode& child : node.children)
    {
        texts.push_back(child.text);
    }
    return texts;
}

// Builds one group section in the form the reader parses. Sections can be joined freely because
// each ends with a newline.
std::string Group(const char* name, int number)
{
    return std::string("[FUNCTION_GROUP_DEF]\nGROUPNAME=") + name + "\nGROUPNUM=" + std::to_string(number) + "\n";
}

std::string Function(const char* name, int group, int opcode)
{
    return std::string("[FUNCTION_DEF]\nFUNCTIONNAME=") + name + "\nGROUPNUM=" + std::to_string(group) +
           "\nFUNCTIONOPCODE=" + std::to_string(opcode) + "\n";
}

CFxnAccess PanelFunctions()
{
    CFxnAccess functions;
    // Source-like is filed under group 1 to show that the builder drops it, and All has opcode 0
    // to cover a leaf whose low half is zero.
    functions.Parse(Group("Sources", 1) + Group("Destinations", 2) + Group("Control", 3) + Group("Levels", 4) +
                    Function("Take", 3, 1) + Function("All", 4, 0) + Function("Source-like", 1, 5) +
                    Function("Lock", 3, 7));
    return functions;
}

TEST(CFunctionTreeBuilder, FunctionTreeGroupsFunctionsAndLeavesSourcesAndDestinationsEmpty)
{
    const FunctionTreeNode root = CFunctionTreeBuilder::BuildFunctionTree(PanelFunctions());

    EXPECT_EQ(root.text, "Button Functions");
    ASSERT_EQ(Texts(root), (std::vector<std::string>{"Sources", "Destinations", "Control", "Levels"}));
    EXPECT_TRUE(root.children[0].children.empty()) << "group 1 has no children, whatever is filed under it";
    EXPECT_TRUE(root.children[1].children.empty());
    const FunctionTreeNode& control = root.children[2];
    EXPECT_EQ(control.data, 3u << 16);
    EXPECT_EQ(control.image, FunctionTreeNode::kBranchImage);
    ASSERT_EQ(Texts(control), (std::vector<std::string>{"Take", "Lock"}));
    // Lock has group 3 and opcode 7, giving 0x30007.
    EXPECT_EQ(control.children[1].data, (3u << 16) + 7);
    EXPECT_EQ(control.children[1].image, FunctionTreeNode::kLeafImage);
    // With opcode 0 the leaf's data is just the group number shifted, so the data alone does not
    // tell it from a group node. The image does.
    EXPECT_EQ(root.children[3].children[0].data, 4u << 16);
}

TEST(CFunctionTreeBuilder, AnEmptyReaderGivesOnlyTheRoots)
{
    const CFxnAccess none;
    CFxnAccess qjNone;
    qjNone.SetMode(1);
    EXPECT_TRUE(CFunctionTreeBuilder::BuildFunctionTree(none).children.empty());
    // The Menus item does not come from the definitions, so it appears even with none parsed and
    // no model.
    EXPECT_EQ(Texts(CFunctionTreeBuilder::BuildQJTree(qjNone, 0, nullptr)), (std::vector<std::string>{"Menus"}));
}

// Builds one QJ section. Subfunction -1 marks the head entry of a function, and the two visibility
// flags serve different kinds of tree.
std::string QJ(int group, int function, const char* name, int subfunction, int visible, int visibleNav,
               const char* tip = "")
{
    return "[FUNCTION_DEF]\nGROUPID=" + std::to_string(group) + "\nFUNCTIONID=" + std::to_string(function) +
           "\nFUNCTIONNAME=" + name + "\nSUBFUNCTIONID=" + std::to_string(subfunction) +
           "\nVISIBLE=" + std::to_string(visible) + "\nVISIBLE_NAV=" + std::to_string(visibleNav) + "\nTOOLTIP=\"" +
           tip + "\"\n";
}

class QJFunctionTree : public ::testing::Test
{
protected:
    QJFunctionTree()
    {
        // The mode has to be set before parsing, because it decides which keys the reader
        // understands and which type of definition it creates.
        qj.SetMode(1);
        // Function 23 gets a head and three leaves with different flag pairs, so ordinary and
        // navigation trees must show different leaves. The head is named in lower case to test the
        // sorting.
        qj.Parse(QJ(5, 23, "take level", -1, 1, 1, "Level take") + QJ(5, 23, "Level", 0, 1, 1, "Level zero") +
                 QJ(5, 23, "Level", 1, 1, 0) + QJ(5, 23, "Hidden", 2, 0, 1) + QJ(1, 26, "Take", -1, 1, 1, "Take it") +
                 QJ(7, 7, "Nav only", -1, 0, 1) + QJ(9, 99, "Menu list", 99, 1, 1, "ignored") +
                 QJ(9, 2, "Menu head", -1, 1, 0));
        LevelConfigData video;
        video.number = 1;
        video.name = "VIDEO";
        // Cleared first so that VIDEO is the only level and sits at position 0. Its number is 1,
        // but subfunction 0 is what finds it.
        model.ClearLevels();
        model.AddLevel(video);
    }

    CFxnAccess qj;
    CJR4Editor model;
};

TEST_F(QJFunctionTree, TopLevelItemsSortIgnoringCaseAndLevelLeavesShowTheLevelName)
{
    const FunctionTreeNode root = CFunctionTreeBuilder::BuildQJTree(qj, 0, &model);

    EXPECT_EQ(root.text, "Control Functions");
    // A blank sorts before a letter, so "Menu head" precedes "Menus". The visible "Menu list"
    // definition gets no item of its own.
    ASSERT_EQ(Texts(root), (std::vector<std::string>{"Menu head", "Menus", "Take", "take level"}));
    const FunctionTreeNode& level = root.children[3];
    // Subfunction -1 is kept as 0xFFFF in the low half and must not borrow from the function id
    // above it.
    EXPECT_EQ(level.data, (23u << 16) + 0xFFFF);
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"Level (VIDEO)", "Level"}))
        << "no level at position 1; the invisible leaf is nowhere";
    EXPECT_EQ(level.children[1].data, (23u << 16) + 1);
    EXPECT_EQ(root.children[1].data, CFunctionTreeBuilder::kMenusData);
}

TEST_F(QJFunctionTree, NavigationKindsUseTheirOwnVisibilityAndHaveNoMenus)
{
    const FunctionTreeNode root = CFunctionTreeBuilder::BuildQJTree(qj, 2, &model);
    ASSERT_EQ(Texts(root), (std::vector<std::string>{"Nav only", "Take", "take level"}));
    // Subfunction 1 has VISIBLE_NAV=0 and drops out, while Hidden, with VISIBLE=0, appears here.
    EXPECT_EQ(Texts(root.children[2]), (std::vector<std::string>{"Level (VIDEO)", "Hidden"}));
    EXPECT_FALSE(CFunctionTreeBuilder::HasMenusItem(3));
    EXPECT_TRUE(CFunctionTreeBuilder::HasMenusItem(1));
}

// "Source Alpha" and "Action Source" are refused by every key: the tree
// does not offer them, and a head whose every choice is refused goes too.
TEST(CFunctionTreeBuilder, FunctionsNoKeyCanTakeAreLeftOut)
{
    // Network Configuration loses its only choice, Panel IP, and so disappears. Simple Label never
    // had choices and stays, which separates an emptied head from one that stands alone.
    CFxnAccess qj;
    qj.SetMode(1);
    qj.Parse(QJ(21, 21, "Source Select Menu", -1, 1, 1) + QJ(21, 21, "Source Alpha", 0, 1, 1) +
             QJ(21, 21, "Source Group", 1, 1, 1) + QJ(21, 21, "Source Category Preset", 5, 1, 1) +
             QJ(28, 28, "Action Source", -1, 1, 1) + QJ(38, 38, "Network Configuration", -1, 1, 1) +
             QJ(38, 38, "Panel IP", 0, 1, 1) + QJ(26, 26, "Simple Label", -1, 1, 1));
    for (const int kind : {0, 2})
    {
        const FunctionTreeNode root = CFunctionTreeBuilder::BuildQJTree(qj, kind, nullptr);
        std::vector<std::string> tops = Texts(root);
        // Kind 0 has a Menus item and kind 2 has none. Erasing it from the copied texts lets both
        // share one expectation, but the tree still holds it, so the last child is used below
        // instead of a fixed index.
        std::erase(tops, "Menus");
        ASSERT_EQ(tops, (std::vector<std::string>{"Simple Label", "Source Select Menu"})) << kind;
        EXPECT_EQ(Texts(root.children.back()), (std::vector<std::string>{"Source Group"})) << kind;
    }
}

TEST_F(QJFunctionTree, WithoutAModelLevelLeavesShowTheirNameAlone)
{
    const FunctionTreeNode root = CFunctionTreeBuilder::BuildQJTree(qj, 0, nullptr);
    EXPECT_EQ(root.children[3].children[0].text, "Level");
}

class PanelMenus : public IQJPanelMenus
{
public:
    // Reports one menu more than the vector holds, so that MenuAt returns null for the last
    // position and the builder has to cope with it.
    int MenuCount() const override { return static_cast<int>(menus.size()) + 1; }
    const QJMenuRecord* MenuAt(int position) const override
    {
        // Only the upper bound is checked, so a position must not be negative.
        return position < static_cast<int>(menus.size()) ? &menus[position] : nullptr;
    }
    const QJMenuRecord* MenuByNumber(int number) const override
    {
        auto found = byNumber.find(number);
        return found == byNumber.end() ? nullptr : &found->second;
    }

    std::vector<QJMenuRecord> menus;
    std::map<int, QJMenuRecord> byNumber;
};

TEST_F(QJFunctionTree, MenusListInUseMenusInPanelOrder)
{
    PanelMenus panel;
    // Menu 70004 stands before menu 1 to show that panel order counts, not the number. The unused
    // menu 2 between them must be skipped.
    panel.menus = {{70000 + 4, "Main", "", true}, {2, "Spare", "", false}, {1, "Second", "", true}};
    const std::vector<FunctionTreeNode> items = CFunctionTreeBuilder::BuildMenuItems(&panel);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Main");
    // The number is cut to 16 bits: 70004 - 65536 = 4468. Without the mask it would spill into the
    // function id in the upper half.
    EXPECT_EQ(items[0].data, 0x20000u + ((70000 + 4) & 0xFFFF));
    EXPECT_EQ(items[1].image, FunctionTreeNode::kLeafImage);
    EXPECT_TRUE(CFunctionTreeBuilder::BuildMenuItems(nullptr).empty());
}

TEST_F(QJFunctionTree, TipsTable)
{
    PanelMenus panel;
    panel.byNumber[4] = {4, "Main", "The main menu", true};
    // The rows for function 26 bracket a limit: low half 5001 gives the head's tip just as 0xFFFF
    // does, while 5000 is looked up as a subfunction and finds nothing. Functions 2 and 41 take
    // their tip from the panel's menu of that number, and an unknown menu or function gives an
    // empty tip.
    struct Case
    {
        uint32_t data;
        const IQJPanelMenus* panel;
        const char* tip;
    } cases[] = {
        {(26u << 16) + 0xFFFF, nullptr, "Take it"},
        {(26u << 16) + 5001, nullptr, "Take it"},
        {(26u << 16) + 5000, nullptr, ""},
        {(23u << 16) + 0, nullptr, "Level zero"},
        {(23u << 16) + 2, nullptr, ""},
        {(2u << 16) + 4, &panel, "The main menu"},
        {(41u << 16) + 4, &panel, "The main menu"},
        {(2u << 16) + 5, &panel, ""},
        {(43u << 16) + 4, nullptr, ""},
        {CFunctionTreeBuilder::kMenusData, nullptr, CFunctionTreeBuilder::kMenusTip},
        {(77u << 16) + 0xFFFF, nullptr, ""},
    };
    for (const Case& test : cases)
    {
        // A failing value is printed in hex, where the function id and the low half can be read
        // apart.
        EXPECT_EQ(CFunctionTreeBuilder::QJInfoTip(qj, test.data, test.panel), test.tip) << std::hex << test.data;
    }
}

TEST_F(QJFunctionTree, MenusTipNeedsAVisibleMenuListDefinition)
{
    CFxnAccess withoutList;
    withoutList.SetMode(1);
    // The definition is visible for navigation only, which is not enough. Its own tooltip "x" must
    // not appear either.
    withoutList.Parse(QJ(9, 99, "Menu list", 99, 0, 1, "x"));
    EXPECT_EQ(CFunctionTreeBuilder::QJInfoTip(withoutList, CFunctionTreeBuilder::kMenusData, nullptr), "");
}

TEST(CFunctionTreeDrag, DropCarriesTheSelectedLeavesWithTheirParents)
{
    CVarcAppData drag;
    // The old value 42 shows whether a drop without item data leaves the list alone. The second
    // call asks for the data and must replace it, not append.
    drag.draggedItemData = {42};
    const std::vector<FunctionTreeItem> selected = {{"Take", true, "Control", false, 0x30001},
                                                    {"Lock", true, "Control", false, 0x30007}};
    EXPECT_TRUE(CFunctionTreeDrag::PrepareDrop(selected, false, drag));
    EXPECT_EQ(drag.draggedTexts, (std::vector<std::string>{"Take", "Lock"}));
    EXPECT_EQ(drag.draggedParentTexts, (std::vector<std::string>{"Control", "Control"}));
    EXPECT_EQ(drag.draggedItemData, (std::vector<uint32_t>{42})) << "the function tree leaves the data alone";
    EXPECT_EQ(drag.lastDraggedText, "Lock");
    EXPECT_EQ(drag.lastDraggedTextCopy, "Lock");
    EXPECT_EQ(drag.dragKind, CVarcAppData::kDragFunctions);
    EXPECT_EQ(drag.dropPending, 1);

    EXPECT_TRUE(CFunctionTreeDrag::PrepareDrop(selected, true, drag));
    EXPECT_EQ(drag.draggedItemData, (std::vector<uint32_t>{0x30001, 0x30007}));
}

TEST(CFunctionTreeDrag, AnItemWithChildrenStopsTheDropKeepingWhatCameBefore)
{
    CVarcAppData drag;
    const std::vector<FunctionTreeItem> selected = {{"Take", true, "Control", false, 1},
                                                    {"Control", true, "Button Functions", true, 2},
                                                    {"Lock", true, "C", false, 3}};
    // Take is recorded before Control, which has children, ends the loop. Lock is never reached,
    // and the drop stays unannounced.
    EXPECT_FALSE(CFunctionTreeDrag::PrepareDrop(selected, true, drag));
    EXPECT_EQ(drag.draggedTexts, (std::vector<std::string>{"Take"}));
    EXPECT_EQ(drag.dropPending, 0);

    // An empty selection counts as success and still clears the text left by the failed call.
    EXPECT_TRUE(CFunctionTreeDrag::PrepareDrop({}, true, drag));
    EXPECT_TRUE(drag.draggedTexts.empty());
    EXPECT_EQ(drag.dropPending, 1);
}

TEST(CFunctionTreeDrag, DoubleClickTexts)
{
    using Assignment = CFunctionTreeDrag::Assignment;
    // An item directly below "Button Functions" is its own parent text, as for Sources. Below
    // "Control Functions" the root's text is kept, and an item without a parent gives an empty
    // one.
    struct Case
    {
        FunctionTreeItem item;
        std::string text;
        std::string parent;
    } cases[] = {
        {{"Sources", true, "Button Functions", false, 0}, "Sources", "Sources"},
        {{"Take", true, "Control", false, 0}, "Take", "Control"},
        {{"Orphan", false, "", false, 0}, "Orphan", ""},
        {{"Take", true, "Control Functions", false, 0}, "Take", "Control Functions"},
    };
    for (const Case& test : cases)
    {
        const Assignment assignment = CFunctionTreeDrag::DoubleClickTexts(test.item);
        EXPECT_EQ(assignment.text, test.text);
        EXPECT_EQ(assignment.parentText, test.parent);
    }
    CVarcAppData drag;
    CFunctionTreeDrag::RecordDoubleClick({"Sources", "Sources"}, false, drag);
    EXPECT_EQ(drag.lastDraggedParentText, "Sources");
    // Both calls share one data object, so the kind must still be 0 here for the second call to
    // prove that it sets it.
    EXPECT_EQ(drag.dragKind, 0) << "only the QJ tree sets the kind";
    CFunctionTreeDrag::RecordDoubleClick({"Take", "x"}, true, drag);
    EXPECT_EQ(drag.dragKind, CVarcAppData::kDragFunctions);
}
} // namespace
