/*
 * Checks the four grid panel editors, ZEBDTA, ZEBDTB, ZEBMMA and ZEBMMB, which combine a key list
 * with a paged grid of source rows and one of destination rows. Tests fill keys and rows, turn
 * them into text with TextOf and read that back with ParseText, or paint the face and then drop
 * names at the rectangles the paint has set. A ZebGridHost stands in for the view and records
 * where the grids are placed and which rows they show. Drag data and the pick target are shared by
 * all editors, so the drop tests clear dropPending when they finish.
 */
#include "CZebDTAEditor.h"
#include "CZebDTBEditor.h"
#include "CZebMMAEditor.h"
#include "CZebMMBEditor.h"
#include "RecordingPaintDevice.h"
#include "ZebGridHost.h"
#include "ZebPanelFixture.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kSources = CZebDTAEditor::kSourceSide;
constexpr int kDestinations = CZebDTAEditor::kDestinationSide;

// Paints for the sake of the key and grid rectangles that DrawPanel sets; the image is thrown
// away. The image is declared before the painter because a paint device must outlive the painter
// working on it.
template <class Editor>
void Paint(Editor& editor, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    editor.DrawPanel(painter, QRect(0, 0, width, height));
}

} // namespace

class CZebDTAEditorTest : public ZebPanelFixture
{
protected:
    // The base set-up comes first, since Attach relies on the fixture. Tests that use dta can
    // therefore set keys at once, while other editors must be attached and given a layout by the
    // test itself.
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(dta);
        dta.BuildKeyLayout();
    }

    // Where a face has the keys that FillPanel fills.
    struct KeyPlaces
    {
        int sourceKey;
        int destinationPairKey;
        int destinationKey;
        int sourcePairKey;
        int firstKeypadKey;
    };
    static constexpr KeyPlaces kCentred{3, 4, 5, 6, 7};
    // The strip faces (ZEBMMA, ZEBMMB) have display windows at 4 and 5.
    static constexpr KeyPlaces kStrip{3, 6, 7, 8, 10};

    // A source key (VTR 12), a destination pair key with MON 2 above, a
    // destination key (MON 1), a source pair key with CAM 1 above, keypad
    // keys of the CAM sources and REC destinations; grid rows CAM 2, an
    // unknown name and SAT|FEED, and REC 10.
    template <class Editor>
    static void FillPanel(Editor& editor, const KeyPlaces& places = kCentred)
    {
        // The group decides how a key is read: 1 is a source, 2 a destination, 17 a source pair
        // and 13 a destination pair. For pairs, assignment 1 is the upper half and the lower one
        // stays at -1.
        editor.keyList.SetFunctionGroup(places.sourceKey, 1);
        editor.keyList.SetAssignment1(places.sourceKey, 5);
        editor.keyList.SetFunctionGroup(places.destinationPairKey, 13);
        editor.keyList.SetAssignment1(places.destinationPairKey, 2);
        editor.keyList.SetFunctionGroup(places.destinationKey, 2);
        editor.keyList.SetAssignment1(places.destinationKey, 0);
        editor.keyList.SetFunctionGroup(places.sourcePairKey, 17);
        editor.keyList.SetAssignment1(places.sourcePairKey, 0);
        // The second argument picks the side of a keypad group: 1 for a source group such as CAM,
        // 2 for a destination group such as REC.
        editor.keyList.SetButtonText(places.firstKeypadKey, 1, "CAM");
        editor.keyList.SetButtonText(places.firstKeypadKey + 1, 2, "REC");
        editor.Rows(kSources).Set(1, "CAM    2", "CM 2");
        editor.Rows(kSources).Set(2, "NOSUCH", "");
        editor.Rows(kSources).Set(3, "SAT|FEED", "SATF");
        editor.Rows(kDestinations).Set(1, "REC   10", "RC10");
    }

    // The editor's text is the hand-built one; a fresh editor reads it and
    // writes it again unchanged. The reader is returned for further checks.
    template <class Editor>
    std::unique_ptr<Editor> ExpectGoldenRoundTrip(Editor& written, const std::string& fixture, const std::string& name)
    {
        const std::string text = written.TextOf(name);
        EXPECT_EQ(text, GoldenFor(fixture, name));
        // Held by pointer so that the editor can be handed to the caller without being copied or
        // moved. Its layout is built before ParseText, as the parsed keys are put into existing
        // entries.
        auto reread = std::make_unique<Editor>();
        Attach(*reread);
        reread->BuildKeyLayout();
        EXPECT_EQ(reread->ParseText(text), 1);
        EXPECT_EQ(reread->TextOf(name), text);
        return reread;
    }

    CZebDTAEditor dta;
};

