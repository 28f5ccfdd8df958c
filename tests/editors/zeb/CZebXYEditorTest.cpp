/*
 * Tests an editor whose key list begins with nine legend entries, so a key of the panel is found
 * at its number plus 9, while the written key lines use the panel's own numbers. The tests set
 * entries, write and reread the text, and check how key lines refer to the source and destination
 * lines written with them. They also cover rules that depend on the whole text, such as the
 * protect key and the rebuilt exclude lists, and finally the painted face and drops on it.
 */
#include "CZebXYEditor.h"
#include "RecordingPaintDevice.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

namespace
{
const char* const kStart = "[CONFIG_DEFINITION_DATA_START]\r\n";
const char* const kKeyFunctions = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]";
// An index into the key list and not a key number, as the legends come first.
constexpr int kKeyOne = CZebXYEditor::kProtectEntry;
} // namespace

class CZebXYEditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(xy);
        xy.BuildKeyLayout();
    }

    // Key 0 an empty source pair key; CAM 2, CAM 1 and SAT|FEED on source
    // keys 14 to 16; MON 2 on destination key 11; keypad key 20 of the VTR
    // sources, keypad key 41 of the REC destinations; no default
    // destination.
    void FillPanel()
    {
        // Entry 9 is key 0, entry 23 is key 14 and entry 50 is key 41. Group 17 without an
        // assignment makes key 0 an empty pair key.
        xy.keyList.SetFunctionGroup(9, 17);
        xy.keyList.SetAssignment1(23, 1);
        xy.keyList.SetAssignment1(24, 0);
        xy.keyList.SetAssignment1(25, 7);
        xy.keyList.SetAssignment1(20, 2);
        xy.keyList.SetButtonText(29, 1, "VTR");
        xy.keyList.SetButtonText(50, 2, "REC");
    }

    // A text whose key 1 line is "001,   1,   5,   3" after three sources.
    static std::string KeyOneText(bool protectLine)
    {
        // References to sources count from 1 here, so the 3 at the end of the key line is VTR 12,
        // device key 5. The function number, also 5, is a separate value that happens to be equal.
        return std::string(kStart) + "[VARC_MISC_DEFINITIONS_START]\r\nCUSTOM_STATUS_SRC:    @FALSE\r\n" +
               "CUSTOM_STATUS_DEST:   @FALSE\r\n\r\n" + (protectLine ? "ZEBXY_NEW_PROTECT_BTN\r\n\r\n" : "") +
               "[ROUTER_SOURCE_DEFINITIONS_START]\r\nCAM    1,CM 1\r\nCAM    2,CM 2\r\nVTR   12,VT12\r\n\r\n" +
               kKeyFunctions + "\r\n001,   1,   5,   3\r\n\r\n";
    }

    CZebXYEditor xy;
};

TEST_F(CZebXYEditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("PXY", "ZEB-XY");
    FillPanel();
    const std::string text = xy.TextOf("PXY");
    EXPECT_EQ(text, GoldenFor("zebxy-PXY.txt", "PXY"));
    const std::vector<std::string> keys = DataLines(Section(text, kKeyFunctions));
    ASSERT_EQ(keys.size(), 54u) << "the legends get no key line";
    EXPECT_EQ(keys.front(), "000,  17,  14,  14") << "4 sources + entry 9 + 1";

    CZebXYEditor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    // The panel was filled without a default destination. REC 10, which comes in through keypad
    // key 41, leads the list and is read as the default, yet the text written from that is the
    // same.
    EXPECT_EQ(reread.defaultDestination.assignment1, 4) << "the first listed destination becomes the default";
    EXPECT_EQ(reread.keyList.GetAssignment1(23), 1);
    EXPECT_EQ(reread.keyList.GetAssignment1(20), 2);
    EXPECT_EQ(reread.keyList.GetButtonText(29, 1), "VTR");
    EXPECT_EQ(reread.keyList.GetButtonText(50, 2), "REC");
    EXPECT_EQ(reread.keypadDestinationGroups, std::vector<std::string>{"REC"});
    EXPECT_EQ(reread.TextOf("PXY"), text);
}

