#ifndef PANEL_BACKGROUND_PATTERN_H
#define PANEL_BACKGROUND_PATTERN_H

/* The press-then-release protocol that most background processors share:
 * a NEW state that waits for the press and a DOWN state whose release of
 * the same opcode runs the processor's action. */

#include "panel.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    enum pnlBgrndPatternFlags
    {
        PNLBGRND_PATTERN_PLAIN = 0,
        /* the press leaves the dispatch to the next pass */
        PNLBGRND_PATTERN_NO_CONTINUE_ON_PRESS = 1,
        /* the action refreshes the region controls and redraws every panel */
        PNLBGRND_PATTERN_REFRESH_ALL = 2
    };

    typedef void (*PNLBGRND_ACTION)(PPROC_CONTROL_DATA_STRUCT* controls);

    typedef struct
    {
        uint16_t opCode;
        uint16_t stateNew;
        uint16_t stateDown;
        uint16_t endState;
        /* where NEW without a press and both aborts lead */
        uint16_t cancelState;
        uint16_t flags;
        const char* name;
        PNLBGRND_ACTION action;
    } PNLBGRND_PATTERN;

    int16_t PnlBgrndPatternRun(PPROC_CONTROL_DATA_STRUCT* controls, const PNLBGRND_PATTERN* pattern);

#ifdef __cplusplus
}
#endif

#endif
