/* The menu data's tables: sources, destinations, levels, group names and
 * status colours, their build from the configuration pool, the life cycle
 * and the look-ups. */

#include "deviceDataPrivate.h"

#include "flashdata.h"
#include "panelConfig.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* One slot for each value a uint16_t can hold, so a position array can be indexed by varcIndex
   without a range check. */
#define MENUDATA_VARC_INDEX_SPACE 0x10000u
#define MENUDATA_FULL_LEVEL_MASK 0xFFFFu
#define MENUDATA_PANELMENU_LIST_MAX 256
#define MENUDATA_MENU_FAIL_WAIT_US 250000

/* Each failed check sets its own bit, so one result can report several missing objects: no levels
   and no group names gives 0x18. */
enum
{
    VERIFY_ERR_ENCODING = 0x01,
    VERIFY_ERR_SOURCES = 0x02,
    VERIFY_ERR_DESTINATIONS = 0x04,
    VERIFY_ERR_LEVELS = 0x08,
    VERIFY_ERR_GROUPS = 0x10,
    VERIFY_ERR_PANEL_MENUS = 0x20
};

/* The addresses of these two tables also serve as their identity: mdPositionsOf compares against
   them to choose the position array. The entries are heap memory owned by the table and released
   by mdDeviceTableFree. */
static TABLE_LIST sourceTable = {0, ENTRY_TYPE_LIST_SOURCES, {"", "", ""}, NULL};
static TABLE_LIST destinationTable = {0, ENTRY_TYPE_LIST_DESTINATIONS, {"", "", ""}, NULL};
/* Table position of each varcIndex (first in table order), 0xFFFF absent:
 * keeps the look-ups by key out of linear scans. NULL while no table is
 * built; the 128 KiB each points into are allocated on first use and kept
 * for the life of the program, as every restart needs them again. */
static uint16_t* sourcePositions;
static uint16_t* destinationPositions;
static uint16_t* sourcePositionSpace;
static uint16_t* destinationPositionSpace;
/* Indexed by level number, not by load order. A slot whose index is MENUDATA_UNSET is empty;
   static storage starts as zeros, so mdLevelsClear has to run before a look-up can tell empty
   slots from filled ones. The group names below follow the same rule. */
static MENU_DATA_ROUTER_LEVEL_DATA routerLevels[MENUDATA_LEVEL_MAX];
static MENU_DATA_ROUTER_GROUPNAME_DATA routerGroupNames[MENUDATA_GROUPNAME_MAX];
static uint16_t LtoP[MENUDATA_LEVEL_MAX];
static uint32_t LtoPActiveLevels;

/* One row per status colour: column 0 is the off colour, column 1 the on colour. Row 4, for
   example, gives 11 for off and 12 for on. The table is not const because mdColorTableApply
   overwrites single cells from the configuration. */
static uint16_t statusColorTableDefault[PSTAT_COLOR_MAX][2] = {
    {0, 0},   {1, 2},   {3, 4},   {5, 6},   {11, 12}, {9, 10},  {7, 8},   {15, 16}, {23, 24}, {11, 12},
    {9, 10},  {15, 15}, {16, 16}, {13, 13}, {26, 26}, {26, 26}, {6, 6},   {7, 8},   {19, 20}, {13, 13},
    {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24},
    {25, 25}, {26, 26}, {9, 10},  {9, 10},  {7, 7},   {7, 8},   {19, 23}, {1, 1},   {13, 13}, {9, 10},
};

/* ---- shared helpers ---- */

void mdText8Copy(char* target, const char* text)
{
    /* snprintf cuts longer text to MENUDATA_TEXT8_SIZE - 1 characters and still terminates it. */
    snprintf(target, MENUDATA_TEXT8_SIZE, "%s", text);
}

/* Hands out the slot itself, filled or not; group must be below MENUDATA_GROUPNAME_MAX. */
MENU_DATA_ROUTER_GROUPNAME_DATA* mdGroupNameRecord(uint16_t group)
{
    return &routerGroupNames[group];
}

static uint16_t* mdPositionsOf(const TABLE_LIST* table)
{
    if (table == &sourceTable)
        return sourcePositions;
    if (table == &destinationTable)
        return destinationPositions;
    return NULL;
}

/* Returns a pointer into the table's own records, not a copy, so it is valid only until the table
   is rebuilt or shut down. NULL means that no record has this varcIndex. */
