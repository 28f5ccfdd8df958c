/*
 * Keeps the state of the logical panels in panelData and redraws them through their buttons'
 * status handlers. Loading a panel menu blanks the buttons, stores the key map, then fills each
 * region's slots from a page of menu entries; the map comes first because it decides how many
 * slots a region has and which button each slot is. Loads and state changes do not draw: they set
 * bits in panelUpdateBits and GOTO states, which PANELStatus turns into drawing over successive
 * calls. PANEL_PanelDataInit has to run before any menu is loaded, since it allocates the button
 * arrays.
 */
#include "panel.h"

#include "panelConfig.h"
#include "panelToMenu.h"
#include "panelBackground.h"
#include "panelMenuFunctionsKeys.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PANEL_UNIQID_FIRST 10000u
#define PANEL_UNIQID_RESERVED 100u
#define PANEL_COLOR_BG_DEFAULT PB_GRAY1
#define PANEL_COLOR_FG_DEFAULT PB_GRAY2
/* Bit 15 of panelUpdateBits asks for the navigation keys; the lower bits stand for logical panels
   by number, so panel 3 is 0x0008. */
#define PANEL_NAV_UPDATE_BIT 0x8000u
#define PANEL_ALL_UPDATE_BITS 0xFFFFu
#define PANEL_OPTION_PRESS_MASK 0x0003u
#define PANEL_SOFT_RESERVE_MIN 3
#define PANEL_SOFT_NAV_TYPE 2
#define PANEL_STATUS_COLOR_NAV 2
#define PANEL_FONT_CHECK 0xFFFEu

PANEL_DATA_STRUCT panelData;

static uint16_t panelUniQIDNext = PANEL_UNIQID_FIRST;

static const char blank8[PANEL_TEXT8_SIZE] = "        ";

static const char* const navDefaults[PANEL_NAVKEY_MAX][2] = {
    {"  HOME  ", "        "}, {"  PAGE  ", "  UP    "}, {"  CLEAR ", "        "}, {"  BACK  ", "        "},
    {"  PAGE  ", "  DOWN  "}, {"  TAKE  ", "        "}, {"  MORE  ", "        "}, {"  SOFT 1", "        "},
    {"  SOFT 2", "        "}, {"  SOFT 3", "        "}, {"  SOFT 4", "        "}, {"  SOFT 5", "        "},
    {"  SOFT 6", "        "}, {" RETURN ", "        "},
};

/* Status colour number per panelControlType. */
static const uint16_t controlTypeColors[] = {2, 2, 9, 10, 36, 11, 2, 17, 18, 9, 10};
/* Taken from the table itself, so the range check in PANEL_NavPanelGetColorByControlType follows
   when a type is added. */
#define CONTROL_TYPE_COLOR_COUNT (sizeof controlTypeColors / sizeof controlTypeColors[0])

/* PANEL_LogicalRegionFindFirstSoftButton recognises soft buttons by these handlers alone, so a new
   soft command has to be added here to be found. */
static const PANEL_FUNCTION_COMMAND softFunctions[] = {
    PANELFUNCTIONCommandSourceSoft,
    PANELFUNCTIONCommandDestinationSoft,
    PANELFUNCTIONCommandDestinationByGroupNameSelect,
    PANELFUNCTIONCommandGroupNameSourceSoft,
    PANELFUNCTIONCommandSourceByCategorySelect,
    PANELFUNCTIONCommandDestinationByCategorySelect,
    PANELFUNCTIONCommandPreset,
};

/* Copies a fixed PANEL_TEXT8_SIZE - 1 bytes without looking for a terminator, then ends the field
   itself. The source must be at least that long, which is why the labels in navDefaults are padded
   with blanks; longer text is cut. */
static void PanelText8Set(char* field, const char* text)
{
    memcpy(field, text, PANEL_TEXT8_SIZE - 1);
    field[PANEL_TEXT8_SIZE - 1] = 0;
}

/* ---- initialisation ---- */

static void PanelLogicalPanelReset(PANEL_LOGICAL_PANEL_DATA* panel, int16_t number)
{
    /* The array pointer is carried across the memset; otherwise the fresh allocation would be lost
       and the panel would count as having no buttons. */
    PANEL_LOGICAL_MENU_BUTTON_DATA* buttons = panel->menuArrayPtr;
    memset(panel, 0, sizeof *panel);
    panel->menuArrayPtr = buttons;
    panel->index = number;
    panel->state = PANEL_STATE_DISABLED;
    panel->color_BG.color = PANEL_COLOR_BG_DEFAULT;
    panel->color_FG.color = PANEL_COLOR_FG_DEFAULT;
    panel->saveDataID = PANEL_NONE;
    panel->activeDestination = PANEL_NONE;
    panel->activeDestinationType = PANEL_NONE;
    panel->activeSource = PANEL_NONE;
    panel->activeSourcePressed = PANEL_NONE;
    panel->activeLevelToStatus = PANEL_NONE;
    panel->activeRegion = PANEL_NONE;
    panel->uniQID = PANEL_NONE;
    panel->activeLevelBitsEnabled = PANEL_LEVELS_ALL;
    for (uint16_t r = 0; r < PANEL_REGION_MAX; r++)
        PANEL_RegionDataInit(&panel->regions[r], r);
}

/* Prepares every logical panel and returns -1 if an allocation failed, though the remaining panels
   are still set up. Each menuArrayPtr must be NULL or an earlier allocation on entry, because it
   is freed first; panelData meets this at start-up since static storage begins as zero. */
