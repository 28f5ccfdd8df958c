/*
 * Checks the KOR-32 panel editor against exact configuration texts and against the source names
 * its keys hold. The tests put names on keys directly or through simulated drops, picks and
 * right-clicks, and then compare the text written, or they open a given text and look at the keys.
 * Drops and clicks are aimed at points taken from the key rectangles, so the keys must be laid out
 * first. Sources go on keys 3 to 17 and 22 to 38; the keys between those runs take none.
 */
#include "CKor32Editor.h"
#include "KorEditorFixture.h"

using namespace KorGoldenText;

namespace
{

// Twenty blanks for the system field of the flash version line.
const std::string kBlankSystem(20, ' ');

class Kor32EditorTest : public KorEditorFixture<CKor32Editor>
{
protected:
    void SetUp() override
    {
        Open("K32", "KOR-32");
        editor.LayOutKeys(ButtonRect{0, 0, 1000, 600});
    }

    // Gives a point two pixels inside the top left corner of the key, so that a drop or click
    // finds its key by position, as one made with the mouse does.
    std::pair<int, int> At(int key)
    {
        const ButtonRect rect = editor.keyList.GetButtonRect(key);
        return {rect.left + 2, rect.top + 2};
    }

    // The 1 marks the dragged names as sources.
    void Drop(int key, const std::vector<std::string>& names)
    {
        const auto [x, y] = At(key);
        editor.DropNames(x, y, 1, names);
    }

    // The source name on every key, "" where none.
    std::vector<std::string> Assigned() const
    {
        std::vector<std::string> names;
        for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
            names.push_back(editor.keyList.GetExtraText(key, 1));
        return names;
    }
};

// One level column, left-aligned in four characters: 1 gives ",1   " and -1 gives ",-1  ".
std::string Left(int value)
{
    char column[8];
    std::snprintf(column, sizeof column, ",%-4d", value);
    return column;
}

// Builds the sixteen level columns of a device line, with the device's number on its active levels
// and -1 on the others. LeftColumns(3, {1, 3}) begins with 3, -1, 3 and goes on with -1.
std::string LeftColumns(int key, std::initializer_list<int> levels)
{
    std::string text;
    for (int level = 1; level <= 16; ++level)
        text += Left(std::find(levels.begin(), levels.end(), level) != levels.end() ? key : -1);
    return text;
}

} // namespace

TEST_F(Kor32EditorTest, EmptyPanelWritesEveryPlaceholder)
{
    ExpectText(Banner() + FlashVersion(kBlankSystem, kDate) + LevelMap() + Sources() + Placeholder(16) + "\n" +
               Outputs() + Placeholder(16) + "\n\n" + KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
               "        ,    ,  ,Y\n\n" + KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") +
               "        ,    ,  ,Y\n\n" + EndWithoutBlank());
}

// The code of a source key is its index plus 23 in the first run and plus 19 in the second: key 3
// gives 26, key 4 gives 27 and key 22 gives 41. The default destination has code 22. A filled key
// section ends in two blank lines, an empty one in a single blank line.
TEST_F(Kor32EditorTest, PopulatedPanelListsItsSourcesKeysAndDefaultDestination)
{
    editor.keyList.SetExtraText(3, 1, "CAM   01");
    editor.keyList.SetExtraText(4, 1, "VTR   01");
    editor.keyList.SetExtraText(22, 1, "SAT    1");
    editor.SetDefaultDestination("MON   01");
    ExpectText(Banner() + FlashVersion(kBlankSystem, kDate) + LevelMap() + Sources() + "CAM   01,C 01" +
               LeftColumns(1, {1, 2}) + "\nVTR   01,V 01" + LeftColumns(3, {1, 3}) + "\nSAT    1,S  1" +
               LeftColumns(4, {1}) + "\n\n" + Outputs() + "MON   01,M 01" + LeftColumns(1, {1}) + "\n\n\n" +
               KeySection("[PANEL_BUTTON_DEFINITIONS_START]") +
               "CAM   01,C 01,26,Y\nVTR   01,V 01,27,Y\nSAT    1,S  1,41,Y\n\n\n" +
               KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "MON   01,M 01,22,Y\n\n\n" + EndWithoutBlank());
    ExpectRoundTrip();
    ExpectSameTextWithView();
}

