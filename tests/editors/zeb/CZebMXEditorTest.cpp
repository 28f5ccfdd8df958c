/*
 * Checks the keypad panel editors from both ends: key state set by hand is written out by TextOf
 * and read back by ParseText, and painting, drops, tree picks and mouse calls must change the same
 * state. An editor is attached and given its key layout before a test uses it. Tests that click or
 * drop paint first and then take their points from the key rectangles. Drag data and the pick
 * target are shared by all editors, so a test sets them itself before each use.
 */
#include "CEditorFactory.h"
#include "CZebMXEditor.h"
#include "CZebSXEditor.h"
#include "ZebEditorRegistry.h"
#include "RecordingPaintDevice.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

namespace
{
const char* const kStart = "[CONFIG_DEFINITION_DATA_START]\r\n";
const char* const kKeyFunctions = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]";

// Replaces the first match only and returns the text unchanged when there is none; without that
// check, replace would throw on the npos position.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
// Eight blanks and the columns of four blanks.
std::string BlankLine(int columns)
{
    // Each column adds five characters, its comma included: BlankLine(17) is 8 + 17 x 5 = 93
    // characters long and splits into 18 fields, BlankLine(16) into 17.
    std::string line(8, ' ');
    for (int column = 0; column < columns; ++column)
        line += ",    ";
    return line;
}
} // namespace

// GoogleTest builds a new fixture for each test, so mx starts with an unused layout every time. A
// test that makes a further editor has to attach it and build its layout itself.
class CZebMXEditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(mx);
        mx.BuildKeyLayout();
    }

    // The golden panel: keypad keys of the CAM (units 01 and 00) and VTR
    // (18) sources and of the REC destinations (04); SAT|FEED on source key
    // 23, CAM 2 in the upper half of pair key 29, MON 2 on destination key
    // 13, an empty destination pair key 31; MON 1 the default destination.
    template <class Editor>
    static void FillPanel(Editor& editor)
    {
        // The second argument picks the label: 1 is the source group of a keypad key, 2 its
        // destination group. It is a template so that the MX and the SX editor get the same panel.
        editor.keyList.SetButtonText(1, 1, "CAM");
        editor.keyList.SetButtonText(33, 1, "CAM");
        editor.keyList.SetButtonText(28, 1, "VTR");
        editor.keyList.SetButtonText(8, 2, "REC");
        // Each row holds key, function group, function number and first assignment; the number
        // repeats the key. {23, 1, 23, 7} makes key 23 a source key holding source 7, SAT|FEED,
        // and the -1 of key 31 leaves that pair key empty.
        const int keys[][4] = {{13, 2, 13, 2}, {23, 1, 23, 7}, {29, 17, 29, 1}, {31, 13, 31, -1}};
        for (const auto& key : keys)
        {
            editor.keyList.SetFunctionGroup(key[0], key[1]);
            editor.keyList.SetFunctionNumber(key[0], key[2]);
            editor.keyList.SetAssignment1(key[0], key[3]);
        }
        // Assignments are device keys counted from 0, so 0 is a real destination here and -1
        // stands for none.
        editor.defaultDestination.assignment1 = 0;
    }

    CZebMXEditor mx;
};

// The comparison with the golden text fixes the format; writing the reread panel again shows that
// reading lost nothing that the text holds.
TEST_F(CZebMXEditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("PMX", "ZEB-MX");
    FillPanel(mx);
    const std::string text = mx.TextOf("PMX");
    EXPECT_EQ(text, GoldenFor("zebmx-PMX.txt", "PMX"));

    // A second editor does the reading, so state left in mx cannot hide a value that the text
    // failed to carry.
    CZebMXEditor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.defaultDestination.assignment1, 0);
    EXPECT_EQ(reread.keyList.GetAssignment1(13), 2);
    EXPECT_EQ(reread.keyList.GetAssignment1(23), 7);
    EXPECT_EQ(reread.keyList.GetAssignment1(29), 1);
    EXPECT_EQ(reread.keyList.GetAssignment2(29), -1) << "the sentinel position names no source";
    EXPECT_EQ(reread.keyList.GetButtonText(28, 1), "VTR") << "unit 18 is written 18 and read back as 18";
    EXPECT_EQ(reread.keyList.GetButtonText(33, 1), "CAM");
    EXPECT_EQ(reread.keyList.GetButtonText(8, 2), "REC");
    EXPECT_EQ(reread.protectFlag, 1);
    EXPECT_EQ(reread.TextOf("PMX"), text);
}

