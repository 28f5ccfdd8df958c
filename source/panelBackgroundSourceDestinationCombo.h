#ifndef PANEL_BACKGROUND_SOURCE_DESTINATION_COMBO_H
#define PANEL_BACKGROUND_SOURCE_DESTINATION_COMBO_H

/* A key that stands for one source on one destination: its release makes
 * the destination active and takes the source to it on all levels. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

    int16_t PnlBgrndSourceDestinationCombo(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndSourceDestinationComboProcessAction(PANEL_LOGICAL_PANEL_DATA* panel,
                                                    PANEL_LOGICAL_MENU_BUTTON_DATA* button);

#ifdef __cplusplus
}
#endif

#endif
