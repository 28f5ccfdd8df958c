/*
 * Drives the ZEB-1, ZEB-36, ZEB-48 and ZEB-64 editors the way a user would, with drops, tree
 * choices, clicks and the template view, and checks the key list, exclude lists or painted pixels
 * afterwards. A test attaches its editor to the fixture and builds the key layout before it
 * touches a key. Painting gives the keys their rectangles, so it comes before drops and clicks.
 * The pick target and next exclude row are static members of CVarcEditor and therefore shared
 * between editors.
 */
#include "CZeb1Editor.h"
#include "CZeb36Editor.h"
#include "CZeb48Editor.h"
#include "CZeb64Editor.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using ZebFaceTest = ZebPanelFixture;

TEST_F(ZebFaceTest, ZebOneDropsFillSourceKeysUntilAKeyOfAnotherKind)
{
    CZeb1Editor zeb1;
    Attach(zeb1);
    zeb1.BuildKeyLayout();
    Paint(zeb1, 660, 300);
    // Keys 23, 24 and 25 take CAM 1, CAM 2 and VTR 12, as NOSUCH is skipped. Key 26 has another
    // function group, so the last two names find no key.
    Drag(CVarcAppData::kDragSources, {"CAM    1", "NOSUCH", "CAM    2", "VTR   12", "SAT|FEED", "CAM    1"});
    DropOn(zeb1, 23);
    EXPECT_EQ(zeb1.keyList.GetAssignment1(23), 0);
    EXPECT_EQ(zeb1.keyList.GetAssignment1(24), 1) << "an unknown name uses no key";
    EXPECT_EQ(zeb1.keyList.GetAssignment1(25), 5);
    EXPECT_EQ(zeb1.keyList.GetFunctionGroup(26), 15) << "the drop stops at the first key of another kind";

    Drag(CVarcAppData::kDragDestinations, {"MON    2"});
    DropOn(zeb1, 21);
    EXPECT_EQ(zeb1.keyList.GetFunctionGroup(21), 2) << "a source key becomes a destination key";
    EXPECT_EQ(zeb1.defaultDestination.assignment1, 2) << "the first destination becomes the default";
}

TEST_F(ZebFaceTest, ZebOneTreeChoicesFollowTheLastTouchedKey)
{
    CZeb1Editor zeb1;
    Attach(zeb1);
    zeb1.BuildKeyLayout();
    Paint(zeb1, 880, 300);
    Drag(CVarcAppData::kDragSources, {"CAM    1"});
    DropOn(zeb1, 21);
    // The drop touched key 21, so the choices go on at 22 and 23 without naming a key.
    zeb1.AssignSource("CAM    2");
    zeb1.AssignSource("VTR   12");
    EXPECT_EQ(zeb1.keyList.GetAssignment1(22), 1);
    EXPECT_EQ(zeb1.keyList.GetAssignment1(23), 5);
    // The point comes from the painted rectangle, so the click depends on the Paint call above.
    zeb1.OnPanelRButtonDown(0, Centre(zeb1.keyList.GetButtonRect(22), false).left,
                            Centre(zeb1.keyList.GetButtonRect(22), false).top);
    EXPECT_EQ(zeb1.keyList.GetAssignment1(22), -1) << "a source key clears whichever half is clicked";
}

TEST_F(ZebFaceTest, ZebOneRefusesADefaultDestinationNoKeyCarries)
{
    CZeb1Editor zeb1;
    Attach(zeb1);
    zeb1.BuildKeyLayout();
    zeb1.keyList.SetAssignment1(3, 2);
    EXPECT_TRUE(zeb1.IsDestinationOnPanel(2));
    EXPECT_FALSE(zeb1.IsDestinationOnPanel(4));
    // Destination 4 is never assigned to a key here; the keypad group together with the second
    // text "REC" is what changes the answer.
    zeb1.keyList.SetFunctionGroup(9, 6);
    zeb1.keyList.SetButtonText(9, 2, "REC");
    EXPECT_TRUE(zeb1.IsDestinationOnPanel(4)) << "a keypad key of the destination's group carries it";
}

