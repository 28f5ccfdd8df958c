/*
 * Drives the selection rules of CMultiTreeSelection against a tree held in memory and checks the
 * selected items, the caret, the anchor and the notifications sent. The rules work on the tree
 * through IMultiTreeControl, and a notified change first sends TVN_SELCHANGING, which the
 * recording owner can veto, and then TVN_SELCHANGED. Selection and caret live in the fake tree, so
 * tests read them there or through the rules. A band runs through BeginBand, StartBand, UpdateBand
 * and EndBand in that order, and without StartBand it counts as a click.
 */
#include "CMultiTreeSelection.h"
#include "RecordingTreeOwner.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
// A plain tree control in memory: rows of equal height, a caret whose move
// selects the new item and deselects the old one.
class FakeTreeControl : public IMultiTreeControl
{
public:
    struct Node
    {
        Node* parent = nullptr;
        std::vector<Node*> children;
        // Nodes start expanded, so all items count as visible until a test collapses one.
        bool expanded = true;
        bool selected = false;
        uint32_t data = 0;
    };

    Node* Add(Node* parent, uint32_t data)
    {
        // at() throws once the 16 nodes are used up, so a larger test tree needs a larger array.
        Node& node = nodes_.at(used_++);
        node.parent = parent;
        node.data = data;
        (parent ? parent->children : roots_).push_back(&node);
        return &node;
    }

    // Flattens the tree from top to bottom. The index in this list is the row number that ItemRect
    // and Neighbour work with.
    std::vector<Node*> Visible() const
    {
        std::vector<Node*> visible;
        for (Node* root : roots_)
        {
            AddVisible(root, visible);
        }
        return visible;
    }

    HTreeItem RootItem() const override { return roots_.empty() ? nullptr : roots_.front(); }
    HTreeItem NextVisible(HTreeItem item) const override { return Neighbour(item, 1); }
    HTreeItem PrevVisible(HTreeItem item) const override { return Neighbour(item, -1); }
    HTreeItem FirstChild(HTreeItem item) const override
    {
        const Node* node = AsNode(item);
        return node->children.empty() ? nullptr : node->children.front();
    }
    // Expects an item that Add returned: the search then finds it among its siblings, and one step
    // further is at most the end, which becomes null.
    HTreeItem NextSibling(HTreeItem item) const override
    {
        Node* node = AsNode(item);
        const std::vector<Node*>& siblings = node->parent ? node->parent->children : roots_;
        auto at = std::find(siblings.begin(), siblings.end(), node) + 1;
        return at == siblings.end() ? nullptr : *at;
    }
    bool IsExpanded(HTreeItem item) const override { return AsNode(item)->expanded; }
    bool IsSelected(HTreeItem item) const override { return AsNode(item)->selected; }
    void SetSelected(HTreeItem item, bool selected) override { AsNode(item)->selected = selected; }
    HTreeItem Caret() const override { return caret_; }
    bool MoveCaret(HTreeItem item) override
    {
        // Moving the caret to where it already is changes nothing, so an item deselected while
        // holding the caret stays deselected.
        if (item == caret_)
        {
            return true;
        }
        if (caret_)
        {
            caret_->selected = false;
        }
        caret_ = AsNode(item);
        // A null item takes the caret away: the old item is deselected and nothing is selected in
        // its place.
        if (caret_)
        {
            caret_->selected = true;
        }
        return true;
    }
    uint32_t ItemData(HTreeItem item) const override { return AsNode(item)->data; }
    // Rows span x 0 to 199 and labels x 20 to 59. Item b, on row 4 of the expanded tree, covers y
    // 64 to 79. An item hidden in a collapsed branch gets the row just below the last visible one.
    QRect ItemRect(HTreeItem item, bool labelOnly) const override
    {
        const std::vector<Node*> visible = Visible();
        const int row = static_cast<int>(std::find(visible.begin(), visible.end(), item) - visible.begin());
        return QRect(labelOnly ? 20 : 0, row * kRowHeight, labelOnly ? 40 : 200, kRowHeight);
    }
    void RepaintItem(HTreeItem) override {}
    // The owner's answer is passed back unchanged, which is how a veto reaches the rules.
    long SendNotify(TreeNotify& notify) override { return owner.OnTreeNotify(notify); }

    static constexpr int kRowHeight = 16;
    RecordingTreeOwner owner;

private:
    static Node* AsNode(HTreeItem item) { return static_cast<Node*>(item); }

    // Lists a node before its children, depth first. A collapsed node still appears itself, but
    // nothing below it does.
    static void AddVisible(Node* node, std::vector<Node*>& visible)
    {
        visible.push_back(node);
        for (Node* child : node->expanded ? node->children : std::vector<Node*>())
        {
            AddVisible(child, visible);
        }
    }

