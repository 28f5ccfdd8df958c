/*
 * Builds the two function trees from the real data files, sends mouse events to their viewports
 * and checks what comes out. Item data packs two numbers into 32 bits, and many checks split it
 * again. A view reports a choice to the host it was given; RecordingHost turns each assignment
 * into a string to compare. Drag results land in a CVarcAppData that view and test share. The
 * order matters: host first, then the fill, then expanding, because a row can be hit only once it
 * is laid out. The last test shows both trees side by side and can save a picture.
 */
#include "AddMultipleFuncArgs.h"
#include "CFunctionQJView.h"
#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CFunctionTreeBuilder.h"
#include "CFunctionView.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CMultiTree.h"
#include "CVarcAppData.h"
#include "EventPump.h"
#include "IFunctionTreeHost.h"
#include "IQJPanelMenus.h"
#include "LevelConfigData.h"
#include "MessageBox.h"
#include "ScriptedDialogResponder.h"
#include "VarcBuildPaths.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The working view as the trees see it: a window with a child, and a
// record of every call.
class RecordingHost : public IFunctionTreeHost
{
public:
    QWidget* WorkingView() override { return &view; }
    void DropOnWorkingView(QPoint point) override { drops.push_back(point); }
    // The three assign calls write to one list in different forms, so a test also sees which call
    // was made. Text "A" with parent "B" gives "A|B"; with data 0x20001 it gives "A|131073", and
    // with a count of 5 "A|131073x5". The data appears in decimal.
    void AssignFunction(const std::string& text, const std::string& parent) override
    {
        assigned.push_back(text + "|" + parent);
    }
    void AssignQJFunction(const std::string& text, uint32_t data) override
    {
        assigned.push_back(text + "|" + std::to_string(data));
    }
    void AssignQJFunctionRange(const std::string& text, uint32_t data, int count) override
    {
        assigned.push_back(text + "|" + std::to_string(data) + "x" + std::to_string(count));
    }
    // The right-click test expects this 3 as the count the dialog opens with and the 16 below as
    // its limit, so changing either number breaks that test.
    int SelectedKeyRowCount() override { return 3; }
    int MultipleInsertLimit() override { return 16; }
    int NextInsertRow() override { return 1; }
    const CJR4Editor* SystemModel() override { return &model; }

    QWidget view;
    // Must stay declared after view: it takes view as its parent, and as the later member it is
    // destroyed first and leaves its parent's child list. The other way round, view's destructor
    // would try to delete a member.
    QLabel child{"key", &view};
    CJR4Editor model;
    std::vector<QPoint> drops;
    std::vector<std::string> assigned;
};

// Reports no failure itself. The fixtures assert IsLoaded() in SetUp(), and a fatal failure there
// keeps the test body from running on an empty table.
CFxnAccess Load(const char* file, int mode)
{
    CFxnAccess access;
    access.SetMode(mode);
    access.Load(std::string(varc_build::kSourceDir) + "/data/" + file);
    return access;
}

// Searches at any depth and compares the whole text, so "Level" does not find "Level 1 (VIDEO)".
// Of several equal texts the first match is returned, and null if there is none.
QTreeWidgetItem* Find(CMultiTree& tree, const char* text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void Mouse(QWidget* target, QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons still down after the event, so a release no longer counts its own
    // button, while a press or a move does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, point, target->mapToGlobal(point), button, held, Qt::NoModifier);
    // sendEvent() delivers before it returns, so a test can check the result on its next line
    // without running the event loop.
    QApplication::sendEvent(target, &event);
}

// The rectangle is in viewport coordinates, which is why callers aim at tree.viewport() and not at
// the tree. The offset moves from the corner into the row: a row at (40, 100) is hit at (60, 104).
// An item under a collapsed parent has no rectangle to hit.
QPoint On(CMultiTree& tree, QTreeWidgetItem* item)
{
    return tree.visualItemRect(item).topLeft() + QPoint(20, 4);
}

class FunctionViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(functions.IsLoaded());
        view.SetHost(&host);
        view.resize(260, 600);
        view.OnInitialUpdate();
        // Has to follow OnInitialUpdate(), since expandAll() reaches only items that already
        // exist.
        view.Tree().expandAll();
        view.show();
    }

    // The view is built from functions and drag and is given host, so it is declared after them
    // and destroyed before them.
    CFxnAccess functions = Load(CFxnAccess::kFileName, 0);
    CVarcAppData drag;
    RecordingHost host;
    CFunctionView view{functions, drag};
};

