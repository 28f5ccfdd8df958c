/*
 * Plays whole editing sessions on the panel editors: open a panel from the overview, drop names on
 * its keys or grids, press OK and read the stored text back. The fixture adds one panel per model
 * to a sample installation and shows it in a main window. Drops are imitated by filling the shared
 * drag state and then releasing the button over a point of the view. SavedLines and Section turn
 * the stored text into lines that a test can compare. Editor pointers are fetched again after a
 * panel is reopened.
 */
#include "CDeviceTreePane.h"
#include "CGridCellCheck.h"
#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CKorPanelFace.h"
#include "CKorSD16.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CMultiTree.h"
#include "CSampleInstallation.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "CZeb32Editor.h"
#include "CZeb36Editor.h"
#include "CZeb48Editor.h"
#include "CZebDTAEditor.h"
#include "CZebGPIOEditor.h"
#include "EventPump.h"
#include "Format.h"
#include "OverviewOpen.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "SampleInstallationFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Grids = CWorkingViewGrids;

// The sample installation with panels added, open in a shown main
// window; panels open from the overview by a double click on their icons.
class PanelEditorsEndToEndTest : public ::testing::Test
{
protected:
    // Builds from the inside out: installation, document, panels, function definitions and finally
    // the frame that shows them. A fatal failure on the way skips the test body, but TearDown
    // still runs.
    void SetUp() override
    {
        const std::string path = MakeSampleInstallation(dir);
        ASSERT_FALSE(path.empty());
        // Made after the installation, whose own document was the
        // program's document while it lived.
        owned = std::make_unique<CVarcDoc>();
        ASSERT_TRUE(document().OnOpenDocument(path));
        document().SetPathName(path);
        // The seven panels share the panel type and router family and differ in name and model. A
        // test passes the same pair to OpenFromOverview, so a change here has to be repeated
        // there.
        for (const auto& [name, model] :
             {std::pair{"KOR 1", "KOR-SD16"}, std::pair{"ZEB 1", "ZEB-48"}, std::pair{"DTA 1", "ZEBDTA"},
              std::pair{"GPIO 1", "ZEB-GPIO"}, std::pair{"ZEB 32", "ZEB-32"}, std::pair{"ZEB 36", "ZEB-36"},
              std::pair{"ZEB 36 2", "ZEB-36-2"}})
            ASSERT_GE(
                document().dataStore.AddDeviceByFields(name, CKorEditor::kPanelType, CKorEditor::kRouterFamily, model),
                1);
        // Loaded as the program loads them at its start, for the Button
        // Functions pane and the function keys.
        ASSERT_NE(app.functionDefs.Load(std::string(varc_build::kSourceDir) + "/data/VarcFunctionDef.txt"), 0);
        frame = std::make_unique<CMainFrame>(&document(), CWorkingViewTable::Program());
        app.SelectView("mainview");
        frame->resize(1400, 900);
        frame->show();
    }

    void TearDown() override
    {
        // The frame is destroyed before the document is closed, since it holds a pointer to it.
        // When SetUp stops early, frame and owned may still be null: resetting a null frame is
        // harmless, and owned is tested first.
        app.SelectView("mainview");
        frame.reset();
        if (owned != nullptr)
            document().OnCloseDocument();
        ProgramFolder::Override("");
        // Cleared so that a drop which no button release has used up does not outlast the test.
        TheAppData().dropPending = 0;
    }

    CWorkingView& View() { return frame->WorkingView(); }
    CVarcDoc& document() { return *owned; }

    // Supplies the fixture's view and document to the free function, which needs the leading ::
    // because this member hides its name. An ASSERT that fails in there ends the helper but not
    // the calling test.
    void OpenFromOverview(const std::string& name, const std::string& model)
    {
        ::OpenFromOverview(View(), document(), name, model);
    }

    // Drags the names from a tree and releases them over the view's point.
    void Drop(int kind, const std::vector<std::string>& names, QPoint point)
    {
        // The drag state has to be complete before OnLButtonUp, which is the event that ends a
        // drag. The point is in the view's coordinates, also for a drop on a grid. The immediate
        // repaint lets the next lines read texts and rectangles that match the drop.
        TheAppData().dragKind = kind;
        TheAppData().draggedTexts = names;
        TheAppData().dropPending = 1;
        View().OnLButtonUp(0, point);
        View().repaint();
    }

