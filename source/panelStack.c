/*
 * Keeps the panel's menu history and moves through it. Loading a new panel menu, logical panel or
 * region page over the current one first copies the current state into a slot of one shared array,
 * and the slot number is kept in the live structure as the way back. BACK undoes one such level
 * per call, HOME repeats BACK, and a pop re-arms the menu it leaves and frees it if it was
 * generated at run time. Locate, auto-home and the menu time-out are small state machines built on
 * these pushes and on HOME. Nearly everything works on the global panelData and on static state
 * here, without any locking.
 */
#include "panel.h"

#include "panelConfig.h"
#include "panelBackground.h"
#include "panelMenuFunctionsKeys.h"
#include "panelPrivate.h"
#include "zebqj.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Given only to anchor-type callers: the chosen region has no saved level. It is kept apart from
   0, which means that no level is left to go back to. */
#define BACK_RESULT_NOTHING_IN_REGION 100
#define BACK_RESULT_BAD_REGION -256
#define BACK_RESULT_RESTART -255
#define HOME_TYPE_PLAIN 0
#define HOME_TYPE_ANCHOR 2
#define HOME_REMOVED_MAX 10
#define AUTO_HOME_WAIT_PASSES 4
/* The name buffer takes 16 characters, but four entries of three characters show only the first
   12. They go into entries 8 to 11 of the locate region. */
#define LOCATE_NAME_SIZE 16
#define LOCATE_FIRST_ENTRY 8
#define LOCATE_ENTRIES 4
#define LOCATE_CHARS 3
#define MENU_TIMEOUT_ACTION_HOME 1
#define MENU_TIMEOUT_ACTION_CLEAR 2
#define MENU_TIMEOUT_RUNNING 1
#define MENU_TIMEOUT_EXPIRED 2
#define MENU_TIMEOUT_REPORTED_CALLS 2
#define NETWORK_MENU_TYPE 3

/* One slot of the save stack. The active flag alone tells whether the slot is taken; the record of
   a released slot stays in place until the next push overwrites it. */
typedef struct
{
    uint16_t active;
    ACTIVE_MENU_CONTROLS saveData;
} SAVED_MENU_ELEMENT;

/* State of the menu time-out. The timeLast and timeout fields are in milliseconds, while the
   configured value arrives in seconds. */
typedef struct
{
    uint32_t timeLast;
    uint32_t timeout;
    uint32_t action;
    uint32_t state;
} MENUTIMEOUT_STRUCT;

/* Shared by the panel-menu, logical-panel and region levels, so a deep history at one level leaves
   fewer slots for the others. The saveDataType in each record tells the levels apart. */
static SAVED_MENU_ELEMENT saveDataArray[PANEL_SAVE_STACK_MAX];
/* Scratch record that every push fills and every pop reads into. Its content lasts only until the
   next push or pop, and the pops still read it after they have reloaded a menu, so a nested push
   or pop during that reload would change what gets restored. */
static ACTIVE_MENU_CONTROLS menuSaveDataTemp;
static MENUDATA_PANELMENU_TABLE_ARRAY panelMenus;

static int locateActive;
/* The generated locate menu while it is on the panel. It is kept so that switching locate off can
   tell whether the menu it popped was really this one. */
static MENUDATA_PANELMENU_HEADER* locateMenu;

static int autoHomeState = AUTO_HOME_STATE_INIT;
static int autoHomeCounter;
/* Menu to load once auto-home has finished its HOME; values below 1 mean that no menu is
   requested. */
static int autoHomeMenuId = -1;

static MENUTIMEOUT_STRUCT menuTimeout;
/* NULL until MENU_TIMEOUT_INIT has run with a non-zero configured time, which makes restart and
   check do nothing before then. */
static MENUTIMEOUT_STRUCT* menuTimeoutPtr;
static int menuTimeoutCalls;

/* ---- the save stack ---- */

void PANEL_SaveDataInit(void)
{
    memset(saveDataArray, 0, sizeof saveDataArray);
    MenuDataPanelMenuTableInit(&panelMenus);
}

/* Takes the first free slot rather than the top of a stack. The order of levels is kept by the
   ids: each record stores the saveDataID that was current before it. For example, with slots 0 and
   1 free, two pushes from PANEL_NONE store PANEL_NONE in slot 0 and 0 in slot 1, and the live id
   becomes 1; popping gives 0, then PANEL_NONE. With no slot free, id is set to PANEL_NONE and the
   result is -1. */
int PANEL_SaveDataPush(const ACTIVE_MENU_CONTROLS* record, uint16_t* id)
{
    for (uint16_t i = 0; i < PANEL_SAVE_STACK_MAX; i++)
    {
        if (saveDataArray[i].active)
            continue;
        saveDataArray[i].active = 1;
        saveDataArray[i].saveData = *record;
        *id = i;
        return 0;
    }
    *id = PANEL_NONE;
    return -1;
}

/* Copies the record out and releases the slot, so an id can be popped once. An id outside the
   array gives -1 and an empty slot -2; in both cases the caller's record is left untouched. */
int PANEL_SaveDataPop(ACTIVE_MENU_CONTROLS* record, uint16_t id)
{
    if (id >= PANEL_SAVE_STACK_MAX)
        return -1;
    if (!saveDataArray[id].active)
        return -2;
    *record = saveDataArray[id].saveData;
    saveDataArray[id].active = 0;
    return 0;
}

/* ---- the panel menu table ---- */

MENUDATA_PANELMENU_TABLE_ARRAY* PANEL_PanelMenuTableGet(void)
{
    return &panelMenus;
}