TEST_F(FunctionViewTest, GroupsHoldTheirFunctionsWithGroupAndOpcodeAsData)
{
    CMultiTree& tree = view.Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), CFunctionTreeBuilder::kFunctionRoot);
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), functions.GetGroupCount());
    for (int index = 0; index < root->childCount(); ++index)
    {
        const CFxnObj& group = *functions.Groups().GetAt(index);
        QTreeWidgetItem* item = root->child(index);
        EXPECT_EQ(item->text(0).toStdString(), group.name);
        // The group number fills the high 16 bits and a group leaves the low half zero: group 2
        // carries 0x20000. A function adds its own number below, so 0x20005 is function 5 of group
        // 2, and the name looked up from those two halves must match the item's text.
        EXPECT_EQ(CMultiTree::GetItemData(item), static_cast<uint32_t>(group.number) << 16);
        for (int child = 0; child < item->childCount(); ++child)
        {
            const uint32_t data = CMultiTree::GetItemData(item->child(child));
            EXPECT_EQ(data >> 16, static_cast<uint32_t>(group.number));
            EXPECT_EQ(functions.GetFunctionName(static_cast<int>(data & 0xFFFF), group.number),
                      item->child(child)->text(0).toStdString());
        }
    }
    // The double-click test relies on this first group having no children.
    EXPECT_EQ(root->child(0)->childCount(), 0) << "sources stand for themselves";

    view.OnInitialUpdate();
    EXPECT_EQ(tree.topLevelItemCount(), 1) << "filled once";
}

TEST_F(FunctionViewTest, DoubleClickAssignsTheFunctionOrTheChildlessGroupItself)
{
    CMultiTree& tree = view.Tree();
    QTreeWidgetItem* sources = tree.topLevelItem(0)->child(0);
    QTreeWidgetItem* take = Find(tree, "Take");
    ASSERT_TRUE(take);
    // Each item gets the full press, release and double-click sequence. The host must end with
    // exactly two entries, which also shows that the plain click before the double-click assigns
    // nothing. A childless group has no function to name, so its own text appears on both sides of
    // the bar.
    for (QTreeWidgetItem* item : {sources, take})
    {
        Mouse(tree.viewport(), QEvent::MouseButtonPress, On(tree, item));
        Mouse(tree.viewport(), QEvent::MouseButtonRelease, On(tree, item));
        Mouse(tree.viewport(), QEvent::MouseButtonDblClick, On(tree, item));
    }
    const std::string sourcesText = sources->text(0).toStdString();
    EXPECT_EQ(host.assigned, (std::vector<std::string>{sourcesText + "|" + sourcesText,
                                                       "Take|" + take->parent()->text(0).toStdString()}));
    EXPECT_EQ(drag.lastDraggedText, "Take");
}

TEST_F(FunctionViewTest, DropOnTheWorkingViewCarriesTheSelectedFunctions)
{
    CMultiTree& tree = view.Tree();
    QTreeWidgetItem* take = Find(tree, "Take");
    QTreeWidgetItem* next = tree.itemBelow(take);
    // State 2 under mask 2 adds the item to the selection and leaves the earlier one in place, as
    // the two dragged texts below show.
    tree.ChangeItemState(take, 2, 2);
    tree.ChangeItemState(next, 2, 2);

    EXPECT_FALSE(view.PrepareDrop(&view)) << "only the working view takes a drop";
    EXPECT_TRUE(drag.draggedTexts.empty());
    // The target is the label inside the working view, so a widget below the working view counts
    // as the view itself.
    ASSERT_TRUE(view.PrepareDrop(&host.child));
    EXPECT_EQ(drag.draggedTexts, (std::vector<std::string>{"Take", next->text(0).toStdString()}));
    EXPECT_EQ(drag.dragKind, CVarcAppData::kDragFunctions);
    EXPECT_EQ(drag.dropPending, 1);

    // With the parent group selected too, the drop is refused even though the target is the
    // working view.
    tree.ChangeItemState(take->parent(), 2, 2);
    EXPECT_FALSE(view.PrepareDrop(&host.view)) << "a group with functions cannot be dropped";
}

TEST_F(FunctionViewTest, ADragFromTheTreeEndsWithTheDropAndNoImageLeft)
{
    CMultiTree& tree = view.Tree();
    QTreeWidgetItem* take = Find(tree, "Take");
    const QPoint start = On(tree, take);
    Mouse(tree.viewport(), QEvent::MouseButtonPress, start);
    // Qt's threshold for a drag is passed by two pixels: with a distance of 10 the pointer moves
    // 12. A shorter move could still count as a click.
    Mouse(tree.viewport(), QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 2));
    EXPECT_TRUE(view.IsDragging());
    Mouse(tree.viewport(), QEvent::MouseButtonRelease, start + QPoint(0, 30));
    EXPECT_FALSE(view.IsDragging());
    EXPECT_EQ(tree.GetFirstSelectedItem(), take);
}

