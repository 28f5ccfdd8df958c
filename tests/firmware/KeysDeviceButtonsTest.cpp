/*
 * Checks how destination, source and TAKE keys change their faces as the router's state changes.
 * Each test feeds in a router report or link state, lets the engine make three passes, and then
 * compares text or colours on the physical keys. The passes are needed because the keys are
 * redrawn by the running engine, not by a direct call to their handlers.
 */
#include "KeyFaceFixture.h"

#include "panel.h"
#include "panelBackground.h"
#include "panelDataManager.h"
#include "panelMenuFunctionsKeys.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <string>

namespace
{

// Menu 100 of the engine fixture: sources CAM1 (1) and CAM2 (2) on logical
// buttons 4 and 5, destinations MON1 (5) and MON2 (6) on buttons 6 and 7,
// all on levels 0 and 1.
constexpr uint16_t kSource1 = 4;
constexpr uint16_t kDest5 = 6;

using KeysDeviceButtonsTest = KeyFaceTest;

TEST_F(KeysDeviceButtonsTest, ADestinationKeyFollowsItsSourceAndItsLock)
{
    EXPECT_EQ(Line(kDest5, 0, 2), "MON1");
    Routed(5, 2);
    Passes(3);
    EXPECT_EQ(Line(kDest5, 0, 0), "CAM2");
    EXPECT_EQ(Line(kDest5, 0, 2), "MON1");
    ROUTER_RECV_LockStatus(5, 0x1, 0x1);
    Passes(3);
    // The lock text is on image 1, which the key flashes to, in the line where image 0 has the
    // destination's name.
    EXPECT_EQ(Line(kDest5, 1, 2), " <LOCK>");
}

TEST_F(KeysDeviceButtonsTest, ASourceKeyLightsWhenItFeedsTheActiveDestination)
{
    // The tap makes destination 5 active, and the source key's colour is judged against that
    // destination.
    Tap(0, kDest5);
    PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[0];
    ASSERT_EQ(panel->activeDestination, 5);
    PnlBgrndRouterLevelBPSactiveLevelToStatusSet(panel, 0);
    Routed(5, 1);
    PANEL_LogicalPanelUpdate(0);
    Passes(3);
    const PANEL_LOGICAL_MENU_BUTTON_DATA& source = panel->menuArrayPtr[kSource1];
    EXPECT_TRUE(Shows(kSource1, source.colorON));
    // CAM2 now feeds the destination in place of CAM1, so the same key has to go from its on
    // colour to its off colour.
    Routed(5, 2);
    PANEL_LogicalPanelUpdate(0);
    Passes(3);
    EXPECT_TRUE(Shows(kSource1, source.colorOFF));
}

TEST_F(KeysDeviceButtonsTest, TakeShowsRouterDownUntilTheLinkIsUpAndThenFollowsPendingTakes)
{
    // Logical button 1 becomes an embedded TAKE key.
    PANEL_LOGICAL_MENU_BUTTON_DATA& take = panelData.panels[0].menuArrayPtr[1];
    take.functionStatus = PANELFUNCTIONStatusMenuEmbeddedNavigation;
    take.functionCommand = PANELFUNCTIONCommandMenuEmbeddedNavigation;
    take.dataSourceLookupKey = EMBNAV_TAKE;
    // Cleared as for a freshly loaded key, since the button was already drawn with its former
    // function.
    take.updateState = 0;
    PnlBgrndSystemStatusRouterActiveSet(0);
    Passes(3);
    EXPECT_EQ(Line(1, 1, 0), " ROUTER");
    EXPECT_EQ(Line(1, 1, 2), "  DOWN");
    PnlBgrndSystemStatusRouterActiveSet(1);
    Passes(3);
    EXPECT_EQ(Line(1, 0, 0), "TAKE");
    EXPECT_TRUE(Shows(1, take.colorOFF));
    // The pending take is filed under this panel's id, and that alone turns the key from its off
    // colour to its on colour.
    PnlDataManagerPresetTakeAdd(panelData.panels[0].uniQID, 1, 5, 0x1, 0);
    PANEL_LogicalPanelUpdate(0);
    Passes(3);
    EXPECT_TRUE(Shows(1, take.colorON));
    PnlDataManagerPresetTakeClearAllByUniQID(panelData.panels[0].uniQID);
    PnlBgrndSystemStatusRouterActiveSet(0);
}

} // namespace
