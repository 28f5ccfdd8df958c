/* Menus built while the panel runs ("soft" menus), the default menu shown
 * without a usable configuration, and the colour maintenance regions. */

#include "deviceDataPrivate.h"

#include "flashdata.h"
#include "panel.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Soft menus copied from the default tables take DEFAULT_SOFT_MENU_ID, the locate menu shares
   DEFAULT_MENU_ID with the default top menu, and menus made from a caller's pattern draw their id
   from PANEL_UniQIDGet. */
#define DEFAULT_MENU_ID 10
#define DEFAULT_SOFT_MENU_ID 1110
#define LPANEL_MAIN_ID 2
#define LPANEL_NAV_ID 3
#define NAV_PANEL 15
#define COLOR_ATTRIBUTE_BUTTONS (2 * PSTAT_COLOR_MAX)
/* Colour numbers run from 0 up to and including MENUDATA_COLOR_NUMBER_MAX, hence the extra button. */
#define COLOR_MENU_BUTTONS (MENUDATA_COLOR_NUMBER_MAX + 1)

/* ---- elements ---- */

int menuDataSoftInit_Region(int kind, MENUDATA_LOGICALREGION_STRUCT* region, MENUDATA_LOGICAL_REGION_ELEMENT* buttons,
                            uint16_t count, uint16_t soft, uint16_t rotate, uint32_t uniqueId)
{
    /* Whatever the region pointed to before is forgotten here, not freed, so a region in use has
       to be torn down first. */
    memset(region, 0, sizeof *region);
    /* Kind 0 asks for an empty region: it stays all zero and the remaining arguments are ignored. */
    if (kind == 0)
        return 0;
    /* The button array is kept by pointer, not copied, so it must live as long as the region does. */
    region->entries = buttons;
    region->count = count;
    region->dataIsSoft_mdRgn = soft;
    region->rotatingData = rotate;
    region->uniQID = uniqueId;
    return 0;
}

/* Writes *header only on success, and the caller then owns the menu. The zeroed allocation leaves
   activeCount at 0, which mdLpanelAdd relies on to fill Lpanels from the first slot. */
int MenuDataCreatePanelMenu(MENUDATA_PANELMENU_HEADER** header, uint16_t uniqueId, const char* line1, const char* line2)
{
    MENUDATA_PANELMENU_HEADER* menu = calloc(1, sizeof *menu);
    if (menu == NULL)
        return -1;
    menu->lookupID = uniqueId;
    mdText8Copy(menu->text8[0], line1);
    mdText8Copy(menu->text8[1], line2);
    *header = menu;
    return 0;
}

/* The panel starts with all region pointers null and the main panel's id; mdPanelWithRegion
   replaces that id for other panels such as navigation. */
int MenuDataCreateLogicalPanel(MENUDATA_LOGICALPANEL_STRUCT** panel)
{
    MENUDATA_LOGICALPANEL_STRUCT* created = calloc(1, sizeof *created);
    if (created == NULL)
        return -1;
    created->lookupID = LPANEL_MAIN_ID;
    snprintf(created->name, sizeof created->name, "%s", "Default Logical Menu");
    *panel = created;
    return 0;
}

static uint16_t mdGeneratedColor(uint16_t buttonType)
{
    if (buttonType == PNL_FCN_LEVEL)
        return PSTAT_COLOR_LEVEL;
    if (buttonType == PNL_FCN_DESTINATION_ACTIVE)
        return PSTAT_COLOR_DESTINATION_ACTIVE;
    return PSTAT_COLOR_BUTTON_IDLE;
}

/* Builds a button from nothing, so earlier contents are lost. Only the level and active
   destination types are known; any other type gets PNL_FCN_NONE for both functions and the idle
   button colour. */
