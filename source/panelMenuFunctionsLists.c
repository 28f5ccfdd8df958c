/*
 * Builds menu pages of list keys at run time and draws those keys. A create key splits a master
 * list into ranges and pushes a page with one key per range; pressing such a key pushes a second
 * page of soft device keys, opened at the page number worked out from the range's start. Each new
 * page is an allocated region plus an allocated element array, released here only when an
 * allocation or the push fails. Both steps take their count of navigation keys from
 * PfkEmbeddedKeyCount. The status functions look names up again at each draw and keep no state of
 * their own.
 */
#include "panelMenuFunctionsKeys.h"

#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsPrivate.h"
#include "panelToMenu.h"

#include <stdio.h>
#include <stdlib.h>

#define PFK_COLOR_LIST_KEY 2
#define PFK_COLOR_SOURCE 9
#define PFK_COLOR_DESTINATION 10
#define PFK_COLOR_NO_ENTRY 38
#define PFK_COLOR_NO_LIST 37
#define PFK_TREE_EMBEDDED_FULL 3
#define PFK_TREE_EMBEDDED_REGION 1
#define PFK_TREE_SOFT 1
#define PFK_TREE_NOT_ROTATING 0
#define PFK_TREE_ROTATING 1

/* The pair and control type of a generated key of one direction. */
typedef struct
{
    PANEL_FUNCTION_COMMAND command;
    PANEL_FUNCTION_STATUS status;
    uint16_t controlType;
} PFK_KEY_KIND;

/* Indexed by direction, source first. Range keys get these pairs, so a press on one runs
   PANELFUNCTIONDeviceTreeSelect. */
static const PFK_KEY_KIND treeSelectKeys[2] = {
    {PANELFUNCTIONCommandSourceByTreeSelect, PANELFUNCTIONStatusSourceByTreeSelect, PANEL_CONTROL_SOURCE},
    {PANELFUNCTIONCommandDestinationByTreeSelect, PANELFUNCTIONStatusDestinationByTreeSelect,
     PANEL_CONTROL_DESTINATION}};
/* Same order of directions, for the device keys that a range key opens. */
static const PFK_KEY_KIND softDeviceKeys[2] = {
    {PANELFUNCTIONCommandSourceSoft, PANELFUNCTIONStatusSourceSoft, PANEL_CONTROL_SOFT_SOURCE},
    {PANELFUNCTIONCommandDestinationSoft, PANELFUNCTIONStatusDestinationSoft, PANEL_CONTROL_SOFT_DESTINATION}};

/* Sticky controls and generated navigation keys exclude each other: when the region has sticky
   controls, their number goes to the caller and the result is 0. Otherwise a region as large as
   the panel's active physical buttons gets three keys, and any other region gets BACK alone. */
uint16_t PfkEmbeddedKeyCount(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t* sticky)
{
    const PANEL_LOGICAL_MENU_REGION_DATA* region = &panel->regions[panel->menuArrayPtr[button].region];
    *sticky = (uint16_t)PANEL_LogicalRegionStickyControlsCopy(panel, NULL, button);
    if (*sticky != 0)
        return 0;
    return region->buttonCountRegion == panelData.activeButtonsPhysical ? PFK_TREE_EMBEDDED_FULL
                                                                        : PFK_TREE_EMBEDDED_REGION;
}

static void PfkKeySet(MENUDATA_LOGICAL_REGION_ELEMENT* element, uint16_t slot, TABLE_LIST* list,
                      const PFK_KEY_KIND* kind)
{
    /* The blank goes in first so that the fields set below stand; in the reverse order it could
       wipe them. */
    InsertBlankButton(element, slot);
    element->dataSourceBase = list;
    element->dataSourceLookupKey = PFK_NONE;
    element->controlType = kind->controlType;
    element->functionCommand = kind->command;
    element->functionStatus = kind->status;
    element->optionsLRE = 0;
}

/* The embedded key for the last `remaining` places: PAGE UP, PAGE DOWN,
 * then BACK. */