/* Returns 1 when found and 0 when not, unlike the 0 and -1 of the load functions. Empty table
   entries are skipped, the first match wins if two menus share a lookupID, and menu is set to NULL
   on a miss. */
int PANEL_PanelMenuLookupByKey(uint16_t lookupId, MENUDATA_PANELMENU_HEADER** menu)
{
    for (uint16_t i = 0; i < panelMenus.entryCount && i < MENUDATA_PANELMENU_MAX; i++)
    {
        if (panelMenus.entries[i] != NULL && panelMenus.entries[i]->lookupID == lookupId)
        {
            *menu = panelMenus.entries[i];
            return 1;
        }
    }
    printf("PNL_PMLBK(2) id %d not found tblCnt %d\n", lookupId, panelMenus.entryCount);
    *menu = NULL;
    return 0;
}

int PANEL_PanelMenuLoadByIndex(PANEL_DATA_STRUCT* data, uint16_t index)
{
    if (index >= panelMenus.entryCount || index >= MENUDATA_PANELMENU_MAX)
        return -1;
    return PANEL_PanelMenuLoadByPtr(data, panelMenus.entries[index]);
}

/* ---- panel-menu level ---- */

static void PanelMenuSaveDataPrep(ACTIVE_MENU_CONTROLS* record)
{
    memset(record, 0, sizeof *record);
    record->active = 1;
    record->saveDataType = SAVE_DATA_PANEL_MENU;
    record->saveDataID = panelData.saveDataID;
    record->ourMenuPtr = panelData.mdataPtrWeLoadedPanelMenu;
    record->LpanelActive = panelData.LpanelActive;
    record->page = panelData.panels[0].regions[0].page;
    for (int p = 0; p < PANEL_LPANEL_MAX; p++)
        memcpy(record->lpRegions[p], panelData.panels[p].regions, sizeof record->lpRegions[p]);
}

/* The present state is saved before anything is loaded, so a full save stack returns -1 with the
   current menu still up. The new saveDataID is written after the load, so that it stands whatever
   the load did to that field. */
int PANEL_PanelMenuLoadPush(MENUDATA_PANELMENU_HEADER* menu)
{
    uint16_t id = PANEL_NONE;
    PanelMenuSaveDataPrep(&menuSaveDataTemp);
    if (PANEL_SaveDataPush(&menuSaveDataTemp, &id) != 0)
        return -1;
    PANEL_PanelMenuLoadByPtr(&panelData, menu);
    panelData.saveDataID = id;
    panelData.LpanelActive = 0;
    return 0;
}

/* Draws the regions again from the restored copies, each with the menu and page it had when saved.
   Panels without active buttons and regions without buttons are passed over. */
static void PanelMenuRegionsReload(void)
{
    for (uint16_t p = 0; p < PANEL_LPANEL_MAX; p++)
    {
        PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[p];
        if (panel->activeButtons == 0)
            continue;
        for (uint16_t r = 0; r < PANEL_REGION_MAX; r++)
        {
            PANEL_LOGICAL_MENU_REGION_DATA* region = &panel->regions[r];
            if (region->buttonCountRegion != 0)
                PANEL_LogicalRegionPageLoad(panel, r, region->mdataPtrWeLoadedRegion, region->page);
        }
    }
}

int PANEL_PanelMenuLoadPop(uint16_t id)
{
    /* Done before the reload, while uniQID still holds the ids of the panels being left. Panels
       from PANEL_NAV_PANEL upward are not included. */
    for (int p = 0; p < PANEL_NAV_PANEL; p++)
    {
        if (panelData.panels[p].uniQID != PANEL_NONE)
            PANEL_BackgroundCleanup(0, panelData.panels[p].uniQID);
    }
    if (PANEL_SaveDataPop(&menuSaveDataTemp, id) != 0 || menuSaveDataTemp.saveDataType != SAVE_DATA_PANEL_MENU)
        return -1;
    /* Must be read before the load below, which puts the saved menu in its place; the pointer is
       needed afterwards to re-arm and free the menu. */
    MENUDATA_PANELMENU_HEADER* left = panelData.mdataPtrWeLoadedPanelMenu;
    PANEL_PanelMenuLoadByPtr(&panelData, menuSaveDataTemp.ourMenuPtr);
    panelData.LpanelActive = menuSaveDataTemp.LpanelActive;
    panelData.saveDataID = menuSaveDataTemp.saveDataID;
    /* Copied over what the load has just set up, so that the pages and the regions' own
       saveDataIDRgn links from before the push come back. The reload that follows then puts those
       pages on the buttons. */
    for (int p = 0; p < PANEL_LPANEL_MAX; p++)
        memcpy(panelData.panels[p].regions, menuSaveDataTemp.lpRegions[p], sizeof panelData.panels[p].regions);
    PanelMenuRegionsReload();
    /* If the same menu was pushed over itself it is in use again now, so it must be neither
       re-armed nor freed. */
    if (left != NULL && left != menuSaveDataTemp.ourMenuPtr)
    {
        PANEL_mdataRestoreDefaults_LMENU(left);
        if (left->dataIsSoft)
            PANEL_mdataPanelMenuDelete(left);
    }
    return 0;
}

/* ---- logical-panel level ---- */

