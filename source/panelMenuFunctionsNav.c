/*
 * Runs the navigation keys of two places: the separate navigation panel, and keys embedded in a
 * region of a logical panel. For each place a command function acts on presses and releases, and a
 * status function draws the key. HOME, BACK, TAKE and CLEAR on the navigation panel are queued for
 * the background machine on behalf of the active logical panel, while paging is called directly.
 * Both places choose the look of TAKE and CLEAR with NavTakeLook and draw it with NavDrawTakeLook.
 * The static page flags remember a held key until its release, so the opposite key can react.
 */
#include "panelMenuFunctionsKeys.h"

#include "panelBackgroundAudioShuffle.h"
#include "panelBackgroundSystemStatus.h"
#include "panelDataManager.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsPrivate.h"
#include "panelToMenu.h"
#include "routerInterface.h"
#include "zebqj.h"

#include <stdio.h>
#include <stdlib.h>

/* Passed as the region when a key sits on the navigation panel or names no region itself. */
#define NAV_ACTIVE_REGION 8
#define NAV_ACTIVE_PANEL 16
#define NAV_RETURN_HOME 2
#define NAV_COLOR_TAKE_ON 1
#define NAV_COLOR_MENU 2
#define NAV_COLOR_DOWN_TEXT 1
#define NAV_COLOR_DOWN 2
#define NAV_COLOR_LOCKED_TEXT 13
#define NAV_COLOR_LOCKED 7
#define NAV_RAMP_DEFAULT 1
#define NAV_PAGE_COLOR_LIMIT 28u

/* Held paging keys: one pair for the navigation panel, one for the keys
 * embedded in regions. */
static uint16_t navPageUpIsPressed;
static uint16_t navPageDownIsPressed;
/* These flags belong to the file, not to a panel, so a page key held on one panel also counts for
   the opposite key on another. */
static uint16_t embPageUpIsPressed;
static uint16_t embPageDownIsPressed;

/* ---- the take state that TAKE and CLEAR show ---- */

enum takeLooks
{
    TAKE_LOOK_IDLE = 0,
    TAKE_LOOK_ACTIVE,
    TAKE_LOOK_ROUTER_DOWN,
    TAKE_LOOK_LOCKED
};

/* Only the sign of the lookup counts: zero or more means a take is stored for this panel. The
   locals just give the call somewhere to write. */
static int NavPresetTakePending(const PANEL_LOGICAL_PANEL_DATA* panel)
{
    uint16_t source = 0;
    uint16_t destination = 0;
    uint16_t type = 0;
    uint32_t levels = 0;
    return PnlDataManagerPresetTakeGetByUniQID(panel->uniQID, &source, &destination, &levels, 0, &type) >= 0;
}

/* The order of the tests is the order of precedence: a router that is down hides a lock, and a
   lock hides a waiting take. A locked panel with a stored preset take therefore shows LOCKED and
   does not ramp. */
static int NavTakeLook(const PANEL_LOGICAL_PANEL_DATA* active, int gangedPending)
{
    if (PnlBgrndSystemStatus_Router_ActiveGet() != 1)
        return TAKE_LOOK_ROUTER_DOWN;
    if (active->logicalPanelLockState != 0)
        return TAKE_LOOK_LOCKED;
    /* The audio shuffle is asked only when the panel has no preset take of its own. */
    if (NavPresetTakePending(active) || PnlBgrndAudioShuffleTakeControl(AUDSHFL_TAKE_PENDING_GET, 0) == 1 ||
        gangedPending)
        return TAKE_LOOK_ACTIVE;
    return TAKE_LOOK_IDLE;
}