// Menus: "Main" and a spare in the array; "Main" filed under 4 in the map.
class Menus : public IQJPanelMenus
{
public:
    int MenuCount() const override { return 2; }
    const QJMenuRecord* MenuAt(int position) const override { return &records[position]; }
    // The number 4 differs from the record's position 0, so a view that mixed up the two would
    // produce 0x20000 where the test expects 0x20004. MenuAt() does not check its position, which
    // must be 0 or 1.
    const QJMenuRecord* MenuByNumber(int number) const override { return number == 4 ? &records[0] : nullptr; }

    QJMenuRecord records[2] = {{4, "Main", "Top menu", true}, {5, "Spare", "", false}};
};

// Leaves the tree unfilled, because the kind passed to FillTree() decides whether there is a Menus
// item; each test fills it first.
class FunctionQJViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(qjFunctions.IsLoaded());
        view.SetHost(&host);
        view.resize(300, 700);
        view.show();
    }

    CFxnAccess qjFunctions = Load(CFxnAccess::kQJ32FileName, 1);
    CVarcAppData drag;
    RecordingHost host;
    CFunctionQJView view{qjFunctions, drag};
    Menus menus;
};

TEST_F(FunctionQJViewTest, KindZeroHasMenusThatFillFromThePanelAndTipThroughIt)
{
    view.FillTree(0);
    view.FillMenus(&menus);
    ASSERT_TRUE(view.MenusItem());
    ASSERT_EQ(view.MenusItem()->childCount(), 1);
    QTreeWidgetItem* main = view.MenusItem()->child(0);
    EXPECT_EQ(main->text(0), "Main");
    EXPECT_EQ(CMultiTree::GetItemData(main), 0x20004u);
    EXPECT_EQ(view.Tree().InfoTip(main), "Top menu");

    // The cast picks one of the two FillMenus() overloads; a bare nullptr would fit both and not
    // compile. Null empties the Menus item but leaves it in the tree.
    view.FillMenus(static_cast<const IQJPanelMenus*>(nullptr));
    EXPECT_EQ(view.MenusItem()->childCount(), 0);
}

TEST_F(FunctionQJViewTest, MenusOfAQJPanelAreKeptByTheView)
{
    auto panel = std::make_unique<CCfgPanelQJ32>();
    panel->Initialise(QJModelNumbers{});
    panel->Menu(2)->used = true;
    panel->Menu(2)->uniqueId = 11;
    panel->Menu(2)->name = "Sources";
    panel->Menu(2)->description = "All sources";
    view.FillTree(0);
    view.FillMenus(panel.get());
    // The panel is gone before the checks, so item and tip must come from what the view kept. The
    // low half of the data is the unique id, 11 or 0xB, and not the menu's index 2.
    panel.reset();

    ASSERT_EQ(view.MenusItem()->childCount(), 1);
    EXPECT_EQ(CMultiTree::GetItemData(view.MenusItem()->child(0)), 0x2000Bu);
    EXPECT_EQ(view.ItemTip(0x2000B), "All sources");
    view.FillMenus(static_cast<const CCfgPanelQJ32*>(nullptr));
    EXPECT_EQ(view.MenusItem()->childCount(), 0);
    EXPECT_EQ(view.ItemTip(0x2000B), "");
}

TEST_F(FunctionQJViewTest, NavigationKindHasNoMenusAndFillMenusChangesNothing)
{
    view.FillTree(2);
    const int count = view.Tree().topLevelItem(0)->childCount();
    EXPECT_EQ(view.MenusItem(), nullptr);
    view.FillMenus(&menus);
    EXPECT_EQ(view.Tree().topLevelItem(0)->childCount(), count);
    EXPECT_TRUE(view.Tree().findItems("Menus", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
}

TEST_F(FunctionQJViewTest, TopLevelItemsAreSortedAndEveryItemCarriesItsDefinition)
{
    view.FillTree(0);
    QTreeWidgetItem* root = view.Tree().topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), CFunctionTreeBuilder::kQJRoot);
    for (int index = 1; index < root->childCount(); ++index)
    {
        // Comparing neighbours is enough to prove the order; equal texts are allowed and case is
        // ignored.
        EXPECT_LE(root->child(index - 1)->text(0).compare(root->child(index)->text(0), Qt::CaseInsensitive), 0);
    }
    for (int index = 0; index < root->childCount(); ++index)
    {
        QTreeWidgetItem* top = root->child(index);
        const uint32_t data = CMultiTree::GetItemData(top);
        if (top == view.MenusItem())
            continue;
        // A top item has 0xFFFF in its low half and shares its high half with its children:
        // 0x3FFFF would go with 0x30002. The Menus item follows another scheme and is skipped
        // above.
        EXPECT_EQ(data & 0xFFFF, 0xFFFFu) << top->text(0).toStdString();
        for (int child = 0; child < top->childCount(); ++child)
        {
            EXPECT_EQ(CMultiTree::GetItemData(top->child(child)) >> 16, data >> 16);
        }
    }
}