int InsertButtonType(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t index, uint16_t buttonType, int sticky,
                     int statusOnly)
{
    int known = buttonType == PNL_FCN_LEVEL || buttonType == PNL_FCN_DESTINATION_ACTIVE;
    uint16_t status = known ? buttonType : PNL_FCN_NONE;
    uint16_t color = mdGeneratedColor(buttonType);
    memset(button, 0, sizeof *button);
    button->LbuttonIndex = index;
    button->dataSourceLookupKey = MENUDATA_KEY_NONE;
    button->controlType = buttonType == PNL_FCN_LEVEL ? PANEL_CONTROL_LEVEL : PANEL_CONTROL_NONE;
    /* With statusOnly the button keeps its second function but gets PNL_FCN_NONE as the first, so
       it displays a state without the matching control function. */
    mdButtonFunctionsSet(button, statusOnly ? PNL_FCN_NONE : status, status);
    /* Every parameter is first marked unused with -1; slots 3 and 4 are then overwritten with the
       ON and the ordinary default colour, so this loop has to come first. */
    for (int n = 0; n < MENUDATA_PARAM_COUNT; n++)
        button->params[n] = -1;
    button->params[3] = MenuDataSystemColorDefaultGetON(color);
    button->params[4] = MenuDataSystemColorDefaultGet(color);
    button->stickyLRE = sticky ? LRE_STICKY : LRE_NOT_STICKY;
    return 0;
}

static int mdKeyIsNone(uint32_t key)
{
    return key == MENUDATA_KEY_NONE || key == MENUDATA_UNSET;
}

/* Returns a region with count zeroed buttons, marked neither soft nor rotating, or NULL with
   nothing left allocated. */
MENUDATA_LOGICALREGION_STRUCT* mdRegionCreate(uint16_t count)
{
    MENUDATA_LOGICALREGION_STRUCT* region = calloc(1, sizeof *region);
    /* A count of 0 still allocates one button, because calloc may return NULL for a zero size and
       that would be taken for a lack of memory. The region's own count stays 0. */
    MENUDATA_LOGICAL_REGION_ELEMENT* buttons = calloc(count ? count : 1u, sizeof *buttons);
    if (region == NULL || buttons == NULL)
    {
        free(region);
        free(buttons);
        return NULL;
    }
    menuDataSoftInit_Region(1, region, buttons, count, 0, 0, 0);
    return region;
}

static void mdRegionFree(MENUDATA_LOGICALREGION_STRUCT* region)
{
    if (region == NULL)
        return;
    /* The contents go first, since the teardown still needs the region structure that is freed
       after it. */
    ConfigObjectTaredownRegion(region);
    free(region);
}

/* Repeats one pattern button count times, numbering the buttons and counting up their lookup keys.
   With a pattern key of 5, a count of 3 and activeDestination set, button 0 shows the active
   destination and buttons 1 to 3 get keys 5, 6 and 7. The pattern is only read and stays with the
   caller. */
int MenuDataCreateRegionalMenu(MENUDATA_LOGICALREGION_STRUCT** region, const MENUDATA_LOGICAL_REGION_ELEMENT* pattern,
                               uint16_t count, int activeDestination)
{
    /* The active destination button takes position 0 and is added to count, so the pattern buttons
       start one place later. */
    uint16_t first = activeDestination ? 1 : 0;
    MENUDATA_LOGICALREGION_STRUCT* created = mdRegionCreate((uint16_t)(count + first));
    if (created == NULL)
        return -1;
    if (activeDestination)
        InsertButtonType(&created->entries[0], 0, PNL_FCN_DESTINATION_ACTIVE, 1, 1);
    uint32_t key = pattern->dataSourceLookupKey;
    for (uint16_t n = first; n < created->count; n++)
    {
        MENUDATA_LOGICAL_REGION_ELEMENT* button = &created->entries[n];
        *button = *pattern;
        button->LbuttonIndex = n;
        button->dataSourceLookupKey = key;
        button->stickyLRE = LRE_NOT_STICKY;
        button->optionsLRE = 0;
        /* A key that means "no source" is repeated unchanged on each button; counting it up would
           turn it into a different key. */
        if (!mdKeyIsNone(key))
            key++;
    }
    *region = created;
    return 0;
}

/* ---- copies of the default tables ---- */