int PANEL_LogicalPanelLoadPush(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICALPANEL_STRUCT* menu, int soft)
{
    (void)soft;
    uint16_t id = PANEL_NONE;
    memset(&menuSaveDataTemp, 0, sizeof menuSaveDataTemp);
    menuSaveDataTemp.active = 1;
    menuSaveDataTemp.saveDataType = SAVE_DATA_LOGICAL_PANEL;
    menuSaveDataTemp.saveDataID = panel->saveDataID;
    menuSaveDataTemp.ourMenuPtr = panel->mdataPtrWeLoadedLogicalPanel;
    menuSaveDataTemp.LpanelActive = (uint16_t)panel->index;
    menuSaveDataTemp.region = panel->activeRegion;
    menuSaveDataTemp.anchorLogicalPanel = panel->anchorLogicalPanel;
    memcpy(menuSaveDataTemp.lpRegions[0], panel->regions, sizeof panel->regions);
    if (PANEL_SaveDataPush(&menuSaveDataTemp, &id) != 0)
        return -1;
    PANEL_LogicalPanelLoad(panel, menu, 0);
    panel->saveDataID = id;
    return 0;
}

int PANEL_LogicalPanelLoadPop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t id)
{
    PANEL_BackgroundCleanup(0, panel->uniQID);
    if (PANEL_SaveDataPop(&menuSaveDataTemp, id) != 0 || menuSaveDataTemp.saveDataType != SAVE_DATA_LOGICAL_PANEL)
        return -1;
    MENUDATA_LOGICALPANEL_STRUCT* left = panel->mdataPtrWeLoadedLogicalPanel;
    MENUDATA_LOGICALPANEL_STRUCT* saved = menuSaveDataTemp.ourMenuPtr;
    /* A panel that had no menu of its own when it was saved skips the load, but still gets its
       regions, links and anchor flag back below. */
    if (saved != NULL)
        PANEL_LogicalPanelLoad(panel, saved, 0);
    panel->activeRegion = menuSaveDataTemp.region;
    printf("PNL_LPLP() LPAct is now %d\n", panelData.LpanelActive);
    panel->mdataPtrWeLoadedLogicalPanel = saved;
    panel->saveDataID = menuSaveDataTemp.saveDataID;
    panel->anchorLogicalPanel = menuSaveDataTemp.anchorLogicalPanel;
    /* Brings back the region links too, so region levels that were open under the pushed panel
       menu can be popped by later BACK calls. */
    memcpy(panel->regions, menuSaveDataTemp.lpRegions[0], sizeof panel->regions);
    if (left != NULL && left != saved)
    {
        /* Re-arming walks the entries of the menu, so it has to come before the delete that may
           free them. */
        PANEL_mdataRestoreDefaults_LP(left);
        if (left->dataIsSoft)
            PANEL_mdataLogicalPanelDelete(left);
    }
    return 0;
}

/* ---- region level ---- */

int PANEL_LogicalRegionPageLoadPush(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region,
                                    MENUDATA_LOGICALREGION_STRUCT* menu, uint16_t page)
{
    if (region >= PANEL_REGION_MAX)
        return -1;
    PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    uint16_t id = PANEL_NONE;
    /* Fields that are not set below hold all-one bits in a region record, not zeros as in the
       records of the other two levels. */
    memset(&menuSaveDataTemp, 0xFF, sizeof menuSaveDataTemp);
    menuSaveDataTemp.active = 1;
    menuSaveDataTemp.saveDataType = SAVE_DATA_REGION;
    menuSaveDataTemp.saveDataID = data->saveDataIDRgn;
    menuSaveDataTemp.ourMenuPtr = data->mdataPtrWeLoadedRegion;
    menuSaveDataTemp.LpanelActive = (uint16_t)panel->index;
    menuSaveDataTemp.region = region;
    menuSaveDataTemp.page = data->page;
    /* The copy includes the region's current saveDataIDRgn, so the link to the level below travels
       with it. It must be taken before the load changes the region. */
    menuSaveDataTemp.lpRegions[0][0] = *data;
    if (PANEL_SaveDataPush(&menuSaveDataTemp, &id) != 0)
    {
        puts("PNL_LTPLPSHerr(-1)");
        return -1;
    }
    PANEL_LogicalRegionPageLoad(panel, region, menu, page);
    /* Written after the load, so that the region points to the new slot whatever the load has
       stored there. */
    data->saveDataIDRgn = id;
    return 0;
}

/* The region number comes from the saved record, not from the caller, and is range-checked before
   it is used as an index. The popped region also becomes the active one. */
int PANEL_LogicalRegionPageLoadPop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t id)
{
    if (PANEL_SaveDataPop(&menuSaveDataTemp, id) != 0 || menuSaveDataTemp.saveDataType != SAVE_DATA_REGION ||
        menuSaveDataTemp.region >= PANEL_REGION_MAX)
        return -1;
    uint16_t region = menuSaveDataTemp.region;
    MENUDATA_LOGICALREGION_STRUCT* left = panel->regions[region].mdataPtrWeLoadedRegion;
    MENUDATA_LOGICALREGION_STRUCT* saved = menuSaveDataTemp.ourMenuPtr;
    PANEL_LogicalRegionPageLoad(panel, region, saved, menuSaveDataTemp.page);
    panel->activeRegion = region;
    /* Puts back the complete region, and with it the older saveDataIDRgn. Without this the next
       BACK would try the slot that was just released. */
    panel->regions[region] = menuSaveDataTemp.lpRegions[0][0];
    if (left != NULL && left != saved)
    {
        PANEL_mdataRestoreDefaults_RGN(left);
        if (left->dataIsSoft_mdRgn == 1)
            PANEL_mdataLogicalMenuDelete(left);
    }
    return 0;
}

/* ---- BACK and HOME ---- */

static int PanelBackRegionPop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region, int failure, const char* message)
{
    if (PANEL_LogicalRegionPageLoadPop(panel, panel->regions[region].saveDataIDRgn) == 0)
        return 1;
    puts(message);
    return failure;
}