int PANEL_PanelDataInit(PANEL_DATA_STRUCT* data, uint16_t physicalKeys)
{
    int result = 0;
    if (physicalKeys > PANEL_BUTTON_MAX)
        physicalKeys = PANEL_BUTTON_MAX;
    for (int16_t i = 0; i < PANEL_LPANEL_MAX; i++)
    {
        PANEL_LOGICAL_PANEL_DATA* panel = &data->panels[i];
        /* A restart allocates afresh; the previous arrays go first. Every
         * panel gets room for the largest logical button number a map may
         * name, so that no map can reach past its array. */
        free(panel->menuArrayPtr);
        panel->menuArrayPtr = calloc(PANEL_BUTTON_MAX, sizeof *panel->menuArrayPtr);
        if (panel->menuArrayPtr == NULL)
        {
            printf("PDI(ERROR) pnl %d Error getting mem for menuArrayPtr %d btns\n", i, physicalKeys);
            result = -1;
        }
        PanelLogicalPanelReset(panel, i);
    }
    data->activeButtonsPhysical = physicalKeys;
    data->LpanelActive = 0;
    data->saveDataID = PANEL_NONE;
    data->LpanelActiveCount = 0;
    data->panelUpdateBits = 0;
    data->mdataPtrWeLoadedPanelMenu = NULL;
    memset(data->physicalButtonConfig, 0xFF, physicalKeys * sizeof data->physicalButtonConfig[0]);
    return result;
}

/* Setting the pointers to NULL lets this be called twice, and lets PANEL_PanelDataInit run again
   afterwards, since free accepts NULL. */
void PANEL_PanelDataShutdown(void)
{
    for (int i = 0; i < PANEL_LPANEL_MAX; i++)
    {
        free(panelData.panels[i].menuArrayPtr);
        panelData.panels[i].menuArrayPtr = NULL;
    }
}

/* Empties a region without touching the panel's buttons. Its slot count becomes 0, so a page
   loaded into it fills nothing until a map has given it buttons. */
void PANEL_RegionDataInit(PANEL_LOGICAL_MENU_REGION_DATA* region, uint16_t number)
{
    memset(region, 0, sizeof *region);
    region->index = number;
    region->page = PANEL_NONE;
    region->saveDataIDRgn = PANEL_NONE;
}

/* ---- buttons ---- */

static void PanelButtonBlank(PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    /* Gives a button its unassigned values. Both callers zero the struct first, so fields not
       named here, such as optionsPnl, are 0 afterwards. */
    PanelText8Set(button->text8_1, blank8);
    PanelText8Set(button->text8_2, blank8);
    PanelText8Set(button->text8_3, blank8);
    button->region = PANEL_NONE;
    button->regionIndex = PANEL_NONE;
    button->controlType = PANEL_CONTROL_NONE;
    button->functionCommand = PANELFUNCTIONCommandNone;
    button->functionStatus = PANELFUNCTIONStatusNone;
    button->dataSource = NULL;
    button->dataSourceLookupKey = MENUDATA_KEY_NONE;
    button->msecDisplayLast = PANEL_TIME_NONE;
    button->msecPressLast = PANEL_TIME_NONE;
    button->updateState = 0;
    button->deviceDataPtr = NULL;
    button->stickyPnl = PANEL_NONE;
    button->stickyMenuIndex = PANEL_NONE;
}

/* A logicalPanel below PANEL_LPANEL_MAX clears that panel alone; a larger number clears all of
   them. Panels without a button array are passed over. */
void PANEL_PanelMenuButtonDataClear(PANEL_DATA_STRUCT* data, uint16_t logicalPanel)
{
    for (uint16_t p = 0; p < PANEL_LPANEL_MAX; p++)
    {
        PANEL_LOGICAL_MENU_BUTTON_DATA* buttons = data->panels[p].menuArrayPtr;
        if ((logicalPanel < PANEL_LPANEL_MAX && p != logicalPanel) || buttons == NULL)
            continue;
        for (uint16_t b = 0; b < PANEL_BUTTON_MAX; b++)
        {
            memset(&buttons[b], 0, sizeof buttons[b]);
            PanelButtonBlank(&buttons[b]);
            buttons[b].indexPBtn = b;
        }
    }
}

/* ---- panel maps and panel menus ---- */

static int PanelMapElementStorable(const MENUDATA_PANELMAP_ELEMENT* element, uint16_t physicalKeys)
{
    /* These tests guard the array writes in PanelMapElementStore, which makes no checks of its
       own. Pbutton is held against the key count given at initialisation, the other values against
       fixed array sizes. A bad value drops this entry with a log line, and the rest of the map
       still loads. */
    if (element->Pbutton >= physicalKeys)
    {
        printf("MPIFT() skipping a mapping entry PB %x LP %d LB %d\n", element->Pbutton, element->Lpanel,
               element->Lbutton);
        return 0;
    }
    if (element->Lpanel >= PANEL_LPANEL_MAX || element->region >= PANEL_REGION_MAX ||
        element->regionIndex >= PANEL_BUTTON_MAX || element->Lbutton >= PANEL_BUTTON_MAX)
    {
        printf("MPIFT() skipping a mapping entry PB %x LP %d LB %d\n", element->Pbutton, element->Lpanel,
               element->Lbutton);
        return 0;
    }
    return 1;
}

/* Enters one key in the lookup tables of both directions, in its region's slot list and in
   physicalButtonConfig. A failed table write is only logged and the later steps still run. The
   element must already have passed PanelMapElementStorable. */
static void PanelMapElementStore(PANEL_DATA_STRUCT* data, const MENUDATA_PANELMAP_ELEMENT* element)
{
    int result = PanelMapPtoLSet(element->Pbutton, element->Lpanel, element->Lbutton);
    if (result != 0)
        printf("###DBG PMIFT(1) map pBtn %d LP %d LB %d result %d\n", element->Pbutton, element->Lpanel,
               element->Lbutton, result);
    result = PanelMapLtoPSet(element->Pbutton, element->Lpanel, element->Lbutton);
    if (result != 0)
        printf("###DBG PMIFT(2) map pBtn %d LP %d LB %d result %d\n", element->Pbutton, element->Lpanel,
               element->Lbutton, result);
    PANEL_LOGICAL_MENU_REGION_DATA* region = &data->panels[element->Lpanel].regions[element->region];
    region->buttonInRegion[element->regionIndex] = element->Lbutton;
    /* Slots are later read from 0 to buttonCountRegion - 1, so a map has to number regionIndex
       from 0 without gaps or repeats. Entries for slots 2, 0 and 1 give a count of 3 whatever
       their order. */
    region->buttonCountRegion++;
    panelBtnCfgData* config = &data->physicalButtonConfig[element->Pbutton];
    config->Lpanel = element->Lpanel;
    config->Lbutton = element->Lbutton;
    config->region = element->region;
    config->regionIndex = element->regionIndex;
}