static int mdDefaultTableGet(int menuType, const MENUDATA_LOGICAL_REGION_ELEMENT** table, uint16_t* count)
{
    const DEFAULT_MENU_POINTERS_DATA* ptrs = MenuDataDefaultMenuPtrsGet();
    const DEFAULT_MENU_POINTERS_SIZE* sizes = MenuDataDefaultMenuPtrsSizeGet();
    /* The table handed back is the shared default itself, so callers must copy it before changing
       anything. An unknown type returns -3 and leaves both outputs as they were. */
    switch (menuType)
    {
    case DEFAULT_MENU_LOCATE:
        *table = ptrs->defaultMenuPtrLocate;
        *count = sizes->defaultMenuLocate;
        return 0;
    case DEFAULT_MENU_ENCODE_ERR:
        *table = ptrs->defaultMenuPtrLogical;
        *count = sizes->defaultMenuLogical;
        return 0;
    case DEFAULT_MENU_NAV_PANEL:
        *table = ptrs->defaultMenuPtrNAV;
        *count = sizes->defaultMenuNAV;
        return 0;
    case DEFAULT_MENU_NETWORK_CONFIG:
        *table = ptrs->defaultMenuPtrNetworkConfig;
        *count = sizes->defaultMenuNetworkConfig;
        return 0;
    default:
        return -3;
    }
}

int MenuDataDefaultMenuCreateRegionalMenu(MENUDATA_LOGICALREGION_STRUCT** region, int menuType)
{
    const MENUDATA_LOGICAL_REGION_ELEMENT* table = NULL;
    uint16_t count = 0;
    if (mdDefaultTableGet(menuType, &table, &count) != 0 || table == NULL)
        return -3;
    MENUDATA_LOGICALREGION_STRUCT* created = mdRegionCreate(count);
    if (created == NULL)
        return -1;
    /* The region gets its own copy of the buttons, so that editing or freeing it later does not
       touch the default table. */
    memcpy(created->entries, table, count * sizeof *table);
    *region = created;
    return 0;
}

/* ---- panel menus of one region ---- */

/* A logical panel holding one region in its region 0; takes the region. */
static MENUDATA_LOGICALPANEL_STRUCT* mdPanelWithRegion(MENUDATA_LOGICALREGION_STRUCT* region, uint16_t lookupId,
                                                       uint16_t soft)
{
    MENUDATA_LOGICALPANEL_STRUCT* panel = NULL;
    /* A null region is accepted and gives a null panel, so region builders can be nested directly
       in this call. If the panel cannot be created, the region is freed here because the caller
       has already given it up. */
    if (region == NULL || MenuDataCreateLogicalPanel(&panel) != 0)
    {
        mdRegionFree(region);
        return NULL;
    }
    panel->lookupID = lookupId;
    panel->dataIsSoft = soft;
    panel->regionLMPtrs[0] = region;
    return panel;
}

/* Reduces the different failure codes to NULL, the form mdPanelWithRegion passes on. */
static MENUDATA_LOGICALREGION_STRUCT* mdDefaultRegion(int menuType, uint16_t soft)
{
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    if (MenuDataDefaultMenuCreateRegionalMenu(&region, menuType) != 0)
        return NULL;
    region->dataIsSoft_mdRgn = soft;
    return region;
}

static int mdLpanelAdd(MENUDATA_PANELMENU_HEADER* menu, uint16_t index, uint16_t logicalPanel,
                       MENUDATA_LOGICALPANEL_STRUCT* panel)
{
    /* A null panel reports the failure of any step nested in the call. Nothing is added and
       activeCount does not move, so the menu still holds only complete entries and can be torn
       down. */
    if (panel == NULL)
        return -1;
    /* The post-increment takes the next free slot; the menus built here use at most two. */
    MENUDATA_PANELMENU_TABLE_ELEMENT* element = &menu->Lpanels[menu->activeCount++];
    element->index = index;
    element->LpanelIndex = logicalPanel;
    element->LpanelPtr = panel;
    return 0;
}