/* Looks for something to undo outside the chosen region, from the inside out: any region with
   buttons and a saved level, then the logical panel, then the whole panel menu. It stops at the
   first level it finds, even if that pop fails. 0 means that nothing is saved at any level. */
static int PanelBackFurther(PANEL_LOGICAL_PANEL_DATA* panel)
{
    for (uint16_t r = 0; r < PANEL_REGION_MAX; r++)
    {
        if (panel->regions[r].buttonCountRegion != 0 && panel->regions[r].saveDataIDRgn != PANEL_NONE)
            return PanelBackRegionPop(panel, r, 254, "PNL_MenuOpBack Err 2");
    }
    if (panel->saveDataID != PANEL_NONE)
    {
        if (PANEL_LogicalPanelLoadPop(panel, panel->saveDataID) == 0)
            return 1;
        puts("PNL_MenuOpBack Err 3");
        return 253;
    }
    if (panelData.saveDataID != PANEL_NONE)
    {
        /* The locate menu sits at panel-menu level, so BACK has to leave it through the locate
           code; a plain pop would leave locateActive and locateMenu set. */
        if (locateActive)
        {
            PANEL_LocatePanel(0);
            return 1;
        }
        if (PANEL_PanelMenuLoadPop(panelData.saveDataID) == 0)
            return 1;
        puts("PNL_MenuOpBack Err 4");
        return 252;
    }
    return 0;
}

/* Removes at most one level. A negative regionOverride means the active region of the active
   panel. Returns 1 when a level was removed, 0 when none was left, 252 to 255 for a failed pop,
   and a negative value for a region above 7 or an active panel out of range. */
int PANEL_MenuOperationBack(int type, int regionOverride)
{
    uint16_t number = panelData.LpanelActive;
    if (regionOverride > 7)
        return BACK_RESULT_BAD_REGION;
    if (number >= PANEL_LPANEL_MAX)
    {
        printf("###DBG_RESTART (0.1.1) errbits %02x\n", 1);
        printf(" lpanel %d actRgn %d \n", number, regionOverride);
        return BACK_RESULT_RESTART;
    }
    PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[number];
    uint16_t region = regionOverride < 0 ? panel->activeRegion : (uint16_t)regionOverride;
    int result = 0;
    /* A bad active region is only logged. A plain BACK still goes on to the other levels, since
       result is 0. */
    if (region >= PANEL_REGION_MAX)
        printf("PNL_MenuOpBack(RGN-BACK) ActiveRegion %d is out of range\n", region);
    else if (panel->regions[region].saveDataIDRgn != PANEL_NONE)
        result = PanelBackRegionPop(panel, region, 255, "PNL_MenuOpBack Err 1");
    /* An anchor HOME has to look at the panel's anchor flag before it leaves the region level, so
       this returns before another region, the panel or the menu is popped. */
    if (result == 0 && type == HOME_TYPE_ANCHOR)
        return BACK_RESULT_NOTHING_IN_REGION;
    if (result == 0)
        result = PanelBackFurther(panel);
    PANEL_BackgroundProcForceUpdate(0);
    return result;
}

typedef struct
{
    int type;
    int backType;
    int removed;
    int stop;
} PANEL_HOME_RUN;

/* Judges one BACK result; 1 when HOME is to stop. */
static int PanelHomeJudge(PANEL_HOME_RUN* run, int result)
{
    /* The fallback to a plain BACK lasts for one call; after that the region is tried first again. */
    run->backType = run->type;
    if (result == 1)
    {
        run->removed++;
    }
    else if (result < 0)
    {
        if (run->type == HOME_TYPE_PLAIN)
            globalPanelReprogrammed = 1;
        /* The count does not change on a failing call, so with 10 or fewer levels removed HOME
           keeps trying until its attempts run out, and with 11 or more it stops here. */
        if (run->removed > HOME_REMOVED_MAX)
            return 1;
    }
    else if (run->type == HOME_TYPE_ANCHOR && result == BACK_RESULT_NOTHING_IN_REGION)
    {
        /* Nothing is left in the region, so the next BACK may go further out. On an anchored panel
           that happens only if nothing has been removed yet. With one page pushed there, the first
           BACK returns 1, the second 100, and HOME stops with removed at 1; pressed again, it
           leaves the anchored panel. */
        run->backType = HOME_TYPE_PLAIN;
        if (panelData.LpanelActive < PANEL_LPANEL_MAX && panelData.panels[panelData.LpanelActive].anchorLogicalPanel)
        {
            if (run->removed >= 1)
            {
                printf("###DBG_ANCHOR RETURN found anchor bail rmvCnt %d\n", run->removed);
                return 1;
            }
            printf("###DBG_ANCHOR RETURN on ANCHORED MENU, keep going rmvCnt %d\n", run->removed);
        }
    }
    return 0;
}

/* Repeats BACK until nothing is left or the judge stops it, then returns the number of levels
   removed. A HOME of any type but the anchor one also loads the first menu of the table, even if
   nothing was removed. */
