/*
 * Drives the panel button setters for text, colour, font and ramp and reads the results back from
 * the menu model. A setter takes a logical panel and button, finds the physical key through the
 * mapping table and writes to that key's foreground or background. Info() and Key() then read key
 * 17 straight from the model, so a check covers the mapping as well as the write. The fixture
 * initialises the model before it maps the button. The mapping and colour tables are also tested
 * on their own, without the fixture.
 */
#include "menuManager.h"
#include "panelToMenu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace
{

constexpr uint16_t kPanel = 2;
constexpr uint16_t kButton = 9;
constexpr uint16_t kKey = 17;

// Logical button (2, 9) sits on physical key 17 of a 38-key panel.
class PanelToMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(MenuManagerInit(38), 0);
        // Both map setters take the key first, so the same (17, 2, 9) serves either direction. The
        // button setters start from the logical pair and return -1 when it leads to no key.
        ASSERT_EQ(PanelMapLtoPSet(kKey, kPanel, kButton), 0);
        ASSERT_EQ(PanelMapPtoLSet(kKey, kPanel, kButton), 0);
    }
    void TearDown() override { MenuManagerShutdown(); }

    static MENU_MANAGER_COMMAND_STRUCT Info(int line, int dest = MM_DEST_FG)
    {
        MENU_MANAGER_COMMAND_STRUCT info;
        // One struct carries both question and answer: btn, dest_fgbg and line select what to read
        // and the call fills in the rest. Zeroing it first keeps stack leftovers out of the
        // comparisons.
        std::memset(&info, 0, sizeof info);
        info.btn = kKey;
        info.dest_fgbg = uint16_t(dest);
        info.line = uint16_t(line);
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_EQ(MenuManagerButtonInfoGet(&info), 0);
        return info;
    }
    // Cuts text8 at len, which gives the text without its padding. Checks for a cleared line read
    // text8 up to its terminator instead and expect eight spaces.
    static std::string Text(const MENU_MANAGER_COMMAND_STRUCT& info) { return std::string(info.text8, info.len); }
    static const MENU_MANAGER_MENU_CMND_BTN& Key() { return MenuManagerModelGet()->displays[kKey].btn; }
};

TEST(PanelMap, EntriesAreRangeCheckedAndClearable)
{
    uint16_t panel = 0;
    uint16_t button = 0;
    uint16_t key = 0;
    EXPECT_EQ(PanelMapPtoLSet(128, 0, 0), -1);
    EXPECT_EQ(PanelMapPtoLSet(5, 16, 0), -2);
    EXPECT_EQ(PanelMapPtoLSet(5, 0, 128), -3);
    EXPECT_EQ(PanelMapLtoPSet(128, 0, 0), -1);
    EXPECT_EQ(PanelMapLtoPSet(5, 16, 0), -2);
    EXPECT_EQ(PanelMapLtoPSet(5, 0, 128), -3);

    ASSERT_EQ(PanelMapPtoLSet(5, 3, 4), 0);
    PANELMapPtoL(5, &panel, &button);
    EXPECT_EQ(panel, 3);
    EXPECT_EQ(button, 4);
    // 0xFFFF is accepted although panel 16 and button 128 are refused above: it is the value that
    // marks a key as unmapped.
    ASSERT_EQ(PanelMapPtoLSet(5, 0xFFFF, 0xFFFF), 0);
    PANELMapPtoL(5, &panel, &button);
    EXPECT_EQ(panel, 0xFFFF);
    EXPECT_EQ(button, 0xFFFF);
    PANELMapPtoL(300, &panel, &button);
    EXPECT_EQ(panel, 0xFFFF);

    ASSERT_EQ(PanelMapLtoPSet(6, 1, 1), 0);
    PANELMapLtoP(1, 1, &key);
    EXPECT_EQ(key, 6);
    // Here the key is the clearing value, so the pair (1, 1) that led to key 6 now leads to
    // 0xFFFF.
    ASSERT_EQ(PanelMapLtoPSet(0xFFFF, 1, 1), 0);
    PANELMapLtoP(1, 1, &key);
    EXPECT_EQ(key, 0xFFFF);
    PANELMapLtoP(16, 0, &key);
    EXPECT_EQ(key, 0xFFFF);
}