MENUDATA_ROUTER_DEVICE_DATA* mdDeviceFind(const TABLE_LIST* table, uint16_t varcIndex)
{
    MENUDATA_ROUTER_DEVICE_DATA* records = table->entries;
    const uint16_t* positions = mdPositionsOf(table);
    if (positions != NULL)
    {
        uint16_t position = positions[varcIndex];
        return position == MENUDATA_UNSET ? NULL : &records[position];
    }
    /* Reached for a table other than the two static ones, or while no position array is set. An
       emptied table has entryCount 0, so its NULL entries are not touched. */
    for (uint16_t n = 0; n < table->entryCount; n++)
    {
        if (records[n].varcIndex == varcIndex)
            return &records[n];
    }
    return NULL;
}

/* ---- verification ---- */

static int mdObjectMissing(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type)
{
    FLASH_TOC_ENTRY* toc = NULL;
    return ConfigObjectTypeFind(base, type, CONFIG_OBJECT_ANY_ID, &toc) != 0;
}

/* The order of the tests matters: base is checked for NULL before its fields are read. */
static int mdEncodingValid(const FLASH_STRUCT_ENCODING_DATA* base)
{
    return base != NULL && base->dataPresent == CONFIG_DATA_PRESENT_ENCODING && base->version == FLASH_ENCODING_VERSION;
}

static int mdVerifyBits(FLASH_STRUCT_ENCODING_DATA* base)
{
    static const struct
    {
        uint16_t type;
        int bit;
    } required[] = {
        {CONFIG_OBJECT_TYPE_SOURCETABLE_DATA, VERIFY_ERR_SOURCES},
        {CONFIG_OBJECT_TYPE_DESTTABLE_DATA, VERIFY_ERR_DESTINATIONS},
        {CONFIG_OBJECT_TYPE_ROUTER_LEVELS, VERIFY_ERR_LEVELS},
        {CONFIG_OBJECT_TYPE_ROUTER_GROUP_NAMES, VERIFY_ERR_GROUPS},
        {CONFIG_OBJECT_TYPE_PANEL_MENU_LIST, VERIFY_ERR_PANEL_MENUS},
    };
    /* With an unusable encoding the pool is not searched at all, so this bit is reported alone. */
    if (!mdEncodingValid(base))
        return VERIFY_ERR_ENCODING;
    int bits = 0;
    for (size_t n = 0; n < sizeof required / sizeof required[0]; n++)
    {
        if (mdObjectMissing(base, required[n].type))
            bits |= required[n].bit;
    }
    return bits;
}

/* Returns 0 when everything required was found, otherwise the error bits that the printed legend
   explains. It only reads the encoding and changes none of the tables. */
int MenuDataVerify(void)
{
    int bits = mdVerifyBits(FlashEcodingBasePtrGet());
    if (bits == 0)
    {
        printf("VerifyConfigData() No Errors Found\n");
        return 0;
    }
    printf("###\n###\nVerifyConfigData() errbits are 0x%04x\n", bits);
    printf(" 0x01 = flashPresent/Version\t  0x02 = Source Table\n");
    printf(" 0x04 = Dest Table          \t  0x08 = Router Levels Table\n");
    printf(" 0x10 = Group Names         \t  0x20 = Panel Menu List\n###\n###\n");
    return bits;
}

int VerifyArrays(void)
{
    return 0;
}

/* ---- device tables ---- */

static int SORTCOMPARE_RouterDeviceTableAlphabeticQS(const void* left, const void* right)
{
    const MENUDATA_ROUTER_DEVICE_DATA* a = left;
    const MENUDATA_ROUTER_DEVICE_DATA* b = right;
    return strcmp(a->text8, b->text8);
}

/* Copies field by field from the decoded pool entry. The text sizes are those of the target record
   and must not exceed the element's arrays; the last byte is then forced to 0, so later strcmp and
   printf calls stay inside the text. tableIndex is left out because it is known only after
   sorting. */
static void mdDeviceCopy(const CONFIGDATA_ROUTER_DEVICE_ELEMENT* element, MENUDATA_ROUTER_DEVICE_DATA* record)
{
    record->varcIndex = element->varcIndex;
    record->activeLevelBits = element->activeLevelBits;
    record->activeLevelFirst = element->activeLevelFirst;
    memcpy(record->text8, element->text8, MENUDATA_TEXT8_SIZE);
    record->text8[MENUDATA_TEXT8_SIZE - 1] = 0;
    record->enabled = element->enabled;
    record->groupID = element->groupID;
    memcpy(record->text4, element->text4, MENUDATA_TEXT4_SIZE);
    record->text4[MENUDATA_TEXT4_SIZE - 1] = 0;
}

