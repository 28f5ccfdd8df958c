/* Panel menus built from the configuration pool: panel maps, logical
 * panels, regions and their buttons, the panel menu array and teardown. */

#include "deviceDataPrivate.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Turns objects of the configuration pool into panel menus and keeps them in one module-wide
   array. Control runs downward: the menu list names menus, a menu's entries name one panel map and
   its logical panels, a panel's entries name regions, and a region's entries fill its buttons.
   Ownership follows the same tree, so teardown releases children before the structure that points
   to them. Buttons look up their data source in the table list registry while they are built, so
   the table lists have to be registered before the menus are built. */
enum
{
    PANELMENU_TYPE_LPANEL = 1,
    PANELMENU_TYPE_PANELMAP = 2,
    LPANEL_TYPE_REGION = 1,
    LPANEL_TYPE_ANCHOR = 2,
    ATTRIBUTE_STICKY = 0x01,
    ATTRIBUTE_PRESS_ON_LOAD = 0x02,
    ATTRIBUTE_FULL_MENU_SHIFT = 6,
    ATTRIBUTE_FULL_MENU_MASK = 0x03,
    MENU_BUILD_REFUSED = -4
};

static MENUDATA_PANELMENU_TABLE_ARRAY* panelMenuArrayPtr;

MENUDATA_PANELMENU_TABLE_ARRAY* mdPanelMenuArrayGet(void)
{
    /* The zeroed allocation doubles as the empty state: NULL entries and a count of 0. After a
       failed allocation the pointer stays NULL, so the next call tries again. */
    if (panelMenuArrayPtr == NULL)
        panelMenuArrayPtr = calloc(1, sizeof *panelMenuArrayPtr);
    return panelMenuArrayPtr;
}

void mdPanelMenuArrayEmpty(void)
{
    if (panelMenuArrayPtr == NULL)
        return;
    /* Goes through all slots rather than entryCount, because a build that stopped halfway leaves
       menus in the array without having set the count. */
    for (uint16_t n = 0; n < MENUDATA_PANELMENU_MAX; n++)
    {
        if (panelMenuArrayPtr->entries[n] != NULL)
        {
            /* The teardown releases only what the menu points to; the menu structure itself is
               freed here afterwards. */
            ConfigObjectTaredownPanelMenu(panelMenuArrayPtr->entries[n]);
            free(panelMenuArrayPtr->entries[n]);
            panelMenuArrayPtr->entries[n] = NULL;
        }
    }
    panelMenuArrayPtr->entryCount = 0;
}

/* Hands out a snapshot of the array. The entries are pointers, so the copy refers to the same
   menus, which still belong to the module: the holder must not free them, nor use them after
   mdPanelMenuArrayEmpty has run. */
int MenuDataPanelMenuTableInit(MENUDATA_PANELMENU_TABLE_ARRAY* array)
{
    /* Without a module array the caller gets an empty table, and none is allocated just for the
       asking. */
    if (panelMenuArrayPtr == NULL)
        memset(array, 0, sizeof *array);
    else
        *array = *panelMenuArrayPtr;
    return 0;
}

/* ---- teardown ---- */

void ConfigObjectTaredownRegion(MENUDATA_LOGICALREGION_STRUCT* region)
{
    /* The pointer and count are reset together with the free, so a second teardown of the same
       region frees NULL and does nothing. The region structure is left to the caller. */
    free(region->entries);
    region->entries = NULL;
    region->count = 0;
}

/* Releases the regions of the panel but not the panel itself, which ConfigObjectTaredownPanelMenu
   frees right after this call. */
void ConfigObjectTaredownLogicalPanel(MENUDATA_PANELMENU_TABLE_ELEMENT* element)
{
    MENUDATA_LOGICALPANEL_STRUCT* panel = element->LpanelPtr;
    if (panel == NULL)
        return;
    for (int n = 0; n < MENUDATA_REGION_MAX; n++)
    {
        if (panel->regionLMPtrs[n] != NULL)
        {
            ConfigObjectTaredownRegion(panel->regionLMPtrs[n]);
            free(panel->regionLMPtrs[n]);
            panel->regionLMPtrs[n] = NULL;
        }
    }
}

