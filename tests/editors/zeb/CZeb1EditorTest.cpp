/*
 * Checks the panel texts that CZeb1Editor and CZeb2Editor write and what they take back from such
 * texts. An editor is attached to the fixture and given its key layout, keys are then assigned by
 * list index, TextOf writes the text and ParseText reads one. Round trips read into a second
 * editor, so that a value found there can only have come through the text. List index, key number
 * in the text and function number are separate counts, and much of what is checked here is how
 * they map onto each other.
 */
#include "CZeb1Editor.h"
#include "CZeb2Editor.h"
#include "Format.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

namespace
{
const char* const kKeyFunctions = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]";
} // namespace

// GoogleTest builds a new fixture object for each test, so assignments made on zeb1 in one test
// never reach another.
class CZeb1EditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(zeb1);
        zeb1.BuildKeyLayout();
        zeb1.modelText = "ZEB-1";
    }

    // The fixture panel: two source keys (CAM 1, VTR 12), two destination
    // keys (MON 2, MON 1), keypad keys of the CAM sources and REC
    // destinations, MON 1 the default destination.
    void FillPanel()
    {
        // The first argument is the list index, the second the device's key in the installation: 0
        // is CAM 1 and 5 is VTR 12 among the sources, 2 is MON 2 and 0 is MON 1 among the
        // destinations.
        zeb1.keyList.SetAssignment1(21, 0);
        zeb1.keyList.SetAssignment1(22, 5);
        zeb1.keyList.SetAssignment1(3, 2);
        zeb1.keyList.SetAssignment1(4, 0);
        // The middle argument tells the two group texts of a key apart: 1 is the source group, 2
        // the destination group.
        zeb1.keyList.SetButtonText(9, 1, "CAM");
        zeb1.keyList.SetButtonText(29, 2, "REC");
        zeb1.defaultDestination.assignment1 = 0;
    }

    CZeb1Editor zeb1;
};

TEST_F(CZeb1EditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("P1", "ZEB-1");
    FillPanel();
    const std::string text = zeb1.TextOf("P1");
    EXPECT_EQ(text, GoldenFor("zeb1-P1.txt", "P1"));

    CZeb1Editor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.defaultDestination.assignment1, 0);
    EXPECT_EQ(reread.keyList.GetAssignment1(22), 5);
    EXPECT_EQ(reread.keyList.GetButtonText(9, 1), "CAM");
    EXPECT_EQ(reread.keyList.GetButtonText(29, 2), "REC");
    EXPECT_EQ(reread.TextOf("P1"), text);
}

TEST_F(CZeb1EditorTest, KeyLinesLeaveOutTheLabelKeysAndReadOldNumberingShifted)
{
    const std::vector<std::string> keys = DataLines(Section(zeb1.TextOf("P1"), kKeyFunctions));
    ASSERT_EQ(keys.size(), 38u);
    EXPECT_EQ(keys.front().substr(0, 4), "000,");
    EXPECT_EQ(keys[18].substr(0, 4), "018,");
    EXPECT_EQ(keys[19].substr(0, 4), "022,");
    EXPECT_EQ(keys.back().substr(0, 4), "040,");

    // A text that numbered the keys 0 to 37 without the gap.
    std::string text = "[CONFIG_DEFINITION_DATA_START]\r\n[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
                       "CAM    1,CM 1,   0\r\n\r\n[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n";
    for (int key = 0; key <= 37; ++key)
        text += Format("%03d,%4d,%4d,%4d\r\n", key, key == 19 ? 1 : 8, key, key == 19 ? 1 : -1);
    // From 19 on an old number is read 3 higher: 19 + 3 = 22 and 37 + 3 = 40. The function number
    // stays as written, 37. References count from one, so the 1 on old key 19 names the only
    // source line, CAM 1, which has device key 0.
    ASSERT_EQ(zeb1.ParseText(text), 1);
    EXPECT_EQ(zeb1.keyList.GetFunctionGroup(21), 1) << "key 19 is read onto key number 22";
    EXPECT_EQ(zeb1.keyList.GetAssignment1(21), 0);
    EXPECT_EQ(zeb1.keyList.GetFunctionNumber(39), 37) << "key 37 is read onto key number 40";
}

