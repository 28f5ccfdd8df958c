/*
 * Tests the text sections that KOR panel editors share, and how a panel is opened, stored and
 * saved. Most tests write a section with Written and compare the text, or parse it into a second
 * FramePanel and compare the values, so that nothing left in the first panel can hide a loss. The
 * fixture provides a fake store, scripted message boxes and a fixed date, which make stored
 * entries, reported errors and written dates predictable. FixedLocator stands in for the network
 * where a test needs a node id.
 */
#include "CKorEditor.h"
#include "CVarcAppData.h"
#include "FakeEditorStore.h"
#include "IPanelLocator.h"
#include "PanelTextTestSupport.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

using namespace PanelTextTest;

namespace
{

// The smallest panel: the shared sections only, so that the frame is
// what the tests see.
class FramePanel : public CKorEditor
{
public:
    // Tests expect this text back as the current view and as the model of a stored edit session.
    std::string ModelText() const override { return "KOR-SD16"; }
    int EditorId() const override { return 99; }
    void BuildKeyLayout() override
    {
        ResetAndCreateButtons(1455);
        ResetFileHeader();
    }
    // The calls follow the order of the pieces in kEmptyFrame; moving one breaks the byte for byte
    // comparison.
    void WriteConfigText(TextFileWriter& file, const std::string&) override
    {
        WriteFileBanner(file);
        WriteFlashVersion(file);
        WriteMiscDefinitions(file);
        WriteLogicalToPhysicalSection(file);
        WriteSourceExcludeSection(file);
        WriteDestExcludeSection(file);
        WriteEndOfFile(file);
    }
    void DrawPanel(QPainter&, const QRect&) override {}
};

// Installs itself as the panel locator for as long as it lives and then puts the previous one
// back, so nested locators must end in reverse order. A found of 0 means that the panel is
// unknown. The last query is kept in asked as name, model and type.
class FixedLocator : public IPanelLocator
{
public:
    FixedLocator() : previous_(SetPanelLocator(this)) {}
    ~FixedLocator() override { SetPanelLocator(previous_); }
    bool FindNodeId(const std::string& name, const std::string& model, int type, int& nodeId) override
    {
        asked = name + " " + model + " " + std::to_string(type);
        nodeId = found;
        return found != 0;
    }
    int found = 0;
    std::string asked;

private:
    IPanelLocator* previous_;
};

class KorEditorTest : public ::testing::Test
{
protected:
    // The flash version carries the current date, so a fixed day keeps the expected texts stable.
    // The clock is set through a static function and would outlive the test, hence the reset in
    // the destructor.
    KorEditorTest() { CKorEditor::SetDateClock(&FixedDay); }
    ~KorEditorTest() override { CKorEditor::SetDateClock(nullptr); }

    // Adds a source that is active on the first and third levels only, the rest being -1. With key
    // 7 its row in the source section reads 7, -1, 7 and then -1 to the end.
    void AddSource(int key, const std::string& name8, const std::string& name4)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = name8;
        device.shortName = name4;
        device.inUse = 1;
        device.levels.fill(-1);
        device.levels[0] = 1;
        device.levels[2] = 3;
        panel.Model().Sources().AddDevice(device);
    }

    // Members are built in this order and destroyed in reverse, so the store and the message boxes
    // exist for the panel's whole life.
    FakeEditorStore store;
    ScriptedMessageBoxResponder boxes;
    FramePanel panel;
};

const std::string kEmptyFrame =
    std::string(kBanner) + kNewFlashVersion + kMiscFalse + kIdentityLevelMap + kEmptyExcludesAndEnd;

// Adds the start marker without which a text is refused. No end marker is needed, since a text
// without one is accepted.
std::string FrameWith(const std::string& body)
{
    return "#\n# title\n[CONFIG_DEFINITION_DATA_START]\n" + body;
}

TEST_F(KorEditorTest, EmptyPanelWritesTheFrameByteForByte)
{
    panel.BuildKeyLayout();
    // Expected texts are kept with plain line feeds, and Crlf turns them into the line ends that
    // the writer produces.
    EXPECT_EQ(Crlf(kEmptyFrame), Written([&](TextFileWriter& file) { panel.WriteConfigText(file, "P1"); }));
}