void ConfigObjectTaredownPanelMenu(MENUDATA_PANELMENU_HEADER* menu)
{
    /* A menu that uses the reserved map id has no map of its own, so the flag decides whether the
       pointer may be freed. Both are cleared to keep a repeated teardown harmless. */
    if (menu->panelMapOwned)
        free(menu->panelMapPtr);
    menu->panelMapPtr = NULL;
    menu->panelMapOwned = 0;
    for (int n = 0; n < MENUDATA_LPANEL_MAX; n++)
    {
        if (menu->Lpanels[n].LpanelPtr != NULL)
        {
            ConfigObjectTaredownLogicalPanel(&menu->Lpanels[n]);
            free(menu->Lpanels[n].LpanelPtr);
            menu->Lpanels[n].LpanelPtr = NULL;
        }
    }
}

/* ---- buttons ---- */

void mdButtonFunctionsSet(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t command, uint16_t status)
{
    /* The numbers and the table entries they select are set in one place so that they cannot drift
       apart. Neither number is checked here, and one of PNL_FCN_MAX or more must not reach the
       table lookups. */
    button->functionCommandType = command;
    button->functionStatusType = status;
    button->functionCommand = functionCommandTable[command];
    button->functionStatus = functionStatusTable[status];
}

void InsertBlankButton(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t index)
{
    /* Zeroes the whole button first; the lines below then set the fields whose blank value is
       something other than zero, so they must come after it. */
    memset(button, 0, sizeof *button);
    button->LbuttonIndex = index;
    button->dataSourceLookupKey = MENUDATA_KEY_NONE;
    button->controlType = PANEL_CONTROL_GENERAL;
    mdButtonFunctionsSet(button, PNL_FCN_NONE, PNL_FCN_NONE);
    /* An unused parameter is -1, since 0 could be taken for a real value. */
    for (int n = 0; n < MENUDATA_PARAM_COUNT; n++)
        button->params[n] = -1;
    mdText8Copy(button->text8_1, "        ");
    mdText8Copy(button->text8_2, "        ");
    mdText8Copy(button->text8_3, "        ");
    button->stickyLRE = LRE_NOT_STICKY;
}

static void mdLabelTake(char* target, const char* text)
{
    /* Copies the full field width whatever the text holds, so the source must be at least
       MENUDATA_TEXT8_SIZE bytes long. The last byte is then overwritten, which terminates even a
       label that fills the field. */
    memcpy(target, text, MENUDATA_TEXT8_SIZE);
    target[MENUDATA_TEXT8_SIZE - 1] = 0;
}

static void mdButtonFunctionsFromConfig(MENUDATA_LOGICAL_REGION_ELEMENT* button, const CONFIGDATA_LM_CONTROL* control)
{
    uint16_t status = control->functionStatus;
    /* Both numbers index the function tables, so they are checked before mdButtonFunctionsSet uses
       them. One bad number drops the pair: a valid command with a bad status still ends as
       PNL_FCN_NONE for both. */
    if (control->functionCommand >= PNL_FCN_MAX || status >= PNL_FCN_MAX)
    {
        printf("###ERR MDRGFC() btn %d bad fcn # cmd %d sts %d\n", control->LbuttonIndex, control->functionCommand,
               status);
        mdButtonFunctionsSet(button, PNL_FCN_NONE, PNL_FCN_NONE);
        return;
    }
    mdButtonFunctionsSet(button, control->functionCommand, status);
}

/* Splits the attribute word into the sticky state and the option bits. For example 0x83 has bits 0
   and 1 set, giving sticky and press on load, and 0x83 >> 6 is 2, giving LRE_OPTION_FULL_MENU_2. */