/* Draws a TAKE or CLEAR key; true when a take is waiting. */
static int NavDrawTakeLook(uint16_t panel, uint16_t button, const PANEL_LOGICAL_MENU_BUTTON_DATA* data, const char* top,
                           const char* bottom, int look)
{
    /* In the router and lock looks the key's top label stays in the foreground while the warning
       goes to the background text. Both return 0, so the caller sets no ramp. */
    if (look == TAKE_LOOK_ROUTER_DOWN)
    {
        PanelButtonBothSet(panel, button, PANEL_LINE_TOP, top, PFK_TEXT_LENGTH, NAV_COLOR_DOWN_TEXT,
                           PTM_FONT_STANDARD_CODE);
        PfkBackground(panel, button, " ROUTER ", "  DOWN  ", NAV_COLOR_DOWN, PTM_FONT_STANDARD_CODE);
        return 0;
    }
    if (look == TAKE_LOOK_LOCKED)
    {
        PanelButtonBothSet(panel, button, PANEL_LINE_TOP, top, PFK_TEXT_LENGTH, NAV_COLOR_LOCKED_TEXT,
                           PTM_FONT_STANDARD_CODE);
        PfkBackground(panel, button, " PANEL  ", " LOCKED ", NAV_COLOR_LOCKED, PTM_FONT_STANDARD_CODE);
        return 0;
    }
    /* Text and background take the same color number here, colorON with a take waiting and
       colorOFF without. */
    uint16_t color = look == TAKE_LOOK_ACTIVE ? data->colorON : data->colorOFF;
    PfkDrawTopBottom(panel, button, top, bottom, color, PTM_FONT_STANDARD_CODE);
    PanelButtonColorSetBackGround(panel, button, color, PTM_INTENSITY_STANDARD_CODE);
    return look == TAKE_LOOK_ACTIVE;
}

/* Parameter 0 holds the ramp for a TAKE key; the command functions read the same parameter as a
   region number. When it is unset the ramp is left alone. */
static void NavTakeRamp(uint16_t panel, uint16_t button, const PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    if (data->paramsPnl[0] != PFK_PARAM_UNSET)
        PanelButtonRampSet(panel, button, (uint16_t)data->paramsPnl[0]);
}

/* ---- the navigation panel ---- */

static void NavDumps(uint32_t kind)
{
    /* Prints debug tables to suit the soft key's distance from NAVKEY_SOFT1. The last branch takes
       whatever NavPress lets through from the fourth key on. */
    if (kind == NAVKEY_SOFT1)
    {
        RuntimeDebug(0);
    }
    else if (kind == NAVKEY_SOFT1 + 1)
    {
        DisplayStructSizes();
        PnlDataManagerPresetTakeDisplay(PFK_NONE);
    }
    else if (kind == NAVKEY_SOFT1 + 2)
    {
        ROUTER_Display();
        MenuDataDisplaySourceList();
        MenuDataDisplayDestList();
        MenuDataDisplayLtoP();
    }
    else
    {
        PanelMapTableDisplay(0);
        PnlDataManagerPresetTakeDisplay(PFK_NONE);
        PnlDataManagerDestListDisplay(PFK_NONE);
    }
}

/* The message goes to the active logical panel, not to the panel whose key was pressed. An active
   index of PANEL_LPANEL_MAX or more drops the press, because there is no panel to point at. */
static void NavQueue(uint16_t opCode, uint16_t state)
{
    uint16_t active = PANEL_LogicalPanelActiveGet();
    if (active < PANEL_LPANEL_MAX)
        PANEL_BackgroundQMsgGen(PANEL_LogicalPanelPtrGet(active), 0, state, opCode);
}

