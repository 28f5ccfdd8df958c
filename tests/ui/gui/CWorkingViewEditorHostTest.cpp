/*
 * Checks how the working view hosts the panel editors: which editor a mode brings up, where the
 * standard buttons and grids are placed, and how texts pass between grid cells and the editors'
 * lists. A test enters a mode, lets the editor create or show its lists, and then edits cells or
 * drops names at a point of the view. Edits and drops must reach the editor's data, and changes
 * made by the editor must show in the grid. Several positions are set only when the view is
 * painted, so tests grab the view or pump events before they rely on them. Drag data, the current
 * view and the pick target are shared state and are reset.
 */
#include "CDymEditor.h"
#include "CDymList.h"
#include "CGridCellCheck.h"
#include "CGridWidget.h"
#include "CKorSD16.h"
#include "CZeb1Editor.h"
#include "CZeb32Editor.h"
#include "CZeb48Editor.h"
#include "CPanelEditorPage.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "CZebDTAEditor.h"
#include "CZebDTBEditor.h"
#include "CZebGPIOEditor.h"
#include "EventPump.h"
#include "Format.h"
#include "GridNotify.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Grids = CWorkingViewGrids;

// The working view with the panel editors' pages, its grids made and a
// mode's editor current, sized as a main window's middle.
class CWorkingViewEditorHostTest : public ::testing::Test
{
protected:
    // PanelTable is static, so it can run here before the fixture's view exists.
    CWorkingViewEditorHostTest() : view(PanelTable())
    {
        view.resize(1200, 800);
        view.OnInitialUpdate();
        // Shown because later checks ask whether grids are visible, and a child is visible only
        // within a visible parent.
        view.show();
    }
    ~CWorkingViewEditorHostTest() override
    {
        // Resets the globals that Enter and Drag set, so that a pending drop or mode does not
        // reach the next test.
        TheAppData().currentView = "mainview";
        TheAppData().dropPending = 0;
        TheAppData().draggedTexts.clear();
    }

    static CWorkingViewTable PanelTable()
    {
        CWorkingViewTable table;
        RegisterPanelEditorPages(table);
        return table;
    }

    template <class Editor>
    Editor& Enter(const std::string& mode)
    {
        TheAppData().currentView = mode;
        view.SelectEditorForModel(mode);
        // A cast to a reference throws when the current editor is of another class, so a wrong
        // page ends the test here.
        return dynamic_cast<Editor&>(*view.CurrentEditor());
    }

    CGridCtrl& Cells(Grids::Grid grid) { return view.Grid(grid)->Grid(); }

    // A point of the view inside the grid's cell.
    QPoint CellPoint(Grids::Grid grid, int row, int col)
    {
        QRect cell;
        // The cell's rectangle is in the coordinates of the grid's viewport, whereas the view
        // expects its own. Call this after the grid has been placed, since the mapping uses its
        // position at that moment.
        Cells(grid).GetCellRect(row, col, cell);
        return view.Grid(grid)->viewport()->mapTo(&view, cell.center());
    }

    static void Drag(int kind, std::vector<std::string> names)
    {
        // Leaves the application data as a pane's drag would: kind, names and a pending drop that
        // the next OnLButtonUp of the view delivers.
        TheAppData().dragKind = kind;
        TheAppData().draggedTexts = std::move(names);
        TheAppData().dropPending = 1;
    }

    CWorkingView view;
};