static void mdButtonAttributesApply(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint32_t attributes)
{
    button->stickyLRE = (attributes & ATTRIBUTE_STICKY) ? LRE_STICKY : LRE_NOT_STICKY;
    if (attributes & ATTRIBUTE_STICKY)
        printf("MDRGFC() btn %d sticky\n", button->LbuttonIndex);
    if (attributes & ATTRIBUTE_PRESS_ON_LOAD)
    {
        button->optionsLRE |= LRE_OPTION_PRESS_ON_LOAD;
        printf("MDRGFC() btn %d press on load\n", button->LbuttonIndex);
    }
    /* The two-bit field can also hold 0 or 3; neither sets an option or prints a message. */
    uint32_t fullMenu = (attributes >> ATTRIBUTE_FULL_MENU_SHIFT) & ATTRIBUTE_FULL_MENU_MASK;
    if (fullMenu == 1)
        button->optionsLRE |= LRE_OPTION_FULL_MENU_1;
    if (fullMenu == 2)
        button->optionsLRE |= LRE_OPTION_FULL_MENU_2;
    if (fullMenu == 1 || fullMenu == 2)
        printf("MDRGFC() btn %d load full menu mode %u\n", button->LbuttonIndex, fullMenu);
}

static void mdButtonFromConfig(MENUDATA_LOGICAL_REGION_ELEMENT* button, const CONFIGDATA_LM_CONTROL* control)
{
    button->LbuttonIndex = control->LbuttonIndex;
    /* The result points into a registry slot, or is NULL when no list has this id. The button
       therefore sees whatever the slot holds later, including its cleared state once the list is
       deleted. */
    button->dataSourceBase = MenuDataDevTableListGetByUniQID(control->dataSourceBase);
    button->dataSourceLookupKey = control->dataSourceLookupKey;
    button->controlType = control->controlType;
    mdButtonFunctionsFromConfig(button, control);
    /* Takes the parameters as configured; appearance entries that follow the control may replace
       numbers 3 and 4 afterwards. */
    memcpy(button->params, control->params, sizeof button->params);
    mdLabelTake(button->text8_1, control->text8_1);
    mdLabelTake(button->text8_2, control->text8_2);
    mdLabelTake(button->text8_3, control->text8_3);
    mdButtonAttributesApply(button, control->attributesLM[0]);
}

/* Returns 0 and leaves the entry untouched when the pool has no bytes for the index, so callers
   must test the result before reading the entry. */
static int mdEntryDecode(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc, uint16_t index,
                         CONFIGDATA_LOGICALMENU_CONTROL* entry)
{
    const uint8_t* bytes = ConfigObjectEntryGet(base, toc, index);
    if (bytes == NULL)
        return 0;
    ConfigDataLogicalMenuDecode(bytes, entry);
    return 1;
}

/* An "ON" appearance gives the on colour (parameter 3), an "OFF" one the
 * off colour (parameter 4), as the button colour defaults read them. */
int MenuDataProcessExtendedAttributes(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                      MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t position, uint16_t entryCount)
{
    int applied = 0;
    CONFIGDATA_LOGICALMENU_CONTROL entry;
    /* Appearance entries belong to the control directly before them, so the scan starts one past
       it and ends at the first entry of another type. With a control at 2, appearances at 3 and 4
       and a control at 5, entries 3 and 4 are applied. The 32-bit counter keeps position + 1 from
       wrapping. */
    for (uint32_t n = (uint32_t)position + 1; n < entryCount; n++)
    {
        if (!mdEntryDecode(base, toc, (uint16_t)n, &entry) || entry.lmType != LM_TYPE_APPEARANCE)
            break;
        const CONFIGDATA_LM_APPEARANCE* look = &entry.u.appearance;
        printf("Process appearance lbtn %d %s color %d\n", button->LbuttonIndex, look->onOff ? "ON" : "OFF",
               look->color);
        /* The cast turns a negative colour into a large number, -1 into 65535, so a single
           comparison covers both ends of the range. A rejected colour leaves the parameter as it
           was but is still counted as applied. */
        if ((uint16_t)look->color <= MENUDATA_COLOR_NUMBER_MAX)
            button->params[look->onOff ? 3 : 4] = look->color;
        applied++;
    }
    return applied;
}