    HTreeItem Neighbour(HTreeItem item, int step) const
    {
        const std::vector<Node*> visible = Visible();
        // Stepping past either end gives null. A hidden item is found at the end position, so a
        // step of -1 from it gives the last visible item and a step of 1 gives null.
        const auto at = std::find(visible.begin(), visible.end(), item) - visible.begin() + step;
        return at < 0 || at >= static_cast<long>(visible.size()) ? nullptr : visible[at];
    }

    // A fixed array never moves its elements, so the node pointers held by tests, parents and the
    // caret stay valid while nodes are added.
    std::array<Node, 16> nodes_;
    size_t used_ = 0;
    std::vector<Node*> roots_;
    Node* caret_ = nullptr;
};

using Node = FakeTreeControl::Node;
constexpr unsigned kSel = CMultiTreeSelection::kSelectedBit;
constexpr unsigned kFocus = CMultiTreeSelection::kFocusBit;

// root(1) > a(2) > [a1(3), a2(4)], b(5), c(6)
class CMultiTreeSelectionTest : public ::testing::Test
{
protected:
    CMultiTreeSelectionTest()
    {
        root = tree.Add(nullptr, 1);
        a = tree.Add(root, 2);
        a1 = tree.Add(a, 3);
        a2 = tree.Add(a, 4);
        b = tree.Add(root, 5);
        c = tree.Add(root, 6);
    }

    std::vector<HTreeItem> Selected() const
    {
        std::vector<HTreeItem> list;
        rules.CollectSelected(list);
        return list;
    }

    FakeTreeControl tree;
    // Must stay declared after tree, since members are built in declaration order and the rules
    // are constructed with the tree.
    CMultiTreeSelection rules{tree};
    Node* root;
    Node* a;
    Node* a1;
    Node* a2;
    Node* b;
    Node* c;
};

TEST_F(CMultiTreeSelectionTest, FocusMoveKeepsTheOldCaretSelectedAndDoesNotSelectTheNewOne)
{
    rules.ChangeItemState(a, kSel | kFocus, kSel | kFocus);
    ASSERT_EQ(tree.Caret(), a);
    tree.owner.notifications.clear();

    // The second argument holds the new bits and the third the mask of bits to change. The
    // selected bit is outside the mask, yet the fake's caret move deselects a and selects b, so
    // the rules have to put both back.
    EXPECT_TRUE(rules.ChangeItemState(b, kFocus, kFocus));

    EXPECT_EQ(tree.Caret(), b);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a}));
    EXPECT_EQ(rules.QueryItemState(b, kSel | kFocus), kFocus);
    EXPECT_EQ(rules.QueryItemState(a, kSel | kFocus), kSel);
    // The new caret's native selection is undone through a notified change.
    EXPECT_EQ(tree.owner.Changes(), (std::vector<std::pair<HTreeItem, bool>>{{b, false}}));
}

TEST_F(CMultiTreeSelectionTest, SelectionChangeNamesTheItemInTheRightPartAndAVetoHolds)
{
    EXPECT_TRUE(rules.ChangeItemState(b, kSel, kSel));
    ASSERT_EQ(tree.owner.Codes(), (std::vector<int>{TVN_SELCHANGING, TVN_SELCHANGED}));
    EXPECT_EQ(tree.owner.notifications[0].newItem.item, b);
    EXPECT_EQ(tree.owner.notifications[0].newItem.data, 5u);
    // Selecting fills newItem and leaves oldItem null; deselecting does the reverse, as the second
    // half checks.
    EXPECT_EQ(tree.owner.notifications[0].oldItem.item, nullptr);

    tree.owner.vetoes.insert(b);
    // No bits under the selected mask means deselect. After the veto the call returns false, the
    // item stays selected and no TVN_SELCHANGED follows.
    EXPECT_FALSE(rules.ChangeItemState(b, 0, kSel));
    EXPECT_TRUE(tree.IsSelected(b));
    EXPECT_EQ(tree.owner.notifications.back().oldItem.item, b);
    EXPECT_EQ(tree.owner.notifications.back().header.code, TVN_SELCHANGING);
}

TEST_F(CMultiTreeSelectionTest, RangeSelectsBetweenEitherOrderedEndsAndOnlyClearsTheRest)
{
    rules.ChangeItemState(root, kSel, kSel);
    // The ends are given in reverse tree order, and root lies outside the range but stays selected
    // because the last argument is false.
    rules.SelectItemRange(b, a1, false);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{root, a1, a2, b}));

    // With true, everything outside the range is cleared: root and b go, while a1 and a2 were
    // selected already and stay.
    rules.SelectItemRange(a2, a1, true);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2}));

    rules.SelectItemRange(c, c, true);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{c}));
}