TEST_F(ZebFaceTest, ZebThirtySixPairChoicesWrapToTheLowerHalves)
{
    CZeb36Editor zeb36;
    Attach(zeb36);
    zeb36.BuildKeyLayout();
    // Keys 30 and 40 become source pairs, each with an upper and a lower half. The choices below
    // visit upper 30, upper 40, then lower 30, passing over the keys between them.
    for (int index : {30, 40})
        zeb36.keyList.SetFunctionGroup(index, 17);
    Paint(zeb36, 880, 300);
    Drag(CVarcAppData::kDragSources, {"CAM    1"});
    DropOn(zeb36, 30, true);
    zeb36.AssignSource("CAM    2");
    zeb36.AssignSource("VTR   12");
    EXPECT_EQ(zeb36.keyList.GetAssignment1(30), 0);
    EXPECT_EQ(zeb36.keyList.GetAssignment1(40), 1);
    EXPECT_EQ(zeb36.keyList.GetAssignment2(30), 5) << "after the last upper half the lower halves follow";

    // Key 43 ends the second row of 22, so only the first three names find a key.
    Drag(CVarcAppData::kDragSources, {"CAM    1", "CAM    2", "VTR   12", "SAT|FEED", "CAM    1"});
    DropOn(zeb36, 41);
    EXPECT_EQ(zeb36.keyList.GetAssignment1(41), 0);
    EXPECT_EQ(zeb36.keyList.GetAssignment1(43), 5) << "five sources on key 41 fill 41, 42 and 43 only";
}

TEST_F(ZebFaceTest, ZebSixtyFourDropsFollowThePositionOrder)
{
    CZeb64Editor zeb64;
    Attach(zeb64);
    zeb64.BuildKeyLayout();
    // The third module starts at the left edge at width 640 and moves beside the second at 1300.
    // The drops below use the wider layout, which was painted last.
    for (const int width : {640, 1300})
    {
        const QImage image = Paint(zeb64, width, 600);
        EXPECT_EQ(zeb64.keyList.GetButtonRect(0).right - zeb64.keyList.GetButtonRect(0).left, 40);
        if (width == 640)
            EXPECT_EQ(zeb64.keyList.GetButtonRect(32).left, 0);
        else
            EXPECT_EQ(zeb64.keyList.GetButtonRect(32).left, 640);
    }
    Drag(CVarcAppData::kDragSources, {"CAM    1", "CAM    2", "VTR   12"});
    // Keys fill by position, not by list index: position 16 after key 15 belongs to index 32, so
    // the second source lands there and not on 16.
    DropOn(zeb64, 15);
    EXPECT_EQ(zeb64.keyList.GetAssignment1(15), 0);
    EXPECT_EQ(zeb64.keyList.GetAssignment1(32), 1);
    EXPECT_EQ(zeb64.keyList.GetAssignment1(33), 5);
    EXPECT_EQ(zeb64.keyList.GetFunctionNumber(32), 16) << "a source key takes its position as function";

    Drag(CVarcAppData::kDragSources, {"CAM    1", "CAM    2"});
    DropOn(zeb64, 63);
    EXPECT_EQ(zeb64.keyList.GetAssignment1(63), 0);
    EXPECT_EQ(zeb64.keyList.GetAssignment1(64), -1) << "the drop stops at the model's last key";
}

