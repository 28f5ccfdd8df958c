/* The generated table lists: master lists, filtered and category lists from
 * the configuration, the category look-up lists, the group-name lists and
 * each group's device lists. */

#include "deviceDataPrivate.h"

#include "panel.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* ---- device lists ---- */

static MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* mdLookupEntriesAllocate(uint16_t count)
{
    /* Asks for at least one entry, because calloc may return NULL for size zero. That way NULL
       means only that memory ran out, and an empty list can still be registered. */
    return calloc(count ? count : 1u, sizeof(MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY));
}

static void mdLookupEntrySet(MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry, uint16_t index,
                             MENUDATA_ROUTER_DEVICE_DATA* record)
{
    /* The entry points at the table's own record and makes no copy, so the device table must stay
       in place as long as the list is used. A NULL record marks a missing device and gives
       varcIndex MENUDATA_UNSET. */
    entry->index = index;
    entry->deviceDataPtr = record;
    entry->varcIndex = record != NULL ? record->varcIndex : MENUDATA_UNSET;
}

/* Registers a list, freeing its entries when the registry refuses it. */
static void mdListRegister(uint16_t uniqueId, TABLE_LIST* list)
{
    /* Only 1 means success. After that the entries are left to the registry and the caller must
       not free them. */
    if (MenuDataDevTableListAdd(uniqueId, list) != 1)
        free(list->entries);
}

/* Lists every device of a table in table order, under a fresh id. If memory runs out, no list is
   registered and nothing is reported. */
static void mdMasterListBuild(TABLE_LIST* table, uint16_t type)
{
    TABLE_LIST list = {table->entryCount, type, {"", "", ""}, mdLookupEntriesAllocate(table->entryCount)};
    if (list.entries == NULL)
        return;
    MENUDATA_ROUTER_DEVICE_DATA* records = table->entries;
    for (uint16_t n = 0; n < table->entryCount; n++)
        mdLookupEntrySet(&((MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY*)list.entries)[n], n, &records[n]);
    mdListRegister(PANEL_UniQIDGet(), &list);
}

/* Pairs an object type with its list type and the device table its entries refer to. For other
   types it returns -1 and leaves both outputs as they were. */
static int mdFilteredListKind(uint16_t objectType, uint16_t* listType, TABLE_LIST** table)
{
    switch (objectType)
    {
    case CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_SOURCE:
        *listType = ENTRY_TYPE_LIST_FILTER_SOURCE;
        *table = MenuDataDevTableListGetSources();
        return 0;
    case CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_DESTINATION:
        *listType = ENTRY_TYPE_LIST_FILTER_DESTINATION;
        *table = MenuDataDevTableListGetDestinations();
        return 0;
    case CONFIG_OBJECT_TYPE_FLIST_CATEGORY_SOURCE:
        *listType = ENTRY_TYPE_LIST_FILTER_CATEGORY_SOURCE;
        *table = MenuDataDevTableListGetSources();
        return 0;
    case CONFIG_OBJECT_TYPE_FLIST_CATEGORY_DESTINATION:
        *listType = ENTRY_TYPE_LIST_FILTER_CATEGORY_DESTINATION;
        *table = MenuDataDevTableListGetDestinations();
        return 0;
    default:
        return -1;
    }
}

static void mdLabelsCopy(char labels[MENUDATA_LABEL_LINES][MENUDATA_TEXT8_SIZE],
                         char source[FLASH_BTN_LABEL_MAX][FLASH_LABEL_WIDTH + 1])
{
    for (int line = 0; line < MENUDATA_LABEL_LINES; line++)
    {
        /* Copies a fixed number of bytes whatever the text length, so a source row must be at
           least MENUDATA_TEXT8_SIZE wide. The next line ends the text even if the source fills the
           whole field. */
        memcpy(labels[line], source[line], MENUDATA_TEXT8_SIZE);
        labels[line][MENUDATA_TEXT8_SIZE - 1] = 0;
    }
}

/* One filtered list from one configuration object; a device missing from
 * its table gets no record. */