static void PfkEmbeddedKeyInsert(MENUDATA_LOGICAL_REGION_ELEMENT* element, uint16_t slot, uint16_t remaining)
{
    /* Index 0 is a filler, so remaining must lie between 1 and 3. On a page of 16 with three such
       keys, slots 13, 14 and 15 have 3, 2 and 1 places left and get PAGE UP, PAGE DOWN and BACK. */
    static const uint16_t kinds[PFK_TREE_EMBEDDED_FULL + 1] = {0, EMBNAV_BACK, EMBNAV_PAGE_DOWN, EMBNAV_PAGE_UP};
    InsertStickyNAVKey(slot, element, kinds[remaining]);
}

/* Takes a region and its elements; frees what it got when one fails. */
static int PfkRegionAllocate(uint16_t count, MENUDATA_LOGICALREGION_STRUCT** region,
                             MENUDATA_LOGICAL_REGION_ELEMENT** elements, const char* name)
{
    *region = calloc(1, sizeof **region);
    if (*region == NULL)
    {
        printf("%s() error 2\n", name);
        return -2;
    }
    *elements = calloc(count ? count : 1, sizeof **elements);
    /* A count of 0 still asks for one element, because calloc may return NULL for a size of 0,
       which would look like a failure here. */
    if (*elements == NULL)
    {
        printf("%s() error 3\n", name);
        free(*region);
        *region = NULL;
        return -3;
    }
    /* From here the caller owns both blocks and has to free them if the region is not pushed. */
    return 0;
}

/* Meant for a region that was not pushed. After a successful push neither builder frees its
   blocks, since the page is then in use. */
static void PfkRegionFree(MENUDATA_LOGICALREGION_STRUCT* region, MENUDATA_LOGICAL_REGION_ELEMENT* elements)
{
    free(elements);
    free(region);
}

static TABLE_LIST* PfkMasterList(int direction)
{
    TABLE_LIST* list = NULL;
    uint16_t slot = 0;
    uint16_t type = direction == TREE_DIRECTION_SOURCE ? ENTRY_TYPE_LIST_FILTER_SOURCE_MASTER
                                                       : ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER;
    int rc = MenuDataDevTableListGetByType(type, &list, &slot);
    /* Only 1 counts as found; after any other result the list pointer is not used. */
    if (rc != 1)
    {
        printf("Could not find Dest GroupName List rc %d\n", rc);
        return NULL;
    }
    return list;
}

/* Gives each free slot one range of up to width entries and stores its start and length in params.
   With 30 entries and a width of 13 the keys get (0, 13), (13, 13) and (26, 4), and further free
   slots stay as the caller prepared them. */
static void PfkTreeFill(MENUDATA_LOGICAL_REGION_ELEMENT* elements, uint16_t count, TABLE_LIST* list, int direction,
                        uint16_t width, uint16_t embedded)
{
    uint32_t first = 0;
    uint32_t remaining = list->entryCount;
    for (uint16_t slot = 0; slot < count; slot++)
    {
        MENUDATA_LOGICAL_REGION_ELEMENT* element = &elements[slot];
        /* Slots taken by sticky controls are kept, which is why the sticky copy has to run before
           this function. */
        if (element->stickyLRE != LRE_NOT_STICKY)
            continue;
        /* Places left and embedded both fall by one after a navigation key goes in, so once this
           test matches it matches for each slot up to the last. */
        if (embedded > 0 && count - slot == embedded)
        {
            PfkEmbeddedKeyInsert(element, slot, embedded);
            embedded--;
        }
        else if (remaining > 0)
        {
            PfkKeySet(element, slot, list, &treeSelectKeys[direction]);
            element->params[0] = (int32_t)first;
            element->params[1] = (int32_t)(remaining < width ? remaining : width);
            first += width;
            /* Compared before subtracting, because the value is unsigned and would wrap on a last,
               shorter range. */
            remaining = remaining > width ? remaining - width : 0;
        }
    }
}

int PANELFUNCTIONDeviceTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int direction)
{
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    MENUDATA_LOGICAL_REGION_ELEMENT* elements = NULL;
    TABLE_LIST* list = PfkMasterList(direction);
    if (list == NULL)
        return -1;
    uint16_t number = panel->menuArrayPtr[button].region;
    uint16_t buttons = panel->regions[number].buttonCountRegion;
    uint16_t sticky = 0;
    uint16_t embedded = PfkEmbeddedKeyCount(panel, button, &sticky);
    uint16_t width = (uint16_t)(buttons - sticky - embedded);
    /* Without a free key there is no place for a range, and the page sum below would divide by
       zero. */
    if (width == 0)
        return -1;
    /* Rounds up so that a partial range gets a key: 30 entries at a width of 13 give 42 / 13 = 3.
       With 16 buttons and 3 navigation keys that makes 6 places, so count stays 16; 200 entries
       need 16 ranges, so count grows to 19. */
    uint32_t pages = ((uint32_t)list->entryCount + width - 1) / width;
    uint32_t wanted = pages + embedded + sticky;
    uint16_t count = (uint16_t)(wanted > buttons ? wanted : buttons);
    int rc = PfkRegionAllocate(count, &region, &elements, "PFCndSLG");
    if (rc != 0)
        return rc;
    menuDataSoftInit_Region(1, region, elements, count, PFK_TREE_SOFT, PFK_TREE_NOT_ROTATING, 0);
    /* Blanking comes before the sticky copy, since doing it afterwards would overwrite the copied
       keys. Slots that PfkTreeFill does not use keep this blank. */
    for (uint16_t slot = 0; slot < count; slot++)
        InsertBlankButton(&elements[slot], slot);
    PANEL_LogicalRegionStickyControlsCopy(panel, region, button);
    PfkTreeFill(elements, count, list, direction, width, embedded);
    if (PANEL_LogicalRegionPageLoadPush(panel, number, region, 0) != 0)
    {
        printf("PFCndSLG() error 4\n");
        PfkRegionFree(region, elements);
        return -4;
    }
    return 0;
}

/* Unlike the create step, this one allocates just one element per button of the region, however
   long the list is. The region is set up as rotating and the place in the list is given to the
   push as a page number. */
int PANELFUNCTIONDeviceTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int direction)
{
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    MENUDATA_LOGICAL_REGION_ELEMENT* elements = NULL;
    const PANEL_LOGICAL_MENU_BUTTON_DATA* key = &panel->menuArrayPtr[button];
    uint16_t number = key->region;
    uint16_t width = panel->regions[number].buttonCountRegion;
    uint16_t sticky = 0;
    uint16_t embedded = PfkEmbeddedKeyCount(panel, button, &sticky);
    uint32_t first = key->paramsPnl[0];
    int rc = PfkRegionAllocate(width, &region, &elements, "PFCndSLG");
    if (rc != 0)
        return rc;
    printf("Gen Source Array Display idx %u wrkbtns %d wrkIdx %d\n", (unsigned)first, width, width - embedded - sticky);
    menuDataSoftInit_Region(1, region, elements, width, PFK_TREE_SOFT, PFK_TREE_ROTATING, 0);
    for (uint16_t slot = 0; slot < width; slot++)
    {
        uint16_t remaining = (uint16_t)(width - slot);
        if (remaining <= embedded)
            PfkEmbeddedKeyInsert(&elements[slot], slot, remaining);
        else
            PfkKeySet(&elements[slot], slot, key->dataSource, &softDeviceKeys[direction]);
    }
    /* Here the copy follows the fill, so sticky controls replace the device keys already set in
       their slots. */
    PANEL_LogicalRegionStickyControlsCopy(panel, region, button);
    /* Turns the entry index into a page: with 16 buttons and 3 navigation keys perPage is 13, so a
       first entry of 26 opens page 2. A region with no free keys uses page 0 instead of dividing
       by zero. */
    uint16_t perPage = (uint16_t)(width - embedded - sticky);
    uint16_t page = perPage != 0 ? (uint16_t)(first / perPage) : 0;
    if (PANEL_LogicalRegionPageLoadPush(panel, number, region, page) != 0)
    {
        PfkRegionFree(region, elements);
        return -4;
    }
    return 0;
}

