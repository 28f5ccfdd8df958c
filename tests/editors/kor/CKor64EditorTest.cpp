/*
 * Checks the KOR-64 panel editor, whose keys carry one assignment on the upper half and another on
 * the lower. An assignment is a device number, or -1 for an empty half, and the text gives each
 * filled half a role code. The tests fill halves directly, by drops or by reading a text, and then
 * check the halves or the exact text written. Keys 3 to 17 and 22 to 38 take sources, and key 21
 * takes destinations.
 */
#include "CKor64Editor.h"
#include "KorEditorFixture.h"

using namespace KorGoldenText;

namespace
{

// Sixteen level columns, left-aligned in four characters: the device number on the active levels
// and -1 on the others.
std::string Left(int key, std::initializer_list<int> levels)
{
    std::string text;
    for (int level = 1; level <= 16; ++level)
    {
        char column[8];
        std::snprintf(column, sizeof column, ",%-4d",
                      std::find(levels.begin(), levels.end(), level) != levels.end() ? key : -1);
        text += column;
    }
    return text;
}

class Kor64EditorTest : public KorEditorFixture<CKor64Editor>
{
protected:
    void SetUp() override
    {
        // The flash version lines expected below carry this id as their "7".
        store.deviceIds["K64"] = 7;
        Open("K64", "KOR-64/8");
        editor.LayOutKeys(ButtonRect{0, 0, 1000, 600});
    }

    // A point in the upper or lower half of a key.
    std::pair<int, int> At(int key, bool lower = false)
    {
        const ButtonRect rect = editor.keyList.GetButtonRect(key);
        return {rect.left + 2, lower ? rect.bottom - 2 : rect.top + 2};
    }

    // Kind 1 drags sources and kind 2 destinations.
    void Drop(int key, bool lower, int kind, const std::vector<std::string>& names)
    {
        const auto [x, y] = At(key, lower);
        editor.DropNames(x, y, kind, names);
    }

    // The panel name, a dot and the model, filled with blanks to twenty characters.
    std::string System() { return "K64.KOR-64/8        "; }
};

} // namespace

TEST_F(Kor64EditorTest, EmptyPanelWritesThePlaceholderInAllFourDeviceSections)
{
    ExpectText(Banner() + FlashVersion(System(), kDate, "7") + LevelMap() + Sources() + Placeholder(17) + "\n" +
               Outputs() + Placeholder(17) + "\n" + KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
               "        ,    ,  ,Y\n\n\n" + KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") +
               "        ,    ,  ,Y\n\n\n" + End());
    ExpectRoundTrip();
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
    {
        EXPECT_EQ(editor.keyList.GetAssignment1(key), -1);
        EXPECT_EQ(editor.keyList.GetAssignment2(key), -1);
    }
}

// Upper halves have codes 26 to 57 and lower halves 85 to 116, both counted in key order across
// the gap in the source keys. The upper half of key 22 is 41, the lower half of key 3 is 85 and
// that of key 38 is 116. Lines follow the codes, so VTR   01 on key 3 comes after CAM   02 on key
// 22. The halves of key 21 are 22 and 23.
TEST_F(Kor64EditorTest, SecondSourcesAreWrittenUnderTheirRoleCodes)
{
    editor.keyList.SetAssignment1(3, 1);
    editor.keyList.SetAssignment2(3, 3);
    editor.keyList.SetAssignment1(22, 2);
    editor.keyList.SetAssignment2(38, 4);
    editor.keyList.SetAssignment1(21, 1);
    editor.keyList.SetAssignment2(21, 3);
    ExpectText(Banner() + FlashVersion(System(), kDate, "7") + LevelMap() + Sources() + "CAM   01,C 01" +
               Left(1, {1, 2}) + "\nCAM   02,C 02" + Left(2, {1}) + "\nVTR   01,V 01" + Left(3, {1, 3}) +
               "\nSAT    1,S  1" + Left(4, {1}) + "\n\n" + Outputs() + "MON   01,M 01" + Left(1, {1}) +
               "\nREC   01,R 01" + Left(3, {1, 2}) + "\n\n" + KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
               "CAM   01,C 01,26,Y\nCAM   02,C 02,41,Y\nVTR   01,V 01,85,Y\nSAT    1,S  1,116,Y\n\n\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "MON   01,M 01,22,Y\nREC   01,R 01,23,Y\n\n\n" +
               End());
    ExpectRoundTrip();
    ExpectSameTextWithView();
}

