/*
 * Declares one shared record of router link state and two ways to change it: setters for single
 * fields or the main three together, and a command that carries an operation number with numeric
 * and pointer parameters. The operation and button numbers are fixed by enums. The menu side is
 * reached through calls that take a control table, a key, or a logical panel with a button number.
 * All functions have C linkage, so C++ code can include the header too.
 */
#ifndef PANELBACKGROUNDSYSTEMSTATUS_H
#define PANELBACKGROUNDSYSTEMSTATUS_H

#include "panel.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif
    /* The system status record that the router link and the start-up report
 * into, and the system status menu that shows it. Every change redraws
 * all logical panels, so TAKE and CLEAR follow the router-up flag. */

#define SYSTEM_STATUS_ADDRESS_SIZE 21
#define SYSTEM_STATUS_PARAMS 10

    typedef struct
    {
        uint16_t active;
        uint32_t interfaceType;
        uint32_t activeLevelBits;
        uint16_t lomaNodeID;
        char controllerIPAddressBKGD[SYSTEM_STATUS_ADDRESS_SIZE];
        /* Signed here while the port setter takes an unsigned value, so ports above 32767 show as
           negative unless cast back to uint16_t. */
        int16_t controllerIPPortBKGD;
    } PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER;

    typedef struct
    {
        PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER router;
    } PANEL_BACKGROUND_SYSTEM_STATUS;

    enum systemStatusUpdateOps
    {
        SYS_STATUS_OP_INIT = 0,
        SYS_STATUS_OP_ROUTER = 1,
        SYS_STATUS_OP_MISC = 2
    };

    /* These numbers differ from the button IDs below: the LOMA node is 4 here but 3 there, so the
       two sets can't be interchanged. */
    enum systemStatusRouterOps
    {
        SYS_STATUS_ROUTER_ACTIVE = 0,
        SYS_STATUS_ROUTER_INTERFACE = 1,
        SYS_STATUS_ROUTER_LEVELS = 2,
        SYS_STATUS_ROUTER_ALL = 3,
        SYS_STATUS_ROUTER_LOMA_NODE = 4,
        SYS_STATUS_ROUTER_ADDRESS = 5,
        SYS_STATUS_ROUTER_PORT = 6
    };

    enum systemStatusButtonIDs
    {
        SYS_STATUS_BTN_ROUTER_ACTIVE = 0,
        SYS_STATUS_BTN_ROUTER_TYPE = 1,
        SYS_STATUS_BTN_ROUTER_LEVELS = 2,
        SYS_STATUS_BTN_ROUTER_LOMA_NODEID = 3,
        SYS_STATUS_BTN_MISC_PANEL_NAME = 4,
        SYS_STATUS_BTN_MISC_PANEL_MODEL = 5,
        SYS_STATUS_BTN_ROUTER_COUNT_SRC = 6,
        SYS_STATUS_BTN_ROUTER_COUNT_DEST = 7,
        SYS_STATUS_BTN_NETWORK_CONFIGURATION = 8
    };

    typedef struct
    {
        uint16_t op;
        uint32_t params[SYSTEM_STATUS_PARAMS];
        const char* ptrs[SYSTEM_STATUS_PARAMS];
    } SYSTEM_STATUS_UPDATE_CMD;

    extern PANEL_BACKGROUND_SYSTEM_STATUS systemStatus;

    int PnlBgrndSystemStatusUpdate(const SYSTEM_STATUS_UPDATE_CMD* command);
    int PnlBgrndSystemStatusInit(void);
    int PnlBgrndSystemStatusRouterActiveSet(uint16_t active);
    int PnlBgrndSystemStatusRouterInterfaceSet(uint16_t type);
    int PnlBgrndSystemStatusRouterLevelsSet(uint32_t levels);
    int PnlBgrndSystemStatusRouterAllSet(uint16_t active, uint16_t type, uint32_t levels);
    int PnlBgrndSystemStatusRouterLomaNodeIDSet(uint16_t node);
    int PnlBgrndSystemStatusRouterControllerIPAddressSet(const char* address);
    int PnlBgrndSystemStatusRouterControllerIPPortSet(uint16_t port);
    uint16_t PnlBgrndSystemStatus_Router_ActiveGet(void);

    int16_t PnlBgrndSystemStatus(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndSystemStatusProcessAction(uint32_t key);
    int PnlBgrndSystemStatusStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);

#ifdef __cplusplus
}
#endif

#endif
