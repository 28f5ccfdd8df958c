/*
 * Turns logical buttons of panel 0 into keys of a chosen function and reads back what their
 * physical keys display. Make rewrites the engine's own button record, Draw calls the status
 * handler stored there, and Line, Flashes and Shows go through the panel map to the display model.
 * Call Make before Draw, or the button's previous handler runs.
 */
#include "KeyFaceFixture.h"

#include "menuManager.h"
#include "panelDataManager.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <cstring>

void KeyFaceTest::SetUp()
{
    PanelEngineTest::SetUp();
    Start();
}

void KeyFaceTest::TearDown()
{
    // Both clean-ups find their entries by the panel's id, so they run before the engine is torn
    // down.
    PnlDataManagerPresetTakeClearAllByUniQID(Panel()->uniQID);
    PnlDataManagerDestListRemoveAllByUniQID(Panel()->uniQID);
    PanelEngineTest::TearDown();
}

PANEL_LOGICAL_PANEL_DATA* KeyFaceTest::Panel()
{
    return &panelData.panels[0];
}

PANEL_LOGICAL_MENU_BUTTON_DATA& KeyFaceTest::Make(uint16_t button, int function, uint32_t key)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& data = Panel()->menuArrayPtr[button];
    data.functionCommand = functionCommandTable[function];
    data.functionStatus = functionStatusTable[function];
    data.dataSourceLookupKey = key;
    data.updateState = 0;
    data.deviceDataPtr = nullptr;
    // Setting every byte to 0xFF makes each parameter -1, the value that marks it unset.
    std::memset(data.paramsPnl, 0xFF, sizeof data.paramsPnl);
    std::memset(data.text8_1, 0, sizeof data.text8_1);
    std::memset(data.text8_2, 0, sizeof data.text8_2);
    return data;
}

void KeyFaceTest::Draw(uint16_t button)
{
    Panel()->menuArrayPtr[button].functionStatus(Panel(), button, 0);
}

uint16_t KeyFaceTest::Physical(uint16_t button)
{
    uint16_t key = PTM_UNMAPPED;
    PANELMapLtoP(0, button, &key);
    return key;
}

std::string KeyFaceTest::Line(uint16_t button, int image, int line)
{
    std::string text = MenuManagerModelGet()->displays[Physical(button)].btn.data[image].line[line].text8;
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool KeyFaceTest::Flashes(uint16_t button)
{
    return MenuManagerModelGet()->displays[Physical(button)].btn.blink != 0;
}

bool KeyFaceTest::Shows(uint16_t button, uint16_t color, int image)
{
    uint16_t rgb[3];
    // The display holds colour components, not an index, so the index is resolved first and all
    // three must match.
    MenuManagerColorGet(color, &rgb[0], &rgb[1], &rgb[2]);
    const uint16_t* shown = MenuManagerModelGet()->displays[Physical(button)].btn.data[image].statusColor;
    return shown[0] == rgb[0] && shown[1] == rgb[1] && shown[2] == rgb[2];
}

void KeyFaceTest::Routed(uint16_t destination, uint16_t source)
{
    uint16_t sources[ROUTER_LEVELS];
    for (auto& level : sources)
        level = source;
    // Every level is filled in, but the mask 0x3 has only bits 0 and 1 set, so just those two
    // levels are reported.
    ROUTER_RECV_RouterStatus(destination, sources, 0x3);
}

void KeyFaceTest::Activate(uint16_t destination)
{
    PANEL_LogicalPanelActiveDestintaionSet(Panel(), destination);
    Panel()->activeDestinationType = 1;
}