/* Fills the array that maps a varcIndex to its place in the sorted table. The block is allocated
   once through space and reused by later builds; NULL is returned only when that allocation fails. */
static uint16_t* mdPositionsBuild(const MENUDATA_ROUTER_DEVICE_DATA* records, uint16_t count, uint16_t** space)
{
    if (*space == NULL)
        *space = malloc(MENUDATA_VARC_INDEX_SPACE * sizeof **space);
    uint16_t* positions = *space;
    if (positions == NULL)
        return NULL;
    /* Bytes of 0xFF make every 16-bit slot 0xFFFF, the mark for an absent device. */
    memset(positions, 0xFF, MENUDATA_VARC_INDEX_SPACE * sizeof *positions);
    /* Runs from the last record to the first so that the earliest position wins for a duplicate
       varcIndex: with the same key at positions 9 and 3, 9 is written first and then replaced by
       3. */
    for (uint16_t n = count; n > 0; n--)
        positions[records[n - 1].varcIndex] = (uint16_t)(n - 1);
    return positions;
}

/* Reads, sorts and registers one device table; 0, or -1 without memory. */
static int mdDeviceTableBuild(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc, uint16_t count,
                              TABLE_LIST* table, uint16_t** positions, uint16_t** space)
{
    /* An empty table still asks for one record, because malloc(0) may return NULL and would look
       like a lack of memory. */
    MENUDATA_ROUTER_DEVICE_DATA* records = malloc((count ? count : 1u) * sizeof *records);
    if (records == NULL)
    {
        printf("MDI() no memory for %d devices\n", count);
        return -1;
    }
    memset(records, 0xFF, (count ? count : 1u) * sizeof *records);
    for (uint16_t n = 0; n < count; n++)
    {
        CONFIGDATA_ROUTER_DEVICE_ELEMENT element;
        ConfigDataRouterDeviceDecode(ConfigObjectEntryGet(base, toc, n), &element);
        mdDeviceCopy(&element, &records[n]);
    }
    /* Sorting has to come before tableIndex and the position array are filled, as both record a
       place in the sorted order. */
    qsort(records, count, sizeof *records, SORTCOMPARE_RouterDeviceTableAlphabeticQS);
    for (uint16_t n = 0; n < count; n++)
        records[n].tableIndex = n;
    table->entryCount = count;
    /* From here the table owns the records, so the failure return below does not free them; the
       next mdDeviceTableFree does. */
    table->entries = records;
    *positions = mdPositionsBuild(records, count, space);
    /* The table is registered under the unique id of its pool object, even when the position array
       could not be allocated. */
    MenuDataDevTableListAdd(toc->UniQID, table);
    return *positions == NULL ? -1 : 0;
}

/* Works on a table that was never built, since free accepts NULL. Only the pointer to the position
   array is cleared; its memory stays in the space pointer for the next build. Pointers into the
   old records are invalid afterwards. */
static void mdDeviceTableFree(TABLE_LIST* table, uint16_t** positions)
{
    free(table->entries);
    table->entries = NULL;
    table->entryCount = 0;
    *positions = NULL;
}

/* ---- levels and group names ---- */

static void mdLevelsClear(void)
{
    /* Resetting the index is enough: MenuDataVARCLevelLookup refuses the slot before it copies the
       stale name or format. */
    for (uint16_t n = 0; n < MENUDATA_LEVEL_MAX; n++)
        routerLevels[n].index = MENUDATA_UNSET;
}

/* Stores each entry under its own levelIndex, so the order in the pool does not matter, gaps stay
   unset, and a later entry with the same index replaces an earlier one. */