    // GetCellRect answers in the coordinates of the grid's viewport, while Drop expects those of
    // the view, hence the mapping. Row 0 is the header, so the first row to drop on is 1. The row
    // must be scrolled into view first, or the point lies outside the grid.
    QPoint RowPoint(Grids::Grid grid, int row)
    {
        QRect cell;
        View().Grid(grid)->Grid().GetCellRect(row, 1, cell);
        return View().Grid(grid)->viewport()->mapTo(&View(), cell.center());
    }

    // With left 10, right 50, top 20, bottom 60 and dy -10 the result is (30, 30): the centre at
    // (30, 40), moved up by 10.
    static QPoint Centre(const ButtonRect& rect, int dy = 0)
    {
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 + dy);
    }

    // Every column of the grid is in view: the last one ends inside the
    // viewport, with no horizontal scroll bar, in this machine's fonts.
    static void ExpectEveryColumnShown(CGridWidget& widget)
    {
        // Evaluated again while events are pumped, as the column widths may settle only after the
        // grid is shown. Columns of 80, 120 and 100 need a viewport at least 300 wide.
        const auto lastColumnInside = [&widget]
        {
            const CGridCtrl& cells = widget.Grid();
            int right = 0;
            for (int column = 0; column < cells.GetColumnCount(); ++column)
                right += cells.GetColumnWidth(column);
            return right <= widget.viewport()->width() && !widget.horizontalScrollBar()->isVisible();
        };
        EXPECT_TRUE(PumpUntil(lastColumnInside)) << widget.objectName().toStdString();
    }

    static void Save(CMainFrame& frame, const char* name)
    {
        // The grab sits inside the condition, so without the variable no picture is rendered at
        // all.
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
            frame.grab().toImage().save(QString("%1/%2").arg(folder, name));
    }

    // Takes the common base class, so one helper serves the KOR and ZEB editors alike.
    std::vector<std::string> SourceNames(const CKorEditor& editor, size_t count) const
    {
        return Names(editor.Model().Sources(), count);
    }

    // Returns the long names of the first used slots, in slot order and at most count of them. A
    // shorter list gives fewer names without an error, which is why the tests assert the size
    // before indexing.
    static std::vector<std::string> Names(const CSrcDestDeviceList& devices, size_t count)
    {
        std::vector<std::string> names;
        for (int slot = devices.GetNextUsedSlot(-1); slot >= 0 && names.size() < count;
             slot = devices.GetNextUsedSlot(slot))
            names.push_back(devices.GetDeviceAt(slot)->longName);
        return names;
    }

    // OK stores the edit; the device's text as the store now holds it, line
    // by line.
    std::vector<std::string> SavedLines(const std::string& name)
    {
        // The call is more than a read: it commits the edit first. A test that wants to go on
        // editing opens the panel again afterwards.
        View().OnCommand(CWorkingView::ID_OK);
        std::string text;
        EXPECT_GE(document().dataStore.ReadDeviceData(name, text), 0);
        std::vector<std::string> lines;
        // Lines end with a carriage return and a line feed, so the next one starts two characters
        // after the match. "a\r\n\r\nb" gives "a" and an empty line. The unterminated "b" is
        // dropped.
        for (size_t start = 0, end = 0; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // The lines after the header up to the first empty one.
    static std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& header)
    {
        std::vector<std::string> section;
        // The header must equal the whole line. If it is missing, line stays at the end, the loop
        // does not start and the result is empty.
        auto line = std::find(lines.begin(), lines.end(), header);
        for (line = line == lines.end() ? line : line + 1; line != lines.end() && !line->empty(); ++line)
        {
            // Lines starting with # are skipped but do not end the section. Reading front() is
            // allowed because the loop condition has already ruled out an empty line.
            if (line->front() != '#')
                section.push_back(*line);
        }
        return section;
    }

    // Members are destroyed in reverse order: frame, document, application object, message
    // responder and then the directory with the files.
    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    // Held by pointer so that SetUp can choose when it is made. As a plain member it would exist
    // before the installation.
    std::unique_ptr<CVarcDoc> owned;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PanelEditorsEndToEndTest, AKorPanelOpenedFromTheOverviewShowsItsFaceAndTakesDrops)
{
    OpenFromOverview("KOR 1", "KOR-SD16");
    // The cast to a reference throws if the open editor has another class, so a wrong editor fails
    // the test right here.
    auto& editor = dynamic_cast<CKorSD16&>(*View().CurrentEditor());
    EXPECT_EQ(editor.EditedDeviceName(), "KOR 1");
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kExcludeSources)->isVisible(); }));
    EXPECT_TRUE(View().Grid(Grids::kExcludeDestinations)->isVisible());
    EXPECT_TRUE(View().StandardButton(CStandardButtons::kDeviceName).isVisible());

    const std::vector<std::string> names = SourceNames(editor, 3);
    ASSERT_EQ(names.size(), 3u);
    // Two names dropped on row 2 fill that row and the one below it. The grid counts from the
    // header while sourceExcludes counts from 0, so row 2 is entry 1 and the second name is read
    // from row 3.
    Drop(CVarcAppData::kDragSources, {names[0], names[1]}, RowPoint(Grids::kExcludeSources, 2));
    EXPECT_EQ(editor.sourceExcludes[1], names[0]);
    EXPECT_EQ(View().Grid(Grids::kExcludeSources)->Grid().GetItemText(3, 1), names[1]);

    // Finds the first keypad key instead of fixing its number. The loop has no upper bound and
    // relies on the face having such a key.
    int keypadKey = 0;
    while (!CKorPanelFace::IsKeypad(keypadKey))
        ++keypadKey;
    Drop(CVarcAppData::kDragSources, {names[2]}, Centre(editor.keyList.GetButtonRect(keypadKey)));
    EXPECT_FALSE(editor.keyList.GetButtonText(keypadKey, 2).empty());
    EXPECT_EQ(editor.lastAssignedName, names[2]);
    Save(*frame, "WorkingViewKorSD16.png");

    // Leaving for the overview keeps the edit and hides the panel's widgets.
    frame->TabStrip().SelectTab(0);
    EXPECT_TRUE(PumpUntil([&] { return !View().Grid(Grids::kExcludeSources)->isVisible(); }));
    EXPECT_FALSE(View().StandardButton(CStandardButtons::kOk).isVisible());
}

