/*
 * Draws destination and source keys, and answers questions about what the router feeds where. On a
 * button's first status call a handler resolves its device, either from a fixed lookup key or from
 * a position in a filtered list, and caches it with texts and colours in the button record. Later
 * calls mostly recolour, and redraw destination text when the router flags a change. Highlighting
 * compares the key's device with the panel's active destination, which may be a real one or a
 * preset whose take is still pending.
 */
#include "panelMenuFunctionsKeys.h"

#include "panelConfig.h"
#include "panelDataManager.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsPrivate.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <stdio.h>
#include <string.h>

/* Used directly as a colour, whereas the PFK_STATUS_ numbers below are types that are first turned
   into a colour by the system defaults. */
#define PFK_COLOR_GANGED 20
#define PFK_COLOR_ACTIVE_MARK 19
#define PFK_STATUS_SOURCE 9
#define PFK_STATUS_DESTINATION 10
#define PFK_STATUS_BACKGROUND 19
#define PFK_STATUS_NO_ENTRY 38
/* Bits of a destination key's parameter 1: a value of 3 hides both the source and the name. */
#define PFK_OPTION_NO_SOURCE 1u
#define PFK_OPTION_NO_NAME 2u

/* ---- what the router says ---- */

int DeviceStatusCheckDestination(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t varcIndex)
{
    /* The type has to match as well, because with a preset destination active the same number does
       not mean the router destination. */
    return panel->activeDestination == varcIndex && panel->activeDestinationType == PFK_REAL_DESTINATION;
}

/* The per-level sources of the panel's active destination: the router's
 * for a real destination, the pending preset take's for a preset one. */
static int PfkActiveSources(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t sources[ROUTER_LEVELS])
{
    /* Returns 1 when the array is filled. After a 0 its contents are undefined, so callers must
       test the result before reading an element. */
    if (panel->activeDestinationType == PFK_REAL_DESTINATION)
        return ROUTER_Status(panel->activeDestination, sources) == 0;
    if (panel->activeDestinationType != PFK_PRESET_DESTINATION)
        return 0;
    uint16_t source = PFK_NONE;
    uint16_t type = 0;
    /* Passed by address: it goes in as the panel's destination levels, and the value held after
       the call decides which levels carry the source. */
    uint32_t levels = panel->activeLevelBitsDestination;
    if (PnlDataManagerPresetTakeGet(panel->uniQID, &source, panel->activeDestination, &levels, &type) < 0)
        return 0;
    /* With levels 0x5 and source 12, entries 0 and 2 become 12 and the rest PFK_NONE, so levels
       outside the take match no ordinary source. */
    for (int level = 0; level < ROUTER_LEVELS; level++)
        sources[level] = (levels & (1u << level)) ? source : PFK_NONE;
    return 1;
}

/* Tells whether the source feeds the active destination on this one level. No active destination,
   no source or a level out of range all count as no. */
int DeviceStatusCheckSource(const PANEL_LOGICAL_PANEL_DATA* panel, const MENUDATA_ROUTER_DEVICE_DATA* source,
                            uint16_t level)
{
    uint16_t sources[ROUTER_LEVELS];
    if (panel->activeDestinationPtr == NULL || source == NULL || level >= ROUTER_LEVELS)
        return 0;
    /* The short circuit matters: sources is read only after it has been filled. */
    return PfkActiveSources(panel, sources) && sources[level] == source->varcIndex;
}

/* Finds a source that feeds the active destination on some level other than the one asked about.
   With sources 7, 3, 7 on the first three levels, source 3 gives 1 for level 0, but 0 for level 1,
   where DeviceStatusCheckSource answers yes instead. */
int DeviceStatusCheckSourceAltLevels(const PANEL_LOGICAL_PANEL_DATA* panel, const MENUDATA_ROUTER_DEVICE_DATA* source,
                                     uint16_t level)
{
    uint16_t sources[ROUTER_LEVELS];
    if (panel->activeDestinationPtr == NULL || source == NULL || level >= ROUTER_LEVELS)
        return 0;
    if (!PfkActiveSources(panel, sources) || sources[level] == source->varcIndex)
        return 0;
    for (int other = 0; other < ROUTER_LEVELS; other++)
        if (sources[other] == source->varcIndex)
            return 1;
    return 0;
}