TEST_F(CZebDTAEditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("D1", "ZEBDTA");
    FillPanel(dta);
    const std::string text = dta.TextOf("D1");
    EXPECT_EQ(text, GoldenFor("zebdta-D1.txt", "D1"));

    CZebDTAEditor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.keyList.GetAssignment1(3), 5);
    EXPECT_EQ(reread.keyList.GetAssignment1(4), 2);
    EXPECT_EQ(reread.keyList.GetAssignment2(4), -1);
    EXPECT_EQ(reread.keyList.GetAssignment1(6), 0);
    EXPECT_EQ(reread.keyList.GetButtonText(7, 1), "CAM");
    EXPECT_EQ(reread.keyList.GetButtonText(8, 2), "REC");
    EXPECT_EQ(reread.Rows(kSources).At(1).name8, "CAM    2");
    // Dropping the unknown name altogether would move SAT|FEED up to row 2 and change the page
    // position of the rows after it.
    EXPECT_EQ(reread.Rows(kSources).At(2).name8, "") << "an unknown name keeps its row, empty";
    EXPECT_EQ(reread.Rows(kSources).At(3).name4, "SATF");
    EXPECT_EQ(reread.Rows(kDestinations).At(1).name8, "REC   10");
    EXPECT_EQ(reread.TextOf("D1"), text);
}

TEST_F(CZebDTAEditorTest, GridRowsArePagedByModel)
{
    CZebDTBEditor dtb;
    CZebMMAEditor mma;
    CZebMMBEditor mmb;
    struct Case
    {
        const ZebGridRows& rows;
        int row;
        const char* label;
        bool dark;
    };
    const Case cases[] = {
        {dta.Rows(kSources), 16, "Page  1 Source   16", false},
        {dta.Rows(kSources), 17, "Page  2 Source    1", true},
        {dta.Rows(kSources), 33, "Page  3 Source    1", false},
        {dta.Rows(kDestinations), 33, "Page  2 Destination    1", true},
        {dtb.Rows(kSources), 9, "Page  2 Source    1", true},
        {mma.Rows(kSources), 41, "Page  2 Source    1", true},
        {mma.Rows(kSources), 81, "Page  3 Source    1", false},
        {mmb.Rows(kSources), 25, "Page  2 Source    1", true},
        {mmb.Rows(kDestinations), 13, "Page  2 Destination    1", true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.rows.Label(c.row), c.label);
        EXPECT_EQ(c.rows.IsDarkPage(c.row), c.dark) << c.label;
    }
    // The row counts are whole pages: 153 x 16 = 2448 and 76 x 32 = 2432 for ZEBDTA, 61 x 40 =
    // 2440 for the ZEBMMA sources.
    EXPECT_EQ(dta.Rows(kSources).RowCount(), 2448);
    EXPECT_EQ(dta.Rows(kDestinations).RowCount(), 2432);
    EXPECT_EQ(mma.Rows(kSources).RowCount(), 2440);
    EXPECT_EQ(mma.Rows(kDestinations).RowCount(), 2448);
}