TEST_F(PanelEditorsEndToEndTest, AZebFortyEightOpenedFromTheOverviewShowsItsFaceAndSourceGrid)
{
    OpenFromOverview("ZEB 1", "ZEB-48");
    auto& editor = dynamic_cast<CZeb48Editor&>(*View().CurrentEditor());
    EXPECT_EQ(editor.EditedDeviceName(), "ZEB 1");
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kZeb48Sources)->isVisible(); }));

    const std::vector<std::string> names = SourceNames(editor, 1);
    ASSERT_EQ(names.size(), 1u);
    const ButtonRect key = editor.keyList.GetButtonRect(0);
    // An empty rectangle would mean that the key has not been laid out, and the drop point worked
    // out from it would be meaningless.
    ASSERT_GT(key.right, key.left);
    // Aims at the upper half of the key, a quarter of its height above the centre. For a key from
    // 0 to 40 the centre is 20 and the drop lands at 20 - 10 = 10. The assignment is then expected
    // in GetAssignment1.
    Drop(CVarcAppData::kDragSources, names, Centre(key, -(key.bottom - key.top) / 4));
    EXPECT_EQ(editor.keyList.GetAssignment1(0), editor.Model().Sources().FindKeyByName(names[0]));
    const auto& functions =
        dynamic_cast<CDeviceTreePane&>(*frame->Bar(CPaneVisibility::kButtonFunctions).GetTreeView());
    // The tree gets its groups from the function definitions loaded in SetUp, so an empty root can
    // also mean that loading went wrong there.
    const QTreeWidgetItem* root = functions.Tree().topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isExpanded() && root->childCount() > 0) << "the function groups are offered beside the panel";
    Save(*frame, "WorkingViewZeb48.png");
}