/* Copies the source record feeding the destination's first active level into the caller's record.
   The record is written only when 1 is returned; an unknown destination, a failed router query or
   an unknown source leaves it untouched. */
int DeviceStatusDestinationSourceGet(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination,
                                     MENUDATA_ROUTER_DEVICE_DATA* record)
{
    (void)panel;
    uint16_t sources[ROUTER_LEVELS];
    const MENUDATA_ROUTER_DEVICE_DATA* device = MenuDataVARCGetDestinationPtr(destination);
    if (device == NULL || device->activeLevelFirst >= ROUTER_LEVELS || ROUTER_Status(destination, sources) != 0)
        return 0;
    const MENUDATA_ROUTER_DEVICE_DATA* source = MenuDataVARCGetSourcePtr(sources[device->activeLevelFirst]);
    if (source == NULL)
        return 0;
    *record = *source;
    return 1;
}

/* Looks at the destination's first active level alone, and lock outranks protect. With first level
   2 the bit is 4: locks 4 and protects 4 give LOCK_STATUS_LOCK, while locks 1 and protects 0 give
   0 because that lock is on another level. */
int DeviceLockTypeGet(const MENUDATA_ROUTER_DEVICE_DATA* destination)
{
    uint32_t locks = 0;
    uint32_t protects = 0;
    if (destination == NULL || destination->activeLevelFirst >= ROUTER_LEVELS)
        return 0;
    ROUTER_StatusLockProtect(destination->varcIndex, &locks, &protects);
    uint32_t bit = 1u << destination->activeLevelFirst;
    if (locks & bit)
        return LOCK_STATUS_LOCK;
    return (protects & bit) ? LOCK_STATUS_PROTECT : 0;
}

/* ---- shared drawing ---- */

void SetLockStatusForButton(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button, uint16_t type,
                            uint16_t color)
{
    /* Destination keys keep the source name in text8_2, so it stays visible above a lock or
       protect mark; the active mark further down switches to the first label. */
    const char* top = button->text8_2;
    const char* mark;
    if (type == LOCK_STATUS_PROTECT || type == LOCK_STATUS_PROTECT_ALT)
    {
        mark = " <PROT> ";
    }
    else if (type == LOCK_STATUS_LOCK || type == LOCK_STATUS_LOCK_ALT)
    {
        mark = " <LOCK> ";
    }
    else if (type == LOCK_STATUS_ACTIVE)
    {
        mark = "<ACTIVE>";
        top = button->text8_1;
    }
    else
    {
        /* An unrecognised type leaves the key as drawn, so callers can pass the result of
           DeviceLockTypeGet without testing it first. */
        return;
    }
    /* The button must be an element of panel->menuArrayPtr, since its position comes from the
       pointer difference. That position is then converted to the button number used for drawing. */
    uint16_t number = PfkRegionButton(panel, (uint16_t)(button - panel->menuArrayPtr));
    PfkBackground((uint16_t)panel->index, number, top, mark, color, PfkFont(button));
}

int SetDisabledStatusForButton(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button,
                               uint16_t buttonNumber, int operation, uint16_t color)
{
    /* Returns 1 only when the disabled mark was drawn. Another operation, a key without a device
       or an enabled device gives 0 and leaves the display alone. */
    if (operation != OP_MISC_DISABLE_CHECK_DEST || button->deviceDataPtr == NULL || button->deviceDataPtr->enabled)
        return 0;
    PfkBackground((uint16_t)panel->index, buttonNumber, button->text8_2, "<DISABL>", color, PfkFont(button));
    return 1;
}

static int PfkPlacement(int placement)
{
    /* The configured mode overrides the handler's wish: 1 forces the name to the top, any other
       non-zero value to the bottom, and 0 keeps the placement passed in. */
    uint32_t mode = PanelConfig_GetDestNameLocationMode();
    if (mode == 1)
        return NAME_PLACEMENT_TOP;
    return mode != 0 ? NAME_PLACEMENT_BOTTOM : placement;
}