TEST_F(CZebDTAEditorTest, TemporaryEditorsLeaveTheShownRowsAloneAndAFailedLoadShowsEmptyRows)
{
    store.AddDevice("A1", "ZEBDTA");
    store.AddDevice("B1", "ZEBDTA");
    FillPanel(dta);
    ASSERT_NE(dta.StoreDevice("A1"), 0);
    // One editor writes both devices, so A1 and B1 differ in the first source row alone. That row
    // then tells which device an editor or the grid is showing.
    dta.Rows(kSources).Set(1, "VTR   12", "VT12");
    ASSERT_NE(dta.StoreDevice("B1"), 0);

    ZebGridHost host;
    CZebDTAEditor shown;
    Attach(shown);
    shown.AttachWorkingView(&host);
    shown.OpenDevice("A1", CVarcEditor::kReadStoredEntry, false, false);
    ASSERT_EQ(host.shown.at(kSources).At(1).name8, "CAM    2");

    // This editor has no working view, as when a device is loaded in the background. Rows shared
    // between editors would let its load overwrite what the host displays.
    CZebDTAEditor worker;
    Attach(worker);
    worker.OpenDevice("B1", CVarcEditor::kReadStoredEntry, false, false);
    EXPECT_EQ(worker.Rows(kSources).At(1).name8, "VTR   12");
    EXPECT_EQ(shown.Rows(kSources).At(1).name8, "CAM    2");
    EXPECT_EQ(host.shown.at(kSources).At(1).name8, "CAM    2");

    // The failed load must clear the rows and also pass them on to the host; otherwise the grid
    // would go on showing A1 under another name.
    shown.OpenDevice("NOSUCH", CVarcEditor::kReadStoredEntry, false, false);
    EXPECT_EQ(shown.Rows(kSources).At(1).name8, "");
    EXPECT_EQ(host.shown.at(kSources).At(1).name8, "") << "the grid shows nothing of the device before";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Data could not be loaded for device NOSUCH"});
}

TEST_F(CZebDTAEditorTest, StripPanelsWriteTheirDestinationKeysNumberedOnFromTheFace)
{
    CZebMMAEditor mma;
    Attach(mma);
    mma.BuildKeyLayout();
    std::vector<std::string> keys = Lines(mma.TextOf("M1"));
    // Captures keys by reference, so after each new assignment to keys it searches the newest
    // text.
    auto has = [&keys](const std::string& line)
    {
        return std::find(keys.begin(), keys.end(), line) != keys.end();
    };
    EXPECT_TRUE(has("039,  -1,  -1,  -1"));
    // The last two fields count on only at keys in use. Key 043 is empty, so 044 is four numbers
    // after 040 but three positions: 40 becomes 43 and 0 becomes 3.
    EXPECT_TRUE(has("040,   2,  40,   0"));
    EXPECT_TRUE(has("043,  -1,  -1,  -1"));
    EXPECT_TRUE(has("044,   2,  43,   3"));
    EXPECT_TRUE(has("070,  20,  15,  15"));

    mma.Rows(kDestinations).Set(1, "REC   10", "RC10");
    for (int index = 3; index <= 7; ++index)
        mma.keyList.SetFunctionGroup(index, 2);
    // Destination 4 is REC 10. List index 7 prints as key 005 and list index 9 as key 004, so the
    // printed numbers do not follow the list order on the strip.
    mma.keyList.SetAssignment1(7, 4);
    mma.keyList.SetFunctionGroup(9, 13);
    mma.keyList.SetAssignment1(9, 2);
    mma.keyList.SetAssignment2(9, 0);
    keys = Lines(mma.TextOf("M1"));
    EXPECT_TRUE(has("005,   2,   0,   2")) << "REC 10 is the third destination line";
    EXPECT_TRUE(has("004,  13,   1,   0"));
    // The face uses positions 0 to 2, so the strip starts at 3 instead of 0. Key 054 lies 14
    // numbers on but 11 positions, giving 40 + 11 = 51 and 3 + 11 = 14.
    EXPECT_TRUE(has("040,   2,  40,   3")) << "A is one past the largest position written";
    EXPECT_TRUE(has("054,   2,  51,  14"));

    CZebMMBEditor mmb;
    Attach(mmb);
    mmb.BuildKeyLayout();
    keys = Lines(mmb.TextOf("M2"));
    EXPECT_TRUE(has("044,   2,  44,   0"));
    EXPECT_TRUE(has("056,   2,  53,   9"));
    EXPECT_TRUE(has("026,   6,  19,  -1"));
    EXPECT_TRUE(has("006,  11,   0,  -1"));
}

TEST_F(CZebDTAEditorTest, DtbWritesTheHandBuiltTextAndReadsUnitsSixteenToNineteenBack)
{
    store.AddDevice("B1", "ZEBDTB");
    CZebDTBEditor dtb;
    Attach(dtb);
    dtb.BuildKeyLayout();
    FillPanel(dtb);
    dtb.keyList.SetButtonText(23, 1, "VTR");
    dtb.keyList.SetButtonText(26, 2, "MON");
    const std::unique_ptr<CZebDTBEditor> reread = ExpectGoldenRoundTrip(dtb, "zebdtb-B1.txt", "B1");
    EXPECT_EQ(reread->keyList.GetButtonText(23, 1), "VTR");
    EXPECT_EQ(reread->keyList.GetButtonText(26, 2), "MON");
    // MON comes first although REC is on key 8 and MON on key 26, so the groups are not listed in
    // key order.
    EXPECT_EQ(reread->keypadDestinationGroups, (std::vector<std::string>{"MON", "REC"}));
    EXPECT_EQ(reread->keyList.GetAssignment1(4), 2);
    EXPECT_EQ(reread->Rows(kSources).At(3).name8, "SAT|FEED");
}