static void mdLevelsBuild(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc, uint16_t count)
{
    mdLevelsClear();
    for (uint16_t n = 0; n < count && n < MENUDATA_LEVEL_MAX; n++)
    {
        CONFIGDATA_ROUTER_LEVEL_ENTRY entry;
        ConfigDataLevelDecode(ConfigObjectEntryGet(base, toc, n), &entry);
        /* The index comes from the configuration and selects the array slot, so it is checked
           before use; a bad entry is skipped and the rest still load. */
        if (entry.levelIndex >= MENUDATA_LEVEL_MAX)
        {
            printf("MDI(LVL) level index %d out of range, skipped\n", entry.levelIndex);
            continue;
        }
        MENU_DATA_ROUTER_LEVEL_DATA* level = &routerLevels[entry.levelIndex];
        level->index = entry.levelIndex;
        memcpy(level->text8, entry.text8, MENUDATA_TEXT8_SIZE);
        level->text8[MENUDATA_TEXT8_SIZE - 1] = 0;
        level->signalFormat = entry.signalFormat;
    }
}

static void mdGroupNamesClear(void)
{
    for (uint16_t n = 0; n < MENUDATA_GROUPNAME_MAX; n++)
    {
        memset(&routerGroupNames[n], 0, sizeof routerGroupNames[n]);
        routerGroupNames[n].index = MENUDATA_UNSET;
        routerGroupNames[n].UniQID_DeviceListSrc = MENUDATA_UNSET;
        routerGroupNames[n].UniQID_DeviceListDest = MENUDATA_UNSET;
    }
}

/* Places names by groupNameIndex in the way mdLevelsBuild places levels. The clear at the start
   also resets both device list ids, so whatever stores ids in these records has to run after this
   method. */
static void mdGroupNamesBuild(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc, uint16_t count)
{
    mdGroupNamesClear();
    for (uint16_t n = 0; n < count && n < MENUDATA_GROUPNAME_MAX; n++)
    {
        CONFIGDATA_ROUTER_GROUPNAME_ENTRY entry;
        ConfigDataGroupNameDecode(ConfigObjectEntryGet(base, toc, n), &entry);
        if (entry.groupNameIndex >= MENUDATA_GROUPNAME_MAX)
        {
            printf("MDI(GRP) group index %d out of range, skipped\n", entry.groupNameIndex);
            continue;
        }
        MENU_DATA_ROUTER_GROUPNAME_DATA* group = &routerGroupNames[entry.groupNameIndex];
        group->index = entry.groupNameIndex;
        group->extensionSize = entry.extensionSize;
        memcpy(group->text8, entry.text8, MENUDATA_TEXT8_SIZE);
        group->text8[MENUDATA_TEXT8_SIZE - 1] = 0;
    }
}

/* ---- colours ---- */

static int mdColorNumberValid(int16_t color)
{
    /* The cast turns a negative colour into a large number, -1 into 65535, so one comparison
       rejects negatives along with values that are too high. */
    return (uint16_t)color <= MENUDATA_COLOR_NUMBER_MAX;
}

static void mdColorTableApply(FLASH_STRUCT_ENCODING_DATA* base)
{
    FLASH_TOC_ENTRY* toc = NULL;
    FLASH_OBJECT_HEADER header;
    /* A colour table is optional: without one the current colours stay in force and nothing is
       reported. */
    if (ConfigObjectFindHeader(base, CONFIG_OBJECT_TYPE_COLORTABLE, CONFIG_OBJECT_ANY_ID, &toc, &header) != 0)
        return;
    for (uint16_t n = 0; n < header.entriesLoaded; n++)
    {
        CONFIGDATA_COLORTABLE_ENTRY entry;
        ConfigDataColorTableDecode(ConfigObjectEntryGet(base, toc, n), &entry);
        if (entry.colorTableIndex >= PSTAT_COLOR_MAX)
        {
            printf("MDI(CLR) status colour %d out of range, skipped\n", entry.colorTableIndex);
            continue;
        }
        /* Off and on colours are judged separately. For status colour 4, an entry with -1 for off
           and a valid on colour keeps the 11 and replaces only the 12. */
        if (mdColorNumberValid(entry.colorOff))
            statusColorTableDefault[entry.colorTableIndex][0] = (uint16_t)entry.colorOff;
        if (mdColorNumberValid(entry.colorOn))
            statusColorTableDefault[entry.colorTableIndex][1] = (uint16_t)entry.colorOn;
    }
}

/* statusColor is used directly as a row number, so callers must keep it below PSTAT_COLOR_MAX; the
   same holds for the ON variant. */
uint16_t MenuDataSystemColorDefaultGet(uint16_t statusColor)
{
    return statusColorTableDefault[statusColor][0];
}

uint16_t MenuDataSystemColorDefaultGetON(uint16_t statusColor)
{
    return statusColorTableDefault[statusColor][1];
}