/* Unmaps both directions before a new map is stored. The region counts must return to 0 here
   because PanelMapElementStore adds to them; a second map would otherwise count on top of the
   first. */
static void PanelMapTablesClear(PANEL_DATA_STRUCT* data)
{
    for (uint16_t key = 0; key < PTM_MAX_PHYSICAL; key++)
        PanelMapPtoLSet(key, PTM_UNMAPPED, PTM_UNMAPPED);
    for (uint16_t p = 0; p < PANEL_LPANEL_MAX; p++)
    {
        for (uint16_t b = 0; b < PANEL_BUTTON_MAX; b++)
            PanelMapLtoPSet(PTM_UNMAPPED, p, b);
        for (uint16_t r = 0; r < PANEL_REGION_MAX; r++)
        {
            data->panels[p].regions[r].buttonCountRegion = 0;
            data->panels[p].regions[r].stickyBtnCnt = 0;
            data->panels[p].regions[r].saveDataIDRgn = PANEL_NONE;
        }
    }
}

/* Replaces the whole key map and derives activeButtons and LpanelActiveCount from it. The contents
   of the buttons are left alone, so pages have to be loaded afterwards to fill the new slots. */
void PANEL_PanelMapLoadByPtr(PANEL_DATA_STRUCT* data, const MENUDATA_PANELMAP_HEADER* map)
{
    uint16_t counts[PANEL_LPANEL_MAX] = {0};
    PanelMapTablesClear(data);
    uint16_t elements = map->activeCount < MENUDATA_PANELMAP_MAX ? map->activeCount : MENUDATA_PANELMAP_MAX;
    for (uint16_t i = 0; i < elements; i++)
    {
        const MENUDATA_PANELMAP_ELEMENT* element = &map->entries[i];
        if (PanelMapElementStorable(element, data->activeButtonsPhysical))
            PanelMapElementStore(data, element);
        /* A key beyond the panel still counts towards its logical panel. */
        if (element->Lpanel < PANEL_LPANEL_MAX)
            counts[element->Lpanel]++;
    }
    data->LpanelActiveCount = 0;
    for (uint16_t p = 0; p < PANEL_LPANEL_MAX; p++)
    {
        /* Skipped entries can be included in this count, so the loops that run up to activeButtons
           also stop at PANEL_BUTTON_MAX. */
        data->panels[p].activeButtons = counts[p];
        if (counts[p] != 0)
            data->LpanelActiveCount++;
    }
}

/* Returns -1 for a null menu and 0 otherwise. Panel numbers out of range are skipped, and a
   logical panel that fails to load is logged while the others carry on. */
int PANEL_PanelMenuLoadByPtr(PANEL_DATA_STRUCT* data, MENUDATA_PANELMENU_HEADER* menu)
{
    if (menu == NULL)
    {
        puts("PMMALPTR Heh Stupid we can't load a null menu!!!");
        return -1;
    }
    PANEL_PanelMenuButtonDataClear(data, PANEL_ALL_PANELS);
    /* A menu without a map of its own is laid out on the map already in force. */
    if (menu->panelMapPtr != NULL)
        PANEL_PanelMapLoadByPtr(data, menu->panelMapPtr);
    uint16_t count = menu->activeCount < MENUDATA_LPANEL_MAX ? menu->activeCount : MENUDATA_LPANEL_MAX;
    for (uint16_t i = 0; i < count; i++)
    {
        uint16_t number = menu->Lpanels[i].LpanelIndex;
        if (number >= PANEL_LPANEL_MAX)
            continue;
        PANEL_LOGICAL_PANEL_DATA* panel = &data->panels[number];
        int result = PANEL_LogicalPanelLoad(panel, menu->Lpanels[i].LpanelPtr, 0);
        if (result != 0)
            printf("PMMALPTR load menu Page failed res %d\n", result);
        /* Has to follow PANEL_LogicalPanelLoad, which leaves a loaded panel in
           PANEL_STATE_BACKGROUND_GOTO. The first entry of the menu is the one brought up as
           active. */
        if (i == 0)
            panel->state = PANEL_STATE_ACTIVE_GOTO;
        PANEL_LogicalPanelUpdate(number);
        PANEL_LogicalPanelActiveDestinationClear(panel, 0);
    }
    data->mdataPtrWeLoadedPanelMenu = menu;
    return 0;
}

/* ---- logical panels and region pages ---- */

int PANEL_LogicalPanelLoad(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICALPANEL_STRUCT* menu, uint16_t page)
{
    (void)page;
    /* A missing button array calls for a restart, whereas a null menu just returns -1 and leaves
       the panel as it was. */
    if (panel->menuArrayPtr == NULL)
    {
        PANEL_RestartTheWholeThing("Pnl_LPLO(1)", 0, 0);
        return -1;
    }
    if (menu == NULL)
        return -1;
    int first = 1;
    for (uint16_t r = 0; r < PANEL_REGION_MAX; r++)
    {
        if (menu->regionLMPtrs[r] == NULL)
            continue;
        /* The active region becomes the lowest-numbered one whose first page loads. If region 0
           has no menu and regions 1 and 3 load, it is 1; if none loads, the earlier value stays. */
        if (PANEL_LogicalRegionPageLoad(panel, r, menu->regionLMPtrs[r], 0) == 0 && first)
        {
            panel->activeRegion = r;
            first = 0;
        }
    }
    panel->state = PANEL_STATE_BACKGROUND_GOTO;
    panel->mdataPtrWeLoadedLogicalPanel = menu;
    panel->uniQID = PANEL_UniQIDGet();
    PANEL_NavPanelButtonsDefaultSet(panel->navPanel);
    panel->anchorLogicalPanel = menu->anchorLogicalPanel;
    return 0;
}