static void mdPanelMenuFree(MENUDATA_PANELMENU_HEADER* menu)
{
    ConfigObjectTaredownPanelMenu(menu);
    free(menu);
}

/* A soft panel menu whose logical panel 0 shows the region (taken), with
 * the navigation panel when asked. */
static int mdSoftPanelMenuAssemble(MENUDATA_PANELMENU_HEADER** header, uint16_t uniqueId,
                                   MENUDATA_LOGICALREGION_STRUCT* region, int navigation, const char* line1,
                                   const char* line2)
{
    const DEFAULT_MENU_POINTERS_DATA* ptrs = MenuDataDefaultMenuPtrsGet();
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    if (MenuDataCreatePanelMenu(&menu, uniqueId, line1, line2) != 0)
    {
        /* The region was handed over by the caller, so it has to be freed even though no menu
           exists to hold it. */
        mdRegionFree(region);
        return -1;
    }
    menu->dataIsSoft = 1;
    menu->panelMapPtr = ptrs->panelMapBasicPtr;
    /* From here on the region belongs either to the new panel or, if that failed, has already been
       freed, so the error path below must not free it again. */
    int result = mdLpanelAdd(menu, 0, 0, mdPanelWithRegion(region, LPANEL_MAIN_ID, 1));
    if (result == 0 && navigation)
    {
        result = mdLpanelAdd(menu, 0, NAV_PANEL,
                             mdPanelWithRegion(mdDefaultRegion(DEFAULT_MENU_NAV_PANEL, 1), LPANEL_NAV_ID, 1));
        /* The map with the navigation area replaces the basic one. Setting it before result is
           checked does no harm, as a failed menu is freed below. */
        menu->panelMapPtr = ptrs->panelMapBasicPtrNAV;
    }
    if (result != 0)
    {
        /* If the navigation panel failed, panel 0 is already attached, and tearing down the menu
           releases it together with its region. */
        mdPanelMenuFree(menu);
        return -1;
    }
    *header = menu;
    return 0;
}

/* Each call takes a fresh id from PANEL_UniQIDGet. The region passes to mdSoftPanelMenuAssemble,
   which frees it on failure, so there is nothing to clean up here. */
int MenuDataCreatePanelMenuSoft(MENUDATA_PANELMENU_HEADER** header, const MENUDATA_LOGICAL_REGION_ELEMENT* pattern,
                                uint16_t count, int navigation, int rotate, int activeDestination, const char* line1,
                                const char* line2)
{
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    if (MenuDataCreateRegionalMenu(&region, pattern, count, activeDestination) != 0)
        return -1;
    region->dataIsSoft_mdRgn = 1;
    region->rotatingData = rotate ? 1 : 0;
    return mdSoftPanelMenuAssemble(header, PANEL_UniQIDGet(), region, navigation, line1, line2);
}

/* Unlike menus made from a pattern, each menu built here carries the same fixed id, whatever its
   type, so the id alone does not tell two of them apart. */
int MenuDataDefaultMenuCreatePanelMenuSoft(MENUDATA_PANELMENU_HEADER** header, int menuType, int navigation,
                                           const char* line1, const char* line2)
{
    MENUDATA_LOGICALREGION_STRUCT* region = mdDefaultRegion(menuType, 1);
    if (region == NULL)
        return -1;
    return mdSoftPanelMenuAssemble(header, DEFAULT_SOFT_MENU_ID, region, navigation, line1, line2);
}

/* Shows the locate table alone, without a navigation panel, and so keeps the basic panel map. */
int MenuDataDefaultMenuBuild_LocateMenu(MENUDATA_PANELMENU_HEADER** header)
{
    MENUDATA_LOGICALREGION_STRUCT* region = mdDefaultRegion(DEFAULT_MENU_LOCATE, 1);
    if (region == NULL)
        return -1;
    return mdSoftPanelMenuAssemble(header, DEFAULT_MENU_ID, region, 0, "LOCATE", "MENU");
}

