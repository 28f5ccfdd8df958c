/*
 * Checks the KOR-MX/16 and KOR-SX/16 keypad editors through one shared fixture template. Number
 * keys carry a source group as text 2, on the upper half, and a destination group as text 3, on
 * the lower half; a single blank means no group. Drops and picks name devices, and the editor puts
 * the device's group on the key. The tests follow those groups into the text and back, and check
 * which groups are refused and when the default destination is dropped.
 */
#include "CKorMXEditor.h"
#include "CKorSXEditor.h"
#include "KorEditorFixture.h"

using namespace KorGoldenText;

namespace
{

// Sixteen level columns, right-aligned in four characters: 1 gives ",   1" and an inactive level
// gives ",  -1".
std::string Right(int key, std::initializer_list<int> levels)
{
    std::string text;
    for (int level = 1; level <= 16; ++level)
    {
        char column[8];
        std::snprintf(column, sizeof column, ",%4d",
                      std::find(levels.begin(), levels.end(), level) != levels.end() ? key : -1);
        text += column;
    }
    return text;
}

// The base class depends on Editor, so its members are reached through this-> in here; without it
// the compiler does not look for them there.
template <class Editor>
class KeypadPanelTest : public KorEditorFixture<Editor>
{
protected:
    // The opening is no part of SetUp, because the model differs between the tests and some of
    // them open a text of their own.
    void OpenAndDraw(const std::string& model)
    {
        this->Open("KP 1", model);
        this->editor.LayOutKeys(ButtonRect{0, 0, 1000, 600});
    }

    // Kind 1 drags sources and kind 2 destinations. The kind, not the half, decides which group is
    // set: the tests drop destinations on the upper half and find them in text 3.
    void Drop(int key, int kind, const std::vector<std::string>& names, bool lower = false)
    {
        const ButtonRect rect = this->editor.keyList.GetButtonRect(key);
        this->editor.DropNames(rect.left + 2, lower ? rect.bottom - 2 : rect.top + 2, kind, names);
    }

    // The two models differ here only in the commas of the source placeholder, 16 for KOR-MX/16
    // and 17 for KOR-SX/16; the output placeholder has 17 in both.
    std::string EmptyText(int sourceCommas)
    {
        return Banner() + FlashVersion(std::string(20, ' '), this->kDate) + Misc() + LevelMap() + Sources() +
               Placeholder(sourceCommas) + "\n" + Outputs() + Placeholder(17) + "\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "        ,    ,  ,Y\n\n" +
               Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", false) + "        ,    ,  \n\n" +
               Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", false) + "        ,    ,  \n\n" +
               Excludes() + End();
    }
};

using KorMXEditorTest = KeypadPanelTest<CKorMXEditor>;
using KorSXEditorTest = KeypadPanelTest<CKorSXEditor>;

} // namespace

TEST_F(KorMXEditorTest, EmptyPanelWritesThePlaceholders)
{
    OpenAndDraw("KOR-MX/16");
    ExpectText(EmptyText(16));
    ExpectRoundTrip();
}

TEST_F(KorSXEditorTest, EmptyPanelWritesTheLongerSourcePlaceholder)
{
    OpenAndDraw("KOR-SX/16");
    ExpectText(EmptyText(17));
}

TEST_F(KorMXEditorTest, GroupOnTwoKeysGivesOneSourceLineAndTwoDestinationKeypadLines)
{
    OpenAndDraw("KOR-MX/16");
    // Setting the texts directly goes past the refusal that a drop or pick would meet, which is
    // how one source group can get onto two keys. The text then names CAM once, for unit 02, but
    // MON for both 02 and 0B, the latter being key 11 in hexadecimal. Both CAM devices are listed
    // as sources, since the key carries their group.
    editor.keyList.SetButtonText(2, 2, "CAM");
    editor.keyList.SetButtonText(11, 2, "CAM");
    editor.keyList.SetButtonText(2, 3, "MON");
    editor.keyList.SetButtonText(11, 3, "MON");
    editor.SetDefaultDestination("MON   02");
    ExpectText(Banner() + FlashVersion(std::string(20, ' '), kDate) + Misc() + LevelMap() + Sources() +
               "CAM   01,C 01" + Right(1, {1, 2}) + "\nCAM   02,C 02" + Right(2, {1}) + "\n\n" + Outputs() +
               "MON   01,M 01" + Right(1, {1}) + "\nMON   02,M 02" + Right(2, {1}) + "\n\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "MON   02,M 02,22,Y\n\n\n" +
               Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", false) + "CAM     ,C   ,02\n\n\n" +
               Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", false) +
               "MON     ,M   ,02\nMON     ,M   ,0B\n\n\n" + Excludes() + End());
    ExpectRoundTrip();
    ExpectSameTextWithView();
}

