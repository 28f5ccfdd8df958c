/*
 * Pins down the exact config text CKorXYEditor writes, how it reads that text back, and how keys
 * take keypad groups and dropped sources. XYText frames the section bodies a test passes in with
 * the fixed headers, so each byte-for-byte test spells out just the rows it is about. The
 * remaining tests go the other way, from stored or hand-written text or a mouse drop into the key
 * list.
 */
#include "CEditorFactory.h"
#include "CKorPanelFace.h"
#include "CVarcAppData.h"
#include "KorEditorRegistry.h"
#include "KorPanelFixture.h"

using namespace PanelTextTest;

namespace
{

const char* const kRuler =
    "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16\n"
    "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n";
const char* const kOutputComments = "# Name  ,Name, Dest\n#  8    , 4  ,  #  \n# ----  ,----, ----\n";
const char* const kButtonComments = "# Name  ,Name, Button  ,  Fix button\n"
                                    "#  8    , 4  , Assigned,  assignment\n"
                                    "# ----  ,----, --------\n";
const char* const kKeypadComments = "#\n"
                                    "# These keys are assigned from left ot right - top to bottom.\n"
                                    "# Name  ,Name\n"
                                    "#  8    , 4  , Unit\n"
                                    "# ----  ,----,--------\n";
// Fills levels 2 to 16 with -1. The caller writes the level 1 column itself, so "CAM   01,C01 ,
// 1" plus this makes a full row of sixteen columns.
const char* const kLevelOneOnly = ",  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n";

// Spacing is split between here and the arguments: the blank line after the two router tables and
// after each keypad list is added here, while the button and direct bodies must bring their own
// trailing newlines.
std::string XYText(const std::string& sources, const std::string& outputs, const std::string& button,
                   const std::string& direct, const std::string& keypadSources, const std::string& keypadOutputs)
{
    return std::string(kBanner) + kNewFlashVersion + kMiscFalse + kIdentityLevelMap +
           "[ROUTER_SOURCE_DEFINITIONS_START]\n# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n" + kRuler + sources +
           "\n[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n" + kOutputComments + kRuler + outputs +
           "\n[PANEL_BUTTON_DEFINITIONS_START]\n" + kButtonComments + button +
           "[DIRECT_DESTINATION_DEFINITIONS_START]\n" + kButtonComments + direct +
           "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\n" + kKeypadComments + keypadSources + "\n\n" +
           "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]\n" + kKeypadComments + keypadOutputs + "\n\n" +
           kEmptyExcludesAndEnd;
}

using KorXYEditorTest = KorPanelFixture<CKorXYEditor>;

// With no devices, each router table still gets one row, its level columns blank instead of -1,
// and each button section still gets one blank row.
TEST_F(KorXYEditorTest, EmptySystemTextByteForByte)
{
    CKorXYEditor empty;
    empty.BuildKeyLayout();
    const std::string text = Written([&](TextFileWriter& f) { empty.WriteConfigText(f, "XY1"); });
    EXPECT_EQ(Crlf(XYText("        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n",
                          "        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,"
                          "    \n",
                          "        ,    ,  ,Y\n\n", "        ,    ,  ,Y\n\n", "        ,    ,  ", "        ,    ,  ")),
              text);
}

TEST_F(KorXYEditorTest, PopulatedTextByteForByte)
{
    Populate();
    panel.keyList.SetButtonText(28, 2, "CAM");
    // The same short name is spelled two ways: "C01 " in the router table but "C 01" in the button
    // rows, so the two cannot share a formatter. A group held by two keypad keys gives one row per
    // key, here CAM at units 01 and 05.
    EXPECT_EQ(Crlf(XYText(std::string("CAM   01,C01 ,   1") + kLevelOneOnly + "CAM   02,C02 ,   2" + kLevelOneOnly,
                          std::string("MON   01,M01 ,   1") + kLevelOneOnly + "MON   02,M02 ,   2" + kLevelOneOnly,
                          "CAM   01,C 01,26,Y\n\n\n", "MON   01,M 01,22,Y\n\n\n",
                          "CAM     ,C   ,01\nCAM     ,C   ,05\n", "MON     ,M   ,01\n")),
              Text());
}

TEST_F(KorXYEditorTest, StoredTextReadsBackToTheSameText)
{
    Populate();
    ASSERT_EQ(1, panel.StoreDevice("SD1"));
    // Copied before the second StoreDevice, which writes to the same entry; reading the store just
    // once would compare the new text with itself.
    const std::string stored = store.Text("SD1");
    CKorXYEditor reopened;
    reopened.Model().Sources().CopyFrom(panel.Model().Sources());
    reopened.Model().Destinations().CopyFrom(panel.Model().Destinations());
    reopened.OpenDevice("SD1", CVarcEditor::kReadStoredEntry, false, false);
    ASSERT_EQ(1, reopened.StoreDevice("SD1"));
    EXPECT_EQ(stored, store.Text("SD1"));
}

TEST_F(KorXYEditorTest, UnitsNameAndSelectKeypadKeys)
{
    EXPECT_EQ("0A", panel.KeyUnitText(13));
    EXPECT_EQ("16", panel.KeyUnitText(14));
    const std::string start = "[CONFIG_DEFINITION_DATA_START]\n[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\n";
    // The start marker and a single section are enough for the parser. The unit in the third field
    // picks the key, so 0F lands on key 63, far from 0A on key 13.
    ParseText(panel, start + "CAM     ,C   ,0A\nVTR     ,V   ,16\nSAT     ,S   ,0F\n");
    EXPECT_EQ("CAM", panel.keyList.GetButtonLabel2(13));
    EXPECT_EQ("VTR", panel.keyList.GetButtonLabel2(14));
    EXPECT_EQ("SAT", panel.keyList.GetButtonLabel2(63));
}

TEST_F(KorXYEditorTest, DropOnADirectKeyNeedsNoKeypadGroup)
{
    RegisterKorEditors();
    ASSERT_NE(nullptr, dynamic_cast<CKorXYEditor*>(CEditorFactory::Create("KOR-XY/16").get()));
    // The keys need their rectangles before one can be asked for, as the drop is aimed one pixel
    // inside key 34.
    CKorPanelFace::PlaceKeys(panel.keyList, 0, 160, 1000);
    CVarcAppData& drag = TheAppData();
    drag.dragKind = CVarcAppData::kDragSources;
    drag.dropPending = 1;
    drag.draggedTexts = {"VTR   01"};
    const ButtonRect src1 = panel.keyList.GetButtonRect(34);
    panel.OnPanelLButtonUp(0, src1.left + 1, src1.top + 1);
    // The drag state is shared application data, so the pending flag is taken back once the drop
    // is done.
    drag.dropPending = 0;
    EXPECT_EQ("VTR   01", panel.keyList.GetExtraText(34, 1));
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