TEST_F(CZebDTAEditorTest, StripPanelsWriteTheHandBuiltTextsAndReadThemBack)
{
    store.AddDevice("M1", "ZEBMMA");
    store.AddDevice("M2", "ZEBMMB");
    CZebMMAEditor mma;
    Attach(mma);
    mma.BuildKeyLayout();
    // The display windows at 4 and 5 take no assignment, which moves the destination pair to 6,
    // the destination to 7 and the source pair to 8. The checks after the reread use these places.
    FillPanel(mma, kStrip);
    const std::unique_ptr<CZebMMAEditor> mmaRead = ExpectGoldenRoundTrip(mma, "zebmma-M1.txt", "M1");
    EXPECT_EQ(mmaRead->keyList.GetAssignment1(6), 2);
    EXPECT_EQ(mmaRead->keyList.GetAssignment1(8), 0);
    EXPECT_EQ(mmaRead->keyList.GetButtonText(11, 2), "REC");
    EXPECT_EQ(mmaRead->Rows(kDestinations).At(1).name8, "REC   10");

    CZebMMBEditor mmb;
    Attach(mmb);
    mmb.BuildKeyLayout();
    FillPanel(mmb, kStrip);
    mmb.keyList.SetButtonText(26, 1, "VTR");
    mmb.keyList.SetButtonText(29, 2, "MON");
    const std::unique_ptr<CZebMMBEditor> mmbRead = ExpectGoldenRoundTrip(mmb, "zebmmb-M2.txt", "M2");
    EXPECT_EQ(mmbRead->keyList.GetButtonText(26, 1), "VTR");
    EXPECT_EQ(mmbRead->keyList.GetButtonText(29, 2), "MON");
    EXPECT_EQ(mmbRead->keyList.GetAssignment1(7), 0);
}

TEST_F(CZebDTAEditorTest, FacesFollowTheKeyUnitOfTheViewWidth)
{
    ZebGridHost host;
    CZebMMAEditor mma;
    Attach(mma);
    mma.BuildKeyLayout();
    mma.AttachWorkingView(&host);
    Paint(mma, 1100, 700);
    const int top = mma.keyList.GetButtonRect(0).top;
    // Moves a rectangle so that key 0 has its top at 80. The checks then hold the positions of the
    // keys to each other and do not depend on how high the face sits in the view.
    auto shifted = [top](ButtonRect rect)
    {
        rect.top -= top - 80;
        rect.bottom -= top - 80;
        return rect;
    };
    EXPECT_EQ(shifted(mma.keyList.GetButtonRect(0)), (ButtonRect{9, 80, 58, 129}));
    // With the unit 1100 / 22 = 50, a key is 49 wide. This one is 4 x 49 = 196 wide and 2.5 x 49,
    // cut to 122, high.
    EXPECT_EQ(shifted(mma.keyList.GetButtonRect(1)), (ButtonRect{73, 80, 269, 202}));
    EXPECT_EQ(shifted(mma.keyList.GetButtonRect(7)), (ButtonRect{1030, 114, 1079, 163}));
    EXPECT_EQ(shifted(mma.keyList.GetButtonRect(26)), (ButtonRect{1030, 227, 1088, 276}));
    const ButtonRect grid = host.placed.at(kSources);
    EXPECT_EQ(grid.right - grid.left, 322);
    EXPECT_EQ(host.placed.at(kDestinations).left, grid.left + 322 + 53);

    CZebMMBEditor mmb;
    Attach(mmb);
    mmb.BuildKeyLayout();
    Paint(mmb, 1100, 700);
    EXPECT_EQ(mmb.keyList.GetButtonRect(20).left, 523);

    Paint(dta, 1100, 700);
    const int j = 1100 / 22 - 1;
    // All divisions are whole-number ones and must be cut in this order: j = 49 and j / 4 = 12, so
    // n = 550 - (539 + 24) / 2 = 550 - 281 = 269. Key 7 starts at 269 and key 0 at 281.
    const int n = 550 - (11 * j + 2 * (j / 4)) / 2;
    EXPECT_EQ(dta.keyList.GetButtonRect(0).left, n + j / 4);
    EXPECT_EQ(dta.keyList.GetButtonRect(7).left, n);
    EXPECT_EQ(dta.keyList.GetButtonRect(15).top, dta.keyList.GetButtonRect(0).top + 4 * j);
    EXPECT_EQ(dta.keyList.GetButtonRect(23).left, dta.keyList.GetButtonRect(3).left);
}