/* ---- regions ---- */

static uint16_t mdRegionButtonCount(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                    uint16_t entries)
{
    /* Sizes the region by the highest button index rather than by the number of controls, because
       indexes may have gaps: controls for buttons 0, 4 and 2 give 5. Starting at 1 means that a
       region without controls still gets one button. */
    uint32_t count = 1;
    CONFIGDATA_LOGICALMENU_CONTROL entry;
    for (uint16_t n = 0; n < entries; n++)
    {
        if (mdEntryDecode(base, toc, n, &entry) && entry.lmType == LM_TYPE_CONTROL &&
            entry.u.control.LbuttonIndex + 1u > count)
            count = entry.u.control.LbuttonIndex + 1u;
    }
    /* The cap is applied before narrowing to 16 bits, so a very large index cannot wrap to a small
       count. */
    return (uint16_t)(count > MENUDATA_REGION_BUTTON_MAX ? MENUDATA_REGION_BUTTON_MAX : count);
}

static MENUDATA_LOGICALREGION_STRUCT* mdRegionAllocate(uint16_t count)
{
    MENUDATA_LOGICALREGION_STRUCT* region = mdRegionCreate(count);
    /* Each button is made blank before any entry is applied, so the indexes that no control names
       remain valid blank buttons. The NULL test in the loop condition covers a failed allocation. */
    for (uint16_t n = 0; region != NULL && n < count; n++)
        InsertBlankButton(&region->entries[n], n);
    return region;
}

static void mdRegionEntryApply(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                               MENUDATA_LOGICALREGION_STRUCT* region, uint16_t position, uint16_t entries)
{
    CONFIGDATA_LOGICALMENU_CONTROL entry;
    if (!mdEntryDecode(base, toc, position, &entry))
        return;
    if (entry.lmType == LM_TYPE_ROTATE)
    {
        region->rotatingData = (uint16_t)entry.u.active;
        return;
    }
    /* Appearance entries also end up here; they have already been consumed by the control in front
       of them. */
    if (entry.lmType != LM_TYPE_CONTROL)
        return;
    /* The count was derived from these same entries, so an index can only exceed it when the
       region was cut to MENUDATA_REGION_BUTTON_MAX. */
    if (entry.u.control.LbuttonIndex >= region->count)
    {
        printf("MD_BUILD-RGN(10) LBtnIdx %d out of range %d skipping\n", entry.u.control.LbuttonIndex, region->count);
        return;
    }
    MENUDATA_LOGICAL_REGION_ELEMENT* button = &region->entries[entry.u.control.LbuttonIndex];
    /* The order matters: this copies all parameters from the control, and would wipe out the
       appearance colours if it ran after the extended attributes. */
    mdButtonFromConfig(button, &entry.u.control);
    MenuDataProcessExtendedAttributes(base, toc, button, position, entries);
}

/* Reads the entries twice, first to find the button count and then to fill the buttons. The
   caller's pointer is written only on success, and the caller then owns the region; a missing
   header or lack of memory gives -1. */
int MenuDataRegionBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                  MENUDATA_LOGICALREGION_STRUCT** region)
{
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectHeaderGet(base, toc, &header) != 0)
        return -1;
    uint16_t entries =
        header.entriesLoaded < MENUDATA_REGION_BUTTON_MAX ? header.entriesLoaded : MENUDATA_REGION_BUTTON_MAX;
    MENUDATA_LOGICALREGION_STRUCT* built = mdRegionAllocate(mdRegionButtonCount(base, toc, entries));
    if (built == NULL)
        return -1;
    for (uint16_t n = 0; n < entries; n++)
        mdRegionEntryApply(base, toc, built, n, entries);
    *region = built;
    return 1;
}

/* ---- logical panels ---- */

