/*
 * Tests the bin and category views, in which a grid of devices against bins or categories shows
 * who is a member. OpenView fills a source page and a destination page from the stored model, so
 * SetUp has to save the model before a view is opened. Enter or a click turns marks over on the
 * page, and Save writes them to the member table and the store. Cancel, or No to the question
 * asked on leaving a page, brings the stored marks back. Grid row 0 holds the bin names and column
 * 0 the device names.
 */
#include "CBinEditor.h"
#include "CBinPropertyPageSrc.h"
#include "CBinSrcNameEditor.h"
#include "CCategoryEditor.h"
#include "CGridWidget.h"
#include "CMembershipPage.h"
#include "CPropertySheet.h"
#include "DefinitionModel.h"
#include "DialogProbe.h"
#include "FakeEditorStore.h"
#include "RecordingViewHost.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class BinEditorTest : public ::testing::Test
{
protected:
    // Sources 10 and 20 land on rows 1 and 2 and NEWS in column 1, so the stored member 20 is the
    // mark at row 2, column 1. Toggling that cell removes a stored mark; toggling the one above
    // adds a new one.
    void SetUp() override
    {
        store.Put("JR4", "", "jr4");
        CJR4Editor& model = host.model;
        DefinitionModel::AddDevice(model.Sources(), 10, "   CAM 1");
        DefinitionModel::AddDevice(model.Sources(), 20, "   CAM 2");
        DefinitionModel::AddDevice(model.Destinations(), 30, "   MON 1");
        BinSrcName news{-1, "NEWS", 301};
        model.AddSourceBin(news);
        BinDestName wall{-1, "WALL", 501};
        model.AddDestBin(wall);
        model.SourceBinMembers().AppendRecord(301, {20});
        // A category has two ids, 100 for its sources and 101 for its destinations, whereas the
        // bins above are separate records with one id each.
        CategoryName main{-1, "MAIN", 100, 101};
        model.AddCategory(main);
        model.SaveToStore("JR4");
    }

    // Enter on the grid turns the marks of the selection over.
    static void MarkWithEnter(CMembershipPage& page, int row, int col)
    {
        CGridCtrl& grid = page.GridWidget().Grid();
        // Selection and focus are both put on this one cell, so that Enter leaves the other marks
        // alone.
        grid.SetSelectedRange(row, col, row, col);
        grid.SetFocusCell(row, col);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&page.GridWidget(), &enter);
    }

    // A click of the left button on the cell, with or without Ctrl.
    static void Click(CMembershipPage& page, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        CGridWidget& widget = page.GridWidget();
        QRect cell;
        // A failed ASSERT leaves only this helper, not the calling test. The cell needs a place on
        // the screen, so tests that click resize and show the view first.
        ASSERT_TRUE(widget.Grid().GetCellRect(row, col, cell));
        const QPointF at = cell.center();
        QMouseEvent press(QEvent::MouseButtonPress, at, widget.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget.viewport(), &press);
        // The held buttons are already empty on release, while the press above still counts the
        // left one as down.
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, modifiers);
        QApplication::sendEvent(widget.viewport(), &release);
    }

    // Declared before the host, the store is built first and destroyed last.
    FakeEditorStore store;
    RecordingViewHost host;
};

} // namespace

TEST_F(BinEditorTest, OpenViewFillsBothPagesFromTheModel)
{
    CBinEditor view(host);
    view.OpenView();
    DialogProbe probe(view);
    EXPECT_EQ(probe.Text(CBinEditor::kTitle), "Bins");
    EXPECT_TRUE(probe.IsEnabled(CBinEditor::kSourceNames));
    CGridCtrl& sources = view.SourcePage().GridWidget().Grid();
    EXPECT_EQ(sources.GetRowCount(), 3);
    EXPECT_EQ(sources.GetItemText(0, 1), "NEWS");
    EXPECT_TRUE(view.SourcePage().Marks().IsOn(2, 1));
    EXPECT_FALSE(view.SourcePage().Marks().IsOn(1, 1));
    EXPECT_EQ(view.DestPage().GridWidget().Grid().GetItemText(0, 1), "WALL");
    EXPECT_EQ(view.Sheet().GetActiveIndex(), 0);
}

TEST_F(BinEditorTest, WithoutAControllerTheNameEditorsAreOff)
{
    // SetUp filled host.model, yet the grid ends up without even a header row: what a view shows
    // depends on the stored object.
    store.objects.clear();
    CBinEditor view(host);
    view.OpenView();
    EXPECT_FALSE(DialogProbe(view).IsEnabled(CBinEditor::kSourceNames));
    EXPECT_FALSE(DialogProbe(view).IsEnabled(CBinEditor::kDestNames));
    EXPECT_EQ(view.SourcePage().GridWidget().Grid().GetRowCount(), 0);
}

TEST_F(BinEditorTest, SaveWritesTheMarksAndStoresTheModel)
{
    CBinEditor view(host);
    view.OpenView();
    CMembershipPage& page = view.SourcePage();
    // Adds source 10 to NEWS. Source 20 was a member before and has to stay in the saved list.
    MarkWithEnter(page, 1, 1);
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(DialogProbe(page).IsEnabled(CBinPropertyPageSrc::kSave));
    DialogProbe(page).Click(CBinPropertyPageSrc::kSave);
    ASSERT_NE(host.model.SourceBinMembers().Find(301), nullptr);
    EXPECT_EQ(host.model.SourceBinMembers().Find(301)->members, (std::vector<int>{10, 20}));
    EXPECT_TRUE(host.sourceDestChanged);
    EXPECT_NE(store.Text("JR4").find("NEWS"), std::string::npos)
        << "the model went to the store, which makes the document changed";
    EXPECT_FALSE(page.IsModified());
}

