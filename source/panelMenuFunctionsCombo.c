/*
 * Draws keys that pair a source with a destination and keys that lock or protect the active
 * destination. A combo key looks up both devices, fills in its two labels once, and is then
 * coloured by whether the router currently feeds that source to that destination. A lock or
 * protect key takes its labels from a table and its colour from the router's lock and protect
 * masks. Both kinds treat updateState 0 in the button record as the request for first-time setup.
 */
#include "panelMenuFunctionsKeys.h"

#include "panelBackgroundLockProtect.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsPrivate.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <stdio.h>

#define PFK_COMBO_COLOR_TYPE 9
#define PFK_LP_COLOR_IDLE 2
#define PFK_LP_COLOR_LOCKED 32
#define PFK_LP_COLOR_UNLOCKED 14
#define PFK_LP_COLOR_PROTECTED 33
#define PFK_LP_COLOR_UNPROTECTED 15
#define PFK_LP_ACTIVE_MARK_COLOR 19
/* Highest valid key number; it bounds the lookup in lockProtectTexts, whose rows are indexed by
   key, so the two must change together. */
#define PFK_LP_KEY_MAX 5

/* Colour types of a combo key that does not (0) and does (1) route. */
static const uint16_t comboColors[2] = {9, 11};

/* ---- source/destination combo ---- */

static void PfkComboSetup(PANEL_LOGICAL_MENU_BUTTON_DATA* data, const MENUDATA_ROUTER_DEVICE_DATA* destination,
                          const MENUDATA_ROUTER_DEVICE_DATA* source, int noDestination)
{
    data->updateState = 1;
    ROUTER_StatusRequestQue((uint16_t)data->dataSourceLookupKey);
    /* A label already present in the button record wins over the device name, here for the source
       line and below for the destination line. */
    if (data->text8_2[0] == 0)
        PfkText8Set(data->text8_2, source != NULL ? PfkDeviceName(source, PfkFont(data)) : pfkBlank);
    if (data->text8_1[0] != 0)
        return;
    /* A missing destination must end up as a blank name, since destination->text8 is read below
       only when blankName is 0. */
    int blankName = destination == NULL;
    /* The variants part ways when parameter 1 is unset: the normal combo key then shows the
       destination name, the other one blanks it. Zero shows the name in both, any other set value
       blanks it in both. */
    if (noDestination)
        blankName = blankName || data->paramsPnl[1] != 0;
    else
        blankName = blankName || (data->paramsPnl[1] != PFK_PARAM_UNSET && data->paramsPnl[1] != 0);
    PfkText8Set(data->text8_1, blankName ? pfkBlank : destination->text8);
}

/* Compares on the destination's first active level alone; other levels may carry another source.
   The result is exactly 0 or 1 because the caller uses it as an index into comboColors. */
static int PfkComboRoutes(const MENUDATA_ROUTER_DEVICE_DATA* destination, const MENUDATA_ROUTER_DEVICE_DATA* source)
{
    uint16_t sources[ROUTER_LEVELS];
    /* The range check protects the array index below, and a non-zero router status means that
       sources cannot be relied on. */
    if (destination->activeLevelFirst >= ROUTER_LEVELS || ROUTER_Status(destination->varcIndex, sources) != 0)
        return 0;
    return sources[destination->activeLevelFirst] == source->varcIndex;
}

static int PfkComboStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int noDestination)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    if (data == NULL)
        return 0;
    uint16_t index = (uint16_t)panel->index;
    const MENUDATA_ROUTER_DEVICE_DATA* destination = MenuDataVARCGetDestinationPtr((uint16_t)data->dataSourceLookupKey);
    const MENUDATA_ROUTER_DEVICE_DATA* source = MenuDataVARCGetSourcePtr((uint16_t)data->paramsPnl[0]);
    int force = data->updateState == 0;
    if (force)
        PfkComboSetup(data, destination, source, noDestination);
    uint16_t font = PfkFont(data);
    /* Labels are redrawn on setup or when the router flags this destination as changed; the
       colours further down are refreshed on each call that has both devices. */
    if (force || ROUTER_DestChangedBitGet((uint16_t)data->dataSourceLookupKey))
    {
        uint16_t color = MenuDataSystemColorDefaultGet(PFK_COMBO_COLOR_TYPE);
        PanelButtonBothSet(index, button, PANEL_LINE_BOTTOM, data->text8_1, PFK_TEXT_LENGTH, color,
                           font == PFK_FONT_NARROW ? 0 : font);
        PanelButtonTextAdd(index, button, PANEL_LINE_TOP, data->text8_2, PFK_TEXT_LENGTH, font);
    }
    /* The labels are already drawn at this point, so a key with an unknown device still shows its
       text but gets no routing colour. */
    if (destination == NULL || source == NULL)
        return 0;
    int routes = PfkComboRoutes(destination, source);
    /* Parameter 3 holds the colour for a routed pair, parameter 4 for an unrouted one. A value
       above PFK_COLOR_MAX, for example, falls back to the system default of type 11 when routed
       and 9 when not. */
    uint32_t configured = data->paramsPnl[routes ? 3 : 4];
    uint16_t color =
        configured <= PFK_COLOR_MAX ? (uint16_t)configured : MenuDataSystemColorDefaultGet(comboColors[routes]);
    PanelButtonColorSet(index, button, color, PTM_INTENSITY_STANDARD_CODE);
    PanelButtonColorSetBackGround(index, button, color, PTM_INTENSITY_STANDARD_CODE);
    if (force)
        SetLockStatusForButton(panel, data, (uint16_t)DeviceLockTypeGet(destination), color);
    return 0;
}