static int mdRegionEntryLoad(FLASH_STRUCT_ENCODING_DATA* base, MENUDATA_LOGICALPANEL_STRUCT* panel, uint16_t line,
                             const CONFIGDATA_LOGICALMENU_DATA* entry, uint16_t headerId)
{
    FLASH_TOC_ENTRY* toc = NULL;
    if (entry->regionMenuIndex >= MENUDATA_REGION_MAX)
    {
        printf("MDLPBFC(1) rgnIdx Range Error %d, skip\n", entry->regionMenuIndex);
        return 1;
    }
    /* The first region for an index wins. Building over it would lose the only pointer to the
       region already there. */
    if (panel->regionLMPtrs[entry->regionMenuIndex] != NULL)
    {
        printf("MDLPBFC(2) i %d rgnIdx %d already Loaded, skip new one\n", line, entry->regionMenuIndex);
        return 1;
    }
    if (ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, entry->regionMenuUniQID, &toc) != 0)
    {
        printf("\n========\nhdrQID %d \nDLPBFC(3) REGION DATA idx %d QID %d not found ========\n", headerId,
               entry->regionMenuIndex, entry->regionMenuUniQID);
        return 1;
    }
    if (MenuDataRegionBuildFromConfig(base, toc, &panel->regionLMPtrs[entry->regionMenuIndex]) != 1)
    {
        printf("MDPMBFC(5) Error building LPanel QID %d\n", headerId);
        return 0;
    }
    return 1;
}

/* Returns 1 in every case, even without a header or after a region failed, so a panel may come out
   partly filled or empty. */
int MenuDataLogicalPanelBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                        MENUDATA_LOGICALPANEL_STRUCT* panel)
{
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectHeaderGet(base, toc, &header) != 0)
        return 1;
    snprintf(panel->name, sizeof panel->name, "%s", header.name);
    for (uint16_t n = 0; n < header.entriesLoaded; n++)
    {
        CONFIGDATA_LOGICALMENU_DATA entry;
        ConfigDataLogicalPanelDecode(ConfigObjectEntryGet(base, toc, n), &entry);
        /* An anchor line carries its flag in the region index field: 1 turns the anchor on and any
           other value turns it off. With several such lines the last one counts. */
        if (entry.lineTypeLM == LPANEL_TYPE_ANCHOR)
            panel->anchorLogicalPanel = entry.regionMenuIndex == 1;
        else if (entry.lineTypeLM == LPANEL_TYPE_REGION && !mdRegionEntryLoad(base, panel, n, &entry, header.UniQID))
            break;
    }
    return 1;
}

/* ---- panel maps ---- */

static int mdMapElementValid(const CONFIGDATA_PANELMAP_ELEMENT* element)
{
    /* The limits are exclusive, and all five fields have to pass for the element to be kept. */
    return element->Pbutton < MENUDATA_MAP_BUTTON_MAX && element->Lpanel < MENUDATA_LPANEL_MAX &&
           element->Lbutton < MENUDATA_MAP_BUTTON_MAX && element->region < MENUDATA_REGION_MAX &&
           element->regionIndex < MENUDATA_MAP_BUTTON_MAX;
}

int MenuDataPanelMapBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                    MENUDATA_PANELMAP_HEADER* map)
{
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectHeaderGet(base, toc, &header) != 0)
        return -1;
    map->activeCount = 0;
    /* Two limits end the loop: the loaded entries and the room in the map. Skipped elements take
       no room. */
    for (uint16_t n = 0; n < header.entriesLoaded && map->activeCount < MENUDATA_PANELMAP_MAX; n++)
    {
        CONFIGDATA_PANELMAP_ELEMENT element;
        ConfigDataPanelMapDecode(ConfigObjectEntryGet(base, toc, n), &element);
        if (!mdMapElementValid(&element))
        {
            printf("MDPMBFC() map QID %d element %d out of range (key %d panel %d button %d region %d index %d), "
                   "skipped\n",
                   header.UniQID, n, element.Pbutton, element.Lpanel, element.Lbutton, element.region,
                   element.regionIndex);
            continue;
        }
        /* The count advances only for accepted elements, so the map has no holes: if element 1 of
           0, 1 and 2 is out of range, elements 0 and 2 land in slots 0 and 1. */
        MENUDATA_PANELMAP_ELEMENT* target = &map->entries[map->activeCount++];
        target->Pbutton = element.Pbutton;
        target->Lpanel = element.Lpanel;
        target->Lbutton = element.Lbutton;
        target->region = element.region;
        target->regionIndex = element.regionIndex;
    }
    return 1;
}

