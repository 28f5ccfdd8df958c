/*
 * Gives the panel engine its lookup from a button's function number to behaviour. A number from
 * the enum indexes two parallel constant tables: the command table yields the handler run for a
 * press or release, the status table the handler that redraws the button. Both kinds of handler
 * get the logical panel and the button number, and differ in the meaning of the third argument.
 * The handler prototypes follow so that the tables and other modules can name them, together with
 * a helper that fills in a button's colours before a status handler uses them.
 */
#ifndef PANEL_MENU_FUNCTIONS_H
#define PANEL_MENU_FUNCTIONS_H

/* The button functions: the numbers that name a button's command and status
 * handlers, the handler signatures and the two tables that turn a number
 * into its handlers. */

#include <stdint.h>

#ifdef __cplusplus
/* C linkage keeps the handler and table names unmangled, so C++ code that includes this header
   links against the symbols produced by the C sources. The block is closed under the same
   condition at the end of the header. */
extern "C"
{
#endif

    /* The values are array indexes into both tables, which is why they are written out: reordering
       the lines changes nothing, but changing a value moves a button to another pair of handlers.
       Anything that stores a function number, such as a menu definition, depends on these values
       staying put. */
    enum panelFunctionTypes
    {
        /* Zero, so a function field that was just cleared to zero selects this entry rather than a
           real action. */
        PNL_FCN_NONE = 0,
        PNL_FCN_NOCHANGE = 1,
        PNL_FCN_LOADMENU = 2,
        PNL_FCN_LEVEL = 3,
        PNL_FCN_NAV = 4,
        PNL_FCN_SOURCE = 5,
        PNL_FCN_DESTINATION = 6,
        PNL_FCN_PRESET_DEST = 7,
        PNL_FCN_SOURCE_BY_LIST_GEN = 8,
        PNL_FCN_SOURCE_BY_LIST_SEL = 9,
        PNL_FCN_DEST_BY_LIST_GEN = 10,
        PNL_FCN_DEST_BY_LIST_SEL = 11,
        PNL_FCN_AUDIO_SHUFFLE_LEVEL = 12,
        PNL_FCN_AUDIO_SHUFFLE_SOURCE = 13,
        PNL_FCN_SYSTEM_STATUS = 14,
        PNL_FCN_DESTINATION_SOFT = 15,
        PNL_FCN_SOURCE_SOFT = 16,
        PNL_FCN_GROUPNAME_SOURCE_SOFT = 17,
        PNL_FCN_GROUPNAME_DEST_SOFT = 18,
        PNL_FCN_CATEGORY_SOURCE_SOFT = 19,
        PNL_FCN_CATEGORY_DEST_SOFT = 20,
        PNL_FCN_CATEGORY_SOURCE_SELECT_MENU = 21,
        PNL_FCN_CATEGORY_DESTINATION_SELECT_MENU = 22,
        PNL_FCN_AUDIO_SHUFFLE_SELECT_LEVEL = 23,
        PNL_FCN_DESTINATION_ACTIVE = 24,
        PNL_FCN_FRONTPANEL_MSG = 25,
        PNL_FCN_SIMPLE_LABEL = 26,
        PNL_FCN_ACTION_DESTINAION = 27,
        PNL_FCN_ACTION_SOURCE = 28,
        PNL_FCN_LOCK_PROTECT = 29,
        PNL_FCN_MAINT = 30,
        PNL_FCN_LOAD_REGION = 31,
        PNL_FCN_LOAD_REGION_FROM_PANEL_MENU = 32,
        PNL_FCN_SOURCE_DESTINATION_COMBO = 33,
        PNL_FCN_SOURCE_PANEL_LOCK = 34,
        PNL_FCN_SYSTEM_SALVO = 35,
        PNL_FCN_MENU_EMBEDDED_NAVIGATION = 36,
        PNL_FCN_SOURCE_DESTINATION_COMBO_NO_DEST = 37,
        PNL_FCN_NETWORK_CONFIG = 38,
        PNL_FCN_DESTINATION_MISC = 39,
        PNL_FCN_DESTINATION_TOP = 40,
        PNL_FCN_LOADMENU_NO_STACK = 41,
        PNL_FCN_ROUTER_LEVEL_BPS = 42,
        PNL_FCN_LOADMENU_HOME_FIRST = 43,
        /* Table length, not a function. The numbers run from 0 to 43 without a gap, so 44 slots
           cover them and 44 itself is already out of range. A new function takes the value 44 and
           this moves to 45; both tables then grow by one slot, which is null until a handler is
           put there. */
        PNL_FCN_MAX = 44
    };

    /* The logical panel record belongs to the panel engine. */
    typedef struct PANEL_LOGICAL_PANEL_DATA PANEL_LOGICAL_PANEL_DATA;

    /* Command handler: (panel, logical button, 1 press or 0 release). */
    typedef int (*PANEL_FUNCTION_COMMAND)(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    /* Status handler: (panel, logical button, logical panel number). */
    typedef int (*PANEL_FUNCTION_STATUS)(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);

    /* An empty slot has no handler on that side; the engine skips it. */
    extern const PANEL_FUNCTION_COMMAND functionCommandTable[PNL_FCN_MAX];
    /* Shares its index with the command table, so one number picks both halves of a button's
       behaviour. A caller has to check that the number is below PNL_FCN_MAX before indexing and
       that the slot is not null before calling. The two handler typedefs have identical parameter
       and return types, so the compiler accepts a command handler in this table and the reverse;
       which table a handler belongs in has to be checked by eye. */
    extern const PANEL_FUNCTION_STATUS functionStatusTable[PNL_FCN_MAX];

    /* Handlers of this module; the device, list, navigation and level buttons
 * and the processors' status handlers are declared in
 * panelMenuFunctionsKeys.h and panelBackground.h. */
    int PANELFUNCTIONCommandNone(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    /* The command handlers share one signature because they are called through
       PANEL_FUNCTION_COMMAND. The state argument lets a single handler serve press and release, so
       a handler that should act once per key stroke has to test it, as
       PANELFUNCTIONCommandDestinationActive does when it reacts to PFK_PRESS alone. */
    int PANELFUNCTIONCommandLoadMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandLoadMenuNoStack(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandLoadMenuHOMEFirst(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandPreset(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandAudioShuffleLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandAudioShuffleSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSystemStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandGroupNameSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationByGroupNameSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                         uint16_t state);
    int PANELFUNCTIONCommandSourceByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                        uint16_t state);
    int PANELFUNCTIONCommandSourceSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandAudioShuffleSelectLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandFrontPanelMessage(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSimpleLabel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandActionDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandActionSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandLockProtect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandMaint(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandLoadRegion(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandLoadRegion_FromPanelMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSourceDestinationCombo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandPanelLock(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandSystemSalvo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandNetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandDestinationMisc(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
    int PANELFUNCTIONCommandRouterLevelBPS(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);

    /* Status handlers can run repeatedly for the same button, so those in the combo and device
       modules keep their progress in the button record: updateState 0 means the button is fresh
       and needs its texts, device and colours set up, 1 means that work is done and a cheaper
       refresh will do. They return 0 on every path and draw on panel->index, not on panelNumber. */
    int PANELFUNCTIONStatusNone(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusNoChange(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusLoadMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusAudioShuffleLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusAudioShuffleSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusSystemStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusAudioShuffleSelectLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                   uint16_t panelNumber);
    int PANELFUNCTIONStatusFrontPanelMessage(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusSimpleLabel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusActionDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusActionSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusMaint(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusLoadRegion(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusLoadRegion_FromPanelMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                    uint16_t panelNumber);
    int PANELFUNCTIONStatusPanelLock(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusSystemSalvo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PANELFUNCTIONStatusDestinationMisc(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);

    /* Colours of a button from parameters 3 and 4, else the defaults of the
 * two status colour types. */
    struct PANEL_LOGICAL_MENU_BUTTON_DATA;
    /* Has to run before colorON and colorOFF are read, so the device handlers call it during
       first-time setup, while updateState is 0. The struct is declared at file scope just above
       because a tag first seen inside a C parameter list would be local to that prototype and
       would not match the callers' pointers. */
    void ButtonColorDefaultsSet(struct PANEL_LOGICAL_MENU_BUTTON_DATA* button, uint16_t onType, uint16_t offType);

#ifdef __cplusplus
}
#endif

#endif