TEST_F(CMultiTreeSelectionTest, SelectedWalkSkipsCollapsedBranches)
{
    rules.SelectItemRange(a1, c, false);
    // Sets the flag directly, without BeforeCollapse, so a1 and a2 remain selected in the tree and
    // are merely not reached by the walk.
    a->expanded = false;
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{b, c}));
    EXPECT_EQ(rules.CountSelected(), 2);
}

TEST_F(CMultiTreeSelectionTest, CollapseDeselectsDescendantsOnePairEachAndClearsAnInnerCaret)
{
    rules.ChangeItemState(a1, kSel | kFocus, kSel | kFocus);
    rules.ChangeItemState(a2, kSel, kSel);
    tree.owner.notifications.clear();

    rules.BeforeCollapse(a);

    EXPECT_EQ(tree.owner.Codes(), (std::vector<int>{TVN_SELCHANGING, TVN_SELCHANGED, TVN_SELCHANGING, TVN_SELCHANGED}));
    EXPECT_EQ(tree.owner.Changes(), (std::vector<std::pair<HTreeItem, bool>>{{a1, false}, {a2, false}}));
    // The caret is removed rather than moved to a, since a caret move would select a in the tree.
    EXPECT_EQ(tree.Caret(), nullptr);
    EXPECT_FALSE(tree.IsSelected(a));
}

TEST_F(CMultiTreeSelectionTest, CollapseVetoKeepsThatItemSelected)
{
    rules.SelectItemRange(a1, a2, false);
    // The veto is added once a2 is selected, so it refuses only the later deselection.
    tree.owner.vetoes.insert(a2);
    rules.BeforeCollapse(a);
    EXPECT_FALSE(tree.IsSelected(a1));
    EXPECT_TRUE(tree.IsSelected(a2));
}

TEST_F(CMultiTreeSelectionTest, ShiftPressesExtendFromTheAnchorAndCtrlKeepsTheRest)
{
    using Button = CMultiTreeSelection::Button;
    rules.PreSelect(a1, Button::kLeft, {});
    // Modifiers are given as {ctrl, shift}. The range runs from the anchor a1 to the pressed item,
    // and the anchor stays put, so the next Shift press at a2 drops b again.
    rules.PreSelect(b, Button::kLeft, {false, true});
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2, b}));
    EXPECT_EQ(tree.Caret(), b);
    EXPECT_EQ(rules.Anchor(), a1);

    rules.PreSelect(a2, Button::kLeft, {false, true});
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2}));

    // Root is selected outside the range to show that Ctrl with Shift keeps what a plain Shift
    // press would clear.
    rules.ChangeItemState(root, kSel, kSel);
    rules.PreSelect(c, Button::kLeft, {true, true});
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{root, a1, a2, b, c}));
}

TEST_F(CMultiTreeSelectionTest, RightPressesTable)
{
    using Button = CMultiTreeSelection::Button;
    rules.SelectItemRange(a1, a2, false);

    rules.PreSelect(a2, Button::kRight, {});
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2})) << "a selected item keeps the others";

    // b is not selected, yet Ctrl leaves the selection alone; without Ctrl the press on c below
    // replaces it.
    rules.PreSelect(b, Button::kRight, {true, false});
    EXPECT_EQ(rules.Anchor(), b) << "Ctrl only makes the item the anchor";
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2}));

    rules.PreSelect(c, Button::kRight, {});
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{c})) << "an unselected item takes the selection alone";
    EXPECT_EQ(tree.Caret(), c);
}

TEST_F(CMultiTreeSelectionTest, UpDownKeys)
{
    const CMultiTreeSelection::Modifiers none{}, shift{false, true}, ctrl{true, false};
    rules.ChangeItemState(a1, kSel | kFocus, kSel | kFocus);

    // The first argument is true for up and false for down. No anchor has been set yet, so the
    // range starts at the caret a1 and grows to a2 and then b.
    rules.MoveByKey(false, shift);
    rules.MoveByKey(false, shift);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2, b}));
    EXPECT_EQ(tree.Caret(), b);

    rules.MoveByKey(true, shift);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2}));

    rules.MoveByKey(false, ctrl);
    EXPECT_EQ(tree.Caret(), b) << "Ctrl moves only the focus";
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{a1, a2}));

    rules.MoveByKey(false, none);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{c}));
    // A plain step drops the anchor, so a later Shift step begins its range at the caret again.
    EXPECT_EQ(rules.Anchor(), nullptr);

    rules.MoveByKey(false, shift);
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{c})) << "at the end the target is the caret itself";
}