TEST_F(CWorkingViewEditorHostTest, EveryPanelModelHasItsEditorAsThePage)
{
    // An empty editorModel skips the comparison of the model text; the page, its editor and the
    // editor's link to this view are checked for each mode.
    const struct
    {
        const char* mode;
        const char* editorModel;
    } cases[] = {
        {"KOR-SD16", "KOR-SD16"}, {"KOR-XY/16", "KOR-XY/16"}, {"KOR-MX/16", "KOR-MX/16"}, {"KOR-SX/16", "KOR-SX/16"},
        {"KOR-32", "KOR-32"},     {"KOR-64/8", "KOR-64/8"},   {"KOR-2", "KOR-2"},         {"DYM-1602", ""},
        {"ZEB-1", "ZEB-1"},       {"ZEB-2", "ZEB-2"},         {"ZEB-36-2", ""},           {"ZEB-128", ""},
        {"ZEB-48", "ZEB-48"},     {"ZEB-32", "ZEB-32"},       {"ZEB-72", "ZEB-72"},       {"ZEB-72-2", ""},
        {"ZEB-MX", "ZEB-MX"},     {"ZEB-SX", "ZEB-SX"},       {"ZEB-XY", "ZEB-XY"},       {"ZEBDTA", "ZEBDTA"},
        {"ZEBDTB", "ZEBDTB"},     {"ZEBMMA", "ZEBMMA"},       {"ZEBMMB", "ZEBMMB"},       {"ZEB-GPIO", "ZEB-GPIO"},
        {"ZEB-UMD", "ZEB-UMD"}};
    for (const auto& c : cases)
    {
        CWorkingViewPage* page = view.PageForMode(c.mode);
        ASSERT_NE(page, nullptr) << c.mode;
        auto* editor = dynamic_cast<CKorEditor*>(page->Editor());
        ASSERT_NE(editor, nullptr) << c.mode;
        EXPECT_EQ(editor->WorkingView(), &view) << c.mode;
        if (*c.editorModel != '\0')
        {
            EXPECT_EQ(editor->ModelText(), c.editorModel) << c.mode;
        }
    }
}

TEST_F(CWorkingViewEditorHostTest, StandardButtonsTakeTheLayoutsPlacesTextsAndPictureSets)
{
    CKorSD16& editor = Enter<CKorSD16>("KOR-SD16");
    // Cancel is not among the flags and must therefore be hidden below. The destination status is
    // not either, yet its button still takes the picture set given to it.
    editor.standardButtons.Create(CStandardButtons::kShowOk | CStandardButtons::kShowDeviceName |
                                  CStandardButtons::kShowSourceStatus);
    editor.standardButtons.Layout(0, 0, 1000);
    editor.standardButtons.SetDeviceNameText("P1");
    editor.standardButtons.SetSourceStatusToggle(2);
    editor.standardButtons.SetDestStatusToggle(1);

    const ButtonRect ok = editor.standardButtons.Place(CStandardButtons::kOk);
    // ButtonRect holds the edges and QRect a position and size, so width and height are the
    // differences of the edges.
    EXPECT_EQ(view.StandardButton(CStandardButtons::kOk).geometry(),
              QRect(ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top));
    EXPECT_FALSE(view.StandardButton(CStandardButtons::kOk).isHidden());
    EXPECT_TRUE(view.StandardButton(CStandardButtons::kCancel).isHidden());
    EXPECT_EQ(view.StandardButton(CStandardButtons::kSourceStatus).ColourSet(), 2);
    EXPECT_EQ(view.StandardButton(CStandardButtons::kDestinationStatus).ColourSet(), 1);
    EXPECT_EQ(view.StandardButton(CStandardButtons::kDeviceName).Caption(),
              editor.standardButtons.Caption(CStandardButtons::kDeviceName));
    EXPECT_EQ(view.StandardButton(CStandardButtons::kOk).Caption(), "OK");

    // Leaving the panel for the overview hides them all.
    TheAppData().currentView = "mainview";
    // The buttons are hidden when the view next paints, so the check waits for events instead of
    // looking at once.
    view.update();
    EXPECT_TRUE(PumpUntil([&] { return view.StandardButton(CStandardButtons::kOk).isHidden(); }));
}

// A second editor shown in the view brings its own texts and picture sets
// to the buttons the first one left.
TEST_F(CWorkingViewEditorHostTest, ButtonsCreatedForAnotherEditorTakeItsState)
{
    CKorSD16& first = Enter<CKorSD16>("KOR-SD16");
    first.standardButtons.Create(CStandardButtons::kShowSourceStatus | CStandardButtons::kShowDeviceName);
    first.standardButtons.SetSourceStatusToggle(2);
    first.standardButtons.SetDeviceNameText("FIRST");

    // The second editor never sets a toggle or a device name, so 2 and "FIRST" must give way to 0
    // and an empty caption on the shared buttons.
    CDymEditor& second = Enter<CDymEditor>("DYM-16160");
    second.standardButtons.Create(CStandardButtons::kShowSourceStatus);
    EXPECT_EQ(view.StandardButton(CStandardButtons::kSourceStatus).ColourSet(), 0);
    EXPECT_EQ(view.StandardButton(CStandardButtons::kDeviceName).Caption(), "");
}

