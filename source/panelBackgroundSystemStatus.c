#include "panelBackgroundSystemStatus.h"

#include <string.h>

PANEL_BACKGROUND_SYSTEM_STATUS systemStatus;

int PnlBgrndSystemStatusInit(void)
{
    systemStatus.router.active = 0;
    systemStatus.router.interfaceType = 0;
    systemStatus.router.activeLevelBits = 0;
    return 0;
}

int PnlBgrndSystemStatusRouterActiveSet(uint16_t active)
{
    systemStatus.router.active = active;
    return 0;
}

int PnlBgrndSystemStatusRouterInterfaceSet(uint16_t type)
{
    systemStatus.router.interfaceType = type;
    return 0;
}

int PnlBgrndSystemStatusRouterLevelsSet(uint32_t levels)
{
    systemStatus.router.activeLevelBits = levels;
    return 0;
}

int PnlBgrndSystemStatusRouterAllSet(uint16_t active, uint16_t type, uint32_t levels)
{
    systemStatus.router.active = active;
    systemStatus.router.interfaceType = type;
    systemStatus.router.activeLevelBits = levels;
    return 0;
}

int PnlBgrndSystemStatusRouterLomaNodeIDSet(uint16_t node)
{
    systemStatus.router.lomaNodeID = node;
    return 0;
}

int PnlBgrndSystemStatusRouterControllerIPAddressSet(const char* address)
{
    char* field = systemStatus.router.controllerIPAddressBKGD;
    memset(field, 0, SYSTEM_STATUS_ADDRESS_SIZE);
    if (address != NULL)
        memcpy(field, address, strnlen(address, SYSTEM_STATUS_ADDRESS_SIZE));
    return 0;
}

int PnlBgrndSystemStatusRouterControllerIPPortSet(uint16_t port)
{
    systemStatus.router.controllerIPPortBKGD = (int16_t)port;
    return 0;
}

uint16_t PnlBgrndSystemStatus_Router_ActiveGet(void)
{
    return systemStatus.router.active;
}