static int mdFilteredListBuild(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc)
{
    uint16_t listType = 0;
    TABLE_LIST* table = NULL;
    FLASH_OBJECT_HEADER header;
    /* The kind is checked first, so the header is read only for object types handled here. */
    if (mdFilteredListKind(toc->type, &listType, &table) != 0 || ConfigObjectHeaderGet(base, toc, &header) != 0)
        return -1;
    /* Caps the entry count given by the configuration at MENUDATA_DEVICE_MAX. Entries beyond it
       are dropped and the rest are still used. */
    uint16_t count = header.entriesLoaded < MENUDATA_DEVICE_MAX ? header.entriesLoaded : MENUDATA_DEVICE_MAX;
    TABLE_LIST list = {count, listType, {"", "", ""}, mdLookupEntriesAllocate(count)};
    if (list.entries == NULL)
        return -1;
    mdLabelsCopy(list.buttonLabel, header.buttonLabel);
    for (uint16_t n = 0; n < count; n++)
    {
        CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY element;
        ConfigDataDeviceLookupDecode(ConfigObjectEntryGet(base, toc, n), &element);
        /* An entry whose device is not found keeps its place in the list with a NULL record, so
           the positions of the later entries do not shift. */
        mdLookupEntrySet(&((MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY*)list.entries)[n], n,
                         mdDeviceFind(table, element.varcIndex));
    }
    /* Registers under the id from the configuration, not a generated one, so other configuration
       data can refer to the list by it. The return value is 0 even if the registry refuses the
       list. */
    mdListRegister(toc->UniQID, &list);
    return 0;
}

/* Every filtered list of one object type; the number of objects met. */
static uint16_t mdFilteredListsBuild(FLASH_STRUCT_ENCODING_DATA* base, uint16_t objectType)
{
    uint16_t met = 0;
    FLASH_TOC_ENTRY* toc = NULL;
    int found = ConfigObjectTypeFind(base, objectType, CONFIG_OBJECT_ANY_ID, &toc);
    while (found == 0)
    {
        /* Counted before the build, whose result is ignored. The total can therefore exceed the
           number of lists that were registered. */
        met++;
        mdFilteredListBuild(base, toc);
        /* The search takes a position in the table of contents, which the pointer difference
           gives: the fourth entry is position 3. */
        found =
            ConfigObjectTypeFindNext(base, objectType, CONFIG_OBJECT_ANY_ID, &toc, (int)(toc - base->flashToc.entries));
    }
    return met;
}

/* Makes one list that names the registered category lists of a type, with their ids and labels. */
static void mdCategoryLookupBuild(uint16_t count, uint16_t categoryType, uint16_t lookupType)
{
    TABLE_LIST list = {
        count, lookupType, {"", "", ""}, calloc(count ? count : 1u, sizeof(MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY))};
    if (list.entries == NULL)
        return;
    MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY* entries = list.entries;
    for (uint16_t n = 0; n < count; n++)
    {
        entries[n].index = n;
        /* Each entry starts as unset, because fewer lists may be registered than objects were met.
           With a count of 5 and 3 lists found, entries 3 and 4 keep this id and empty labels. */
        entries[n].UniQID_Category = MENUDATA_UNSET;
    }
    TABLE_LIST_LOOKUP_ENTRY* registered = NULL;
    uint16_t slot = 0;
    /* The registry search reports a hit with 1, unlike the configuration search above, which uses
       0. */
    int found = MenuDataDevTable_ListEntry_GetByType(categoryType, &registered, &slot);
    for (uint16_t n = 0; n < count && found == 1; n++)
    {
        entries[n].UniQID_Category = registered->UniQID;
        memcpy(entries[n].buttonLabel, registered->tableListEntry.buttonLabel, sizeof entries[n].buttonLabel);
        found = MenuDataDevTable_ListEntry_GetByTypeNext(categoryType, &registered, &slot, slot);
    }
    mdListRegister(PANEL_UniQIDGet(), &list);
}

void mdDeviceListsBuild(FLASH_STRUCT_ENCODING_DATA* base)
{
    mdMasterListBuild(MenuDataDevTableListGetSources(), ENTRY_TYPE_LIST_FILTER_SOURCE_MASTER);
    mdMasterListBuild(MenuDataDevTableListGetDestinations(), ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER);
    mdFilteredListsBuild(base, CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_SOURCE);
    mdFilteredListsBuild(base, CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_DESTINATION);
    /* The category lists must be registered before the look-up lists are built, because
       mdCategoryLookupBuild takes their ids and labels from the registry. The counts returned here
       set the sizes of those lists. */
    uint16_t sourceCategories = mdFilteredListsBuild(base, CONFIG_OBJECT_TYPE_FLIST_CATEGORY_SOURCE);
    uint16_t destinationCategories = mdFilteredListsBuild(base, CONFIG_OBJECT_TYPE_FLIST_CATEGORY_DESTINATION);
    mdCategoryLookupBuild(sourceCategories, ENTRY_TYPE_LIST_FILTER_CATEGORY_SOURCE,
                          ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE);
    mdCategoryLookupBuild(destinationCategories, ENTRY_TYPE_LIST_FILTER_CATEGORY_DESTINATION,
                          ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION);
}