static void NavPress(const PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t region)
{
    uint32_t kind = data->dataSourceLookupKey;
    switch (kind)
    {
    case NAVKEY_HOME:
        NavQueue(PPROC_OPCODE_NAVKEY_HOME, PFK_PRESS);
        break;
    case NAVKEY_PAGE_UP:
        /* The flag is raised before the call and stays up until the release. The last argument
           tells the paging code whether the opposite page key is held at this moment. */
        navPageUpIsPressed = 1;
        PANEL_MenuOperationPageUp(NAV_ACTIVE_PANEL, region, navPageDownIsPressed);
        break;
    case NAVKEY_CLEAR:
        NavQueue(PPROC_OPCODE_NAVKEY_CLEAR, PFK_PRESS);
        break;
    case NAVKEY_BACK:
        NavQueue(PPROC_OPCODE_NAVKEY_BACK, PFK_PRESS);
        break;
    case NAVKEY_PAGE_DOWN:
        navPageDownIsPressed = 1;
        PANEL_MenuOperationPageDown(NAV_ACTIVE_PANEL, region, navPageUpIsPressed);
        break;
    case NAVKEY_TAKE:
        NavQueue(PPROC_OPCODE_NAVKEY_TAKE, PFK_PRESS);
        break;
    case NAVKEY_MORE:
        /* MORE pages the navigation panel itself. A negative result from paging down sends it back
           to its home page, so repeated presses can go round the pages. */
        if (PANEL_MenuOperationPageDown(PANEL_NAV_PANEL, 0, 0) < 0)
            PANEL_MenuOperationPageHome(PANEL_NAV_PANEL, 0);
        break;
    /* This case and the next only raise a flag for code elsewhere to act on; nothing is printed
       here. */
    case NAVKEY_SOFT6 - 1:
        mainProcTimersDisplay = 1;
        break;
    case NAVKEY_SOFT6:
        mainProcTimersClear = 1;
        break;
    case NAVKEY_RETURN:
        PANEL_MenuOperationHome(NAV_RETURN_HOME);
        break;
    default:
        /* The upper bound leaves out the two timer keys, which have cases of their own. Other
           unknown kinds are ignored. */
        if (kind >= NAVKEY_SOFT1 && kind < NAVKEY_SOFT6 - 1)
            NavDumps(kind);
        break;
    }
}

/* A state other than PFK_PRESS counts as a release, and releases matter only to the two page keys.
   The result is 0 in every case. */
int PANELFUNCTIONCommandNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    if (data == NULL)
        return 0;
    /* A key on another panel with parameter 0 set to 3 pages region 3; the same key on the
       navigation panel would use NAV_ACTIVE_REGION. */
    uint16_t region = (panel->index == PANEL_NAV_PANEL || data->paramsPnl[0] == PFK_PARAM_UNSET)
                          ? NAV_ACTIVE_REGION
                          : (uint16_t)data->paramsPnl[0];
    if (state == PFK_PRESS)
    {
        NavPress(data, region);
    }
    else if (data->dataSourceLookupKey == NAVKEY_PAGE_UP)
    {
        /* Without this the next PAGE DOWN would be handled as if PAGE UP were still held. */
        navPageUpIsPressed = 0;
    }
    else if (data->dataSourceLookupKey == NAVKEY_PAGE_DOWN)
    {
        navPageDownIsPressed = 0;
    }
    return 0;
}

/* Kinds above NAVKEY_SOFT6 take the color of the panel's own table entry, the others the key's
   colorOFF, with an extra test for page keys. */
static uint16_t NavKeyColor(const PANEL_LOGICAL_MENU_BUTTON_DATA* data, const PANEL_NAVIGATION_CONTROLS* entry,
                            uint32_t kind)
{
    uint16_t own = PANEL_NavPanelColorGet(entry, 0);
    if (kind > NAVKEY_SOFT6)
        return own;
    /* Parameter 4 decides for page keys: 27 still selects colorOFF, while 28 or the unset value
       0xFFFFFFFF selects the entry's color. */
    if (kind == NAVKEY_PAGE_UP || kind == NAVKEY_PAGE_DOWN)
        return data->paramsPnl[4] < NAV_PAGE_COLOR_LIMIT ? data->colorOFF : own;
    return data->colorOFF;
}

/* CLEAR also looks for other destinations held by the same panel besides the active one, so it can
   light up while TAKE stays idle. */
