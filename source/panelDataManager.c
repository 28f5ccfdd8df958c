/*
 * Holds two tables for the panels: preset takes, which pair a source with a destination on some
 * router levels, and a list of destinations, both kept per owner in uniQID. PnlDataManagerDataInit
 * must run before anything can be added. Slots are reused through their active flag and entries
 * never move, so slot numbers can serve as positions for stepping through a table. The takes are
 * searched over the full table, the destinations only up to entryMax. Level 0 in a take call
 * stands for the active router levels read at init.
 */
#include "panelDataManager.h"

#include "deviceData.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Put into the source by PnlDataManagerPresetTakeGet when no take matches. */
#define PNLDM_NO_SOURCE 0xFFFFu

/* NULL before init and after shutdown. The loops over the takes test for that and then find
   nothing. */
static PRESET_TAKE_ENTTRY* presetTakes;
/* entryMax is one past the highest slot that may be in use. No active entry stands at or above it,
   but free slots can lie below it. */
static DESTINATION_LIST_DATA destinationList;
/* Read from the menu data at init only, so later changes there have no effect here until the next
   init. */
static uint32_t activeRouterLevelBits;

/* Can be called again: tables that exist are kept and only cleared. If one allocation fails the
   other stays, to be used by the next init or freed by shutdown. */
int PnlDataManagerDataInit(void)
{
    if (presetTakes == NULL)
        presetTakes = malloc(PNLDM_PRESET_TAKE_MAX * sizeof *presetTakes);
    if (destinationList.entries == NULL)
        destinationList.entries = malloc(PNLDM_DEST_LIST_MAX * sizeof *destinationList.entries);
    if (presetTakes == NULL || destinationList.entries == NULL)
    {
        printf("PnlDMInit() no memory for the panel data stores\n");
        return -1;
    }
    memset(presetTakes, 0, PNLDM_PRESET_TAKE_MAX * sizeof *presetTakes);
    memset(destinationList.entries, 0, PNLDM_DEST_LIST_MAX * sizeof *destinationList.entries);
    destinationList.entryMax = 0;
    activeRouterLevelBits = MenuDataActiveLevelGet();
    return 0;
}

/* Resetting the pointers makes a second shutdown harmless and lets init allocate afresh. With
   entryMax at 0 the destination searches end before they touch the freed table. */
int PnlDataManagerDataShutdown(void)
{
    free(presetTakes);
    presetTakes = NULL;
    free(destinationList.entries);
    destinationList.entries = NULL;
    destinationList.entryMax = 0;
    activeRouterLevelBits = 0;
    return 0;
}

/* ---- preset takes ---- */

static uint32_t pdmLevels(uint32_t levels)
{
    /* With active levels 0x7, a request for 0 becomes 0x7, while 0x2 stays 0x2. */
    return levels == 0 ? activeRouterLevelBits : levels;
}

static int pdmTakeOwnedBy(const PRESET_TAKE_ENTTRY* entry, uint16_t owner)
{
    return entry->active && entry->uniQID == owner;
}

/* Takes the first free slot and doesn't look for an equal take, so adding twice gives two entries.
   Gives -1 when the table is full or not allocated. */
int PnlDataManagerPresetTakeAdd(uint16_t owner, uint16_t source, uint16_t destination, uint32_t levels, uint16_t type)
{
    if (presetTakes == NULL)
        return -1;
    for (int slot = 0; slot < PNLDM_PRESET_TAKE_MAX; slot++)
    {
        PRESET_TAKE_ENTTRY* entry = &presetTakes[slot];
        if (entry->active)
            continue;
        *entry = (PRESET_TAKE_ENTTRY){1, owner, source, destination, pdmLevels(levels), type};
        return 0;
    }
    return -1;
}

/* Begins a new selection: the owner's earlier takes go first, which also frees their slots for
   this one. */
int PnlDataManagerPresetTakeStart(uint16_t owner, uint16_t source, uint16_t destination, uint32_t levels, uint16_t type)
{
    PnlDataManagerPresetTakeClearAllByUniQID(owner);
    return PnlDataManagerPresetTakeAdd(owner, source, destination, levels, type);
}