/* ---- group lists ---- */

static int SORTCOMPARE_RouterGroupnameAlphabeticQS(const void* left, const void* right)
{
    /* Compares by byte value, so capitals sort before small letters. Both group records must
       exist, and groups with equal names may come out in either order. */
    const MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* a = left;
    const MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* b = right;
    return strcmp(a->groupNameDataPtr->text8, b->groupNameDataPtr->text8);
}

/* Devices per group number below 512, counted in one walk of the table. */
static uint16_t mdGroupsCount(const TABLE_LIST* table, uint16_t counts[MENUDATA_GROUPNAME_MAX])
{
    const MENUDATA_ROUTER_DEVICE_DATA* records = table->entries;
    uint16_t groups = 0;
    /* The size is spelled out because counts is a pointer here, so sizeof counts would clear only
       a few bytes. */
    memset(counts, 0, MENUDATA_GROUPNAME_MAX * sizeof counts[0]);
    for (uint16_t n = 0; n < table->entryCount; n++)
    {
        uint16_t group = records[n].groupID;
        if (group >= MENUDATA_GROUPNAME_MAX)
            continue;
        /* The first device of a group also counts the group. Group numbers 7, 7 and 3 give counts
           of 2 for group 7 and 1 for group 3, and the result is 2. */
        if (counts[group]++ == 0)
            groups++;
    }
    return groups;
}

/* Builds the sorted name list but does not register it. The groups argument must equal the number
   of nonzero counts, since it sizes the array that the loop fills. On failure the returned list
   has NULL entries. */
static TABLE_LIST mdGroupNameListBuild(const uint16_t counts[MENUDATA_GROUPNAME_MAX], uint16_t groups, uint16_t type)
{
    TABLE_LIST list = {
        groups, type, {"", "", ""}, calloc(groups ? groups : 1u, sizeof(MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY))};
    MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* entries = list.entries;
    if (entries == NULL)
        return list;
    uint16_t filled = 0;
    for (uint16_t group = 0; group < MENUDATA_GROUPNAME_MAX; group++)
    {
        if (counts[group] == 0)
            continue;
        entries[filled].groupNameDataPtr = mdGroupNameRecord(group);
        entries[filled].groupNameIndex = group;
        filled++;
    }
    qsort(entries, groups, sizeof *entries, SORTCOMPARE_RouterGroupnameAlphabeticQS);
    /* Numbered after the sort, so index is the alphabetical place while groupNameIndex still holds
       the group number. */
    for (uint16_t n = 0; n < groups; n++)
        entries[n].index = n;
    return list;
}

/* Fills every group's device list in one walk of the table, in table order. */
static void mdGroupDevicesFill(TABLE_LIST* table, MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* lists[MENUDATA_GROUPNAME_MAX])
{
    /* The next free place in each group's list. It is static and so must be cleared on each call,
       as the function runs once per table. */
    static uint16_t filled[MENUDATA_GROUPNAME_MAX];
    memset(filled, 0, sizeof filled);
    MENUDATA_ROUTER_DEVICE_DATA* records = table->entries;
    for (uint16_t n = 0; n < table->entryCount; n++)
    {
        uint16_t group = records[n].groupID;
        /* The write needs no bound check, because the lists were sized by mdGroupsCount from the
           same table with the same group limit. The stored index is the device's place in the
           table, not in the group list. */
        if (group < MENUDATA_GROUPNAME_MAX && lists[group] != NULL)
            mdLookupEntrySet(&lists[group][filled[group]++], n, &records[n]);
    }
}

/* Registers a group's device list; its id, 0xFFFF when refused. */
static uint16_t mdGroupDeviceListRegister(MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entries, uint16_t count, uint16_t type)
{
    /* A list whose allocation failed is reported like a refused one, so the group ends up with an
       unset id. */
    if (entries == NULL)
        return MENUDATA_UNSET;
    TABLE_LIST list = {count, type, {"", "", ""}, entries};
    uint16_t uniqueId = PANEL_UniQIDGet();
    if (MenuDataDevTableListAdd(uniqueId, &list) != 1)
    {
        free(entries);
        return MENUDATA_UNSET;
    }
    return uniqueId;
}

