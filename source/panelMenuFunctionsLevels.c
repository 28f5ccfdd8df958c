/*
 * Draws the keys that show one router level and the preset keys that show one destination. A
 * handler finds its button, does its one-time setup while updateState is 0, then works out text
 * and colour afresh from the panel's active destination, its level masks, the router status and
 * the waiting preset take. The normal face goes to PfkDrawTopBottom, and a key that flashes also
 * gets a second face through PfkBackground.
 */
#include "panelMenuFunctionsKeys.h"

#include "panelConfig.h"
#include "panelDataManager.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsPrivate.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <string.h>

#define PFK_LEVEL_COLOR_ACTIVE 11
#define PFK_LEVEL_COLOR_PENDING 12
#define PFK_LEVEL_COLOR_OFF 13
#define PFK_PRESET_COLOR_TYPE 36
#define PFK_NO_SOURCE_NAME " . . . ."

enum levelStates
{
    LEVEL_STATE_NONE = 0,
    LEVEL_STATE_DESTINATION,
    LEVEL_STATE_PENDING,
    LEVEL_STATE_CURRENT_SET
};

/* Fills text8_1 only when it is empty, so a label the key already has wins over the level's own
   name. */
static void PfkLevelName(PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    MENU_DATA_ROUTER_LEVEL_DATA level;
    if (data->text8_1[0] != 0)
        return;
    if (data->dataSourceLookupKey < ROUTER_LEVELS &&
        MenuDataVARCLevelLookup((uint16_t)data->dataSourceLookupKey, &level) >= 0)
        PfkText8Set(data->text8_1, level.text8);
    else
        PfkText8Set(data->text8_1, " NO LVL ");
}

/* The placeholder goes in first, so text is filled on every early return: a level out of range, a
   failed status call or a source number with no device. The range test must come before
   sources[level], since the array holds ROUTER_LEVELS entries. */
void GetRouterSourceText(char text[PANEL_TEXT8_SIZE], uint16_t destination, uint16_t level)
{
    uint16_t sources[ROUTER_LEVELS];
    PfkText8Set(text, PFK_NO_SOURCE_NAME);
    if (level >= ROUTER_LEVELS || ROUTER_Status(destination, sources) != 0)
        return;
    const MENUDATA_ROUTER_DEVICE_DATA* source = MenuDataVARCGetSourcePtr(sources[level]);
    if (source != NULL)
        PfkText8Set(text, source->text8);
}

/* The name of the source waiting in the panel's preset take on a level,
 * or none. */
static int PfkPendingSourceName(const PANEL_LOGICAL_PANEL_DATA* panel, uint32_t levels, char text[PANEL_TEXT8_SIZE])
{
    uint16_t source = PFK_NONE;
    uint16_t type = 0;
    /* A negative result means that no take is waiting. Both failure returns leave text unwritten,
       so the caller has to fill it. The call gets the address of the local copy of levels, so the
       caller's mask cannot change. */
    if (PnlDataManagerPresetTakeGet(panel->uniQID, &source, panel->activeDestination, &levels, &type) < 0)
        return 0;
    const MENUDATA_ROUTER_DEVICE_DATA* device = MenuDataVARCGetSourcePtr(source);
    if (device == NULL)
        return 0;
    PfkText8Set(text, device->text8);
    return 1;
}

static int PfkLevelState(const PANEL_LOGICAL_PANEL_DATA* panel, uint32_t bit)
{
    int state = LEVEL_STATE_NONE;
    /* A level outside the active destination's own levels is NONE, whatever the panel's masks say. */
    if (panel->activeDestinationPtr == NULL || (panel->activeDestinationPtr->activeLevelBits & bit) == 0)
        return state;
    /* Later tests override earlier ones: a bit set in all three masks ends as CURRENT_SET, one set
       in the first two as PENDING. */
    if (panel->activeLevelBitsDestination & bit)
        state = LEVEL_STATE_DESTINATION;
    if (panel->activeLevelBits_PendingTakes & bit)
        state = LEVEL_STATE_PENDING;
    if (panel->activeLevelBits_CurrentSet & bit)
        state = LEVEL_STATE_CURRENT_SET;
    return state;
}

int PANELFUNCTIONStatusLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL || data->dataSourceLookupKey >= ROUTER_LEVELS)
        return 0;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        PfkLevelName(data);
    }
    uint16_t level = (uint16_t)data->dataSourceLookupKey;
    /* One bit per level, as in the panel's masks: level 3 gives 0x8. */
    uint32_t bit = 1u << level;
    char top[PANEL_TEXT8_SIZE];
    uint16_t colorType = PFK_LEVEL_COLOR_OFF;
    int flashing = 0;
    switch (PfkLevelState(panel, bit))
    {
    case LEVEL_STATE_PENDING:
        colorType = PFK_LEVEL_COLOR_PENDING;
        if (!PfkPendingSourceName(panel, bit, top))
            PfkText8Set(top, pfkBlank);
        break;
    case LEVEL_STATE_CURRENT_SET:
        colorType = PFK_LEVEL_COLOR_PENDING;
        /* With no waiting source this state shows the dotted placeholder, where plain pending
           shows a blank. Both use the pending colour, but only this state sets flashing. */
        if (!PfkPendingSourceName(panel, bit, top))
            PfkText8Set(top, PFK_NO_SOURCE_NAME);
        flashing = 1;
        break;
    case LEVEL_STATE_DESTINATION:
        colorType = PFK_LEVEL_COLOR_ACTIVE;
        GetRouterSourceText(top, panel->activeDestination, level);
        break;
    default:
        PfkText8Set(top, PFK_NO_SOURCE_NAME);
        break;
    }
    /* Chosen before the lock test below can set flashing. A key that flashes only for a lock
       therefore keeps its top text on both faces, and just the bottom differs, with the level name
       on one and the lock text on the other. */
    const char* backgroundTop = flashing ? pfkBlank : top;
    const char* backgroundBottom = data->text8_1;
    uint32_t locks = 0;
    uint32_t protects = 0;
    if (panel->activeDestinationPtr != NULL)
        ROUTER_StatusLockProtect(panel->activeDestination, &locks, &protects);
    if (locks & bit)
    {
        flashing = 1;
        backgroundBottom = " <LOCK> ";
    }
    else if (protects & bit)
    {
        backgroundBottom = " <PROT> ";
    }
    uint16_t color = MenuDataSystemColorDefaultGet(colorType);
    uint16_t index = (uint16_t)panel->index;
    PfkDrawTopBottom(index, button, top, data->text8_1, color, PTM_FONT_STANDARD_CODE);
    if (flashing)
        PfkBackground(index, button, backgroundTop, backgroundBottom, color, PTM_FONT_STANDARD_CODE);
    return 0;
}

int PANELFUNCTIONStatusRouterLevelBPS(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL || data->dataSourceLookupKey >= ROUTER_LEVELS)
        return 0;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        PfkLevelName(data);
        ButtonColorDefaultsSet(data, PFK_LEVEL_COLOR_PENDING, PFK_LEVEL_COLOR_ACTIVE);
    }
    uint16_t level = (uint16_t)data->dataSourceLookupKey;
    uint32_t bit = 1u << level;
    uint16_t color;
    /* A level of the active destination takes one of three colours: the ON variant of the off type
       when its bit is missing from activeLevelBitsEnabled, colorON when it is the panel's
       activeLevelToStatus, and colorOFF otherwise. */
    if (panel->activeDestinationPtr != NULL && (panel->activeDestinationPtr->activeLevelBits & bit))
    {
        GetRouterSourceText(data->text8_2, panel->activeDestination, level);
        if ((panel->activeLevelBitsEnabled & bit) == 0)
            color = MenuDataSystemColorDefaultGetON(PFK_LEVEL_COLOR_OFF);
        else
            color = panel->activeLevelToStatus == level ? data->colorON : data->colorOFF;
    }
    else
    {
        PfkText8Set(data->text8_2, "<lvloff>");
        color = MenuDataSystemColorDefaultGet(PFK_LEVEL_COLOR_OFF);
    }
    uint16_t index = (uint16_t)panel->index;
    PfkDrawTopBottom(index, button, data->text8_2, data->text8_1, color, PTM_FONT_STANDARD_CODE);
    return 0;
}

static void PfkPresetNoDestination(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* data,
                                   uint16_t button, int first)
{
    /* Without a destination the face does not change, so it is drawn on the first call only. */
    if (!first)
        return;
    /* An empty text8_1 lets a later setup take the name from the device again. */
    data->text8_1[0] = 0;
    data->text8_2[0] = 0;
    uint16_t index = (uint16_t)panel->index;
    if (PanelConfig_GetKELCustom() != 0)
        PanelButtonBothSet(index, button, PANEL_LINE_BOTTOM, pfkBlank, PFK_TEXT_LENGTH,
                           MenuDataSystemColorDefaultGet(0), PTM_FONT_STANDARD_CODE);
    else
        PanelButtonBothSet(index, button, PANEL_LINE_BOTTOM, " NO DEST", PFK_TEXT_LENGTH, data->colorOFF,
                           PTM_FONT_STANDARD_CODE);
}

