/*
 * Checks the panel texts of CZeb36Editor, and of CZeb64Editor where the family shares a rule,
 * along with the drawn key names and the refusal of a device on a keypad key. The model is chosen
 * through modelText, which is set before BuildKeyLayout; after that keys are assigned by list
 * index and the text is written, or a text is parsed into the keys. The drawing test records the
 * text pieces a paint device receives and matches them to the key rectangles.
 */
#include "CZeb36Editor.h"
#include "CZeb64Editor.h"
#include "RecordingPaintDevice.h"
#include "ZebPanelFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

// Holds a ready ZEB-36 editor. Tests of other models make their own editors and have to attach
// them and build their layout themselves.
class CZeb36EditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(zeb36);
        zeb36.BuildKeyLayout();
    }

    CZeb36Editor zeb36;
};

TEST_F(CZeb36EditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("P36", "ZEB-36");
    zeb36.keyList.SetAssignment1(4, 0);
    zeb36.keyList.SetAssignment1(5, 7);
    zeb36.keyList.SetAssignment1(24, 2);
    // List 26 is made a destination key (group 2) before it gets device key 4, REC 10. List 24
    // needs no such step, as the layout already makes it a destination pair key.
    zeb36.keyList.SetFunctionGroup(26, 2);
    zeb36.keyList.SetAssignment1(26, 4);
    zeb36.defaultDestination.assignment1 = 0;
    const std::string text = zeb36.TextOf("P36");
    EXPECT_EQ(text, GoldenFor("zeb36-P36.txt", "P36"));

    CZeb36Editor reread;
    Attach(reread);
    reread.BuildKeyLayout();
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.defaultDestination.assignment1, 0);
    EXPECT_EQ(reread.keyList.GetAssignment1(24), 2);
    EXPECT_EQ(reread.TextOf("P36"), text);
}

TEST_F(CZeb36EditorTest, AnEmptyPanelWritesPlaceholdersAndItsTwoEmptyPairKeys)
{
    // Nothing has been assigned, so this is the text of the bare layout.
    const std::string text = zeb36.TextOf("P36");
    for (const char* section : {"[ROUTER_SOURCE_DEFINITIONS_START]", "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]"})
    {
        const std::vector<std::string> lines = DataLines(Section(text, section));
        ASSERT_EQ(lines.size(), 1u) << section;
        EXPECT_EQ(lines.front().size(), 88u);
    }
    const std::vector<std::string> keys = DataLines(Section(text, "[PANEL_KEY_FUNCTION_DEFINITIONS_START]"));
    ASSERT_EQ(keys.size(), 44u);
    // A pair key (group 13) without a device has its key number plus one in both last fields: 25
    // for key 24, 26 for key 25.
    EXPECT_EQ(keys[24], "024,  13,  25,  25");
    EXPECT_EQ(keys[25], "025,  13,  26,  26");
    // This section is left out altogether and gets no placeholder line.
    EXPECT_EQ(text.find("[VARC_MISC_DEFINITIONS_START]"), std::string::npos);
}

TEST_F(CZeb36EditorTest, TheSecondPanelAddsKeys100To143)
{
    CZeb36Editor zeb362;
    Attach(zeb362);
    // One class serves both models, so modelText has to be set before the layout is built: it is
    // what separates the 88 keys here from the 44 of a ZEB-36.
    zeb362.modelText = "ZEB-36-2";
    zeb362.BuildKeyLayout();
    zeb362.keyList.SetAssignment1(87, 1);
    const std::string text = zeb362.TextOf("P362");
    const std::vector<std::string> keys = DataLines(Section(text, "[PANEL_KEY_FUNCTION_DEFINITIONS_START]"));
    ASSERT_EQ(keys.size(), 88u);
    // List indexes 44 to 87 are written as key numbers 100 to 143, so list 87 is 87 - 44 + 100 =
    // 143. The third field, the function number, goes on counting as the list does.
    EXPECT_EQ(keys[44], "100,   1,  44,  -1");
    EXPECT_EQ(keys[87], "143,   1,  87,   1");

    // Lines for keys the model does not have are passed over without failing the text, and no such
    // key is added to the list.
    ASSERT_EQ(zeb36.ParseText(text), 1) << "a ZEB-36 has no keys 100 to 143 to fill";
    EXPECT_EQ(zeb36.keyList.GetFunctionGroup(43), 1);
    EXPECT_EQ(zeb36.keyList.FindButtonByKeyNumber(143), -1);
}

TEST_F(CZeb36EditorTest, AKeyWithoutALineBecomesFree)
{
    const std::string text = "[CONFIG_DEFINITION_DATA_START]\r\n[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n"
                             "004,   1,   4,  -1\r\n";
    // Reading a key section settles every key, not just those it names: a key without a line loses
    // its function from the layout and ends with group and number -1.
    ASSERT_EQ(zeb36.ParseText(text), 1);
    EXPECT_EQ(zeb36.keyList.GetFunctionGroup(0), -1) << "even a level key";
    EXPECT_EQ(zeb36.keyList.GetFunctionNumber(0), -1);
    EXPECT_EQ(zeb36.keyList.GetFunctionGroup(4), 1);
}