// The texts drawn starting inside the key, top to bottom, joined by blanks.
QString TextsInKey(const RecordingPaintDevice& page, const ButtonRect& key)
{
    QStringList texts;
    for (const RecordingPaintDevice::DrawnText& drawn : page.Texts())
    {
        // Texts keep the order in which they were drawn. A name split at its blank joins to the
        // same string as one drawn whole, but a word cut in the middle, such as "Alternate", would
        // gain a blank and fail the comparison.
        if (drawn.position.x() >= key.left && drawn.position.x() < key.right && drawn.position.y() > key.top &&
            drawn.position.y() <= key.bottom)
            texts << drawn.text;
    }
    return texts.join(' ');
}

// In a font too wide for the keys, "Page Up", "Page Down" and "Alternate"
// keep every letter inside their keys: smaller, or on two lines.
TEST_F(CZebDTAEditorTest, FunctionNamesAcrossAWholeKeyKeepAllTheirLetters)
{
    constexpr int kWideView = 11000;
    RecordingPaintDevice page(kWideView, 7000);
    QPainter painter(&page);
    const struct
    {
        int pointSize;
        const char* name;
        // 11000 / 22 gives a unit of 500, so the names are tested on large keys with two font
        // sizes.
        int key;
    } cases[] = {{20, "Page Up", 3}, {20, "Page Down", 4}, {20, "Alternate", 23}, {14, "Page Up", 3}};
    for (const auto& expected : cases)
    {
        QFont face = painter.font();
        face.setPointSize(expected.pointSize);
        painter.setFont(face);
        // Without this the texts of the previous case would still be on the page and be found
        // inside the key again.
        page.Clear();
        dta.DrawPanel(painter, QRect(0, 0, kWideView, 7000));
        EXPECT_EQ(TextsInKey(page, dta.keyList.GetButtonRect(expected.key)), expected.name) << expected.pointSize;
        // DrawPanel may shrink the font for a long name but has to put it back, or whatever is
        // painted next would come out smaller.
        EXPECT_EQ(painter.font(), face) << "the painter's own font is left as it was";
    }
}

TEST_F(CZebDTAEditorTest, DropsFillKeysAndGridRows)
{
    ZebGridHost host;
    dta.AttachWorkingView(&host);
    Paint(dta, 1100, 900);
    CVarcAppData& drag = TheAppData();
    drag.dropPending = 1;
    drag.dragKind = CVarcAppData::kDragSources;
    drag.draggedTexts = {"CAM    1", "NOSUCH", "CAM    2", "VTR   12"};
    const ButtonRect key = Centre(dta.keyList.GetButtonRect(5), true);
    dta.keyList.SetFunctionGroup(5, 1);
    // Key 6 has no group, yet the drop still fills it. CAM 1 goes to key 5, NOSUCH is passed over,
    // CAM 2 goes to key 6, and VTR 12 finds the keypad key 7 and is not placed.
    dta.keyList.SetFunctionGroup(6, -1);
    dta.OnPanelLButtonUp(0, key.left, key.top);
    EXPECT_EQ(dta.keyList.GetAssignment1(5), 0);
    EXPECT_EQ(dta.keyList.GetAssignment1(6), 1) << "an unknown name uses no key";
    EXPECT_EQ(dta.keyList.GetAssignment1(7), -1) << "the drop ends at a keypad key";

    // Two rows are left from 2447: CAM 1 takes the first, NOSUCH takes 2448 as an empty row, and
    // the other two names are lost. On the grid an unknown name uses up its row, unlike on the
    // keys.
    host.rowUnderPoint = 2447;
    const ButtonRect grid = dta.GridRect(kSources);
    dta.OnPanelLButtonUp(0, grid.left + 5, grid.top + 5);
    EXPECT_EQ(dta.Rows(kSources).At(2447).name8, "CAM    1");
    EXPECT_EQ(dta.Rows(kSources).At(2448).name4, "");
    EXPECT_EQ(host.shown.at(kSources).At(2447).name4, "CM 1");
    // After a drop on the grid, choices in the tree go to the grid rows instead of the keys.
    EXPECT_EQ(CVarcEditor::pickTarget, CVarcEditor::kPickSourceExclude);
    dta.AssignSource("CAM    2");
    EXPECT_EQ(dta.Rows(kSources).At(1).name8, "") << "past the last row nothing is filled";

    host.rowUnderPoint = 0;
    dta.OnPanelLButtonUp(0, grid.left + 5, grid.top + 5);
    EXPECT_EQ(dta.Rows(kSources).At(1).name8, "CAM    1") << "a drop on the header fills from the first row";
    // The four dropped names used rows 1 to 4, the unknown one included, so the next choice lands
    // on row 5.
    dta.AssignSource("VTR   12");
    EXPECT_EQ(dta.Rows(kSources).At(5).name4, "VT12");
    drag.dropPending = 0;
}