// Both editors get the same panel under the same device name, so the MX golden text serves for the
// SX after two changed lines: function 12 for 7 on key 0, and 6 for 8 on key 6.
TEST_F(CZebMXEditorTest, TheZebSxWritesItsOwnFunctionsOnKeysZeroAndSix)
{
    store.AddDevice("PMX", "ZEB-SX");
    CZebSXEditor sx;
    Attach(sx);
    sx.BuildKeyLayout();
    FillPanel(sx);
    std::string golden = GoldenFor("zebmx-PMX.txt", "PMX");
    // The line break in front ties the match to the start of a line, so that the same digits
    // further along another line are not replaced.
    golden = Replaced(golden, "\r\n000,   8,   7,  -1\r\n", "\r\n000,   8,  12,  -1\r\n");
    golden = Replaced(golden, "\r\n006,   8,   8,  -1\r\n", "\r\n006,   8,   6,  -1\r\n");
    const std::string text = sx.TextOf("PMX");
    EXPECT_EQ(text, golden);
    CZebSXEditor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.TextOf("PMX"), text);
    EXPECT_EQ(sx.EditorId(), 44);
    EXPECT_EQ(mx.EditorId(), 43);
}

// A keypad line carries a unit and not a key number, and the two do not run in step: unit 16 is
// key 5 while unit 18 is key 28. A unit that is empty or unreadable costs only its own line; the
// parse still returns 1.
TEST_F(CZebMXEditorTest, KeypadUnitsReadOntoTheKeyOfTheirUnit)
{
    struct Case
    {
        const char* line;
        int key; // the keypad key that takes the label, -1 none
    };
    const Case cases[] = {
        {"CAM     ,CM  ,0A", 4},  {"CAM     ,CM  ,18", 28}, {"CAM     ,CM  ,16", 5},
        {"CAM     ,CM  ,00", 33}, {"CAM     ,CM  ,ZZ", -1}, {"CAM     ,CM  ,", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Clears the label of the previous row, which would otherwise still be on its key and fail
        // this one.
        mx.BuildKeyLayout();
        const std::string text =
            std::string(kStart) + "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\r\n" + c.line + "\r\n\r\n";
        ASSERT_EQ(mx.ParseText(text), 1);
        // Goes through all keys, so a label that lands on a second key fails the row as well as
        // one on the wrong key.
        for (int key = 0; key < CZebMXEditor::kKeys; ++key)
        {
            EXPECT_EQ(mx.keyList.GetButtonText(key, 1), key == c.key ? "CAM" : "") << "key " << key;
        }
    }
}

// CAM 2 stands after the STAT line but still inside the section, so a reader that merely skipped
// the STAT line would list two names.
TEST_F(CZebMXEditorTest, AStatLineEndsTheSourceNames)
{
    const std::string text = std::string(kStart) +
                             "[ROUTER_SOURCE_DEFINITIONS_START]\r\nCAM    1,CM 1,   0\r\nSTAT,  1\r\n"
                             "CAM    2,CM 2,   1\r\nENDSTAT\r\n\r\n";
    ASSERT_EQ(mx.ParseText(text), 1);
    EXPECT_EQ(mx.sourceNames, std::vector<std::string>{"CAM    1"});
}

TEST_F(CZebMXEditorTest, PlaceholdersFollowWhatTheSectionsWrote)
{
    // Nothing on the panel: every source of the installation is on no key,
    // so the source section stays empty; the destination section gets the
    // 18-field line and the keypad sections their blank line.
    std::string text = mx.TextOf("PMX");
    EXPECT_TRUE(DataLines(Section(text, "[ROUTER_SOURCE_DEFINITIONS_START]")).empty());
    const std::vector<std::string> outputs = DataLines(Section(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]"));
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs.front(), BlankLine(17));
    EXPECT_EQ(DataLines(Section(text, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]")),
              std::vector<std::string>{"        ,    ,  "});

    // A destination of a keypad group is written: no placeholder.
    mx.keyList.SetButtonText(8, 2, "REC");
    text = mx.TextOf("PMX");
    EXPECT_EQ(DataLines(Section(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")).front().substr(0, 8), "REC   10");
    EXPECT_EQ(DataLines(Section(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")).size(), 1u);

    // A model without devices tells the two empty cases apart: above, the sources exist but sit on
    // no key and the section has no line at all; here there are none, and the section gets a blank
    // line of 17 fields.
    CJR4Editor empty;
    mx.SetModel(&empty);
    EXPECT_EQ(DataLines(Section(mx.TextOf("PMX"), "[ROUTER_SOURCE_DEFINITIONS_START]")),
              std::vector<std::string>{BlankLine(16)});
}

TEST_F(CZebMXEditorTest, TheProtectLineSetsTheFlagWhereverTheMiscSectionLeavesIt)
{
    const std::string misc = "[VARC_MISC_DEFINITIONS_START]\r\nCUSTOM_STATUS_SRC:    @TRUE\r\n";
    const std::string destFlag = "CUSTOM_STATUS_DEST:   @FALSE\r\n";
    struct Case
    {
        const char* name;
        std::string text;
        int flag;
    };
    // The rows vary where the search for the protect line has to end: at the line itself, past a
    // near match, at the end header, or at the end of the text straight after a misc line.
    const Case cases[] = {
        {"after the misc lines", kStart + misc + destFlag + "\r\nZEBXY_NEW_PROTECT_BTN\r\n\r\n", 1},
        {"among the misc lines", kStart + misc + "ZEBXY_NEW_PROTECT_BTN\r\n" + destFlag, 1},
        {"the last character differs", kStart + misc + destFlag + "ZEBXY_NEW_PROTECT_BTX\r\n", 1},
        {"no protect line", kStart + misc + destFlag + "\r\n[END_CONFIG_FILE]\r\n", 0},
        {"misc section at the end of the text", kStart + misc, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before each parse, so that the rows expecting 0 prove that parsing clears the flag
        // and does not just leave it alone.
        mx.protectFlag = 1;
        ASSERT_EQ(mx.ParseText(c.text), 1);
        EXPECT_EQ(mx.protectFlag, c.flag) << "every parse starts with the flag clear";
        // The @TRUE of the misc section must be read in each row, also where the protect line
        // stands between the misc lines.
        EXPECT_EQ(mx.customStatusSource, 1);
    }
}

TEST_F(CZebMXEditorTest, TheFactoryMakesTheKeypadPanelEditorsByModel)
{
    ZebEditorRegistry::RegisterAll();
    for (const char* model : {"ZEB-MX", "ZEB-SX", "ZEB-XY", "ZEB-72", "ZEB-72-2"})
    {
        SCOPED_TRACE(model);
        const std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(model);
        // All five models must give an editor derived from CKorEditor; the cast yields null for an
        // editor of another family and for a missing one.
        const auto* panel = dynamic_cast<const CKorEditor*>(editor.get());
        ASSERT_NE(panel, nullptr);
    }
    EXPECT_EQ(dynamic_cast<CZebSXEditor*>(CEditorFactory::Create("ZEB-SX").get())->ModelText(), "ZEB-SX");
}

TEST_F(CZebMXEditorTest, TheFaceAtAThousandPixels)
{
    RecordingPaintDevice page(1000, 600);
    {
        QPainter painter(&page);
        mx.DrawPanel(painter, QRect(0, 0, 1000, 600));
    }
    // G = 1000/20 - 1000/1000 = 49; the machine-control keys 12 x 49 / 40 = 14 apart.
    const ButtonRect key0 = mx.keyList.GetButtonRect(0);
    EXPECT_EQ(key0.left, 13 * 49);
    EXPECT_EQ(key0.right - key0.left, 49);
    // The arithmetic is in whole pixels: 12 x 49 = 588, and 588 / 40 is cut from 14.7 to 14.
    EXPECT_EQ(mx.keyList.GetButtonRect(16).left - mx.keyList.GetButtonRect(15).right, 14);
    EXPECT_EQ(mx.keyList.GetButtonRect(14).left, 24);
    EXPECT_EQ(mx.keyList.GetButtonRect(31).top, key0.top + 3 * 49);
    int bodies = 0;
    // Counts black fills of exactly 980 by 196, which is four key rows of 49, so a body drawn
    // twice fails too.
    for (const auto& fill : page.Fills())
        bodies += fill.colour == Qt::black && fill.rect.width() == 980 && fill.rect.height() == 4 * 49 ? 1 : 0;
    EXPECT_EQ(bodies, 1) << "the black body is 980 wide";
    // The upper plates (over keys 16, 18, 20, 22) hang on a line down to their key.
    ASSERT_EQ(page.LineCount(), 4);
    const QLineF line = page.Lines().front().line;
    const ButtonRect key16 = mx.keyList.GetButtonRect(16);
    EXPECT_EQ(line.x1(), (key16.left + key16.right) / 2);
    EXPECT_EQ(line.y1(), key16.top - 3);
    EXPECT_EQ(mx.defaultDestinationBox.left, 5 * 49 + 9);
}

TEST_F(CZebMXEditorTest, DropsOnTheFace)
{
    Paint(mx, 1000, 600);
    Drag(CVarcAppData::kDragFunctions, {"Take", "Clear", "Menu", "Undo", "Preset"});
    // One parent text for each of the five dragged texts; the lists run in parallel.
    TheAppData().draggedParentTexts = std::vector<std::string>(5, "Panel Functions");
    DropOn(mx, 35);
    EXPECT_EQ(mx.keyList.GetFunctionGroup(35), 8);
    EXPECT_EQ(mx.keyList.GetFunctionNumber(37), 2) << "five functions on key 35 fill keys 35 to 37 only";

    mx.BuildKeyLayout();
    Paint(mx, 1000, 600);
    // Keypad keys take the group of a source, "CAM" for "CAM    1", or the whole name, as with
    // SAT|FEED. NOSUCH is skipped without using up a key, so the third known source lands on key 5
    // and CAM 2 would be due on key 6.
    Drag(CVarcAppData::kDragSources, {"CAM    1", "VTR   12", "NOSUCH", "SAT|FEED", "CAM    2"});
    DropOn(mx, 3);
    EXPECT_EQ(mx.keyList.GetButtonText(3, 1), "CAM");
    EXPECT_EQ(mx.keyList.GetButtonText(4, 1), "VTR");
    EXPECT_EQ(mx.keyList.GetButtonText(5, 1), "SAT|FEED");
    EXPECT_EQ(mx.keyList.GetAssignment1(6), -1) << "key 6 is no keypad key and ends the placing";

    // Group 13 makes key 13 a destination pair key, whose lower half is the second assignment.
    mx.keyList.SetFunctionGroup(13, 13);
    Drag(CVarcAppData::kDragDestinations, {"MON    2"});
    DropOn(mx, 13, false);
    EXPECT_EQ(mx.keyList.GetAssignment2(13), 2);
    EXPECT_EQ(mx.defaultDestination.assignment1, -1) << "the lower half does not give the default destination";
    Drag(CVarcAppData::kDragDestinations, {"MON    1"});
    DropOn(mx, 13, true);
    EXPECT_EQ(mx.defaultDestination.assignment1, 0) << "the upper half does";
}

TEST_F(CZebMXEditorTest, TreePicksAndRightClicks)
{
    Paint(mx, 1000, 600);
    // The pick target decides what AssignSource fills. Exclude rows count from 1, so row 1 is
    // sourceExcludes[0].
    CVarcEditor::pickTarget = CVarcEditor::kPickSourceExclude;
    CVarcEditor::nextExcludeRow = 1;
    mx.AssignSource("CAM    2");
    EXPECT_EQ(mx.sourceExcludes[0], "CAM    2");
    CVarcEditor::nextExcludeRow = CVarcEditor::kExcludeRows + 1;
    mx.AssignSource("CAM    1");
    EXPECT_EQ(mx.sourceExcludes[1], "") << "a full exclude list takes nothing";

    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
    // A pick goes to the key after the current one: with 1 current, key 2 gets the label.
    mx.currentKey = 1;
    mx.AssignSource("VTR   12");
    EXPECT_EQ(mx.keyList.GetButtonText(2, 1), "VTR") << "the next keypad key takes the group";

    // With both labels on the key, a right click near its top edge must remove the source label
    // and leave the destination label.
    mx.keyList.SetButtonText(3, 1, "CAM");
    mx.keyList.SetButtonText(3, 2, "REC");
    const ButtonRect keypad = mx.keyList.GetButtonRect(3);
    mx.OnPanelRButtonDown(0, keypad.left + 2, keypad.top + 2);
    EXPECT_EQ(mx.keyList.GetButtonText(3, 1), "");
    EXPECT_EQ(mx.keyList.GetButtonText(3, 2), "REC");
    const ButtonRect key0 = mx.keyList.GetButtonRect(0);
    mx.OnPanelRButtonDown(0, key0.left + 2, key0.top + 2);
    EXPECT_EQ(mx.keyList.GetFunctionGroup(0), 8) << "a right click on key 0 changes nothing";
    // The click first drops MON 1 (0), and the default is then taken from the destinations the
    // text would list. Key 3 still carries REC, so the result is destination 4; once that label is
    // gone it is -1.
    mx.defaultDestination.assignment1 = 0;
    mx.OnPanelRButtonDown(0, mx.defaultDestinationBox.left + 1, mx.defaultDestinationBox.top + 1);
    EXPECT_EQ(mx.defaultDestination.assignment1, 4)
        << "REC 10 leads the text as a destination of a keypad group: it stands for the default destination";
    mx.keyList.SetButtonText(3, 2, "");
    mx.OnPanelRButtonDown(0, mx.defaultDestinationBox.left + 1, mx.defaultDestinationBox.top + 1);
    EXPECT_EQ(mx.defaultDestination.assignment1, -1) << "without destinations of keypad groups the text says none";
}

TEST_F(CZebMXEditorTest, TheMouseTracksTheKeyUnderThePointer)
{
    Paint(mx, 1000, 600);
    const ButtonRect key = mx.keyList.GetButtonRect(7);
    mx.OnPanelMouseMove(0, key.left + 1, key.top + 1);
    EXPECT_EQ(mx.hoverIndex, 7);
    EXPECT_EQ(mx.hoverKey.inUse, 1);
    EXPECT_EQ(mx.hoverKey.functionNumber, 5);
    // The bottom left corner is inside the page but on no key, while x = 2000 further down lies
    // beyond its width of 1000 and counts as outside.
    mx.OnPanelMouseMove(0, 1, 599);
    EXPECT_EQ(mx.hoverKey.inUse, 0) << "no key under the pointer";
    mx.OnPanelMouseMove(0, 2000, 10);
    EXPECT_TRUE(mx.pointerOutside);
}
