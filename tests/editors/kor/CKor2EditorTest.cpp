/*
 * Tests the KOR-2 editor through what it writes as panel text and what it reads back from it. Keys
 * are filled directly, by drops at points of the key layout or by assigning a device to the
 * current key. Expected texts are put together from section helpers of the fixture between a
 * common head and tail. Drops from a tree go through the shared application data, which carries
 * the dragged names until the mouse button is let go.
 */
#include "../RoundTripView.h"
#include "CKor2Editor.h"
#include "CVarcAppData.h"
#include "KorEditorFixture.h"

using namespace KorGoldenText;

namespace
{

// Builds the sixteen level columns that follow a device's names: the device's key on the listed
// levels and -1 on the others. Right(1, {1, 2}) gives ",   1,   1" and then fourteen times ",
// -1".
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

class Kor2EditorTest : public KorEditorFixture<CKor2Editor>
{
protected:
    void SetUp() override
    {
        Open("K2", "KOR-2");
        // Drops are aimed at key rectangles, so the keys need a layout before a test can use them.
        editor.LayOutKeys(ButtonRect{0, 0, 1000, 600});
    }

    void Drop(int key, int kind, const std::vector<std::string>& names, bool lower = false)
    {
        // The point lies two units inside the key's upper or lower edge, because the half that is
        // hit can decide where a name goes.
        const ButtonRect rect = editor.keyList.GetButtonRect(key);
        editor.DropNames(rect.left + 2, lower ? rect.bottom - 2 : rect.top + 2, kind, names);
    }

    // Names dragged from a tree and let go at the point of the view.
    void DropFromTree(int x, int y, int kind, const std::vector<std::string>& names)
    {
        CVarcAppData& drag = TheAppData();
        drag.dragKind = kind;
        drag.draggedTexts = names;
        // The release of the button is what takes the names, so kind, texts and the pending mark
        // must be set before it. They are shared data and are cleared again for the next drop.
        drag.dropPending = 1;
        editor.OnPanelLButtonUp(0, x, y);
        drag.dropPending = 0;
        drag.draggedTexts.clear();
    }

    std::string Head() { return Banner() + FlashVersion(std::string(20, ' '), kDate) + Misc() + LevelMap(); }
    std::string Tail() { return Exclude("[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]") + EndWithoutBlank(); }
};

} // namespace

TEST_F(Kor2EditorTest, EmptyPanelWritesTheBlankLineOfEverySection)
{
    // Even without a device or an assigned key, sections are written with a placeholder line; the
    // keypad ones end after the unit column, while the direct key ones carry a further Y.
    ExpectText(Head() + Sources() + Placeholder(16) + "\n" + Outputs() + Placeholder(17) + "\n" +
               KeySection("[PANEL_BUTTON_DEFINITIONS_START]") + "        ,    ,  ,Y\n\n\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "        ,    ,  ,Y\n\n\n" +
               Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", false) + "        ,    ,  \n\n\n" +
               Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", false) + "        ,    ,  \n\n\n" +
               Tail());
    ExpectRoundTrip();
}

TEST_F(Kor2EditorTest, KeypadGroupsAndDirectKeysDecideWhichDevicesAreWritten)
{
    // A group on a keypad key brings in its devices, here CAM 01 and CAM 02, and a direct key
    // brings in its single device. VTR is on no key and is left out. MON sits on two keys, so it
    // has two keypad lines, but its devices are listed once.
    editor.keyList.SetButtonText(12, 2, "CAM"); // "A"
    editor.keyList.SetButtonText(7, 3, "MON");  // "1"
    editor.keyList.SetButtonText(26, 3, "MON"); // "6"
    editor.keyList.SetExtraText(18, 1, "SAT    1");
    editor.keyList.SetExtraText(1, 1, "REC   01");
    ExpectText(Head() + Sources() + "CAM   01,C 01" + Right(1, {1, 2}) + "\nCAM   02,C 02" + Right(2, {1}) +
               "\nSAT    1,S  1" + Right(4, {1}) + "\n\n" + Outputs() + "MON   01,M 01" + Right(1, {1}) +
               "\nMON   02,M 02" + Right(2, {1}) + "\nREC   01,R 01" + Right(3, {1, 2}) + "\n\n" +
               KeySection("[PANEL_BUTTON_DEFINITIONS_START]") + "SAT    1,S  1,26,Y\n\n\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "REC   01,R 01,22,Y\n\n\n" +
               Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", false) + "CAM     ,C   ,0A\n\n\n" +
               Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", false) +
               "MON     ,M   ,01\nMON     ,M   ,06\n\n\n" + Tail());
    ExpectRoundTrip();
    ExpectSameTextWithView();
}