/* Copies what the menu entry defines and resets the run-time fields, such as the display and press
   times. The fields indexPBtn, optionsPnl, stickyPnl and stickyMenuIndex are not touched and keep
   their old values unless the caller sets them. */
static void PanelButtonFromEntry(PANEL_LOGICAL_MENU_BUTTON_DATA* button, const MENUDATA_LOGICAL_REGION_ELEMENT* entry,
                                 uint16_t region, uint16_t slot)
{
    PanelText8Set(button->text8_1, entry->text8_1);
    PanelText8Set(button->text8_2, entry->text8_2);
    PanelText8Set(button->text8_3, entry->text8_3);
    button->region = region;
    button->regionIndex = slot;
    button->controlType = entry->controlType;
    button->functionCommand = entry->functionCommand;
    button->functionStatus = entry->functionStatus;
    button->dataSource = entry->dataSourceBase;
    button->dataSourceLookupKey = entry->dataSourceLookupKey;
    for (int i = 0; i < MENUDATA_PARAM_COUNT; i++)
        button->paramsPnl[i] = (uint32_t)entry->params[i];
    button->msecDisplayLast = PANEL_TIME_NONE;
    button->msecPressLast = PANEL_TIME_NONE;
    button->updateState = 0;
    button->deviceDataPtr = NULL;
}

/* An entry marked LRE_OPTION_PRESS_ON_LOAD acts as if its key were pressed and released when its
   page is filled. The mark is changed to LRE_OPTION_PRESS_DONE in the menu entry itself, not in
   the button, so showing the page again does not press it a second time. */
static void PanelPressOnLoad(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICAL_REGION_ELEMENT* entry, uint16_t region,
                             uint16_t slot, uint16_t button, int revector)
{
    if ((entry->optionsLRE & PANEL_OPTION_PRESS_MASK) != LRE_OPTION_PRESS_ON_LOAD)
        return;
    printf("###DBG PRESONLOAD(1) mdeTmp %p rgn %d rgnBtnIdx %d btnInRgn[idx] %d revector %d\n", (void*)entry, region,
           slot, button, revector);
    /* Gives key a defined value even if the lookup finds no physical key and writes nothing. */
    uint16_t key = PTM_UNMAPPED;
    PANELMapLtoP((uint16_t)panel->index, button, &key);
    printf("###DBG PRESONLOAD(2) Lpnl %d btnidx %d is LogicalPanelButton %d PHYbtn %d\n", panel->index, slot, button,
           key);
    PANELButtonQue((uint16_t)panel->index, button, 1, key, 0);
    PANELButtonQue((uint16_t)panel->index, button, 0, key, 0);
    entry->optionsLRE = (uint16_t)((entry->optionsLRE & ~PANEL_OPTION_PRESS_MASK) | LRE_OPTION_PRESS_DONE);
    printf("###DBG PRESONLOAD(3) optionLRE %d\n", entry->optionsLRE);
}

/* The range test comes first, so a slot number past the last entry may be asked about, as happens
   in PanelPageFillRest on a short page. */
static int PanelEntrySticky(const MENUDATA_LOGICALREGION_STRUCT* menu, uint16_t index)
{
    return index < menu->count && menu->entries[index].stickyLRE != LRE_NOT_STICKY;
}

/* Carries the state of one page load from slot to slot. The cursor is the next entry to take from
   the menu, menuIndex the number for the next ordinary button, which sticky keys do not use up,
   and slots the upper limit for the number of slots to fill. */
typedef struct
{
    PANEL_LOGICAL_PANEL_DATA* panel;
    uint16_t region;
    MENUDATA_LOGICALREGION_STRUCT* menu;
    uint16_t page;
    uint16_t slots;
    uint16_t cursor;
    uint16_t menuIndex;
    uint16_t filled;
} PANEL_PAGE_FILL;

/* Fills one slot from the entry it shows; returns the new number of slots
 * to fill. */
static uint16_t PanelPageFillSlot(PANEL_PAGE_FILL* fill, uint16_t k, uint16_t n)
{
    uint16_t number = fill->panel->regions[fill->region].buttonInRegion[k];
    PANEL_LOGICAL_MENU_BUTTON_DATA* button = &fill->panel->menuArrayPtr[number];
    /* A sticky entry owns the slot with its own index on every page. Where entry k is sticky, slot
       k shows it instead of the entry at the cursor. */
    int revector = PanelEntrySticky(fill->menu, k);
    MENUDATA_LOGICAL_REGION_ELEMENT* entry = &fill->menu->entries[revector ? k : fill->cursor];
    button->indexPBtn = k;
    PanelButtonFromEntry(button, entry, fill->region, k);
    button->optionsPnl = 0;
    PanelPressOnLoad(fill->panel, entry, fill->region, k, number, revector);
    button->optionsPnl = (uint16_t)(((entry->optionsLRE & LRE_OPTION_FULL_MENU_1) ? 1u : 0u) |
                                    ((entry->optionsLRE & LRE_OPTION_FULL_MENU_2) ? 2u : 0u));
    if (entry->stickyLRE == LRE_NOT_STICKY)
    {
        button->stickyPnl = PANEL_NONE;
        button->stickyMenuIndex = fill->menuIndex++;
        fill->cursor++;
        return n;
    }
    button->stickyPnl = k;
    button->stickyMenuIndex = k;
    /* On later pages a sticky key takes a slot without using an entry from the cursor, so the page
       needs one slot more. With ten entries, four slots and entry 0 sticky, page 2 starts at entry
       7 with n = 3; slot 0 repeats entry 0, n grows to 4, and entries 7, 8 and 9 fill slots 1 to
       3. */
    uint16_t grown = (uint16_t)(n + 1 < fill->slots ? n + 1 : fill->slots);
    /* On page 0 the cursor stands on entry k itself, so showing a sticky entry does use it up. */
    if (fill->page == 0)
    {
        fill->cursor++;
    }
    else if (fill->menu->rotatingData)
    {
        /* A rotating menu starts each page at entry 0, so the cursor has to step over its sticky
           entries as it does on page 0. */
        fill->cursor++;
        return grown;
    }
    else if (revector)
    {
        return grown;
    }
    else
    {
        /* Here the entry at the cursor is sticky but entry k is not. On later pages the cursor
           starts at or beyond the slot count, so this entry lies too far down the menu to own a
           slot. It is shown like an ordinary key and the cursor moves past it. */
        printf("###DBG_STICKY bad page4Stky page %d btnIdx %d\n", fill->page, k);
        button->stickyPnl = PANEL_NONE;
        fill->cursor++;
    }
    return n;
}