// After a drop on an exclude list, names chosen in the tree of that kind
// fill its next rows; the other kind still goes to the keys.
TEST_F(ZebFaceTest, ZebOneChoicesFillTheExcludeListTheLastDropChose)
{
    CZeb1Editor zeb1;
    Attach(zeb1);
    zeb1.BuildKeyLayout();
    Paint(zeb1, 880, 600);
    CVarcEditor::pickTarget = CVarcEditor::kPickSourceExclude;
    // Rows count from 1, so row 3 is element 2. Two names fill elements 2 and 3 and leave the next
    // row at 5.
    CVarcEditor::nextExcludeRow = 3;
    zeb1.AssignSource("CAM    2");
    zeb1.AssignSource("VTR   12");
    EXPECT_EQ(zeb1.sourceExcludes[2], "CAM    2");
    EXPECT_EQ(zeb1.sourceExcludes[3], "VTR   12");
    EXPECT_EQ(CVarcEditor::nextExcludeRow, 5);
    zeb1.AssignDestination("MON    1");
    EXPECT_TRUE(std::all_of(zeb1.destExcludes.begin(), zeb1.destExcludes.end(),
                            [](const std::string& row) { return row.empty(); }));

    CVarcEditor::pickTarget = CVarcEditor::kPickDestinationExclude;
    // Row 0 lies before the first row, yet the name must still land in element 0.
    CVarcEditor::nextExcludeRow = 0;
    zeb1.AssignDestination("MON    2");
    EXPECT_EQ(zeb1.destExcludes[0], "MON    2") << "rows count from 1";
    // The static target outlives this test, so it is set back to the keys for those that follow.
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

// The template view marks every key as inheriting, with a template panel
// only; without one it clears the marks and the template link.
TEST_F(ZebFaceTest, TheTemplateViewMarksEveryKeyAndDrawsItsCross)
{
    CZeb48Editor zeb48;
    Attach(zeb48);
    zeb48.BuildKeyLayout();
    // A mark and a link are set by hand so that the toggle without a template panel has something
    // to clear.
    zeb48.keyList.InvalidateButton(2, 1, nullptr, {});
    zeb48.templateLink = 1;
    zeb48.ToggleTemplateView();
    EXPECT_FALSE(zeb48.Inherits(2));
    EXPECT_EQ(zeb48.templateLink, 0);

    zeb48.templatePanelName = "T1";
    // Starting from state 0 makes the next toggle switch the view on, whatever the first one left
    // behind.
    zeb48.SetTemplateViewState(0);
    zeb48.ToggleTemplateView();
    EXPECT_TRUE(zeb48.Inherits(0));
    EXPECT_TRUE(zeb48.Inherits(zeb48.RecordCount() - 1));
    EXPECT_EQ(zeb48.defaultDestination.highlight, 1);

    const QImage marked = Paint(zeb48, 800, 300);
    const ButtonRect key = zeb48.keyList.GetButtonRect(3);
    const int width = key.right - key.left;
    const int height = key.bottom - key.top;
    // A quarter across and a quarter down lies on the key's diagonal, where the cross is drawn.
    // The same point must not be black once the marks are gone.
    EXPECT_EQ(marked.pixelColor(key.left + width / 4, key.top + height / 4), QColor(Qt::black));
    zeb48.ToggleTemplateView();
    EXPECT_FALSE(zeb48.Inherits(0));
    const QImage own = Paint(zeb48, 800, 300);
    EXPECT_NE(own.pixelColor(key.left + width / 4, key.top + height / 4), QColor(Qt::black));
}

TEST_F(ZebFaceTest, ScreenshotsOfTheZebFortyEightAndZebSixtyFourFaces)
{
    CZeb48Editor zeb48;
    Attach(zeb48);
    zeb48.BuildKeyLayout();
    // Each row holds a key, its function group, function number and first assignment.
    const int keys48[][4] = {{0, 1, 0, 0}, {1, 17, 1, 1}, {2, 2, 2, 2}, {3, 13, 3, 4}, {4, 6, 5, -1}, {5, 8, 16, -1}};
    for (const auto& key : keys48)
    {
        zeb48.keyList.SetFunctionGroup(key[0], key[1]);
        zeb48.keyList.SetFunctionNumber(key[0], key[2]);
        zeb48.keyList.SetAssignment1(key[0], key[3]);
    }
    zeb48.keyList.SetAssignment2(1, 5);
    zeb48.keyList.SetButtonText(4, 1, "CAM");
    // The width of the working view in the main window at its first size.
    const QImage face48 = Paint(zeb48, 1070, 300);
    EXPECT_EQ(zeb48.keyList.GetButtonRect(8).left, 10);
    SaveScreenshot(face48, "Zeb48PanelFace.png");

    CZeb64Editor zeb64;
    Attach(zeb64);
    zeb64.BuildKeyLayout();
    // These rows leave out the function number: key, function group, first assignment. Key 33 gets
    // its number separately below.
    const int keys64[][3] = {{0, 1, 0}, {1, 1, 7}, {8, 2, 0}, {9, 2, 2}, {16, 17, 1}, {24, 13, 4}, {33, 6, -1}};
    for (const auto& key : keys64)
    {
        zeb64.keyList.SetFunctionGroup(key[0], key[1]);
        zeb64.keyList.SetAssignment1(key[0], key[2]);
    }
    zeb64.keyList.SetFunctionNumber(33, 5);
    zeb64.OnPanelMouseMove(0, 5, 5);
    const QImage face64 = Paint(zeb64, 800, 500);
    SaveScreenshot(face64, "Zeb64PanelFace.png");
    // At width 800 the second module pair lies below the first, so the last key ends lower than
    // key 0.
    EXPECT_GT(zeb64.keyList.GetButtonRect(63).bottom, zeb64.keyList.GetButtonRect(0).bottom);
}
