/*
 * Gives C and C++ callers one interface to records of 16-bit source, destination and owner ids.
 * Calls that concern one owner take its id as the first argument, and lookups hand their results
 * back through pointers beside an int result. The entry types carry an active field of their own,
 * so a slot can be told apart from its contents.
 */
#ifndef PANEL_DATA_MANAGER_H
#define PANEL_DATA_MANAGER_H

/* Two small stores shared by the panel engine and the button functions,
 * keyed by the unique id of their owner (normally a logical panel): the
 * pending preset takes and the destination list. */

#include <stdint.h>

#ifdef __cplusplus
/* Keeps the function names unmangled, so C++ callers link against the same symbols as C callers. */
extern "C"
{
#endif

#define PNLDM_PRESET_TAKE_MAX 128
#define PNLDM_DEST_LIST_MAX 128
/* The largest uint16_t value: it fits every owner parameter, but an owner with this id could not
   be told from it. */
#define PNLDM_ALL_OWNERS 0xFFFFu

    typedef struct
    {
        uint16_t active;
        uint16_t uniQID;
        uint16_t src;
        uint16_t dest;
        uint32_t levels;
        uint16_t type;
    } PRESET_TAKE_ENTTRY;

    typedef struct
    {
        uint16_t active;
        uint16_t uniQID;
        uint16_t dest;
    } DESTINATION_LIST_ENTTRY;

    typedef struct
    {
        uint16_t entryMax;
        DESTINATION_LIST_ENTTRY* entries;
    } DESTINATION_LIST_DATA;

    int PnlDataManagerDataInit(void);
    int PnlDataManagerDataShutdown(void);

    /* Source and destination share one type, so swapped arguments compile without a warning. */
    int PnlDataManagerPresetTakeAdd(uint16_t owner, uint16_t source, uint16_t destination, uint32_t levels,
                                    uint16_t type);
    int PnlDataManagerPresetTakeStart(uint16_t owner, uint16_t source, uint16_t destination, uint32_t levels,
                                      uint16_t type);
    /* Here the destination is passed by value as part of the search, while source, levels and type
       are written through pointers. */
    int PnlDataManagerPresetTakeGet(uint16_t owner, uint16_t* source, uint16_t destination, uint32_t* levels,
                                    uint16_t* type);
    int PnlDataManagerPresetTakeGetByUniQID(uint16_t owner, uint16_t* source, uint16_t* destination, uint32_t* levels,
                                            int firstSlot, uint16_t* type);
    int PnlDataManagerPresetTakeClear(uint16_t owner, uint16_t source, uint16_t destination, uint32_t levels);
    int PnlDataManagerPresetTakeClearAllByUniQID(uint16_t owner);
    int PnlDataManagerPresetTakeClearAll(void);
    void PnlDataManagerPresetTakeDisplay(uint16_t owner);

    int PnlDataManagerDestListAdd(uint16_t owner, uint16_t destination);
    int PnlDataManagerDestListFind(uint16_t owner, uint16_t destination);
    int PnlDataManagerDestListRemove(uint16_t owner, uint16_t destination);
    int PnlDataManagerDestListRemoveAllByUniQID(uint16_t owner);
    int PnlDataManagerDestListRemoveAll(void);
    int PnlDataManagerDestListFindAndRemove(uint16_t owner, uint16_t destination);
    int PnlDataManagerDestListFindByUniQID(uint16_t owner, uint16_t* destination, int* position);
    /* The int position comes before the found destination, the reverse of
       PnlDataManagerDestListFindByUniQID. */
    int PnlDataManagerDestListFindByUniQIDAndNotThisDest(uint16_t owner, uint16_t destination, int* position,
                                                         uint16_t* found);
    int PnlDataManagerDestListGetLastByUniQID(uint16_t owner, uint16_t* destination, int* position);
    int PnlDataManagerDestListGetAndRemoveByuniQID(uint16_t owner, uint16_t* destination);
    void PnlDataManagerDestListDisplay(uint16_t owner);
    /* One past the highest destination-list slot in use. */
    uint16_t PnlDataManagerDestListEntryMaxGet(void);

#ifdef __cplusplus
}
#endif

#endif