static void mdGroupListsOfTable(TABLE_LIST* table, uint16_t nameListType, uint16_t deviceListType, int sources)
{
    /* Both arrays are static and shared by the source and destination runs, so this function must
       not run twice at the same time. */
    static uint16_t scratchWord[MENUDATA_GROUPNAME_MAX];
    static MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* deviceLists[MENUDATA_GROUPNAME_MAX];
    uint16_t groups = mdGroupsCount(table, scratchWord);
    TABLE_LIST names = mdGroupNameListBuild(scratchWord, groups, nameListType);
    if (names.entries == NULL)
        return;
    MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* entries = names.entries;
    /* The name list is registered before the device lists. If it is refused, the group records are
       not touched. Once it is accepted, the loops below go on reading its entries. */
    if (MenuDataDevTableListAdd(PANEL_UniQIDGet(), &names) != 1)
    {
        free(names.entries);
        return;
    }
    /* Clears pointers left from the previous table. Those lists were registered or freed already,
       and filling them again would corrupt them. */
    memset(deviceLists, 0, sizeof deviceLists);
    for (uint16_t n = 0; n < groups; n++)
        deviceLists[entries[n].groupNameIndex] = mdLookupEntriesAllocate(scratchWord[entries[n].groupNameIndex]);
    mdGroupDevicesFill(table, deviceLists);
    for (uint16_t n = 0; n < groups; n++)
    {
        uint16_t group = entries[n].groupNameIndex;
        uint16_t id = mdGroupDeviceListRegister(deviceLists[group], scratchWord[group], deviceListType);
        /* A group record has separate id fields for sources and destinations, and the flag picks
           the one to write. A group with no devices in this table is not in the list, so its field
           stays as it was. */
        if (sources)
            entries[n].groupNameDataPtr->UniQID_DeviceListSrc = id;
        else
            entries[n].groupNameDataPtr->UniQID_DeviceListDest = id;
    }
}

void mdGroupListsBuild(void)
{
    mdGroupListsOfTable(MenuDataDevTableListGetSources(), ENTRY_TYPE_LIST_GROUPNAME_SOURCE,
                        ENTRY_TYPE_LIST_GROUPNAME_SOURCE_LIST, 1);
    mdGroupListsOfTable(MenuDataDevTableListGetDestinations(), ENTRY_TYPE_LIST_GROUPNAME_DESTINATION,
                        ENTRY_TYPE_LIST_GROUPNAME_DESTINATION_LIST, 0);
}

/* ---- debug printouts ---- */

void MenuDataDisplayFilteredList(const TABLE_LIST* list)
{
    /* Lets mdGroupNameListDisplay pass the result of an id lookup straight in without testing it. */
    if (list == NULL)
        return;
    const MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entries = list->entries;
    printf("### Filtered list type %d: %d entries [%s][%s][%s]\n", list->entryType, list->entryCount,
           list->buttonLabel[0], list->buttonLabel[1], list->buttonLabel[2]);
    for (uint16_t n = 0; n < list->entryCount; n++)
        printf(" idx %4d varc %5d [%-8s]\n", entries[n].index, entries[n].varcIndex,
               entries[n].deviceDataPtr != NULL ? entries[n].deviceDataPtr->text8 : "MISSING");
}

static void mdGroupNameListDisplay(uint16_t type, int withDeviceLists)
{
    TABLE_LIST* list = NULL;
    uint16_t slot = 0;
    /* Prints the first registered list of the type and stays silent if there is none. */
    if (MenuDataDevTableListGetByType(type, &list, &slot) != 1)
        return;
    const MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY* entries = list->entries;
    printf("### Group names type %d: %d groups\n", type, list->entryCount);
    for (uint16_t n = 0; n < list->entryCount; n++)
    {
        const MENU_DATA_ROUTER_GROUPNAME_DATA* group = entries[n].groupNameDataPtr;
        printf(" idx %3d group %3d [%-8s] srcQID %5d destQID %5d\n", entries[n].index, entries[n].groupNameIndex,
               group->text8, group->UniQID_DeviceListSrc, group->UniQID_DeviceListDest);
        if (withDeviceLists)
        {
            /* Follows only the id that belongs to the printed name list, although the line above
               shows both. */
            uint16_t id =
                type == ENTRY_TYPE_LIST_GROUPNAME_SOURCE ? group->UniQID_DeviceListSrc : group->UniQID_DeviceListDest;
            MenuDataDisplayFilteredList(MenuDataDevTableListGetByUniQID(id));
        }
    }
}

void MenuDataDisplayGroupNameLists(int withDeviceLists)
{
    mdGroupNameListDisplay(ENTRY_TYPE_LIST_GROUPNAME_SOURCE, withDeviceLists);
    mdGroupNameListDisplay(ENTRY_TYPE_LIST_GROUPNAME_DESTINATION, withDeviceLists);
}