/* Finds the first take of the owner for the destination that shares at least one level with
   *levels. On success *levels becomes the full mask of the entry: asking for 0x1 can return 0x3.
   Without a match the result is -1, and levels and type keep their values. */
int PnlDataManagerPresetTakeGet(uint16_t owner, uint16_t* source, uint16_t destination, uint32_t* levels,
                                uint16_t* type)
{
    uint32_t wanted = pdmLevels(*levels);
    *source = PNLDM_NO_SOURCE;
    for (int slot = 0; presetTakes != NULL && slot < PNLDM_PRESET_TAKE_MAX; slot++)
    {
        const PRESET_TAKE_ENTTRY* entry = &presetTakes[slot];
        if (!pdmTakeOwnedBy(entry, owner) || entry->dest != destination || (entry->levels & wanted) == 0)
            continue;
        *source = entry->src;
        *levels = entry->levels;
        *type = entry->type;
        return slot;
    }
    return -1;
}

/* Steps through an owner's takes. The search includes firstSlot, so pass the returned slot plus 1
   to get the next one; a negative start means the first slot. */
int PnlDataManagerPresetTakeGetByUniQID(uint16_t owner, uint16_t* source, uint16_t* destination, uint32_t* levels,
                                        int firstSlot, uint16_t* type)
{
    for (int slot = firstSlot < 0 ? 0 : firstSlot; presetTakes != NULL && slot < PNLDM_PRESET_TAKE_MAX; slot++)
    {
        const PRESET_TAKE_ENTTRY* entry = &presetTakes[slot];
        if (!pdmTakeOwnedBy(entry, owner))
            continue;
        *source = entry->src;
        *destination = entry->dest;
        *levels = entry->levels;
        *type = entry->type;
        return slot;
    }
    return -1;
}

/* Removes levels from the owner's takes for this destination, whatever their source, and returns
   how many entries changed. */
int PnlDataManagerPresetTakeClear(uint16_t owner, uint16_t source, uint16_t destination, uint32_t levels)
{
    (void)source;
    uint32_t cleared = pdmLevels(levels);
    int touched = 0;
    for (int slot = 0; presetTakes != NULL && slot < PNLDM_PRESET_TAKE_MAX; slot++)
    {
        PRESET_TAKE_ENTTRY* entry = &presetTakes[slot];
        if (!pdmTakeOwnedBy(entry, owner) || entry->dest != destination || (entry->levels & cleared) == 0)
            continue;
        /* Clearing 0x2 from 0x7 leaves 0x5 and the take stays. The slot is freed only once no
           level is left. */
        entry->levels &= ~cleared;
        if (entry->levels == 0)
            entry->active = 0;
        touched++;
    }
    return touched;
}

/* Only the active flag is reset; the old values stay in the slot until the next add overwrites
   them. */
static int pdmTakesFree(int allOwners, uint16_t owner)
{
    int freed = 0;
    for (int slot = 0; presetTakes != NULL && slot < PNLDM_PRESET_TAKE_MAX; slot++)
    {
        PRESET_TAKE_ENTTRY* entry = &presetTakes[slot];
        if (entry->active && (allOwners || entry->uniQID == owner))
        {
            entry->active = 0;
            freed++;
        }
    }
    return freed;
}

int PnlDataManagerPresetTakeClearAllByUniQID(uint16_t owner)
{
    return pdmTakesFree(0, owner);
}

int PnlDataManagerPresetTakeClearAll(void)
{
    return pdmTakesFree(1, 0);
}

void PnlDataManagerPresetTakeDisplay(uint16_t owner)
{
    printf("###\n### Displaying PnlDMPstTake Info uniQID %6d ###\n###\n", owner);
    for (int slot = 0; presetTakes != NULL && slot < PNLDM_PRESET_TAKE_MAX; slot++)
    {
        const PRESET_TAKE_ENTTRY* entry = &presetTakes[slot];
        if (entry->active && (owner == PNLDM_ALL_OWNERS || entry->uniQID == owner))
            printf(" idx %3d, act %d uQID %6d, src %4d dest %4d lvls 0x%08x type %d\n", slot, entry->active,
                   entry->uniQID, entry->src, entry->dest, entry->levels, entry->type);
    }
}

/* ---- destination list ---- */