TEST_F(CWorkingViewEditorHostTest, ExcludeGridsSitUnderTheFaceThirtyPixelsApart)
{
    CKorSD16& editor = Enter<CKorSD16>("KOR-SD16");
    editor.CreateExcludeLists(ButtonRect{20, 300, 1180, 780});

    const QRect sources = view.Grid(Grids::kExcludeSources)->geometry();
    const QRect destinations = view.Grid(Grids::kExcludeDestinations)->geometry();
    EXPECT_EQ(sources.topLeft(), QPoint(20, 300));
    // 780 - 300 = 480: the grids use the full height of the area handed over.
    EXPECT_EQ(sources.height(), 480);
    // QRect::right() is the last pixel inside, so 1 leads to the edge and 30 more to the second
    // grid.
    EXPECT_EQ(destinations.left(), sources.right() + 1 + 30);
    EXPECT_EQ(destinations.top(), 300);
    // The editor's own rectangles take over the width the grids really have, not that of the area
    // passed in.
    EXPECT_EQ(editor.sourceListRect.right, sources.right() + 1);
    EXPECT_EQ(editor.destListRect.right, destinations.right() + 1);
}

// The heading is drawn bold at 13 pixels whatever the view's font: in a
// view of a small font the grid still shows its whole heading column.
TEST_F(CWorkingViewEditorHostTest, ExcludeGridsShowTheirWholeHeadings)
{
    QFont small = view.font();
    // Set on the grids before they are laid out, so that a width measured with this font would
    // come out too small for the heading.
    small.setPixelSize(8);
    for (const Grids::Grid grid : {Grids::kExcludeSources, Grids::kExcludeDestinations})
        view.Grid(grid)->setFont(small);
    CKorSD16& editor = Enter<CKorSD16>("KOR-SD16");
    editor.CreateExcludeLists(ButtonRect{20, 300, 1180, 780});
    for (const Grids::Grid grid : {Grids::kExcludeSources, Grids::kExcludeDestinations})
    {
        CGridWidget& widget = *view.Grid(grid);
        widget.show();
        QApplication::processEvents();
        // The viewport must be at least as wide as all columns together, or part of the heading
        // would be cut off.
        EXPECT_GE(widget.viewport()->width(), widget.Grid().GetVirtualWidth()) << widget.Grid().GetItemText(0, 1);
    }
}

TEST_F(CWorkingViewEditorHostTest, GridsShowTheEditorsListsAndTakeTheUsersEditsBack)
{
    CKorSD16& editor = Enter<CKorSD16>("KOR-SD16");
    // The lists count from 0 and the grid has a heading in row 0, so index 0 appears in row 1 and
    // index 4 in row 5.
    editor.sourceExcludes[0] = "CAM 1";
    editor.destExcludes[4] = "MON 5";
    editor.CreateExcludeLists(ButtonRect{20, 300, 1180, 780});
    EXPECT_EQ(Cells(Grids::kExcludeSources).GetItemText(1, 1), "CAM 1");
    EXPECT_EQ(Cells(Grids::kExcludeDestinations).GetItemText(5, 1), "MON 5");

    // Typing, pasting and clearing all reach the editor's lists.
    Cells(Grids::kExcludeSources).ValidateAndModifyCellContents(2, 1, "CAM 2", true);
    Cells(Grids::kExcludeDestinations).ValidateAndModifyCellContents(5, 1, "", false);
    // Text set directly is not a user's edit: the cell changes, but sourceExcludes[2] stays empty.
    Cells(Grids::kExcludeSources).SetItemText(3, 1, "set by code");
    EXPECT_EQ(editor.sourceExcludes[1], "CAM 2");
    EXPECT_EQ(editor.destExcludes[4], "");
    EXPECT_EQ(editor.sourceExcludes[2], "");

    // Clearing works in the other direction: the editor's reset also empties the cell that was
    // typed into.
    editor.ResetExcludeLists();
    EXPECT_EQ(Cells(Grids::kExcludeSources).GetItemText(2, 1), "");
}