TEST_F(CMultiTreeSelectionTest, BandFollowsTheRowsItMeetsAndKeepsTheOthersPerModifier)
{
    const int row = FakeTreeControl::kRowHeight;
    rules.ChangeItemState(c, kSel, kSel);

    struct Case
    {
        const char* name;
        CMultiTreeSelection::Modifiers modifiers;
        std::vector<HTreeItem> afterBand;
        std::vector<HTreeItem> afterShrink;
    } cases[] = {
        {"plain", {}, {a, a1}, {a}},
        {"ctrl", {true, false}, {a, a1, c}, {a, c}},
        {"shift", {false, true}, {a, a1, c}, {a, c}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each case starts with c alone selected, whatever the band of the previous case left
        // behind.
        rules.SelectAllItems(false);
        rules.ChangeItemState(c, kSel, kSel);
        rules.BeginBand(test.modifiers);
        rules.StartBand();
        // This band covers y 18 to 33 and so meets row 1 (a) and row 2 (a1). The smaller one below
        // covers y 18 to 21 and meets only a, so a1 has to be released.
        rules.UpdateBand(QRect(5, row + 2, 10, row));
        EXPECT_EQ(Selected(), test.afterBand);
        rules.UpdateBand(QRect(5, row + 2, 10, 4));
        EXPECT_EQ(Selected(), test.afterShrink);
        rules.EndBand(false);
    }
}

TEST_F(CMultiTreeSelectionTest, CtrlBandOverAKeptItemDeselectsItAndShiftLetsItFollow)
{
    const int row = FakeTreeControl::kRowHeight;
    const QRect overB(5, 4 * row + 2, 10, 4);
    rules.ChangeItemState(b, kSel, kSel);

    rules.BeginBand({true, false});
    rules.StartBand();
    rules.UpdateBand(overB);
    EXPECT_FALSE(tree.IsSelected(b));
    // An empty rectangle meets no row, so an item the band had changed returns to its state from
    // before the band.
    rules.UpdateBand(QRect());
    EXPECT_TRUE(tree.IsSelected(b));
    rules.EndBand(false);

    // b is selected again at this point, so the Shift band also starts with it as a kept item.
    rules.BeginBand({false, true});
    rules.StartBand();
    rules.UpdateBand(overB);
    rules.UpdateBand(QRect());
    EXPECT_FALSE(tree.IsSelected(b)) << "once met, a kept item follows the band";
    rules.EndBand(false);
}

TEST_F(CMultiTreeSelectionTest, BandOnLabelsMissesTheRowOutsideTheLabel)
{
    rules.SetBandOnLabels(true);
    rules.BeginBand({});
    rules.StartBand();
    // x 100 to 109 lies inside the rows but to the right of the labels, which end at x 59. The
    // next band, at x 30 and one pixel high, touches only the label of root.
    rules.UpdateBand(QRect(100, 0, 10, 100));
    EXPECT_TRUE(Selected().empty());
    rules.UpdateBand(QRect(30, 0, 10, 1));
    EXPECT_EQ(Selected(), (std::vector<HTreeItem>{root}));
}

TEST_F(CMultiTreeSelectionTest, BandEndsClearTheSelectionOnEscapeOrAPlainClickOnly)
{
    struct Case
    {
        CMultiTreeSelection::Modifiers modifiers;
        bool started;
        bool escaped;
        bool cleared;
    } cases[] = {
        {{}, false, false, true},
        {{true, false}, false, false, false},
        {{false, true}, false, false, false},
        {{true, false}, true, true, true},
        {{}, true, false, false},
    };
    for (const Case& test : cases)
    {
        rules.SelectItemRange(b, b, true);
        rules.BeginBand(test.modifiers);
        if (test.started)
        {
            rules.StartBand();
            // The rectangle touches row 4, which is b. The plain band therefore selects b again
            // and leaves it selected when it ends, while the escaped one clears everything.
            rules.UpdateBand(QRect(0, 4 * FakeTreeControl::kRowHeight, 1, 1));
        }
        rules.EndBand(test.escaped);
        EXPECT_EQ(Selected().empty(), test.cleared) << test.modifiers.ctrl << test.started << test.escaped;
    }
}

TEST_F(CMultiTreeSelectionTest, PlainModeChangesStatesWithoutNotifications)
{
    // With multiple selection off, the same call still sets caret and selection, but the owner is
    // told nothing and so cannot veto.
    rules.SetMultiSelect(false);
    EXPECT_TRUE(rules.ChangeItemState(b, kSel | kFocus, kSel | kFocus));
    EXPECT_EQ(tree.Caret(), b);
    EXPECT_TRUE(tree.owner.notifications.empty());
}
} // namespace
