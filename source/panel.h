#ifndef PANEL_H
#define PANEL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The panel engine. It does not load the menu data yet, so it has nothing
 * to show or do: every pass reports no work and key events are dropped. */

int PANELInit(uint16_t buttonCount);
/* The locate display (1 on, 0 off): 1 switched on, 2 switched off, 0 no change. */
int PANEL_LocatePanel(int on);
int PANELShutdown(void);
int PANELProcess(void);
int PANELButtonQue(uint16_t logicalPanel, uint16_t logicalButton, uint16_t state, uint16_t physicalKey,
                   uint16_t attributes);
int PANEL_MenuOperationHome(int type);
/* The next unique id for a loaded logical panel or a generated menu: counts
 * up from 10000 for the life of the program, never handing out 0 to 99. */
uint16_t PANEL_UniQIDGet(void);

#ifdef __cplusplus
}
#endif

#endif