static int pdmDestMatches(const DESTINATION_LIST_ENTTRY* entry, uint16_t owner, uint16_t destination)
{
    return entry->active && entry->uniQID == owner && entry->dest == destination;
}

/* Lowers the top past the free slots above the last entry in use. */
static void pdmDestTopLower(void)
{
    /* With slots 0 and 2 in use and entryMax 3, freeing slot 2 lowers it to 1, past the slot that
       was already free. */
    while (destinationList.entryMax > 0 && !destinationList.entries[destinationList.entryMax - 1].active)
        destinationList.entryMax--;
}

static void pdmDestFree(int slot)
{
    destinationList.entries[slot].active = 0;
    /* A slot freed below the top leaves a gap for the next add, and entryMax stays. */
    if (slot + 1 == destinationList.entryMax)
        pdmDestTopLower();
}

int PnlDataManagerDestListFind(uint16_t owner, uint16_t destination)
{
    for (int slot = 0; slot < destinationList.entryMax; slot++)
    {
        if (pdmDestMatches(&destinationList.entries[slot], owner, destination))
            return 1;
    }
    return 0;
}

/* Keeps each pair of owner and destination once: a pair already in the list gives 1 as well,
   without a second entry. */
int PnlDataManagerDestListAdd(uint16_t owner, uint16_t destination)
{
    if (destinationList.entries == NULL)
        return -1;
    if (PnlDataManagerDestListFind(owner, destination))
        return 1;
    if (destinationList.entryMax >= PNLDM_DEST_LIST_MAX)
        return -1;
    int slot = 0;
    /* Stops at slot entryMax at the latest, because that one is free, and the test above keeps it
       within the table. */
    while (destinationList.entries[slot].active)
        slot++;
    destinationList.entries[slot] = (DESTINATION_LIST_ENTTRY){1, owner, destination};
    if (slot + 1 > destinationList.entryMax)
        destinationList.entryMax = (uint16_t)(slot + 1);
    return 1;
}

int PnlDataManagerDestListRemove(uint16_t owner, uint16_t destination)
{
    int removed = 0;
    /* Searches from the top down; slot ends at -1 when nothing matches, and that is what the debug
       line then shows. */
    int slot = destinationList.entryMax - 1;
    for (; slot >= 0; slot--)
    {
        if (pdmDestMatches(&destinationList.entries[slot], owner, destination))
        {
            pdmDestFree(slot);
            removed = 1;
            break;
        }
    }
    printf("###DBG PNLDL(REM)QID %d dest %d retVal %d idx %d cntMax %d\n", owner, destination, removed, slot,
           destinationList.entryMax);
    PnlDataManagerDestListDisplay(PNLDM_ALL_OWNERS);
    return removed;
}

int PnlDataManagerDestListRemoveAllByUniQID(uint16_t owner)
{
    int freed = 0;
    for (int slot = 0; slot < destinationList.entryMax; slot++)
    {
        DESTINATION_LIST_ENTTRY* entry = &destinationList.entries[slot];
        if (entry->active && entry->uniQID == owner)
        {
            entry->active = 0;
            freed = 1;
        }
    }
    /* Lowered once after the loop, as several of the freed slots may lie at the top. */
    pdmDestTopLower();
    return freed;
}

int PnlDataManagerDestListRemoveAll(void)
{
    if (destinationList.entryMax == 0)
        return 0;
    for (int slot = 0; slot < destinationList.entryMax; slot++)
        destinationList.entries[slot].active = 0;
    destinationList.entryMax = 0;
    return 1;
}

/* Frees the matches but leaves entryMax alone, so a scan position held by the caller doesn't fall
   beyond the top because of this call. */
int PnlDataManagerDestListFindAndRemove(uint16_t owner, uint16_t destination)
{
    int freed = 0;
    for (int slot = 0; slot < destinationList.entryMax; slot++)
    {
        if (pdmDestMatches(&destinationList.entries[slot], owner, destination))
        {
            destinationList.entries[slot].active = 0;
            freed = 1;
        }
    }
    return freed;
}

/* The forward scan of the owner's entries after a position; the last one
 * found wins. */