TEST(PanelColors, TableRowsAndOutOfRangeFallsBackToBlack)
{
    uint16_t r;
    uint16_t g;
    uint16_t b;
    EXPECT_EQ(MenuManagerColorGet(PB_ORANGE1, &r, &g, &b), 0);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{3, 2, 0}));
    EXPECT_EQ(MenuManagerColorGet(PB_BLU_GRN2_X, &r, &g, &b), 0);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 1, 3}));
    // Row 28 is outside the table. The call reports it with 1 but still sets the three outputs, so
    // a caller that ignores the result gets black.
    EXPECT_EQ(MenuManagerColorGet(28, &r, &g, &b), 1);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(PanelToMenuTest, SettersOnAnUnmappedButtonWriteNothing)
{
    // A copy of the whole model, so that a stray write to another key shows up as well as one to
    // key 17.
    const MENU_MANAGER_SCREEN_DATA before = *MenuManagerModelGet();
    EXPECT_EQ(PanelButtonBothSet(kPanel, 10, 0, "X", 1, 4, 7), -1);
    EXPECT_EQ(PanelButtonTextAdd(kPanel, 10, 0, "X", 1, 7), -1);
    EXPECT_EQ(PanelButtonColorSet(kPanel, 10, 4, 3), -1);
    EXPECT_EQ(PanelButtonRampSet(kPanel, 10, 0), -1);
    EXPECT_EQ(PanelButtonTextSet3Lines(15, 127, "A", 1, "B", 1, "C", 1, 2, 7), -1);
    EXPECT_EQ(std::memcmp(&before, MenuManagerModelGet(), sizeof before), 0);
}

TEST_F(PanelToMenuTest, BothSetClearsTheKeyAndWritesOneLineWithColour)
{
    // Background text is put there first so that the last check can show BothSet clearing the
    // background too, not just the foreground it writes.
    ASSERT_EQ(PanelButtonTextAddBackground(kPanel, kButton, 1, "BG", 2, 7), 0);
    ASSERT_EQ(PanelButtonBothSet(kPanel, kButton, 1, "HELLO", 5, PB_RED2, 0), 0);
    MENU_MANAGER_COMMAND_STRUCT top = Info(0);
    MENU_MANAGER_COMMAND_STRUCT middle = Info(1);
    EXPECT_EQ(std::string(top.text8), "        ");
    EXPECT_EQ(Text(middle), "HELLO");
    // The height depends on the font: the middle line is at 11 with font 0 but at 10 in the
    // three-line test, which ends up with font 7.
    EXPECT_EQ(middle.locY, 11);
    EXPECT_EQ(middle.font, 0);
    EXPECT_EQ((std::array<int, 4>{middle.colorRed, middle.colorGrn, middle.colorBlu, middle.intensity}),
              (std::array<int, 4>{3, 0, 0, 3}));
    EXPECT_EQ(Key().active_fgbg, MM_DEST_FG);
    EXPECT_EQ(std::string(Info(1, MM_DEST_BG).text8), "        ");
}

TEST_F(PanelToMenuTest, ThreeLinesPutTheSecondTextAtTheBottom)
{
    // The third text goes to the middle line, so from top to bottom the key reads A, C, B. Font
    // code 0xFFFE comes out as font 7.
    ASSERT_EQ(PanelButtonTextSet3Lines(kPanel, kButton, "A", 1, "B", 1, "C", 1, PB_GRN2, 0xFFFE), 0);
    EXPECT_EQ(Text(Info(0)), "A");
    EXPECT_EQ(Text(Info(1)), "C");
    EXPECT_EQ(Text(Info(2)), "B");
    EXPECT_EQ(Info(0).locY, 0);
    EXPECT_EQ(Info(1).locY, 10);
    EXPECT_EQ(Info(2).locY, 19);
    EXPECT_EQ(Info(2).font, 7);

    // The background has its own three lines, so A must still be on the foreground afterwards.
    // Writing it makes both sides active and sets the blink word to 2.
    ASSERT_EQ(PanelButtonTextSet3LinesBackground(kPanel, kButton, "D", 1, "E", 1, "F", 1, PB_WHITE, 7), 0);
    EXPECT_EQ(Text(Info(2, MM_DEST_BG)), "E");
    EXPECT_EQ(Info(0, MM_DEST_BG).colorBlu, 3);
    EXPECT_EQ(Text(Info(0)), "A");
    EXPECT_EQ(Key().blink, 2);
    EXPECT_EQ(Key().active_fgbg, MM_DEST_FG | MM_DEST_BG);
}

