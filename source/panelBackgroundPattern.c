#include "panelBackgroundPattern.h"

#include <stdio.h>

#define PNLBGRND_PRESS 1

static void PnlBgrndPatternNew(PPROC_CONTROL_DATA_STRUCT* controls, const PNLBGRND_PATTERN* pattern)
{
    if (controls->cmd.state == PNLBGRND_PRESS)
    {
        PANEL_BackgroundChangeState(controls, pattern->stateDown);
        controls->updateRegionControls = 1;
        controls->newCommand = 0;
        if (pattern->flags & PNLBGRND_PATTERN_NO_CONTINUE_ON_PRESS)
            return;
    }
    else
    {
        PANEL_BackgroundChangeState(controls, pattern->cancelState);
    }
    controls->continueProcessing = 1;
}

static void PnlBgrndPatternRelease(PPROC_CONTROL_DATA_STRUCT* controls, const PNLBGRND_PATTERN* pattern)
{
    pattern->action(controls);
    PANEL_BackgroundChangeState(controls, pattern->endState);
    if (pattern->flags & PNLBGRND_PATTERN_REFRESH_ALL)
    {
        controls->updateRegionControls = 1;
        PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    }
    else if (controls->cmd.pnlPtr != NULL)
    {
        PANEL_LogicalPanelUpdate((uint16_t)controls->cmd.pnlPtr->index);
    }
}

static void PnlBgrndPatternDown(PPROC_CONTROL_DATA_STRUCT* controls, const PNLBGRND_PATTERN* pattern)
{
    if (controls->newCommand != 1)
        return;
    if (controls->cmd.opCode != pattern->opCode)
    {
        printf("%s DOWN Abort 2\n", pattern->name);
        PANEL_BackgroundChangeState(controls, pattern->cancelState);
        controls->continueProcessing = 1;
    }
    else if (controls->cmd.state == PNLBGRND_PRESS)
    {
        printf("%s DOWN Abort\n", pattern->name);
        PANEL_BackgroundChangeState(controls, pattern->cancelState);
        controls->updateRegionControls = 1;
        controls->continueProcessing = 1;
    }
    else
    {
        PnlBgrndPatternRelease(controls, pattern);
    }
    controls->newCommand = 0;
}

int16_t PnlBgrndPatternRun(PPROC_CONTROL_DATA_STRUCT* controls, const PNLBGRND_PATTERN* pattern)
{
    if (controls->state == pattern->stateNew)
        PnlBgrndPatternNew(controls, pattern);
    else if (controls->state == pattern->stateDown)
        PnlBgrndPatternDown(controls, pattern);
    return 0;
}