TEST_F(KorEditorTest, TextWithoutStartMarkerFailsAndWithItParses)
{
    const std::string flash = "[FLASH_VERSION_DATA_START]\nCUSTOMER_NAME: @ACME\n";
    // A section ahead of the start marker is not read, so the name stays empty. The same section
    // behind the marker is read, and the leading "@" is not part of the value.
    EXPECT_EQ(0, ParseText(panel, flash + "[CONFIG_DEFINITION_DATA_START]\n"));
    EXPECT_EQ("", panel.customerName);
    EXPECT_EQ(1, ParseText(panel, "[CONFIG_DEFINITION_DATA_START]\n" + flash));
    EXPECT_EQ("ACME", panel.customerName);
}

TEST_F(KorEditorTest, TerminatorBeforeStartMarkerFails)
{
    // The end marker stops the reading, so the start marker on the next line comes too late.
    EXPECT_EQ(0, ParseText(panel, "[END_CONFIG_FILE]\n[CONFIG_DEFINITION_DATA_START]\n"));
}

TEST_F(KorEditorTest, UnknownSectionIsPassedOverAndTextWithoutTerminatorIsAccepted)
{
    // The label under the unknown header looks like a real one but must not be taken; reading
    // resumes at the next known header.
    const std::string text = FrameWith("[SOMETHING_ELSE]\nCUSTOMER_NAME: @NOT READ\n0001,\n"
                                       "[FLASH_VERSION_DATA_START]\nCUSTOMER_NAME: @READ\n");
    EXPECT_EQ(1, ParseText(panel, text));
    EXPECT_EQ("READ", panel.customerName);
}

