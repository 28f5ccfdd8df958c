/*
 * Declares the C interface for panel keys: functions that act on a key, functions that draw it,
 * and the constants they share. Every PANELFUNCTIONCommand function takes a panel, a button and a
 * state, and every PANELFUNCTIONStatus function takes a panel, a button and a panel number, so
 * that a key can hold one of each as function pointers. For generated lists the path runs from a
 * create key, which builds a page of range keys, to a select key, which opens its range as a page
 * of device keys.
 */
#ifndef PANEL_MENU_FUNCTIONS_KEYS_H
#define PANEL_MENU_FUNCTIONS_KEYS_H

/* The handlers of device, list, navigation and level keys and the drawing
 * operations they share. */

#include "panel.h"

#include <stdint.h>

#ifdef __cplusplus
/* Gives the functions C linkage, so that C++ callers look for the same symbol names that the C
   sources define. */
extern "C"
{
#endif

    /* DeviceLockTypeGet returns the values 1 and 2 of this set, or 0 for neither.
       PANELFUNCTIONStatusPreset tests only for LOCK_STATUS_LOCK and shows any other non-zero
       result as protected, so a further return value would appear there as protect. */
    enum lockStatusTypes
    {
        LOCK_STATUS_PROTECT = 1,
        LOCK_STATUS_LOCK = 2,
        LOCK_STATUS_ACTIVE = 50,
        LOCK_STATUS_PROTECT_ALT = 51,
        LOCK_STATUS_LOCK_ALT = 52
    };

    enum namePlacements
    {
        NAME_PLACEMENT_TOP = 4,
        NAME_PLACEMENT_BOTTOM = 5
    };

#define OP_MISC_DISABLE_CHECK_DEST 3

    /* ---- source and destination keys ---- */
    int DeviceStatusCheckDestination(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t varcIndex);
    int DeviceStatusCheckSource(const PANEL_LOGICAL_PANEL_DATA* panel, const MENUDATA_ROUTER_DEVICE_DATA* source,
                                uint16_t level);
    int DeviceStatusCheckSourceAltLevels(const PANEL_LOGICAL_PANEL_DATA* panel,
                                         const MENUDATA_ROUTER_DEVICE_DATA* source, uint16_t level);
    void SetLockStatusForButton(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button, uint16_t type,
                                uint16_t color);
    int SetDisabledStatusForButton(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button,
                                   uint16_t buttonNumber, int operation, uint16_t color);
    int DeviceStatusDestinationSourceGet(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination,
                                         MENUDATA_ROUTER_DEVICE_DATA* record);
    void DestinationStatusUpdateOptimized(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int force, int placement);
    /* The destination's lock (2) or protect (1) on its first level, else 0. */
    int DeviceLockTypeGet(const MENUDATA_ROUTER_DEVICE_DATA* destination);
    int PANELFUNCTIONCommandDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONStatusSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationTop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusSourceDestinationCombo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                  uint16_t panelNumber);
    int PANELFUNCTIONStatusSourceDestinationComboNoDestDisplay(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                               uint16_t panelNumber);
    int PANELFUNCTIONStatusLockProtect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);

    /* ---- level and preset-destination keys ---- */
    void GetRouterSourceText(char text[PANEL_TEXT8_SIZE], uint16_t destination, uint16_t level);
    /* The key's dataSourceLookupKey is the level number. At ROUTER_LEVELS or above the handler
       returns 0 and leaves the key undrawn, as does PANELFUNCTIONStatusRouterLevelBPS. */
    int PANELFUNCTIONStatusLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusRouterLevelBPS(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusPreset(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    /* Serves a key that knows only its position in a list: it resolves the position to a
       destination, then hands the key over to PANELFUNCTIONStatusPreset. */
    int PANELFUNCTIONStatusPresetSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);

    /* ---- navigation keys ---- */
    enum embeddedNavKeyTypes
    {
        /* The table in PfkEmbeddedKeyInsert maps the places left on a generated page to PAGE_UP,
           PAGE_DOWN and BACK and passes the value on to InsertStickyNAVKey. */
        EMBNAV_PAGE_UP = 0,
        EMBNAV_PAGE_DOWN = 1,
        EMBNAV_BACK = 2,
        EMBNAV_HOME = 3,
        EMBNAV_TAKE = 4,
        EMBNAV_CLEAR = 5,
        EMBNAV_LEVELS = 6
    };
#define UNIQID_RESERVE_SOFT_MENU_LEVEL 22

    int PANELFUNCTIONCommandNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONStatusNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONCommandMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONStatusMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                  uint16_t panelNumber);
    void UpdateTakeClearButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button);

    /* ---- generated lists ---- */
    enum treeDirections
    {
        /* Used as indexes into the two-row tables treeSelectKeys and softDeviceKeys, so the values
           must stay 0 and 1 and the rows must keep this order. */
        TREE_DIRECTION_SOURCE = 0,
        TREE_DIRECTION_DESTINATION = 1
    };

    /* Returns 0 once the new page is pushed, -1 when the master list is absent or the region has
       no place left for a range key, -2 or -3 when memory runs out and -4 when the push fails. The
       button must be a valid index, since it is used on menuArrayPtr without a check. */
    int PANELFUNCTIONDeviceTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int direction);
    /* Reads the list and the first entry index from the pressed key itself, so it suits only keys
       that carry such a range. */
    int PANELFUNCTIONDeviceTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int direction);
    /* Embedded navigation keys a generated list of this region ends with. */
    uint16_t PfkEmbeddedKeyCount(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t* sticky);
    /* The four tree commands return 0 whatever the builder reports, so a caller cannot learn from
       them that no page was opened. */
    int PANELFUNCTIONCommandSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONStatusSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                   uint16_t panelNumber);
    int PANELFUNCTIONStatusSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                   uint16_t panelNumber);
    /* Shows a missing list differently from a missing entry, whereas the destination handler below
       leaves the key blank for both. */
    int PANELFUNCTIONStatusGroupNameSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationByGroupNameSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                        uint16_t panelNumber);
    int PANELFUNCTIONStatusSourceByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                  uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                       uint16_t panelNumber);
    int PANELFUNCTIONStatusSourceSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                 uint16_t panelNumber);

#ifdef __cplusplus
}
#endif

#endif