int PANEL_MenuOperationHome(int type)
{
    uint32_t start = PanelClockMs();
    PANEL_HOME_RUN run = {type, type, 0, 0};
    int attempts = 0;
    int finished = 0;
    /* A BACK that keeps failing must not hold the panel forever: every
     * level on the stack can be removed within this many tries. */
    while (attempts < PANEL_SAVE_STACK_MAX + 1)
    {
        int result = PANEL_MenuOperationBack(run.backType, -1);
        if (result == 0 || PanelHomeJudge(&run, result))
        {
            finished = 1;
            break;
        }
        /* The "nothing in region" answer is not counted, as it removes nothing and is always
           followed by a plain BACK, which cannot give it again. The loop is therefore still
           bounded. */
        if (result != BACK_RESULT_NOTHING_IN_REGION)
            attempts++;
    }
    if (!finished)
        PANEL_RestartTheWholeThing("PNL_MenuOpHome() BACK keeps failing", (uint32_t)run.removed, 0);
    printf("###DBG PNL_MenuOpHome(1) removed %d items in %4d usecs\n", run.removed, (int)PanelClockMsSince(start));
    if (type != HOME_TYPE_ANCHOR)
        PANEL_PanelMenuLoadByIndex(&panelData, 0);
    PANEL_BackgroundProcForceUpdate(0);
    return run.removed;
}

/* ---- paging ---- */

/* Resolves 16 and 8 to the active panel and region; 0, or the error bits. */
static unsigned PanelPagingResolve(uint16_t* logicalPanel, uint16_t* region)
{
    unsigned bits = 0;
    if (*logicalPanel == PANEL_ALL_PANELS)
        *logicalPanel = panelData.LpanelActive;
    /* Returns at once because the checks below index panels with this number. The other two bits
       can add up: a bad region on a panel without buttons gives 6. */
    if (*logicalPanel >= PANEL_LPANEL_MAX)
        return 1;
    if (*region == PANEL_REGION_MAX)
        *region = panelData.panels[*logicalPanel].activeRegion;
    if (*region >= PANEL_REGION_MAX)
        bits |= 2;
    if (panelData.panels[*logicalPanel].menuArrayPtr == NULL)
        bits |= 4;
    return bits;
}

/* Returns 1 when a page was loaded, 0 when already on page 0, -1 when the load failed and -255
   after a restart request. With reset it jumps straight to page 0. */
int PANEL_MenuOperationPageUp(uint16_t logicalPanel, uint16_t region, int reset)
{
    unsigned bits = PanelPagingResolve(&logicalPanel, &region);
    if (bits != 0)
    {
        PanelRestartWithBits("Pnl_MenuOpPgUp() (errorBits 0x%4x)", bits);
        return -255;
    }
    PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[logicalPanel];
    PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    if (data->page == 0)
        return 0;
    uint16_t page = reset ? 0 : (uint16_t)(data->page - 1);
    if (PANEL_LogicalRegionPageLoad(panel, region, data->mdataPtrWeLoadedRegion, page) != 0)
        return -1;
    PANEL_BackgroundProcForceUpdate(0);
    return 1;
}

/* Paging limit for regions whose content comes from a list. The length is that of the list behind
   the region's first soft button, and a missing list counts as empty. With next at 6, a list of 6
   entries ends the paging, while one of 7 still has a page to show. */
static int PanelPageDownRotatingBail(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t logicalPanel, uint16_t region,
                                     uint32_t next)
{
    int slot = PANEL_LogicalRegionFindFirstSoftButton(panel, region);
    if (slot < 0)
    {
        printf("PNL_MenuOpPgDn(0.1) No SOft Button lpanel %d rgn2cntl %d\n", logicalPanel, region);
        return 1;
    }
    const TABLE_LIST* list = panel->menuArrayPtr[panel->regions[region].buttonInRegion[slot]].dataSource;
    uint32_t count = list != NULL ? list->entryCount : 0;
    if (next >= count)
    {
        printf("###DBG ROTATE PGDOWN BAIL wrkIdx %d count %d\n", (int)next, (int)count);
        return 1;
    }
    return 0;
}

/* Returns 0 when a page was loaded, unlike page up, which returns 1. A region without a menu or
   without further entries gives -1, and a failed load -2. */
int PANEL_MenuOperationPageDown(uint16_t logicalPanel, uint16_t region, int reset)
{
    unsigned bits = PanelPagingResolve(&logicalPanel, &region);
    if (bits != 0)
    {
        PanelRestartWithBits("Pnl_MenuOpPgDwn() (errorBits 0x%4x)", bits);
        return -255;
    }
    PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[logicalPanel];
    PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    MENUDATA_LOGICALREGION_STRUCT* menu = data->mdataPtrWeLoadedRegion;
    if (menu == NULL)
        return -1;
    /* Sticky buttons do not count towards the step from page to page. With 8 buttons, 2 of them
       sticky, a page moves on by 6, so page 0 gives a next of 6. A menu of 8 entries stops there,
       as 6 + 2 reaches its count; one of 9 goes on to page 1. */
    uint32_t perPage = (uint32_t)(data->buttonCountRegion - data->stickyBtnCnt);
    uint32_t next = (uint32_t)(data->page + 1) * perPage;
    if (menu->rotatingData)
    {
        if (PanelPageDownRotatingBail(panel, logicalPanel, region, next))
            return -1;
    }
    else if (next + data->stickyBtnCnt >= menu->count)
    {
        printf("PGDN(1) Bail Lpanel %d wrkIdx %d rgnCnt %d\n", logicalPanel, (int)next, menu->count);
        return -1;
    }
    uint16_t page = reset ? 0 : (uint16_t)(data->page + 1);
    if (PANEL_LogicalRegionPageLoad(panel, region, menu, page) != 0)
        return -2;
    PANEL_BackgroundProcForceUpdate(0);
    return 0;
}

int PANEL_MenuOperationPageHome(uint16_t logicalPanel, uint16_t region)
{
    unsigned bits = PanelPagingResolve(&logicalPanel, &region);
    if (bits != 0)
    {
        PanelRestartWithBits("Pnl_MenuOpPgHome() (errorBits 0x%4x)", bits);
        return -255;
    }
    PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[logicalPanel];
    if (PANEL_LogicalRegionPageLoad(panel, region, panel->regions[region].mdataPtrWeLoadedRegion, 0) != 0)
        return -1;
    PANEL_BackgroundProcForceUpdate(0);
    return 1;
}

