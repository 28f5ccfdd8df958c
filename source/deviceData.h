/*
 * Declares the shared vocabulary for turning configuration records into something a panel can show
 * and act on. Two structures meet here. Table lists, registered by a 16-bit id and a type,
 * describe arrays of devices, groups or categories. Panel menus form a tree of menu header,
 * logical panels, regions and buttons, and a button may point back at a table list as its data
 * source. A panel map ties physical keys to places in that tree. The functions build, search and
 * dismantle these structures, and teardown has to follow the same tree that building created.
 */
#ifndef DEVICEDATA_H
#define DEVICEDATA_H

/* The menu data: the panel's in-memory picture of the installation, built
 * from the configuration pool at every start and restart. The sorted source
 * and destination tables, levels, group names, the registry of table lists,
 * the status colours, and the panel menus with their logical panels,
 * regions and panel maps (from the pool, generated at run time, or the
 * per-model default menus). Single-threaded. */

#include "configObject.h"
#include "flashFile.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"

#include <stdint.h>

#ifdef __cplusplus
/* The includes stand above this block so that the other headers keep whatever linkage they declare
   themselves, while the functions below keep plain C names for C++ callers. */
extern "C"
{
#endif

/* These limits size fixed arrays and bound counters that are 16 bits wide, so a raised limit must
   stay below 0xFFFF, which is taken as the unset mark. */
#define MENUDATA_DEVICE_MAX 3072
#define MENUDATA_LEVEL_MAX 16
#define MENUDATA_GROUPNAME_MAX 512
#define MENUDATA_TABLE_LIST_MAX 512
/* Has to equal PSTAT_COLOR_MAX, which comes to 40 by counting the enumerators. The macro is a
   separate literal and does not follow when a status colour is added. */
#define MENUDATA_STATUS_COLOR_MAX 40
#define MENUDATA_COLOR_NUMBER_MAX 27
/* Eight characters plus the terminating zero. A name of exactly eight characters fits, a ninth
   would overwrite the terminator. The text4 size follows the same pattern with four characters. */
#define MENUDATA_TEXT8_SIZE 9
#define MENUDATA_TEXT4_SIZE 5
#define MENUDATA_LABEL_LINES 3
/* The largest 16-bit value, used where zero is a valid index. Compare it with uint16_t fields
   only; a 32-bit key needs MENUDATA_KEY_NONE, because 0xFFFF widened to 32 bits is 0x0000FFFF and
   does not match 0xFFFFFFFF. */
#define MENUDATA_UNSET 0xFFFFu
#define MENUDATA_KEY_NONE 0xFFFFFFFFu

#define MENUDATA_PANELMENU_MAX 256
#define MENUDATA_LPANEL_MAX 16
#define MENUDATA_REGION_MAX 8
#define MENUDATA_REGION_BUTTON_MAX 256
#define MENUDATA_PANELMAP_MAX 128
#define MENUDATA_MAP_BUTTON_MAX 128
#define MENUDATA_PARAM_COUNT 5
/* Room for 32 characters and the terminating zero. */
#define MENUDATA_LPANEL_NAME_SIZE 33
#define UNIQID_RESERVE_MENU_EXISTING 18

    /* ---- devices, levels, groups ---- */

    typedef struct
    {
        /* Two numbers identify a device: its place in the table and its varcIndex. Both are
           uint16_t, so the compiler will not notice when one is passed where a look-up wants the
           other. */
        uint16_t tableIndex;
        uint16_t varcIndex;
        char text8[MENUDATA_TEXT8_SIZE];
        /* The mask has 32 bits while MENUDATA_LEVEL_MAX is 16, so the level limit could double
           before this type has to grow. */
        uint32_t activeLevelBits;
        uint16_t activeLevelFirst;
        uint16_t enabled;
        uint16_t groupID;
        char text4[MENUDATA_TEXT4_SIZE];
    } MENUDATA_ROUTER_DEVICE_DATA;

    typedef struct
    {
        uint16_t index;
        char text8[MENUDATA_TEXT8_SIZE];
        uint16_t signalFormat;
    } MENU_DATA_ROUTER_LEVEL_DATA;

    typedef struct
    {
        uint16_t index;
        uint16_t extensionSize;
        char text8[MENUDATA_TEXT8_SIZE];
        /* The group refers to its two device lists by id, not by pointer. The ids have the 16-bit
           width that MenuDataDevTableListGetByUniQID takes. */
        uint16_t UniQID_DeviceListSrc;
        uint16_t UniQID_DeviceListDest;
    } MENU_DATA_ROUTER_GROUPNAME_DATA;

    /* ---- table lists ---- */

    enum entryTypes
    {
        /* Zero means no type, so a zeroed TABLE_LIST does not pass for a real list. From 1 to 14
           each source kind is odd and its destination counterpart is the next number: filter
           source is 3 and filter destination 4, the source master is 13 and the destination master
           14. Keep the pairs adjacent when adding kinds. */
        ENTRY_TYPE_LIST_NONE = 0,
        ENTRY_TYPE_LIST_SOURCES = 1,
        ENTRY_TYPE_LIST_DESTINATIONS = 2,
        ENTRY_TYPE_LIST_FILTER_SOURCE = 3,
        ENTRY_TYPE_LIST_FILTER_DESTINATION = 4,
        ENTRY_TYPE_LIST_GROUPNAME_SOURCE = 5,
        ENTRY_TYPE_LIST_GROUPNAME_DESTINATION = 6,
        ENTRY_TYPE_LIST_GROUPNAME_SOURCE_LIST = 7,
        ENTRY_TYPE_LIST_GROUPNAME_DESTINATION_LIST = 8,
        ENTRY_TYPE_LIST_FILTER_CATEGORY_SOURCE = 9,
        ENTRY_TYPE_LIST_FILTER_CATEGORY_DESTINATION = 10,
        ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE = 11,
        ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION = 12,
        ENTRY_TYPE_LIST_FILTER_SOURCE_MASTER = 13,
        ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER = 14,
        /* One past the last kind, usable as an exclusive bound for range checks or as the size of
           an array indexed by type. */
        ENTRY_TYPE_LIST_MAX = 15
    };

    /* A descriptor for an array whose element type the compiler cannot see. Whoever reads entries
       must choose the cast from entryType and stay within entryCount, since the pointer itself
       carries neither. */
    typedef struct
    {
        uint16_t entryCount;
        uint16_t entryType;
        /* Three rows of nine bytes, 27 in all; each row is its own terminated string of up to
           eight characters. */
        char buttonLabel[MENUDATA_LABEL_LINES][MENUDATA_TEXT8_SIZE];
        void* entries;
    } TABLE_LIST;

    /* A device missing from its table has varcIndex 0xFFFF and no record. */
    typedef struct
    {
        uint16_t index;
        /* Test this pointer before following it: an entry for a missing device still takes up a
           place in the list and is included when the entries are counted. */
        MENUDATA_ROUTER_DEVICE_DATA* deviceDataPtr;
        uint16_t varcIndex;
    } MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY;

    typedef struct
    {
        uint16_t index;
        MENU_DATA_ROUTER_GROUPNAME_DATA* groupNameDataPtr;
        uint16_t groupNameIndex;
    } MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY;

    typedef struct
    {
        uint16_t index;
        uint16_t UniQID_Category;
        char buttonLabel[MENUDATA_LABEL_LINES][MENUDATA_TEXT8_SIZE];
    } MENU_DATA_ROUTER_CATEGORY_LOOKUP_ENTRY;

    typedef struct
    {
        uint16_t index;
        uint16_t UniQID;
        /* The descriptor is embedded by value, but its entries member is still a pointer. Copying
           this struct therefore duplicates the description and leaves both copies referring to the
           same array, which must be freed only once. */
        TABLE_LIST tableListEntry;
    } TABLE_LIST_LOOKUP_ENTRY;

    typedef struct
    {
        uint16_t entryCount;
        /* The slots are part of the struct, so the whole registry of 512 is one block and too
           large to pass by value or place casually on a small stack. */
        TABLE_LIST_LOOKUP_ENTRY ptrs[MENUDATA_TABLE_LIST_MAX];
    } TABLE_LIST_LOOKUP_TABLE;

    /* ---- status colours (colour numbers: menuManagerColorTableTypes) ---- */

    enum panelStatusColorTypes
    {
        /* Zero is a real colour role here, not an unset mark. The values run on without gaps, so
           the order is part of the meaning for anything that indexes by them: inserting a role
           shifts every later one. */
        PSTAT_COLOR_BUTTON_OFF = 0,
        /* Menu roles equal their own number, so menu 3 is 3. */
        PSTAT_COLOR_MENU1,
        PSTAT_COLOR_MENU2,
        PSTAT_COLOR_MENU3,
        PSTAT_COLOR_MENU4,
        PSTAT_COLOR_MENU5,
        PSTAT_COLOR_MENU6,
        PSTAT_COLOR_MENU7,
        PSTAT_COLOR_MENU8,
        PSTAT_COLOR_SOURCE,
        PSTAT_COLOR_DESTINATION,
        PSTAT_COLOR_LEVEL,
        PSTAT_COLOR_LEVEL_ACTIVE1,
        PSTAT_COLOR_LEVEL_ACTIVE2,
        PSTAT_COLOR_LOCK,
        PSTAT_COLOR_PROTECT,
        PSTAT_COLOR_ACTION,
        PSTAT_COLOR_AUDIO_SHUFFLE_LEVEL,
        PSTAT_COLOR_AUDIO_SHUFFLE_SRC,
        PSTAT_COLOR_BUTTON_BACKGROUND,
        PSTAT_COLOR_SOURCE_ERROR1,
        PSTAT_COLOR_SOURCE_ERROR2,
        PSTAT_COLOR_DESTINATION_ERROR1,
        PSTAT_COLOR_DESTINATION_ERROR2,
        /* The eight signal types are consecutive from 24 to 31, so type n is
           PSTAT_COLOR_SIGNAL_TYPE1 + n - 1; type 3 gives 24 + 2 = 26. */
        PSTAT_COLOR_SIGNAL_TYPE1,
        PSTAT_COLOR_SIGNAL_TYPE2,
        PSTAT_COLOR_SIGNAL_TYPE3,
        PSTAT_COLOR_SIGNAL_TYPE4,
        PSTAT_COLOR_SIGNAL_TYPE5,
        PSTAT_COLOR_SIGNAL_TYPE6,
        PSTAT_COLOR_SIGNAL_TYPE7,
        PSTAT_COLOR_SIGNAL_TYPE8,
        PSTAT_COLOR_DESTINATION_LOCKED,
        PSTAT_COLOR_DESTINATION_PROTECTED,
        PSTAT_COLOR_KEYBOARD_ENTRY,
        PSTAT_COLOR_LOAD_MENU1,
        PSTAT_COLOR_PRESET_DESTINATION,
        PSTAT_COLOR_GENERAL_ERROR,
        PSTAT_COLOR_BUTTON_IDLE,
        PSTAT_COLOR_DESTINATION_ACTIVE,
        PSTAT_COLOR_MAX
    };

    /* ---- panel menus ---- */

    enum panelControlType
    {
        /* The numbers are written out so that inserting a kind cannot renumber the others. */
        PANEL_CONTROL_NONE = 0,
        PANEL_CONTROL_GENERAL = 1,
        PANEL_CONTROL_SOURCE = 2,
        PANEL_CONTROL_DESTINATION = 3,
        PANEL_CONTROL_DESTINATION_PRESET = 4,
        PANEL_CONTROL_LEVEL = 5,
        PANEL_CONTROL_NAVIGATION = 6,
        PANEL_CONTROL_AUDIO_SHUFFLE_LEVEL = 7,
        PANEL_CONTROL_AUDIO_SHUFFLE_SOURCE = 8,
        PANEL_CONTROL_SOFT_SOURCE = 9,
        PANEL_CONTROL_SOFT_DESTINATION = 10
    };

/* Option bits of a button. */
#define LRE_OPTION_PRESS_ON_LOAD 0x0001u
/* Each option is a separate bit, to be combined with OR and tested with AND. Press on load
   together with full menu 1 is 0x0001 | 0x0004 = 0x0005. */
#define LRE_OPTION_PRESS_DONE 0x0002u
#define LRE_OPTION_FULL_MENU_1 0x0004u
#define LRE_OPTION_FULL_MENU_2 0x0008u
#define LRE_STICKY 1u
/* Not a boolean: this value is nonzero as well, so a plain truth test on stickyLRE would accept
   both settings. Compare with LRE_STICKY or LRE_NOT_STICKY explicitly. */
#define LRE_NOT_STICKY 0xFFFFu

    /* One logical button. The function numbers name the handlers it got from
 * the function tables. */
    typedef struct
    {
        uint16_t LbuttonIndex;
        /* Only a reference, so the table list must outlive the button or the pointer has to be
           cleared first. */
        TABLE_LIST* dataSourceBase;
        uint32_t dataSourceLookupKey;
        uint16_t controlType;
        uint16_t functionCommandType;
        uint16_t functionStatusType;
        PANEL_FUNCTION_COMMAND functionCommand;
        PANEL_FUNCTION_STATUS functionStatus;
        /* One set of five signed values belongs to the button as a whole; the command and status
           functions have no separate sets. */
        int32_t params[MENUDATA_PARAM_COUNT];
        char text8_1[MENUDATA_TEXT8_SIZE];
        char text8_2[MENUDATA_TEXT8_SIZE];
        char text8_3[MENUDATA_TEXT8_SIZE];
        uint16_t stickyLRE;
        uint16_t optionsLRE;
    } MENUDATA_LOGICAL_REGION_ELEMENT;

    typedef struct
    {
        uint16_t count;
        uint16_t dataIsSoft_mdRgn;
        uint16_t rotatingData;
        /* Wider than the 16-bit ids used by the table-list registry. Passing it to a uint16_t
           parameter would drop the upper half, so 0x00010005 would arrive as 5. */
        uint32_t uniQID;
        MENUDATA_LOGICAL_REGION_ELEMENT* entries;
    } MENUDATA_LOGICALREGION_STRUCT;

    typedef struct
    {
        uint16_t index;
        uint16_t lookupID;
        char name[MENUDATA_LPANEL_NAME_SIZE];
        /* The four hooks take no arguments, so a hook cannot learn from the call which panel it
           serves and has to get that from state kept elsewhere. */
        int (*functionInit)(void);
        int (*functionControl)(void);
        int (*functionCleanup)(void);
        int (*functionNav)(void);
        uint16_t dataIsSoft;
        uint16_t anchorLogicalPanel;
        /* There is no count beside this array. Loops are bounded by MENUDATA_REGION_MAX, and an
           unused slot can only be told by its pointer. */
        MENUDATA_LOGICALREGION_STRUCT* regionLMPtrs[MENUDATA_REGION_MAX];
    } MENUDATA_LOGICALPANEL_STRUCT;

    typedef struct
    {
        /* One element links a physical button to a logical panel and button, and also to a region
           and the position in it. The two descriptions of the target must agree when either is
           changed. */
        uint16_t Pbutton;
        uint16_t Lpanel;
        uint16_t Lbutton;
        uint16_t region;
        uint16_t regionIndex;
    } MENUDATA_PANELMAP_ELEMENT;

    typedef struct
    {
        /* Says how much of the fixed array is in use; it must not exceed MENUDATA_PANELMAP_MAX,
           and elements beyond it are not part of the map. */
        uint16_t activeCount;
        MENUDATA_PANELMAP_ELEMENT entries[MENUDATA_PANELMAP_MAX];
    } MENUDATA_PANELMAP_HEADER;

    typedef struct
    {
        uint16_t index;
        uint16_t LpanelIndex;
        MENUDATA_LOGICALPANEL_STRUCT* LpanelPtr;
    } MENUDATA_PANELMENU_TABLE_ELEMENT;

    /* A panel map is the menu's own (freed with it) only when built from the
 * configuration; the per-model maps are shared. */
    typedef struct
    {
        uint16_t lookupID;
        uint16_t activeCount;
        MENUDATA_PANELMAP_HEADER* panelMapPtr;
        /* Consult this before freeing panelMapPtr. Freeing a shared map would leave other menus
           and the default tables pointing at released memory. */
        uint16_t panelMapOwned;
        uint16_t dataIsSoft;
        char text8[2][MENUDATA_TEXT8_SIZE];
        /* The slots lie inside the header, but each holds only a pointer to its logical panel, so
           freeing the header alone would lose the panels and their regions. */
        MENUDATA_PANELMENU_TABLE_ELEMENT Lpanels[MENUDATA_LPANEL_MAX];
    } MENUDATA_PANELMENU_HEADER;

    typedef struct
    {
        uint16_t entryCount;
        MENUDATA_PANELMENU_HEADER* entries[MENUDATA_PANELMENU_MAX];
    } MENUDATA_PANELMENU_TABLE_ARRAY;

    enum defaultMenuTypes
    {
        /* The values do not match the default tables one to one: DEFAULT_MENU_ENCODE_ERR has no
           member of that name among the pointers below. */
        DEFAULT_MENU_LOCATE = 0,
        DEFAULT_MENU_ENCODE_ERR = 1,
        DEFAULT_MENU_NAV_PANEL = 2,
        DEFAULT_MENU_NETWORK_CONFIG = 3
    };

    /* The selected model's default tables; counts are in buttons or keys. */
    typedef struct
    {
        MENUDATA_PANELMAP_HEADER* panelMapBasicPtr;
        MENUDATA_PANELMAP_HEADER* panelMapBasicPtrNAV;
        /* The button tables are bare const arrays without an end marker in their type, so each
           must be read with its count from DEFAULT_MENU_POINTERS_SIZE. Being const, they serve as
           patterns; changes for one menu belong in that menu's own buttons. */
        const MENUDATA_LOGICAL_REGION_ELEMENT* defaultMenuPtrLogical;
        const MENUDATA_LOGICAL_REGION_ELEMENT* defaultMenuPtrLocate;
        const MENUDATA_LOGICAL_REGION_ELEMENT* defaultMenuPtrNAV;
        const MENUDATA_LOGICAL_REGION_ELEMENT* defaultMenuPtrNetworkConfig;
    } DEFAULT_MENU_POINTERS_DATA;

    typedef struct
    {
        uint16_t panelMapBasic;
        uint16_t panelMapBasicNAV;
        uint16_t defaultMenuLogical;
        uint16_t defaultMenuLocate;
        uint16_t defaultMenuNAV;
        uint16_t defaultMenuNetworkConfig;
    } DEFAULT_MENU_POINTERS_SIZE;

    /* ---- life cycle ---- */

    int MenuDataArraysAllocate(void);
    /* None of these functions takes a handle: there is one set of menu data for the whole program.
       Since a restart rebuilds it, pointers obtained from the look-ups should be fetched again
       afterwards. */
    int MenuDataVerify(void);
    int MenuDataInit(void);
    int MenuDataShutdown(void);
    int VerifyArrays(void);

    /* ---- table-list registry ---- */

    int MenuDataDevTableListInit(void);
    int MenuDataDevTableListCleanup(void);
    int MenuDataDevTableListAdd(uint16_t uniqueId, const TABLE_LIST* list);
    int MenuDataDevTableListDel(uint16_t uniqueId);
    int MenuDataDevTableListDelByType(uint16_t type);
    TABLE_LIST* MenuDataDevTableListGetByUniQID(uint16_t uniqueId);
    /* Several lists can share a type, so the slot is handed back along with the list. It gives the
       Next variant its place to carry on from. */
    int MenuDataDevTableListGetByType(uint16_t type, TABLE_LIST** list, uint16_t* slot);
    int MenuDataDevTableListGetByTypeNext(uint16_t type, TABLE_LIST** list, uint16_t* slot, uint16_t startSlot);
    int MenuDataDevTable_ListEntry_GetByType(uint16_t type, TABLE_LIST_LOOKUP_ENTRY** entry, uint16_t* slot);
    int MenuDataDevTable_ListEntry_GetByTypeNext(uint16_t type, TABLE_LIST_LOOKUP_ENTRY** entry, uint16_t* slot,
                                                 uint16_t previousSlot);

    /* ---- look-ups ---- */

    uint16_t MenuDataDevCountGetSources(void);
    uint16_t MenuDataDevCountGetDestinations(void);
    TABLE_LIST* MenuDataDevTableListGetSources(void);
    TABLE_LIST* MenuDataDevTableListGetDestinations(void);
    /* The record parameter is a plain struct pointer, so the caller supplies the storage. The
       calls with a double pointer hand back an address instead, and that address is only good
       while the list behind it exists. */
    int MenuDataVARCDeviceLookupByKey(const TABLE_LIST* table, uint16_t varcIndex, MENUDATA_ROUTER_DEVICE_DATA* record);
    int MenuDataVARCDeviceLookupFirst(const TABLE_LIST* table, MENUDATA_ROUTER_DEVICE_DATA* record);
    int MenuDataVARCDeviceLookupNext(const TABLE_LIST* table, uint16_t index, MENUDATA_ROUTER_DEVICE_DATA* record);
    int MenuDataVARCDeviceLookupByListIndex(const TABLE_LIST* table, uint16_t index,
                                            MENUDATA_ROUTER_DEVICE_DATA* record);
    int MenuDataVARCDeviceLookupThroughFilteredList(const TABLE_LIST* list, uint16_t index,
                                                    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY** entry);
    int MenuDataVARC_VarcIndex_LookupThroughFilteredList(const TABLE_LIST* list, uint16_t index, uint16_t* varcIndex);
    int MenuDataVARCGroupnameLookupThroughFilteredList(const TABLE_LIST* list, uint16_t index,
                                                       MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY** entry);
    int MenuDataVARCLevelLookup(uint16_t level, MENU_DATA_ROUTER_LEVEL_DATA* record);
    int MenuDataVARCGroupNameLookup(uint16_t group, MENU_DATA_ROUTER_GROUPNAME_DATA* record);
    MENUDATA_ROUTER_DEVICE_DATA* MenuDataVARCGetSourcePtr(uint16_t varcIndex);
    MENUDATA_ROUTER_DEVICE_DATA* MenuDataVARCGetDestinationPtr(uint16_t varcIndex);
    int MenuDataFilteredListLookupByName(const TABLE_LIST* list, uint16_t nameIndex, const char* name,
                                         MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY** entry);
    int MenuDataGetLevelsForSource(uint16_t varcIndex, uint32_t* levelBits);
    int MenuDataGetLevelsForDest(uint16_t varcIndex, uint32_t* levelBits);
    uint32_t MenuDataActiveLevelGet(void);
    /* Takes a role from panelStatusColorTypes and yields a colour number, which is a different
       numbering; feeding the result back in as a role would compile without complaint. */
    uint16_t MenuDataSystemColorDefaultGet(uint16_t statusColor);
    uint16_t MenuDataSystemColorDefaultGetON(uint16_t statusColor);

    /* ---- debug printouts ---- */

    void MenuDataDisplaySourceList(void);
    void MenuDataDisplayDestList(void);
    void MenuDataDisplayLtoP(void);
    void MenuDataDisplayFilteredList(const TABLE_LIST* list);
    void MenuDataDisplayGroupNameLists(int withDeviceLists);
    void DisplayStructSizesDeviceData(void);
    void DisplayTableEntrySize(void);

    /* ---- panel menus ---- */

    int MenuDataDefaultMenusInit(void);
    const DEFAULT_MENU_POINTERS_DATA* MenuDataDefaultMenuPtrsGet(void);
    const DEFAULT_MENU_POINTERS_SIZE* MenuDataDefaultMenuPtrsSizeGet(void);
    int MenuDataPanelMenuTableInit(MENUDATA_PANELMENU_TABLE_ARRAY* array);
    int MenuDataPanelMenuBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId,
                                         MENUDATA_PANELMENU_HEADER** header);
    int MenuDataPanelMapBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                        MENUDATA_PANELMAP_HEADER* map);
    /* The caller supplies the panel struct to be filled, whereas MenuDataRegionBuildFromConfig
       hands a region back through a double pointer. */
    int MenuDataLogicalPanelBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                            MENUDATA_LOGICALPANEL_STRUCT* panel);
    int MenuDataRegionBuildFromConfig(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                      MENUDATA_LOGICALREGION_STRUCT** region);
    int MenuDataProcessExtendedAttributes(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                          MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t position,
                                          uint16_t entryCount);
    int MenuData_BuildFromConfig_RegionMenuSoft(uint16_t uniqueId, MENUDATA_LOGICALREGION_STRUCT** region,
                                                int checkOnly);
    int MenuData_BuildFromConfig_RegionFromPanelMenuSoft(uint16_t uniqueId, MENUDATA_LOGICALREGION_STRUCT** region);
    int MenuDataLogicalMenuBuild_ColorsAttributeMenu(MENUDATA_LOGICALREGION_STRUCT** region);
    int MenuDataLogicalMenuBuild_ColorsMenu(MENUDATA_LOGICALREGION_STRUCT** region);
    void InsertBlankButton(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t index);
    int InsertButtonType(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t index, uint16_t buttonType, int sticky,
                         int statusOnly);
    /* The arguments mirror the fields of the region: buttons goes with entries, and count, soft,
       rotate and uniqueId have their own members. The count must describe the same array as
       buttons, because the region has no other record of its length. */
    int menuDataSoftInit_Region(int kind, MENUDATA_LOGICALREGION_STRUCT* region,
                                MENUDATA_LOGICAL_REGION_ELEMENT* buttons, uint16_t count, uint16_t soft,
                                uint16_t rotate, uint32_t uniqueId);
    int MenuDataCreatePanelMenu(MENUDATA_PANELMENU_HEADER** header, uint16_t uniqueId, const char* line1,
                                const char* line2);
    int MenuDataCreateLogicalPanel(MENUDATA_LOGICALPANEL_STRUCT** panel);
    int MenuDataCreateRegionalMenu(MENUDATA_LOGICALREGION_STRUCT** region,
                                   const MENUDATA_LOGICAL_REGION_ELEMENT* pattern, uint16_t count,
                                   int activeDestination);
    int MenuDataDefaultMenuCreateRegionalMenu(MENUDATA_LOGICALREGION_STRUCT** region, int menuType);
    int MenuDataDefaultMenuBuild(void);
    int MenuDataDefaultMenuBuild_LocateMenu(MENUDATA_PANELMENU_HEADER** header);
    int MenuDataDefaultMenuCreatePanelMenuSoft(MENUDATA_PANELMENU_HEADER** header, int menuType, int navigation,
                                               const char* line1, const char* line2);
    int MenuDataCreatePanelMenuSoft(MENUDATA_PANELMENU_HEADER** header, const MENUDATA_LOGICAL_REGION_ELEMENT* pattern,
                                    uint16_t count, int navigation, int rotate, int activeDestination,
                                    const char* line1, const char* line2);
    int MenuData_BuildRegionalMenu_Levels(MENUDATA_LOGICALREGION_STRUCT** region, int activeDestination);
    /* These four hand back a pointer to const, so the region is for reading. It cannot go to
       ConfigObjectTaredownRegion without casting the const away. */
    int MenuDataGetMenu_SourceActions(const MENUDATA_LOGICALREGION_STRUCT** region);
    int MenuDataGetMenu_DestinationActions(const MENUDATA_LOGICALREGION_STRUCT** region);
    int MenuDataGetMenu_DestinationActive(const MENUDATA_LOGICALREGION_STRUCT** region);
    int MenuDataGetMenu_NetworkConfiguration(const MENUDATA_LOGICALREGION_STRUCT** region);
    /* Dismantling has to work from the inside out, buttons before region, regions before panel,
       panels before header, because each level holds the only pointers this structure has to the
       level below. */
    void ConfigObjectTaredownPanelMenu(MENUDATA_PANELMENU_HEADER* menu);
    /* Takes the menu's table element, not the panel itself, so the slot that holds the pointer is
       within reach as well. */
    void ConfigObjectTaredownLogicalPanel(MENUDATA_PANELMENU_TABLE_ELEMENT* element);
    void ConfigObjectTaredownRegion(MENUDATA_LOGICALREGION_STRUCT* region);

#ifdef __cplusplus
}
#endif

#endif
