/*
 * Checks the text, the face and the source picking of CZeb72Editor, for the panel of 44 keys and
 * for the 88 keys that the model text "ZEB-72-2" gives. Each test builds the key layout first,
 * then sets keys by their list index and reads the outcome from TextOf, the button rectangles or
 * the key list. Rectangles are read after a Paint, and the face test builds the layout again after
 * it changes modelText.
 */
#include "CZeb72Editor.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

namespace
{
const char* const kKeyFunctions = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]";
} // namespace

class CZeb72EditorTest : public ZebPanelFixture
{
protected:
    // CAM 1 in the upper half of key 4, VTR 12 and CAM 2 on key 5; no
    // destination.
    std::string GoldenRoundTrip(const std::string& model, const std::string& fixture)
    {
        store.AddDevice("P72", model);
        CZeb72Editor editor;
        Attach(editor);
        editor.modelText = model;
        editor.BuildKeyLayout();
        editor.keyList.SetAssignment1(4, 0);
        editor.keyList.SetAssignment1(5, 5);
        editor.keyList.SetAssignment2(5, 1);
        const std::string text = editor.TextOf("P72");
        // A mismatch here does not stop the helper: the second editor parses the text just
        // written, not the golden file, so both halves of the round trip are reported.
        EXPECT_EQ(text, GoldenFor(fixture, "P72"));

        CZeb72Editor reread;
        Attach(reread);
        reread.modelText = model;
        reread.BuildKeyLayout();
        EXPECT_EQ(reread.ParseText(text), 1);
        EXPECT_EQ(reread.keyList.GetAssignment1(4), 0);
        EXPECT_EQ(reread.keyList.GetAssignment2(4), -1);
        EXPECT_EQ(reread.keyList.GetAssignment1(5), 5);
        EXPECT_EQ(reread.keyList.GetAssignment2(5), 1);
        EXPECT_EQ(reread.defaultDestination.assignment1, -1);
        EXPECT_EQ(reread.TextOf("P72"), text);
        return text;
    }
};

TEST_F(CZeb72EditorTest, WritesTheHandBuiltTextsOfBothModelsAndReadsThemBack)
{
    GoldenRoundTrip("ZEB-72", "zeb72-P72.txt");
    const std::string text = GoldenRoundTrip("ZEB-72-2", "zeb72-2-P722.txt");
    const std::vector<std::string> keys = DataLines(Section(text, kKeyFunctions));
    // Has to stop the test on a wrong size, since back() on an empty vector is undefined. The last
    // key has list index 87 but prints as 143, so printed number and index differ on the second
    // panel.
    ASSERT_EQ(keys.size(), 88u);
    EXPECT_EQ(keys.back(), "143,  17,  91,  91") << "3 sources + list index 87 + 1";
}

TEST_F(CZeb72EditorTest, AFreshPanelWithOneSourceWritesThePartsExample)
{
    CZeb72Editor editor;
    Attach(editor);
    editor.BuildKeyLayout();
    editor.keyList.SetAssignment1(4, 0);
    const std::vector<std::string> keys = DataLines(Section(editor.TextOf("P72"), kKeyFunctions));
    ASSERT_EQ(keys.size(), 44u);
    EXPECT_EQ(keys[0], "000,  15,   0,  -1");
    // An empty half gets lines + index + 1: here 1 source + 4 + 1 = 6, beside 1 for CAM 1. Key 24
    // fits the same sum with no destination line: 0 + 24 + 1 = 25.
    EXPECT_EQ(keys[4], "004,  17,   1,   6");
    EXPECT_EQ(keys[24], "024,  13,  25,  25");
    EXPECT_EQ(keys[25], "025,   8,  15,  -1");
    EXPECT_EQ(editor.EditorId(), 29);
    editor.modelText = "ZEB-72-2";
    EXPECT_EQ(editor.EditorId(), 50);
}

TEST_F(CZeb72EditorTest, TheFaceShowsTwoOrFourRowsOfTheSameKeySide)
{
    CZeb72Editor editor;
    Attach(editor);
    editor.BuildKeyLayout();
    Paint(editor, 1100, 500);
    // A row holds 22 keys, so the unit is 1100 / 22 = 50 and key 22 starts the second row,
    // directly under key 0.
    const ButtonRect first = editor.keyList.GetButtonRect(0);
    EXPECT_EQ(first.right - first.left, 50);
    EXPECT_EQ(editor.keyList.GetButtonRect(22).top, first.bottom);
    // L2 = 33; the default-destination area spans units 5 to 8 from it.
    EXPECT_EQ(editor.defaultDestinationArea.left, 33 + 250);
    EXPECT_EQ(editor.defaultDestinationArea.right, 33 + 400);

    editor.modelText = "ZEB-72-2";
    editor.BuildKeyLayout();
    Paint(editor, 1100, 500);
    // Key 44 opens the second panel: one unit for the second row of the first panel, one for the
    // gap. The rectangle kept from the first model still serves, so the top row must not move
    // between models.
    EXPECT_EQ(editor.keyList.GetButtonRect(44).top, first.bottom + 2 * 50) << "one key of space between panels";
    EXPECT_EQ(editor.keyList.GetButtonRect(87).right - editor.keyList.GetButtonRect(87).left, 50);
}

TEST_F(CZeb72EditorTest, TreePicksFillUpperHalvesThenWrapToTheLowerHalves)
{
    CZeb72Editor editor;
    Attach(editor);
    editor.BuildKeyLayout();
    // The flag 0x8000 stands for the upper half; the plain 43 further down means the lower half. A
    // pick goes to the place after the current one, here the upper half of key 43.
    editor.currentKey = 42 | 0x8000;
    editor.AssignSource("CAM    1");
    EXPECT_EQ(editor.keyList.GetAssignment1(43), 0);
    editor.AssignSource("CAM    2");
    EXPECT_EQ(editor.keyList.GetAssignment2(4), 1) << "after key 43 the lower half of key 4";
    editor.currentKey = 43;
    editor.AssignSource("VTR   12");
    for (int key = 0; key < 44; ++key)
        EXPECT_NE(editor.keyList.GetAssignment1(key), 5) << "no key after the lower half of key 43";
}

TEST_F(CZeb72EditorTest, ScreenshotOfTheFace)
{
    CZeb72Editor editor;
    Attach(editor);
    editor.modelText = "ZEB-72-2";
    editor.BuildKeyLayout();
    editor.keyList.SetAssignment1(4, 0);
    editor.keyList.SetAssignment2(4, 1);
    editor.keyList.SetAssignment1(5, 5);
    editor.keyList.SetAssignment1(24, 2);
    editor.keyList.SetAssignment1(50, 7);
    editor.defaultDestination.assignment1 = 2;
    Paint(editor, 1100, 480);
    const ButtonRect key = editor.keyList.GetButtonRect(5);
    // The move needs the rectangles of the first paint; the second paint then shows key 5 under
    // the mouse.
    editor.OnPanelMouseMove(0, key.left + 2, key.top + 2);
    const QImage face = Paint(editor, 1100, 480);
    SaveScreenshot(face, "Zeb72PanelFace.png");
    EXPECT_EQ(editor.hoverIndex, 5);
}
