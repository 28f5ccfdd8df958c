/*
 * Defines the data model and the call interface that the panel engine shares with its background
 * processors. Loaded menus fill the logical panels inside the global panelData, whose button
 * records hold the lookup keys, parameters, texts and colours that the key handlers work from. A
 * key press travels as a button event and then as a background message naming a panel, a button, a
 * press state and an op code. The control record carries that message, the current state and a few
 * flags from one step to the next. Processors such as the audio shuffle read and change this
 * record, then ask for a logical panel to be updated.
 */
#ifndef PANEL_H
#define PANEL_H

/* The panel engine: the logical panels of the loaded panel menu with their
 * regions and pages, the save stack behind BACK and HOME, the key-press
 * queue, and the background command machine that runs the actions that
 * span several key events. Everything runs on the main loop's thread. */

#include "deviceData.h"
#include "panelMenuFunctions.h"

#include <stdint.h>

#ifdef __cplusplus
/* Gives the functions and globals C linkage, so that C sources such as the audio shuffle processor
   and C++ sources link to the same unmangled names. */
extern "C"
{
#endif

/* Sizes the panels array and the saved region table, so a usable logical panel index runs from 0
   to 15. */
#define PANEL_LPANEL_MAX 16
#define PANEL_REGION_MAX 8
/* Sizes the physical key map and the button list of a region. The audio shuffle code also checks a
   button index against it before indexing menuArrayPtr, so a button array has to hold this many
   records. */
#define PANEL_BUTTON_MAX 128
/* Must stay one above the highest navigation key code, NAVKEY_RETURN at 13, because it sizes the
   array of navigation key texts and colours. */
#define PANEL_NAVKEY_MAX 14
/* The last valid index of the panels array, so this logical panel shares the array with the
   ordinary ones. */
#define PANEL_NAV_PANEL 15
/* Equal to PANEL_LPANEL_MAX and so one past the last real panel. It can be told apart from every
   valid index, but must never be used to index the panels array. */
#define PANEL_ALL_PANELS 16
/* The largest 16-bit value stands for no value, because 0 is a valid panel, region and button
   index. */
#define PANEL_NONE 0xFFFFu
#define PANEL_TIME_NONE 0xFFFFFFFFu
#define PANEL_SAVE_STACK_MAX 12
/* Shared by the key-press queue and the background message queue, so changing it resizes both. */
#define PANEL_QUEUE_SIZE 16
/* Eight visible characters plus the terminating zero. Text written with snprintf and the size of
   the field is cut at eight characters and stays terminated. */
#define PANEL_TEXT8_SIZE 9
/* Covers level bits 0 to 15 only. The level masks in a logical panel are 32 bits wide, so this is
   not the same as a mask with every bit set. */
#define PANEL_LEVELS_ALL 0xFFFFu

    /* The values are written out, so a new state can be added without renumbering the others. */
    enum panelStateTypes
    {
        PANEL_STATE_DISABLED = 0,
        PANEL_STATE_INIT = 1,
        PANEL_STATE_ACTIVE = 2,
        PANEL_STATE_BACKGROUND = 3,
        PANEL_STATE_ACTIVE_GOTO = 4,
        PANEL_STATE_BACKGROUND_GOTO = 5,
        PANEL_STATE_DO_STATUS = 6
    };

    /* The codes run from 0 to 13 and fit the navPanel array of PANEL_NAVKEY_MAX entries, which
       makes them usable as its index. */
    enum NavKeyTypes
    {
        NAVKEY_HOME = 0,
        NAVKEY_PAGE_UP = 1,
        NAVKEY_CLEAR = 2,
        NAVKEY_BACK = 3,
        NAVKEY_PAGE_DOWN = 4,
        NAVKEY_TAKE = 5,
        NAVKEY_MORE = 6,
        /* First of a run of six codes ending at NAVKEY_SOFT6. The four between them have no name
           and are reached by offset: the third in the run is 7 + 2 = 9. */
        NAVKEY_SOFT1 = 7,
        NAVKEY_SOFT6 = 12,
        NAVKEY_RETURN = 13
    };

    typedef struct
    {
        uint16_t color;
        uint16_t intensity;
    } PANEL_BUTTON_COLOR;

    /* Text and colour of one navigation key. The text has two lines of eight characters, so a line
       index can only be 0 or 1. */
    typedef struct
    {
        char text8[2][PANEL_TEXT8_SIZE];
        uint16_t color;
    } PANEL_NAVIGATION_CONTROLS;

    /* What a region of a logical panel currently shows: its place in the paging, the buttons that
       belong to it and the menu data it was loaded from. The menu pointers refer to data outside
       this record, so copying the record copies the pointers and not the menus. */
    typedef struct
    {
        uint16_t index;
        uint16_t buttonCountRegion;
        uint16_t stickyBtnCnt;
        uint16_t page;
        uint16_t pageCount;
        /* Large enough for one region to own every button of a panel. This list alone takes 256
           bytes, which matters because the save record holds 128 copies of the whole structure. */
        uint16_t buttonInRegion[PANEL_BUTTON_MAX];
        MENUDATA_LOGICALREGION_STRUCT* mdataPtrWeLoadedRegion;
        uint16_t saveDataIDRgn;
        MENUDATA_LOGICALREGION_STRUCT* softMdataLMStructWeLoaded;
    } PANEL_LOGICAL_MENU_REGION_DATA;

    /* Working record of one logical button, combining what the menu supplied with what the status
       code fills in on the first draw, such as default texts and colours. The status code finds it
       by indexing menuArrayPtr with the logical button number. */
    typedef struct PANEL_LOGICAL_MENU_BUTTON_DATA
    {
        uint16_t indexPBtn;
        char text8_1[PANEL_TEXT8_SIZE];
        char text8_2[PANEL_TEXT8_SIZE];
        char text8_3[PANEL_TEXT8_SIZE];
        uint16_t region;
        /* Position of the button within its region. The audio shuffle channel keys use it to let
           just the key at position 0 poll for the router's answer. */
        uint16_t regionIndex;
        uint16_t controlType;
        PANEL_FUNCTION_COMMAND functionCommand;
        PANEL_FUNCTION_STATUS functionStatus;
        TABLE_LIST* dataSource;
        /* Meaning depends on the key's function: a channel, a source code or a router level for
           the audio shuffle. It is 32 bits wide, so compare it with its limit before casting to 16
           bits; otherwise 0x10005 would turn into 5 and pass as a valid channel. */
        uint32_t dataSourceLookupKey;
        /* Options whose meaning belongs to the key's function. The audio shuffle source keys read
           entry 0 to tell a single source from the key that sets all channels at once. */
        uint32_t paramsPnl[MENUDATA_PARAM_COUNT];
        uint32_t msecDisplayLast;
        uint32_t msecPressLast;
        /* Zero means that the first-draw setup has not run yet. The audio shuffle status functions
           fill in texts and colours when they find 0 and then store 1, so resetting it to 0 makes
           them run the setup again. */
        uint16_t updateState;
        MENUDATA_ROUTER_DEVICE_DATA* deviceDataPtr;
        /* The off and on colours let a status function show selection by choosing one of the two
           at each draw, with no need to look the colours up again. */
        uint16_t colorOFF;
        uint16_t colorON;
        uint16_t stickyPnl;
        uint16_t stickyMenuIndex;
        uint16_t optionsPnl;
    } PANEL_LOGICAL_MENU_BUTTON_DATA;

    /* Declared with a struct tag and no typedef here. C code, and the prototypes below when
       compiled as C, use the bare name, so a typedef for it must already be in scope from the
       headers included above. */
    struct PANEL_LOGICAL_PANEL_DATA
    {
        /* Signed, while the functions that take a logical panel number expect uint16_t, hence the
           casts at their calls. */
        int16_t index;
        int16_t state;
        uint16_t activeButtons;
        PANEL_BUTTON_COLOR color_BG;
        PANEL_BUTTON_COLOR color_FG;
        /* Array of button records indexed by logical button number. It can be null when a status
           function runs, so test it before indexing. */
        PANEL_LOGICAL_MENU_BUTTON_DATA* menuArrayPtr;
        MENUDATA_LOGICALPANEL_STRUCT* mdataPtrWeLoadedLogicalPanel;
        uint16_t saveDataID;
        /* The audio shuffle compares this with the destination it is working on at each draw of a
           channel key, and starts afresh when they differ. */
        uint16_t activeDestination;
        uint16_t activeDestinationType;
        /* Can be null independently of activeDestination, so it needs its own test before a field
           such as activeLevelFirst is read. */
        MENUDATA_ROUTER_DEVICE_DATA* activeDestinationPtr;
        uint16_t activeSource;
        uint16_t activeSourcePressed;
        uint32_t activeLevelBitsDestination;
        uint32_t activeLevelBits_CurrentSet;
        uint32_t activeLevelBits_PendingTakes;
        uint32_t activeLevelBitsEnabled;
        uint16_t activeLevelToStatus;
        uint16_t activeRegion;
        uint16_t uniQID;
        PANEL_NAVIGATION_CONTROLS navPanel[PANEL_NAVKEY_MAX];
        PANEL_LOGICAL_MENU_REGION_DATA regions[PANEL_REGION_MAX];
        uint16_t logicalPanelLockState;
        uint16_t anchorLogicalPanel;
    };

    /* Ties a physical key to its logical panel and button. PANEL_DATA_STRUCT keeps one entry for
       each of up to 128 physical keys. */
    typedef struct
    {
        uint16_t Lpanel;
        uint16_t Lbutton;
        uint16_t region;
        uint16_t regionIndex;
    } panelBtnCfgData;

    /* Root of the engine's run-time state. The logical panels are stored by value, so the address
       of a panel stays the same when its contents are reloaded, and an old panel pointer may then
       describe a different menu. */
    typedef struct
    {
        uint16_t activeButtonsPhysical;
        uint16_t LpanelActive;
        uint16_t saveDataID;
        uint16_t LpanelActiveCount;
        uint32_t panelUpdateBits;
        MENUDATA_PANELMENU_HEADER* mdataPtrWeLoadedPanelMenu;
        PANEL_LOGICAL_PANEL_DATA panels[PANEL_LPANEL_MAX];
        panelBtnCfgData physicalButtonConfig[PANEL_BUTTON_MAX];
    } PANEL_DATA_STRUCT;

    extern PANEL_DATA_STRUCT panelData;

    /* ---- logical panels, regions and pages ---- */

    int PANEL_PanelDataInit(PANEL_DATA_STRUCT* data, uint16_t physicalKeys);
    void PANEL_PanelDataShutdown(void);
    void PANEL_RegionDataInit(PANEL_LOGICAL_MENU_REGION_DATA* region, uint16_t number);
    int PANEL_PanelMenuLoadByPtr(PANEL_DATA_STRUCT* data, MENUDATA_PANELMENU_HEADER* menu);
    void PANEL_PanelMenuButtonDataClear(PANEL_DATA_STRUCT* data, uint16_t logicalPanel);
    void PANEL_PanelMapLoadByPtr(PANEL_DATA_STRUCT* data, const MENUDATA_PANELMAP_HEADER* map);
    int PANEL_LogicalPanelLoad(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICALPANEL_STRUCT* menu, uint16_t page);
    int PANEL_LogicalRegionPageLoad(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region,
                                    MENUDATA_LOGICALREGION_STRUCT* menu, uint16_t page);
    int PANEL_LogicalRegionPageBuildSoft(MENUDATA_LOGICAL_REGION_ELEMENT* pattern, uint16_t count,
                                         MENUDATA_LOGICALREGION_STRUCT** region);
    void InsertStickyNAVKey(uint16_t slot, MENUDATA_LOGICAL_REGION_ELEMENT* entry, uint16_t navType);
    int PANEL_LogicalRegionStickyControlsCopy(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICALREGION_STRUCT* menu,
                                              uint16_t button);
    int PANEL_LogicalRegionFindFirstSoftButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region);
    /* Processors call this after changing state that the keys display. They hold a panel pointer
       and pass its index, so the pointer has to be tested for null first. */
    void PANEL_LogicalPanelUpdate(uint16_t logicalPanel);
    uint16_t PANEL_LogicalPanelActiveGet(void);
    PANEL_LOGICAL_PANEL_DATA* PANEL_LogicalPanelPtrGet(uint16_t logicalPanel);
    PANEL_LOGICAL_MENU_BUTTON_DATA* PANEL_LogicalPanelBtnPtrGet(PANEL_LOGICAL_PANEL_DATA* panel);
    void PanelLpanelActiveUpdate(uint16_t logicalPanel);
    void PANEL_LogicalPanelActiveDestintaionSet(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t varcIndex);
    void PANEL_LogicalPanelActiveDestinationClear(PANEL_LOGICAL_PANEL_DATA* panel, int force);
    void PANEL_NavPanelButtonsDefaultSet(PANEL_NAVIGATION_CONTROLS* keys);
    uint16_t PANEL_NavPanelColorGet(const PANEL_NAVIGATION_CONTROLS* keys, uint16_t key);
    void PANEL_NavPanelColorSet(PANEL_NAVIGATION_CONTROLS* keys, uint16_t key, uint16_t color);
    void PANEL_NavPanelTextSet(PANEL_NAVIGATION_CONTROLS* keys, uint16_t key, uint16_t line, const char* text);
    void PANEL_NavPanelGetColorByControlType(uint16_t controlType, uint16_t* color);
    void PANEL_NavPanelUpdate(void);
    int PANEL_NavPanelUpdateButtons(uint16_t logicalPanel);
    void PANELStatus(void);
    void PANELDoStatus(PANEL_DATA_STRUCT* data, uint16_t logicalPanel);
    /* The next unique id for a loaded logical panel or a generated menu: counts
 * up from 10000 for the life of the program, never handing out 0 to 99. */
    uint16_t PANEL_UniQIDGet(void);
    void PANELBackground(uint16_t logicalPanel);
    void PANELForground(uint16_t logicalPanel);

    /* ---- menu stacks and navigation ---- */

    enum saveDataTypes
    {
        /* Zero is reserved for no saved data, so a cleared record does not look like a saved menu. */
        SAVE_DATA_NONE = 0,
        SAVE_DATA_PANEL_MENU = 1,
        SAVE_DATA_LOGICAL_PANEL = 2,
        SAVE_DATA_REGION = 3
    };

    /* One saved position for returning to an earlier menu. It keeps the menu pointer, the active
       panel, region and page, and a copy of the region data of all logical panels. */
    typedef struct
    {
        uint16_t active;
        uint16_t saveDataType;
        uint16_t saveDataID;
        /* Untyped because a panel menu, a logical panel and a region each have their own
           structure. The pointer carries no type information, so saveDataType has to be consulted
           before it is cast. */
        void* ourMenuPtr;
        uint16_t LpanelActive;
        uint16_t region;
        uint16_t page;
        uint16_t anchorLogicalPanel;
        /* Sixteen panels times eight regions gives 128 region records. Their counters and button
           lists alone take 128 x 266 = 34048 bytes, so pass a save record by pointer and think
           twice before placing one on a small stack. */
        PANEL_LOGICAL_MENU_REGION_DATA lpRegions[PANEL_LPANEL_MAX][PANEL_REGION_MAX];
    } ACTIVE_MENU_CONTROLS;

    enum autoHomeStates
    {
        AUTO_HOME_STATE_INIT = 0,
        AUTO_HOME_STATE_IDLE = 1,
        AUTO_HOME_STATE_DO_HOME = 2,
        AUTO_HOME_STATE_HOME_WAIT = 3,
        AUTO_HOME_STATE_LOAD_MENU = 4
    };

    enum menuTimeoutOperations
    {
        MENU_TIMEOUT_INIT = 0,
        MENU_TIMEOUT_CHECK = 1,
        MENU_TIMEOUT_RESTART = 2
    };

    void PANEL_SaveDataInit(void);
    /* The record is read through a const pointer and the id comes back through the second
       argument, leaving the return value free for the result. The matching pop takes such an id. */
    int PANEL_SaveDataPush(const ACTIVE_MENU_CONTROLS* record, uint16_t* id);
    int PANEL_SaveDataPop(ACTIVE_MENU_CONTROLS* record, uint16_t id);
    int PANEL_PanelMenuLookupByKey(uint16_t lookupId, MENUDATA_PANELMENU_HEADER** menu);
    int PANEL_PanelMenuLoadByIndex(PANEL_DATA_STRUCT* data, uint16_t index);
    MENUDATA_PANELMENU_TABLE_ARRAY* PANEL_PanelMenuTableGet(void);
    int PANEL_PanelMenuLoadPush(MENUDATA_PANELMENU_HEADER* menu);
    int PANEL_PanelMenuLoadPop(uint16_t id);
    int PANEL_LogicalPanelLoadPush(PANEL_LOGICAL_PANEL_DATA* panel, MENUDATA_LOGICALPANEL_STRUCT* menu, int soft);
    int PANEL_LogicalPanelLoadPop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t id);
    int PANEL_LogicalRegionPageLoadPush(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region,
                                        MENUDATA_LOGICALREGION_STRUCT* menu, uint16_t page);
    int PANEL_LogicalRegionPageLoadPop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t id);
    int PANEL_MenuOperationBack(int type, int regionOverride);
    int PANEL_MenuOperationHome(int type);
    int PANEL_MenuOperationPageUp(uint16_t logicalPanel, uint16_t region, int reset);
    int PANEL_MenuOperationPageDown(uint16_t logicalPanel, uint16_t region, int reset);
    int PANEL_MenuOperationPageHome(uint16_t logicalPanel, uint16_t region);
    /* The locate display (1 on, 0 off): 1 switched on, 2 switched off, 0 no change. */
    int PANEL_LocatePanel(int on);
    int PANEL_LocateActiveGet(void);
    int PANEL_AutoHomeProcessor(int operation, int menuId, int value1, int value2);
    int PANEL_AutoHomeStateGet(void);
    int PANEL_MenuTimeout(int operation);
    int PANEL_mdataDisplayMenu_SourceActions(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region);
    int PANEL_mdataDisplayMenu_DestinationActions(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region);
    int PANEL_mdataDisplayMenu_DestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region);
    int PANEL_mdataDisplayMenu_NetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t region);
    int PANEL_mdataDisplayMenu_NetworkConfigurationNAV(void);
    int PANEL_mdataRestoreDefaults_LMENU(MENUDATA_PANELMENU_HEADER* menu);
    int PANEL_mdataRestoreDefaults_LP(MENUDATA_LOGICALPANEL_STRUCT* menu);
    int PANEL_mdataRestoreDefaults_RGN(MENUDATA_LOGICALREGION_STRUCT* menu);
    int PANEL_mdataPanelMenuDelete(MENUDATA_PANELMENU_HEADER* menu);
    int PANEL_mdataLogicalPanelDelete(MENUDATA_LOGICALPANEL_STRUCT* menu);
    int PANEL_mdataLogicalMenuDelete(MENUDATA_LOGICALREGION_STRUCT* menu);

    /* ---- the pass, key presses and the background command machine ---- */

    typedef struct
    {
        uint16_t Lpanel;
        uint16_t Lbutton;
        uint16_t Lstate;
        uint16_t Pbutton;
        uint16_t attributes;
    } PANEL_BUTTON_COMMAND_STRUCT;

    /* Fixed array of key events with a head and a tail index. There is no element count, so the
       empty and full cases have to be told apart from the two indexes alone. */
    typedef struct
    {
        int16_t idxHead;
        int16_t idxTail;
        PANEL_BUTTON_COMMAND_STRUCT que[PANEL_QUEUE_SIZE];
    } PANEL_BUTTON_QUE;

    /* One step of work for the background machine. It refers to the panel and the button by
       pointer instead of copying them, so a handler sees their contents as they are when the
       message is processed, not as they were when it was queued. */
    typedef struct
    {
        PANEL_LOGICAL_PANEL_DATA* pnlPtr;
        /* Can be null. The audio shuffle then uses 0xFFFF as the key, which fails its range
           checks. */
        PANEL_LOGICAL_MENU_BUTTON_DATA* btnPtr;
        uint16_t state;
        uint16_t opCode;
    } PANEL_BACKGROUND_MSG_STRUCT;

    typedef struct
    {
        int16_t idxHead;
        int16_t idxTail;
        PANEL_BACKGROUND_MSG_STRUCT que[PANEL_QUEUE_SIZE];
    } PANEL_BACKGROUND_MSG_QUE;

    /* Carries an action across several key events. A processor looks at state and cmd, then
       reports back through the flags, so a handler that leaves a flag unchanged passes on whatever
       value it had. */
    typedef struct
    {
        uint16_t state;
        /* Holds 1 while the message in cmd is still to be handled. A waiting state returns at once
           unless it is 1, and clears it once the message is used, so that one key event is not
           acted on twice. */
        uint16_t newCommand;
        /* Set by a processor when an action is started or aborted and the region's keys need
           refreshing. */
        uint16_t updateRegionControls;
        /* Set to have the new state run without waiting for another key event. With newCommand
           left at 1, the next state receives the same message again; with it cleared, the next
           state just starts waiting. */
        uint16_t continueProcessing;
        int16_t returnVal;
        PANEL_BACKGROUND_MSG_STRUCT cmd;
        uint16_t activeDestinationBKGrnd;
        /* Remembers the source of a held key, because cmd is overwritten by the messages that
           arrive while the key is down. */
        uint16_t activeSourceBKGrnd;
        /* Sixteen bits wide, enough for PANEL_LEVELS_ALL but narrower than the 32-bit level masks
           of a logical panel. */
        uint16_t activeLevelBitsBKGrnd;
        uint16_t doStage2;
        uint16_t stateLast;
    } PPROC_CONTROL_DATA_STRUCT;

    /* Says which kind of key a message came from. The values are numbered by position, so
       inserting a name shifts the later ones; add new codes just before PPROC_OPCODE_MAX, which is
       then the count, now 28. */
    enum panelProcBkgdOpcodes
    {
        PPROC_OPCODE_NONE = 0,
        PPROC_OPCODE_SOURCE_BUTTON,
        PPROC_OPCODE_DESTINATION_BUTTON,
        PPROC_OPCODE_PAGE_INFO,
        PPROC_OPCODE_AUDIO_SHUFFLE_LEVEL,
        PPROC_OPCODE_AUDIO_SHUFFLE_SRC,
        PPROC_OPCODE_AUDIO_SHUFFLE_LVLSEL,
        PPROC_OPCODE_DESTINATION_PRESET_BUTTON,
        PPROC_OPCODE_ROUTER_LEVEL,
        PPROC_OPCODE_NAVKEY_CLEAR,
        PPROC_OPCODE_NAVKEY_TAKE,
        PPROC_OPCODE_NAVKEY_BACK,
        PPROC_OPCODE_NAVKEY_HOME,
        PPROC_OPCODE_SYSTEM_STATUS,
        PPROC_OPCODE_ALL_PANELS_UPDATE,
        PPROC_OPCODE_SELECT_MENU_SOURCE,
        PPROC_OPCODE_SELECT_MENU_DESTINATION,
        PPROC_OPCODE_BY_GROUP_SELECT_DEST,
        PPROC_OPCODE_BY_GROUP_SELECT_SRC,
        PPROC_OPCODE_LOCK_PROTECT,
        PPROC_OPCODE_BY_CATEGORY_SELECT_DEST,
        PPROC_OPCODE_BY_CATEGORY_SELECT_SRC,
        PPROC_OPCODE_SRC_DEST_COMBO,
        PPROC_OPCODE_PANEL_LOCK,
        PPROC_OPCODE_SYSTEM_SALVO,
        PPROC_OPCODE_NETWORK_CONFIG,
        PPROC_OPCODE_DESTINATION_MISC,
        PPROC_OPCODE_ROUTER_LEVEL_BPS,
        PPROC_OPCODE_MAX
    };

    /* Many actions come as a pair: the NEW state takes the press and the DOWN state waits for the
       release, which completes the action. A further press in the DOWN state can cancel it or
       start a multi-take. Numbering is by position, so PPROC_BKGD_STATE_MAX is the count, now 58. */
    enum panelProcBkgrndStates
    {
        PPROC_BKGD_STATE_INIT = 0,
        PPROC_BKGD_STATE_IDLE,
        PPROC_BKGD_STATE_SOURCE_NEW,
        PPROC_BKGD_STATE_SOURCE_DOWN,
        PPROC_BKGD_STATE_SOURCE_MULTI_TAKE,
        PPROC_BKGD_STATE_DEST_NEW,
        PPROC_BKGD_STATE_DEST_DOWN,
        PPROC_BKGD_STATE_ATTR_DOWN,
        /* Shared exit for aborted actions. The audio shuffle enters it with continueProcessing
           set, so the cancelling does not wait for another key. */
        PPROC_BKGD_STATE_CANCEL_ACTION,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_LEVEL_NEW,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_LEVEL_DOWN,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_NEW,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_DOWN,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_MULTI_TAKE,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_DOWN_INOUT,
        PPROC_BKGD_STATE_DEST_PRESET_NEW,
        PPROC_BKGD_STATE_DEST_PRESET_DOWN,
        PPROC_BKGD_STATE_DEST_PRESET_SRC,
        PPROC_BKGD_STATE_DEST_PRESET_SRC_DOWN,
        PPROC_BKGD_STATE_RERUN_COMMAND,
        PPROC_BKGD_STATE_DEST_PRESET_MULTI_TAKE,
        PPROC_BKGD_STATE_LEVEL_NEW,
        PPROC_BKGD_STATE_LEVEL_DOWN,
        PPROC_BKGD_STATE_LEVEL_SRC,
        PPROC_BKGD_STATE_LEVEL_SRC_DOWN,
        PPROC_BKGD_STATE_LEVEL_NAVKEY_CLEAR,
        PPROC_BKGD_STATE_SYSTEM_STATUS_NEW,
        PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN,
        PPROC_BKGD_STATE_SYSTEM_STATUS,
        PPROC_BKGD_STATE_SELECT_MENU_SOURCE_NEW,
        PPROC_BKGD_STATE_SELECT_MENU_SOURCE_DOWN,
        PPROC_BKGD_STATE_SELECT_MENU_DESTINATION_NEW,
        PPROC_BKGD_STATE_SELECT_MENU_DESTINATION_DOWN,
        PPROC_BKGD_STATE_BY_GROUP_SELECT_DEST_NEW,
        PPROC_BKGD_STATE_BY_GROUP_SELECT_DEST_DOWN,
        PPROC_BKGD_STATE_BY_GROUP_SELECT_SRC_NEW,
        PPROC_BKGD_STATE_BY_GROUP_SELECT_SRC_DOWN,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_LVLSEL_NEW,
        PPROC_BKGD_STATE_AUDIO_SHUFFLE_LVLSEL_DOWN,
        PPROC_BKGD_STATE_LOCK_PROTECT_NEW,
        PPROC_BKGD_STATE_LOCK_PROTECT_DOWN,
        PPROC_BKGD_STATE_BY_CATEGORY_SELECT_DEST_NEW,
        PPROC_BKGD_STATE_BY_CATEGORY_SELECT_DEST_DOWN,
        PPROC_BKGD_STATE_BY_CATEGORY_SELECT_SRC_NEW,
        PPROC_BKGD_STATE_BY_CATEGORY_SELECT_SRC_DOWN,
        PPROC_BKGD_STATE_SRC_DEST_COMBO_NEW,
        PPROC_BKGD_STATE_SRC_DEST_COMBO_DOWN,
        PPROC_BKGD_STATE_PANEL_LOCK_NEW,
        PPROC_BKGD_STATE_PANEL_LOCK_DOWN,
        PPROC_BKGD_STATE_SYSTEM_SALVO_NEW,
        PPROC_BKGD_STATE_SYSTEM_SALVO_DOWN,
        PPROC_BKGD_STATE_NETWORK_CONFIG_NEW,
        PPROC_BKGD_STATE_NETWORK_CONFIG_DOWN,
        PPROC_BKGD_STATE_DESTINATION_MISC_NEW,
        PPROC_BKGD_STATE_DESTINATION_MISC_DOWN,
        PPROC_BKGD_STATE_RESTORE_PREVIOUS,
        PPROC_BKGD_STATE_LEVEL_BPS_NEW,
        PPROC_BKGD_STATE_LEVEL_BPS_DOWN,
        PPROC_BKGD_STATE_MAX
    };

    enum takeManagerOperations
    {
        TMOP_NONE = 0,
        TMOP_INIT,
        TMOP_CLEAR,
        TMOP_DOTAKES,
        TMOP_SRC_SELECT_ON,
        TMOP_SRC_SELECT_OFF,
        TMOP_DST_SELECT_ON,
        TMOP_DST_SELECT_OFF,
        TMOP_DST_SELECT_ON_PST,
        TMOP_DST_SELECT_OFF_PST,
        TMOP_PST_CLEAR,
        TMOP_PST_LEVEL_ON,
        TMOP_PST_LEVEL_OFF
    };

    enum panelTimerOperations
    {
        PANEL_TIMER_INIT = 0,
        PANEL_TIMER_CHECK = 1,
        PANEL_TIMER_START = 2
    };

    extern uint16_t PANELRestartFlag;
    extern PPROC_CONTROL_DATA_STRUCT PPBGDControls;
    extern uint32_t runtimeDebugEnableData;

    int PANELInit(uint16_t buttonCount);
    int PANELShutdown(void);
    int PANELProcess(void);
    /* 1 while the engine holds work for its next pass (a queued key press or
 * background message, or a logical panel still to be redrawn), else 0. */
    int PANELWorkPending(void);
    void PANEL_RestartTheWholeThing(const char* text, uint32_t value1, uint32_t value2);
    /* The five arguments match the fields of PANEL_BUTTON_COMMAND_STRUCT, so the caller need not
       build an event itself. */
    int PANELButtonQue(uint16_t logicalPanel, uint16_t logicalButton, uint16_t state, uint16_t physicalKey,
                       uint16_t attributes);
    int PANELButtonDeQue(PANEL_BUTTON_COMMAND_STRUCT* event);
    int PANELProcessKeypress(PANEL_DATA_STRUCT* data, const PANEL_BUTTON_COMMAND_STRUCT* event);
    int PANEL_TimerProcess(int operation);
    int PANEL_BackgroundQSrcBtn(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANEL_BackgroundQDestBtn(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    /* Takes the op code as an argument, unlike the source and destination variants above, and so
       serves the other kinds of key. */
    int PANEL_BackgroundQMsgGen(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state, uint16_t opCode);
    void PANEL_BackgroundMsgInit(PANEL_BACKGROUND_MSG_STRUCT* message, PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                 uint16_t state);
    int PANEL_BackgroundProcMessageQue(const PANEL_BACKGROUND_MSG_STRUCT* message);
    int PANEL_BackgroundProcMessageDeQue(PANEL_BACKGROUND_MSG_STRUCT* message);
    int PANEL_BackgroundProcMessageQueInsert(const PANEL_BACKGROUND_MSG_STRUCT* message);
    int PANEL_BackgroundProcess(int restart);
    int PANEL_BackgroundProcCommand(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t PANEL_BackgroundProcMachine(PPROC_CONTROL_DATA_STRUCT* controls);
    int PANEL_BackgroundProcCommandStage2(PPROC_CONTROL_DATA_STRUCT* controls);
    /* The audio shuffle makes its state changes through this call and does not assign state
       directly. Keep new processors to the same route. */
    void PANEL_BackgroundChangeState(PPROC_CONTROL_DATA_STRUCT* controls, uint16_t state);
    void PANEL_BackgroundChangeStateLast(PPROC_CONTROL_DATA_STRUCT* controls, uint16_t state);
    void PANEL_BackgroundProcForceUpdate(int reason);
    int PANEL_BackgroundQActiveSrcDest(int which, uint16_t* value);
    void PANEL_BackgroundCleanup(int operation, uint16_t uniQID);
    int PANEL_TakeManager(int operation, PANEL_LOGICAL_PANEL_DATA* panel, uint32_t value, uint32_t unused1,
                          uint32_t unused2, uint32_t unused3);
    int PANEL_SendTake(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination, uint16_t source, uint32_t levels);
    int PANEL_CheckCommandIsOKSourceDestination(uint16_t destination, uint16_t source);
    int PANEL_CheckCommandIsOK(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button);
    int PANEL_DestinationGangedProcess(int operation, uint16_t uniQID, uint16_t destination);
    int PANEL_LogicalPanelPresetTakeExecute(PANEL_LOGICAL_PANEL_DATA* panel);

    /* ---- debug aids ---- */

    int RuntimeDebug(int which);
    /* Moves the engine's millisecond clock on, so that time-outs can be tried
 * without waiting for them. */
    void PANEL_ClockSkewAdd(uint32_t milliseconds);
    void DisplayStructSizes(void);

#ifdef __cplusplus
}
#endif

#endif