int PANELFUNCTIONStatusSourceDestinationCombo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    return PfkComboStatus(panel, button, 0);
}

int PANELFUNCTIONStatusSourceDestinationComboNoDestDisplay(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                           uint16_t panelNumber)
{
    (void)panelNumber;
    return PfkComboStatus(panel, button, 1);
}

/* ---- lock and protect keys ---- */

static const char* const lockProtectTexts[PFK_LP_KEY_MAX + 1][2] = {{" LOCK   ", " DEST   "}, {"PROTECT ", "  DEST  "},
                                                                    {" CLEAR  ", "  DEST  "}, {"", ""},
                                                                    {"LOCK CLR", "TOGGLE  "}, {"PROT CLR", "TOGGLE  "}};

/* The key's colour type for the destination's masks; sets the active
 * mark when the key's state is on. */
static uint16_t PfkLockProtectColorType(uint32_t key, uint32_t locks, uint32_t protects, int* active)
{
    /* With locks 4 and protects 0, a lock key gets type 32 and is active, a protect key gets 15
       and is not, and a clear key gets 14. A bit on any level counts. */
    switch (key)
    {
    case PANEL_BACKGROUND_BTN_LP_LOCK:
    case PANEL_BACKGROUND_BTN_LP_TOGGLE_LOCK:
        *active = locks != 0;
        return locks != 0 ? PFK_LP_COLOR_LOCKED : PFK_LP_COLOR_UNLOCKED;
    case PANEL_BACKGROUND_BTN_LP_PROTECT:
    case PANEL_BACKGROUND_BTN_LP_TOGGLE_PROTECT:
        *active = protects != 0;
        return protects != 0 ? PFK_LP_COLOR_PROTECTED : PFK_LP_COLOR_UNPROTECTED;
    /* Keys without a state of their own leave the active flag at the caller's 0; their colour
       tells whether there is anything to clear. */
    default:
        return (locks | protects) != 0 ? PFK_LP_COLOR_UNLOCKED : PFK_LP_COLOR_IDLE;
    }
}

int PANELFUNCTIONStatusLockProtect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    /* The key indexes the text table, so out-of-range values are turned away before any lookup. */
    if (data == NULL || data->dataSourceLookupKey > PFK_LP_KEY_MAX ||
        data->dataSourceLookupKey == PANEL_BACKGROUND_BTN_LP_TOGGLE_LPC)
        return 0;
    uint32_t key = data->dataSourceLookupKey;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        PfkText8Set(data->text8_1, lockProtectTexts[key][0]);
        PfkText8Set(data->text8_2, lockProtectTexts[key][1]);
    }
    uint16_t index = (uint16_t)panel->index;
    uint16_t font = PfkFont(data);
    if (panel->activeDestinationPtr == NULL)
    {
        printf("###DBG LOCKS ACTIVE (BAD_DEST)\n");
        PfkDrawTopBottom(index, button, data->text8_1, data->text8_2, MenuDataSystemColorDefaultGet(PFK_LP_COLOR_IDLE),
                         font);
        return 0;
    }
    /* Start at zero so that a query that writes nothing reads as neither locked nor protected. */
    uint32_t locks = 0;
    uint32_t protects = 0;
    int active = 0;
    ROUTER_StatusLockProtect(panel->activeDestination, &locks, &protects);
    uint16_t color = MenuDataSystemColorDefaultGet(PfkLockProtectColorType(key, locks, protects, &active));
    PfkDrawTopBottom(index, button, data->text8_1, data->text8_2, color, font);
    /* Comes after the normal labels because it redraws the key with the first label on top and the
       active mark beneath. */
    if (active)
        SetLockStatusForButton(panel, data, LOCK_STATUS_ACTIVE, PFK_LP_ACTIVE_MARK_COLOR);
    return 0;
}
