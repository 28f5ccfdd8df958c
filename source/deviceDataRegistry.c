/* The registry of table lists: 512 slots keyed by unique id, allocated once
 * and kept for the life of the program. */

#include "deviceDataPrivate.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Keeps table lists in a fixed array of slots and finds them by unique id or by type. Adding
   copies the list header into the first free slot, and lookups return pointers into the slots, so
   such a pointer is good only while its slot keeps that list. MenuDataDevTableListInit must run
   first; until then adding and lookups by id simply fail. The searches share entryCount as their
   upper bound, and a slot is free exactly when its id is MENUDATA_UNSET. */
static TABLE_LIST_LOOKUP_TABLE* tableListLookup;
static int tableListDenials;

static void mdSlotFree(uint16_t slot)
{
    /* Zeroing alone would leave id 0, which reads as a slot in use, so the unset id is written
       afterwards. The entries array is not freed here; a caller that has to release it must do so
       first. */
    TABLE_LIST_LOOKUP_ENTRY* entry = &tableListLookup->ptrs[slot];
    memset(entry, 0, sizeof *entry);
    entry->index = slot;
    entry->UniQID = MENUDATA_UNSET;
}

/* A repeated call reuses the table and clears every slot without freeing any entries, so
   MenuDataDevTableListCleanup belongs before it. */
int MenuDataDevTableListInit(void)
{
    if (tableListLookup == NULL)
        tableListLookup = malloc(sizeof *tableListLookup);
    if (tableListLookup == NULL)
    {
        printf("ALLOCERROR tableList Table\n");
        return -1;
    }
    for (uint16_t slot = 0; slot < MENUDATA_TABLE_LIST_MAX; slot++)
        mdSlotFree(slot);
    tableListLookup->entryCount = 0;
    return 0;
}

/* Lists of these types own their entries; the device tables belong to the
 * module state. */
static int mdListOwnsEntries(uint16_t type)
{
    /* The range test relies on the numeric order of the entry types: a new type numbered between
       these two would have its entries freed by the cleanup. */
    return type >= ENTRY_TYPE_LIST_FILTER_SOURCE && type <= ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER;
}

int MenuDataDevTableListCleanup(void)
{
    if (tableListLookup == NULL)
        return 0;
    for (uint16_t slot = 0; slot < MENUDATA_TABLE_LIST_MAX; slot++)
    {
        TABLE_LIST_LOOKUP_ENTRY* entry = &tableListLookup->ptrs[slot];
        /* The entries must go before the slot is cleared, because clearing erases both the pointer
           and the type that tells who owns it. */
        if (entry->UniQID != MENUDATA_UNSET && mdListOwnsEntries(entry->tableListEntry.entryType))
            free(entry->tableListEntry.entries);
        mdSlotFree(slot);
    }
    tableListLookup->entryCount = 0;
    return 0;
}

/* The id 0xFFFF marks a free slot: a list registered under it could never
 * be found and would be lost to the next list taking the slot, so it is
 * refused (the id counter hands it out once in every round, and a flash
 * object may carry it). */
int MenuDataDevTableListAdd(uint16_t uniqueId, const TABLE_LIST* list)
{
    if (tableListLookup == NULL || uniqueId == MENUDATA_UNSET)
        return 0;
    /* The lowest free slot is taken, so slots of deleted lists are reused. An id already present
       is not detected; the lookup by id then returns whichever list sits in the lower slot. */
    for (uint16_t slot = 0; slot < MENUDATA_TABLE_LIST_MAX; slot++)
    {
        TABLE_LIST_LOOKUP_ENTRY* entry = &tableListLookup->ptrs[slot];
        if (entry->UniQID != MENUDATA_UNSET)
            continue;
        entry->UniQID = uniqueId;
        /* Copies the list header only; the entries array is shared with the caller's list and must
           outlive the slot. */
        entry->tableListEntry = *list;
        /* entryCount is one past the highest slot ever used, not the number of lists. With slots 0
           to 2 taken it is 3; deleting slot 1 leaves it at 3, and the next add refills slot 1
           without changing it. */
        if (tableListLookup->entryCount < slot + 1)
            tableListLookup->entryCount = (uint16_t)(slot + 1);
        return 1;
    }
    tableListDenials++;
    printf("###\n### ERROR MDDTLA() list boundary %d exceeded for type %d denials %3d\n###\n", MENUDATA_TABLE_LIST_MAX,
           list->entryType, tableListDenials);
    return 0;
}

static int mdSlotFindById(uint16_t uniqueId)
{
    /* Free slots below entryCount carry the unset id, so searching for it would match one of them. */
    if (tableListLookup == NULL || uniqueId == MENUDATA_UNSET)
        return -1;
    for (uint16_t slot = 0; slot < tableListLookup->entryCount; slot++)
    {
        if (tableListLookup->ptrs[slot].UniQID == uniqueId)
            return slot;
    }
    return -1;
}

static int mdSlotFindByType(uint16_t type, uint16_t firstSlot)
{
    if (tableListLookup == NULL)
        return -1;
    for (uint16_t slot = firstSlot; slot < tableListLookup->entryCount; slot++)
    {
        const TABLE_LIST_LOOKUP_ENTRY* entry = &tableListLookup->ptrs[slot];
        /* A cleared slot has type 0, so without the id test a search for type 0 would return free
           slots. */
        if (entry->UniQID != MENUDATA_UNSET && entry->tableListEntry.entryType == type)
            return slot;
    }
    return -1;
}