int MenuData_BuildRegionalMenu_Levels(MENUDATA_LOGICALREGION_STRUCT** region, int activeDestination)
{
    uint16_t levels = 0;
    MENU_DATA_ROUTER_LEVEL_DATA level;
    for (uint16_t n = 0; n < MENUDATA_LEVEL_MAX; n++)
    {
        /* Only levels whose lookup succeeds are counted; the looked-up data itself is not used. */
        if (MenuDataVARCLevelLookup(n, &level) == 0)
            levels++;
    }
    MENUDATA_LOGICAL_REGION_ELEMENT pattern;
    InsertButtonType(&pattern, 0, PNL_FCN_LEVEL, 0, 0);
    /* InsertButtonType leaves the key at MENUDATA_KEY_NONE, which MenuDataCreateRegionalMenu would
       repeat on each button instead of counting up from 0. */
    pattern.dataSourceLookupKey = 0;
    if (MenuDataCreateRegionalMenu(region, &pattern, levels, activeDestination) != 0)
        return -1;
    (*region)->dataIsSoft_mdRgn = 1;
    return 0;
}

/* ---- the default menu ---- */

int MenuDataDefaultMenuBuild(void)
{
    /* The default tables must be set up before any region is copied from them below. */
    MenuDataDefaultMenusInit();
    printf("ZEBQJ:Building Default Menu\n");
    MENUDATA_PANELMENU_TABLE_ARRAY* array = mdPanelMenuArrayGet();
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    /* The array is tested first, so no menu is allocated when there is nowhere to put it. */
    if (array == NULL || MenuDataCreatePanelMenu(&menu, DEFAULT_MENU_ID, "TOP", "MENU") != 0)
        return -1;
    /* The array is emptied only once the new menu header exists, so a failure above leaves the
       previous menus in place. A failure below does not bring them back. */
    mdPanelMenuArrayEmpty();
    int result =
        mdLpanelAdd(menu, 0, 0, mdPanelWithRegion(mdDefaultRegion(DEFAULT_MENU_ENCODE_ERR, 0), LPANEL_MAIN_ID, 0));
    if (result == 0)
        result = mdLpanelAdd(menu, 1, NAV_PANEL,
                             mdPanelWithRegion(mdDefaultRegion(DEFAULT_MENU_NAV_PANEL, 1), LPANEL_NAV_ID, 1));
    if (result != 0)
    {
        mdPanelMenuFree(menu);
        return -1;
    }
    menu->panelMapPtr = MenuDataDefaultMenuPtrsGet()->panelMapBasicPtrNAV;
    /* The menu enters the array only when complete, and the array owns it from then on. */
    array->entries[0] = menu;
    array->entryCount = 1;
    return 0;
}

/* ---- regions from the configuration, shown as soft regions ---- */

int MenuData_BuildFromConfig_RegionMenuSoft(uint16_t uniqueId, MENUDATA_LOGICALREGION_STRUCT** region, int checkOnly)
{
    FLASH_STRUCT_ENCODING_DATA* base = FlashEcodingBasePtrGet();
    FLASH_TOC_ENTRY* toc = NULL;
    int found =
        base != NULL && ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, uniqueId, &toc) == 0;
    /* In this mode the result is a yes or no, 1 for found and 0 for not found, and region is not
       touched. In the other mode 0 means success. */
    if (checkOnly)
        return found ? 1 : 0;
    if (!found)
    {
        printf("MD_BFC_RGN(1) QID %d not found ========\n", uniqueId);
        return -1;
    }
    /* The builder reports success with 1, not 0. */
    if (MenuDataRegionBuildFromConfig(base, toc, region) != 1)
        return -2;
    (*region)->dataIsSoft_mdRgn = 1;
    return 0;
}