// The ZEB-32's source keys are the rows of its grid, which keeps room free
// below it; a source dropped on a row is the slot's source.
TEST_F(PanelEditorsEndToEndTest, AZebThirtyTwoShowsItsSourceButtonsInTheGridAndTakesDropsThere)
{
    OpenFromOverview("ZEB 32", "ZEB-32");
    auto& editor = dynamic_cast<CZeb32Editor&>(*View().CurrentEditor());
    CGridWidget& widget = *View().Grid(Grids::kZeb32Sources);
    ASSERT_TRUE(PumpUntil([&] { return widget.isVisible(); }));
    // The header takes row 0, so a row's number is also its button's number.
    EXPECT_EQ(widget.Grid().GetItemText(32, 0), "Button   32");
    // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
    // edge. In a view 700 high the grid's bottom() must be 634, which leaves 65 pixels free.
    EXPECT_EQ(widget.geometry().bottom() + 1, View().height() - 65);

    const std::vector<std::string> names = SourceNames(editor, 1);
    ASSERT_EQ(names.size(), 1u);
    Drop(CVarcAppData::kDragSources, names, RowPoint(Grids::kZeb32Sources, 2));
    EXPECT_EQ(widget.Grid().GetItemText(2, 1), names[0]);
    // Row 1 belongs to kFirstSlot, so the drop on row 2 is looked for one slot further on. The
    // slot holds the source's key and not its name.
    EXPECT_EQ(editor.keyList.GetAltAssignment(CZeb48Editor::kFirstSlot + 1),
              editor.Model().Sources().FindKeyByName(names[0]));
    Save(*frame, "WorkingViewZeb32.png");
}

// What the user put in the ZEB-32's grid, the last button too (the last
// source line, which the reader leaves out of its count), is there again
// when the stored panel is opened once more.
TEST_F(PanelEditorsEndToEndTest, AZebThirtyTwoShowsItsGridSourcesAgainWhenReopened)
{
    OpenFromOverview("ZEB 32", "ZEB-32");
    auto* editor = dynamic_cast<CZeb32Editor*>(View().CurrentEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kZeb32Sources)->isVisible(); }));
    const std::vector<std::string> names = SourceNames(*editor, 2);
    ASSERT_EQ(names.size(), 2u);
    // The first and the last row are used, so an error of one at either end of the range shows up.
    const std::vector<std::pair<int, std::string>> rows{{1, names[0]}, {32, names[1]}};
    for (const auto& [row, name] : rows)
    {
        // Row 32 may be scrolled out of sight, and RowPoint would then give a point that is not
        // over the grid.
        View().Grid(Grids::kZeb32Sources)->Grid().EnsureVisible(row, 1);
        Drop(CVarcAppData::kDragSources, {name}, RowPoint(Grids::kZeb32Sources, row));
    }
    // SavedLines presses OK here, so this line also stores the edit that the rest of the test
    // reads back. The section has one line per button, including the 30 without a source.
    ASSERT_EQ(Section(SavedLines("ZEB 32"), "[ROUTER_SOURCE_DEFINITIONS_START]").size(), 32u);

    OpenFromOverview("ZEB 32", "ZEB-32");
    editor = dynamic_cast<CZeb32Editor*>(View().CurrentEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kZeb32Sources)->isVisible(); }));
    for (const auto& [row, name] : rows)
    {
        EXPECT_EQ(View().Grid(Grids::kZeb32Sources)->Grid().GetItemText(row, 1), name) << row;
        // Row 1 maps to kFirstSlot and row 32 to kFirstSlot + 31.
        EXPECT_EQ(editor->keyList.GetAltAssignment(CZeb48Editor::kFirstSlot + row - 1),
                  editor->Model().Sources().FindKeyByName(name))
            << row;
    }
}