/* ---- locate ---- */

static void PanelLocateNameWrite(MENUDATA_PANELMENU_HEADER* menu)
{
    char name[LOCATE_NAME_SIZE + 1] = {0};
    const char* text = PanelConfig_GetPanelNameText();
    if (text != NULL)
        strncpy(name, text, LOCATE_NAME_SIZE);
    MENUDATA_LOGICALPANEL_STRUCT* panel = menu->Lpanels[0].LpanelPtr;
    MENUDATA_LOGICALREGION_STRUCT* region = panel != NULL ? panel->regionLMPtrs[0] : NULL;
    if (region == NULL || region->entries == NULL || region->count < LOCATE_FIRST_ENTRY + LOCATE_ENTRIES)
        return;
    for (int i = 0; i < LOCATE_ENTRIES; i++)
        memcpy(region->entries[LOCATE_FIRST_ENTRY + i].text8_1, name + i * LOCATE_CHARS, LOCATE_CHARS);
}

static int PanelLocateOn(void)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    locateActive = 1;
    puts("LOCATE ON");
    if (MenuDataDefaultMenuBuild_LocateMenu(&menu) != 0 || menu == NULL)
        return 1;
    PanelLocateNameWrite(menu);
    if (PANEL_PanelMenuLoadPush(menu) != 0)
    {
        /* The menu never reached the panel, so no later pop will free it; it has to be freed here. */
        PANEL_mdataPanelMenuDelete(menu);
        return 1;
    }
    locateMenu = menu;
    return 1;
}

static int PanelLocateOff(void)
{
    locateActive = 0;
    puts("LOCATE OFF");
    /* Remembered before the pop, because afterwards mdataPtrWeLoadedPanelMenu names the restored
       menu. */
    MENUDATA_PANELMENU_HEADER* shown = panelData.mdataPtrWeLoadedPanelMenu;
    if (PANEL_PanelMenuLoadPop(panelData.saveDataID) != 0)
        puts("PNL_MenuOpBack Err 4");
    else if (shown == locateMenu)
        locateMenu = NULL; /* the pop has freed it */
    if (locateMenu != NULL)
        puts("PNL_LocatePanel err deleting Locate Menu");
    return 2;
}

/* Acts only on a change: 1 when locate was switched on, 2 when switched off, 0 when it already was
   in the wanted state. */
int PANEL_LocatePanel(int on)
{
    if (on == 1 && !locateActive)
        return PanelLocateOn();
    if (on == 0 && locateActive)
        return PanelLocateOff();
    return 0;
}

int PANEL_LocateActiveGet(void)
{
    return locateActive;
}

/* ---- auto-home ---- */

static int PanelAutoHomeDoHome(void)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    if (autoHomeMenuId < 1)
    {
        autoHomeState = AUTO_HOME_STATE_IDLE;
        return -1;
    }
    puts("###DBG_LMHOME(1)");
    if (!PANEL_PanelMenuLookupByKey((uint16_t)autoHomeMenuId, &menu))
    {
        printf("PNL_AHOME(1) menuID %d not found\n", autoHomeMenuId);
        autoHomeState = AUTO_HOME_STATE_IDLE;
        return -1;
    }
    autoHomeCounter = AUTO_HOME_WAIT_PASSES;
    autoHomeState = AUTO_HOME_STATE_HOME_WAIT;
    PANEL_MenuOperationHome(HOME_TYPE_PLAIN);
    return 0;
}

/* Runs one step per call. A request does the HOME at once, then four passes count the counter down
   from 4 to 0, the fifth loads the menu and the sixth returns from INIT to IDLE. */
static int PanelAutoHomeRun(void)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    switch (autoHomeState)
    {
    case AUTO_HOME_STATE_INIT:
        autoHomeState = AUTO_HOME_STATE_IDLE;
        autoHomeCounter = 0;
        autoHomeMenuId = -1;
        return 0;
    case AUTO_HOME_STATE_DO_HOME:
        return PanelAutoHomeDoHome();
    case AUTO_HOME_STATE_HOME_WAIT:
        puts("###DBG_LMHOME(2)");
        if (--autoHomeCounter < 1)
            autoHomeState = AUTO_HOME_STATE_LOAD_MENU;
        return 0;
    case AUTO_HOME_STATE_LOAD_MENU:
        puts("###DBG_LMHOME(3)");
        if (PANEL_PanelMenuLookupByKey((uint16_t)autoHomeMenuId, &menu))
            PANEL_PanelMenuLoadPush(menu);
        /* Going through INIT clears the counter and the menu id before the next request is
           accepted. */
        autoHomeState = AUTO_HOME_STATE_INIT;
        return 0;
    default:
        return 0;
    }
}

/* Operation 0 resets, 1 runs a step and 2 requests a HOME followed by the given menu. A request is
   refused with -2 unless the machine is idle, so one already under way cannot be overwritten.
   Before the first reset or step the state is INIT, and a request is refused as well. */
int PANEL_AutoHomeProcessor(int operation, int menuId, int value1, int value2)
{
    (void)value1;
    (void)value2;
    switch (operation)
    {
    case 0:
        autoHomeState = AUTO_HOME_STATE_INIT;
        return PanelAutoHomeRun();
    case 1:
        return PanelAutoHomeRun();
    case 2:
        if (autoHomeState != AUTO_HOME_STATE_IDLE)
            return -2;
        autoHomeMenuId = menuId;
        autoHomeState = AUTO_HOME_STATE_DO_HOME;
        return PanelAutoHomeRun();
    default:
        return -1;
    }
}

