/*
 * Compares the config text CDymEditor writes for several panel models with text put together from
 * small builders, then checks reading, drops and refusals on its row lists. EmptyText builds the
 * whole text of an unfilled panel from a row of kGoldens, while the populated tests join Head,
 * device rows and KeypadRows by hand. List rows count from 1, but the keypad units in the text
 * count from 0, so row 16 is written as 0F. The drop tests also depend on state outside the
 * editor: the next row to fill and the last dragged name.
 */
#include "CDymEditor.h"
#include "CVarcAppData.h"
#include "KorEditorFixture.h"

#include <gtest/gtest.h>

using namespace KorGoldenText;

namespace
{

// Columns of a device on the given (1-based) levels, "%4d" each.
std::string Columns(int key, std::initializer_list<int> levels)
{
    std::string text;
    for (int level = 1; level <= 16; ++level)
    {
        const bool on = std::find(levels.begin(), levels.end(), level) != levels.end();
        // Eight characters hold the comma, a key of up to six digits and the terminator.
        // Columns(3, {1, 3}) starts ",   3,  -1,   3,  -1"; the caller adds the newline.
        char column[8];
        std::snprintf(column, sizeof column, ",%4d", on ? key : -1);
        text += column;
    }
    return text;
}

// Longer text is returned whole, which also keeps the unsigned subtraction from wrapping. "DYM
// 1.DYM-40" has 12 characters and gets 8 spaces.
std::string Padded20(const std::string& text)
{
    return text.size() >= 20 ? text : text + std::string(20 - text.size(), ' ');
}

// Filled rows take the units from 00 upwards and blank rows follow until there are count rows. Two
// groups with a count of 16 give 00 and 01 filled and 02 to 0F blank. A group further down cannot
// be expressed this way and has to be appended by hand.
std::string KeypadRows(std::initializer_list<std::pair<const char*, const char*>> filled, int count)
{
    std::string rows;
    int row = 0;
    for (const auto& [group, group4] : filled)
    {
        char line[40];
        std::snprintf(line, sizeof line, "%-8s,%-4s,%02X\n", group, group4, static_cast<unsigned>(row++));
        rows += line;
    }
    for (; row < count; ++row)
    {
        char line[40];
        std::snprintf(line, sizeof line, "        ,    ,%02X\n", static_cast<unsigned>(row));
        rows += line;
    }
    return rows;
}

// What an empty panel of one model must write. The four counts are rows per list. keypadSections
// decides whether the keypad headers appear at all, so a group count of 0 with it set still
// expects a header with no rows under it.
struct DymGolden
{
    const char* model;
    int sources;
    int destinations;
    int sourceGroups;
    int destGroups;
    bool keypadSections;
    const char* orientation;
    bool password;
};

std::string EmptyText(const DymGolden& g)
{
    std::string text = Banner() + FlashVersion(Padded20(std::string("DYM 1.") + g.model), "12/13/2026") + LevelMap();
    // A list without devices gets its full number of Nothing rows and then a Placeholder row. The
    // populated tests expect no Placeholder once a list holds at least one device.
    text += Sources() + Repeat(Nothing(), g.sources) + Placeholder(16) + "\n";
    text += DymOutputs() + Repeat(Nothing(), g.destinations) + Placeholder(16) + "\n";
    if (g.keypadSections)
    {
        text += Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", true) + KeypadRows({}, g.sourceGroups) + "\n\n";
        text += Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", true) + KeypadRows({}, g.destGroups) +
                "\n\n";
    }
    text += Orientation(g.orientation);
    if (g.password)
        text += Password("000,DISABLE");
    return text + End();
}

} // namespace

namespace
{

class DymEditorTest : public KorEditorFixture<CDymEditor>
{
protected:
    std::string Head(const std::string& model)
    {
        return Banner() + FlashVersion(Padded20("DYM 1." + model), kDate) + LevelMap();
    }
};

// DYM-1602 keeps the destination keypad header with no rows, and BE-4 is the one entry that writes
// no password section.
const DymGolden kGoldens[] = {
    {"DYM-16160", 320, 320, 16, 16, true, "TELE", true}, {"DYM-1602", 320, 2, 16, 0, true, "CALC", true},
    {"BE-4", 320, 1, 0, 0, false, "CALC", false},        {"DYM-40", 40, 1, 0, 0, false, "CALC", true},
    {"DYM-30", 90, 1, 0, 0, false, "CALC", true},
};

} // namespace

TEST_F(DymEditorTest, EmptyPanelsOfEachModel)
{
    for (const DymGolden& golden : kGoldens)
    {
        // Names the model in a failure raised inside the shared helpers, which would otherwise not
        // tell which turn of the loop it came from.
        SCOPED_TRACE(golden.model);
        Open("DYM 1", golden.model);
        ExpectText(EmptyText(golden));
        ExpectRoundTrip();
    }
}