/* ---- life cycle ---- */

int MenuDataArraysAllocate(void)
{
    /* Whatever an earlier build left is freed, not dropped. */
    MenuDataDevTableListCleanup();
    MenuDataDevTableListInit();
    mdLevelsClear();
    mdGroupNamesClear();
    /* Without the panel menu array the build cannot go on; -4 tells the caller so, with levels and
       group names already cleared. */
    if (mdPanelMenuArrayGet() == NULL)
    {
        printf("MDI(-4)\n");
        return -4;
    }
    mdPanelMenuArrayEmpty();
    return 0;
}

/* Makes the same tests as mdEncodingValid, but prints which one failed and, for a version
   mismatch, both numbers. */
static int mdEncodingChecked(const FLASH_STRUCT_ENCODING_DATA* base)
{
    if (base == NULL || base->dataPresent != CONFIG_DATA_PRESENT_ENCODING)
    {
        printf("MDataInit(1) flashEncodeData Error\n");
        return 0;
    }
    if (base->version != FLASH_ENCODING_VERSION)
    {
        printf("MDataInit(2) flashEncodeData Version Error %d should be %d\n", base->version, FLASH_ENCODING_VERSION);
        return 0;
    }
    return 1;
}

/* Tests both tables before printing, so one message covers both: 0x01 for sources, 0x02 for
   destinations, 0x03 when both exceed the limit. Returns 1 when both fit. */
static int mdDeviceCountsChecked(const FLASH_OBJECT_HEADER* sources, const FLASH_OBJECT_HEADER* destinations)
{
    int bits = 0;
    if (sources->entryCount > MENUDATA_DEVICE_MAX)
        bits |= 0x01;
    if (destinations->entryCount > MENUDATA_DEVICE_MAX)
        bits |= 0x02;
    if (bits != 0)
        printf("mdata_Init() SRC/DEST Max is %d (errorBits 0x%04x) src %d dest %d\n", MENUDATA_DEVICE_MAX, bits,
               sources->entryCount, destinations->entryCount);
    return bits == 0;
}

/* Steps of the build that need the device tables found and in range: the
 * tables, levels, group names and every generated list. */
static int mdTablesBuild(FLASH_STRUCT_ENCODING_DATA* base, FLASH_TOC_ENTRY* sourceToc, uint16_t sourceCount,
                         FLASH_TOC_ENTRY* destinationToc, uint16_t destinationCount)
{
    /* The records of an earlier build are released first, as mdDeviceTableBuild overwrites the
       entries pointer without looking at it. */
    mdDeviceTableFree(&sourceTable, &sourcePositions);
    mdDeviceTableFree(&destinationTable, &destinationPositions);
    if (mdDeviceTableBuild(base, sourceToc, sourceCount, &sourceTable, &sourcePositions, &sourcePositionSpace) != 0 ||
        mdDeviceTableBuild(base, destinationToc, destinationCount, &destinationTable, &destinationPositions,
                           &destinationPositionSpace) != 0)
        return -10;
    /* Starts with a one-to-one mapping, level n to n, and with the low sixteen level bits active. */
    for (uint16_t n = 0; n < MENUDATA_LEVEL_MAX; n++)
        LtoP[n] = n;
    LtoPActiveLevels = MENUDATA_FULL_LEVEL_MASK;
    /* Needs both device tables complete; the group lists further down likewise wait until the
       group names are loaded. */
    mdDeviceListsBuild(base);
    FLASH_TOC_ENTRY* toc = NULL;
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectFindHeader(base, CONFIG_OBJECT_TYPE_ROUTER_LEVELS, CONFIG_OBJECT_ANY_ID, &toc, &header) != 0)
    {
        /* An error return here leaves the device tables in place; they are released by the next
           build or by MenuDataShutdown. */
        printf("MDI(LVL Error -6)\n");
        return -6;
    }
    mdLevelsBuild(base, toc, header.entriesLoaded);
    if (ConfigObjectFindHeader(base, CONFIG_OBJECT_TYPE_ROUTER_GROUP_NAMES, CONFIG_OBJECT_ANY_ID, &toc, &header) != 0)
    {
        printf("MDI(GRP Error -7)\n");
        return -7;
    }
    mdGroupNamesBuild(base, toc, header.entriesLoaded);
    mdGroupListsBuild();
    return 1;
}

/* Returns 1 on every path, so the result does not tell whether the configured menus or the default
   menu were built; only the printed or missing messages hint at it. */
