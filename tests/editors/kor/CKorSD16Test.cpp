/*
 * Checks the KOR-SD16 panel editor, and for group refusals the KOR-XY/16 editor as well, against
 * literal texts, a second editor that reads the stored text, and simulated mouse drops. Keypad
 * keys carry a source group and a destination group, while direct keys carry single devices by
 * name. The groups on the keypad decide which devices the text lists. A drop travels through the
 * shared application data, which has to be filled before the button-up call and cleared after it.
 */
#include "CEditorFactory.h"
#include "CVarcAppData.h"
#include "KorEditorRegistry.h"
#include "CKorPanelFace.h"
#include "KorPanelFixture.h"

#include <tuple>

using namespace PanelTextTest;

namespace
{

// The headings are part of the compared text, so a changed blank here fails both byte-for-byte
// tests.
const char* const kDeviceComments =
    "# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n"
    "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16\n"
    "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n";
const char* const kBlankDevice =
    "        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \n";
const char* const kButtonComments = "# Name  ,Name, Button  ,  Fix button\n"
                                    "#  8    , 4  , Assigned,  assignment\n"
                                    "# ----  ,----, --------\n";
// Compared character by character, spelling included, so the wording has to stay exactly as the
// editor writes it.
const char* const kKeypadComments = "#\n"
                                    "# These keys are assigned from left ot right - top to bottom.\n"
                                    "# Name  ,Name\n"
                                    "#  8    , 4  , Unit\n"
                                    "# ----  ,----,--------\n";

// Twenty keypad lines; the group of unit 1 when given.
std::string KeypadLines(const std::string& unitOne)
{
    std::string lines;
    for (int unit = 0; unit < 20; ++unit)
    {
        char line[32];
        std::snprintf(line, sizeof line, "        ,    ,%02d\n", unit);
        lines += unit == 1 && !unitOne.empty() ? unitOne + ",01\n" : line;
    }
    return lines + "\n\n";
}

// The text of a panel with nothing on its keys, with plain line feeds; Crlf turns them into the
// line ends that Text() gives. Keypad sections still have all twenty lines when empty, whereas the
// device and button sections shrink to one blank entry.
const std::string kEmptySD16 =
    std::string(kBanner) + kNewFlashVersion + kMiscFalse + kIdentityLevelMap + "[ROUTER_SOURCE_DEFINITIONS_START]\n" +
    kDeviceComments + kBlankDevice + "\n" + "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n" + kDeviceComments +
    kBlankDevice + "\n" + "[PANEL_BUTTON_DEFINITIONS_START]\n" + kButtonComments + "        ,    ,  ,Y\n\n" +
    "[DIRECT_DESTINATION_DEFINITIONS_START]\n" + kButtonComments + "        ,    ,  ,Y\n\n" +
    "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\n" + kKeypadComments + KeypadLines("") +
    "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]\n" + kKeypadComments + KeypadLines("") + kEmptyExcludesAndEnd;

// The columns after level 1, for a device active on that level alone.
const char* const kLevelOneOnly = ",  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n";

// Key 10 carries the groups CAM and MON, so both CAM and both MON devices are listed although just
// one of each is on a direct key. Direct key 34 is written with code 26 and direct key 16 with 22.
// The short name reads "C01 " in the device section but "C 01" in the button section, and both
// forms are expected.
const std::string kPopulatedSD16 =
    std::string(kBanner) + kNewFlashVersion + kMiscFalse + kIdentityLevelMap + "[ROUTER_SOURCE_DEFINITIONS_START]\n" +
    kDeviceComments + "CAM   01,C01 ,   1" + kLevelOneOnly + "CAM   02,C02 ,   2" + kLevelOneOnly + "\n" +
    "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n" + kDeviceComments + "MON   01,M01 ,   1" + kLevelOneOnly +
    "MON   02,M02 ,   2" + kLevelOneOnly + "\n" + "[PANEL_BUTTON_DEFINITIONS_START]\n" + kButtonComments +
    "CAM   01,C 01,26,Y\n\n\n" + "[DIRECT_DESTINATION_DEFINITIONS_START]\n" + kButtonComments +
    "MON   01,M 01,22,Y\n\n\n" + "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\n" + kKeypadComments +
    KeypadLines("CAM     ,C   ") + "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]\n" + kKeypadComments +
    KeypadLines("MON     ,M   ") + kEmptyExcludesAndEnd;

using KorSD16Test = KorPanelFixture<CKorSD16>;

TEST_F(KorSD16Test, EmptyPanelTextByteForByte)
{
    EXPECT_EQ(Crlf(kEmptySD16), Text());
}

TEST_F(KorSD16Test, PopulatedPanelTextByteForByte)
{
    Populate();
    EXPECT_EQ(Crlf(kPopulatedSD16), Text());
}

TEST_F(KorSD16Test, StoredTextReadsBackToTheSameText)
{
    Populate();
    // An exclude entry is added so that this section, empty in the two texts above, goes through
    // the store as well.
    panel.sourceExcludes[0] = "VTR   01";
    ASSERT_EQ(1, panel.StoreDevice("SD1"));
    const std::string stored = store.Text("SD1");
    EXPECT_NE(std::string::npos, stored.find("[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]\r\n\r\nVTR   01\r\n"));

    CKorSD16 reopened;
    // The text names devices, and a name the lists do not have is passed over on reading, so the
    // second editor gets the same lists before it opens the panel.
    reopened.Model().Sources().CopyFrom(panel.Model().Sources());
    reopened.Model().Destinations().CopyFrom(panel.Model().Destinations());
    reopened.OpenDevice("SD1", CVarcEditor::kReadStoredEntry, false, false);
    EXPECT_EQ("CAM", reopened.keyList.GetButtonLabel2(10));
    EXPECT_EQ("MON", reopened.keyList.GetButtonText(10, 3));
    EXPECT_EQ("CAM   01", reopened.keyList.GetExtraText(34, 1));
    EXPECT_EQ("MON   01", reopened.keyList.GetExtraText(16, 1));
    // This replaces the entry under the same name; the comparison still works because stored is a
    // copy taken before.
    ASSERT_EQ(1, reopened.StoreDevice("SD1"));
    EXPECT_EQ(stored, store.Text("SD1"));
    EXPECT_TRUE(boxes.Texts().empty());
}

// Rename and paste open and store a panel through the editor base's
// whole-device calls, which name the model.
TEST_F(KorSD16Test, WholeDeviceCallsOpenAndStoreUnderANewName)
{
    Populate();
    ASSERT_EQ(1, panel.StoreDevice("SD1"));
    const std::string stored = store.Text("SD1");

    CKorSD16 renamed;
    renamed.Model().Sources().CopyFrom(panel.Model().Sources());
    renamed.Model().Destinations().CopyFrom(panel.Model().Destinations());
    // Calls through the base reference reach the versions that take the model text as an argument.
    // The store under SD2 must equal the one under SD1, so the panel name may not show up in the
    // text.
    CVarcEditor& base = renamed;
    EXPECT_EQ(1, base.OpenDevice("SD1", "KOR-SD16", CVarcEditor::kReadStoredEntry, 0, 0));
    EXPECT_EQ(1, base.StoreNewDevice("SD2", "KOR-SD16"));
    EXPECT_EQ(stored, store.Text("SD2"));
    // Opening a name that the store does not have reports 0.
    EXPECT_EQ(0, base.OpenDevice("missing", "KOR-SD16", CVarcEditor::kReadStoredEntry, 0, 0));
}

TEST_F(KorSD16Test, FactoryMakesTheEditorByModelText)
{
    RegisterKorEditors();
    std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create("KOR-SD16");
    // The cast checks the type and the creation together, because a null editor also casts to
    // null.
    ASSERT_NE(nullptr, dynamic_cast<CKorSD16*>(editor.get()));
}

// Rows are 50 pixels high here and start at 160, so key 69 with its top at 310 sits in the fourth
// row. Some keys are 100 wide, such as 0 and 15, and key 1 is 50.
TEST_F(KorSD16Test, KeysSitInTheirRowsAtWidth1000)
{
    CKorPanelFace::PlaceKeys(panel.keyList, 0, 160, 1000);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((ButtonRect{0, 160, 100, 210}), panel.keyList.GetButtonRect(0));
    EXPECT_EQ((ButtonRect{100, 160, 150, 210}), panel.keyList.GetButtonRect(1));
    EXPECT_EQ((ButtonRect{900, 160, 1000, 210}), panel.keyList.GetButtonRect(15));
    EXPECT_EQ((ButtonRect{200, 210, 300, 260}), panel.keyList.GetButtonRect(20));
    EXPECT_EQ(310, panel.keyList.GetButtonRect(69).top);
    // The 19 extra pixels are too few to widen the keys, so the right edge stays at 1000 and the
    // rest is left over.
    CKorPanelFace::PlaceKeys(panel.keyList, 0, 160, 1019);
    EXPECT_EQ(1000, panel.keyList.GetButtonRect(69).right);
}

class KorSD16DropTest : public KorPanelFixture<CKorSD16>
{
protected:
    // Plays a whole drag: it places the keys, fills the drag state and releases the button one
    // pixel inside the key's corner.
    void Drop(int key, std::vector<std::string> names, int kind = CVarcAppData::kDragSources)
    {
        CKorPanelFace::PlaceKeys(panel.keyList, 0, 160, 1000);
        CVarcAppData& drag = TheAppData();
        drag.dragKind = kind;
        // The button-up call takes its names from this shared state. It outlives the test, so the
        // flag and the names are cleared afterwards, or a later mouse release could find them
        // still pending.
        drag.dropPending = 1;
        drag.draggedTexts = std::move(names);
        const ButtonRect r = panel.keyList.GetButtonRect(key);
        panel.OnPanelLButtonUp(0, r.left + 1, r.top + 1);
        drag.dropPending = 0;
        drag.draggedTexts.clear();
    }
};

TEST_F(KorSD16DropTest, ThreeSourcesOnSrc4FillItAndTheNextRow)
{
    // The keypad gets a source group first, because a direct source is refused while the keypad
    // has none.
    panel.keyList.SetButtonText(10, 2, "CAM");
    Drop(37, {"CAM   01", "CAM   02", "VTR   01"});
    EXPECT_EQ("CAM   01", panel.keyList.GetExtraText(37, 1));
    EXPECT_EQ("CAM   02", panel.keyList.GetExtraText(52, 1));
    EXPECT_EQ("VTR   01", panel.keyList.GetExtraText(53, 1));
    EXPECT_EQ(1, panel.keyList.GetAssignmentKind(52));
    // The current key is the last one filled, and the next pick goes on from there.
    EXPECT_EQ(53, panel.currentKey);
    EXPECT_EQ(CVarcEditor::kPickKeys, CVarcEditor::pickTarget);
}

// A source picked onto the next direct key has the kind a drop gives and
// the text reads back.
TEST_F(KorSD16DropTest, PickedDirectSourceHasTheKindItReadsBackWith)
{
    panel.keyList.SetButtonText(10, 2, "CAM");
    Drop(34, {"CAM   01"});
    // The drop left key 34 as the current key, so the pick lands on 35.
    panel.AssignSource("CAM   02");
    EXPECT_EQ("CAM   02", panel.keyList.GetExtraText(35, 1));
    EXPECT_EQ(1, panel.keyList.GetAssignmentKind(35));
    ASSERT_EQ(1, panel.StoreDevice("SD1"));
    CKorSD16 reopened;
    reopened.Model().Sources() = panel.Model().Sources();
    reopened.Model().Destinations() = panel.Model().Destinations();
    reopened.OpenDevice("SD1", CVarcEditor::kReadStoredEntry, false, false);
    // The kind is not compared with the first editor but with the fixed value 1, the same as
    // before the store.
    EXPECT_EQ(1, reopened.keyList.GetAssignmentKind(35));
}

TEST_F(KorSD16DropTest, FiveSourcesOnKeypadAFillTheKeypadRowByRow)
{
    // Sources without a group and without a number are their own group.
    for (const auto& [key, name] : {std::pair{5, "GFX"}, {6, "CAMERA"}, {7, "TAPE"}, {8, "FEED"}, {9, "STILLS"}})
        AddDevice(panel.Model().Sources(), key, name, name);
    // The run starts at key 13, the key "A", goes on to 14, the end of that keypad row, and
    // continues with 27 in the next row. Five names end at 29, so 30 stays blank.
    Drop(13, {"GFX", "CAMERA", "TAPE", "FEED", "STILLS"});
    EXPECT_EQ("GFX", panel.keyList.GetButtonLabel2(13));
    EXPECT_EQ("CAMERA", panel.keyList.GetButtonLabel2(14));
    EXPECT_EQ("TAPE", panel.keyList.GetButtonLabel2(27));
    EXPECT_EQ("FEED", panel.keyList.GetButtonLabel2(28));
    EXPECT_EQ("STILLS", panel.keyList.GetButtonLabel2(29));
    EXPECT_EQ(" ", panel.keyList.GetButtonLabel2(30));
}

TEST_F(KorSD16DropTest, DirectSourceNeedsItsGroupOnTheKeypad)
{
    // Nothing is on the keypad yet, so the source is refused with a message and the key keeps its
    // empty text.
    Drop(34, {"CAM   01"});
    EXPECT_EQ("", panel.keyList.GetExtraText(34, 1));
    EXPECT_EQ(
        std::vector<std::string>{"Cannot assign direct source until the corresponding group is defined on keypad"},
        boxes.Texts());
}

TEST_F(KorSD16DropTest, RightClickClearsOneHalfOfAKeypadKeyOrADirectKey)
{
    panel.keyList.SetButtonText(28, 2, "CAM");
    panel.keyList.SetButtonText(28, 3, "MON");
    panel.keyList.SetExtraText(17, 1, "MON   02");
    CKorPanelFace::PlaceKeys(panel.keyList, 0, 160, 1000);
    const ButtonRect five = panel.keyList.GetButtonRect(28);
    // Two pixels above the bottom edge is the lower half, which holds the destination group; the
    // source group in the upper half must survive.
    panel.OnPanelRButtonDown(0, five.left + 2, five.bottom - 2);
    EXPECT_EQ("CAM", panel.keyList.GetButtonLabel2(28));
    EXPECT_EQ(" ", panel.keyList.GetButtonText(28, 3));
    const ButtonRect dest2 = panel.keyList.GetButtonRect(17);
    panel.OnPanelRButtonDown(0, dest2.left + 2, dest2.top + 2);
    EXPECT_EQ("", panel.keyList.GetExtraText(17, 1));
    // Clearing takes the name but leaves the key's kind, 2 for a destination.
    EXPECT_EQ(2, panel.keyList.GetAssignmentKind(17));
}

// The KOR-SD16 and KOR-XY/16 texts name a keypad key's group only as the
// group name of a device: the label of a device without a group, its name
// with the number, is refused where it is dropped or picked, and the rest
// of the drop goes on; what the keys took reads back onto them.
template <class Editor>
class KeypadGroupRefusalTest : public KorPanelFixture<Editor>
{
protected:
    // Long and short group names are kept in separate tables, and both need an entry for number 0.
    static void AddGroups(CJR4Editor& model)
    {
        GroupName studio{0, "STUDIO", 3};
        GroupName studio4{0, "ST", 2};
        model.AddGroup(studio);
        model.AddGroup4(studio4);
    }