TEST_F(DymEditorTest, PopulatedDym16160)
{
    Open("DYM 1", "DYM-16160");
    editor.List(CDymEditor::kSources).SetRow(1, "CAM   01", "C 01");
    editor.List(CDymEditor::kSources).SetRow(2, "VTR   01", "V 01");
    editor.List(CDymEditor::kSources).SetRow(3, "SAT    1", "S  1");
    editor.List(CDymEditor::kDestinations).SetRow(1, "MON   01", "M 01");
    editor.List(CDymEditor::kDestinations).SetRow(2, "REC   01", "R 01");
    editor.List(CDymEditor::kSourceGroups).SetRow(1, "CAM", "C");
    editor.List(CDymEditor::kSourceGroups).SetRow(2, "VTR", "V");
    editor.List(CDymEditor::kDestGroups).SetRow(1, "MON", "M");
    editor.passcode = "123";
    editor.passcodeEnabled = 1;
    // The level columns carry the number of the device, not of its row: VTR 01 stands in row 2 but
    // writes 3. Three filled rows and 317 empty ones make up the 320 of this model, as 2 and 318
    // do for the destinations.
    ExpectText(Head("DYM-16160") + Sources() + "CAM   01,C 01" + Columns(1, {1, 2}) + "\nVTR   01,V 01" +
               Columns(3, {1, 3}) + "\nSAT    1,S  1" + Columns(4, {1}) + "\n" + Repeat(Nothing(), 317) + "\n" +
               DymOutputs() + "MON   01,M 01" + Columns(1, {1}) + "\nREC   01,R 01" + Columns(3, {1, 2}) + "\n" +
               Repeat(Nothing(), 318) + "\n" + Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", true) +
               KeypadRows({{"CAM", "C"}, {"VTR", "V"}}, 16) + "\n\n" +
               Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", true) + KeypadRows({{"MON", "M"}}, 16) +
               "\n\n" + Orientation("TELE") + Password("123,ENABLE") + End());
    ExpectRoundTrip();
    ExpectSameTextWithView();
}

TEST_F(DymEditorTest, PopulatedPanelsWithoutKeypadPictures)
{
    Open("DYM 1", "DYM-1602");
    editor.List(CDymEditor::kSources).SetRow(1, "CAM   01", "C 01");
    editor.List(CDymEditor::kDestinations).SetRow(2, "MON   01", "M 01");
    editor.List(CDymEditor::kSourceGroups).SetRow(16, "CAM", "C");
    // This model writes CALC whatever the field holds. The field must still read TELE afterwards,
    // so writing may not change the editor's own setting.
    editor.keypadOrientation = "TELE";
    ExpectText(Head("DYM-1602") + Sources() + "CAM   01,C 01" + Columns(1, {1, 2}) + "\n" + Repeat(Nothing(), 319) +
               "\n" + DymOutputs() + Nothing() + "MON   01,M 01" + Columns(1, {1}) + "\n\n" +
               Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", true) + KeypadRows({}, 15) + "CAM     ,C   ,0F\n\n\n" +
               Keypad("[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]", true) + "\n\n" + Orientation("CALC") +
               Password("000,DISABLE") + End());
    EXPECT_EQ(editor.keypadOrientation, "TELE");
    ExpectRoundTrip();
}

TEST_F(DymEditorTest, LevelMapDecidesTheLevelColumns)
{
    Open("DYM 1", "DYM-40");
    // With all levels unmapped but index 2, which is the third column, VTR 01 shows its number 3
    // there alone. It is also on level 1, yet that column turns to -1 because the map leaves it
    // out.
    editor.levelMap.fill(-1);
    editor.levelMap[2] = 2;
    editor.List(CDymEditor::kSources).SetRow(1, "VTR   01", "V 01");
    const std::string path = dir.File("map.txt");
    ASSERT_EQ(editor.WriteConfigFile(path, "DYM 1"), 1);
    EXPECT_NE(ReadFile(path).find("VTR   01,V 01,  -1,  -1,   3,  -1"), std::string::npos);
}

TEST_F(DymEditorTest, ReadingKeepsKnownNamesAndStopsAtStat)
{
    const std::string text = Banner() + Sources() +
                             "CAM   01,C 01\nNOTHING ,NOTH\nGONE    ,G   \nSTAT    ,STAT\n"
                             "VTR   01,V 01\n" +
                             Keypad("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]", true) + "CAM,C,00\nXYZ,X,01\n";
    Open("DYM 1", "DYM-16160", text);
    const CDymList& sources = editor.List(CDymEditor::kSources);
    // An empty text and a single space mean different things here. Rows 2 and 3 were read but name
    // no known device, so they are empty; row 4 met the STAT line, where reading stops, and still
    // holds the space of an untouched row.
    EXPECT_EQ(sources.Text(1, 1), "CAM   01");
    EXPECT_EQ(sources.Text(2, 1), "");
    EXPECT_EQ(sources.Text(3, 1), "");
    EXPECT_EQ(sources.Text(4, 1), " ");
    EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(1, 1), "CAM");
    EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(2, 1), "");
}