TEST_F(Kor32EditorTest, FortySourcesFillTheThirtyTwoSourceKeysAndPicksStopAfterTheLast)
{
    std::vector<std::string> names;
    for (int n = 0; n < 40; ++n)
        names.push_back(n % 2 == 0 ? "CAM   01" : "VTR   01");
    // Key 38 takes the name with index 31, which is odd and therefore VTR   01. The last eight
    // names find no key.
    Drop(3, names);
    const std::vector<std::string> assigned = Assigned();
    for (int key = 0; key < static_cast<int>(assigned.size()); ++key)
    {
        const bool sourceKey = (key >= 3 && key <= 17) || (key >= 22 && key <= 38);
        EXPECT_EQ(assigned[static_cast<size_t>(key)].empty(), !sourceKey) << key;
    }
    EXPECT_EQ(assigned[38], "VTR   01");
    // The last source key is taken, so a further pick has nowhere to go and must leave the keys
    // alone.
    editor.AssignSource("SAT    1");
    EXPECT_EQ(Assigned(), assigned);
}

TEST_F(Kor32EditorTest, DropsSkipUnknownNamesJumpTheGapAndFixedKeysTakeNothing)
{
    // The unknown name uses up no key, so VTR   01 goes straight to 22, the next source key after
    // 17.
    Drop(17, {"CAM   01", "NOT KNWN", "VTR   01", "SAT    1"});
    const std::vector<std::string> assigned = Assigned();
    EXPECT_EQ(assigned[17], "CAM   01");
    EXPECT_EQ(assigned[22], "VTR   01");
    EXPECT_EQ(assigned[23], "SAT    1");
    EXPECT_EQ(assigned[24], "");
    Drop(21, {"CAM   02"}); // Protect
    const auto [x, y] = At(21);
    editor.OnPanelRButtonDown(0, x, y);
    EXPECT_EQ(Assigned(), assigned);
    const auto [sx, sy] = At(22);
    editor.OnPanelRButtonDown(0, sx, sy);
    EXPECT_EQ(editor.keyList.GetExtraText(22, 1), "");
}

TEST_F(Kor32EditorTest, FixFlagsStayOnTheKeysAndKeysBeforeTheStartMarkerAreNotLoaded)
{
    // The line stops before its last field, so that the same key can be read once with Y and once
    // with N.
    const std::string keys = KeySection("[PANEL_BUTTON_DEFINITIONS_START]") + "CAM   01,C 01,26,";
    Open("K32", "KOR-32", Banner() + keys + "Y\n");
    const std::vector<std::string> fixed = Assigned();
    EXPECT_EQ(fixed[3], "CAM   01");
    EXPECT_EQ(editor.keyList.GetButtonAt(3)->fixedAssignment, 1);
    Open("K32", "KOR-32", Banner() + keys + "N\n");
    EXPECT_EQ(Assigned(), fixed);
    EXPECT_EQ(editor.keyList.GetButtonAt(3)->fixedAssignment, 0);
    // Here the key line stands ahead of the banner: it is passed over without a message, and the
    // open still counts as loaded.
    Open("K32", "KOR-32", keys + "Y\n" + Banner());
    EXPECT_EQ(editor.keyList.GetExtraText(3, 1), "");
    EXPECT_TRUE(editor.LastOpenLoaded());
    EXPECT_TRUE(messages.Texts().empty());
    const std::string direct = KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]");
    Open("K32", "KOR-32", Banner() + direct + "MON   01,M 01,22,Y\n");
    EXPECT_EQ(editor.DefaultDestination(), "MON   01");
    Open("K32", "KOR-32", Banner() + direct + "        ,    ,  ,Y\n");
    EXPECT_EQ(editor.DefaultDestination(), "");
}

// A stored default destination that the installation no longer has is
// dropped when read, as the face drops it; the text written then reads
// back as it was written.
TEST_F(Kor32EditorTest, ADefaultDestinationTheInstallationLacksIsDroppedWhenRead)
{
    Open("K32", "KOR-32", Banner() + KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]") + "GONE  01,G 01,22,Y\n");
    EXPECT_EQ(editor.DefaultDestination(), "");
    ExpectRoundTrip();
}

// A source dropped on a second key while it stays on its first: the text
// carries one key line per key, so both keys come back after the store.
TEST_F(Kor32EditorTest, ASourceDroppedOnASecondKeyIsKeptOnBothKeys)
{
    Drop(3, {"CAM   01", "CAM   02", "VTR   01"});
    ASSERT_NE(editor.StoreDevice("K32"), 0);
    Open("K32", "KOR-32", store.Text("K32"));
    editor.LayOutKeys(ButtonRect{0, 0, 1000, 600});
    // Key 4 loses CAM   02 to the second VTR   01, while key 5 keeps the first.
    for (const int key : {4, 7, 22})
        Drop(key, {"VTR   01"});
    const std::vector<std::string> expected = Assigned();
    ASSERT_EQ(expected[5], "VTR   01");
    ASSERT_EQ(expected[4], "VTR   01");
    ExpectRoundTrip();
    // The text stored first had CAM   02 on key 4, so the comparison holds only if the store now
    // has the text with the later drops.
    Open("K32", "KOR-32", store.Text("K32"));
    EXPECT_EQ(Assigned(), expected);
}