TEST_F(KorSXEditorTest, DestinationGroupOnTwoKeysGivesOneKeypadLine)
{
    OpenAndDraw("KOR-SX/16");
    editor.keyList.SetButtonText(2, 3, "MON");
    editor.keyList.SetButtonText(11, 3, "MON");
    const std::string path = dir.File("sx.txt");
    ASSERT_EQ(editor.WriteConfigFile(path, "KP 1"), 1);
    const std::string text = ReadFile(path);
    // The two blank lines straight after unit 02 show that no second MON line follows it. The file
    // has CRLF line ends, so they are spelled out.
    EXPECT_NE(text.find("MON     ,M   ,02\r\n\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find("0B"), std::string::npos);
}

TEST_F(KorMXEditorTest, KeypadUnitsReadBackOntoTheirKeys)
{
    // The expected keys follow from reading a unit as a decimal number up to its first other
    // character: 10 is the key "A" and 1A is the key "1". Unit 20 has no key, so VTR must turn up
    // once in the count below.
    const std::string text =
        Banner() + Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", false) +
        "CAM     ,C   ,10\nVTR     ,V   ,16\nCAM     ,C   ,1A\nVTR     ,V   ,20\nXYZ     ,X   ,03\n";
    Open("KP 1", "KOR-MX/16", text);
    EXPECT_EQ(editor.keyList.GetButtonText(4, 2), "CAM"); // "A"
    EXPECT_EQ(editor.keyList.GetButtonText(5, 2), "VTR"); // "16"
    EXPECT_EQ(editor.keyList.GetButtonText(1, 2), "CAM"); // "1"
    EXPECT_EQ(editor.keyList.GetButtonText(3, 2), " ");   // no source in a group "XYZ"
    int carrying = 0;
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        carrying += editor.keyList.GetButtonText(key, 2) == "VTR" ? 1 : 0;
    EXPECT_EQ(carrying, 1);
}

TEST_F(KorMXEditorTest, DropsRunOverTheNumberKeys)
{
    OpenAndDraw("KOR-MX/16");
    // The run goes on from key 5 to key 8, as the keys between them take no group. MON may stand
    // on several keys here, since this model writes a line for each.
    Drop(3, 2, {"MON   01", "REC   01", "MON   02", "MON   01", "REC   01"});
    const std::pair<int, const char*> run[] = {{3, "MON"}, {4, "REC"}, {5, "MON"}, {8, "MON"}, {9, "REC"}};
    for (const auto& [key, group] : run)
        EXPECT_EQ(editor.keyList.GetButtonText(key, 3), group) << key;
    Drop(1, 2, {"MON   01", "UNKNOWN", "REC   01"});
    EXPECT_EQ(editor.keyList.GetButtonText(1, 3), "MON");
    EXPECT_EQ(editor.keyList.GetButtonText(2, 3), "REC");
    // Key 13 is no number key; the drop is ignored without a message.
    Drop(13, 1, {"CAM   01"});
    EXPECT_EQ(editor.keyList.GetButtonText(13, 2), " ");
    EXPECT_TRUE(messages.Texts().empty());
    ExpectRoundTrip();
}

// The text keeps a source group once, for the first number key carrying
// it, and only a group of the group table: any other is refused where it
// is dropped or picked, and the rest of the drop goes on.
TEST_F(KorMXEditorTest, SourceGroupsTheTextCannotKeepAreRefusedWhereTheyAreMade)
{
    OpenAndDraw("KOR-MX/16");
    // Refused names use up no key, so key 5 stays blank after CAM and VTR. The refusals of one
    // drop are gathered in a single message, in the order of the names.
    Drop(3, 1, {"CAM   01", "VTR   01", "CAM   02", "SAT    1", "VTR   01"});
    EXPECT_EQ(editor.keyList.GetButtonText(3, 2), "CAM");
    EXPECT_EQ(editor.keyList.GetButtonText(4, 2), "VTR");
    EXPECT_EQ(editor.keyList.GetButtonText(5, 2), " ");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "The source group CAM is on key \"3\" already; the panel keeps it on one number key only.\n"
                  "SAT    1 is in no group of the group table, and a number key carries only such a group.\n"
                  "The source group VTR is on key \"A\" already; the panel keeps it on one number key only.\n"});
    editor.AssignSource("CAM   02");
    EXPECT_EQ(editor.keyList.GetButtonText(5, 2), " ");
    EXPECT_EQ(messages.Texts().size(), 2u);
    // Cleared from its key, the group may go on another.
    const ButtonRect key3 = editor.keyList.GetButtonRect(3);
    editor.OnPanelRButtonDown(0, key3.left + 2, key3.top + 2);
    // The pick goes to key 5, the one after the last key filled, and not back to key 3, which was
    // just cleared.
    editor.AssignSource("CAM   02");
    EXPECT_EQ(editor.keyList.GetButtonText(5, 2), "CAM");
    ExpectRoundTrip();
}