static int pdmDestScan(uint16_t owner, int skipDestination, uint16_t skipped, uint16_t* destination, int* position)
{
    /* The given position itself is skipped, so a search from the first slot needs a negative
       value; 0 starts at slot 1. */
    int first = *position < 0 ? 0 : *position + 1;
    if (destinationList.entryMax == 0 || first == destinationList.entryMax)
        return 0;
    /* A position beyond the top gives -1, which tells it apart from the normal end at 0. An empty
       list gives 0 for any position. */
    if (first > destinationList.entryMax)
        return -1;
    int found = 0;
    /* Goes on after a match. With the owner in slots 1 and 4 and position -1, the caller gets the
       destination from slot 4 and position 4. Without a match both outputs stay unchanged. */
    for (int slot = first; slot < destinationList.entryMax; slot++)
    {
        const DESTINATION_LIST_ENTTRY* entry = &destinationList.entries[slot];
        if (!entry->active || entry->uniQID != owner || (skipDestination && entry->dest == skipped))
            continue;
        if (destination != NULL)
            *destination = entry->dest;
        *position = slot;
        found = 1;
    }
    return found;
}

int PnlDataManagerDestListFindByUniQID(uint16_t owner, uint16_t* destination, int* position)
{
    return pdmDestScan(owner, 0, 0, destination, position);
}

int PnlDataManagerDestListFindByUniQIDAndNotThisDest(uint16_t owner, uint16_t destination, int* position,
                                                     uint16_t* found)
{
    return pdmDestScan(owner, 1, destination, found, position);
}

/* Walks backwards through the owner's entries, starting with a negative position. The position
   handed back is the slot plus 1, unlike in the forward scan, so the two kinds can't be mixed.
   With entries in slots 1 and 4 it returns 5, then 2, then finds nothing. */
int PnlDataManagerDestListGetLastByUniQID(uint16_t owner, uint16_t* destination, int* position)
{
    if (*position == 0)
        return 0;
    /* Position 5 stands for slot 4, so the next slot to look at is 5 - 2 = 3. */
    int slot = *position < 0 ? destinationList.entryMax - 1 : *position - 2;
    /* Brings the start back into range when the list has shrunk since the last call. */
    if (slot >= destinationList.entryMax)
        slot = destinationList.entryMax - 1;
    for (; slot >= 0; slot--)
    {
        const DESTINATION_LIST_ENTTRY* entry = &destinationList.entries[slot];
        if (entry->active && entry->uniQID == owner)
        {
            *destination = entry->dest;
            *position = slot + 1;
            return 1;
        }
    }
    return 0;
}

/* Takes the owner's entry in the highest slot, which isn't always the newest, since adds fill gaps
   first. Repeated calls empty the owner's list; 0 tells that none was left, and *destination is
   then not written. */
int PnlDataManagerDestListGetAndRemoveByuniQID(uint16_t owner, uint16_t* destination)
{
    int found = 0;
    int slot = destinationList.entryMax - 1;
    for (; slot >= 0; slot--)
    {
        const DESTINATION_LIST_ENTTRY* entry = &destinationList.entries[slot];
        if (entry->active && entry->uniQID == owner)
        {
            *destination = entry->dest;
            pdmDestFree(slot);
            found = 1;
            break;
        }
    }
    printf("###DBG PNLDL(GET&REM-QID) QID %d dest %d retVal %d idx %d\n", owner, found ? *destination : 0xFFFF, found,
           slot);
    PnlDataManagerDestListDisplay(PNLDM_ALL_OWNERS);
    return found;
}

void PnlDataManagerDestListDisplay(uint16_t owner)
{
    printf("###\n### Displaying PnlDM DestList Info uniQID %6d cnt %d ###\n###\n", owner, destinationList.entryMax);
    for (int slot = 0; slot < destinationList.entryMax; slot++)
    {
        const DESTINATION_LIST_ENTTRY* entry = &destinationList.entries[slot];
        if (entry->active && (owner == PNLDM_ALL_OWNERS || entry->uniQID == owner))
            printf(" idx %d, act %d uQID %6d, dest %4d\n", slot, entry->active, entry->uniQID, entry->dest);
    }
}

/* An upper bound for slot numbers and not a count of entries, as gaps below the top are included. */
uint16_t PnlDataManagerDestListEntryMaxGet(void)
{
    return destinationList.entryMax;
}