static uint16_t PfkDestinationColor(const PANEL_LOGICAL_PANEL_DATA* panel, const PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    uint16_t destination = (uint16_t)data->dataSourceLookupKey;
    /* While a preset or no destination is active, real destination keys stay in their off colour. */
    if (panel->activeDestinationType != PFK_REAL_DESTINATION)
        return data->colorOFF;
    if (panel->activeDestination == destination)
        return data->colorON;
    /* The active destination has already been handled, so the ganged colour marks further members
       of the panel's destination list. */
    return PnlDataManagerDestListFind(panel->uniQID, destination) > 0 ? PFK_COLOR_GANGED : data->colorOFF;
}

static void PfkSourceText(const PANEL_LOGICAL_MENU_BUTTON_DATA* data, char text[PANEL_TEXT8_SIZE], uint16_t font)
{
    uint16_t sources[ROUTER_LEVELS];
    const MENUDATA_ROUTER_DEVICE_DATA* device = data->deviceDataPtr;
    /* Blank first, so that each early return below leaves an empty source line instead of an old
       name. The caller must have checked that the key has a device. */
    PfkText8Set(text, pfkBlank);
    /* The unset value is ruled out before the bit test, otherwise its own bits would be read as
       options. */
    if (data->paramsPnl[1] != PFK_PARAM_UNSET && (data->paramsPnl[1] & PFK_OPTION_NO_SOURCE))
        return;
    if (device->activeLevelFirst >= ROUTER_LEVELS || ROUTER_Status(device->varcIndex, sources) != 0)
        return;
    const MENUDATA_ROUTER_DEVICE_DATA* source = MenuDataVARCGetSourcePtr(sources[device->activeLevelFirst]);
    if (source != NULL)
        PfkText8Set(text, PfkDeviceName(source, font));
}

/* Common redraw for the destination keys. With force set, or when the router flags this
   destination as changed, it rebuilds texts, colour and lock mark; otherwise it just sets the
   colours, which can change through a new selection on the panel without any router change. Setup
   must have run first, as the cached device and the on and off colours are used here. */
void DestinationStatusUpdateOptimized(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int force, int placement)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    uint16_t index = (uint16_t)panel->index;
    if (data == NULL)
        return;
    uint16_t font = PfkFont(data);
    if (data->deviceDataPtr == NULL)
    {
        /* A key without a device is blanked once, on the forced call; later calls have nothing to
           update. */
        if (force)
        {
            data->text8_1[0] = 0;
            data->text8_2[0] = 0;
            PfkDrawTopBottom(index, button, pfkBlank, pfkBlank, data->colorOFF, font);
        }
        return;
    }
    if (data->paramsPnl[1] != PFK_PARAM_UNSET && (data->paramsPnl[1] & PFK_OPTION_NO_NAME))
        PfkText8Set(data->text8_1, pfkBlank);
    placement = PfkPlacement(placement);
    uint16_t color = PfkDestinationColor(panel, data);
    /* The colour was worked out before this test because even the short path needs it. */
    if (!force && !ROUTER_DestChangedBitGet((uint16_t)data->dataSourceLookupKey))
    {
        PanelButtonColorSet(index, button, color, PTM_INTENSITY_STANDARD_CODE);
        PanelButtonColorSetBackGround(index, button, color, PTM_INTENSITY_STANDARD_CODE);
        return;
    }
    PfkSourceText(data, data->text8_2, font);
    /* The name line is not drawn in the narrow font; font 0 takes its place, while the source
       text, chosen to suit the font, keeps it when drawn at the bottom placement. */
    uint16_t nameFont = font == PFK_FONT_NARROW ? 0 : font;
    if (placement == NAME_PLACEMENT_TOP)
    {
        PfkDrawTopBottom(index, button, data->text8_1, data->text8_2, color, nameFont);
    }
    else
    {
        PanelButtonBothSet(index, button, PANEL_LINE_BOTTOM, data->text8_1, PFK_TEXT_LENGTH, color, nameFont);
        PanelButtonTextAdd(index, button, PANEL_LINE_TOP, data->text8_2, PFK_TEXT_LENGTH, font);
    }
    /* Last, because the mark is drawn over the finished key together with the source name. */
    SetLockStatusForButton(panel, data, (uint16_t)DeviceLockTypeGet(data->deviceDataPtr), color);
}