static void NavTakeClearStatus(const PANEL_LOGICAL_PANEL_DATA* active, const PANEL_LOGICAL_MENU_BUTTON_DATA* data,
                               uint16_t button, const PANEL_NAVIGATION_CONTROLS* entry)
{
    int ganged = 0;
    if (data->dataSourceLookupKey == NAVKEY_CLEAR)
    {
        uint16_t other = 0;
        /* Neither position nor other is read afterwards; a result above zero is what marks a
           ganged destination. */
        int position = -1;
        ganged = PnlDataManagerDestListFindByUniQIDAndNotThisDest(active->uniQID, active->activeDestination, &position,
                                                                  &other) > 0;
    }
    int look = NavTakeLook(active, ganged);
    int waiting = NavDrawTakeLook(PANEL_NAV_PANEL, button, data, entry->text8[0], entry->text8[1], look);
    if (waiting && data->dataSourceLookupKey == NAVKEY_TAKE)
    {
        NavTakeRamp(PANEL_NAV_PANEL, button, data);
        PanelButtonRampSet(PANEL_NAV_PANEL, button, NAV_RAMP_DEFAULT);
    }
}

/* Labels come from the active logical panel's navPanel table, but the drawing goes to
   PANEL_NAV_PANEL whatever panel is passed in. */
int PANELFUNCTIONStatusNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    uint16_t activeIndex = PANEL_LogicalPanelActiveGet();
    (void)panelNumber;
    /* Both indexes must be checked before the table entry is addressed below: the kind selects the
       entry and activeIndex the panel. */
    if (data == NULL || data->dataSourceLookupKey >= PANEL_NAVKEY_MAX || activeIndex >= PANEL_LPANEL_MAX)
        return 0;
    uint32_t kind = data->dataSourceLookupKey;
    /* Color defaults are set on the first draw only; clearing updateState makes them be set again. */
    if (data->updateState == 0)
    {
        data->updateState = 1;
        ButtonColorDefaultsSet(data, kind == NAVKEY_TAKE ? NAV_COLOR_TAKE_ON : NAV_COLOR_MENU, NAV_COLOR_MENU);
    }
    const PANEL_LOGICAL_PANEL_DATA* active = PANEL_LogicalPanelPtrGet(activeIndex);
    const PANEL_NAVIGATION_CONTROLS* entry = &active->navPanel[kind];
    /* These two leave early because their colors and texts follow the take state instead of
       NavKeyColor. */
    if (kind == NAVKEY_CLEAR || kind == NAVKEY_TAKE)
    {
        NavTakeClearStatus(active, data, button, entry);
        return 0;
    }
    PfkDrawTopBottom(PANEL_NAV_PANEL, button, entry->text8[0], entry->text8[1], NavKeyColor(data, entry, kind),
                     PTM_FONT_STANDARD_CODE);
    return 0;
}

/* ---- navigation keys embedded in a region ---- */

static int EmbPageUp(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    /* Raised before the test for page 0, so a PAGE UP held on the first page still affects PAGE
       DOWN. */
    embPageUpIsPressed = 1;
    if (data->page == 0)
        return 0;
    /* From page 3 this loads page 2, or page 0 when PAGE DOWN is held as well. */
    uint16_t page = embPageDownIsPressed ? 0 : (uint16_t)(data->page - 1);
    if (PANEL_LogicalRegionPageLoad(panel, region, data->mdataPtrWeLoadedRegion, page) != 0)
        return -1;
    PANEL_BackgroundProcForceUpdate(0);
    return 0;
}

/* Works out the first entry of the next page and stays put with -1 when there is none. A failed
   page load gives -2 instead. */
