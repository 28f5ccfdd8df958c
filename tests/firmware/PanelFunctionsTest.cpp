/*
 * Checks the functions behind the configurable keys, which are reached through a command table and
 * a status table indexed by function number. Most tests turn key 1 of the home menu into the
 * function wanted, call its command or status handler directly and look at the button, the queued
 * message or the text in the menu manager. Apart from Start, no engine passes are run, so queued
 * messages stay where a test can read them.
 */
#include "PanelEngineFixture.h"

#include "deviceData.h"
#include "panel.h"
#include "panelMenuFunctions.h"
#include "zebqj.h"

#include <cstring>
#include <set>
#include <string>

namespace
{

TEST(PanelFunctionTables, OnlyTheDocumentedSlotsAreEmpty)
{
    const std::set<int> noCommand = {1, 37, 40};
    const std::set<int> noStatus = {41, 43};
    for (int n = 0; n < PNL_FCN_MAX; n++)
    {
        // Compares both ways: a listed slot has to be empty and an unlisted one has to be filled.
        EXPECT_EQ(functionCommandTable[n] == nullptr, noCommand.count(n) == 1) << "command " << n;
        EXPECT_EQ(functionStatusTable[n] == nullptr, noStatus.count(n) == 1) << "status " << n;
    }
}

class PanelFunctionsTest : public PanelEngineTest
{
protected:
    void SetUp() override
    {
        PanelEngineTest::SetUp();
        Start();
    }

    // Logical button 1 of panel 0 (key 1) turned into a button of the
    // function, freshly loaded.
    static PANEL_LOGICAL_MENU_BUTTON_DATA& Button(int function, uint32_t key)
    {
        // The button is the live one in the loaded menu, so changes show up in the engine at once.
        // Clearing updateState makes the next status call treat it as not yet drawn, and the 0xFF
        // fill lets a test set just the parameters it needs.
        PANEL_LOGICAL_MENU_BUTTON_DATA& button = panelData.panels[0].menuArrayPtr[1];
        button.functionCommand = functionCommandTable[function];
        button.functionStatus = functionStatusTable[function];
        button.dataSourceLookupKey = key;
        button.updateState = 0;
        std::memset(button.paramsPnl, 0xFF, sizeof button.paramsPnl);
        std::memset(button.text8_1, 0, sizeof button.text8_1);
        return button;
    }

    static void Status(PANEL_LOGICAL_MENU_BUTTON_DATA& button) { button.functionStatus(&panelData.panels[0], 1, 0); }
};

TEST_F(PanelFunctionsTest, QueueingKeysHandTheirEventsToTheBackgroundMachine)
{
    // Pairs of function number and the operation code its key has to queue.
    const std::pair<int, uint16_t> cases[] = {
        {3, 8},   {5, 1},   {6, 2},   {7, 7},   {12, 4},  {13, 5},  {14, 13}, {15, 2},
        {16, 1},  {17, 18}, {18, 17}, {19, 21}, {20, 20}, {21, 15}, {22, 16}, {23, 6},
        {29, 19}, {33, 22}, {34, 23}, {35, 24}, {38, 25}, {39, 26}, {42, 27},
    };
    PANEL_BACKGROUND_MSG_STRUCT message{};
    for (const auto& [function, opCode] : cases)
    {
        Button(function, 9);
        // Press and release each have to queue a message. Reading it back right away keeps the
        // pairs apart, and the empty queue at the end shows that no handler added a second one.
        for (uint16_t state : {1, 0})
        {
            functionCommandTable[function](&panelData.panels[0], 1, state);
            ASSERT_EQ(PANEL_BackgroundProcMessageDeQue(&message), 1) << function;
            EXPECT_EQ(message.opCode, opCode) << function;
            EXPECT_EQ(message.state, state);
            EXPECT_EQ(message.btnPtr, &panelData.panels[0].menuArrayPtr[1]);
        }
    }
    EXPECT_EQ(PANEL_BackgroundProcMessageDeQue(&message), 0);
}

TEST_F(PanelFunctionsTest, ColoursComeFromTheParametersOrTheStatusColourDefaults)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& button = Button(PNL_FCN_SIMPLE_LABEL, 0);
    // Parameter 3 belongs to the ON colour and parameter 4 to the OFF colour. The 5 is used as it
    // is, while 28 is not accepted and OFF falls back to the default for the second status colour
    // passed in.
    button.paramsPnl[3] = 5;
    button.paramsPnl[4] = 28;
    ButtonColorDefaultsSet(&button, PSTAT_COLOR_SOURCE, PSTAT_COLOR_LOAD_MENU1);
    EXPECT_EQ(button.colorON, 5);
    EXPECT_EQ(button.colorOFF, MenuDataSystemColorDefaultGet(PSTAT_COLOR_LOAD_MENU1));
}