/* Handles the slots from first onwards, which the page's entries did not reach. With ten entries,
   four slots and entry 3 sticky, page 2 has entries 7, 8 and 9 in slots 0 to 2, and slot 3 gets
   entry 3 again here. Other slots are zeroed and blanked, so that no key of the previous page
   stays behind. */
static void PanelPageFillRest(PANEL_PAGE_FILL* fill, uint16_t first)
{
    PANEL_LOGICAL_MENU_REGION_DATA* region = &fill->panel->regions[fill->region];
    for (uint16_t s = first; s < fill->slots; s++)
    {
        PANEL_LOGICAL_MENU_BUTTON_DATA* button = &fill->panel->menuArrayPtr[region->buttonInRegion[s]];
        if (fill->page != 0 && PanelEntrySticky(fill->menu, s))
        {
            PanelButtonFromEntry(button, &fill->menu->entries[s], fill->region, s);
            button->stickyPnl = s;
            button->stickyMenuIndex = s;
            continue;
        }
        memset(button, 0, sizeof *button);
        PanelButtonBlank(button);
        button->indexPBtn = (uint16_t)(s - first);
        memset(button->paramsPnl, 0xFF, sizeof button->paramsPnl);
    }
}

/* Shows one page of menu in a region, counting pages from 0. It returns -1 before any button has
   changed if the arguments are unusable or the page starts beyond the last entry; an empty menu
   therefore fails even for page 0. The region keeps the menu pointer, so the menu must outlive its
   use there. */
int PANEL_LogicalRegionPageLoad(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region, MENUDATA_LOGICALREGION_STRUCT* menu,
                                uint16_t page)
{
    if (menu == NULL || region >= PANEL_REGION_MAX || panel->menuArrayPtr == NULL)
        return -1;
    PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    uint16_t slots = data->buttonCountRegion;
    uint16_t count = menu->entries == NULL ? 0 : menu->count;
    uint16_t limit = count < slots ? count : slots;
    uint16_t sticky = 0;
    /* Counting stops at the slot count, because an entry further down has no slot of its own to
       stick to. */
    for (uint16_t i = 0; i < limit; i++)
        sticky = (uint16_t)(sticky + PanelEntrySticky(menu, i));
    uint32_t perPage = (uint32_t)(slots - sticky);
    /* With ten entries, four slots and one sticky entry there are three ordinary keys per page:
       page 1 starts at 1 + 3 = 4, page 2 at 7, and page 3 at 10, which is refused. The sum is done
       in 32 bits because page 20000 with four keys per page is 80000, which would wrap to 14464 in
       16 bits and might pass the check. */
    uint32_t cursor = (page == 0 || menu->rotatingData) ? 0 : sticky + (uint32_t)page * perPage;
    if (cursor >= count)
    {
        printf("###DBG PNL_LRLD(err1) wrkIdx %d mdCount %d\n", (int)cursor, count);
        return -1;
    }
    data->stickyBtnCnt = sticky;
    PANEL_PAGE_FILL fill = {panel, region, menu, page, slots, (uint16_t)cursor, (uint16_t)(page * perPage), 0};
    uint16_t n = (uint16_t)(count - cursor < slots ? count - cursor : slots);
    uint16_t k = 0;
    /* The cursor test is needed besides n, since sticky keys can raise n. On page 1 of a rotating
       menu with three entries, one of them sticky, and four slots, n becomes 4, but the loop has
       to end after the third entry. */
    for (; k < n && fill.cursor < count; k++)
        n = PanelPageFillSlot(&fill, k, n);
    PanelPageFillRest(&fill, k);
    data->mdataPtrWeLoadedRegion = menu;
    data->page = page;
    PANEL_LogicalPanelUpdate((uint16_t)panel->index);
    return 0;
}

/* ---- generated pages ---- */