TEST_F(DymEditorTest, DropsFillFromTheRowAndHeaderDropsFromRowOne)
{
    Open("DYM 1", "DYM-16160");
    // Row 318 leaves space for three of the five names, so CAM 02 lands in row 320 and the rest
    // are dropped. The next row becomes 321, past the end, and the assignment that follows must
    // not wrap round to row 1.
    editor.DropOnList(CDymEditor::kSources, 318, 1, {"CAM   01", "VTR   01", "CAM   02", "SAT    1", "CAM   01"});
    EXPECT_EQ(editor.List(CDymEditor::kSources).Text(318, 1), "CAM   01");
    EXPECT_EQ(editor.List(CDymEditor::kSources).Text(318, 2), "C 01");
    EXPECT_EQ(editor.List(CDymEditor::kSources).Text(320, 1), "CAM   02");
    EXPECT_EQ(CVarcEditor::nextExcludeRow, 321);
    editor.AssignSource("SAT    1");
    EXPECT_EQ(editor.List(CDymEditor::kSources).Text(1, 1), " ");
    TheAppData().lastDraggedText = "MON   01";
    editor.DropOnList(CDymEditor::kSources, 0, 2, {"MON   01"});
    EXPECT_EQ(editor.List(CDymEditor::kSources).Text(1, 1), " ");
    EXPECT_EQ(TheAppData().lastDraggedText, "MON   01") << "a grid of the other kind takes nothing";
    TheAppData().lastDraggedText = "CAM   01";
    // A drop on header row 0 starts at row 1. A group list stores the device's group instead of
    // its name, so CAM 01 becomes CAM and C. It also becomes the target of AssignSource, which is
    // why VTR goes to row 2 of this list and not to the sources.
    editor.DropOnList(CDymEditor::kSourceGroups, 0, 1, {"CAM   01"});
    EXPECT_EQ(TheAppData().lastDraggedText, "") << "the grid that takes the drop clears the dragged name";
    EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(1, 1), "CAM");
    EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(1, 2), "C");
    editor.AssignSource("VTR   01");
    EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(2, 1), "VTR");
}

// The text names a keypad button's group only as the long group name of a
// device: the label of a device without a group, its name with the number,
// is refused where it is dropped or picked, the row kept for the next name;
// what the rows took reads back into them.
TEST_F(DymEditorTest, GroupsTheTextCannotNameAreRefusedWhereTheyAreMade)
{
    installation.AddDevicesOutsideTheGroupTables();
    Open("DYM 1", "DYM-16160");
    // SAT is refused without using up a row, so the three accepted names fill rows 1 to 3 and the
    // next row is 4. The later single assignment of SAT is refused as well and leaves that 4
    // unchanged.
    editor.DropOnList(CDymEditor::kSourceGroups, 1, 1, {"CAM   01", "SAT    1", "ODD   01", "TALKBACK"});
    editor.AssignSource("SAT    1");
    EXPECT_EQ(CVarcEditor::nextExcludeRow, 4);
    editor.DropOnList(CDymEditor::kDestGroups, 1, 2, {"SPARE  1"});
    const std::pair<int, const char*> rows[] = {{1, "CAM"}, {2, "ODD   01"}, {3, "TALKBACK"}};
    for (const auto& [row, group] : rows)
        EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(row, 1), group) << row;
    EXPECT_EQ(editor.List(CDymEditor::kSourceGroups).Text(4, 1), " ");
    EXPECT_EQ(editor.List(CDymEditor::kDestGroups).Text(1, 1), " ");
    const char* const refusal = " is in no group of the group table, and a keypad button carries only such a group.\n";
    // One message for each refusal, in the order they happened: SAT from the drop, SAT from the
    // assignment, SPARE from the destination list.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{std::string("SAT    1") + refusal, std::string("SAT    1") + refusal,
                                        std::string("SPARE  1") + refusal}));
    ExpectRoundTrip();
    CDymEditor reopened;
    reopened.OpenDeviceWithModel("DYM 1", CVarcEditor::kReadStoredEntry, false, &installation.model);
    for (const auto& [row, group] : rows)
        EXPECT_EQ(reopened.List(CDymEditor::kSourceGroups).Text(row, 1), group) << row;
}
