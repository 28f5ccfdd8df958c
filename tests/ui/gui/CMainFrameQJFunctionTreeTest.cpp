/*
 * Opens the sample installation's QJ panel in a shown main window and checks how the Control
 * Functions tree and the panel dialog work together. Functions travel from the tree to keys by
 * double click, by drop or by multiple insert, while menu edits in the dialog travel back into the
 * tree's menus branch. The fixture stores the panel first and then opens it through its tab, which
 * gives the dialog. Tests select a leaf with SelectLeaf(), act on it, and read the result from the
 * key's control or the buttons grid.
 */
#include "AddMultipleFuncArgs.h"
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CFunctionQJView.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CCfgLayout.h"
#include "CMultiTree.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "ProgramFolder.h"
#include "QJMenuCells.h"
#include "QJMenuRules.h"
#include "SampleInstallationFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

constexpr uint32_t kPanelLockOn = 34u << 16;

// Matches the whole text at every depth and returns the first hit, or nullptr when there is none.
// "Level 1" therefore does not find an item reading "Level 1 (VIDEO)".
QTreeWidgetItem* Find(CMultiTree& tree, const char* text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// The sample installation in the program's main window, its QJ panel
// stored and opened from its tab as the user opens it, so that the
// working view holds the QJ panel dialog and the trees their host.
class CMainFrameQJFunctionTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string path = MakeSampleInstallation(dir);
        ASSERT_FALSE(path.empty());
        // The mode is set before the definitions are loaded; a Load() result of 0 counts as
        // failure.
        app.qjFunctionDefs.SetMode(1);
        ASSERT_NE(app.qjFunctionDefs.Load(std::string(varc_build::kSourceDir) + "/data/" + CFxnAccess::kQJ32FileName),
                  0);
        document = std::make_unique<CVarcDoc>();
        ASSERT_TRUE(document->OnOpenDocument(path));
        frame = std::make_unique<CMainFrame>(document.get(), CWorkingViewTable::Program());
        CWorkingView* view = &frame->WorkingView();
        view->GetJR4Editor()->LoadByName(CSampleInstallation::kController);
        // The provider gives CCfgQJ32Editor the installation held by the working view, and is set
        // before StorePanel() uses such an editor. It captures a plain pointer to the view, so it
        // must not outlive the frame.
        CCfgQJ32Editor::SetInstallationProvider([view] { return view->GetJR4Editor(); });
        // The panel has to be stored before its tab is selected, since the tab opens it by name.
        StorePanel();
        frame->resize(1600, 1000);
        frame->show();
        CMainWinTab& tabs = frame->TabStrip();
        // The new tab goes to the end and the count is read again for its index: with two tabs it
        // is inserted at 2, the count becomes 3, and tab 2 is selected.
        tabs.InsertItem(tabs.GetItemCount(), CSampleInstallation::kPanel);
        tabs.SelectTab(tabs.GetItemCount() - 1);
        dialog = view->QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(messages.Texts().empty()) << messages.Texts().front();
        MakeQJFirstMenu(*dialog);
    }
    void TearDown() override
    {
        // Cleared while the view still exists, because the provider's lambda holds a pointer into
        // the frame destroyed next.
        CCfgQJ32Editor::SetInstallationProvider(nullptr);
        frame.reset();
        document->OnCloseDocument();
        // The tests run with a QJ panel open, so the shared view mode is put back to the main view
        // for whatever runs next.
        TheAppData().currentView = "mainview";
        ProgramFolder::Override("");
    }

    // Adds the panel to a temporary editor model and saves it as a new ZEB-QJ32 panel; a result of
    // 1 means it was stored. The model itself is not needed afterwards.
    static void StorePanel()
    {
        CCfgQJ32Editor model;
        model.AddPanel(CSampleInstallation::kPanel);
        ASSERT_EQ(model.SaveNewPanel(CSampleInstallation::kPanel, "ZEB-QJ32"), 1);
    }
    CFunctionQJView& Functions()
    {
        return *dynamic_cast<CFunctionQJView*>(frame->Bar(CPaneVisibility::kControlFunctions).GetTreeView());
    }
    // Rows count from 1 and controls from 0, so Key(3) reads Control(2) of the current partition.
    CCfgControls& Key(int row) { return *dialog->CurrentPartition()->Control(row - 1); }
    // A function leaf, selected alone, as a click leaves it.
    QTreeWidgetItem* SelectLeaf(const char* text)
    {
        CMultiTree& tree = Functions().Tree();
        QTreeWidgetItem* leaf = Find(tree, text);
        if (leaf == nullptr)
            return nullptr;
        // The branch must be open, because an item inside a closed one has no visible rectangle,
        // and the mouse tests aim at the centre of that rectangle.
        leaf->parent()->setExpanded(true);
        // Clears any earlier selection first, so that the leaf ends up as the only selected item.
        tree.SelectAllItems(false);
        tree.ChangeItemState(leaf, 3, 3);
        tree.setCurrentItem(leaf);
        return leaf;
    }
    // Sends the event to the viewport, the widget that receives a tree's mouse input. sendEvent()
    // delivers it before returning, so callers can check the key straight away. The item has to be
    // visible, as SelectLeaf() leaves it.
    void DoubleClick(QTreeWidgetItem* item)
    {
        CMultiTree& tree = Functions().Tree();
        const QPoint point = tree.visualItemRect(item).center();
        QMouseEvent event(QEvent::MouseButtonDblClick, point, tree.viewport()->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &event);
    }
    // The screen point of a key row in the buttons grid.
    QPoint KeyRowOnScreen(int row)
    {
        auto* grid = DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kButtonsGrid);
        QRect cell;
        grid->Grid().GetCellRect(row, 1, cell);
        // The cell rectangle is relative to the grid's viewport, while DropAt() takes a screen
        // point.
        return grid->viewport()->mapToGlobal(cell.center());
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    std::unique_ptr<CVarcDoc> document;
    std::unique_ptr<CMainFrame> frame;
    // Taken from the working view and not owned here; it is valid until the frame is destroyed.
    CZEBQJDlg* dialog = nullptr;
};