/* ---- panel menus ---- */

typedef struct
{
    int failed;
    int mapSeen;
} PANELMENU_WALK;

static void mdPanelMenuLpanelAdd(FLASH_STRUCT_ENCODING_DATA* base, MENUDATA_PANELMENU_HEADER* menu,
                                 const CONFIGDATA_PANELMENU_DATA* entry)
{
    FLASH_TOC_ENTRY* toc = NULL;
    if (ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_LOGICAL_PANEL, entry->panelMenuTypeUniQID, &toc) != 0)
    {
        printf("\n========\nMDPMBFC(3) LPANEL QID %d not found ========\n", entry->panelMenuTypeUniQID);
        return;
    }
    /* The type index is the panel's logical number and activeCount its place in the table; each
       needs its own limit. A refusal skips this panel and lets the menu go on. */
    if (entry->panelMenuTypeIndex >= MENUDATA_LPANEL_MAX || menu->activeCount >= MENUDATA_LPANEL_MAX)
    {
        printf("MDPMBFC(6) LPANEL QID %d logical panel %d refused, skipped\n", entry->panelMenuTypeUniQID,
               entry->panelMenuTypeIndex);
        return;
    }
    MENUDATA_LOGICALPANEL_STRUCT* panel = NULL;
    if (MenuDataCreateLogicalPanel(&panel) != 0)
        return;
    panel->lookupID = entry->panelMenuTypeUniQID;
    MenuDataLogicalPanelBuildFromConfig(base, toc, panel);
    /* Slots are filled in order of arrival, not by logical number: panels configured as 3 and then
       0 sit in slots 0 and 1 with LpanelIndex 3 and 0. Look a panel up by LpanelIndex, not by its
       slot. */
    MENUDATA_PANELMENU_TABLE_ELEMENT* element = &menu->Lpanels[menu->activeCount];
    element->index = menu->activeCount;
    element->LpanelIndex = entry->panelMenuTypeIndex;
    element->LpanelPtr = panel;
    menu->activeCount++;
}

static void mdPanelMenuMapAdd(FLASH_STRUCT_ENCODING_DATA* base, MENUDATA_PANELMENU_HEADER* menu,
                              const CONFIGDATA_PANELMENU_DATA* entry, PANELMENU_WALK* walk)
{
    FLASH_TOC_ENTRY* toc = NULL;
    if (walk->mapSeen)
    {
        printf("MDPMBFC(1) tried to load 2 panel maps, skipping this one\n");
        return;
    }
    /* Set before the lookup, so the reserved id counts as the menu's map too. The menu then passes
       the check for a map while panelMapPtr stays NULL, and readers must expect that. */
    walk->mapSeen = 1;
    if (entry->panelMenuTypeUniQID == UNIQID_RESERVE_MENU_EXISTING)
        return;
    if (ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_MAPDATA, entry->panelMenuTypeUniQID, &toc) != 0)
    {
        printf("\n========\nMDPMBFC(-2) PANEL MAP QID %d not found \n========\n", entry->panelMenuTypeUniQID);
        walk->failed = 1;
        return;
    }
    menu->panelMapPtr = calloc(1, sizeof *menu->panelMapPtr);
    /* Ownership is recorded before the checks so that the teardown after a failure also frees a
       map that was only partly built; freeing NULL does no harm. */
    menu->panelMapOwned = 1;
    if (menu->panelMapPtr == NULL || MenuDataPanelMapBuildFromConfig(base, toc, menu->panelMapPtr) != 1)
        walk->failed = 1;
}

