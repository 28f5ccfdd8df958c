/*
 * Drives a shown tree with synthetic mouse and key events, then compares the selection with what
 * the recording owner was told. Press, Move, Release and Click end in Mouse, which sends to the
 * viewport, while Key sends to the tree itself; both are synchronous, so the effects can be
 * checked on the next line. Selected walks the tree and gives the items in display order. The
 * owner's list grows through a test, so a test that checks the exact codes of one step clears it
 * first.
 */
#include "CMultiTree.h"
#include "CTCFQJ.h"
#include "RecordingTreeOwner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Groups "one" (children 1a, 1b) and "two" (children 2a, 2b) under "root",
// all expanded, in a shown tree with room below the last row.
class CMultiTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.SetOwner(&owner, 4711);
        root = Add(nullptr, "root", 1);
        one = Add(root, "one", 2);
        oneA = Add(one, "1a", 3);
        oneB = Add(one, "1b", 4);
        two = Add(root, "two", 5);
        twoA = Add(two, "2a", 6);
        twoB = Add(two, "2b", 7);
        tree.expandAll();
        tree.resize(240, 400);
        tree.show();
    }

    // A null parent makes a top-level item. The data number is what the tests later find in
    // newItem.data, such as 6 for 2a.
    QTreeWidgetItem* Add(QTreeWidgetItem* parent, const char* text, uint32_t data)
    {
        auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(&tree, {text});
        CMultiTree::SetItemData(item, data);
        return item;
    }

    // Viewport coordinates of a point just inside the item, worked out from the present layout:
    // take it before the item is deleted or the tree scrolls.
    QPoint On(QTreeWidgetItem* item) const { return tree.visualItemRect(item).topLeft() + QPoint(6, 4); }
    QPoint Below() const { return tree.visualItemRect(twoB).bottomLeft() + QPoint(6, 40); }

    void Mouse(QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, tree.viewport()->mapToGlobal(point), button, held, modifiers);
        QApplication::sendEvent(tree.viewport(), &event);
    }
    void Press(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, point, modifiers);
    }
    void Move(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseMove, point, modifiers);
    }
    void Release(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonRelease, point, modifiers);
    }
    void Click(QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(On(item), modifiers);
        Release(On(item), modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&tree, &event);
    }

    // Skips collapsed branches, so a hidden item can be selected and still be missing here; ask
    // isSelected for those.
    std::vector<QTreeWidgetItem*> Selected() const
    {
        std::vector<QTreeWidgetItem*> list;
        tree.CollectSelected(list);
        return list;
    }
    int Pairs() const { return static_cast<int>(owner.Changes().size()); }

    const int kDragSize = QApplication::startDragDistance();
    CTCFQJ tree;
    RecordingTreeOwner owner;
    QTreeWidgetItem* root;
    QTreeWidgetItem* one;
    QTreeWidgetItem* oneA;
    QTreeWidgetItem* oneB;
    QTreeWidgetItem* two;
    QTreeWidgetItem* twoA;
    QTreeWidgetItem* twoB;
};

TEST_F(CMultiTreeTest, ClickSelectsTheItemAloneAndSendsAClickWithIt)
{
    Click(oneA);
    Click(twoA);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{twoA}));
    EXPECT_EQ(tree.currentItem(), twoA);
    const TreeNotify& click = owner.notifications.back();
    EXPECT_EQ(click.header.code, NM_CLICK);
    EXPECT_EQ(click.header.idFrom, 4711);
    EXPECT_EQ(click.newItem.data, 6u);
}

// The toggle waits for the release because a Ctrl press may also begin a drag, which has to take
// the pressed item along. 1a is selected, stays so during the press and is dropped at the release,
// yet it becomes the current item.
TEST_F(CMultiTreeTest, CtrlClickTogglesOnlyAtButtonUp)
{
    Click(oneA);
    Click(twoA, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneA, twoA}));

    Press(On(oneA), Qt::ControlModifier);
    EXPECT_TRUE(oneA->isSelected());
    Release(On(oneA), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{twoA}));
    EXPECT_EQ(tree.currentItem(), oneA);
}