TEST_F(BinEditorTest, CancelAndLeavingWithNoPutTheStoredMarksBack)
{
    ScriptedMessageBoxResponder boxes{IDNO};
    CBinEditor view(host);
    view.OpenView();
    CMembershipPage& page = view.SourcePage();
    // Takes the stored member out. Cancel puts it back without a question, so the one scripted
    // IDNO is still there for the page change below.
    MarkWithEnter(page, 2, 1);
    DialogProbe(page).Click(IDCANCEL);
    EXPECT_TRUE(page.Marks().IsOn(2, 1));
    EXPECT_FALSE(page.IsModified());

    MarkWithEnter(page, 2, 1);
    view.Sheet().SetActivePage(1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Changes have been made to the Source Bin table.\n\nSAVE?    "});
    EXPECT_TRUE(page.Marks().IsOn(2, 1));
    EXPECT_EQ(host.model.SourceBinMembers().Find(301)->members, std::vector<int>{20});
}

// "DONE" leaves the source page first, so its leaving question comes first.
TEST_F(BinEditorTest, DoneAnsweredNoKeepsTheStoredMemberships)
{
    // IDYES is meant for a second question that must not come. If it came, the list of texts would
    // have two entries and the answer could save the removal of source 20.
    ScriptedMessageBoxResponder boxes{IDNO, IDYES};
    CBinEditor view(host);
    view.OpenView();
    MarkWithEnter(view.SourcePage(), 2, 1);
    view.OnDone();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Changes have been made to the Source Bin table.\n\nSAVE?    "});
    EXPECT_FALSE(view.SourcePage().IsModified());
    EXPECT_EQ(host.returns, 1);
    // Opening and leaving the view once more shows that the refused change was not kept back and
    // written later.
    view.OpenView();
    view.LeaveView();
    EXPECT_EQ(host.model.SourceBinMembers().Find(301)->members, std::vector<int>{20});
}

TEST_F(BinEditorTest, ANameEditorChangeRefillsBothGridsAndMarksTheActivePage)
{
    CBinEditor view(host);
    view.OpenView();
    // The handler is set before the click because the name editor is opened, filled in and closed
    // while the click is handled.
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CBinSrcNameEditor::kName, "SPORT");
            modal.Click(CBinSrcNameEditor::kAdd);
            modal.Click(IDOK);
        });
    DialogProbe(view).Click(CBinEditor::kSourceNames);
    // The new bin takes the column after NEWS. The source page is active after OpenView, so it
    // alone counts as modified.
    EXPECT_EQ(view.SourcePage().GridWidget().Grid().GetItemText(0, 2), "SPORT");
    EXPECT_TRUE(view.SourcePage().IsModified());
    EXPECT_FALSE(view.DestPage().IsModified());
    EXPECT_TRUE(host.sourceDestChanged);
}

TEST_F(BinEditorTest, TheCategoriesViewMarksByEachSidesId)
{
    // This member is added after the save in SetUp, so the model is saved again for the view to
    // find it.
    host.model.DestCategoryMembers().AppendRecord(101, {30});
    host.model.SaveToStore("JR4");
    CCategoryEditor view(host);
    view.OpenView();
    EXPECT_EQ(DialogProbe(view).Text(CCategoryEditor::kTitle), "Categories");
    EXPECT_TRUE(view.DestPage().Marks().IsOn(1, 1));
    MarkWithEnter(view.SourcePage(), 1, 1);
    view.Sheet().SetActivePage(0);
    DialogProbe(view.SourcePage()).Click(1390);
    // The mark is filed under 100, the source id of MAIN. The destination record under 101 is in a
    // table of its own, which saving the source page must not touch.
    ASSERT_NE(host.model.SourceCategoryMembers().Find(100), nullptr);
    EXPECT_EQ(host.model.SourceCategoryMembers().Find(100)->members, std::vector<int>{10});
    EXPECT_NE(host.model.DestCategoryMembers().Find(101), nullptr) << "the other side stays";
}

TEST_F(BinEditorTest, AClickTurnsOverExactlyTheClickedCell)
{
    CBinEditor view(host);
    view.resize(640, 460);
    view.show();
    view.OpenView();
    CMembershipPage& page = view.SourcePage();
    Click(page, 1, 1);
    EXPECT_TRUE(page.Marks().IsOn(1, 1));
    EXPECT_TRUE(page.Marks().IsOn(2, 1)) << "the stored mark stays";
    EXPECT_TRUE(page.IsModified());
    Click(page, 2, 1);
    EXPECT_FALSE(page.Marks().IsOn(2, 1));
    EXPECT_TRUE(page.Marks().IsOn(1, 1));
}

TEST_F(BinEditorTest, ClickingABinHeaderSortsByMarksOneWayThenTheOther)
{
    CBinEditor view(host);
    view.resize(640, 460);
    view.show();
    view.OpenView();
    CMembershipPage& page = view.SourcePage();
    CGridCtrl& grid = page.GridWidget().Grid();
    const std::string member = "   CAM 2";
    // Which order comes first is left open. With two data rows the member is on row 1 or row 2,
    // and the second click has to give the other one.
    Click(page, 0, 1);
    const int first = grid.GetItemText(1, 0) == member ? 1 : 2;
    Click(page, 0, 1);
    const int second = grid.GetItemText(1, 0) == member ? 1 : 2;
    EXPECT_NE(first, second) << "the member row moves to the other end";
    EXPECT_FALSE(page.IsModified()) << "a header click changes no mark";
}