TEST_F(Kor2EditorTest, KeypadUnitsReadBackOntoTheirKeys)
{
    const std::string text = Banner() + Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", false) +
                             "CAM     ,C   ,16\nVTR     ,V   ,19\nCAM     ,C   ,20\n" +
                             KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
                             "CAM   01,C 01,-1,Y\nVTR   01,V 01,27,Y\n";
    Open("K2", "KOR-2", text);
    EXPECT_EQ(editor.keyList.GetButtonText(15, 2), "CAM");
    EXPECT_EQ(editor.keyList.GetButtonText(35, 2), "VTR");
    // The direct lines with units -1 and 27 leave no device on key 19.
    EXPECT_EQ(editor.keyList.GetExtraText(19, 1), "");
}

TEST_F(Kor2EditorTest, DropsFillKeypadRowsAndTheTwoHalvesOfTheDestKey)
{
    // One drop of several names goes on from the key that was hit to the following keypad keys,
    // here 16, 26 and 27, which are not consecutive numbers. A key keeps the group and not the
    // device, so CAM 02 becomes CAM.
    Drop(16, 1, {"CAM   01", "VTR   01", "CAM   02"});
    EXPECT_EQ(editor.keyList.GetButtonText(16, 2), "CAM");
    EXPECT_EQ(editor.keyList.GetButtonText(26, 2), "VTR");
    EXPECT_EQ(editor.keyList.GetButtonText(27, 2), "CAM");
    // The two halves of key 1 take the first two destinations; there is no third half for MON 02.
    Drop(1, 2, {"MON   01", "REC   01", "MON   02"});
    EXPECT_EQ(editor.keyList.GetExtraText(1, 1), "MON   01");
    EXPECT_EQ(editor.keyList.GetExtraText(1, 2), "REC   01");
    // Key 2 has a fixed function and keeps its text when a source is dropped on it.
    Drop(2, 1, {"CAM   01"});
    EXPECT_EQ(editor.keyList.GetButtonText(2, 2), "Protect");
    // After a drop on key 21, neither the drop nor the following assignment may put a source on
    // the direct keys 18 to 20.
    Drop(21, 1, {"SAT    1"});
    editor.AssignSource("CAM   01");
    for (int key = 18; key <= 20; ++key)
        EXPECT_EQ(editor.keyList.GetExtraText(key, 1), "") << key;
}

TEST_F(Kor2EditorTest, SourcesKeepTheirPhysicalSlotsWhateverTheLevelMapSays)
{
    editor.keyList.SetButtonText(12, 2, "CAM");
    // Leaves one level mapped and takes away the others. If the writer went by this map, the
    // columns would change; levels 1 and 2 are still expected for the source.
    editor.levelMap.fill(-1);
    editor.levelMap[2] = 0;
    const std::string path = dir.File("k2.txt");
    ASSERT_EQ(editor.WriteConfigFile(path, "K2"), 1);
    // The file on disk ends its lines with CR LF, unlike the line feeds used in the other expected
    // texts.
    EXPECT_NE(ReadFile(path).find("CAM   01,C 01" + Right(1, {1, 2}) + "\r\n"), std::string::npos);
}