static int mdMenusBuild(FLASH_STRUCT_ENCODING_DATA* base)
{
    FLASH_TOC_ENTRY* toc = NULL;
    if (ConfigObjectTypeFind(base, CONFIG_OBJECT_TYPE_PANEL_MENU_LIST, CONFIG_OBJECT_ANY_ID, &toc) != 0)
    {
        printf("MDI(-3)\n");
        MenuDataDevTableListCleanup();
        MenuDataDefaultMenuBuild();
        return 1;
    }
    if (!mdPanelMenusBuild(base, toc))
    {
        /* Blocks the caller for a quarter of a second before falling back to the default menu. */
        usleep(MENUDATA_MENU_FAIL_WAIT_US);
        MenuDataDevTableListCleanup();
        MenuDataDefaultMenuBuild();
        return 1;
    }
    /* Configured colours are applied only once the configured menus were built; with the default
       menu the colour table object is not read. */
    mdColorTableApply(base);
    return 1;
}

/* Builds everything from the loaded encoding. It returns 1 with configured menus or, after a bad
   encoding or menu failure, with the default menu; 0 with the default menu when a device table is
   too large; -1 or -2 when the source or destination object is missing; and -10, -6 or -7 passed
   on from mdTablesBuild. The negative results build no default menu here. */
int MenuDataInit(void)
{
    FLASH_STRUCT_ENCODING_DATA* base = FlashEcodingBasePtrGet();
    /* Comes first because several of the paths below fall back to the default menu. */
    MenuDataDefaultMenusInit();
    if (!mdEncodingChecked(base))
    {
        MenuDataDefaultMenuBuild();
        return 1;
    }
    FLASH_TOC_ENTRY* sourceToc = NULL;
    FLASH_TOC_ENTRY* destinationToc = NULL;
    FLASH_OBJECT_HEADER sources;
    FLASH_OBJECT_HEADER destinations;
    if (ConfigObjectFindHeader(base, CONFIG_OBJECT_TYPE_SOURCETABLE_DATA, CONFIG_OBJECT_ANY_ID, &sourceToc, &sources) !=
        0)
    {
        printf("###DBG MdataInit(0) -1\n");
        return -1;
    }
    if (ConfigObjectFindHeader(base, CONFIG_OBJECT_TYPE_DESTTABLE_DATA, CONFIG_OBJECT_ANY_ID, &destinationToc,
                               &destinations) != 0)
    {
        printf("###DBG MdataInit(0) -2\n");
        return -2;
    }
    if (!mdDeviceCountsChecked(&sources, &destinations))
    {
        MenuDataDefaultMenuBuild();
        return 0;
    }
    /* Only 1 counts as success here; any other value is an error code, and the menus are then not
       attempted. */
    int result = mdTablesBuild(base, sourceToc, sources.entryCount, destinationToc, destinations.entryCount);
    return result == 1 ? mdMenusBuild(base) : result;
}

/* Returns the tables to their empty state so that MenuDataInit can build them again. The two
   position blocks stay allocated for that next build, and colours taken from the configuration are
   not touched. */
int MenuDataShutdown(void)
{
    MenuDataDevTableListDelByType(ENTRY_TYPE_LIST_SOURCES);
    MenuDataDevTableListDelByType(ENTRY_TYPE_LIST_DESTINATIONS);
    mdDeviceTableFree(&sourceTable, &sourcePositions);
    mdDeviceTableFree(&destinationTable, &destinationPositions);
    memset(LtoP, 0, sizeof LtoP);
    LtoPActiveLevels = 0;
    mdLevelsClear();
    mdGroupNamesClear();
    mdPanelMenuArrayEmpty();
    MenuDataDevTableListCleanup();
    return 0;
}

/* ---- look-ups ---- */

uint16_t MenuDataDevCountGetSources(void)
{
    return sourceTable.entryCount;
}

uint16_t MenuDataDevCountGetDestinations(void)
{
    return destinationTable.entryCount;
}

TABLE_LIST* MenuDataDevTableListGetSources(void)
{
    return &sourceTable;
}

TABLE_LIST* MenuDataDevTableListGetDestinations(void)
{
    return &destinationTable;
}

/* Copies the record out, so the caller's data survives a later rebuild. Returns 1 when found; on 0
   the caller's record is unchanged. */