int PANEL_LogicalRegionPageBuildSoft(MENUDATA_LOGICAL_REGION_ELEMENT* pattern, uint16_t count,
                                     MENUDATA_LOGICALREGION_STRUCT** region)
{
    /* The caller receives both allocations through *region, which is written only on success. The
       results -1 and -2 tell which of the two allocations failed; after -2 the first has already
       been released. */
    MENUDATA_LOGICALREGION_STRUCT* menu = calloc(1, sizeof *menu);
    if (menu == NULL)
        return -1;
    /* At least one element is requested because calloc may return NULL for a size of zero, which
       would be taken for a failure. */
    menu->entries = calloc(count ? count : 1, sizeof *menu->entries);
    if (menu->entries == NULL)
    {
        free(menu);
        return -2;
    }
    menu->count = count;
    menu->dataIsSoft_mdRgn = 1;
    /* The last entry is set aside for a navigation key if there are three or more and
       PanelConfig_GetKELCustom returns 0. A count of 8 then gives seven copies, and entry 7
       becomes the key. */
    int reserve = PanelConfig_GetKELCustom() == 0 && count >= PANEL_SOFT_RESERVE_MIN;
    uint16_t copies = (uint16_t)(reserve ? count - 1 : count);
    for (uint16_t i = 0; i < copies; i++)
    {
        MENUDATA_LOGICAL_REGION_ELEMENT* entry = &menu->entries[i];
        entry->LbuttonIndex = i;
        entry->dataSourceBase = pattern->dataSourceBase;
        entry->dataSourceLookupKey = pattern->dataSourceLookupKey;
        entry->controlType = pattern->controlType;
        entry->functionCommandType = pattern->functionCommandType;
        entry->functionStatusType = pattern->functionStatusType;
        entry->functionCommand = pattern->functionCommand;
        entry->functionStatus = pattern->functionStatus;
        entry->stickyLRE = pattern->stickyLRE;
        memcpy(entry->params, pattern->params, sizeof entry->params);
        /* The caller's pattern itself is advanced, so a second build from it carries on where this
           one stopped. Starting at 40, seven copies take 40 to 46 and leave 47 in the pattern.
           PANEL_NONE is not counted up. */
        if (pattern->dataSourceLookupKey != PANEL_NONE)
            pattern->dataSourceLookupKey++;
    }
    if (reserve)
        InsertStickyNAVKey(copies, &menu->entries[copies], PANEL_SOFT_NAV_TYPE);
    *region = menu;
    return 0;
}

/* Turns entry into an embedded navigation key. The navType travels in dataSourceLookupKey, where 0
   to 2 are kept and anything higher becomes 2. Being sticky, the key stays in place on every page
   as long as its index lies within the region's slots. */
void InsertStickyNAVKey(uint16_t slot, MENUDATA_LOGICAL_REGION_ELEMENT* entry, uint16_t navType)
{
    entry->LbuttonIndex = slot;
    entry->dataSourceBase = NULL;
    entry->dataSourceLookupKey = navType < 3 ? navType : 2;
    entry->controlType = PANEL_CONTROL_GENERAL;
    entry->functionCommandType = PNL_FCN_MENU_EMBEDDED_NAVIGATION;
    entry->functionStatusType = PNL_FCN_MENU_EMBEDDED_NAVIGATION;
    entry->functionCommand = PANELFUNCTIONCommandMenuEmbeddedNavigation;
    entry->functionStatus = PANELFUNCTIONStatusMenuEmbeddedNavigation;
    entry->stickyLRE = LRE_STICKY;
    entry->optionsLRE = 0;
    memset(entry->params, 0xFF, sizeof entry->params);
    memset(entry->text8_1, 0, sizeof entry->text8_1);
    memset(entry->text8_2, 0, sizeof entry->text8_2);
    memset(entry->text8_3, 0, sizeof entry->text8_3);
}

/* Carries the sticky keys now shown in the button's region over to menu, each at the same slot
   number. The result counts all sticky keys of the region, including those past the end of menu,
   which are not copied. With a NULL menu nothing is written, so the call merely counts. */
int PANEL_LogicalRegionStickyControlsCopy(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICALREGION_STRUCT* menu,
                                          uint16_t button)
{
    if (panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX)
        return 0;
    uint16_t number = panel->menuArrayPtr[button].region;
    if (number >= PANEL_REGION_MAX)
        return 0;
    const PANEL_LOGICAL_MENU_REGION_DATA* region = &panel->regions[number];
    int copied = 0;
    for (uint16_t i = 0; i < region->buttonCountRegion; i++)
    {
        const PANEL_LOGICAL_MENU_BUTTON_DATA* source = &panel->menuArrayPtr[region->buttonInRegion[i]];
        if (source->stickyPnl == PANEL_NONE)
            continue;
        copied++;
        if (menu == NULL || i >= menu->count)
            continue;
        MENUDATA_LOGICAL_REGION_ELEMENT* entry = &menu->entries[i];
        entry->dataSourceBase = source->dataSource;
        entry->dataSourceLookupKey = source->dataSourceLookupKey;
        entry->controlType = source->controlType;
        entry->functionCommand = source->functionCommand;
        entry->functionStatus = source->functionStatus;
        for (int p = 0; p < MENUDATA_PARAM_COUNT; p++)
            entry->params[p] = (int32_t)source->paramsPnl[p];
        PanelText8Set(entry->text8_1, source->text8_1);
        PanelText8Set(entry->text8_2, source->text8_2);
        PanelText8Set(entry->text8_3, source->text8_3);
        entry->stickyLRE = source->stickyPnl;
    }
    return copied;
}

/* The result is a slot number within the region, not a logical button number, and the lowest
   matching slot wins. It is -1 if there is no match or the panel or region cannot be searched. */
int PANEL_LogicalRegionFindFirstSoftButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    if (panel->menuArrayPtr == NULL || region >= PANEL_REGION_MAX)
        return -1;
    const PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    for (uint16_t slot = 0; slot < data->buttonCountRegion; slot++)
    {
        PANEL_FUNCTION_COMMAND handler = panel->menuArrayPtr[data->buttonInRegion[slot]].functionCommand;
        for (size_t f = 0; f < sizeof softFunctions / sizeof softFunctions[0]; f++)
        {
            if (handler == softFunctions[f])
                return slot;
        }
    }
    return -1;
}

/* ---- active panel and destination ---- */

void PANEL_LogicalPanelUpdate(uint16_t logicalPanel)
{
    /* Only notes the request; PANELStatus draws later. Numbers from PANEL_ALL_PANELS upwards raise
       all sixteen bits, the navigation bit included. */
    if (logicalPanel >= PANEL_ALL_PANELS)
        panelData.panelUpdateBits |= PANEL_ALL_UPDATE_BITS;
    else
        panelData.panelUpdateBits |= 1u << logicalPanel;
}

uint16_t PANEL_LogicalPanelActiveGet(void)
{
    return panelData.LpanelActive;
}