/* The region object of the first region line of a logical panel. */
static int mdFirstRegionOfPanel(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* panelToc,
                                FLASH_TOC_ENTRY** regionToc)
{
    FLASH_OBJECT_HEADER panel;
    if (ConfigObjectHeaderGet(base, panelToc, &panel) != 0)
        return -2;
    /* The first line of type 1 decides: if its region object is missing the search ends with -2,
       and later lines are not tried. */
    for (uint16_t n = 0; n < panel.entriesLoaded; n++)
    {
        CONFIGDATA_LOGICALMENU_DATA line;
        ConfigDataLogicalPanelDecode(ConfigObjectEntryGet(base, panelToc, n), &line);
        if (line.lineTypeLM == 1)
            return ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, line.regionMenuUniQID,
                                        regionToc) == 0
                       ? 0
                       : -2;
    }
    return -2;
}

static int mdFirstRegionOfMenu(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* menuToc,
                               FLASH_TOC_ENTRY** regionToc)
{
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectHeaderGet(base, menuToc, &header) != 0)
        return -3;
    for (uint16_t n = 0; n < header.entryCount; n++)
    {
        CONFIGDATA_PANELMENU_DATA entry;
        FLASH_TOC_ENTRY* panelToc = NULL;
        ConfigDataPanelMenuDecode(ConfigObjectEntryGet(base, menuToc, n), &entry);
        /* Entries of another type, or whose logical panel is not in the configuration, are
           skipped. The first panel that is found settles the result, even when it has no usable
           region. */
        if (entry.pmType == 1 &&
            ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_LOGICAL_PANEL, entry.panelMenuTypeUniQID, &panelToc) == 0)
            return mdFirstRegionOfPanel(base, panelToc, regionToc);
    }
    return -3;
}

/* Follows the configuration from panel menu to logical panel to region and builds only that
   region. Returns -1 without a configuration or menu, -3 when the menu leads to no panel, and -2
   when the panel gives no region or the region cannot be built. */
int MenuData_BuildFromConfig_RegionFromPanelMenuSoft(uint16_t uniqueId, MENUDATA_LOGICALREGION_STRUCT** region)
{
    FLASH_STRUCT_ENCODING_DATA* base = FlashEcodingBasePtrGet();
    FLASH_TOC_ENTRY* menuToc = NULL;
    FLASH_TOC_ENTRY* regionToc = NULL;
    if (base == NULL || ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_PANEL_MENU, uniqueId, &menuToc) != 0)
        return -1;
    int found = mdFirstRegionOfMenu(base, menuToc, &regionToc);
    if (found != 0)
        return found;
    if (MenuDataRegionBuildFromConfig(base, regionToc, region) != 1)
        return -2;
    (*region)->dataIsSoft_mdRgn = 1;
    return 0;
}

/* ---- colour maintenance regions ---- */

static const char* const attributeTexts[PSTAT_COLOR_MAX] = {
    "BUTTON  OFF 00",   "MENU1   02",       "MENU2   03",       "MENU3   04",       "MENU4   05",
    "MENU5   06",       "MENU6   07",       "MENU7   08",       "MENU8   09",       "SOURCE  10",
    "DESTINATION 11",   "LEVEL   12",       "LEVEL ACTIVE1 13", "LEVEL ACTIVE2 14", "LOCK  15",
    "PROTECT 16",       "ACTION  17",       "SHUFFLE LEVEL 18", "SHUFFLE SRC 19",   "BACKGROUND 20",
    "SOURCE  ERR1 21",  "SOURCE  ERR2 22",  "DEST    ERR1 23",  "DEST    ERR2 24",  "SIGNAL  TYPE1 25",
    "SIGNAL  TYPE2 26", "SIGNAL  TYPE3 27", "SIGNAL  TYPE4 28", "SIGNAL  TYPE5 29", "SIGNAL  TYPE6 30",
    "SIGNAL  TYPE7 31", "SIGNAL  TYPE8 32", "DEST    LOCKD 33", "DEST PROTECT  34", "KEYBRD  ENTRY 35",
    "LOAD    MENU1 36", "PRESET  DEST 37",  "GENERAL ERR 38",   "BUTTON  IDLE 39",  "DEST ACTIVE",
};