// Every model of the family names a device by its key on each level it is
// on, not by the router's input or output number there.
TEST_F(CZeb36EditorTest, DeviceLinesCarryTheDeviceKeyOnEveryLevelItIsOn)
{
    CZeb36Editor zeb362;
    CZeb64Editor zeb64;
    CZeb64Editor zeb128;
    CZeb64Editor zeb192;
    // The pairs only point at the editors above and at the fixture's zeb36. CZeb64Editor derives
    // from CZeb36Editor, which lets one list hold both.
    const std::pair<CZeb36Editor*, const char*> models[] = {
        {&zeb36, "ZEB-36"}, {&zeb362, "ZEB-36-2"}, {&zeb64, "ZEB-64"}, {&zeb128, "ZEB-128"}, {&zeb192, "ZEB-192"}};
    for (const auto& [editor, model] : models)
    {
        Attach(*editor);
        editor->modelText = model;
        editor->BuildKeyLayout();
        // The groups are set outright, 1 for a source key and 2 for a destination key, so the test
        // does not depend on what each model's layout puts on lists 4 and 5.
        editor->keyList.SetFunctionGroup(4, 1);
        editor->keyList.SetAssignment1(4, 0);
        editor->keyList.SetFunctionGroup(5, 2);
        editor->keyList.SetAssignment1(5, 2);
        const std::string text = editor->TextOf("P");
        // CAM 1 has device key 0 and is on two levels, so 0 stands in the first two level fields
        // and -1 in the others; MON 2 shows its key 2 in the same way.
        EXPECT_EQ(DataLines(Section(text, "[ROUTER_SOURCE_DEFINITIONS_START]")),
                  std::vector<std::string>{
                      "CAM    1,CM 1,0   ,0   ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  "})
            << model;
        EXPECT_EQ(DataLines(Section(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")),
                  std::vector<std::string>{
                      "MON    2,MN 2,2   ,2   ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  "})
            << model;
    }
}

// The face as the working view shows it: every function name of a key
// ("Protect / Lock", the pair keys' "Destination") keeps all its letters,
// on two lines or in a smaller font.
TEST_F(CZeb36EditorTest, FunctionNamesOnItsNarrowKeysKeepAllTheirLetters)
{
    // The recording page has 600 dots to the inch: the view of a 1400 by 900
    // window on a 96 dpi screen.
    constexpr int kWidth = 1070 * 600 / 96;
    // Both sizes multiply before they divide: 750 * 600 / 96 is 4687, while 600 / 96 taken first
    // would be cut to 6 and give only 4500.
    constexpr int kHeight = 750 * 600 / 96;
    RecordingPaintDevice page(kWidth, kHeight);
    QPainter painter(&page);
    zeb36.DrawPanel(painter, QRect(0, 0, kWidth, kHeight));
    for (const int index : {3, 24, 25})
    {
        const ButtonRect key = zeb36.keyList.GetButtonRect(index);
        QStringList texts;
        // Collects the pieces drawn on this key in drawing order. A piece exactly on the right or
        // top edge is not counted and one on the left or bottom edge is, so keys that touch never
        // share a piece.
        for (const RecordingPaintDevice::DrawnText& drawn : page.Texts())
            if (drawn.position.x() >= key.left && drawn.position.x() < key.right && drawn.position.y() > key.top &&
                drawn.position.y() <= key.bottom)
                texts << drawn.text;
        const int group = zeb36.keyList.GetFunctionGroup(index);
        // Keys of group 13 are numbered by their place on the panel, so their number is no use for
        // finding the name; it is looked up under 0.
        const int number = group == 13 ? 0 : zeb36.keyList.GetFunctionNumber(index);
        // Joining with a blank makes a name split over two lines equal to the whole name again,
        // provided no letter was cut off.
        EXPECT_EQ(texts.join(' ').toStdString(), functions.GetFunctionName(number, group)) << index;
    }
}

// A device picked in a tree for the next keypad key is refused with a
// message: the ZEB-36 text names no group on any keypad key.
TEST_F(CZeb36EditorTest, AKeypadKeyRefusesAPickedDeviceWithAMessage)
{
    for (const int index : {5, 6})
    {
        zeb36.keyList.SetFunctionGroup(index, 6);
        zeb36.keyList.SetFunctionNumber(index, index);
    }
    // The current key is list 5 and the next keypad key is list 6, which is why list 6 is the one
    // checked for an empty source group.
    zeb36.currentKey = 5;
    zeb36.AssignSource("CAM    1");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"CAM    1 is not put on the keypad key: the panel text names no "
                                       "group for this key, and a keypad key carries only such a "
                                       "group.\n"});
    EXPECT_EQ(zeb36.keyList.GetButtonText(6, 1), "");
}