TEST_F(Kor64EditorTest, RoleCodesOneHundredToOneHundredSixteenReadBackAsSecondSources)
{
    // Codes 60 and 84 lie between the two ranges, so those lines must leave no mark on the keys.
    const std::string text = Banner() + KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
                             "CAM   01,C 01,100,Y\nVTR   01,V 01,116,Y\nCAM   02,C 02,60,Y\nSAT    1,S  1,84,Y\n";
    Open("K64", "KOR-64/8", text);
    EXPECT_EQ(editor.keyList.GetAssignment2(22), 1);
    EXPECT_EQ(editor.keyList.GetAssignment2(38), 3);
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        if (key != 22 && key != 38)
        {
            EXPECT_EQ(editor.keyList.GetAssignment1(key), -1) << key;
            EXPECT_EQ(editor.keyList.GetAssignment2(key), -1) << key;
        }
}

TEST_F(Kor64EditorTest, SeventySourcesOnTheUpperHalfOfKeyThreeFillSixtyFourHalves)
{
    std::vector<std::string> names;
    for (int n = 0; n < 70; ++n)
        names.push_back(n % 2 == 0 ? "CAM   01" : "VTR   01");
    // The drop runs through the upper halves before it turns to the lower ones. Index 31, VTR
    // 01, ends on the upper half of key 38, index 32, CAM   01, starts the lower halves at key 3,
    // and six names are left over.
    Drop(3, false, 1, names);
    int filled = 0;
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        filled += (editor.keyList.GetAssignment1(key) != -1) + (editor.keyList.GetAssignment2(key) != -1);
    EXPECT_EQ(filled, 64);
    EXPECT_EQ(editor.keyList.GetAssignment1(38), 3);
    EXPECT_EQ(editor.keyList.GetAssignment2(3), 1);
}

TEST_F(Kor64EditorTest, DropsOnLowerHalvesAndOnTheDestinationKey)
{
    // A drop begun on a lower half stays on lower halves. Key 38 is the last, so VTR   01 finds no
    // place and must not come round to an upper half.
    Drop(37, true, 1, {"CAM   01", "CAM   02", "VTR   01"});
    EXPECT_EQ(editor.keyList.GetAssignment2(37), 1);
    EXPECT_EQ(editor.keyList.GetAssignment2(38), 2);
    EXPECT_EQ(editor.keyList.GetAssignment1(38), -1);

    Drop(21, false, 2, {"MON   01", "REC   01", "MON   02"});
    EXPECT_EQ(editor.keyList.GetAssignment1(21), 1);
    EXPECT_EQ(editor.keyList.GetAssignment2(21), 3);
    // Starting on the lower half leaves the upper one as it was, and the second name falls away.
    Drop(21, true, 2, {"MON   02", "MON   01"});
    EXPECT_EQ(editor.keyList.GetAssignment1(21), 1);
    EXPECT_EQ(editor.keyList.GetAssignment2(21), 2);

    // A source on the destination key and a destination on a source key both change nothing.
    Drop(21, false, 1, {"CAM   02"});
    Drop(5, false, 2, {"MON   02"});
    EXPECT_EQ(editor.keyList.GetAssignment1(5), -1);
    EXPECT_EQ(editor.keyList.GetAssignment1(21), 1);
}

TEST_F(Kor64EditorTest, RightClickClearsOneHalfAndTheHoverBoxFollowsADrop)
{
    Drop(10, false, 1, {"CAM   01", "VTR   01"});
    // The second name went to key 11, yet the hover box stays with the key dropped on. An empty
    // half shows as a single blank.
    EXPECT_EQ(editor.HoveredKey(), 10);
    EXPECT_EQ(editor.HoverTexts(), std::make_pair(std::string("CAM   01"), std::string(" ")));
    editor.keyList.SetAssignment2(10, 2);
    const auto [x, y] = At(10, true);
    editor.OnPanelRButtonDown(0, x, y);
    EXPECT_EQ(editor.keyList.GetAssignment1(10), 1);
    EXPECT_EQ(editor.keyList.GetAssignment2(10), -1);
}