int MenuDataVARCDeviceLookupByKey(const TABLE_LIST* table, uint16_t varcIndex, MENUDATA_ROUTER_DEVICE_DATA* record)
{
    const MENUDATA_ROUTER_DEVICE_DATA* found = mdDeviceFind(table, varcIndex);
    if (found == NULL)
        return 0;
    *record = *found;
    return 1;
}

int MenuDataVARCDeviceLookupFirst(const TABLE_LIST* table, MENUDATA_ROUTER_DEVICE_DATA* record)
{
    return MenuDataVARCDeviceLookupByListIndex(table, 0, record);
}

/* Steps from index to the record after it and separates a normal end from a bad index. With 5
   entries, index 3 yields record 4 and returns 1, index 4 returns 0, and index 5 returns -1. An
   empty table returns -1 even for index 0. */
int MenuDataVARCDeviceLookupNext(const TABLE_LIST* table, uint16_t index, MENUDATA_ROUTER_DEVICE_DATA* record)
{
    /* Widened to 32 bits so that index 65535 becomes 65536 and does not wrap to the first record. */
    uint32_t next = (uint32_t)index + 1;
    if (next == table->entryCount)
        return 0;
    if (next > table->entryCount)
        return -1;
    *record = ((const MENUDATA_ROUTER_DEVICE_DATA*)table->entries)[next];
    return 1;
}

int MenuDataVARCDeviceLookupByListIndex(const TABLE_LIST* table, uint16_t index, MENUDATA_ROUTER_DEVICE_DATA* record)
{
    if (index >= table->entryCount)
        return 0;
    *record = ((const MENUDATA_ROUTER_DEVICE_DATA*)table->entries)[index];
    return 1;
}

/* Three results: 1 with a pointer into the list, 0 for a position that exists but has no device,
   and -1 for a NULL list or an index past its end. Callers can therefore skip holes without
   stopping early. */
int MenuDataVARCDeviceLookupThroughFilteredList(const TABLE_LIST* list, uint16_t index,
                                                MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY** entry)
{
    if (list == NULL || index >= list->entryCount)
        return -1;
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* found = &((MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY*)list->entries)[index];
    if (found->varcIndex == MENUDATA_UNSET || found->deviceDataPtr == NULL)
        return 0;
    *entry = found;
    return 1;
}

/* Folds the hole and the out-of-range case into a single 0, and leaves varcIndex unchanged then. */
int MenuDataVARC_VarcIndex_LookupThroughFilteredList(const TABLE_LIST* list, uint16_t index, uint16_t* varcIndex)
{
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = NULL;
    if (MenuDataVARCDeviceLookupThroughFilteredList(list, index, &entry) != 1)
        return 0;
    *varcIndex = entry->deviceDataPtr->varcIndex;
    return 1;
}

int MenuDataVARCGroupnameLookupThroughFilteredList(const TABLE_LIST* list, uint16_t index,
                                                   MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY** entry)
{
    if (list == NULL || index >= list->entryCount)
        return 0;
    *entry = &((MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY*)list->entries)[index];
    return 1;
}

/* Success is 0 here and in the group name look-up, unlike the device look-ups, which return 1. -1
   means a number out of range, -2 a slot that no configuration entry filled. */
int MenuDataVARCLevelLookup(uint16_t level, MENU_DATA_ROUTER_LEVEL_DATA* record)
{
    if (level >= MENUDATA_LEVEL_MAX)
        return -1;
    if (routerLevels[level].index == MENUDATA_UNSET)
        return -2;
    *record = routerLevels[level];
    return 0;
}

int MenuDataVARCGroupNameLookup(uint16_t group, MENU_DATA_ROUTER_GROUPNAME_DATA* record)
{
    if (group >= MENUDATA_GROUPNAME_MAX)
        return -1;
    if (routerGroupNames[group].index == MENUDATA_UNSET)
        return -2;
    *record = routerGroupNames[group];
    return 0;
}

MENUDATA_ROUTER_DEVICE_DATA* MenuDataVARCGetSourcePtr(uint16_t varcIndex)
{
    return mdDeviceFind(&sourceTable, varcIndex);
}

MENUDATA_ROUTER_DEVICE_DATA* MenuDataVARCGetDestinationPtr(uint16_t varcIndex)
{
    return mdDeviceFind(&destinationTable, varcIndex);
}

/* A missing device compares as an empty name, so that a search never
 * answers with it. */