// The ZEB-36 text keeps no exclude lists, so neither ZEB-36 face offers
// exclude grids: a name dropped below the keys lands nowhere, and what OK
// stores is what it stored before the drop.
TEST_F(PanelEditorsEndToEndTest, AZebThirtySixFaceHasNoExcludeGridsAndADropBelowItsKeysStoresNothing)
{
    struct Face
    {
        const char* name;
        const char* model;
        // The index of the last key and not a count: 43 stands for 44 keys, numbered from 0.
        int lastKey;
        const char* picture;
    };
    for (const Face& face :
         {Face{"ZEB 36", "ZEB-36", 43, "WorkingViewZeb36.png"}, Face{"ZEB 36 2", "ZEB-36-2", 87, ""}})
    {
        SCOPED_TRACE(face.model);
        OpenFromOverview(face.name, face.model);
        auto* editor = dynamic_cast<CZeb36Editor*>(View().CurrentEditor());
        ASSERT_NE(editor, nullptr);
        // Waiting for the last key's rectangle makes sure the face has been laid out before key
        // positions are used.
        ASSERT_TRUE(PumpUntil([&] { return editor->keyList.GetButtonRect(face.lastKey).bottom > 0; }));
        const std::vector<std::string> names = SourceNames(*editor, 2);
        ASSERT_EQ(names.size(), 2u);
        constexpr int kFirstSourceKey = 4;
        // Puts a real assignment into the panel first, so that the text compared later is not
        // merely that of an untouched panel.
        Drop(CVarcAppData::kDragSources, {names[0]}, Centre(editor->keyList.GetButtonRect(kFirstSourceKey)));
        // The reference text, taken before the drop that must leave no trace.
        const std::vector<std::string> stored = SavedLines(face.name);

        OpenFromOverview(face.name, face.model);
        editor = dynamic_cast<CZeb36Editor*>(View().CurrentEditor());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return editor->keyList.GetButtonRect(face.lastKey).bottom > 0; }));
        EXPECT_FALSE(View().Grid(Grids::kExcludeSources)->isVisible());
        EXPECT_FALSE(View().Grid(Grids::kExcludeDestinations)->isVisible());
        const ButtonRect lowest = editor->keyList.GetButtonRect(face.lastKey);
        const QPoint belowTheKeys((lowest.left + lowest.right) / 2, lowest.bottom + 30);
        // The point has to be inside the view. Outside it the drop would be ignored for another
        // reason and the test would prove nothing.
        ASSERT_LT(belowTheKeys.y(), View().height());
        Drop(CVarcAppData::kDragSources, {names[1]}, belowTheKeys);
        // The second name differs from the one given to the source key, so finding its key on the
        // face could only come from this drop.
        const int dropped = editor->Model().Sources().FindKeyByName(names[1]);
        for (int key = 0; key <= face.lastKey; ++key)
            EXPECT_NE(editor->keyList.GetAssignment1(key), dropped) << key;
        EXPECT_TRUE(messages.Texts().empty());
        if (*face.picture != '\0')
            Save(*frame, face.picture);
        // Presses OK a second time and compares the complete text, which also covers changes that
        // do not show on a key.
        EXPECT_EQ(SavedLines(face.name), stored);
    }
}