TEST_F(KorEditorTest, LevelMapLines)
{
    // Physical levels run from 0 to 15. In the third case 9999 and 16 lie above that range, -002
    // lies below it and the blank field has no number, so all four become -1 while their
    // neighbours keep their places.
    struct Case
    {
        const char* line;
        std::array<int, 16> expected;
    };
    const Case cases[] = {
        {"-001,-001,-001,-001,0000,0001,0002,0003,-001,-001,-001,-001,-001,-001,-001,-001,",
         {-1, -1, -1, -1, 0, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1}},
        // The example of the comment block: eight fields, so not a map line.
        {"-1,-1,-1,-1, 0, 1, 2, 3", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // A physical level that does not exist becomes -1.
        {"9999,0001,  16,-002,   ,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015,",
         {-1, 1, -1, -1, -1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        // A field longer than four characters spoils the line.
        {"00000,0001,0002,0003,0004,0005,0006,0007,0008,0009,0010,0011,0012,0013,0014,0015,",
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases)
    {
        // One panel reads all the cases, so the section must reset the map even when it holds no
        // valid line. The third case leaves 5 to 15 in the map, and the fourth still expects -1
        // everywhere.
        ParseText(panel, FrameWith(std::string("[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]\n# comment\n") + c.line +
                                   "\n"));
        EXPECT_EQ(c.expected, panel.levelMap) << c.line;
    }
}

TEST_F(KorEditorTest, LevelMapWithoutSectionKeepsItsEntries)
{
    panel.levelMap[3] = 7;
    // Only the section itself resets the map, so a text without it leaves the 7 in place.
    ParseText(panel, FrameWith(""));
    EXPECT_EQ(7, panel.levelMap[3]);
}

TEST_F(KorEditorTest, LevelMapRoundTripsAndShowsOnTheButton)
{
    panel.levelMap = {-1, 3, 2, 1, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::string text = Written([&](TextFileWriter& file) { panel.WriteLogicalToPhysicalSection(file); });
    // Each level is written four characters wide, the sign included. The width matters because the
    // reader rejects a line with a longer field.
    EXPECT_NE(std::string::npos, text.find("-001,0003,0002,0001,0000,0005,"));
    FramePanel other;
    ParseText(other, FrameWith(text));
    EXPECT_EQ(panel.levelMap, other.levelMap);
    EXPECT_EQ(0, other.standardButtons.ColourSet(CStandardButtons::kLogicalPhysical));
}

TEST_F(KorEditorTest, FlashVersionRoundTripDropsAtSigns)
{
    panel.BuildKeyLayout();
    panel.customerName = "ACME";
    panel.fileFormat = "01@.02";
    panel.systemName = "MAIN@SYS";
    panel.fileRevision = "7";
    const std::string text = Written([&](TextFileWriter& file) { panel.WriteFlashVersion(file); });
    // An "@" marks where a value starts in the line, so those inside a value are taken out on
    // writing: MAIN@SYS is written as MAINSYS and 01@.02 as 01.02.
    EXPECT_NE(std::string::npos, text.find("SYSTEM_NAME:   @MAINSYS             \r\n"));
    FramePanel other;
    ParseText(other, FrameWith(text));
    EXPECT_EQ("ACME", other.customerName);
    EXPECT_EQ("01.02", other.fileFormat);
    EXPECT_EQ("MAINSYS", other.systemName);
    // Neither the date nor the node id was set on the first panel: writing took the date from the
    // fixed clock and put 0 for a panel that no locator found.
    EXPECT_EQ("11/14/2023", other.fileDate);
    EXPECT_EQ("7", other.fileRevision);
    EXPECT_EQ("0", other.nodeId);
}

// Whatever blanks and "@" a label line holds, the values read from it are
// the values read again from the text they are written to.
TEST_F(KorEditorTest, FlashVersionValuesReadAgainAsTheyWereRead)
{
    using namespace std::string_literals;
    const struct
    {
        // Blanks behind the leading "@" belong to the value, so "@ 01.02" gives " 01.02", while
        // blanks and "@" at the end are dropped. A zero byte ends the value, so 01, a zero byte
        // and .02 give 01. Lines with zero bytes need the s suffix, since a plain literal would be
        // cut at the first one.
        std::string line;
        const char* format;
    } cases[] = {
        {"FILE_FORMAT:M @", "M"},
        {"FILE_FORMAT:   @01.02 @ ", "01.02"},
        {"FILE_FORMAT:   @ 01.02", " 01.02"},
        {"FILE_FORMAT:   @@", ""},
        {"FILE_FORMAT:   @01\0.02"s, "01"},
        {"FILE_FORMAT:  \0\0 @"s, ""},
        {"FILE_FORMAT:   @  17\x14\0\0"s, "  17\x14"},
    };
    // The date and the node id are left out because writing fills them from the clock and the
    // locator, not from the text that was read.
    const auto fields = [](const FramePanel& p)
    {
        return p.fileFormat + ";" + p.customerName + ";" + p.systemName + ";" + p.fileRevision;
    };
    for (const auto& c : cases)
    {
        const std::string section = "[FLASH_VERSION_DATA_START]\n" + c.line +
                                    "\nCUSTOMER_NAME: ACME\t@\nSYSTEM_NAME: @MAIN @\nFILE_REVISION:7@ \n";
        FramePanel first;
        ParseText(first, FrameWith(section));
        EXPECT_EQ(c.format, first.fileFormat) << c.line;
        const std::string text = Written([&](TextFileWriter& file) { first.WriteFlashVersion(file); });
        FramePanel second;
        ParseText(second, FrameWith(text));
        EXPECT_EQ(fields(first), fields(second)) << c.line;
    }
}

TEST_F(KorEditorTest, NodeIdComesFromTheNetworkWhenThePanelIsFound)
{
    FixedLocator locator;
    store.records["P1"] = FakeEditorStore::Record{"KOR-SD16", 4, 1};
    panel.OpenDevice("P1", CVarcEditor::kReadStoredEntry, false, false);
    const auto nodeLine = [&]
    {
        const std::string text = Written([&](TextFileWriter& file) { panel.WriteFlashVersion(file); });
        // Searching from the end makes the result the tail of the section, including its closing
        // blank line.
        return text.substr(text.rfind("LOMA_NODE_ID:  @"));
    };
    EXPECT_EQ("LOMA_NODE_ID:  @0\r\n\r\n", nodeLine());
    // The id is looked up at each write, so the same open panel now writes 42 instead of 0.
    locator.found = 42;
    EXPECT_EQ("LOMA_NODE_ID:  @42\r\n\r\n", nodeLine());
    EXPECT_EQ("P1 KOR-SD16 4", locator.asked);
}

TEST_F(KorEditorTest, CustomStatusFlagsReadOnlyUpperCaseTrue)
{
    // Lower case "true" does not count as set, so the source flag stays 0.
    ParseText(panel, FrameWith("[VARC_MISC_DEFINITIONS_START]\nCUSTOM_STATUS_SRC:    @true\n"
                               "CUSTOM_STATUS_DEST:   @TRUE\n"));
    EXPECT_EQ(0, panel.customStatusSource);
    EXPECT_EQ(1, panel.customStatusDestination);
}

TEST_F(KorEditorTest, SourceCustomStatusListGroupsLevelsByText)
{
    CustomStatus all;
    all.index = 0;
    all.deviceIndex = 5;
    all.texts8.fill("ON AIR");
    all.texts4.fill("AIR");
    // The list has a row for each different text, with the device index in the columns of the
    // levels that show it and -1 in the others. Here X stands on levels 1 and 3 and Y on level 2,
    // so the X row reads 9, -1, 9 and the Y row -1, 9. Levels without a text add no row.
    CustomStatus xyx;
    xyx.index = 1;
    xyx.deviceIndex = 9;
    xyx.texts8[0] = "X";
    xyx.texts8[1] = "Y";
    xyx.texts8[2] = "X";
    xyx.texts4 = {"x", "y", "x"};
    const std::string text = Written(
        [&](TextFileWriter& file) {
            CKorEditor::WriteSourceCustomStatusList(file, {all, xyx});
        });
    const std::string stat = ",  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n";
    EXPECT_EQ(Crlf("STAT    ,STAT" + stat +
                   "ON AIR  ,AIR ,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5,   5\n"
                   "X       ,x   ,   9,  -1,   9,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n"
                   "Y       ,y   ,  -1,   9,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n"
                   "ENDSTAT ,ENST" +
                   stat),
              text);
}

TEST_F(KorEditorTest, CustomStatusListsWithoutTextsWriteNothing)
{
    CustomStatus blank;
    blank.index = 0;
    // Blank texts give no rows, and without rows the STAT and ENDSTAT lines are left out as well.
    EXPECT_EQ("", Written([&](TextFileWriter& file) { CKorEditor::WriteSourceCustomStatusList(file, {blank}); }));
    EXPECT_EQ("", Written([&](TextFileWriter& file) { panel.WriteDestCustomStatusList(file); }));
}

TEST_F(KorEditorTest, OrderingMovesAtMostThirtyListedEntriesToTheFront)
{
    std::vector<int> listed;
    // The table gets devices 100 to 139, and those from 105 to 135 are listed. That makes 31
    // listed entries, one more than may move to the front.
    for (int device = 0; device < 40; ++device)
    {
        CustomStatus entry;
        entry.deviceIndex = 100 + device;
        entry.texts8[0] = "S";
        panel.Model().AddCustomStatus(entry, CJR4Editor::kCustomStatusSources);
        if (device >= 5 && device < 36)
            listed.push_back(100 + device);
    }
    panel.customStatusSource = 1;
    const std::vector<CustomStatus> ordered = panel.OrderSourceCustomStatus(listed);
    for (int position = 0; position < 30; ++position)
        EXPECT_EQ(105 + position, ordered[static_cast<size_t>(position)].deviceIndex) << position;
    // Device 135 is the 31st listed entry, so it must not follow 134 at the front.
    EXPECT_NE(135, ordered[30].deviceIndex);
    // The model's own table stays as it was.
    EXPECT_EQ(100, panel.Model().CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[0].deviceIndex);

    panel.customStatusSource = 0;
    // With the source custom status switched off the list is ignored and the table's own order
    // comes back.
    EXPECT_EQ(100, panel.OrderSourceCustomStatus(listed)[0].deviceIndex);
}

TEST_F(KorEditorTest, Kor32WritersWithoutAssignedKeysWritePlaceholders)
{
    panel.BuildKeyLayout();
    EXPECT_EQ(Crlf("[ROUTER_SOURCE_DEFINITIONS_START]\n"
                   "# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n"
                   "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16\n"
                   "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n"
                   "        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n"
                   "\n"),
              Written([&](TextFileWriter& file) { panel.WriteKor32SourceSection(file); }));
    // Even without assigned keys one blank row is written under the column headings, and in this
    // section it still carries the Y of the last column.
    EXPECT_EQ(Crlf("[PANEL_BUTTON_DEFINITIONS_START]\n"
                   "# Name  ,Name, Button  ,  Fix button\n"
                   "#  8    , 4  , Assigned,  assignment\n"
                   "# ----  ,----, --------\n"
                   "        ,    ,  ,Y\n"
                   "\n"),
              Written([&](TextFileWriter& file) { panel.WriteKor32PanelButtonSection(file); }));
}

TEST_F(KorEditorTest, Kor32WritersListAssignedSources)
{
    AddSource(7, "CAM   01", "C01");
    panel.BuildKeyLayout();
    const int key = panel.keyList.AddButton({}, "1", "", 0, 0, 0);
    panel.keyList.SetKeyNumber(key, 3);
    // The key is tied to its source by the long name in extra text 1, and the writers find the
    // device by it. Key number 3 appears as 03 in the button section.
    panel.keyList.SetExtraText(key, 1, "CAM   01");
    const std::string source = Written([&](TextFileWriter& file) { panel.WriteKor32SourceSection(file); });
    EXPECT_NE(
        std::string::npos,
        source.find("CAM   01,C01 ,7   ,-1  ,7   ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  "
                    "\r\n\r\n"));
    // The source section pads the short name on the right, giving "C01 ", but this one moves the
    // number to the right edge and gives "C 01".
    const std::string buttons = Written([&](TextFileWriter& file) { panel.WriteKor32PanelButtonSection(file); });
    // The names' trailing numbers are aligned to the field width.
    EXPECT_NE(std::string::npos, buttons.find("CAM   01,C 01,03,Y\r\n\r\n\r\n"));
}

TEST_F(KorEditorTest, DirectDestinationSectionForKnownUnknownAndNoDestination)
{
    CSrcDestDeviceDef device;
    device.key = 2;
    device.longName = "MON   1";
    device.shortName = "M1";
    device.inUse = 1;
    panel.Model().Destinations().AddDevice(device);
    const auto body = [&](const std::string& name)
    {
        const std::string text =
            Written([&](TextFileWriter& file) { panel.WriteDirectDestinationSection(file, name); });
        // The cut falls behind the last heading line: eight dashes and the two line end characters
        // make 10.
        return text.substr(text.find("--------\r\n") + 10);
    };
    // A known destination gets a row with its aligned names, an unknown name gets no row at all,
    // and an empty name gets a blank one.
    EXPECT_EQ("MON    1,M  1,22,Y\r\n\r\n\r\n", body("MON   1"));
    EXPECT_EQ("\r\n\r\n", body("NOBODY"));
    EXPECT_EQ("        ,    ,  ,Y\r\n\r\n", body(""));
}

TEST_F(KorEditorTest, PassCodeAndOrientationRoundTrip)
{
    panel.passcode = "7";
    panel.passcodeEnabled = 1;
    panel.keypadOrientation = "CALC";
    const std::string password = Written([&](TextFileWriter& file) { panel.WritePasswordSection(file); });
    EXPECT_EQ(Crlf("[PANEL_PASSWORD_DEF]\n#\n# Pass  \n# Code  ,Enable  \n# ----  ,----,--------\n  7,ENABLE\n\n\n"),
              password);
    const std::string orientation = Written([&](TextFileWriter& file) { panel.WriteKeypadOrientation(file); });
    FramePanel other;
    // The section readers start behind the header line, so the first line is cut off before the
    // text is passed to them.
    ReadSectionText(password.substr(password.find('\n') + 1),
                    [&](CConfParse& parse) { EXPECT_EQ(1, other.ReadPasswordSection(parse)); });
    ReadSectionText(orientation.substr(orientation.find('\n') + 1),
                    [&](CConfParse& parse) { EXPECT_EQ(1, other.ReadKeypadOrientation(parse)); });
    EXPECT_EQ("7", other.passcode);
    EXPECT_EQ(1, other.passcodeEnabled);
    EXPECT_EQ("CALC", other.keypadOrientation);
    // The readers return 1 once they have their value. A password section that ends without a code
    // returns 2, and an orientation section cut short by the next header returns 0.
    ReadSectionText("#\n\n", [&](CConfParse& parse) { EXPECT_EQ(2, other.ReadPasswordSection(parse)); });
    ReadSectionText("#\n[NEXT]\n", [&](CConfParse& parse) { EXPECT_EQ(0, other.ReadKeypadOrientation(parse)); });
}

// A pass code read is one the written text gives back. A code that would be
// written at the start of its line as a comment or a header is passed over:
// the next code line is the panel's. The code is written as a C string, so
// a zero byte ends it there, and the blanks before that byte are not kept.
TEST_F(KorEditorTest, APassCodeReadIsOneTheWrittenTextGivesBack)
{
    using namespace std::string_literals;
    const struct
    {
        // The code is written right-aligned in three columns. "#12" fills them and would start its
        // line with "#", so it is passed over, while "#1" gets a blank in front and is kept. In
        // the last case the zero byte cuts the code to "#12", which is passed over too, and 5 is
        // read from the next line.
        std::string lines;
        std::string code;
        int enabled;
    } cases[] = {
        {"  #12,ENABLE\n345,DISABLE\n", "345", 0},
        {"  [ab,DISABLE\n 77,ENABLE\n", "77", 1},
        {"  #1,ENABLE\n", "#1", 1},
        {"  140  \0 ,  0\n"s, "140", 0},
        {"12\0 34,ENABLE\n"s, "12", 1},
        {"\0abc,ENABLE\n"s, "", 1},
        {"  #12\0 ,DISABLE\n 5,ENABLE\n"s, "5", 1},
    };
    for (const auto& c : cases)
    {
        FramePanel first;
        ReadSectionText(c.lines, [&](CConfParse& parse) { EXPECT_EQ(1, first.ReadPasswordSection(parse)); });
        EXPECT_EQ(c.code, first.passcode) << c.lines;
        EXPECT_EQ(c.enabled, first.passcodeEnabled) << c.lines;
        const std::string text = Written([&](TextFileWriter& file) { first.WritePasswordSection(file); });
        FramePanel second;
        ReadSectionText(text.substr(text.find('\n') + 1),
                        [&](CConfParse& parse) { EXPECT_EQ(1, second.ReadPasswordSection(parse)); });
        EXPECT_EQ(first.passcode, second.passcode) << c.lines;
    }
}

TEST_F(KorEditorTest, StoreAndOpenGiveTheSameText)
{
    // The entry must exist before the panel can be stored; its text may be empty.
    store.Put("P1", "", "korsd16");
    panel.BuildKeyLayout();
    panel.levelMap[0] = 4;
    panel.customStatusSource = 1;
    ASSERT_EQ(1, panel.StoreDevice("P1"));
    const std::string stored = store.Text("P1");
    FramePanel other;
    other.OpenDevice("P1", CVarcEditor::kReadStoredEntry, true, false);
    EXPECT_EQ(4, other.levelMap[0]);
    EXPECT_EQ(1, other.customStatusSource);
    // The entry was put in as korsd16, but the view shows the spelling of ModelText.
    EXPECT_EQ("KOR-SD16", TheAppData().currentView);
    ASSERT_EQ(1, other.StoreDevice("P1"));
    // Storing from a panel that only read the text must give the same text again, so a value lost
    // in reading would show here.
    EXPECT_EQ(stored, store.Text("P1"));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(KorEditorTest, EditCopyIsReadAndDeletedOnlyAfterALoad)
{
    // The stored entry says FALSE and the edit copy TRUE, so the flag shows which of the two was
    // read. The copy's key is the device name filled up with underscores and closed by "$".
    store.Put("P1", "[CONFIG_DEFINITION_DATA_START]\n[VARC_MISC_DEFINITIONS_START]\nCUSTOM_STATUS_SRC: @FALSE\n");
    store.Put("P1_____________$",
              "[CONFIG_DEFINITION_DATA_START]\n[VARC_MISC_DEFINITIONS_START]\nCUSTOM_STATUS_SRC: @TRUE\n");
    panel.OpenDevice("P1", CVarcEditor::kReadEditCopy, false, false);
    EXPECT_EQ(1, panel.customStatusSource);
    EXPECT_FALSE(store.Has("P1_____________$"));
    // The first opening used up the copy, so the same call now falls back to the stored entry.
    panel.OpenDevice("P1", CVarcEditor::kReadEditCopy, false, false);
    EXPECT_EQ(0, panel.customStatusSource);
}

TEST_F(KorEditorTest, MissingEntryIsReportedAndEditSessionIsStoredUnderItsKey)
{
    panel.OpenDevice("P2", CVarcEditor::kReadStoredEntry, false, false);
    EXPECT_EQ(std::vector<std::string>{"Data could not be loaded for device P2"}, boxes.Texts());
    // The edit session goes under its own key and is stored although P2 itself has no entry.
    panel.StoreEditSession();
    EXPECT_TRUE(store.Has("P2_____________$"));
    EXPECT_EQ("KOR-SD16", store.GetDeviceModel("P2_____________$"));
    EXPECT_EQ(4, store.GetDeviceType("P2_____________$"));
    EXPECT_NE(std::string::npos, store.Text("P2_____________$").find("[END_CONFIG_FILE]"));
}

TEST_F(KorEditorTest, FailedSaveKeepsTheEditAndSaysSo)
{
    panel.OpenDevice("P3", CVarcEditor::kReadStoredEntry, false, false);
    EXPECT_FALSE(panel.Save());
    // The failed opening has already reported a message, so only the last one belongs to the save.
    EXPECT_EQ("Data could not be saved for device P3", boxes.Texts().back());
    store.Put("P3", "");
    // The panel is not opened again in between: once the entry exists, the same edit can be saved.
    EXPECT_TRUE(panel.Save());
}

TEST_F(KorEditorTest, NewPanelIsCataloguedAndEnteredInTheLists)
{
    EXPECT_EQ(1, CKorEditor::AddNewPanelDevice("NEWPANEL", "KOR-32"));
    EXPECT_EQ("KOR-32", store.GetDeviceModel("NEWPANEL"));
    EXPECT_EQ(std::vector<std::string>{"NEWPANEL"}, store.panelsEnteredInLists);
    // When the store refuses the new entry, the caller gets 0 instead of 1.
    store.refuseAdds = true;
    EXPECT_EQ(0, CKorEditor::AddNewPanelDevice("OTHER", "KOR-32"));
}

} // namespace

TEST_F(KorEditorTest, SourceExcludeListTakesARowPerNameAndDropsNamesPastTheLastRow)
{
    AddSource(1, "CAM   01", "C 01");
    // Unknown names still take a row but leave it blank, so NOTHING and GONE account for rows 1
    // and 2. The fourth line shows that blanks around a name are trimmed while those inside it
    // stay.
    std::string names = "CAM   01\nNOTHING\nGONE\n  CAM   01 ,CAM   01\n";
    for (int row = 0; row < CVarcEditor::kExcludeRows; ++row)
        names += "CAM   01\n";
    // LAST is not a known source and would leave a blank row, so "CAM   01" in the last row shows
    // that it was dropped and overwrote nothing.
    names += "LAST\n";
    ParseText(panel, FrameWith("[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]\n" + names));
    const std::vector<std::string>& rows = panel.sourceExcludes;
    ASSERT_EQ(rows.size(), static_cast<size_t>(CVarcEditor::kExcludeRows));
    EXPECT_EQ(rows[0], "CAM   01");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], "CAM   01");
    EXPECT_EQ(rows[4], "CAM   01");
    EXPECT_EQ(rows.back(), "CAM   01");
}
