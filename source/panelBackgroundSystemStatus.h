#ifndef PANELBACKGROUNDSYSTEMSTATUS_H
#define PANELBACKGROUNDSYSTEMSTATUS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
/* The system status record that the router link and the start-up report
 * into; the system status menu and its processor show it. */

#define SYSTEM_STATUS_ADDRESS_SIZE 21

typedef struct {
    uint16_t active;
    uint32_t interfaceType;
    uint32_t activeLevelBits;
    uint16_t lomaNodeID;
    char controllerIPAddressBKGD[SYSTEM_STATUS_ADDRESS_SIZE];
    int16_t controllerIPPortBKGD;
} PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER;

typedef struct {
    PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER router;
} PANEL_BACKGROUND_SYSTEM_STATUS;

extern PANEL_BACKGROUND_SYSTEM_STATUS systemStatus;

int PnlBgrndSystemStatusInit(void);
int PnlBgrndSystemStatusRouterActiveSet(uint16_t active);
int PnlBgrndSystemStatusRouterInterfaceSet(uint16_t type);
int PnlBgrndSystemStatusRouterLevelsSet(uint32_t levels);
int PnlBgrndSystemStatusRouterAllSet(uint16_t active, uint16_t type, uint32_t levels);
int PnlBgrndSystemStatusRouterLomaNodeIDSet(uint16_t node);
int PnlBgrndSystemStatusRouterControllerIPAddressSet(const char* address);
int PnlBgrndSystemStatusRouterControllerIPPortSet(uint16_t port);
uint16_t PnlBgrndSystemStatus_Router_ActiveGet(void);

#ifdef __cplusplus
}
#endif

#endif