TEST_F(CZebXYEditorTest, KeyOneBecomesTheProtectKeyOnlyInTextsWithoutTheProtectLine)
{
    struct Case
    {
        const char* name;
        bool protectLine;
        int group;
        int function;
    };
    // The third row repeats the first after a text without the line, so a decision remembered from
    // the parse before would show.
    const Case cases[] = {
        {"with the line", true, 1, 5},
        {"without the line", false, 8, 11},
        {"with the line again, in the same editor", true, 1, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        xy.BuildKeyLayout();
        ASSERT_EQ(xy.ParseText(KeyOneText(c.protectLine)), 1);
        EXPECT_EQ(xy.keyList.GetFunctionGroup(kKeyOne), c.group);
        EXPECT_EQ(xy.keyList.GetFunctionNumber(kKeyOne), c.function);
        EXPECT_EQ(xy.keyList.GetAssignment1(kKeyOne), 5) << "the line's group still reads the third source";
    }
    // Covers the first parse of an editor, where no earlier text can have set anything.
    CZebXYEditor fresh;
    Attach(fresh);
    fresh.BuildKeyLayout();
    ASSERT_EQ(fresh.ParseText(KeyOneText(true)), 1);
    EXPECT_EQ(fresh.keyList.GetFunctionGroup(kKeyOne), 1) << "a fresh editor keeps key 1 as well";
}

TEST_F(CZebXYEditorTest, KeypadLinesWithoutAUnitChangeNoKey)
{
    const std::string text = std::string(kStart) + "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\r\n" +
                             "CAM     ,CM  ,0A\r\nVTR     ,VT  ,\r\nVTR     ,VT  ,XY\r\n\r\n";
    ASSERT_EQ(xy.ParseText(text), 1);
    // Key 25 is entry 34. This valid line also shows that the section was read, so the missing VTR
    // below is not just a skipped section.
    EXPECT_EQ(xy.keyList.GetButtonText(34, 1), "CAM") << "unit 0A is keypad key 25";
    for (int entry = 0; entry < CZebXYEditor::kEntries; ++entry)
    {
        EXPECT_NE(xy.keyList.GetButtonText(entry, 1), "VTR") << "entry " << entry;
    }
}

// A text the panel sent back lists the devices it reaches, with "EXCLUDED"
// when it leaves some of its keypad groups out: those fill the exclude
// list, in key order, also past the gaps in the keys; a side without the
// entry keeps no exclusion, not even one of the text's own.
TEST_F(CZebXYEditorTest, ReadBackFillsTheExcludeListsWithTheDevicesItLeftOut)
{
    const std::string text = std::string(kStart) +
                             "[ROUTER_SOURCE_DEFINITIONS_START]\r\nCAM    1,CM 1\r\nEXCLUDED,EXCL\r\n\r\n" +
                             "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\r\nMON    1,MN 1\r\n\r\n" +
                             "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\r\nCAM     ,CM  ,0A\r\nVTR     ,VT  ,0B\r\n\r\n" +
                             "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]\r\nMON     ,MN  ,0A\r\n\r\n" +
                             "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]\r\nREC   10,RC10\r\n\r\n";
    ASSERT_EQ(xy.ParseText(text), 1);
    ASSERT_EQ(xy.destExcludes[0], "REC   10");
    // A separate step after parsing. Keypad group CAM reaches CAM 1 and CAM 2, but only CAM 1 is
    // listed, so CAM 2 counts as left out; VTR 12 follows from the next keypad key. The
    // destinations have no EXCLUDED entry, so REC 10 is removed from their list.
    xy.RebuildExcludeListsFromText();
    EXPECT_EQ(xy.sourceExcludes[0], "CAM    2");
    EXPECT_EQ(xy.sourceExcludes[1], "VTR   12");
    // Counting the blank rows proves that exactly two sources were entered and that no destination
    // is left.
    EXPECT_EQ(std::count(xy.sourceExcludes.begin(), xy.sourceExcludes.end(), ""), CVarcEditor::kExcludeRows - 2);
    EXPECT_EQ(std::count(xy.destExcludes.begin(), xy.destExcludes.end(), ""), CVarcEditor::kExcludeRows);
}

TEST_F(CZebXYEditorTest, KeyLinesOfTheDestinationKeysReferToTheDestinationLines)
{
    xy.defaultDestination.assignment1 = 0;
    xy.keyList.SetAssignment1(20, 0);
    xy.keyList.SetAssignment1(21, 4);
    xy.keyList.SetAssignment1(41, 2);
    const std::vector<std::string> keys = DataLines(Section(xy.TextOf("PXY"), kKeyFunctions));
    EXPECT_EQ(keys[11], "011,   2,   0,   0") << "the default destination is line 0";
    EXPECT_EQ(keys[12], "012,   2,   1,   1");
    EXPECT_EQ(keys[32], "032,   2,   2,   2");
    EXPECT_EQ(keys[14], "014,   1,   0,  -1") << "a source key without a source";
}

TEST_F(CZebXYEditorTest, TheFaceAtElevenHundredPixels)
{
    RecordingPaintDevice page(1100, 600);
    {
        QPainter painter(&page);
        xy.DrawPanel(painter, QRect(0, 0, 1100, 600));
    }
    // G = 49, Q = 12, H = 6, F = 9, S2 = 25, T = 32; X0 = F.
    const ButtonRect key3 = xy.keyList.GetButtonRect(12);
    EXPECT_EQ(key3.left, 9 + 153);
    EXPECT_EQ(xy.keyList.GetButtonRect(13).left, key3.right + 74);
    EXPECT_EQ(xy.keyList.GetButtonRect(29).left, xy.keyList.GetButtonRect(28).right + 24) << "2Q after key 19";
    const ButtonRect key31 = xy.keyList.GetButtonRect(40);
    // Key 31 sits H = 6 pixels lower than key 30 beside it in the list.
    EXPECT_EQ(key31.top, xy.keyList.GetButtonRect(39).top + 6);
    const ButtonRect key52 = xy.keyList.GetButtonRect(61);
    EXPECT_EQ(key52.right - key52.left, 32);
    EXPECT_EQ(key52.bottom, xy.keyList.GetButtonRect(60).bottom);
    EXPECT_EQ(xy.keyList.GetButtonRect(1).left, xy.keyList.GetButtonRect(0).right + 15) << "S1 between legends";
}

TEST_F(CZebXYEditorTest, DropsStopAtAKeyOfAnotherKind)
{
    Paint(xy, 1100, 600);
    // Three names for entries 26 to 28, the last source keys before the keypad begins.
    Drag(CVarcAppData::kDragSources, {"CAM    1", "CAM    2", "VTR   12"});
    DropOn(xy, 26);
    EXPECT_EQ(xy.keyList.GetAssignment1(26), 0);
    EXPECT_EQ(xy.keyList.GetAssignment1(28), 5) << "three sources on key 17 fill keys 17 to 19";
    xy.BuildKeyLayout();
    Paint(xy, 1100, 600);
    // Eight names are more than fit: key 19 takes the first, and the drop ends there, although
    // keypad keys take sources when a drop begins on one.
    Drag(CVarcAppData::kDragSources, std::vector<std::string>(8, "CAM    1"));
    DropOn(xy, 28);
    EXPECT_EQ(xy.keyList.GetAssignment1(28), 0);
    EXPECT_EQ(xy.keyList.GetButtonText(29, 1), "") << "keypad key 20 ends a drop that began elsewhere";
    Drag(CVarcAppData::kDragSources, {"CAM    1"});
    DropOn(xy, 0);
    EXPECT_EQ(xy.keyList.GetAssignment1(0), -1) << "the Destination legend takes nothing";
}

TEST_F(CZebXYEditorTest, ScreenshotOfTheFace)
{
    FillPanel();
    // Fills both halves of pair key 0, with CAM 1 and VTR 12, so that the picture shows a full
    // pair key.
    xy.keyList.SetAssignment1(9, 0);
    xy.keyList.SetAssignment2(9, 5);
    xy.defaultDestination.assignment1 = 2;
    const QImage face = Paint(xy, 1100, 420);
    SaveScreenshot(face, "ZebXYPanelFace.png");
    // The picture is only saved and not compared; the one check is that key 51 reaches further
    // down than key 0.
    EXPECT_GT(xy.keyList.GetButtonRect(60).bottom, xy.keyList.GetButtonRect(9).bottom);
}
