#include "deviceData.h"

#define MENUDATA_READY 1

int MenuDataArraysAllocate(void)
{
    return 0;
}

int MenuDataVerify(void)
{
    return 0;
}

int MenuDataInit(void)
{
    return MENUDATA_READY;
}

int MenuDataDefaultMenuBuild(void)
{
    return 0;
}

int MenuDataShutdown(void)
{
    return 0;
}