int PANELFUNCTIONStatusPreset(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    /* Taken before updateState is set, because PfkPresetNoDestination still needs to know whether
       this was the first call. */
    int first = data->updateState == 0;
    if (first)
    {
        data->updateState = 1;
        data->deviceDataPtr = MenuDataVARCGetDestinationPtr((uint16_t)data->dataSourceLookupKey);
        ROUTER_StatusRequestQue((uint16_t)data->dataSourceLookupKey);
        if (data->text8_1[0] == 0 && data->deviceDataPtr != NULL)
            PfkText8Set(data->text8_1, data->deviceDataPtr->text8);
        ButtonColorDefaultsSet(data, PFK_PRESET_COLOR_TYPE, PFK_PRESET_COLOR_TYPE);
    }
    const MENUDATA_ROUTER_DEVICE_DATA* destination = data->deviceDataPtr;
    if (destination == NULL)
    {
        PfkPresetNoDestination(panel, data, button, first);
        return 0;
    }
    /* Number and type must both match: the same number selected under another destination type
       leaves the key in colorOFF. */
    uint16_t color =
        panel->activeDestination == destination->varcIndex && panel->activeDestinationType == PFK_PRESET_DESTINATION
            ? data->colorON
            : data->colorOFF;
    /* Adds 1 for a waiting take and 2 for a lock or protect. A protected destination with a take
       waiting gives 3, so the second face has a blank top above the protect text. With 2 alone the
       top text stays, with 1 alone the name stays at the bottom, and with 0 no second face is
       drawn. */
    int state = 0;
    int lock = DeviceLockTypeGet(destination);
    const char* lockText = lock == LOCK_STATUS_LOCK ? " <LOCK> " : " <PROT> ";
    if (lock != 0)
        state |= 2;
    char top[PANEL_TEXT8_SIZE];
    uint16_t source = PFK_NONE;
    uint16_t type = 0;
    uint32_t levels = destination->activeLevelBits;
    if (PnlDataManagerPresetTakeGet(panel->uniQID, &source, destination->varcIndex, &levels, &type) >= 0)
    {
        const MENUDATA_ROUTER_DEVICE_DATA* device = MenuDataVARCGetSourcePtr(source);
        PfkText8Set(top, device != NULL ? device->text8 : " NO SRC ");
        state |= 1;
    }
    else
    {
        GetRouterSourceText(top, destination->varcIndex, destination->activeLevelFirst);
        /* Turns the dotted placeholder into a blank, so a preset key with no known source shows
           only its own name. */
        if (strcmp(top, PFK_NO_SOURCE_NAME) == 0)
            PfkText8Set(top, pfkBlank);
    }
    uint16_t index = (uint16_t)panel->index;
    PfkDrawTopBottom(index, button, top, data->text8_1, color, PTM_FONT_STANDARD_CODE);
    if (state == 2)
        PfkBackground(index, button, top, lockText, color, PTM_FONT_STANDARD_CODE);
    else if (state == 3)
        PfkBackground(index, button, pfkBlank, lockText, color, PTM_FONT_STANDARD_CODE);
    else if (state == 1)
        PfkBackground(index, button, pfkBlank, data->text8_1, color, PTM_FONT_STANDARD_CODE);
    return 0;
}

int PANELFUNCTIONStatusPresetSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = NULL;
    if (data == NULL || data->updateState != 0)
        return 0;
    /* Set first, so that a position with no list entry goes on as PFK_NONE instead of an old
       number. updateState stays 0 here, which makes PANELFUNCTIONStatusPreset run its full setup
       in the call below. */
    data->dataSourceLookupKey = PFK_NONE;
    if (MenuDataVARCDeviceLookupThroughFilteredList(data->dataSource, data->stickyMenuIndex, &entry) == 1)
        data->dataSourceLookupKey = entry->deviceDataPtr->varcIndex;
    /* Later draws through the key's own handler skip the list lookup. */
    data->functionStatus = PANELFUNCTIONStatusPreset;
    return PANELFUNCTIONStatusPreset(panel, button, panelNumber);
}