TEST_F(PanelToMenuTest, LengthLineAndFontAreBroughtIntoRange)
{
    ASSERT_EQ(PanelButtonTextAdd(kPanel, kButton, 7, "ABCDEFGHIJKL", 12, 42), 0);
    MENU_MANAGER_COMMAND_STRUCT top = Info(0);
    EXPECT_EQ(top.len, 8);
    EXPECT_EQ(Text(top), "ABCDEFGH");
    EXPECT_EQ(top.font, 7);
    ASSERT_EQ(PanelButtonTextAdd(kPanel, kButton, 2, "Q", 1, 5), 0);
    EXPECT_EQ(Info(2).locY, 19);
    EXPECT_EQ(Info(2).font, 5);
    // Font code 0xFFFD keeps the font the line already has, here the 5 set by the call before.
    ASSERT_EQ(PanelButtonTextAdd(kPanel, kButton, 2, "R", 1, 0xFFFD), 0);
    EXPECT_EQ(Info(2).font, 5);
}

TEST_F(PanelToMenuTest, ColourSetterIntensityCodes)
{
    ASSERT_EQ(PanelButtonColorSet(kPanel, kButton, PB_YELLOW2, 1), 0);
    EXPECT_EQ(Info(0).intensity, 1);
    // Colour 30 falls back to black, and 0xFFFD keeps the intensity of 1 from the previous call.
    // Code 0xFFFE below gives 3 instead, so the order of these calls matters.
    ASSERT_EQ(PanelButtonColorSet(kPanel, kButton, 30, 0xFFFD), 0);
    MENU_MANAGER_COMMAND_STRUCT info = Info(0);
    EXPECT_EQ((std::array<int, 4>{info.colorRed, info.colorGrn, info.colorBlu, info.intensity}),
              (std::array<int, 4>{0, 0, 0, 1}));
    ASSERT_EQ(PanelButtonColorSet(kPanel, kButton, PB_CYAN1, 0xFFFE), 0);
    EXPECT_EQ(Info(0).intensity, 3);
    ASSERT_EQ(PanelButtonColorSetBackGround(kPanel, kButton, PB_GRAY2, 0xFFFE), 0);
    EXPECT_EQ(Info(0, MM_DEST_BG).colorRed, 2);
    EXPECT_EQ(Key().active_fgbg, MM_DEST_FG | MM_DEST_BG);
}

TEST_F(PanelToMenuTest, CheckFontWritesOnlyOverTheStandardFont)
{
    ASSERT_EQ(PanelButtonTextAddWithCheckFont(kPanel, kButton, 1, "OK", 2, 7), 0);
    EXPECT_EQ(Text(Info(1)), "OK");
    EXPECT_EQ(PanelButtonTextAddWithCheckFont(kPanel, kButton, 3, "NO", 2, 7), -1);
    ASSERT_EQ(PanelButtonTextSet(kPanel, kButton, 0, "BIG", 3, 3), 0);
    EXPECT_EQ(PanelButtonTextAddWithCheckFont(kPanel, kButton, 1, "NO", 2, 7), -1);
    EXPECT_EQ(std::string(Info(1).text8), "        ");
}

TEST_F(PanelToMenuTest, RampTypesSetTheBlinkWord)
{
    // The cases run in order on one key, and the blink word carries over between them. Type 5
    // leaves the word as it finds it: 3 after type 0, but 0 after type 10.
    const struct
    {
        uint16_t type;
        uint16_t blink;
    } cases[] = {{0, 3}, {5, 3}, {1, 0x13}, {10, 0}, {5, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(PanelButtonRampSet(kPanel, kButton, c.type), 0);
        EXPECT_EQ(Key().blink, c.blink) << c.type;
    }
}

} // namespace