int PANEL_AutoHomeStateGet(void)
{
    return autoHomeState;
}

/* ---- menu time-out ---- */

static void PanelMenuTimeoutExpire(void)
{
    uint32_t seconds = PanelClockMsSince(menuTimeoutPtr->timeLast) / 1000u;
    if (menuTimeoutPtr->action == MENU_TIMEOUT_ACTION_HOME)
    {
        printf("###DBG_MENUTIMER DO HOME delta %d seconds\n", (int)seconds);
        PANEL_MenuOperationHome(HOME_TYPE_PLAIN);
    }
    else if (menuTimeoutPtr->action == MENU_TIMEOUT_ACTION_CLEAR)
    {
        printf("###DBG_MENUTIMER DO DISABLE DEST delta %d seconds\n", (int)seconds);
        for (uint16_t p = 0; p < PANEL_NAV_PANEL; p++)
        {
            PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[p];
            if (panel->state != PANEL_STATE_ACTIVE)
                continue;
            printf("###DBG MENUTMR CLEAR DEST pidx %d state %d \n", p, panel->state);
            PANEL_LogicalPanelActiveDestinationClear(panel, 1);
            /* Shows the cleared state on this panel's buttons; the clear comes first, as the
               update draws from the panel's data. */
            PANEL_LogicalPanelUpdate(p);
        }
    }
    menuTimeoutPtr->state = MENU_TIMEOUT_EXPIRED;
}

/* Returns 1 only on the check that finds the time run out. A configured time of 0 switches off
   every operation. The limit and action are read at init: 30 seconds become 30000 ms, and the
   check fires once more than that has passed since the last init or restart. */
int PANEL_MenuTimeout(int operation)
{
    uint32_t seconds = PanelConfig_GetMenuAutoTimeoutTimer();
    if (seconds == 0)
        return 0;
    /* Only the first two calls are logged, as this is meant to be called over and over. */
    if (menuTimeoutCalls < MENU_TIMEOUT_REPORTED_CALLS)
    {
        menuTimeoutCalls++;
        printf("###DBG_MENUTIMER(%d)\n", operation);
    }
    if (operation == MENU_TIMEOUT_INIT)
    {
        menuTimeout.timeLast = PanelClockMs();
        menuTimeout.timeout = seconds * 1000u;
        menuTimeout.action = PanelConfig_GetMenuAutoTimeoutAction();
        menuTimeout.state = MENU_TIMEOUT_RUNNING;
        menuTimeoutPtr = &menuTimeout;
        return 0;
    }
    if (menuTimeoutPtr == NULL)
        return 0;
    if (operation == MENU_TIMEOUT_RESTART)
    {
        menuTimeoutPtr->timeLast = PanelClockMs();
        menuTimeoutPtr->state = MENU_TIMEOUT_RUNNING;
    }
    else if (operation == MENU_TIMEOUT_CHECK && menuTimeoutPtr->state == MENU_TIMEOUT_RUNNING &&
             PanelClockMsSince(menuTimeoutPtr->timeLast) > menuTimeoutPtr->timeout)
    {
        PanelMenuTimeoutExpire();
        return 1;
    }
    return 0;
}

/* ---- built-in region menus ---- */

static int PanelDisplayMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region,
                            int (*get)(const MENUDATA_LOGICALREGION_STRUCT**))
{
    const MENUDATA_LOGICALREGION_STRUCT* menu = NULL;
    if (get(&menu) != 0 || menu == NULL)
        return -1;
    /* The built-in menus are module tables of the menu data; the engine
     * writes into them only to mark press-on-load entries as done. */
    return PANEL_LogicalRegionPageLoadPush(panel, region, (MENUDATA_LOGICALREGION_STRUCT*)(uintptr_t)menu, 0) == 0 ? 0
                                                                                                                   : -1;
}

int PANEL_mdataDisplayMenu_SourceActions(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    return PanelDisplayMenu(panel, region, MenuDataGetMenu_SourceActions);
}

int PANEL_mdataDisplayMenu_DestinationActions(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    return PanelDisplayMenu(panel, region, MenuDataGetMenu_DestinationActions);
}

int PANEL_mdataDisplayMenu_DestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    return PanelDisplayMenu(panel, region, MenuDataGetMenu_DestinationActive);
}

int PANEL_mdataDisplayMenu_NetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    int result = PanelDisplayMenu(panel, region, MenuDataGetMenu_NetworkConfiguration);
    /* Started only once the menu is up in the region, so a failed push leaves the background part
       alone. */
    if (result == 0)
        PnlBgrndNetworkConfigurationInit();
    return result;
}

/* Brings the network menu up as a whole panel menu rather than in one region, so BACK leaves it at
   panel-menu level. */
int PANEL_mdataDisplayMenu_NetworkConfigurationNAV(void)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    if (MenuDataDefaultMenuCreatePanelMenuSoft(&menu, NETWORK_MENU_TYPE, 1, "NETWORK", "CONFIG") == 0 && menu != NULL)
        PANEL_PanelMenuLoadPush(menu);
    PnlBgrndNetworkConfigurationInit();
    return 0;
}

/* ---- re-arming press-on-load entries ---- */