TEST_F(CZeb1EditorTest, ZebTwoWritesFortyOneKeyLinesReadAsWritten)
{
    CZeb2Editor zeb2;
    Attach(zeb2);
    zeb2.BuildKeyLayout();
    zeb2.keyList.SetAssignment1(20, 1);
    const std::string text = zeb2.TextOf("P2");
    const std::vector<std::string> keys = DataLines(Section(text, kKeyFunctions));
    // Without a gap in the numbering there are 41 lines, 0 to 40, and line n carries number n.
    ASSERT_EQ(keys.size(), 41u);
    EXPECT_EQ(keys[0], "000,  13,   2,   2") << "the empty destination pair key: D + i + 1";
    EXPECT_EQ(keys[19], "019,   1,   0,   1");
    EXPECT_EQ(keys[40], "040,  11,   0,  -1");

    CZeb2Editor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.keyList.GetAssignment1(20), 1) << "key number 19 stays list index 20";
    EXPECT_EQ(reread.TextOf("P2"), text);
}

TEST_F(CZeb1EditorTest, PlaceholdersWhenNothingIsWritten)
{
    CJR4Editor empty;
    zeb1.SetModel(&empty);
    const std::string text = zeb1.TextOf("P1");
    const std::vector<std::string> sourceLines = DataLines(Section(text, "[ROUTER_SOURCE_DEFINITIONS_START]"));
    // A section without devices still gets one line of blanks and commas. The output placeholder
    // is five characters longer than the source one, 93 against 88.
    ASSERT_EQ(sourceLines.size(), 1u);
    EXPECT_EQ(sourceLines.front().size(), 88u);
    EXPECT_EQ(sourceLines.front().find_first_not_of(" ,"), std::string::npos);
    EXPECT_EQ(DataLines(Section(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")).front().size(), 93u);
    EXPECT_EQ(DataLines(Section(text, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]")),
              std::vector<std::string>{"        ,    ,  "});
}

TEST_F(CZeb1EditorTest, ReaderTolerance)
{
    struct Case
    {
        const char* name;
        std::string text;
        int result;
        int sourceKey; // assignment 1 of key number 22 afterwards
    };
    const std::string start = "[CONFIG_DEFINITION_DATA_START]\r\n";
    const std::string sources = "[ROUTER_SOURCE_DEFINITIONS_START]\r\nCAM    1,CM 1,   0\r\nVTR   12,VT12\r\n\r\n";
    const std::string keys = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n022,   1,   0,   2\r\n";
    // Reference 2 names the second source line, VTR 12, hence assignment 5. A section or end line
    // ahead of the start line makes the whole text fail with 0, while an unusable key line still
    // gives 1 and leaves just that key at -1.
    const Case cases[] = {
        {"known section before the start line", sources + start + keys, 0, -1},
        {"whole text", start + sources + keys, 1, 5},
        {"short lines are passed over", start + sources + "[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n022,1\r\n", 1, -1},
        {"unknown section between", start + sources + "[SOMETHING_ELSE]\r\n1,2,3\r\n" + keys, 1, 5},
        {"reference past the names", start + sources + "[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n022,1,0,9\r\n", 1,
         -1},
        {"end line before the start", "[END_CONFIG_FILE]\r\n" + start + sources + keys, 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One editor serves all the cases, so the layout is built anew before each of them.
        zeb1.BuildKeyLayout();
        EXPECT_EQ(zeb1.ParseText(c.text), c.result);
        EXPECT_EQ(zeb1.keyList.GetAssignment1(21), c.sourceKey);
    }
}

TEST_F(CZeb1EditorTest, KeypadUnitsAreReadOntoTheKeyOfThatUnit)
{
    // The unit field is not plain hexadecimal: 0A is read as unit 10, yet 16 as unit 16 and not
    // 22. The list index is the unit plus 19.
    const std::string text = "[CONFIG_DEFINITION_DATA_START]\r\n[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\r\n"
                             "CAM     ,CM  ,0A\r\nVTR     ,VT  ,16\r\nXYZ     ,XY  ,01\r\n\r\n";
    ASSERT_EQ(zeb1.ParseText(text), 1);
    // Unit 10 is the keypad key of function 10 (list 29), unit 16 that of 16 (list 35).
    EXPECT_EQ(zeb1.keyList.GetButtonText(29, 1), "CAM");
    EXPECT_EQ(zeb1.keyList.GetButtonText(35, 1), "VTR");
    EXPECT_EQ(zeb1.keypadSourceGroups, (std::vector<std::string>{"CAM", "VTR"})) << "XYZ is no group in use";
}
