#ifndef PANEL_BACKGROUND_DESTINATION_PRESET_H
#define PANEL_BACKGROUND_DESTINATION_PRESET_H

/* Preset destinations: the operator picks a preset destination and then
 * sources for it, or holds a source and touches several preset
 * destinations; every choice waits as a preset take for TAKE. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

#define PNLBGRND_PRESET_DESTINATION 2

    int16_t PnlBgrndDestinationPreset(PPROC_CONTROL_DATA_STRUCT* controls);

#ifdef __cplusplus
}
#endif

#endif