TEST_F(CMainFrameQJFunctionTreeTest, LevelFunctionsCarryTheControllersLevelNames)
{
    CMultiTree& tree = Functions().Tree();
    EXPECT_NE(Find(tree, "Level 1 (VIDEO)"), nullptr);
    EXPECT_NE(Find(tree, "Level 3 (AUDIO R)"), nullptr);
    // The search is exact, so this shows that the name was added to the label itself and that no
    // plain "Level 1" item is left beside it.
    EXPECT_EQ(Find(tree, "Level 1"), nullptr);
}

TEST_F(CMainFrameQJFunctionTreeTest, ADoubleClickedFunctionGoesToTheSelectedKey)
{
    dialog->SelectKeyRows(3, 3);
    QTreeWidgetItem* leaf = SelectLeaf("Panel Lock On");
    ASSERT_NE(leaf, nullptr);
    // Row 3 is the target, so the function lands there and the current key moves on from 3 to 4.
    DoubleClick(leaf);
    EXPECT_EQ(Key(3).function, 34);
    EXPECT_EQ(dialog->ButtonsGrid().GetItemText(3, 1), "Lock Panel");
    EXPECT_EQ(dialog->CurrentKeyNumber(), 4) << "the next assignment goes to the next key";
}

TEST_F(CMainFrameQJFunctionTreeTest, AFunctionDroppedOnAKeyRowIsAssignedThere)
{
    ASSERT_NE(SelectLeaf("Panel Lock On"), nullptr);
    Functions().DropAt(KeyRowOnScreen(5));
    EXPECT_EQ(Key(5).function, 34);
    // The neighbouring row stays empty, which shows that the drop point picked the row exactly.
    EXPECT_FALSE(Key(4).HasFunction());
    EXPECT_EQ(TheAppData().dropPending, 0);

    // Selected again, so that the second drop has a function to offer and its lack of effect is
    // due to the place alone.
    ASSERT_NE(SelectLeaf("Panel Lock On"), nullptr);
    // A point just inside the function view itself, which lies outside the working view.
    Functions().DropAt(Functions().mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(Key(6).HasFunction()) << "a drop outside the working view assigns nothing";
}

TEST_F(CMainFrameQJFunctionTreeTest, MultipleInsertStartsFromTheSelectedRowsAndFillsThemFromTheCurrentKey)
{
    ScriptedDialogResponder dialogs;
    // Accepts the dialog without changing its arguments, so the insert runs with the count and the
    // start row that the window proposed.
    dialogs.Answer<AddMultipleFuncArgs>([](AddMultipleFuncArgs&) { return IDOK; });
    dialog->SelectKeyRows(2, 4);
    QTreeWidgetItem* leaf = SelectLeaf("Panel Lock On");
    ASSERT_NE(leaf, nullptr);
    CMultiTree& tree = Functions().Tree();
    const QPoint point = tree.visualItemRect(leaf).center();
    // A right click on the selected leaf starts the multiple insert. The responder answers the
    // dialog, so everything is done when sendEvent() returns.
    QMouseEvent press(QEvent::MouseButtonPress, point, tree.viewport()->mapToGlobal(point), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &press);

    ASSERT_EQ(dialogs.Calls<AddMultipleFuncArgs>().size(), 1u);
    // Rows 2 to 4 are selected, hence a count of 3 starting at row 2. Rows 2, 3 and 4 receive
    // function 34, and row 5 marks the end of the fill.
    EXPECT_EQ(dialogs.Calls<AddMultipleFuncArgs>()[0].count, 3);
    EXPECT_EQ(dialogs.Calls<AddMultipleFuncArgs>()[0].limit, dialog->KeyRowLimit());
    EXPECT_EQ(dialogs.Calls<AddMultipleFuncArgs>()[0].nextRow, 2);
    for (const int row : {2, 3, 4})
        EXPECT_EQ(Key(row).function, 34) << row;
    EXPECT_FALSE(Key(5).HasFunction());
}

TEST_F(CMainFrameQJFunctionTreeTest, TheMenusBranchFollowsTheMenusAndTheMenuType)
{
    CFunctionQJView& functions = Functions();
    ASSERT_NE(functions.MenusItem(), nullptr);
    // Later counts are compared with this one, so the test does not depend on how many menus the
    // panel starts with.
    const int before = functions.MenusItem()->childCount();
    EditQJMenuCell(*dialog, 2, 1, "Cameras");
    ASSERT_EQ(functions.MenusItem()->childCount(), before + 1);
    EXPECT_NE(Find(functions.Tree(), "Cameras"), nullptr);

    auto* type = DialogProbe(*dialog).Find<QComboBox>(CZEBQJDlg::kMenuType);
    type->setCurrentIndex(type->findData(QJMenuRules::kNavigationMenu));
    // setCurrentIndex() does not emit activated, which Qt reserves for a choice made by the user,
    // so the signal is sent by hand.
    Q_EMIT type->activated(type->currentIndex());
    EXPECT_EQ(functions.MenusItem(), nullptr) << "a navigation panel has no menus";
    type->setCurrentIndex(type->findData(QJMenuRules::kNormalMenus));
    Q_EMIT type->activated(type->currentIndex());
    ASSERT_NE(functions.MenusItem(), nullptr);
    // The count includes "Cameras" again: switching to a navigation menu and back has not lost the
    // added menu.
    EXPECT_EQ(functions.MenusItem()->childCount(), before + 1);
}

} // namespace

namespace
{

TEST_F(CMainFrameQJFunctionTreeTest, Screenshot)
{
    QTreeWidgetItem* level = Find(Functions().Tree(), "Level 1 (VIDEO)");
    ASSERT_NE(level, nullptr);
    level->parent()->setExpanded(true);
    Functions().MenusItem()->setExpanded(true);
    dialog->SelectKeyRows(1, 1);
    frame->Bar(CPaneVisibility::kControlFunctions).raise();
    frame->resize(1900, 1000);
    // Showing and resizing take effect through events, so the loop runs until the dialog is
    // visible and the new width is in place before a picture is taken.
    ASSERT_TRUE(PumpUntil([this] { return dialog->isVisible() && frame->width() == 1900; }));
    // A picture is written only when this variable names a folder; otherwise the test ends with
    // the checks above.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        frame->grab().toImage().save(QString("%1/MainWindowQJPanel.png").arg(folder));
}

} // namespace
