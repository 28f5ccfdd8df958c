#include "panelBackgroundSelectMenus.h"

#include "panelBackgroundPattern.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsKeys.h"
#include "zebqj-panelHandler.h"

#include <stdio.h>
#include <stdlib.h>

#define SELECT_SMALL_PANEL_KEYS 38
#define SELECT_SMALL_MENU_KEYS 32
#define SELECT_LARGE_MENU_KEYS 72
#define SELECT_NONE 0xFFFFu
#define SELECT_BACK_RESERVE_MIN 2
#define SELECT_UNSUPPORTED (-3)

enum selectDirections
{
    SELECT_SOURCE = 0,
    SELECT_DESTINATION = 1
};

typedef struct
{
    PANEL_FUNCTION_COMMAND command;
    PANEL_FUNCTION_STATUS status;
    uint16_t controlType;
} SELECT_KEY_KIND;

static const SELECT_KEY_KIND selectSoftKeys[2] = {
    {PANELFUNCTIONCommandSourceSoft, PANELFUNCTIONStatusSourceSoft, PANEL_CONTROL_SOFT_SOURCE},
    {PANELFUNCTIONCommandDestinationSoft, PANELFUNCTIONStatusDestinationSoft, PANEL_CONTROL_SOFT_DESTINATION}};
static const SELECT_KEY_KIND selectGroupKeys[2] = {
    {PANELFUNCTIONCommandGroupNameSourceSoft, PANELFUNCTIONStatusGroupNameSourceSoft, PANEL_CONTROL_SOFT_SOURCE},
    {PANELFUNCTIONCommandDestinationByGroupNameSelect, PANELFUNCTIONStatusDestinationByGroupNameSelect,
     PANEL_CONTROL_SOFT_DESTINATION}};
static const SELECT_KEY_KIND selectCategoryKeys[2] = {
    {PANELFUNCTIONCommandSourceByCategorySelect, PANELFUNCTIONStatusSourceByCategorySelect, PANEL_CONTROL_SOFT_SOURCE},
    {PANELFUNCTIONCommandDestinationByCategorySelect, PANELFUNCTIONStatusDestinationByCategorySelect,
     PANEL_CONTROL_SOFT_DESTINATION}};
static const SELECT_KEY_KIND selectPresetKeys = {PANELFUNCTIONCommandPreset, PANELFUNCTIONStatusPresetSoft,
                                                 PANEL_CONTROL_DESTINATION_PRESET};
static const uint16_t selectAlphaTypes[2] = {ENTRY_TYPE_LIST_FILTER_SOURCE, ENTRY_TYPE_LIST_FILTER_DESTINATION};
static const uint16_t selectGroupTypes[2] = {ENTRY_TYPE_LIST_GROUPNAME_SOURCE, ENTRY_TYPE_LIST_GROUPNAME_DESTINATION};
static const uint16_t selectCategoryTypes[2] = {ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE,
                                                ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION};

static void SelectPatternSet(MENUDATA_LOGICAL_REGION_ELEMENT* pattern, uint16_t slot, TABLE_LIST* list,
                             const SELECT_KEY_KIND* kind)
{
    InsertBlankButton(pattern, slot);
    pattern->dataSourceBase = list;
    pattern->dataSourceLookupKey = SELECT_NONE;
    pattern->controlType = kind->controlType;
    pattern->functionCommand = kind->command;
    pattern->functionStatus = kind->status;
    pattern->optionsLRE = 0;
}

static TABLE_LIST* SelectListByType(uint16_t type, int direction)
{
    TABLE_LIST* list = NULL;
    uint16_t slot = 0;
    int rc = MenuDataDevTableListGetByType(type, &list, &slot);
    if (rc == 1)
        return list;
    printf(direction == SELECT_SOURCE ? "Could not find SRC GroupName List rc %d\n"
                                      : "Could not find DEST GroupName List rc %d\n",
           rc);
    return NULL;
}

/* The device list of the group in parameter 0, or none. */
static TABLE_LIST* SelectGroupDeviceList(const PANEL_LOGICAL_MENU_BUTTON_DATA* button, int direction)
{
    MENU_DATA_ROUTER_GROUPNAME_DATA group;
    if (button->paramsPnl[0] > 0xFFFFu || MenuDataVARCGroupNameLookup((uint16_t)button->paramsPnl[0], &group) < 0)
        return NULL;
    uint16_t id = direction == SELECT_SOURCE ? group.UniQID_DeviceListSrc : group.UniQID_DeviceListDest;
    printf("GNDS(1) listUniQID is %d\n", id);
    return id == SELECT_NONE ? NULL : MenuDataDevTableListGetByUniQID(id);
}

