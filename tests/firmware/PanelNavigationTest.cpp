/*
 * Exercises menu navigation: pushing menus and region pages, going back and home, paging, locating
 * a panel and the automatic ways home. A push saves the current view on a stack, which back undoes
 * one step at a time and home empties; panelData.saveDataID leads to the saved views and is
 * PANEL_NONE when nothing is saved. A key event is first queued and changes the menu in a later
 * engine pass.
 */
#include "PanelEngineFixture.h"

#include "panel.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"

#include <chrono>
#include <string>
#include <thread>

namespace
{

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

MENUDATA_PANELMENU_HEADER* Menu(uint16_t id)
{
    MENUDATA_PANELMENU_HEADER* menu = nullptr;
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so needs a
    // void function.
    EXPECT_EQ(PANEL_PanelMenuLookupByKey(id, &menu), 1);
    return menu;
}

TEST_F(PanelEngineTest, LoadMenuKeysPushAndTheNavigationKeysGoBackAndHome)
{
    Start();
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(TopText(1), "HOME1");
    EXPECT_EQ(TopText(0), "SUB"); // the key that loads menu 101 shows its header

    Tap(0, 0);
    EXPECT_EQ(MenuId(), 101);
    EXPECT_EQ(TopText(1), "SUB1");
    Tap(0, 0);
    EXPECT_EQ(MenuId(), 102);
    EXPECT_EQ(TopText(1), "SUB2");

    Tap(kNavPanel, 1); // BACK
    EXPECT_EQ(MenuId(), 101);
    EXPECT_EQ(TopText(1), "SUB1");
    // Going down once more saves two levels again, so HOME has to undo more than the single step
    // BACK takes.
    Tap(0, 0);
    EXPECT_EQ(MenuId(), 102);
    Tap(kNavPanel, 0); // HOME
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(TopText(1), "HOME1");
    EXPECT_EQ(panelData.saveDataID, PANEL_NONE);
}

// The main loop sleeps its idle wait only when the engine owes nothing: a
// queued key and a loaded menu not yet drawn count as work, a settled panel
// does not (or the loop would never sleep).
TEST_F(PanelEngineTest, WorkIsPendingUntilALoadedMenuIsDrawn)
{
    Start();
    EXPECT_EQ(PANELWorkPending(), 0);
    uint16_t key = PTM_UNMAPPED;
    PANELMapLtoP(0, 0, &key);
    // The key is queued by hand because Tap() would run passes of its own before the pending work
    // could be read.
    PANELButtonQue(0, 0, 1, key, 0);
    EXPECT_EQ(PANELWorkPending(), 1);
    int passes = 0;
    // The limit of 10 passes turns an engine that never settles into a failed test instead of an
    // endless loop.
    for (; PANELWorkPending() != 0 && passes < 10; passes++)
        PANELProcess();
    EXPECT_LT(passes, 10);
    EXPECT_EQ(MenuId(), 101);
    EXPECT_EQ(TopText(1), "SUB1"); // drawn by the time nothing is pending
    Passes(3);
    EXPECT_EQ(PANELWorkPending(), 0);
}

TEST_F(PanelEngineTest, BackUnwindsTheRegionBeforeThePanelMenuThenReportsNothingLeft)
{
    Start();
    ASSERT_EQ(PANEL_PanelMenuLoadPush(Menu(101)), 0);
    MENUDATA_LOGICAL_REGION_ELEMENT pattern{};
    pattern.functionCommand = PANELFUNCTIONCommandNone;
    pattern.functionStatus = PANELFUNCTIONStatusNone;
    pattern.stickyLRE = LRE_NOT_STICKY;
    pattern.dataSourceLookupKey = 900;
    MENUDATA_LOGICALREGION_STRUCT* soft = nullptr;
    ASSERT_EQ(PANEL_LogicalRegionPageBuildSoft(&pattern, 3, &soft), 0);
    ASSERT_EQ(PANEL_LogicalRegionPageLoadPush(&panelData.panels[0], 0, soft, 0), 0);
    // The generated entries count up from the pattern's key, so the second button shows 900 + 1.
    EXPECT_EQ(panelData.panels[0].menuArrayPtr[1].dataSourceLookupKey, 901u);

    Capture();
    EXPECT_EQ(PANEL_MenuOperationBack(0, -1), 1);
    // BACK deletes the generated region page itself, so the test must not free soft afterwards.
    EXPECT_NE(Captured().find("SoftDelete(Rgn) Deleting RgnPtr"), std::string::npos);
    EXPECT_EQ(MenuId(), 101);
    EXPECT_EQ(panelData.panels[0].menuArrayPtr[0].dataSourceLookupKey, 102u);
    EXPECT_EQ(panelData.panels[0].regions[0].saveDataIDRgn, PANEL_NONE);
    EXPECT_EQ(PANEL_MenuOperationBack(0, -1), 1);
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(PANEL_MenuOperationBack(0, -1), 0);
    EXPECT_EQ(PANEL_MenuOperationBack(2, -1), 100);
}

TEST_F(PanelEngineTest, TheThirteenthPushFailsAndHomeRemovesAllTwelve)
{
    Start();
    for (int i = 0; i < PANEL_SAVE_STACK_MAX; i++)
        ASSERT_EQ(PANEL_PanelMenuLoadPush(Menu(101)), 0) << i;
    // Twelve saves fill the stack even though the same menu is pushed each time. The thirteenth
    // push returns -1 and leaves menu 101 showing; after HOME has freed the entries, a push works
    // again.
    EXPECT_EQ(PANEL_PanelMenuLoadPush(Menu(102)), -1);
    EXPECT_EQ(MenuId(), 101);
    Capture();
    EXPECT_EQ(PANEL_MenuOperationHome(0), PANEL_SAVE_STACK_MAX);
    EXPECT_NE(Captured().find("###DBG PNL_MenuOpHome(1) removed 12 items"), std::string::npos);
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(PANEL_PanelMenuLoadPush(Menu(102)), 0);
}

TEST_F(PanelEngineTest, HomeGivesUpOnABackThatKeepsFailingAndAsksForARestart)
{
    Start();
    panelData.saveDataID = 7; // names a free element: every pop fails
    Capture();
    PANEL_MenuOperationHome(0);
    std::string output = Captured();
    // HOME stops after 12 + 1 = 13 failed tries and raises the restart flag. The passes that
    // follow carry out the restart, after which the flag and the bad stack index are both reset.
    EXPECT_EQ(Count(output, "PNL_MenuOpBack Err 4"), static_cast<size_t>(PANEL_SAVE_STACK_MAX + 1));
    EXPECT_NE(output.find("PNL_Restart [PNL_MenuOpHome() BACK keeps failing]"), std::string::npos);
    EXPECT_EQ(PANELRestartFlag, 1);
    Passes(2);
    EXPECT_EQ(PANELRestartFlag, 0);
    EXPECT_EQ(panelData.saveDataID, PANEL_NONE);
    EXPECT_EQ(MenuId(), 100);
}

TEST_F(PanelEngineTest, PagingStopsAtBothEndsOfTheRegionMenu)
{
    Start();
    EXPECT_EQ(PANEL_MenuOperationPageUp(PANEL_ALL_PANELS, PANEL_REGION_MAX, 0), 0);
    Capture();
    EXPECT_EQ(PANEL_MenuOperationPageDown(PANEL_ALL_PANELS, PANEL_REGION_MAX, 0), -1);
    // The next page would begin at entry 8 of a menu whose 8 entries are numbered 0 to 7, so
    // nothing is loaded and page 0 stays.
    EXPECT_NE(Captured().find("PGDN(1) Bail Lpanel 0 wrkIdx 8 rgnCnt 8"), std::string::npos);
    EXPECT_EQ(panelData.panels[0].regions[0].page, 0);
    EXPECT_EQ(PANEL_MenuOperationPageUp(3, 9, 0), -255);
    EXPECT_EQ(PANELRestartFlag, 1);
}

TEST_F(PanelEngineTest, LocateShowsThePanelNameAndBackSwitchesItOff)
{
    Start();
    PanelConfig_SetPanelNameText("STUDIO-A-PANEL01", 0);
    ASSERT_EQ(PANEL_LocatePanel(1), 1);
    EXPECT_EQ(PANEL_LocatePanel(1), 0);
    const MENUDATA_LOGICALREGION_STRUCT* region =
        panelData.mdataPtrWeLoadedPanelMenu->Lpanels[0].LpanelPtr->regionLMPtrs[0];
    // The name is spread over the buttons three characters at a time from entry 8 onwards; the
    // four parts cover its first 12 characters.
    const char* parts[] = {"STU", "DIO", "-A-", "PAN"};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(std::string(region->entries[8 + i].text8_1, 3), parts[i]);
    EXPECT_EQ(PANEL_MenuOperationBack(0, -1), 1);
    EXPECT_EQ(PANEL_LocateActiveGet(), 0);
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(PANEL_LocatePanel(0), 0);
}

TEST_F(PanelEngineTest, AHomeFirstKeyGoesHomeAndShowsItsMenuFourPassesLater)
{
    Start();
    Tap(0, 0);
    ASSERT_EQ(MenuId(), 101);
    ASSERT_EQ(PANEL_PanelMenuLoadPush(Menu(100)), 0);
    Key(0, 2, 1); // the home-first key of menu 100, two passes
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(panelData.saveDataID, PANEL_NONE);
    // Going home and loading the key's menu are separate steps: the stack is empty after the
    // press, and menu 102 is then pushed with a saved level under it. The key is still down, so
    // its release plays no part.
    Passes(3);
    EXPECT_EQ(MenuId(), 102);
    EXPECT_NE(panelData.saveDataID, PANEL_NONE);
    Passes(1);
    EXPECT_EQ(PANEL_AutoHomeStateGet(), AUTO_HOME_STATE_IDLE);
    Key(0, 2, 0);
}

TEST_F(PanelEngineTest, AutoHomeWithAMissingMenuReturnsToIdle)
{
    Start();
    // Neither key finds a menu; the state after each failure shows that the processor does not
    // stay half way.
    EXPECT_EQ(PANEL_AutoHomeProcessor(2, 0, 0, 0), -1);
    EXPECT_EQ(PANEL_AutoHomeStateGet(), AUTO_HOME_STATE_IDLE);
    EXPECT_EQ(PANEL_AutoHomeProcessor(2, 999, 0, 0), -1);
    EXPECT_EQ(PANEL_AutoHomeStateGet(), AUTO_HOME_STATE_IDLE);
}

TEST_F(PanelEngineTest, ALoadMenuKeyForAMissingMenuPrintsAndChangesNothing)
{
    Start();
    EXPECT_EQ(TopText(3), "NO MENU");
    Capture();
    Tap(0, 3);
    EXPECT_NE(Captured().find("PFCLM(2) DIDN\"T find menuID 77\n"), std::string::npos);
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(panelData.saveDataID, PANEL_NONE);
}

TEST_F(PanelEngineTest, KeyEventsForMissingPanelsOrButtonsAreReportedAndDropped)
{
    Start();
    struct Case
    {
        uint16_t panel;
        uint16_t button;
        const char* line;
    };
    for (const Case& c : {Case{20, 0, "ProcKyPrs returned err -1"}, Case{5, 0, "ProcKyPrs returned err -2"},
                          Case{0, 8, "ProcKyPrs returned err -3"}})
    {
        Capture();
        // PANELButtonQue accepts the bad numbers; the refusal is printed when a pass takes the
        // event out, with a different code for each case.
        PANELButtonQue(c.panel, c.button, 1, 0, 0);
        Passes(1);
        EXPECT_NE(Captured().find(c.line), std::string::npos) << c.line;
    }
    EXPECT_EQ(MenuId(), 100);
}

TEST_F(PanelEngineTest, TheMenuTimeOutGoesHomeOnceUntilTheNextKey)
{
    Start();
    PanelConfig_SetMenuAutoTimeoutTimer(10, 0);
    PanelConfig_SetMenuAutoTimeoutAction(1, 0);
    PANELInit(kKeys);
    Tap(0, 0);
    ASSERT_EQ(MenuId(), 101);
    Capture();
    // 9 s is short of the 10 s set above, 9 + 2 = 11 s is past it. The next 11 s bring no second
    // HOME line, because the timer, once fired, waits for a key; the tap further down arms it
    // again.
    PANEL_ClockSkewAdd(9000);
    Passes(2);
    EXPECT_EQ(MenuId(), 101);
    PANEL_ClockSkewAdd(2000);
    Passes(2);
    EXPECT_EQ(MenuId(), 100);
    PANEL_ClockSkewAdd(11000);
    Passes(2);
    EXPECT_EQ(Count(Captured(), "###DBG_MENUTIMER DO HOME delta 11 seconds"), 1u);
    Tap(0, 0);
    ASSERT_EQ(MenuId(), 101);
    PANEL_ClockSkewAdd(11000);
    Passes(2);
    EXPECT_EQ(MenuId(), 100);
    PanelConfig_SetMenuAutoTimeoutTimer(0, 0);
}

} // namespace
