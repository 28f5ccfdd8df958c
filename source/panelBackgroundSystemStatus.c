#include "panelBackgroundSystemStatus.h"

int PnlBgrndSystemStatusInit(void)
{
    return 0;
}