static void mdPanelMenuWalk(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                            const FLASH_OBJECT_HEADER* header, MENUDATA_PANELMENU_HEADER* menu, PANELMENU_WALK* walk)
{
    for (uint16_t n = 0; n < header->entryCount && !walk->failed; n++)
    {
        CONFIGDATA_PANELMENU_DATA entry;
        ConfigDataPanelMenuDecode(ConfigObjectEntryGet(base, toc, n), &entry);
        /* Problems with a logical panel never set the failed flag; only the map can end the walk
           early. */
        if (entry.pmType == PANELMENU_TYPE_LPANEL)
            mdPanelMenuLpanelAdd(base, menu, &entry);
        else if (entry.pmType == PANELMENU_TYPE_PANELMAP)
            mdPanelMenuMapAdd(base, menu, &entry, walk);
        else
            printf("MDPMBFC(4) have a type we don't understand %d\n", entry.pmType);
    }
}

/* Returns 1 with the new menu handed to the caller, -1 when the menu object is not found and
   MENU_BUILD_REFUSED when memory runs out or the menu is unusable. The caller's pointer is written
   only on success. */
int MenuDataPanelMenuBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId,
                                     MENUDATA_PANELMENU_HEADER** header)
{
    FLASH_TOC_ENTRY* toc = NULL;
    FLASH_OBJECT_HEADER object;
    if (ConfigObjectFindHeader(base, CONFIG_OBJECT_TYPE_PANEL_MENU, uniqueId, &toc, &object) != 0)
    {
        printf("\n========\nMDPMBFC(-1) PANEL MENU QID %d not found ========\n", uniqueId);
        return -1;
    }
    MENUDATA_PANELMENU_HEADER* menu = calloc(1, sizeof *menu);
    if (menu == NULL)
        return MENU_BUILD_REFUSED;
    menu->lookupID = uniqueId;
    PANELMENU_WALK walk = {0, 0};
    mdPanelMenuWalk(base, toc, &object, menu, &walk);
    /* A usable menu needs a map entry and at least one logical panel that was really added.
       Otherwise everything built so far is released here, as nobody else has a pointer to it. */
    if (walk.failed || !walk.mapSeen || menu->activeCount == 0)
    {
        ConfigObjectTaredownPanelMenu(menu);
        free(menu);
        return MENU_BUILD_REFUSED;
    }
    mdLabelTake(menu->text8[0], object.buttonLabel[FLASH_BTN_LABEL_TOP]);
    mdLabelTake(menu->text8[1], object.buttonLabel[FLASH_BTN_LABEL_BTM]);
    *header = menu;
    return 1;
}

int mdPanelMenusBuild(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* listToc)
{
    FLASH_OBJECT_HEADER list;
    MENUDATA_PANELMENU_TABLE_ARRAY* array = mdPanelMenuArrayGet();
    if (array == NULL || ConfigObjectHeaderGet(base, listToc, &list) != 0)
        return 0;
    uint16_t count = list.entriesLoaded < MENUDATA_PANELMENU_MAX ? list.entriesLoaded : MENUDATA_PANELMENU_MAX;
    printf("Going to build %d panelMenus\n", count);
    for (uint16_t n = 0; n < count; n++)
    {
        CONFIGDATA_PANELMENU_LIST_ENTRY entry;
        ConfigDataPanelMenuListDecode(ConfigObjectEntryGet(base, listToc, n), &entry);
        int result = MenuDataPanelMenuBuildFromConfig(base, entry.panelMenuTableUniQID, &array->entries[n]);
        /* The first menu that fails ends the build. Those before it stay in the array, with
           entryCount not updated, until mdPanelMenuArrayEmpty releases them. */
        if (result != 1)
        {
            printf("MDI(-5) retVal %d\n", result);
            return 0;
        }
    }
    array->entryCount = count;
    return 1;
}