TEST_F(PanelFunctionsTest, AFiredSalvoShowsItsOnColourFor2500MsAcrossTheClockWrap)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& button = Button(PNL_FCN_SYSTEM_SALVO, 3);
    Status(button);
    EXPECT_EQ(button.updateState, 1);
    EXPECT_STREQ(button.text8_2, "  3     ");
    EXPECT_EQ(TopText(1), "SALVO");

    // Fire 400 ms before the 24-bit millisecond clock wraps.
    PANEL_BUTTON_COMMAND_STRUCT press{0, 1, 1, 1, 0};
    uint16_t key = 0;
    PANELMapLtoP(0, 1, &key);
    press.Pbutton = key;
    // The first press is there to learn the current clock from msecPressLast. The skew then moves
    // the clock to 0x1000000 - 400 = 16776816, and the second press is stamped there.
    PANELProcessKeypress(&panelData, &press);
    PANEL_ClockSkewAdd(0x1000000u - button.msecPressLast - 400u);
    PANELProcessKeypress(&panelData, &press);
    // State 2 stands for the ON colour being shown. After 2000 ms the clock has wrapped to about
    // 1600 and the state holds; 600 ms more makes 2600, past the 2500 ms limit, and it returns to
    // 1.
    button.updateState = 2;
    PANEL_ClockSkewAdd(2000);
    Status(button);
    EXPECT_EQ(button.updateState, 2);
    PANEL_ClockSkewAdd(600);
    Status(button);
    EXPECT_EQ(button.updateState, 1);

    // Salvo 200 is not configured, so the key says NO and has the same colour for on and off.
    PANEL_LOGICAL_MENU_BUTTON_DATA& none = Button(PNL_FCN_SYSTEM_SALVO, 200);
    Status(none);
    EXPECT_STREQ(none.text8_1, "NO      ");
    EXPECT_EQ(none.colorON, none.colorOFF);
}

TEST_F(PanelFunctionsTest, TheFrontPanelMessageKeyUsesTheLowFiveBitsOfItsParameter)
{
    std::snprintf(globalFrontPanelMesg, sizeof globalFrontPanelMesg, "%s", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    PANEL_LOGICAL_MENU_BUTTON_DATA& button = Button(PNL_FCN_FRONTPANEL_MSG, 0);
    // 33 & 31 is 1, and each step covers three characters: 1 starts at offset 3 and gives DEF, 2
    // starts at offset 6 and gives GHI.
    button.paramsPnl[0] = 33;
    Status(button);
    EXPECT_EQ(TopText(1), "DEF");
    button.paramsPnl[0] = 2;
    Status(button);
    EXPECT_EQ(TopText(1), "GHI");
}

TEST_F(PanelFunctionsTest, TheGangedActionKeySwitchesTheModeForTheWholePanel)
{
    // The lookup key selects the mode: 2 turns ganged on and 0 turns it off. The text keeps its
    // leading blank because TopText trims the end alone.
    PANEL_LOGICAL_MENU_BUTTON_DATA& button = Button(PNL_FCN_ACTION_DESTINAION, 2);
    button.functionCommand(&panelData.panels[0], 1, 1);
    EXPECT_EQ(PANEL_DestinationGangedProcess(5, 0, 0), 1);
    Status(button);
    EXPECT_EQ(TopText(1), " GANGED");
    button.dataSourceLookupKey = 0;
    button.functionCommand(&panelData.panels[0], 1, 1);
    EXPECT_EQ(PANEL_DestinationGangedProcess(5, 0, 0), 0);
}

TEST_F(PanelFunctionsTest, MaintenanceKeysLoadTheColourMenusIntoTheirRegion)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& button = Button(PNL_FCN_MAINT, 1);
    Status(button);
    EXPECT_EQ(TopText(1), "MENU");
    button.region = 0;
    EXPECT_EQ(button.functionCommand(&panelData.panels[0], 1, 1), 0);
    // A saved data ID other than PANEL_NONE marks a region that is showing something else for the
    // time being; going back restores the menu and clears the mark.
    EXPECT_NE(panelData.panels[0].regions[0].saveDataIDRgn, PANEL_NONE);
    EXPECT_EQ(PANEL_MenuOperationBack(0, 0), 1);
    EXPECT_EQ(panelData.panels[0].regions[0].saveDataIDRgn, PANEL_NONE);
}

TEST_F(PanelFunctionsTest, ARegionKeyShowsAConfiguredRegionInItsOwnRegionUntilBack)
{
    // No region 999 is configured, so the key is labelled accordingly and its command fails with
    // -1 without loading anything.
    PANEL_LOGICAL_MENU_BUTTON_DATA& missing = Button(PNL_FCN_LOAD_REGION, 999);
    missing.region = 0;
    Status(missing);
    EXPECT_EQ(TopText(1), "NO MENU");
    EXPECT_EQ(missing.functionCommand(&panelData.panels[0], 1, 1), -1);

    PANEL_LOGICAL_MENU_BUTTON_DATA& button = Button(PNL_FCN_LOAD_REGION, 401);
    button.region = 0;
    EXPECT_EQ(button.functionCommand(&panelData.panels[0], 1, 1), 0);
    // Region 401 puts the keys of menu 101 into region 0, so key 0 now loads 102. After going back
    // it loads 101 again, as on the home menu.
    EXPECT_EQ(panelData.panels[0].menuArrayPtr[0].dataSourceLookupKey, 102u);
    EXPECT_EQ(panelData.panels[0].menuArrayPtr[1].region, 0);
    EXPECT_STREQ(panelData.panels[0].menuArrayPtr[1].text8_1, "SUB1");
    EXPECT_EQ(PANEL_MenuOperationBack(0, 0), 1);
    EXPECT_EQ(panelData.panels[0].menuArrayPtr[0].dataSourceLookupKey, 101u);
}

} // namespace