int PANEL_mdataRestoreDefaults_RGN(MENUDATA_LOGICALREGION_STRUCT* menu)
{
    if (menu == NULL)
    {
        puts(" mdRestoreDflt(RGN) RGN Ptr is NULL!");
        return -1;
    }
    if (menu->entries == NULL)
    {
        puts(" mdRestoreDflt(RGN) mdEntryPtr Ptr is NULL!");
        return -1;
    }
    for (uint16_t i = 0; i < menu->count; i++)
    {
        MENUDATA_LOGICAL_REGION_ELEMENT* entry = &menu->entries[i];
        if ((entry->optionsLRE & 0x3u) != LRE_OPTION_PRESS_DONE)
            continue;
        printf(" mdRestoreDflt(RGN) restoring btn %d\n", i);
        /* Only the low two bits hold the press state; the other option bits are kept. */
        entry->optionsLRE = (uint16_t)((entry->optionsLRE & ~0x3u) | LRE_OPTION_PRESS_ON_LOAD);
    }
    return menu->count;
}

int PANEL_mdataRestoreDefaults_LP(MENUDATA_LOGICALPANEL_STRUCT* menu)
{
    if (menu == NULL)
    {
        puts(" mdRestoreDflt(LP) LP Ptr is NULL!");
        return -1;
    }
    for (int r = 0; r < PANEL_REGION_MAX; r++)
    {
        if (menu->regionLMPtrs[r] != NULL)
            PANEL_mdataRestoreDefaults_RGN(menu->regionLMPtrs[r]);
    }
    return 0;
}

int PANEL_mdataRestoreDefaults_LMENU(MENUDATA_PANELMENU_HEADER* menu)
{
    if (menu == NULL)
    {
        puts(" mdRestoreDflt(LMENU) LMENU Ptr is NULL!");
        return -1;
    }
    for (int p = 0; p < MENUDATA_LPANEL_MAX; p++)
    {
        if (menu->Lpanels[p].LpanelPtr != NULL)
            PANEL_mdataRestoreDefaults_LP(menu->Lpanels[p].LpanelPtr);
    }
    return 0;
}

/* ---- freeing generated menus ---- */

static unsigned long PanelAddress(const void* pointer)
{
    return (unsigned long)(uintptr_t)pointer;
}

/* Frees a generated region menu and its entry array; a menu whose soft flag is not 1 is refused
   with -1 and left alone. Afterwards the caller must not use the pointer again. */
int PANEL_mdataLogicalMenuDelete(MENUDATA_LOGICALREGION_STRUCT* menu)
{
    if (menu == NULL)
    {
        puts("  SoftDelete(Rgn) Rgn Ptr is NULL!");
        return -1;
    }
    printf("  SoftDelete(Rgn) called soft is %d RgnPtr 0x%08lx\n", menu->dataIsSoft_mdRgn, PanelAddress(menu));
    if (menu->dataIsSoft_mdRgn != 1)
        return -1;
    printf("  SoftDelete(Rgn) Deleting EntryPtr 0x%08lx\n", PanelAddress(menu->entries));
    /* Freed before the menu, because the pointer to the array is stored in it. */
    free(menu->entries);
    printf("  SoftDelete(Rgn) Deleting RgnPtr 0x%08lx\n", PanelAddress(menu));
    free(menu);
    return 0;
}

int PANEL_mdataLogicalPanelDelete(MENUDATA_LOGICALPANEL_STRUCT* menu)
{
    if (menu == NULL)
    {
        puts(" SoftDelete(LP) LM Hdr is NULL!");
        return -1;
    }
    printf(" SoftDelete(LP) called soft is %d LPPtr 0x%08lx\n", menu->dataIsSoft, PanelAddress(menu));
    if (menu->dataIsSoft != 1)
        return -1;
    for (int r = 0; r < PANEL_REGION_MAX; r++)
    {
        MENUDATA_LOGICALREGION_STRUCT* region = menu->regionLMPtrs[r];
        /* A generated panel may refer to regions that were not generated; those are only unlinked,
           never freed. */
        if (region != NULL && region->dataIsSoft_mdRgn == 1)
        {
            printf(" SoftDelete(LP) Deleting Entry %d\n", r);
            PANEL_mdataLogicalMenuDelete(region);
        }
        menu->regionLMPtrs[r] = NULL;
    }
    printf(" SoftDelete(LP) Deleting LP Hdr 0x%08lx\n", PanelAddress(menu));
    free(menu);
    return 0;
}

int PANEL_mdataPanelMenuDelete(MENUDATA_PANELMENU_HEADER* menu)
{
    if (menu == NULL)
    {
        puts("SoftDelete(PM) PM Hdr is NULL!");
        return -1;
    }
    printf("SoftDelete(PM) called soft is %d PMPtr 0x%08lx\n", menu->dataIsSoft, PanelAddress(menu));
    if (menu->dataIsSoft != 1)
        return -1;
    /* The count is limited to the size of Lpanels, so a larger activeCount cannot lead past the
       array. Empty slots below it are harmless, as the panel delete returns -1 for NULL. */
    uint16_t count = menu->activeCount < MENUDATA_LPANEL_MAX ? menu->activeCount : MENUDATA_LPANEL_MAX;
    for (uint16_t p = 0; p < count; p++)
    {
        printf("SoftDelete(PM) Deleting Entry %d\n", p);
        PANEL_mdataLogicalPanelDelete(menu->Lpanels[p].LpanelPtr);
        menu->Lpanels[p].LpanelPtr = NULL;
    }
    /* The map may belong to someone else; it is freed only when the header says that it owns it. */
    if (menu->panelMapOwned)
        free(menu->panelMapPtr);
    printf("SoftDelete(PM) Deleting PM Hdr 0x%08lx\n", PanelAddress(menu));
    free(menu);
    return 0;
}