static int SORTCOMPARE_RouterFilteredListAlphabeticBS(const void* key, const void* element)
{
    /* bsearch passes the key first and the list element second, so the two arguments have
       different types and this comparison cannot serve for sorting. */
    const MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry = element;
    const char* name = entry->deviceDataPtr != NULL ? entry->deviceDataPtr->text8 : "";
    printf("BS looking for [%s] ky [%s]\n", (const char*)key, name);
    return strcmp(key, name);
}

/* A binary search, so the list must be in ascending strcmp order of text8. With duplicate names,
   any one of the matches may be returned. Returns 0 when found, otherwise -1 with entry unchanged. */
int MenuDataFilteredListLookupByName(const TABLE_LIST* list, uint16_t nameIndex, const char* name,
                                     MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY** entry)
{
    (void)nameIndex;
    char key[MENUDATA_TEXT8_SIZE];
    /* The key is cut to the width of the stored names, so a longer name can still match its
       shortened form in the list. */
    mdText8Copy(key, name);
    if (list == NULL || list->entryCount == 0)
        return -1;
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY* found =
        bsearch(key, list->entries, list->entryCount, sizeof *found, SORTCOMPARE_RouterFilteredListAlphabeticBS);
    /* An empty key compares equal to a missing device; such a hit is turned into not found here. */
    if (found == NULL || found->deviceDataPtr == NULL)
        return -1;
    *entry = found;
    return 0;
}

/* Sets the bits to 0 for an unknown device, so the output is defined on both paths; the return
   value tells that case from a known device without active levels. */
static int mdLevelsFor(const TABLE_LIST* table, uint16_t varcIndex, uint32_t* levelBits)
{
    const MENUDATA_ROUTER_DEVICE_DATA* found = mdDeviceFind(table, varcIndex);
    *levelBits = found != NULL ? found->activeLevelBits : 0;
    return found != NULL;
}

int MenuDataGetLevelsForSource(uint16_t varcIndex, uint32_t* levelBits)
{
    return mdLevelsFor(&sourceTable, varcIndex, levelBits);
}

int MenuDataGetLevelsForDest(uint16_t varcIndex, uint32_t* levelBits)
{
    return mdLevelsFor(&destinationTable, varcIndex, levelBits);
}

/* Gives 0xFFFF once the device tables are built, and 0 before that and after a shutdown. */
uint32_t MenuDataActiveLevelGet(void)
{
    return LtoPActiveLevels;
}

/* ---- debug printouts ---- */

static void mdDeviceListDisplay(const char* title, const TABLE_LIST* table, int withEnabled)
{
    const MENUDATA_ROUTER_DEVICE_DATA* records = table->entries;
    printf("### %s: %d entries\n", title, table->entryCount);
    for (uint16_t n = 0; n < table->entryCount; n++)
    {
        printf(" tbl %4d varc %5d [%-8s] lvl 0x%08x first %2d", records[n].tableIndex, records[n].varcIndex,
               records[n].text8, records[n].activeLevelBits, records[n].activeLevelFirst);
        if (withEnabled)
            printf(" enabled %d", records[n].enabled);
        printf("\n");
    }
}

void MenuDataDisplaySourceList(void)
{
    mdDeviceListDisplay("Sources", &sourceTable, 1);
}

void MenuDataDisplayDestList(void)
{
    mdDeviceListDisplay("Destinations", &destinationTable, 0);
}

/* Prints each level with its own number after a build, and zeros after a shutdown. */
void MenuDataDisplayLtoP(void)
{
    for (uint16_t n = 0; n < MENUDATA_LEVEL_MAX; n++)
        printf(" LtoP[%2d] = %2d\n", n, LtoP[n]);
}

void DisplayStructSizesDeviceData(void)
{
    printf(" MENUDATA_ROUTER_DEVICE_DATA %zu\n TABLE_LIST %zu\n TABLE_LIST_LOOKUP_TABLE %zu\n"
           " MENUDATA_LOGICAL_REGION_ELEMENT %zu\n MENUDATA_PANELMENU_HEADER %zu\n",
           sizeof(MENUDATA_ROUTER_DEVICE_DATA), sizeof(TABLE_LIST), sizeof(TABLE_LIST_LOOKUP_TABLE),
           sizeof(MENUDATA_LOGICAL_REGION_ELEMENT), sizeof(MENUDATA_PANELMENU_HEADER));
}
