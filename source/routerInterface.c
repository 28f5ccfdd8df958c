#include "routerInterface.h"

int ROUTER_InitCommsFromFlash(void)
{
    return 0;
}

int ROUTER_Init(void)
{
    return 0;
}

int ROUTER_Process(void)
{
    return 0;
}

int ROUTER_Shutdown(void)
{
    return 0;
}