/* There is no range check, so the caller must pass a number below PANEL_LPANEL_MAX. */
PANEL_LOGICAL_PANEL_DATA* PANEL_LogicalPanelPtrGet(uint16_t logicalPanel)
{
    return &panelData.panels[logicalPanel];
}

/* The result is NULL if the panel's allocation failed or after PANEL_PanelDataShutdown. */
PANEL_LOGICAL_MENU_BUTTON_DATA* PANEL_LogicalPanelBtnPtrGet(PANEL_LOGICAL_PANEL_DATA* panel)
{
    return panel->menuArrayPtr;
}

/* Switches the active panel by putting the old and the new one into GOTO states, which PANELStatus
   settles on its next pass. Naming the panel that is already active changes nothing and so causes
   no redraw. */
void PanelLpanelActiveUpdate(uint16_t logicalPanel)
{
    if (logicalPanel >= PANEL_LPANEL_MAX || logicalPanel == panelData.LpanelActive)
        return;
    if (panelData.LpanelActive < PANEL_LPANEL_MAX)
        panelData.panels[panelData.LpanelActive].state = PANEL_STATE_BACKGROUND_GOTO;
    panelData.LpanelActive = logicalPanel;
    panelData.panels[logicalPanel].state = PANEL_STATE_ACTIVE_GOTO;
}

void PANEL_LogicalPanelActiveDestintaionSet(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t varcIndex)
{
    MENUDATA_ROUTER_DEVICE_DATA* record = MenuDataVARCGetDestinationPtr(varcIndex);
    /* An index without a destination record leaves the panel with PANEL_NONE and a null pointer,
       so the two fields agree. */
    panel->activeDestination = record != NULL ? varcIndex : PANEL_NONE;
    panel->activeDestinationPtr = record;
    uint32_t levels = 0;
    /* Any result other than 1 counts as having no levels, so bits of the previous destination
       cannot remain. */
    if (MenuDataGetLevelsForDest(varcIndex, &levels) != 1)
        levels = 0;
    panel->activeLevelBitsDestination = levels;
    PnlBgrndRouterLevelBPSactiveLevelToStatusSet(panel, -1);
}

/* A non-zero force clears in every case; otherwise clear mode 0 keeps the destination.
   PANEL_PanelMenuLoadByPtr passes 0, so a destination can outlive a change of menu. */
void PANEL_LogicalPanelActiveDestinationClear(PANEL_LOGICAL_PANEL_DATA* panel, int force)
{
    if (!force && PanelConfig_GetDestinationClearMode() == 0)
        return;
    panel->activeDestination = PANEL_NONE;
    panel->activeDestinationType = PANEL_NONE;
    panel->activeDestinationPtr = NULL;
    panel->activeLevelBitsDestination = 0;
}

/* ---- navigation keys ---- */

void PANEL_NavPanelButtonsDefaultSet(PANEL_NAVIGATION_CONTROLS* keys)
{
    /* Restores the standard texts and colour on all navigation keys, which also removes the page
       number that PANEL_NavPanelUpdateButtons wrote for an earlier menu. */
    for (uint16_t k = 0; k < PANEL_NAVKEY_MAX; k++)
    {
        PanelText8Set(keys[k].text8[0], navDefaults[k][0]);
        PanelText8Set(keys[k].text8[1], navDefaults[k][1]);
        keys[k].color = MenuDataSystemColorDefaultGet(PANEL_STATUS_COLOR_NAV);
    }
    PANEL_NavPanelUpdate();
}

uint16_t PANEL_NavPanelColorGet(const PANEL_NAVIGATION_CONTROLS* keys, uint16_t key)
{
    return key < PANEL_NAVKEY_MAX ? keys[key].color : 0;
}

void PANEL_NavPanelColorSet(PANEL_NAVIGATION_CONTROLS* keys, uint16_t key, uint16_t color)
{
    if (key < PANEL_NAVKEY_MAX)
        keys[key].color = color;
}

/* Copies the full field length, terminator included, so text must supply PANEL_TEXT8_SIZE bytes. A
   key or line out of range is ignored. */
void PANEL_NavPanelTextSet(PANEL_NAVIGATION_CONTROLS* keys, uint16_t key, uint16_t line, const char* text)
{
    if (key < PANEL_NAVKEY_MAX && line < 2)
        memcpy(keys[key].text8[line], text, PANEL_TEXT8_SIZE);
}

/* Goes through a status colour number: control type 4 gives 36, which is then looked up among the
   system colours. Types beyond the table use status 0. */
void PANEL_NavPanelGetColorByControlType(uint16_t controlType, uint16_t* color)
{
    uint16_t status = controlType < CONTROL_TYPE_COLOR_COUNT ? controlTypeColors[controlType] : 0;
    *color = MenuDataSystemColorDefaultGet(status);
}

void PANEL_NavPanelUpdate(void)
{
    panelData.panelUpdateBits |= PANEL_NAV_UPDATE_BIT;
}

/* Packs the reasons for a restart into one number: 1 for the panel, 2 for the region, 16 for a
   missing button array. The array is looked at only when both numbers are in range, because number
   is used as an index there. */
static unsigned PanelNavErrorBits(uint16_t number, uint16_t region)
{
    unsigned bits = 0;
    if (number >= PANEL_LPANEL_MAX)
        bits |= 1;
    if (region >= PANEL_REGION_MAX)
        bits |= 2;
    if (bits == 0 && panelData.panels[number].menuArrayPtr == NULL)
        bits |= 16;
    return bits;
}

/* Brings the PAGE UP and PAGE DOWN keys into line with the active region of the active panel; the
   argument plays no part. It returns -255 after calling for a restart, -1 if the region has no
   buttons, and 0 on success. */