TEST_F(CMultiTreeTest, CtrlPressThatMovesStartsADragOfTheWholeSelection)
{
    Click(oneA);
    Click(twoB, Qt::ControlModifier);
    owner.notifications.clear();

    // The press leaves 1a selected, and the move of one pixel beyond the limit begins the drag.
    // The release then neither toggles 1a nor sends a click, so TVN_BEGINDRAG is the sole code.
    Press(On(oneA), Qt::ControlModifier);
    Move(On(oneA) + QPoint(kDragSize + 1, 0), Qt::ControlModifier);
    Release(On(oneA) + QPoint(kDragSize + 1, 0), Qt::ControlModifier);

    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneA, twoB}));
    ASSERT_EQ(owner.Codes(), (std::vector<int>{TVN_BEGINDRAG}));
    EXPECT_EQ(owner.notifications[0].newItem.item, oneA);
    EXPECT_EQ(owner.notifications[0].dragPoint, On(oneA));
}

// The limit holds per axis: with a drag size of 10, going 10 right and 10 down is still a click,
// though 20 pixels were covered in sum.
TEST_F(CMultiTreeTest, MovesWithinTheDragSizeStillClick)
{
    Press(On(oneA));
    Move(On(oneA) + QPoint(kDragSize, kDragSize));
    Release(On(oneA));
    EXPECT_EQ(owner.Codes().back(), NM_CLICK);
}

// With dragging off, the press still selects, but a move past the limit also costs the click, even
// when the button comes up on the same item.
TEST_F(CMultiTreeTest, DisabledDragOnlySelects)
{
    tree.SetDragDisabled(true);
    Press(On(oneB));
    Move(On(oneB) + QPoint(0, kDragSize + 1));
    Release(On(oneB));
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneB}));
    for (int code : owner.Codes())
    {
        EXPECT_NE(code, TVN_BEGINDRAG);
        EXPECT_NE(code, NM_CLICK);
    }
}

TEST_F(CMultiTreeTest, ShiftClickSelectsTheRangeFromTheFirstClick)
{
    Click(oneB);
    Click(twoB, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneB, two, twoA, twoB}));
    // The first click on 1b stays the anchor, so Shift+Up moves the other end from 2b to 2a and
    // the range shrinks by one.
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneB, two, twoA}));
}

TEST_F(CMultiTreeTest, ExpandButtonCollapsesWithoutSelectingAndDeselectsTheBranchOnePairEach)
{
    Click(oneA);
    Click(oneB, Qt::ControlModifier);
    owner.notifications.clear();

    const QRect row = tree.visualItemRect(one);
    // The expand button is centred half an indentation left of the item's rectangle.
    Press(QPoint(row.left() - tree.indentation() / 2, row.center().y()));
    Release(QPoint(row.left() - tree.indentation() / 2, row.center().y()));

    EXPECT_FALSE(one->isExpanded());
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(one->isSelected());
    // Two children lose their selection, giving two changing/changed pairs; the button itself
    // sends no NM_CLICK.
    EXPECT_EQ(owner.Codes(), (std::vector<int>{TVN_SELCHANGING, TVN_SELCHANGED, TVN_SELCHANGING, TVN_SELCHANGED}));
}

TEST_F(CMultiTreeTest, VetoedCollapseChangeKeepsTheItemSelectedButHidden)
{
    Click(oneA);
    Click(oneB, Qt::ControlModifier);
    owner.vetoes.insert(oneA);
    tree.CollapseItem(one);
    EXPECT_TRUE(oneA->isSelected());
    EXPECT_FALSE(oneB->isSelected());
    EXPECT_TRUE(Selected().empty()) << "the walk skips the collapsed branch";
    one->setExpanded(true);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneA}));
}