TEST_F(CWorkingViewEditorHostTest, DragsDroppedOnTheViewReachTheExcludeGridUnderThePoint)
{
    CKorSD16& editor = Enter<CKorSD16>("KOR-SD16");
    editor.CreateExcludeLists(ButtonRect{20, 300, 1180, 780});
    // Both grids must be on screen, since the drop goes to the one found under the point.
    view.Grid(Grids::kExcludeSources)->show();
    view.Grid(Grids::kExcludeDestinations)->show();

    struct Case
    {
        int kind;
        Grids::Grid grid;
        int row;
        std::vector<std::string> filled;
    };
    const Case cases[] = {
        // A drop on the header row fills from row 1.
        {CVarcAppData::kDragSources, Grids::kExcludeSources, 0, {"A", "B"}},
        {CVarcAppData::kDragSources, Grids::kExcludeSources, 4, {"C"}},
        {CVarcAppData::kDragDestinations, Grids::kExcludeDestinations, 2, {"D", "E"}},
        // Destinations dropped on the source list change nothing.
        {CVarcAppData::kDragDestinations, Grids::kExcludeSources, 7, {}},
    };
    for (const Case& c : cases)
    {
        // A case with no expected names still drags one, "X", so that there is something to
        // refuse.
        Drag(c.kind, c.filled.empty() ? std::vector<std::string>{"X"} : c.filled);
        view.OnLButtonUp(0, CellPoint(c.grid, c.row, 1));
        // The pending drop is used up in each case, including the one that is refused.
        EXPECT_EQ(TheAppData().dropPending, 0);
    }
    EXPECT_EQ(editor.sourceExcludes[0], "A");
    EXPECT_EQ(editor.sourceExcludes[1], "B");
    // Row 4 of the grid is index 3 of the list. In the same way D and E, dropped on row 2, land at
    // indices 1 and 2.
    EXPECT_EQ(editor.sourceExcludes[3], "C");
    EXPECT_EQ(editor.sourceExcludes[6], "");
    EXPECT_EQ(editor.destExcludes[1], "D");
    EXPECT_EQ(editor.destExcludes[2], "E");
    EXPECT_EQ(Cells(Grids::kExcludeSources).GetItemText(4, 1), "C");
    EXPECT_EQ(Cells(Grids::kExcludeDestinations).GetItemText(3, 1), "E");
}