int PANEL_NavPanelUpdateButtons(uint16_t logicalPanel)
{
    (void)logicalPanel;
    uint16_t number = panelData.LpanelActive;
    uint16_t region = number < PANEL_LPANEL_MAX ? panelData.panels[number].activeRegion : PANEL_NONE;
    unsigned bits = PanelNavErrorBits(number, region);
    if (bits != 0)
    {
        PANEL_RestartTheWholeThing("Pnl_NavPPKP() (errorBits 0x%4x)", bits, 0);
        return -255;
    }
    PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[number];
    const PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    if (data->buttonCountRegion == 0)
    {
        printf("Pnl_NavPPKP(err1) rgnBtnCnt %d\n", data->buttonCountRegion);
        return -1;
    }
    uint16_t color = 0;
    /* The control type of the region's first slot decides the colour of both page keys. */
    PANEL_NavPanelGetColorByControlType(panel->menuArrayPtr[data->buttonInRegion[0]].controlType, &color);
    panel->navPanel[NAVKEY_PAGE_UP].color = color;
    panel->navPanel[NAVKEY_PAGE_DOWN].color = color;
    char line[16];
    /* Pages count from 0 but are shown from 1, with three digits: page 0 gives "PAGE 001 " and
       page 11 gives "PAGE 012 ". The string can be longer than the field, so it goes through
       PanelText8Set, which cuts it. */
    snprintf(line, sizeof line, "PAGE %-3.3d ", (uint16_t)(data->page + 1));
    PANEL_NavPanelTextSet(panel->navPanel, NAVKEY_PAGE_UP, 0, "PAGE UP ");
    PanelText8Set(panel->navPanel[NAVKEY_PAGE_UP].text8[1], line);
    PANEL_NavPanelUpdate();
    return 0;
}

/* ---- redrawing ---- */

void PANELDoStatus(PANEL_DATA_STRUCT* data, uint16_t logicalPanel)
{
    PANEL_LOGICAL_PANEL_DATA* panel = &data->panels[logicalPanel];
    if (panel->menuArrayPtr == NULL)
        return;
    for (uint16_t i = 0; i < panel->activeButtons && i < PANEL_BUTTON_MAX; i++)
    {
        PANEL_LOGICAL_MENU_BUTTON_DATA* button = &panel->menuArrayPtr[i];
        if (button->functionStatus == NULL)
            continue;
        button->functionStatus(panel, i, logicalPanel);
        /* Dashes mark the active region of the active panel. Buttons elsewhere get blanks on the
           same line, which also removes an old mark once the active region has moved. */
        int marked = logicalPanel == data->LpanelActive && button->region == panel->activeRegion;
        PanelButtonTextAddWithCheckFont(logicalPanel, i, PANEL_LINE_MIDDLE, marked ? "--------" : blank8, 8,
                                        PANEL_FONT_CHECK);
    }
}

/* Takes each panel one step further per call. A GOTO state sets the panel's update bit and settles
   without drawing, so the drawing follows on the next call. A settled panel draws only if its bit
   is set, and a disabled one is passed over with its bit left as it is. */
void PANELStatus(void)
{
    for (uint16_t p = 0; p < PANEL_LPANEL_MAX; p++)
    {
        PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[p];
        uint32_t bit = 1u << p;
        switch (panel->state)
        {
        case PANEL_STATE_ACTIVE:
        case PANEL_STATE_BACKGROUND:
            if (panelData.panelUpdateBits & bit)
            {
                PANELDoStatus(&panelData, p);
                panelData.panelUpdateBits &= ~bit;
            }
            break;
        case PANEL_STATE_ACTIVE_GOTO:
            panel->state = PANEL_STATE_ACTIVE;
            panelData.panelUpdateBits |= bit;
            /* Each panel has its own navigation texts and colours, so a newly active panel needs
               those keys redrawn too. */
            PANEL_NavPanelUpdate();
            break;
        case PANEL_STATE_BACKGROUND_GOTO:
        case PANEL_STATE_DO_STATUS:
            panelData.panelUpdateBits |= bit;
            panel->state = PANEL_STATE_BACKGROUND;
            break;
        default:
            break;
        }
    }
}

/* Numbers run from 10000 to 65535. The increment after 65535 wraps the 16-bit counter to 0, which
   is below the reserved limit of 100, so counting starts again at 10000. */
uint16_t PANEL_UniQIDGet(void)
{
    uint16_t id = panelUniQIDNext;
    panelUniQIDNext++;
    if (panelUniQIDNext < PANEL_UNIQID_RESERVED)
        panelUniQIDNext = PANEL_UNIQID_FIRST;
    return id;
}

/* Sets one colour and one middle line on all active buttons at once, without going through
   panelUpdateBits. The stored button data is neither read nor changed. */
static void PanelPaint(uint16_t logicalPanel, const PANEL_BUTTON_COLOR* color, const char* middle)
{
    const PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[logicalPanel];
    for (uint16_t i = 0; i < panel->activeButtons && i < PANEL_BUTTON_MAX; i++)
    {
        PanelButtonColorSet(logicalPanel, i, color->color, PTM_INTENSITY_STANDARD_CODE);
        PanelButtonTextAdd(logicalPanel, i, PANEL_LINE_MIDDLE, middle, 8, PTM_FONT_STANDARD_CODE);
    }
}

/* Odd panel numbers get a line of equals signs and even ones dashes, which tells neighbouring
   panels apart. Numbers out of range do nothing. */
void PANELBackground(uint16_t logicalPanel)
{
    if (logicalPanel < PANEL_LPANEL_MAX)
        PanelPaint(logicalPanel, &panelData.panels[logicalPanel].color_BG,
                   (logicalPanel & 1) ? "========" : "--------");
}

/* The counterpart of PANELBackground: it uses the foreground colour and blanks the middle line,
   which takes the pattern away again. */
void PANELForground(uint16_t logicalPanel)
{
    if (logicalPanel < PANEL_LPANEL_MAX)
        PanelPaint(logicalPanel, &panelData.panels[logicalPanel].color_FG, blank8);
}