TEST_F(KorSXEditorTest, DestinationGroupOnASecondNumberKeyIsRefused)
{
    OpenAndDraw("KOR-SX/16");
    // MON   02 belongs to the same group as MON   01, so it is refused, and REC takes key 2
    // without leaving a gap.
    Drop(1, 2, {"MON   01", "MON   02", "REC   01"});
    EXPECT_EQ(editor.keyList.GetButtonText(1, 3), "MON");
    EXPECT_EQ(editor.keyList.GetButtonText(2, 3), "REC");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The destination group MON is on key \"1\" already; the panel keeps it on "
                                       "one number key only.\n"});
    ExpectRoundTrip();
}

TEST_F(KorMXEditorTest, DefaultDestinationMustBeOnTheKeysOnceKeysCarryDestinationGroups)
{
    OpenAndDraw("KOR-MX/16");
    Drop(1, 2, {"MON   01"});
    // The default-destination box sits in the left column under the name
    // and type boxes.
    const ButtonRect box{5, 67, 306, 94};
    ASSERT_TRUE(editor.standardButtons.HitDestinationBox(box.left + 2, box.top + 2));
    editor.DropNames(box.left + 2, box.top + 2, 2, {"REC   01"});
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(editor.DefaultDestination(), "");
    // This differs from the destination on key 1, but its group MON is on the keys, and the group
    // is what counts.
    editor.DropNames(box.left + 2, box.top + 2, 2, {"MON   02"});
    EXPECT_EQ(editor.DefaultDestination(), "MON   02");
    // Clearing the last destination group keeps the default destination.
    const ButtonRect key1 = editor.keyList.GetButtonRect(1);
    // With no destination group left on the keys, the rule no longer binds the default
    // destination.
    editor.OnPanelRButtonDown(0, key1.left + 2, key1.bottom - 2);
    EXPECT_EQ(editor.DefaultDestination(), "MON   02");
}

TEST_F(KorMXEditorTest, DefaultDestinationComesFromKeyNumberTwentyTwoAndLeavesWithItsGroup)
{
    const std::string direct = KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]");
    // Code 23 is not the default destination's code on this panel, so the line sets nothing.
    Open("KP 1", "KOR-MX/16", Banner() + direct + "MON   01,M 01,23,Y\n");
    EXPECT_EQ(editor.secondKeyList.GetExtraText(0, 1), "");
    // The last field becomes the fixed flag of the first button in the second key list, N giving 0
    // and Y giving 1.
    Open("KP 1", "KOR-MX/16", Banner() + direct + "MON   01,M 01,22,N\n");
    EXPECT_EQ(editor.secondKeyList.GetExtraText(0, 1), "MON   01");
    EXPECT_EQ(editor.secondKeyList.GetButtonAt(0)->fixedAssignment, 0);
    Open("KP 1", "KOR-MX/16", Banner() + direct + "MON   01,M 01,22,Y\n");
    EXPECT_EQ(editor.secondKeyList.GetButtonAt(0)->fixedAssignment, 1);
    editor.LayOutKeys(ButtonRect{0, 0, 1000, 600});
    editor.keyList.SetButtonText(1, 3, "MON");
    editor.keyList.SetButtonText(2, 3, "REC");
    editor.SetDefaultDestination("MON   01");
    // The default destination's group leaves the keys while another
    // destination group stays: the default destination goes.
    const ButtonRect key1 = editor.keyList.GetButtonRect(1);
    editor.OnPanelRButtonDown(0, key1.left + 2, key1.bottom - 2);
    EXPECT_EQ(editor.DefaultDestination(), "");
    EXPECT_EQ(editor.standardButtons.DestinationName(), "Unassigned");
}