/* A destination key drawn while its panel waits in the background. */
static void PfkBackgroundMarker(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    if (panel->state != PANEL_STATE_BACKGROUND)
        return;
    /* Odd and even panel indexes get different patterns: index 3 shows dashes, index 4 equals
       signs. */
    const char* marker = (panel->index & 1) ? "--------" : "========";
    uint16_t color = MenuDataSystemColorDefaultGet(PFK_STATUS_BACKGROUND);
    PanelButtonTextAdd((uint16_t)panel->index, button, PANEL_LINE_MIDDLE, marker, PFK_TEXT_LENGTH,
                       PTM_FONT_STANDARD_CODE);
    PanelButtonColorSet((uint16_t)panel->index, button, color, PTM_INTENSITY_STANDARD_CODE);
}

/* ---- destination keys ---- */

static int PfkDestinationSetup(PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    /* The return value serves as the force flag of the redraw that follows, so a fresh key is
       drawn in full once and refreshed cheaply after that. */
    if (data->updateState != 0)
        return 0;
    data->updateState = 1;
    uint16_t destination = (uint16_t)data->dataSourceLookupKey;
    ROUTER_StatusRequestQue(destination);
    PfkText8Set(data->text8_2, " NO SRC");
    data->deviceDataPtr = MenuDataVARCGetDestinationPtr(destination);
    /* A label already set in the button record is kept; the device name fills in only when it is
       empty. */
    if (data->text8_1[0] == 0 && data->deviceDataPtr != NULL)
        PfkText8Set(data->text8_1, data->deviceDataPtr->text8);
    ButtonColorDefaultsSet(data, PFK_STATUS_DESTINATION, PFK_STATUS_DESTINATION);
    return 1;
}

int PANELFUNCTIONStatusDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    /* Setup must precede the redraw, which relies on the device and colours it caches. The
       background marker follows so that it lands on top of the redrawn key. */
    int first = PfkDestinationSetup(data);
    DestinationStatusUpdateOptimized(panel, button, first, NAME_PLACEMENT_BOTTOM);
    PfkBackgroundMarker(panel, button);
    return 0;
}

int PANELFUNCTIONStatusDestinationTop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    int first = PfkDestinationSetup(data);
    /* Differs from the plain destination key in asking for the name on top, which the configured
       mode may still override, and in drawing no background marker. */
    DestinationStatusUpdateOptimized(panel, button, first, NAME_PLACEMENT_TOP);
    return 0;
}

int PANELFUNCTIONStatusDestinationSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = NULL;
    (void)panelNumber;
    if (data == NULL)
        return 0;
    int first = data->updateState == 0;
    if (first)
    {
        data->updateState = 1;
        PfkText8Set(data->text8_2, " NO SRC");
        /* Cleared before the lookup, so a list position with no entry leaves the key without a
           device and the forced redraw blanks it. */
        data->dataSourceLookupKey = PFK_NONE;
        data->deviceDataPtr = NULL;
        /* The device comes from the key's position in a filtered list and is resolved once. After
           the list or stickyMenuIndex changes, updateState has to return to 0 or the key keeps its
           former device. */
        if (MenuDataVARCDeviceLookupThroughFilteredList(data->dataSource, data->stickyMenuIndex, &entry) == 1)
        {
            data->dataSourceLookupKey = entry->deviceDataPtr->varcIndex;
            data->deviceDataPtr = entry->deviceDataPtr;
            PfkText8Set(data->text8_1, entry->deviceDataPtr->text8);
            ROUTER_StatusRequestQue((uint16_t)data->dataSourceLookupKey);
        }
        ButtonColorDefaultsSet(data, PFK_STATUS_DESTINATION, PFK_STATUS_DESTINATION);
    }
    DestinationStatusUpdateOptimized(panel, button, first, NAME_PLACEMENT_BOTTOM);
    return 0;
}

int PANELFUNCTIONCommandDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    /* Acts on the press and ignores the release, so one key stroke opens the menu once, in the
       button's own region. */
    if (data != NULL && state == PFK_PRESS)
        PANEL_mdataDisplayMenu_DestinationActive(panel, data->region);
    return 0;
}

static void PfkActiveDestinationTexts(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    MENUDATA_ROUTER_DEVICE_DATA source;
    uint16_t sources[ROUTER_LEVELS];
    const MENUDATA_ROUTER_DEVICE_DATA* destination = panel->activeDestinationPtr;
    /* Stored even when null: the status handler compares this pointer with the panel's on its next
       call to detect a new active destination. */
    data->deviceDataPtr = panel->activeDestinationPtr;
    if (destination == NULL)
        return;
    PfkText8Set(data->text8_1, destination->text8);
    PfkText8Set(data->text8_2, pfkBlank);
    if (destination->activeLevelFirst >= ROUTER_LEVELS || ROUTER_Status(destination->varcIndex, sources) != 0)
        return;
    /* The lookup fills a local record, so the name has to be copied into the button before this
       function returns. */
    if (MenuDataVARCDeviceLookupByKey(MenuDataDevTableListGetSources(), sources[destination->activeLevelFirst],
                                      &source) == 1)
        PfkText8Set(data->text8_2, source.text8);
}

int PANELFUNCTIONStatusDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    int force = data->updateState == 0;
    if (force)
    {
        data->updateState = 1;
        PfkText8Set(data->text8_1, " NO DEST");
        PfkText8Set(data->text8_2, pfkBlank);
        data->deviceDataPtr = NULL;
        ButtonColorDefaultsSet(data, PFK_STATUS_DESTINATION, PFK_STATUS_DESTINATION);
    }
    /* Nothing is redrawn when the key is already set up, the router reports no change and the
       active destination is still the cached one. The pointer test catches a new selection that
       involves no router change. */
    if (!force && !ROUTER_DestChangedBitGet(panel->activeDestination) &&
        data->deviceDataPtr == panel->activeDestinationPtr)
        return 0;
    PfkActiveDestinationTexts(panel, data);
    uint16_t font = PfkFont(data);
    uint16_t index = (uint16_t)panel->index;
    /* Bottom placement is done by swapping the two texts. The off colour is used in both cases, as
       this key displays the selection and is not itself highlighted. */
    if (PfkPlacement(NAME_PLACEMENT_BOTTOM) == NAME_PLACEMENT_TOP)
        PfkDrawTopBottom(index, button, data->text8_1, data->text8_2, data->colorOFF, font);
    else
        PfkDrawTopBottom(index, button, data->text8_2, data->text8_1, data->colorOFF, font);
    return 0;
}

/* ---- source keys ---- */

int PANELFUNCTIONStatusSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    uint16_t font = PfkFont(data);
    uint16_t index = (uint16_t)panel->index;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        ButtonColorDefaultsSet(data, PFK_STATUS_SOURCE, PFK_STATUS_SOURCE);
        /* Parameter 1 is the colour for a source routed on another level. An out-of-range value
           becomes the off colour, so that state is then not shown; this needs colorOFF, hence the
           position after the colour setup. */
        if (data->paramsPnl[1] > PFK_COLOR_MAX)
            data->paramsPnl[1] = data->colorOFF;
        data->deviceDataPtr = MenuDataVARCGetSourcePtr((uint16_t)data->dataSourceLookupKey);
        if (data->deviceDataPtr == NULL)
        {
            PfkText8Set(data->text8_1, pfkBlank);
        }
        else if (!data->deviceDataPtr->enabled)
        {
            /* A disabled source loses its key and device, so the routing checks below fail and the
               key stays in its off colour. */
            data->dataSourceLookupKey = PFK_NONE;
            data->deviceDataPtr = NULL;
        }
        else if (data->text8_1[0] == 0)
        {
            PfkText8Set(data->text8_1, PfkDeviceName(data->deviceDataPtr, font));
        }
        /* Text is drawn here at setup; on a foreground panel later calls change just the colour. */
        PanelButtonTextSet(index, button, PANEL_LINE_TOP, data->text8_1, PFK_TEXT_LENGTH, font);
    }
    /* Off is the base, a match on another level replaces it, and a match on the level being shown
       has the last word. */
    uint16_t color = data->colorOFF;
    if (DeviceStatusCheckSourceAltLevels(panel, data->deviceDataPtr, panel->activeLevelToStatus))
        color = (uint16_t)data->paramsPnl[1];
    if (DeviceStatusCheckSource(panel, data->deviceDataPtr, panel->activeLevelToStatus))
        color = data->colorON;
    PanelButtonColorSet(index, button, color, PTM_INTENSITY_STANDARD_CODE);
    /* For a panel in the background the label is redrawn on every call in the background colour,
       with the marker added after it. */
    if (panel->state == PANEL_STATE_BACKGROUND)
    {
        PanelButtonBothSet(index, button, PANEL_LINE_TOP, data->text8_1, PFK_TEXT_LENGTH,
                           MenuDataSystemColorDefaultGet(PFK_STATUS_BACKGROUND), font);
        PfkBackgroundMarker(panel, button);
    }
    return 0;
}

static void PfkSourceSoftSetup(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t button)
{
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = NULL;
    uint16_t index = (uint16_t)panel->index;
    data->updateState = 1;
    ButtonColorDefaultsSet(data, PFK_STATUS_SOURCE, PFK_STATUS_SOURCE);
    /* Starts as an empty key; only an enabled list entry fills these again. */
    data->dataSourceLookupKey = PFK_NONE;
    data->deviceDataPtr = NULL;
    int found = MenuDataVARCDeviceLookupThroughFilteredList(data->dataSource, data->stickyMenuIndex, &entry);
    /* The result is tested first, so entry is not followed unless the lookup found something. A
       disabled device falls through to the blank key but keeps its normal colours. */
    if (found == 1 && entry->deviceDataPtr->enabled)
    {
        data->dataSourceLookupKey = entry->deviceDataPtr->varcIndex;
        data->deviceDataPtr = entry->deviceDataPtr;
        PfkText8Set(data->text8_1, PfkDeviceName(entry->deviceDataPtr, PfkFont(data)));
        PanelButtonTextSet(index, button, PANEL_LINE_TOP, data->text8_1, PFK_TEXT_LENGTH, PfkFont(data));
        return;
    }
    PfkText8Set(data->text8_1, pfkBlank);
    PanelButtonTextSet(index, button, PANEL_LINE_TOP, pfkBlank, PFK_TEXT_LENGTH, PfkFont(data));
    /* A negative result gets a colour of its own, distinct from the blank key of a disabled
       source. Both colours are made equal so that the key cannot appear highlighted. */
    if (found < 0)
    {
        uint16_t type = PanelConfig_GetKELCustom() != 0 ? 0 : PFK_STATUS_NO_ENTRY;
        data->colorOFF = MenuDataSystemColorDefaultGet(type);
        data->colorON = data->colorOFF;
    }
}

int PANELFUNCTIONStatusSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    if (data->updateState == 0)
        PfkSourceSoftSetup(panel, data, button);
    uint16_t color = data->colorOFF;
    /* An empty key skips the routing check and keeps the off colour, which setup may have replaced
       with the no-entry one. */
    if (data->dataSourceLookupKey != PFK_NONE &&
        DeviceStatusCheckSource(panel, data->deviceDataPtr, panel->activeLevelToStatus))
        color = data->colorON;
    PanelButtonColorSet((uint16_t)panel->index, button, color, PTM_INTENSITY_STANDARD_CODE);
    return 0;
}