    // A named group, a group number the table does not name and a device
    // without a group or number; the fixture's devices have no group.
    static void AddGroupedDevices(CJR4Editor& model)
    {
        AddGroups(model);
        for (const auto& [key, name, group] : {std::tuple{5, "STU   01", 0}, {6, "ODD   01", 7}, {7, "TALKBACK", -1}})
        {
            KorPanelFixture<Editor>::AddDevice(model.Sources(), key, name, std::string(name).substr(0, 3));
            CSrcDestDeviceDef device;
            // GetDeviceCopy hands out a copy, so the changed group numbers have no effect until
            // SetDeviceByKey writes the device back.
            model.Sources().GetDeviceCopy(key, device);
            device.group = group;
            device.shortGroup = group;
            model.Sources().SetDeviceByKey(key, device);
        }
    }

    // Like the drop of KorSD16DropTest, but for either editor type; kind tells sources from
    // destinations.
    void Drop(int key, int kind, std::vector<std::string> names)
    {
        CKorPanelFace::PlaceKeys(this->panel.keyList, 0, 160, 1000);
        CVarcAppData& drag = TheAppData();
        drag.dragKind = kind;
        drag.dropPending = 1;
        drag.draggedTexts = std::move(names);
        const ButtonRect r = this->panel.keyList.GetButtonRect(key);
        this->panel.OnPanelLButtonUp(0, r.left + 1, r.top + 1);
        drag.dropPending = 0;
        drag.draggedTexts.clear();
    }
};

using SeventyKeyEditors = ::testing::Types<CKorSD16, CKorXYEditor>;
// Runs the test below once for each editor, with the editor type as TypeParam. Both use the same
// key numbers.
TYPED_TEST_SUITE(KeypadGroupRefusalTest, SeventyKeyEditors);

TYPED_TEST(KeypadGroupRefusalTest, GroupsTheTextCannotNameAreRefusedWhereTheyAreMade)
{
    TypeParam& panel = this->panel;
    this->AddGroupedDevices(panel.Model());
    // STU   01 goes on key 10 as STUDIO. CAM   01 is refused and uses up no key, so ODD   01 and
    // TALKBACK follow on 11 and 12 under their own names.
    this->Drop(10, CVarcAppData::kDragSources, {"STU   01", "CAM   01", "ODD   01", "TALKBACK"});
    this->Drop(10, CVarcAppData::kDragDestinations, {"MON   01"});
    // The refused pick neither fills key 13 nor moves the current key, which stays at 12.
    panel.AssignSource("CAM   02");
    const std::pair<int, const char*> keys[] = {{10, "STUDIO"}, {11, "ODD   01"}, {12, "TALKBACK"}, {13, " "}};
    for (const auto& [key, group] : keys)
        EXPECT_EQ(group, panel.keyList.GetButtonLabel2(key)) << key;
    EXPECT_EQ(" ", panel.keyList.GetButtonText(10, 3));
    EXPECT_EQ(12, panel.currentKey);
    const char* const refusal = " is in no group of the group table, and a keypad key carries only such a group.\n";
    // The two drops and the pick each bring up a message of their own, which makes three texts.
    EXPECT_EQ(this->boxes.Texts(),
              (std::vector<std::string>{std::string("CAM   01") + refusal, std::string("MON   01") + refusal,
                                        std::string("CAM   02") + refusal}));
    ASSERT_EQ(1, panel.StoreDevice("SD1"));
    TypeParam reopened;
    // The group names belong to the model, so they are added here, apart from the device lists
    // assigned below. STUDIO is expected back on key 10.
    this->AddGroups(reopened.Model());
    reopened.Model().Sources() = panel.Model().Sources();
    reopened.Model().Destinations() = panel.Model().Destinations();
    reopened.OpenDevice("SD1", CVarcEditor::kReadStoredEntry, false, false);
    for (const auto& [key, group] : keys)
        EXPECT_EQ(group, reopened.keyList.GetButtonLabel2(key)) << key;
}

// Named groups, a group number the table does not name (each device then
// is its own group) and devices without a group, on keypad keys in another
// order than the devices' keys; a group on two keys is listed twice.
TEST_F(KorSD16Test, DeviceSectionsListTheKeypadGroupsDevicesInKeyOrder)
{
    GroupName studio{0, "STUDIO", 3};
    GroupName studio4{0, "ST", 2};
    panel.Model().AddGroup(studio);
    panel.Model().AddGroup4(studio4);
    // Adds a source and then sets its long and short group number. The short name is the first
    // three characters, so STU   01 gets STU.
    const auto add = [this](int key, const std::string& name8, int group)
    {
        AddDevice(panel.Model().Sources(), key, name8, name8.substr(0, 3));
        CSrcDestDeviceDef device;
        panel.Model().Sources().GetDeviceCopy(key, device);
        device.group = group;
        device.shortGroup = group;
        panel.Model().Sources().SetDeviceByKey(key, device);
    };
    add(5, "STU   01", 0);
    add(6, "ODD   01", 7);
    add(7, "ODD   02", 7);
    add(8, "STU   02", 0);
    panel.keyList.SetButtonText(10, 2, "STUDIO");
    panel.keyList.SetButtonText(11, 2, "ODD   01");
    panel.keyList.SetButtonText(12, 2, "CAM");
    panel.keyList.SetButtonText(13, 2, "STUDIO");
    panel.keyList.SetButtonText(14, 2, "NOBODY");
    const std::string text = Text();
    const std::string sources = text.substr(text.find("[ROUTER_SOURCE_DEFINITIONS_START]"));
    // Builds one device line with the number under level 1 and -1 after it. The name is not
    // padded, so it must come with its full eight characters.
    const auto line = [](const std::string& name8, const std::string& name4, int key)
    {
        char values[96] = {};
        std::snprintf(values, sizeof values, "%s,%-4s,%4d", name8.c_str(), name4.c_str(), key);
        return std::string(values) + kLevelOneOnly;
    };
    // STUDIO on key 10 gives STU   01 and STU   02, in the order of their numbers 5 and 8. Group 7
    // has no name, so key 11 stands for ODD   01 alone and ODD   02 is missing. CAM on key 12
    // gives two lines, STUDIO on key 13 repeats its pair, and NOBODY matches no device and adds
    // nothing.
    const std::string expected = line("STU   01", "STU", 5) + line("STU   02", "STU", 8) + line("ODD   01", "ODD", 6) +
                                 line("CAM   01", "C01", 1) + line("CAM   02", "C02", 2) + line("STU   01", "STU", 5) +
                                 line("STU   02", "STU", 8) + "\n";
    // A match at position 0 that runs on to the next section header leaves no room for extra lines
    // before, between or after the expected ones.
    EXPECT_EQ(0U, sources.find("[ROUTER_SOURCE_DEFINITIONS_START]\r\n" + Crlf(kDeviceComments + expected) +
                               "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]"));
    const std::string keypad = text.substr(text.find("[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"));
    // Key 13, the second STUDIO, is unit 10 in decimal. The group without a device is written as a
    // blank entry.
    for (const char* unit :
         {"STUDIO  ,ST  ,01", "ODD   01,ODD ,02", "CAM     ,C   ,03", "STUDIO  ,ST  ,10", "        ,    ,11"})
        EXPECT_NE(std::string::npos, keypad.find(std::string(unit) + "\r\n")) << unit;
}

TEST_F(KorSD16Test, ReaderRules)
{
    const std::string start = "[CONFIG_DEFINITION_DATA_START]\n";
    // Units select keypad keys by value: 16 is key "10", 10 is key "A".
    ParseText(panel, start + "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\nCAM     ,C   ,16\nVTR     ,V   ,10\n"
                             "NOBODY  ,N   ,02\n");
    EXPECT_EQ("CAM", panel.keyList.GetButtonLabel2(14));
    EXPECT_EQ("VTR", panel.keyList.GetButtonLabel2(13));
    // NOBODY is in no source's name or group, so the key of unit 2 stays blank.
    EXPECT_EQ(" ", panel.keyList.GetButtonLabel2(11));
    // An unknown direct destination is passed over; the next line is read.
    ParseText(panel, start + "[DIRECT_DESTINATION_DEFINITIONS_START]\nNOBODY  ,N   ,22,Y\nMON   02,M 02,23,Y\n");
    // Code 23 is direct key 17, the one after the key for 22.
    EXPECT_EQ("MON   02", panel.keyList.GetExtraText(17, 1));
    // Before the start marker a known header fails the text.
    EXPECT_EQ(0, ParseText(panel, "[PANEL_BUTTON_DEFINITIONS_START]\nCAM   01,C 01,26,Y\n" + start));
}

} // namespace