int MenuDataDevTableListDel(uint16_t uniqueId)
{
    int slot = mdSlotFindById(uniqueId);
    if (slot < 0)
        return 0;
    mdSlotFree((uint16_t)slot);
    return 1;
}

/* Removes only the list in the lowest matching slot; to drop all lists of a type, repeat the call
   until it returns 0. */
int MenuDataDevTableListDelByType(uint16_t type)
{
    int slot = mdSlotFindByType(type, 0);
    if (slot < 0)
        return 0;
    mdSlotFree((uint16_t)slot);
    return 1;
}

TABLE_LIST* MenuDataDevTableListGetByUniQID(uint16_t uniqueId)
{
    int slot = mdSlotFindById(uniqueId);
    return slot < 0 ? NULL : &tableListLookup->ptrs[slot].tableListEntry;
}

/* A search that continues from a slot (next) fails with -2 when that slot
 * lies beyond the slots used. */
static int mdEntryGetFrom(uint16_t type, TABLE_LIST_LOOKUP_ENTRY** entry, uint16_t* slot, uint32_t firstSlot, int next)
{
    if (type == MENUDATA_UNSET)
        return -1;
    /* With entryCount 3, continuing after slot 2 starts at 3 and gives -2, while continuing after
       slot 1 with no match in slot 2 gives 0. The 32-bit start keeps 65535 + 1 from wrapping round
       to slot 0. */
    if (tableListLookup == NULL || firstSlot >= tableListLookup->entryCount)
        return next ? -2 : 0;
    int found = mdSlotFindByType(type, (uint16_t)firstSlot);
    if (found < 0)
        return 0;
    *entry = &tableListLookup->ptrs[found];
    *slot = (uint16_t)found;
    return 1;
}

int MenuDataDevTable_ListEntry_GetByType(uint16_t type, TABLE_LIST_LOOKUP_ENTRY** entry, uint16_t* slot)
{
    return mdEntryGetFrom(type, entry, slot, 0, 0);
}

int MenuDataDevTable_ListEntry_GetByTypeNext(uint16_t type, TABLE_LIST_LOOKUP_ENTRY** entry, uint16_t* slot,
                                             uint16_t previousSlot)
{
    return mdEntryGetFrom(type, entry, slot, (uint32_t)previousSlot + 1, 1);
}

static int mdListGetFrom(uint16_t type, TABLE_LIST** list, uint16_t* slot, uint32_t firstSlot, int next)
{
    TABLE_LIST_LOOKUP_ENTRY* entry = NULL;
    /* The list and slot of the caller are written only when the result is 1; otherwise they keep
       their old values. */
    int result = mdEntryGetFrom(type, &entry, slot, firstSlot, next);
    if (result == 1)
        *list = &entry->tableListEntry;
    return result;
}

int MenuDataDevTableListGetByType(uint16_t type, TABLE_LIST** list, uint16_t* slot)
{
    return mdListGetFrom(type, list, slot, 0, 0);
}

/* Here the search includes startSlot itself, unlike MenuDataDevTable_ListEntry_GetByTypeNext,
   which begins one past the slot given. Pass the last slot found plus 1, or the same list comes
   back again. */
int MenuDataDevTableListGetByTypeNext(uint16_t type, TABLE_LIST** list, uint16_t* slot, uint16_t startSlot)
{
    return mdListGetFrom(type, list, slot, startSlot, 1);
}

/* Indexed by entry type, so the order of the names must follow the type numbers. */
static const char* const tableListTypeNames[ENTRY_TYPE_LIST_MAX] = {
    "TL_NONE",     "TL_SOURCES",     "TL_DESTS",         "TL_FLT_SRC",        "TL_FLT_DEST",
    "TL_GPNM_SRC", "TL_GPNM_DEST",   "TL_GPNM_SRC_LIST", "TL_GPNM_DEST_LIST", "TL_CAT_SRC",
    "TL_CAT_DEST", "TL_LKP_CAT_SRC", "TL_LKP_CAT_DEST",  "TL_SRC_MSTR",       "TL_DEST_MSTR",
};

static size_t mdListElementSize(uint16_t type)
{
    switch (type)
    {
    case ENTRY_TYPE_LIST_SOURCES:
    case ENTRY_TYPE_LIST_DESTINATIONS:
        return sizeof(MENUDATA_ROUTER_DEVICE_DATA);
    case ENTRY_TYPE_LIST_GROUPNAME_SOURCE:
    case ENTRY_TYPE_LIST_GROUPNAME_DESTINATION:
        return sizeof(MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY);
    case ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE:
    case ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION:
        return sizeof(MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY);
    /* The filter, category and master lists all fall through to the device lookup entry; a new
       type with another element needs its own case. */
    default:
        return sizeof(MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY);
    }
}

void DisplayTableEntrySize(void)
{
    if (tableListLookup == NULL)
        return;
    for (uint16_t slot = 0; slot < tableListLookup->entryCount; slot++)
    {
        const TABLE_LIST_LOOKUP_ENTRY* entry = &tableListLookup->ptrs[slot];
        uint16_t type = entry->tableListEntry.entryType;
        /* The type check also guards the index into the name table, since a list is stored with
           whatever type it carries. */
        if (entry->UniQID == MENUDATA_UNSET || type >= ENTRY_TYPE_LIST_MAX)
            continue;
        printf(" slot %3d QID %5d %-18s %6zu bytes\n", slot, entry->UniQID, tableListTypeNames[type],
               entry->tableListEntry.entryCount * mdListElementSize(type));
    }
}