TEST_F(FunctionQJViewTest, RightClickOnAFunctionInsertsTheCountTheDialogReturns)
{
    view.FillTree(0);
    CMultiTree& tree = view.Tree();
    tree.expandAll();
    QTreeWidgetItem* leaf = nullptr;
    // Walks the visible rows downwards, hence the expandAll() before it. It stops at the first
    // childless item below the second level; a childless direct child of the root is passed over.
    for (QTreeWidgetItem* item = tree.topLevelItem(0); item && !leaf; item = tree.itemBelow(item))
        leaf = item->childCount() == 0 && item->parent() != tree.topLevelItem(0) ? item : nullptr;
    ASSERT_TRUE(leaf);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<AddMultipleFuncArgs>(
        [](AddMultipleFuncArgs& args)
        {
            args.count = 5;
            return IDOK;
        });

    Mouse(tree.viewport(), QEvent::MouseButtonPress, On(tree, leaf), Qt::RightButton);
    Mouse(tree.viewport(), QEvent::MouseButtonRelease, On(tree, leaf), Qt::RightButton);
    Mouse(tree.viewport(), QEvent::MouseButtonPress, On(tree, leaf->parent()), Qt::RightButton);
    Mouse(tree.viewport(), QEvent::MouseButtonRelease, On(tree, leaf->parent()), Qt::RightButton);

    ASSERT_EQ(dialogs.Calls<AddMultipleFuncArgs>().size(), 1u) << "a function with children asks nothing";
    // The recorded arguments are those the dialog was opened with: 3 from the host, not the 5 that
    // the answer wrote into them afterwards.
    EXPECT_EQ(dialogs.Calls<AddMultipleFuncArgs>()[0].count, 3);
    EXPECT_EQ(dialogs.Calls<AddMultipleFuncArgs>()[0].limit, 16);
    const std::string expected =
        leaf->text(0).toStdString() + "|" + std::to_string(CMultiTree::GetItemData(leaf)) + "x5";
    EXPECT_EQ(host.assigned, (std::vector<std::string>{expected}));
}

TEST(FunctionTreeScreenshot, BothTreesRender)
{
    CFxnAccess functions = Load(CFxnAccess::kFileName, 0);
    CFxnAccess qjFunctions = Load(CFxnAccess::kQJ32FileName, 1);
    CVarcAppData drag;
    RecordingHost host;
    host.model.ClearLevels();
    for (const char* name : {"VIDEO", "AES", "TC"})
    {
        LevelConfigData level;
        // Numbers run from 1 because the levels were cleared first, so VIDEO becomes "Level 1
        // (VIDEO)". The levels and the host must be in place before FillTree() builds those items.
        level.number = host.model.GetLevelCount() + 1;
        level.name = name;
        host.model.AddLevel(level);
    }
    // Owns both views through their parent, and is declared after the tables, drag and host so
    // that the views are destroyed before these.
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* buttons = new CFunctionView(functions, drag, &window);
    auto* controls = new CFunctionQJView(qjFunctions, drag, &window);
    controls->SetHost(&host);
    layout->addWidget(buttons);
    layout->addWidget(controls);
    buttons->OnInitialUpdate();
    controls->FillTree(0);
    Menus menus;
    controls->FillMenus(&menus);
    QTreeWidgetItem* take = Find(buttons->Tree(), "Take");
    take->parent()->setExpanded(true);
    buttons->Tree().ChangeItemState(take, 3, 3);
    buttons->Tree().ChangeItemState(buttons->Tree().itemBelow(take), 2, 2);
    Find(controls->Tree(), "Level")->setExpanded(true);
    controls->MenusItem()->setExpanded(true);
    window.resize(560, 640);
    window.show();
    buttons->Tree().scrollToTop();
    controls->Tree().scrollToTop();
    ASSERT_TRUE(PumpUntil([&] { return buttons->Tree().viewport()->isVisible(); }));
    EXPECT_EQ(Find(controls->Tree(), "Level 1 (VIDEO)")->parent()->text(0), "Level");
    const QImage image = window.grab().toImage();
    // The trees are rendered on every run, but a file is written only if the variable names a
    // folder. The folder must exist, as QImage::save() does not create it.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/FunctionTrees.png").arg(folder));
}
} // namespace
