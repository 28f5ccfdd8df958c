#ifndef PANEL_BACKGROUND_SYSTEM_SALVO_H
#define PANEL_BACKGROUND_SYSTEM_SALVO_H

/* The system salvo key: its release fires the salvo unless the panel is
 * locked; the key shows it was pressed either way. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

#define PNLBGRND_SALVO_FIRED 2

    int16_t PnlBgrndSystemSalvo(PPROC_CONTROL_DATA_STRUCT* controls);

#ifdef __cplusplus
}
#endif

#endif