static int SelectFullMenu(const MENUDATA_LOGICAL_REGION_ELEMENT* pattern, uint16_t options, int direction)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    uint16_t count =
        PhysicalButtonCountGet() == SELECT_SMALL_PANEL_KEYS ? SELECT_SMALL_MENU_KEYS : SELECT_LARGE_MENU_KEYS;
    int rc =
        MenuDataCreatePanelMenuSoft(&menu, pattern, count, 1, 1, (options & SELECT_OPTION_FULL_MENU_ACTIVE_DEST) != 0,
                                    direction == SELECT_SOURCE ? "SOURCE" : "DEST", "MENU");
    if (rc != 0 || menu == NULL)
    {
        printf("SMSPA() error %d building softmenu FULL MENU LOAD\n", rc);
        return rc != 0 ? rc : -1;
    }
    rc = PANEL_PanelMenuLoadPush(menu);
    printf(direction == SELECT_SOURCE ? "###DBG_FULLMENU(Src) loadmenupush returned %d\n"
                                      : "###DBG_FULLMENU(Dst) loadmenupush returned %d\n",
           rc);
    if (rc != 0)
        PANEL_mdataPanelMenuDelete(menu);
    return rc;
}

static int SelectRegionList(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button,
                            MENUDATA_LOGICAL_REGION_ELEMENT* pattern)
{
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    uint16_t number = button->region;
    if (number >= PANEL_REGION_MAX)
        return -1;
    int rc = PANEL_LogicalRegionPageBuildSoft(pattern, panel->regions[number].buttonCountRegion, &region);
    if (rc != 0)
        return rc;
    region->rotatingData = 1;
    uint16_t index = (uint16_t)(button - panel->menuArrayPtr);
    PANEL_LogicalRegionStickyControlsCopy(panel, region, index);
    if (PANEL_LogicalRegionPageLoadPush(panel, number, region, 0) != 0)
    {
        PANEL_mdataLogicalMenuDelete(region);
        return -4;
    }
    return 0;
}

static int SelectOpen(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button,
                      MENUDATA_LOGICAL_REGION_ELEMENT* pattern, int direction)
{
    if (direction == SELECT_DESTINATION)
        printf("###DBG_FULLMENU optionsPnl %x\n", button->optionsPnl);
    uint16_t options = button->optionsPnl & (SELECT_OPTION_FULL_MENU | SELECT_OPTION_FULL_MENU_ACTIVE_DEST);
    if (options != 0)
        return SelectFullMenu(pattern, options, direction);
    return SelectRegionList(panel, button, pattern);
}

/* Chooses the list and key kind of a select key; 1 when the tree was built
 * instead, 0 with a pattern, negative on failure. */
static int SelectPattern(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button, int direction,
                         MENUDATA_LOGICAL_REGION_ELEMENT* pattern)
{
    TABLE_LIST* list = NULL;
    const SELECT_KEY_KIND* kind = &selectSoftKeys[direction];
    uint32_t key = button->dataSourceLookupKey;
    int preset = key == SELECT_BTN_CATEGORY_PRESET || key == SELECT_BTN_GROUP_PRESET;
    if (preset && direction == SELECT_SOURCE)
    {
        printf("SSMPA(dflt) key %u\n", (unsigned)key);
        return SELECT_UNSUPPORTED;
    }
    if (preset)
        kind = &selectPresetKeys;
    switch (key)
    {
    case SELECT_BTN_ALPHA:
        list = SelectListByType(selectAlphaTypes[direction], direction);
        break;
    case SELECT_BTN_GROUP:
        list = SelectListByType(selectGroupTypes[direction], direction);
        kind = &selectGroupKeys[direction];
        break;
    case SELECT_BTN_CATEGORY:
        list = SelectListByType(selectCategoryTypes[direction], direction);
        kind = &selectCategoryKeys[direction];
        break;
    case SELECT_BTN_TREE:
        return PANELFUNCTIONDeviceTreeCreate(panel, (uint16_t)(button - panel->menuArrayPtr), direction) == 0 ? 1 : -1;
    case SELECT_BTN_CATEGORY_DIRECT:
    case SELECT_BTN_CATEGORY_PRESET:
        list = button->dataSource;
        if (list == NULL)
            printf(direction == SELECT_SOURCE ? "SSMP(DIR-CAT) SRC CATEGORY Ptr invalid\n"
                                              : "SSMP(DIR-CAT) DEST CATEGORY Ptr invalid\n");
        break;
    case SELECT_BTN_GROUP_DIRECT:
    case SELECT_BTN_GROUP_PRESET:
        list = SelectGroupDeviceList(button, direction);
        break;
    default:
        if (direction == SELECT_SOURCE)
            printf("SSMPA(dflt) key %u\n", (unsigned)key);
        return SELECT_UNSUPPORTED;
    }
    if (list == NULL)
        return -1;
    SelectPatternSet(pattern, 0, list, kind);
    return 0;
}