TEST_F(CMultiTreeTest, ClickOnEmptySpaceClearsTheSelectionUnlessCtrlOrShift)
{
    Click(oneA);
    Press(Below(), Qt::ControlModifier);
    Release(Below(), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneA}));
    Press(Below());
    Release(Below());
    EXPECT_TRUE(Selected().empty());
    const TreeNotify& click = owner.notifications.back();
    EXPECT_EQ(click.header.code, NM_CLICK);
    EXPECT_EQ(click.newItem.item, nullptr);
}

TEST_F(CMultiTreeTest, BandSelectsTheRowsItCrossesOnePairPerItem)
{
    Press(Below());
    Move(On(oneB));
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{oneB, two, twoA, twoB}));
    EXPECT_EQ(Pairs(), 4);

    // Shrinking the band drops 1b and two, adding two pairs to the four; 2a and 2b stay selected
    // and send nothing new.
    Move(On(twoA));
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{twoA, twoB}));
    EXPECT_EQ(Pairs(), 6);
    Release(On(twoA));
    EXPECT_EQ(owner.Codes().back(), NM_CLICK);
}

TEST_F(CMultiTreeTest, EscapeDuringABandDeselectsEverything)
{
    Click(root);
    // Ctrl keeps root from before the band. Escape drops it too, hence three pairs: root, 2a and
    // 2b.
    Press(Below(), Qt::ControlModifier);
    Move(On(twoA), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<QTreeWidgetItem*>{root, twoA, twoB}));
    owner.notifications.clear();

    Key(Qt::Key_Escape);
    Release(On(twoA), Qt::ControlModifier);

    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Pairs(), 3);
    EXPECT_EQ(owner.Codes().back(), NM_CLICK);
}

TEST_F(CMultiTreeTest, AnItemRemovedWhileItIsPressedEndsTheClickQuietly)
{
    Press(On(oneA));
    // Taken while 1a exists, because its rectangle can't be asked for afterwards. The list is
    // cleared after the deletion, so that whatever the removal sends isn't counted.
    const QPoint point = On(oneA);
    delete oneA;
    owner.notifications.clear();
    Release(point);
    EXPECT_TRUE(owner.notifications.empty());

    Press(On(oneB));
    const QPoint start = On(oneB);
    delete oneB;
    Move(start + QPoint(0, kDragSize + 1));
    Release(start);
    EXPECT_TRUE(owner.notifications.empty());
}

TEST_F(CMultiTreeTest, InfoTipAndDoubleClickReachTheOwner)
{
    owner.tip = "Takes a source";
    tree.SetInfoTips(true);
    EXPECT_EQ(tree.InfoTip(twoA), "Takes a source");
    EXPECT_EQ(owner.notifications.back().newItem.data, 6u);

    Mouse(QEvent::MouseButtonDblClick, On(twoA));
    EXPECT_EQ(owner.Codes().back(), NM_DBLCLK);
}

TEST_F(CMultiTreeTest, DragImageShowsTheLabel)
{
    const QPixmap image = tree.CreateDragImage(oneA);
    EXPECT_EQ(image.size(), tree.LabelRect(oneA).size());
    EXPECT_FALSE(image.isNull());
}
} // namespace

// An expanded item is scrolled into view; expanding every item at once
// leaves the view where it was, for the caller to show what it wants.
TEST_F(CMultiTreeTest, ExpandAllLeavesTheViewWhereAnExpandScrollsToTheItem)
{
    // Puts 44 rows above two (root, one, 1a, 1b and the 40 new ones), far more than 120 pixels can
    // show.
    for (uint32_t more = 0; more < 40; ++more)
        Add(one, "more", 100 + more);
    tree.resize(240, 120);
    // Without collapsing two first, ExpandAll would have nothing to expand and the unchanged
    // scroll position would prove nothing.
    tree.collapseItem(two);
    tree.ExpandAll();
    EXPECT_TRUE(two->isExpanded());
    EXPECT_EQ(tree.verticalScrollBar()->value(), 0);

    tree.collapseItem(two);
    tree.expandItem(two);
    EXPECT_GT(tree.verticalScrollBar()->value(), 0);
}