TEST_F(CWorkingViewEditorHostTest, TheZebOneFaceLaysOutItsExcludeGridsAndTakesDropsOnThem)
{
    CZeb1Editor& editor = Enter<CZeb1Editor>("ZEB-1");
    editor.BuildKeyLayout();
    view.update();
    // The keys get their places while the view paints, and the grids are placed below them, so
    // their geometry means nothing before that.
    ASSERT_TRUE(PumpUntil([&] { return editor.keyList.GetButtonRect(1).bottom > 0; }));
    const QRect sources = view.Grid(Grids::kExcludeSources)->geometry();
    EXPECT_GE(sources.top(), editor.keyList.GetButtonRect(1).bottom + 20);
    ASSERT_TRUE(PumpUntil([&] { return view.Grid(Grids::kExcludeSources)->isVisible(); }));

    Drag(CVarcAppData::kDragSources, {"CAM 7"});
    view.OnLButtonUp(0, CellPoint(Grids::kExcludeSources, 2, 1));
    EXPECT_EQ(editor.sourceExcludes[1], "CAM 7");
    // The drop also makes the exclude list the target of the next pick. "CAM 8", assigned without
    // a position, then goes to row 3, right after the dropped name.
    EXPECT_EQ(CVarcEditor::pickTarget, CVarcEditor::kPickSourceExclude);
    editor.AssignSource("CAM 8");
    EXPECT_EQ(Cells(Grids::kExcludeSources).GetItemText(3, 1), "CAM 8");
    // The pick target is static and shared by the editors, so it goes back to the keys for the
    // next test.
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

TEST_F(CWorkingViewEditorHostTest, TheZebFortyEightSourceGridIsLaidOutUnderTheKeysAndTakesDrops)
{
    CZeb48Editor& editor = Enter<CZeb48Editor>("ZEB-48");
    view.CreateGrid(Grids::kZeb48Sources);
    // The editor receives the grid before LayOutSourceGrid, which fills in the headings and row
    // labels checked below.
    editor.SetSourceGrid(&Cells(Grids::kZeb48Sources));
    editor.BuildKeyLayout();
    editor.LayOutSourceGrid();
    // One heading row and 640 sources. Row 33 begins page 2, so a page has 32 sources and there
    // are 20 pages.
    EXPECT_EQ(Cells(Grids::kZeb48Sources).GetRowCount(), 641);
    EXPECT_EQ(Cells(Grids::kZeb48Sources).GetItemText(0, 1), "8 Char\nDevice Name");
    EXPECT_EQ(Cells(Grids::kZeb48Sources).GetItemText(33, 0), "Page  2 Source    1");

    view.update();
    ASSERT_TRUE(PumpUntil([&] { return editor.keyList.GetButtonRect(8).bottom > 0; }));
    const QRect placed = view.Grid(Grids::kZeb48Sources)->geometry();
    EXPECT_GE(placed.top(), editor.keyList.GetButtonRect(8).bottom + 30);
    // bottom() is the last pixel inside the grid, so adding 1 gives its edge, which ends 20 pixels
    // above the view's bottom.
    EXPECT_EQ(placed.bottom() + 1, view.height() - 20);
    ASSERT_TRUE(PumpUntil([&] { return view.Grid(Grids::kZeb48Sources)->isVisible(); }));

    Drag(CVarcAppData::kDragSources, {"CAM 1", "CAM 2"});
    view.OnLButtonUp(0, CellPoint(Grids::kZeb48Sources, 2, 1));
    EXPECT_EQ(Cells(Grids::kZeb48Sources).GetItemText(2, 1), "CAM 1");
    EXPECT_EQ(Cells(Grids::kZeb48Sources).GetItemText(3, 1), "CAM 2");
    // The two names filled rows 2 and 3, so the next one would go into row 4.
    EXPECT_EQ(CVarcEditor::nextExcludeRow, 4);
    EXPECT_EQ(CVarcEditor::pickTarget, CVarcEditor::kPickSourceExclude);

    // A drop on the header row takes nothing.
    Drag(CVarcAppData::kDragSources, {"CAM 3"});
    view.OnLButtonUp(0, CellPoint(Grids::kZeb48Sources, 0, 1));
    // In the exclude grids a drop on the heading fills from row 1; here row 1 must stay empty.
    EXPECT_EQ(Cells(Grids::kZeb48Sources).GetItemText(1, 1), "");
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

// The ZEB-32's 32 source keys are buttons of one shade, and its grid keeps
// room free under it; the grid is as wide as the panel's font makes it, or
// as its columns need.
TEST_F(CWorkingViewEditorHostTest, TheZebThirtyTwoSourceGridLabelsItsButtonsAndEndsAboveTheBottom)
{
    CZeb32Editor& editor = Enter<CZeb32Editor>("ZEB-32");
    view.CreateGrid(Grids::kZeb32Sources);
    CGridCtrl& cells = Cells(Grids::kZeb32Sources);
    editor.SetSourceGrid(&cells);
    editor.BuildKeyLayout();
    editor.LayOutSourceGrid();
    // One heading row and one row for each of the 32 buttons; unlike the ZEB-48 grid there are no
    // pages.
    ASSERT_EQ(cells.GetRowCount(), 33);
    EXPECT_EQ(cells.GetItemText(0, 0), "Sources     ");
    for (const int row : {1, 2, 32})
    {
        // The number is padded to four places, so row 1 reads "Button    1" and row 32 "Button
        // 32".
        EXPECT_EQ(cells.GetItemText(row, 0), Format("Button %4d", row)) << row;
        EXPECT_EQ(cells.GetCell(row, 0)->GetBackClr(), 0xC0C0C0u) << row;
    }

    view.update();
    ASSERT_TRUE(PumpUntil([&] { return editor.keyList.GetButtonRect(8).bottom > 0; }));
    const QRect placed = view.Grid(Grids::kZeb32Sources)->geometry();
    // The grid's lower edge lies 65 pixels above the view's bottom, where the ZEB-48 leaves 20.
    EXPECT_EQ(placed.bottom() + 1, view.height() - 65);
    EXPECT_GE(placed.width(), 4 * view.fontMetrics().horizontalAdvance("SourcesSources"));
    EXPECT_GE(placed.width(), cells.GetVirtualWidth()) << "no column is cut off";
}

TEST_F(CWorkingViewEditorHostTest, DymGridsShowTheFourListsAndWriteEditsIntoThem)
{
    Enter<CDymEditor>("DYM-16160");
    CDymList sources;
    CDymList destinations;
    CDymList sourceGroups;
    CDymList destGroups;
    // Each list gets three columns and three labelled rows below its headings.
    for (CDymList* list : {&sources, &destinations, &sourceGroups, &destGroups})
        list->Setup({"", "Name", "Short"}, {"1", "2", "3"});
    sources.SetRow(2, "CAM 2", "C2");
    // Relies on the four DYM grids having consecutive numbers, from the sources to the destination
    // groups.
    for (int grid = Grids::kDymSources; grid <= Grids::kDymDestGroups; ++grid)
        view.CreateGrid(static_cast<Grids::Grid>(grid));
    // Lists and rectangles are matched by position, and the same order gives the index that
    // DymListRowAt takes.
    view.ShowDymLists({&sources, &destinations, &sourceGroups, &destGroups},
                      {ButtonRect{10, 300, 200, 700}, ButtonRect{210, 300, 400, 700}, ButtonRect{410, 300, 600, 700},
                       ButtonRect{610, 300, 800, 700}});

    EXPECT_EQ(Cells(Grids::kDymSources).GetItemText(2, 1), "CAM 2");
    // 800 - 610 = 190 wide and 700 - 300 = 400 high.
    EXPECT_EQ(view.Grid(Grids::kDymDestGroups)->geometry(), QRect(610, 300, 190, 400));
    Cells(Grids::kDymDestinations).ValidateAndModifyCellContents(3, 2, "M3", true);
    // The edit is written into the caller's own list, which the view was given by pointer.
    EXPECT_EQ(destinations.Text(3, 2), "M3");

    view.Grid(Grids::kDymSourceGroups)->show();
    // Index 2 is the third list, the source groups. The point in its second row gives 2, and (5,
    // 5), outside the grid's rectangle, gives -1.
    EXPECT_EQ(view.DymListRowAt(2, CellPoint(Grids::kDymSourceGroups, 2, 1).x(),
                                CellPoint(Grids::kDymSourceGroups, 2, 1).y()),
              2);
    EXPECT_EQ(view.DymListRowAt(2, 5, 5), -1);
}

// Each grid-panel model has its own pair of grids; they show the rows of
// the view's own instance of the model only, and what the user types goes
// back into those rows.
TEST_F(CWorkingViewEditorHostTest, GridPanelGridsShowTheViewsEditorsRowsAndTakeTheUsersEditsBack)
{
    constexpr int kSources = CZebDTAEditor::kSourceSide;
    constexpr int kDestinations = CZebDTAEditor::kDestinationSide;
    auto& dta = Enter<CZebDTAEditor>("ZEBDTA");
    dta.Rows(kSources).Set(2, "CAM    2", "CM 2");
    dta.ShowRows(kSources);
    CGridCtrl& sources = Cells(Grids::kDtaSources);
    // One heading row and 2448 sources. Row 17 begins page 2, so a page has 16 sources and there
    // are 153 pages.
    EXPECT_EQ(sources.GetRowCount(), 2449);
    EXPECT_EQ(sources.GetItemText(17, 0), "Page  2 Source    1");
    EXPECT_EQ(sources.GetItemText(2, 1), "CAM    2");
    EXPECT_EQ(sources.GetItemText(2, 2), "CM 2");

    CZebDTAEditor other;
    // This instance knows the view but is not the editor of its page, so showing its rows must not
    // touch the grid.
    other.AttachWorkingView(&view);
    other.Rows(kSources).Set(2, "VTR   12", "VT12");
    other.ShowRows(kSources);
    EXPECT_EQ(sources.GetItemText(2, 1), "CAM    2") << "another instance's rows stay off the grid";

    auto& dtb = Enter<CZebDTBEditor>("ZEBDTB");
    dtb.Rows(kDestinations).Set(1, "MON    1", "MN 1");
    dtb.ShowRows(kDestinations);
    EXPECT_EQ(Cells(Grids::kDtbDestinations).GetItemText(1, 1), "MON    1");
    // Both models have a destination grid; filling the one of the ZEBDTB must leave that of the
    // ZEBDTA empty.
    EXPECT_EQ(Cells(Grids::kDtaDestinations).GetItemText(1, 1), "");

    // Column 1 writes name8 and column 2 name4. The edit of row 2 changes its short name only and
    // keeps "CAM    2".
    sources.ValidateAndModifyCellContents(3, 1, "VTR   12", true);
    sources.ValidateAndModifyCellContents(2, 2, "C2", true);
    Cells(Grids::kDtbDestinations).ValidateAndModifyCellContents(1, 1, "", true);
    EXPECT_EQ(dta.Rows(kSources).At(3).name8, "VTR   12");
    EXPECT_EQ(dta.Rows(kSources).At(2).name8, "CAM    2");
    EXPECT_EQ(dta.Rows(kSources).At(2).name4, "C2");
    EXPECT_EQ(dtb.Rows(kDestinations).At(1).name8, "");
    EXPECT_EQ(other.Rows(kSources).At(3).name8, "");
}

TEST_F(CWorkingViewEditorHostTest, GridPanelFacePlacesItsGridsAndDropsFillTheRowUnderThePoint)
{
    auto& dta = Enter<CZebDTAEditor>("ZEBDTA");
    // Rendering the view paints the face at once, and the painting places the grids.
    view.grab();
    const ButtonRect placed = dta.GridRect(CZebDTAEditor::kSourceSide);
    // Makes sure that a real rectangle was set; two empty ones could also compare equal.
    ASSERT_GT(placed.right, placed.left);
    EXPECT_EQ(view.Grid(Grids::kDtaSources)->geometry(),
              QRect(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top));
    EXPECT_TRUE(PumpUntil([&] { return view.Grid(Grids::kDtaDestinations)->isVisible(); }));
    EXPECT_FALSE(view.Grid(Grids::kDtbSources)->isVisible());

    dta.ShowRows(CZebDTAEditor::kDestinationSide);
    Drag(CVarcAppData::kDragDestinations, {"MON    1", "MON    2"});
    view.OnLButtonUp(0, CellPoint(Grids::kDtaDestinations, 4, 1));
    // Two names dropped on row 4 fill rows 4 and 5, in the editor's rows and in the grid alike.
    EXPECT_EQ(dta.Rows(CZebDTAEditor::kDestinationSide).At(5).name8, "MON    2");
    EXPECT_EQ(Cells(Grids::kDtaDestinations).GetItemText(4, 1), "MON    1");
}

// The revert flags are check boxes: a click on one reaches the editor's
// lines, which the written text takes.
TEST_F(CWorkingViewEditorHostTest, GpioGridShowsTheLinesAndTakesDropsAndRevertTicks)
{
    auto& gpio = Enter<CZebGPIOEditor>("ZEB-GPIO");
    gpio.Lines().SetSource(3, "CAM    3");
    // Setting a source changes the editor's line; ShowLines then brings it into the grid, where
    // column 2 holds the source.
    gpio.ShowLines();
    view.grab();
    CGridWidget& widget = *view.Grid(Grids::kGpio);
    ASSERT_TRUE(PumpUntil([&] { return widget.isVisible(); }));
    EXPECT_EQ(Cells(Grids::kGpio).GetItemText(3, 2), "CAM    3");

    Drag(CVarcAppData::kDragDestinations, {"MON    1", "MON    2"});
    view.OnLButtonUp(0, CellPoint(Grids::kGpio, 0, 1));
    EXPECT_EQ(gpio.Lines().At(1).destination, "MON    1") << "a drop on the header starts at line 1";
    EXPECT_EQ(Cells(Grids::kGpio).GetItemText(2, 1), "MON    2");

    // The revert column may need the grid scrolled sideways, as a user does.
    Cells(Grids::kGpio).EnsureVisible(4, 3);
    // Painted after scrolling, so that the check box's placement matches where the cell is now.
    widget.grab();
    auto* revert = dynamic_cast<CGridCellCheck*>(Cells(Grids::kGpio).GetCell(4, 3));
    ASSERT_NE(revert, nullptr);
    const QPoint box = revert->CheckPlacement().center();
    // The click is a press and a release at the same point, sent to the grid in its own
    // coordinates.
    Cells(Grids::kGpio).OnLButtonDown(box, {});
    Cells(Grids::kGpio).OnLButtonUp(box);
    EXPECT_TRUE(gpio.Lines().At(4).revert);
    EXPECT_FALSE(gpio.Lines().At(3).revert);
    EXPECT_EQ(gpio.Lines().At(3).source, "CAM    3");
}

} // namespace