static const char* const colorNames[COLOR_MENU_BUTTONS] = {
    "BLACK",
    "RED",
    "RED     BRIGHT",
    "GRN",
    "GRN     BRIGHT",
    "BLU",
    "BLU     BRIGHT",
    "YELLOW",
    "YELLOW  BRIGHT",
    "MAGENTA",
    "MAGENTA BRIGHT",
    "CYAN1",
    "CYAN    BRIGHT",
    "GRAY1",
    "GRAY    BRIGHT",
    "ORANGE1",
    "ORANGE  BRIGHT",
    "RED_BLU1",
    "RED_BLU BRIGHT_X",
    "GRN_BLU1",
    "GRN_BLU BRIGHT",
    "GRN_RED",
    "GRN_RED BRIGHT_X",
    "BLU_RED1",
    "BLU_RED BRIGHT_X",
    "BLU_GRN1",
    "BLU_GRN BRIGHT_X",
    "WHITE",
};

static void mdLabelButton(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t index, int32_t color)
{
    InsertBlankButton(button, index);
    mdButtonFunctionsSet(button, PNL_FCN_SIMPLE_LABEL, PNL_FCN_SIMPLE_LABEL);
    button->dataSourceLookupKey = MENUDATA_UNSET;
    /* Both colour slots get the same value, so the label keeps its colour whichever of the two is
       shown. */
    button->params[3] = color;
    button->params[4] = color;
}

/* Lines 1 and 2 take the first 8 and the next up to 8 characters. */
static void mdSplitText(MENUDATA_LOGICAL_REGION_ELEMENT* button, const char* text)
{
    mdText8Copy(button->text8_1, text);
    mdText8Copy(button->text8_2, strlen(text) > 8 ? text + 8 : "");
}

int MenuDataLogicalMenuBuild_ColorsAttributeMenu(MENUDATA_LOGICALREGION_STRUCT** region)
{
    MENUDATA_LOGICALREGION_STRUCT* created = mdRegionCreate(COLOR_ATTRIBUTE_BUTTONS);
    if (created == NULL)
        return -1;
    for (uint16_t n = 0; n < PSTAT_COLOR_MAX; n++)
    {
        /* Each attribute takes two neighbouring buttons with the same text, the ordinary colour
           first and the ON colour second. Attribute 3, "MENU3   04", is on buttons 6 and 7. */
        MENUDATA_LOGICAL_REGION_ELEMENT* off = &created->entries[2 * n];
        MENUDATA_LOGICAL_REGION_ELEMENT* on = &created->entries[2 * n + 1];
        mdLabelButton(off, (uint16_t)(2 * n), MenuDataSystemColorDefaultGet(n));
        mdLabelButton(on, (uint16_t)(2 * n + 1), MenuDataSystemColorDefaultGetON(n));
        mdSplitText(off, attributeTexts[n]);
        mdSplitText(on, attributeTexts[n]);
    }
    created->dataIsSoft_mdRgn = 1;
    *region = created;
    return 0;
}

int MenuDataLogicalMenuBuild_ColorsMenu(MENUDATA_LOGICALREGION_STRUCT** region)
{
    MENUDATA_LOGICALREGION_STRUCT* created = mdRegionCreate(COLOR_MENU_BUTTONS);
    if (created == NULL)
        return -1;
    for (uint16_t n = 0; n < COLOR_MENU_BUTTONS; n++)
    {
        MENUDATA_LOGICAL_REGION_ELEMENT* button = &created->entries[n];
        const char* name = colorNames[n];
        /* The loop counter is both the button's position and the colour it shows. */
        mdLabelButton(button, n, n);
        snprintf(button->text8_1, MENUDATA_TEXT8_SIZE, "%-8.8s", name);
        snprintf(button->text8_2, MENUDATA_TEXT8_SIZE, "%-8.8s", strlen(name) > 8 ? name + 8 : "");
        snprintf(button->text8_3, MENUDATA_TEXT8_SIZE, "  %2d    ", n);
    }
    created->dataIsSoft_mdRgn = 1;
    *region = created;
    return 0;
}