/* Makes a command handler that acts on a press only. The button is checked before the builder
   runs, because the builders index menuArrayPtr directly, and the builder's result is dropped. */
#define PFK_TREE_COMMAND(name, builder, direction)                                                                     \
    int name(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)                                         \
    {                                                                                                                  \
        if (state == PFK_PRESS && PfkButton(panel, button) != NULL)                                                    \
            builder(panel, button, direction);                                                                         \
        return 0;                                                                                                      \
    }

PFK_TREE_COMMAND(PANELFUNCTIONCommandSourceByTreeCreate, PANELFUNCTIONDeviceTreeCreate, TREE_DIRECTION_SOURCE)
PFK_TREE_COMMAND(PANELFUNCTIONCommandDestinationByTreeCreate, PANELFUNCTIONDeviceTreeCreate, TREE_DIRECTION_DESTINATION)
PFK_TREE_COMMAND(PANELFUNCTIONCommandSourceByTreeSelect, PANELFUNCTIONDeviceTreeSelect, TREE_DIRECTION_SOURCE)
PFK_TREE_COMMAND(PANELFUNCTIONCommandDestinationByTreeSelect, PANELFUNCTIONDeviceTreeSelect, TREE_DIRECTION_DESTINATION)

/* ---- status of list keys ---- */

static void PfkTopLine(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, const char* text, uint16_t colorType)
{
    /* Writes the top line only, so these keys leave the bottom line as it was. */
    PanelButtonBothSet((uint16_t)panel->index, button, PANEL_LINE_TOP, text, PFK_TEXT_LENGTH,
                       MenuDataSystemColorDefaultGet(colorType), PTM_FONT_STANDARD_CODE);
}

int PANELFUNCTIONStatusSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    if (PfkButton(panel, button) != NULL)
        PfkTopLine(panel, button, "SRC LIST", PFK_COLOR_LIST_KEY);
    return 0;
}

int PANELFUNCTIONStatusDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    if (PfkButton(panel, button) != NULL)
        PfkTopLine(panel, button, "DST LIST", PFK_COLOR_LIST_KEY);
    return 0;
}

static const char* PfkListEntryName(const TABLE_LIST* list, uint32_t index)
{
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = NULL;
    /* The limit is tested before the cast, so that an index such as 65536 does not wrap to entry
       0. For a hit the result points at the device's own text, not at a copy, so callers must not
       change or free it. */
    if (index > 0xFFFFu || MenuDataVARCDeviceLookupThroughFilteredList(list, (uint16_t)index, &entry) != 1)
        return " NO SRC";
    return entry->deviceDataPtr->text8;
}

static void PfkTreeSelectStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t colorType)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    if (data == NULL)
        return;
    uint32_t first = data->paramsPnl[0];
    /* The end is inclusive: start 26 and length 4 give 29. A start and length of 0 wrap to
       0xFFFFFFFF, which PfkListEntryName rejects by its limit. */
    uint32_t last = first + data->paramsPnl[1] - 1;
    PfkDrawTopBottom((uint16_t)panel->index, button, PfkListEntryName(data->dataSource, first),
                     PfkListEntryName(data->dataSource, last), MenuDataSystemColorDefaultGet(colorType),
                     PTM_FONT_STANDARD_CODE);
}

int PANELFUNCTIONStatusSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    PfkTreeSelectStatus(panel, button, PFK_COLOR_SOURCE);
    return 0;
}

int PANELFUNCTIONStatusDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    PfkTreeSelectStatus(panel, button, PFK_COLOR_DESTINATION);
    return 0;
}

static uint16_t PfkNoEntryColorType(void)
{
    return PanelConfig_GetKELCustom() != 0 ? 0 : PFK_COLOR_NO_ENTRY;
}

int PANELFUNCTIONStatusGroupNameSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* entry = NULL;
    TABLE_LIST* list = NULL;
    uint16_t slot = 0;
    (void)panelNumber;
    if (data == NULL)
        return 0;
    /* There are three outcomes: no list draws a notice on the key, a found entry draws its group
       name, and a position without an entry draws a blank in the colour type from
       PfkNoEntryColorType. */
    int rc = MenuDataDevTableListGetByType(ENTRY_TYPE_LIST_GROUPNAME_SOURCE, &list, &slot);
    if (rc != 1)
    {
        printf("Could not find SRC GroupName List rc %d\n", rc);
        PfkTopLine(panel, button, "NO LIST ", PFK_COLOR_NO_LIST);
    }
    else if (MenuDataVARCGroupnameLookupThroughFilteredList(list, data->stickyMenuIndex, &entry) == 1 &&
             entry->groupNameDataPtr != NULL)
    {
        PfkTopLine(panel, button, entry->groupNameDataPtr->text8, PFK_COLOR_SOURCE);
    }
    else
    {
        PfkTopLine(panel, button, pfkBlank, PfkNoEntryColorType());
    }
    return 0;
}

int PANELFUNCTIONStatusDestinationByGroupNameSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                    uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* entry = NULL;
    TABLE_LIST* list = NULL;
    uint16_t slot = 0;
    (void)panelNumber;
    if (data == NULL)
        return 0;
    const char* text = pfkBlank;
    int rc = MenuDataDevTableListGetByType(ENTRY_TYPE_LIST_GROUPNAME_DESTINATION, &list, &slot);
    /* A missing list is only logged here. The key shows the same blank as for a missing entry, in
       the destination colour. */
    if (rc != 1)
        printf("Could not find Dest GroupName List rc %d\n", rc);
    else if (MenuDataVARCGroupnameLookupThroughFilteredList(list, data->stickyMenuIndex, &entry) == 1 &&
             entry->groupNameDataPtr != NULL)
        text = entry->groupNameDataPtr->text8;
    PfkTopLine(panel, button, text, PFK_COLOR_DESTINATION);
    return 0;
}

static void PfkCategoryStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int direction)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    TABLE_LIST* list = NULL;
    uint16_t slot = 0;
    if (data == NULL)
        return;
    uint16_t index = (uint16_t)panel->index;
    int source = direction == TREE_DIRECTION_SOURCE;
    int rc = MenuDataDevTableListGetByType(
        source ? ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE : ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION, &list, &slot);
    if (rc != 1)
    {
        /* Both format strings hold a single %d, so either fits the one argument. */
        printf(source ? "Could not find SRC category List rc %d\n" : "Could not find DEST category List rc %d\n", rc);
        PfkDrawTopBottom(index, button, "NO LIST ", pfkBlank, MenuDataSystemColorDefaultGet(PFK_COLOR_NO_LIST),
                         PTM_FONT_STANDARD_CODE);
    }
    else if (data->stickyMenuIndex < list->entryCount)
    {
        /* The position was just checked against entryCount, so the array can be indexed directly.
           The cast relies on the list having been fetched by a category type. */
        const MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY* entry =
            &((const MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY*)list->entries)[data->stickyMenuIndex];
        PfkDrawTopBottom(index, button, pfkBlank, entry->buttonLabel[2],
                         MenuDataSystemColorDefaultGet(source ? PFK_COLOR_SOURCE : PFK_COLOR_DESTINATION),
                         PTM_FONT_STANDARD_CODE);
    }
    else
    {
        /* Uses the no-entry colour type directly, whereas the source group key goes through
           PfkNoEntryColorType and may get 0. */
        PfkDrawTopBottom(index, button, pfkBlank, pfkBlank, MenuDataSystemColorDefaultGet(PFK_COLOR_NO_ENTRY),
                         PTM_FONT_STANDARD_CODE);
    }
}

int PANELFUNCTIONStatusSourceByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    PfkCategoryStatus(panel, button, TREE_DIRECTION_SOURCE);
    return 0;
}

int PANELFUNCTIONStatusDestinationByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                   uint16_t panelNumber)
{
    (void)panelNumber;
    PfkCategoryStatus(panel, button, TREE_DIRECTION_DESTINATION);
    return 0;
}
