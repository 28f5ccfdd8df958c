/*
 * Runs the panel engine inside the test process. Start builds the menu data and initialises the
 * menu manager, the router interface and the panel in that order; Key and Tap then queue button
 * events and run PANELProcess so that they take effect. TearDown undoes this in reverse, on top of
 * the menu data fixture.
 */
#include "PanelEngineFixture.h"

#include "menuManager.h"
#include "panel.h"
#include "panelConfig.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <cstdio>
#include <filesystem>

std::string PanelEngineConfigText()
{
    return ReadWholeFile(std::filesystem::path(varc_build::kFixturesDir) / "firmware" / "panel-engine.conf");
}

void PanelEngineTest::SetUp()
{
    MenuDataTest::SetUp();
}

void PanelEngineTest::TearDown()
{
    // googletest allows one stdout capture at a time, so one left open would break the next test
    // that captures.
    if (capturing_)
        Captured();
    if (started_)
    {
        PANELShutdown();
        MenuManagerShutdown();
        ROUTER_Shutdown();
    }
    MenuDataTest::TearDown();
}

void PanelEngineTest::Start()
{
    Start(PanelEngineConfigText());
}

void PanelEngineTest::Start(const std::string& configText)
{
    ASSERT_EQ(Build(configText), 1) << output_;
    ASSERT_EQ(verifyBits_, 0);
    ASSERT_EQ(MenuManagerInit(kKeys), 0);
    ASSERT_EQ(ROUTER_Init(), 0);
    started_ = true;
    // The flag is a global and may still be set from an earlier test.
    PANELRestartFlag = 0;
    PANELInit(kKeys);
    Passes(3);
}

void PanelEngineTest::Passes(int count)
{
    for (int i = 0; i < count; i++)
        PANELProcess();
}

void PanelEngineTest::Key(uint16_t panel, uint16_t button, uint16_t state)
{
    // A button for which the mapping writes no key is queued as PTM_UNMAPPED.
    uint16_t key = PTM_UNMAPPED;
    PANELMapLtoP(panel, button, &key);
    PANELButtonQue(panel, button, state, key, 0);
    Passes(2);
}

void PanelEngineTest::Tap(uint16_t panel, uint16_t button)
{
    Key(panel, button, 1);
    Key(panel, button, 0);
    Passes(2);
}

uint16_t PanelEngineTest::MenuId()
{
    return panelData.mdataPtrWeLoadedPanelMenu != nullptr ? panelData.mdataPtrWeLoadedPanelMenu->lookupID : 0;
}

std::string PanelEngineTest::TopText(uint16_t key)
{
    std::string text = MenuManagerModelGet()->displays[key].btn.data[0].line[0].text8;
    // For a text of blanks alone the search gives npos, and npos + 1 is 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void PanelEngineTest::Capture()
{
    // Text still buffered from before would otherwise end up in the capture.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    capturing_ = true;
}

std::string PanelEngineTest::Captured()
{
    std::fflush(stdout);
    capturing_ = false;
    return testing::internal::GetCapturedStdout();
}