// The text keeps no destination exclude list: destinations dropped on that
// grid are refused, sources still go on theirs.
TEST_F(Kor2EditorTest, DestinationsDroppedOnTheDestinationExcludeGridAreRefused)
{
    RoundTripView view;
    editor.AttachWorkingView(&view);
    // The exclude grids are laid out from the lower edge of key 37 downwards, so a drop on them
    // can't hit a key.
    editor.CreateExcludeListsBelow(ButtonRect{0, 0, 1000, 600}, editor.keyList.GetButtonRect(37).bottom);
    DropFromTree(view.GridX(1), view.RowY(1, 1), CVarcAppData::kDragDestinations, {"MON   01"});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "The KOR-2 keeps no destination exclude list: the destinations were not added."});
    // The rows may hold blanks, so they are searched for any other character instead of being
    // compared with an empty text.
    for (const std::string& row : editor.destExcludes)
        EXPECT_EQ(row.find_first_not_of(' '), std::string::npos) << row;
    DropFromTree(view.GridX(1), view.RowY(1, 1), CVarcAppData::kDragSources, {"CAM   01"});
    DropFromTree(view.GridX(0), view.RowY(0, 1), CVarcAppData::kDragSources, {"VTR   01"});
    // Still the one message from the refused destination: a source is accepted on either grid
    // without a word.
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(editor.sourceExcludes.front(), "VTR   01");
    // The view is a local of this test and the editor belongs to the fixture and lives longer, so
    // the editor must let go of it first.
    editor.AttachWorkingView(nullptr);
}

// The text names a keypad key's group only as the group name of a device:
// the label of a device without a group, its name with the number, is
// refused where it is dropped or picked, and the rest of the drop goes on;
// what the keys took reads back onto them.
TEST_F(Kor2EditorTest, GroupsTheTextCannotNameAreRefusedWhereTheyAreMade)
{
    installation.AddDevicesOutsideTheGroupTables();
    // Taken from a key that nothing is put on, so the checks below need not know how an empty
    // key's text looks.
    const std::string blank = editor.keyList.GetButtonText(10, 2);
    // A refused name uses up no key: CAM goes to 7, SAT 1 is refused, and ODD 01 and TALKBACK move
    // up to 8 and 9.
    Drop(7, 1, {"CAM   01", "SAT    1", "ODD   01", "TALKBACK"});
    Drop(7, 2, {"SPARE  1"}, true);
    editor.AssignSource("SAT    1");
    const std::pair<int, std::string> keys[] = {{7, "CAM"}, {8, "ODD   01"}, {9, "TALKBACK"}, {10, blank}};
    for (const auto& [key, group] : keys)
        EXPECT_EQ(editor.keyList.GetButtonText(key, 2), group) << key;
    EXPECT_EQ(editor.keyList.GetButtonText(7, 3), blank);
    // The refused assignment has not moved the current key on from 9, the last one the drop
    // filled.
    EXPECT_EQ(editor.currentKey, 9);
    editor.AssignDestination("SPARE  1");
    EXPECT_EQ(editor.keyList.GetButtonText(10, 3), blank);
    const char* const refusal = " is in no group of the group table, and a keypad key carries only such a group.\n";
    // One message for each refusal, in the order made: the source drop, the destination drop, then
    // the two assignments.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{std::string("SAT    1") + refusal, std::string("SPARE  1") + refusal,
                                        std::string("SAT    1") + refusal, std::string("SPARE  1") + refusal}));
    ExpectRoundTrip();
    // A fresh editor opens the stored entry, so the groups are checked as read and not as left in
    // the editor that took the drops.
    CKor2Editor reopened;
    reopened.OpenDeviceWithModel("K2", CVarcEditor::kReadStoredEntry, false, &installation.model);
    for (const auto& [key, group] : keys)
        EXPECT_EQ(reopened.keyList.GetButtonText(key, 2), group) << key;
}