// A drop on a grid finds each name in one table made for the whole drop,
// as the trimmed look-up finds it: trailing blanks left out, rows filled in
// the order dropped.
TEST_F(CZebDTAEditorTest, AGridDropFindsEachNameAsTheTrimmedLookUpDoes)
{
    ZebGridHost host;
    dta.AttachWorkingView(&host);
    Paint(dta, 1100, 900);
    // A tab at the end is cut off like a blank, but a blank in front is part of the name, so the
    // last text is not found and leaves row 5 empty.
    Drag(CVarcAppData::kDragSources, {"VTR   12  ", "NOSUCH", "CAM    1", "CAM    2\t", " CAM    1"});
    host.rowUnderPoint = 1;
    const ButtonRect grid = dta.GridRect(kSources);
    dta.OnPanelLButtonUp(0, grid.left + 5, grid.top + 5);
    const char* const shortNames[] = {"VT12", "", "CM 1", "CM 2", ""};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(dta.Rows(kSources).At(row).name4, shortNames[row - 1]) << "row " << row;
    EXPECT_EQ(CVarcEditor::nextExcludeRow, 6);
    TheAppData().dropPending = 0;
}

TEST_F(CZebDTAEditorTest, DefaultDestinationNeedsTheDestinationOnAKeyWhenKeysHoldDestinations)
{
    EXPECT_TRUE(dta.IsDefaultDestinationAllowed(4)) << "no key holds a destination";
    dta.keyList.SetFunctionGroup(3, 2);
    EXPECT_TRUE(dta.IsDefaultDestinationAllowed(4)) << "an empty destination key does not count";
    // Key 3 now holds MON 1, so destination 4, REC 10, is refused until a key or a keypad group
    // reaches it.
    dta.keyList.SetAssignment1(3, 0);
    EXPECT_FALSE(dta.IsDefaultDestinationAllowed(4));
    dta.keyList.SetButtonText(10, 2, "REC");
    EXPECT_TRUE(dta.IsDefaultDestinationAllowed(4)) << "its group is on a keypad key";
}

// Keys point at the device lines by position, and the grids show the lines
// past those: a deleted device is named with the keys that held it, or
// with the grid row that showed it.
TEST_F(CZebDTAEditorTest, ARemovalNamesTheKeysAndGridRowsThatHeldTheDevice)
{
    store.AddDevice("D1", "ZEBDTA");
    FillPanel(dta);
    ASSERT_NE(store.WriteDeviceData("D1", dta.TextOf("D1")), 0);

    // Places are named for the user, counting from 1: list index 3 becomes key 4 and index 4
    // becomes key 5. Sources come before destinations, in the order asked for.
    EXPECT_EQ(PlacesOfRemovals<CZebDTAEditor>("D1", "ZEBDTA", {"VTR   12", "CAM    2"}, {"MON    2", "REC   10"}),
              (std::vector<std::string>{"VTR   12 at key 4", "CAM    2 at Page 1 Source 1", "MON    2 at key 5 (upper)",
                                        "REC   10 at Page 1 Destination 1"}));
}