static int SelectMenuAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button, int direction)
{
    MENUDATA_LOGICAL_REGION_ELEMENT pattern;
    if (panel == NULL || button == NULL)
        return -1;
    int rc = SelectPattern(panel, button, direction, &pattern);
    if (rc != 0)
        return rc > 0 ? 0 : rc;
    return SelectOpen(panel, button, &pattern, direction);
}

int SelectMenuSourceProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    return SelectMenuAction(panel, button, SELECT_SOURCE);
}

int SelectMenuDestinationProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    return SelectMenuAction(panel, button, SELECT_DESTINATION);
}

/* ---- the devices of one group or category ---- */

static TABLE_LIST* SelectGroupEntryList(const TABLE_LIST* groups, uint16_t entry, int direction)
{
    MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* found = NULL;
    if (MenuDataVARCGroupnameLookupThroughFilteredList(groups, entry, &found) != 1 || found->groupNameDataPtr == NULL)
        return NULL;
    uint16_t id = direction == SELECT_SOURCE ? found->groupNameDataPtr->UniQID_DeviceListSrc
                                             : found->groupNameDataPtr->UniQID_DeviceListDest;
    printf(direction == SELECT_SOURCE ? "GNSS(1) listUniQID is %d\n" : "GNDS(1) listUniQID is %d\n", id);
    return id == SELECT_NONE ? NULL : MenuDataDevTableListGetByUniQID(id);
}

static TABLE_LIST* SelectCategoryEntryList(const TABLE_LIST* categories, uint16_t entry, int direction)
{
    const MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY* found =
        &((const MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY*)categories->entries)[entry];
    printf(direction == SELECT_SOURCE ? "GNSS(1) listUniQID is %d\n" : "CNSD(1) listUniQID is %d\n",
           found->UniQID_Category);
    return MenuDataDevTableListGetByUniQID(found->UniQID_Category);
}

/* The device list behind a group or category key; -1 when it cannot be
 * opened. A missing list of group names still builds keys, without a
 * list, as the panel always did. */
static int SelectDeviceList(const PANEL_LOGICAL_MENU_BUTTON_DATA* button, int direction, int byCategory,
                            TABLE_LIST** devices)
{
    TABLE_LIST* names = NULL;
    uint16_t slot = 0;
    uint16_t type = byCategory ? selectCategoryTypes[direction] : selectGroupTypes[direction];
    int rc = MenuDataDevTableListGetByType(type, &names, &slot);
    *devices = NULL;
    if (rc != 1)
    {
        if (byCategory)
            printf(direction == SELECT_SOURCE ? "Could not find SRC CATEGORYName List rc %d\n"
                                              : "Could not find DEST CATEGORYName List rc %d\n",
                   rc);
        else
            printf(direction == SELECT_SOURCE ? "Could not find SRC GroupName List rc %d\n"
                                              : "Could not find DEST GroupName List rc %d\n",
                   rc);
        return byCategory ? -1 : 0;
    }
    if (button->stickyMenuIndex >= names->entryCount)
        return -1;
    *devices = byCategory ? SelectCategoryEntryList(names, button->stickyMenuIndex, direction)
                          : SelectGroupEntryList(names, button->stickyMenuIndex, direction);
    return *devices != NULL ? 0 : -1;
}

static void SelectDeviceKeysFill(MENUDATA_LOGICAL_REGION_ELEMENT* elements, uint16_t width, TABLE_LIST* devices,
                                 int direction)
{
    int reserveBack = PanelConfig_GetKELCustom() == 0 && width > SELECT_BACK_RESERVE_MIN;
    uint16_t keys = (uint16_t)(reserveBack ? width - 1 : width);
    for (uint16_t slot = 0; slot < keys; slot++)
        SelectPatternSet(&elements[slot], slot, devices, &selectSoftKeys[direction]);
    if (reserveBack)
        InsertStickyNAVKey(keys, &elements[keys], EMBNAV_BACK);
}

static int SelectDeviceListAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button,
                                  int direction, int byCategory)
{
    if (panel == NULL || button == NULL || button->region >= PANEL_REGION_MAX)
        return -1;
    uint16_t number = button->region;
    uint16_t width = panel->regions[number].buttonCountRegion;
    MENUDATA_LOGICALREGION_STRUCT* region = calloc(1, sizeof *region);
    if (region == NULL)
        return -2;
    MENUDATA_LOGICAL_REGION_ELEMENT* elements = calloc(width ? width : 1, sizeof *elements);
    if (elements == NULL)
    {
        free(region);
        return -3;
    }
    menuDataSoftInit_Region(1, region, elements, width, 1, 1, 0);
    TABLE_LIST* devices = NULL;
    int rc = SelectDeviceList(button, direction, byCategory, &devices);
    if (rc == 0)
    {
        SelectDeviceKeysFill(elements, width, devices, direction);
        PANEL_LogicalRegionStickyControlsCopy(panel, region, (uint16_t)(button - panel->menuArrayPtr));
        if (PANEL_LogicalRegionPageLoadPush(panel, number, region, 0) != 0)
            rc = -4;
    }
    if (rc != 0)
    {
        free(elements);
        free(region);
    }
    return rc;
}

int ByGroupSelectDestinationProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    return SelectDeviceListAction(panel, button, SELECT_DESTINATION, 0);
}

int ByGroupSelectSourceProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    return SelectDeviceListAction(panel, button, SELECT_SOURCE, 0);
}

int ByCategorySelectDestinationProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    return SelectDeviceListAction(panel, button, SELECT_DESTINATION, 1);
}

int ByCategorySelectSourceProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    return SelectDeviceListAction(panel, button, SELECT_SOURCE, 1);
}

/* ---- the processors ---- */

#define SELECT_PROCESSOR(processor, wrapper, action, opCode, stateNew, stateDown, name)                                \
    static void wrapper(PPROC_CONTROL_DATA_STRUCT* controls)                                                           \
    {                                                                                                                  \
        action(controls->cmd.pnlPtr, controls->cmd.btnPtr);                                                            \
    }                                                                                                                  \
    static const PNLBGRND_PATTERN wrapper##Pattern = {                                                                 \
        opCode, stateNew, stateDown, PPROC_BKGD_STATE_IDLE, PPROC_BKGD_STATE_CANCEL_ACTION, PNLBGRND_PATTERN_PLAIN,    \
        name,   wrapper};                                                                                              \
    int16_t processor(PPROC_CONTROL_DATA_STRUCT* controls)                                                             \
    {                                                                                                                  \
        return PnlBgrndPatternRun(controls, &wrapper##Pattern);                                                        \
    }

SELECT_PROCESSOR(PnlBgrndSelectMenuSource, SelectSourceRun, SelectMenuSourceProcessAction,
                 PPROC_OPCODE_SELECT_MENU_SOURCE, PPROC_BKGD_STATE_SELECT_MENU_SOURCE_NEW,
                 PPROC_BKGD_STATE_SELECT_MENU_SOURCE_DOWN, "SOURCE_SELECT_MENU")
SELECT_PROCESSOR(PnlBgrndSelectMenuDestination, SelectDestinationRun, SelectMenuDestinationProcessAction,
                 PPROC_OPCODE_SELECT_MENU_DESTINATION, PPROC_BKGD_STATE_SELECT_MENU_DESTINATION_NEW,
                 PPROC_BKGD_STATE_SELECT_MENU_DESTINATION_DOWN, "SELECT_MENU_DESTINATION")
SELECT_PROCESSOR(PnlBgrndByGroupSelectDestination, GroupDestinationRun, ByGroupSelectDestinationProcessAction,
                 PPROC_OPCODE_BY_GROUP_SELECT_DEST, PPROC_BKGD_STATE_BY_GROUP_SELECT_DEST_NEW,
                 PPROC_BKGD_STATE_BY_GROUP_SELECT_DEST_DOWN, "DEST_BY_GROUP_SELECT")
SELECT_PROCESSOR(PnlBgrndByGroupSelectSource, GroupSourceRun, ByGroupSelectSourceProcessAction,
                 PPROC_OPCODE_BY_GROUP_SELECT_SRC, PPROC_BKGD_STATE_BY_GROUP_SELECT_SRC_NEW,
                 PPROC_BKGD_STATE_BY_GROUP_SELECT_SRC_DOWN, "BY_GROUP_SELECT_SRC")
SELECT_PROCESSOR(ByCategorySelectDestinationPnlBgrnd, CategoryDestinationRun, ByCategorySelectDestinationProcessAction,
                 PPROC_OPCODE_BY_CATEGORY_SELECT_DEST, PPROC_BKGD_STATE_BY_CATEGORY_SELECT_DEST_NEW,
                 PPROC_BKGD_STATE_BY_CATEGORY_SELECT_DEST_DOWN, "BY_CATEGORY_SELECT_DEST")
SELECT_PROCESSOR(ByCategorySelectSourcePnlBgrnd, CategorySourceRun, ByCategorySelectSourceProcessAction,
                 PPROC_OPCODE_BY_CATEGORY_SELECT_SRC, PPROC_BKGD_STATE_BY_CATEGORY_SELECT_SRC_NEW,
                 PPROC_BKGD_STATE_BY_CATEGORY_SELECT_SRC_DOWN, "BY_CATEGORY_SELECT_SRC")