static int EmbPageDown(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    PANEL_LOGICAL_MENU_REGION_DATA* data = &panel->regions[region];
    MENUDATA_LOGICALREGION_STRUCT* menu = data->mdataPtrWeLoadedRegion;
    embPageDownIsPressed = 1;
    if (menu == NULL)
        return -1;
    /* Sticky keys stay in place on each page, so only the rest advance. With 10 keys, 2 of them
       sticky, a page holds 8 entries and page 1 starts at entry 8. */
    uint32_t perPage = (uint32_t)(data->buttonCountRegion - data->stickyBtnCnt);
    uint32_t next = (uint32_t)(data->page + 1) * perPage;
    if (menu->rotatingData)
    {
        /* Rotating menus take their length from the table behind the first soft key, not from the
           menu. */
        int soft = PANEL_LogicalRegionFindFirstSoftButton(panel, region);
        if (soft < 0)
            return -1;
        const TABLE_LIST* list = panel->menuArrayPtr[data->buttonInRegion[soft]].dataSource;
        /* A missing table counts as empty, so the test below refuses the page. */
        uint32_t count = list != NULL ? list->entryCount : 0;
        if (next >= count)
        {
            printf("###DBG ROTATE EMB_PGDOWN BAIL wrkIdx %u count %u\n", (unsigned)next, (unsigned)count);
            return -1;
        }
    }
    else if (next + data->stickyBtnCnt >= menu->count)
    {
        /* This test counts the sticky keys as part of menu->count. With 10 keys, 2 sticky, page 0
           gives 8 + 2 = 10: a menu of 10 entries stops here, one of 11 goes on. */
        printf("EMB_PGDN(1) Bail Lpanel %d wrkIdx %u rgnCnt %d\n", panel->index, (unsigned)(next + data->stickyBtnCnt),
               menu->count);
        return -1;
    }
    uint16_t page = embPageUpIsPressed ? 0 : (uint16_t)(data->page + 1);
    if (PANEL_LogicalRegionPageLoad(panel, region, menu, page) != 0)
        return -2;
    PANEL_BackgroundProcForceUpdate(0);
    return 0;
}

/* Builds a menu of levels for the active destination and pushes it onto the region. A menu that
   could not be pushed still belongs to this function and is deleted here. */
static int EmbLevels(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region)
{
    MENUDATA_LOGICALREGION_STRUCT* menu = NULL;
    const MENUDATA_LOGICALREGION_STRUCT* loaded = panel->regions[region].mdataPtrWeLoadedRegion;
    /* The reserved ID marks the levels menu, so a second press does not push another copy. */
    if (loaded != NULL && loaded->uniQID == UNIQID_RESERVE_SOFT_MENU_LEVEL)
    {
        printf("###DBG LEVELS menu already loaded\n");
        return 0;
    }
    if (MenuData_BuildRegionalMenu_Levels(&menu, panel->activeDestination) != 0 || menu == NULL)
        return -1;
    /* The tag must be set, since the test above recognizes the menu by it on the next press. */
    menu->uniQID = UNIQID_RESERVE_SOFT_MENU_LEVEL;
    if (PANEL_LogicalRegionPageLoadPush(panel, region, menu, 0) != 0)
    {
        PANEL_mdataLogicalMenuDelete(menu);
        return -4;
    }
    PANEL_BackgroundProcForceUpdate(0);
    return 0;
}

/* TAKE and CLEAR are queued for the panel that holds the key, unlike the navigation panel's keys,
   which act for the active panel. */
static int EmbPress(PANEL_LOGICAL_PANEL_DATA* panel, uint32_t kind, uint16_t region)
{
    switch (kind)
    {
    case EMBNAV_PAGE_UP:
        return EmbPageUp(panel, region);
    case EMBNAV_PAGE_DOWN:
        return EmbPageDown(panel, region);
    case EMBNAV_BACK:
        PANEL_MenuOperationBack(0, region);
        return 0;
    case EMBNAV_HOME:
        PANEL_MenuOperationHome(0);
        return 0;
    case EMBNAV_TAKE:
        return PANEL_BackgroundQMsgGen(panel, 0, PFK_PRESS, PPROC_OPCODE_NAVKEY_TAKE);
    case EMBNAV_CLEAR:
        return PANEL_BackgroundQMsgGen(panel, 0, PFK_PRESS, PPROC_OPCODE_NAVKEY_CLEAR);
    case EMBNAV_LEVELS:
        return EmbLevels(panel, region);
    default:
        return 0;
    }
}

int PANELFUNCTIONCommandMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    if (data == NULL)
        return 0;
    uint16_t region = data->region;
    /* A valid parameter 0 overrides the key's own region and also becomes the panel's active
       region, on releases as well as presses. */
    if (data->paramsPnl[0] < PANEL_REGION_MAX)
    {
        region = (uint16_t)data->paramsPnl[0];
        panel->activeRegion = region;
    }
    /* The key's own region may be out of range too; this stops it before it is used to index
       panel->regions. */
    if (region >= PANEL_REGION_MAX)
        return -1;
    uint32_t kind = data->dataSourceLookupKey;
    if (state != PFK_PRESS)
    {
        if (kind == EMBNAV_PAGE_UP)
            embPageUpIsPressed = 0;
        else if (kind == EMBNAV_PAGE_DOWN)
            embPageDownIsPressed = 0;
        return 0;
    }
    return EmbPress(panel, kind, region);
}

/* Draws at the logical button that shows the key in its region. Ganged destinations are passed as
   0, so they do not light CLEAR here. */
void UpdateTakeClearButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    if (data == NULL)
        return;
    uint16_t target = PfkRegionButton(panel, button);
    int waiting =
        NavDrawTakeLook((uint16_t)panel->index, target, data, data->text8_1, data->text8_2, NavTakeLook(panel, 0));
    if (waiting && data->dataSourceLookupKey == EMBNAV_TAKE)
        NavTakeRamp((uint16_t)panel->index, target, data);
}

static void EmbSetup(PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t panel, uint16_t button)
{
    /* Indexed by the key's kind, so the rows must keep the order of the EMBNAV_ values. NULL means
       that no bottom line is written during setup. */
    static const char* const texts[EMBNAV_LEVELS + 1][2] = {
        {"PAGE UP ", NULL}, {"PAGE    ", "DOWN    "}, {"BACK    ", NULL},      {"DEST    ", NULL},
        {"TAKE    ", NULL}, {"CLEAR   ", NULL},       {"LEVELS  ", "MENU    "}};
    uint32_t kind = data->dataSourceLookupKey;
    data->updateState = 1;
    ButtonColorDefaultsSet(data, NAV_COLOR_MENU, NAV_COLOR_MENU);
    if (kind > EMBNAV_LEVELS)
        return;
    /* TAKE and CLEAR only store their label here; UpdateTakeClearButton draws it with the current
       take state. */
    if (kind == EMBNAV_TAKE || kind == EMBNAV_CLEAR)
    {
        PfkText8Set(data->text8_1, texts[kind][0]);
        return;
    }
    PanelButtonBothSet(panel, button, PANEL_LINE_TOP, texts[kind][0], PFK_TEXT_LENGTH, data->colorOFF,
                       PTM_FONT_STANDARD_CODE);
    if (texts[kind][1] != NULL)
        PanelButtonTextAdd(panel, button, PANEL_LINE_BOTTOM, texts[kind][1], PFK_TEXT_LENGTH, PTM_FONT_STANDARD_CODE);
}

/* Keys other than PAGE UP, TAKE and CLEAR are drawn by EmbSetup alone, so they are not redrawn
   until updateState is 0 again. */
int PANELFUNCTIONStatusMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    (void)panelNumber;
    if (data == NULL)
        return 0;
    uint16_t index = (uint16_t)panel->index;
    if (data->updateState == 0)
        EmbSetup(data, index, button);
    uint32_t kind = data->dataSourceLookupKey;
    if (kind == EMBNAV_PAGE_UP)
    {
        /* The question marks remain when no valid region is known. */
        char text[PFK_TEXT_LENGTH * 2] = "PAGE ???";
        uint16_t region = data->paramsPnl[0] < PANEL_REGION_MAX ? (uint16_t)data->paramsPnl[0] : data->region;
        /* Pages count from 0 but are shown from 1, so page 0 reads "PAGE 001". */
        if (region < PANEL_REGION_MAX)
            snprintf(text, sizeof text, "PAGE %-3.3d ", panel->regions[region].page + 1);
        PanelButtonTextAdd(index, button, PANEL_LINE_BOTTOM, text, PFK_TEXT_LENGTH, PTM_FONT_STANDARD_CODE);
    }
    else if (kind == EMBNAV_TAKE || kind == EMBNAV_CLEAR)
    {
        UpdateTakeClearButton(panel, button);
    }
    return 0;
}