// A grid panel shows its face over its two grids; names dropped on a grid
// or typed into it, and names dropped on a key, reach the text it stores.
TEST_F(PanelEditorsEndToEndTest, AZebDtaOpenedFromTheOverviewShowsItsGridsAndStoresWhatTheyHold)
{
    OpenFromOverview("DTA 1", "ZEBDTA");
    auto& editor = dynamic_cast<CZebDTAEditor&>(*View().CurrentEditor());
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kDtaSources)->isVisible(); }));
    EXPECT_TRUE(View().Grid(Grids::kDtaDestinations)->isVisible());
    ExpectEveryColumnShown(*View().Grid(Grids::kDtaSources));
    ExpectEveryColumnShown(*View().Grid(Grids::kDtaDestinations));
    CGridCtrl& sources = View().Grid(Grids::kDtaSources)->Grid();
    // The label shows how rows map to pages: row 17 opens page 2, so page 1 takes rows 1 to 16.
    EXPECT_EQ(sources.GetItemText(17, 0), "Page  2 Source    1");

    const std::vector<std::string> names = SourceNames(editor, 3);
    ASSERT_EQ(names.size(), 3u);
    Drop(CVarcAppData::kDragSources, {names[0], names[1]}, RowPoint(Grids::kDtaSources, 1));
    EXPECT_EQ(sources.GetItemText(2, 1), names[1]);
    // Stands for typing into the cell. Row 3 is left empty between the filled rows, so that the
    // stored text must contain a blank line in the middle.
    sources.ValidateAndModifyCellContents(4, 1, names[2], true);
    EXPECT_EQ(editor.Rows(CZebDTAEditor::kSourceSide).At(4).name8, names[2]);
    const int window = 1;
    Drop(CVarcAppData::kDragSources, {names[0]}, Centre(editor.keyList.GetButtonRect(window)));
    EXPECT_EQ(editor.keyList.GetAssignment1(window), editor.Model().Sources().FindKeyByName(names[0]));
    Save(*frame, "WorkingViewZebDta.png");

    const std::vector<std::string> written = Section(SavedLines("DTA 1"), "[ROUTER_SOURCE_DEFINITIONS_START]");
    // The first eight blanks match the padded name field of a filled row.
    const std::string blankRow = "        ,    ,  -1";
    // The key's source first, then the grid's rows.
    const std::vector<std::string> firstFields = {names[0], names[0], names[1], "", names[2]};
    ASSERT_EQ(written.size(), firstFields.size());
    for (size_t line = 0; line < written.size(); ++line)
    {
        // %-8s pads a shorter name with blanks on the right: "CAM1" becomes "CAM1", four blanks
        // and the comma.
        const std::string start = firstFields[line].empty() ? blankRow : Format("%-8s,", firstFields[line].c_str());
        // rfind with position 0 tests the start of the line alone, so the remaining fields are
        // left unchecked.
        EXPECT_EQ(written[line].rfind(start, 0), 0u) << written[line];
    }
}

// The GPIO face is its grid: destinations dropped on it and a ticked revert
// box reach the stored text.
TEST_F(PanelEditorsEndToEndTest, AZebGpioStoresTheDropsAndRevertTicksOfItsGrid)
{
    OpenFromOverview("GPIO 1", "ZEB-GPIO");
    auto& editor = dynamic_cast<CZebGPIOEditor&>(*View().CurrentEditor());
    CGridWidget& widget = *View().Grid(Grids::kGpio);
    ASSERT_TRUE(PumpUntil([&] { return widget.isVisible(); }));
    ExpectEveryColumnShown(widget);
    const std::vector<std::string> destinations = Names(editor.Model().Destinations(), 1);
    ASSERT_EQ(destinations.size(), 1u);
    // Row 2 is used instead of row 1, so the stored text must also keep the place of the empty row
    // before it.
    Drop(CVarcAppData::kDragDestinations, destinations, RowPoint(Grids::kGpio, 2));

    widget.Grid().EnsureVisible(2, 3);
    // The picture is thrown away. The call is there to paint the grid after scrolling, before the
    // position of the check box is asked for.
    widget.grab();
    auto* revert = dynamic_cast<CGridCellCheck*>(widget.Grid().GetCell(2, 3));
    ASSERT_NE(revert, nullptr);
    const QPoint box = revert->CheckPlacement().center();
    // Press and release go straight to the grid control with the point CheckPlacement gave, so
    // unlike a drop they need no mapping to the view.
    widget.Grid().OnLButtonDown(box, {});
    widget.Grid().OnLButtonUp(box);
    Save(*frame, "WorkingViewZebGpio.png");

    const std::vector<std::string> written = Section(SavedLines("GPIO 1"), "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
    // Three lines are expected: the empty row 1, row 2 with the destination, and the line with the
    // revert flags. The size is asserted because the next checks index into the list.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1].rfind(Format("%-8s,", destinations[0].c_str()), 0), 0u) << written[1];
    // Of the numbers after RVRT the second is 1 and the others are 0, which matches the single
    // tick in row 2.
    EXPECT_EQ(written[2],
              "*REVERT*,RVRT,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0");
}

} // namespace
