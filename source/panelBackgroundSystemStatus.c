/*
 * Keeps one shared record of the router's state and runs the keys that show it. The setters pack
 * their values into a command for PnlBgrndSystemStatusUpdate, which changes the record and then
 * queues a redraw of the panels. PnlBgrndSystemStatus follows a key from press to release, and the
 * release runs PnlBgrndSystemStatusProcessAction. Drawing starts in PnlBgrndSystemStatusStatus,
 * which sets a key's colours once and builds its text from the record on each call.
 */
#include "panelBackgroundSystemStatus.h"

#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "zebqj.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* The state of a press; the handlers below treat any other value as a release. */
#define SYSTEM_STATUS_PRESS 1
#define SYSTEM_STATUS_TEXT_LENGTH 8
#define SYSTEM_STATUS_COLOR_MENU 2
#define SYSTEM_STATUS_COLOR_ALARM 37
#define SYSTEM_STATUS_COLOR_UNKNOWN 19
#define SYSTEM_STATUS_COLOR_MAX 27u

/* Has static storage, so it starts as all zeros before the init command runs. Change it through
   the update command, since a direct write queues no redraw. */
PANEL_BACKGROUND_SYSTEM_STATUS systemStatus;

/* ---- the update command: every change redraws all logical panels ---- */

static int SystemStatusRouterApply(const SYSTEM_STATUS_UPDATE_CMD* command)
{
    PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER* router = &systemStatus.router;
    /* params[0] selects the field and the values follow from params[1]. For example,
       SYS_STATUS_ROUTER_ALL takes active, type and levels from params[1], params[2] and params[3]. */
    switch (command->params[0])
    {
    case SYS_STATUS_ROUTER_ACTIVE:
        router->active = (uint16_t)command->params[1];
        return 0;
    case SYS_STATUS_ROUTER_INTERFACE:
        router->interfaceType = command->params[1];
        return 0;
    case SYS_STATUS_ROUTER_LEVELS:
        router->activeLevelBits = command->params[1];
        return 0;
    case SYS_STATUS_ROUTER_ALL:
        router->active = (uint16_t)command->params[1];
        router->interfaceType = command->params[2];
        router->activeLevelBits = command->params[3];
        return 0;
    case SYS_STATUS_ROUTER_LOMA_NODE:
        router->lomaNodeID = (uint16_t)command->params[1];
        return 0;
    case SYS_STATUS_ROUTER_ADDRESS:
        /* Clearing the whole field first keeps the tail of a longer old address from showing after
           a shorter new one. A null pointer therefore erases the address. The text is copied, so
           the caller's buffer is needed just for the duration of the call. */
        memset(router->controllerIPAddressBKGD, 0, SYSTEM_STATUS_ADDRESS_SIZE);
        if (command->ptrs[0] != NULL)
            memcpy(router->controllerIPAddressBKGD, command->ptrs[0],
                   strnlen(command->ptrs[0], SYSTEM_STATUS_ADDRESS_SIZE));
        return 0;
    case SYS_STATUS_ROUTER_PORT:
        router->controllerIPPortBKGD = (int16_t)command->params[1];
        return 0;
    default:
        /* An unknown selector leaves the record as it was, and the caller logs the command. */
        return -1;
    }
}

static void SystemStatusReportFailure(const SYSTEM_STATUS_UPDATE_CMD* command, int result)
{
    printf("systemStatus Error op %d result %d\n --> p1 %d p2 %d p3 %d p4 %d p5 %d\n", command->op, result,
           (int)command->params[0], (int)command->params[1], (int)command->params[2], (int)command->params[3],
           (int)command->params[4]);
    /* The pointers are printed as numbers for diagnosis and never followed. Where pointers are
       wider than unsigned, just the low bits appear. */
    printf(" --> ptr1 %x ptr2 %x ptr3 %x ptr4 %x ptr5 %x\n", (unsigned)(uintptr_t)command->ptrs[0],
           (unsigned)(uintptr_t)command->ptrs[1], (unsigned)(uintptr_t)command->ptrs[2],
           (unsigned)(uintptr_t)command->ptrs[3], (unsigned)(uintptr_t)command->ptrs[4]);
}

int PnlBgrndSystemStatusUpdate(const SYSTEM_STATUS_UPDATE_CMD* command)
{
    int result = 0;
    if (command->op == SYS_STATUS_OP_INIT)
    {
        /* Init resets these three fields alone; the node ID, address and port keep their values. */
        systemStatus.router.active = 0;
        systemStatus.router.interfaceType = 0;
        systemStatus.router.activeLevelBits = 0;
    }
    else if (command->op == SYS_STATUS_OP_ROUTER)
    {
        result = SystemStatusRouterApply(command);
    }
    else if (command->op == SYS_STATUS_OP_MISC && command->params[0] != 0)
    {
        /* The misc operation accepts selector 0, which changes nothing, and rejects the rest. */
        result = -1;
    }
    if (result != 0)
        SystemStatusReportFailure(command, result);
    /* Queued after the record has changed, so the redraw finds the new values. It is also queued
       when the command failed. */
    PANEL_BackgroundQMsgGen(NULL, 0, 0, PPROC_OPCODE_ALL_PANELS_UPDATE);
    return result;
}

static int SystemStatusRouterSet(uint32_t sub, uint32_t value1, uint32_t value2, uint32_t value3, const char* text)
{
    /* The designated initialiser zeroes the parameters and pointers not set below, so a failure
       report prints zeros for them. */
    SYSTEM_STATUS_UPDATE_CMD command = {.op = SYS_STATUS_OP_ROUTER};
    command.params[0] = sub;
    command.params[1] = value1;
    command.params[2] = value2;
    command.params[3] = value3;
    command.ptrs[0] = text;
    return PnlBgrndSystemStatusUpdate(&command);
}

int PnlBgrndSystemStatusInit(void)
{
    SYSTEM_STATUS_UPDATE_CMD command = {.op = SYS_STATUS_OP_INIT};
    return PnlBgrndSystemStatusUpdate(&command);
}

int PnlBgrndSystemStatusRouterActiveSet(uint16_t active)
{
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_ACTIVE, active, 0, 0, NULL);
}

int PnlBgrndSystemStatusRouterInterfaceSet(uint16_t type)
{
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_INTERFACE, type, 0, 0, NULL);
}

int PnlBgrndSystemStatusRouterLevelsSet(uint32_t levels)
{
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_LEVELS, levels, 0, 0, NULL);
}

int PnlBgrndSystemStatusRouterAllSet(uint16_t active, uint16_t type, uint32_t levels)
{
    /* Sets three fields with one command, and so with one redraw request instead of three. */
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_ALL, active, type, levels, NULL);
}

int PnlBgrndSystemStatusRouterLomaNodeIDSet(uint16_t node)
{
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_LOMA_NODE, node, 0, 0, NULL);
}

int PnlBgrndSystemStatusRouterControllerIPAddressSet(const char* address)
{
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_ADDRESS, 0, 0, 0, address);
}

int PnlBgrndSystemStatusRouterControllerIPPortSet(uint16_t port)
{
    return SystemStatusRouterSet(SYS_STATUS_ROUTER_PORT, port, 0, 0, NULL);
}

uint16_t PnlBgrndSystemStatus_Router_ActiveGet(void)
{
    return systemStatus.router.active;
}

/* ---- the system status keys ---- */

static void SystemStatusCancel(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
    /* Goes with each move to the cancel state; a normal release to idle leaves this flag alone. */
    controls->continueProcessing = 1;
}

static void SystemStatusDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Until a new command arrives the key simply stays in the down state. */
    if (controls->newCommand != 1)
        return;
    /* Consumed before the branches, so the same command is not handled twice whichever way it
       ends. */
    controls->newCommand = 0;
    /* A command for a different operation while this key is held cancels it, and so does a second
       press. Just a release of this operation runs the action. */
    if (controls->cmd.opCode != PPROC_OPCODE_SYSTEM_STATUS)
    {
        printf("SYS_STATUS DOWN Abort 2\n");
        SystemStatusCancel(controls);
    }
    else if (controls->cmd.state == SYSTEM_STATUS_PRESS)
    {
        printf("SYS_STATUS DOWN Abort\n");
        SystemStatusCancel(controls);
    }
    else
    {
        if (controls->cmd.btnPtr != NULL)
            PnlBgrndSystemStatusProcessAction(controls->cmd.btnPtr->dataSourceLookupKey);
        /* The action has already run when the state returns to idle, and the panel update comes
           last so that it follows the action's effects. A null key skips the action but still ends
           in idle. */
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
        if (controls->cmd.pnlPtr != NULL)
            PANEL_LogicalPanelUpdate((uint16_t)controls->cmd.pnlPtr->index);
    }
}

int16_t PnlBgrndSystemStatus(PPROC_CONTROL_DATA_STRUCT* controls)
{
    uint16_t opCode = controls->cmd.opCode;
    /* Back and home are tested before the state, so they cancel in any state and without looking
       at newCommand. */
    if (opCode == PPROC_OPCODE_NAVKEY_BACK || opCode == PPROC_OPCODE_NAVKEY_HOME)
    {
        controls->updateRegionControls = 1;
        SystemStatusCancel(controls);
    }
    else if (controls->state == PPROC_BKGD_STATE_SYSTEM_STATUS_NEW)
    {
        if (controls->newCommand != 1)
            return 0;
        if (controls->cmd.state == SYSTEM_STATUS_PRESS)
        {
            PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN);
            controls->updateRegionControls = 1;
            /* The press must be consumed here. If newCommand stayed 1, the next pass would enter
               SystemStatusDown with the same press, take it for a second one and cancel the key. */
            controls->newCommand = 0;
            controls->continueProcessing = 1;
        }
        else
        {
            /* A release that arrives with no press before it cancels. */
            SystemStatusCancel(controls);
        }
    }
    else if (controls->state == PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN)
    {
        SystemStatusDown(controls);
    }
    else
    {
        /* An unexpected state is logged and cancelled, so the handler cannot stay stuck in it. */
        printf("SYS STAT BAD STATE %d\n", controls->state);
        SystemStatusCancel(controls);
    }
    return 0;
}

int PnlBgrndSystemStatusProcessAction(uint32_t key)
{
    uint32_t type = systemStatus.router.interfaceType;
    /* The type key toggles between LOMA and TOV3 alone; with NONE, ENET or an unknown type it does
       nothing. */
    if (key == SYS_STATUS_BTN_ROUTER_TYPE && (type == ROUTER_COMTYPE_LOMA || type == ROUTER_COMTYPE_TOV3))
    {
        /* The current type picks its opposite: LOMA asks for TOV3 and TOV3 for LOMA. This function
           does not write interfaceType itself, and the key's text follows that field. */
        PanelConfig_SetRouterConfigType(type == ROUTER_COMTYPE_LOMA ? ROUTER_COMTYPE_TOV3 : ROUTER_COMTYPE_LOMA, 1);
        globalPanelReprogrammed = 1;
    }
    else if (key == SYS_STATUS_BTN_NETWORK_CONFIGURATION)
    {
        PANEL_mdataDisplayMenu_NetworkConfigurationNAV();
    }
    return 0;
}

static const char* SystemStatusInterfaceText(uint32_t type)
{
    /* Indexed by the type value, so the order must match the ROUTER_COMTYPE numbering. Each name
       is padded to the eight characters of a key line. */
    static const char* const names[ROUTER_COMTYPE_MAX] = {" NONE   ", " LOMA   ", " ENET   ", " TOV3   "};
    /* The type is unsigned, so this one comparison covers every value outside the table. */
    return type < ROUTER_COMTYPE_MAX ? names[type] : " ????   ";
}

static void SystemStatusDraw(uint16_t panel, uint16_t button, const char* top, const char* bottom, uint16_t color)
{
    /* The colour goes with the top line; the call for the bottom line adds text alone. */
    PanelButtonBothSet(panel, button, PANEL_LINE_TOP, top, SYSTEM_STATUS_TEXT_LENGTH, color, PTM_FONT_STANDARD_CODE);
    PanelButtonTextAdd(panel, button, PANEL_LINE_BOTTOM, bottom, SYSTEM_STATUS_TEXT_LENGTH, PTM_FONT_STANDARD_CODE);
}

static void SystemStatusPanelName(const PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t panel, uint16_t button)
{
    /* Starts as eight blanks, so a short name needs no padding and leaves no stray characters. */
    char bottom[SYSTEM_STATUS_TEXT_LENGTH + 1] = "        ";
    const char* name = PanelConfig_GetPanelNameText();
    int second = data->paramsPnl[0] != 0;
    /* The name holds at most 15 characters: the first key shows eight, the
     * second the remaining seven. */
    size_t offset = second ? SYSTEM_STATUS_TEXT_LENGTH : 0;
    size_t count = second ? SYSTEM_STATUS_TEXT_LENGTH - 1 : SYSTEM_STATUS_TEXT_LENGTH;
    /* A missing name counts as empty and draws a blank bottom line. */
    size_t length = name != NULL ? strlen(name) : 0;
    /* A name of ten characters puts the first eight on the first key. On the second key the offset
       is 8, so characters 8 and 9 are copied and six blanks remain. */
    for (size_t i = 0; i < count && offset + i < length; i++)
        bottom[i] = name[offset + i];
    SystemStatusDraw(panel, button, second ? "NAME    " : "PANEL   ", bottom, data->colorOFF);
}

static void SystemStatusKeyDraw(const PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t panel, uint16_t button)
{
    const PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER* router = &systemStatus.router;
    /* Larger than a key line because the formats set minimum widths. A level mask with eight hex
       digits needs 12 characters and a terminator, 13 of the 16 bytes. */
    char bottom[SYSTEM_STATUS_TEXT_LENGTH * 2];
    switch (data->dataSourceLookupKey)
    {
    case SYS_STATUS_BTN_ROUTER_ACTIVE:
        /* Here colorOFF marks the normal case and colorON the one that needs attention, which is
           why the alarm colour is stored in colorON. */
        SystemStatusDraw(panel, button, " ROUTER ", router->active ? " IS UP  " : "IS DOWN ",
                         router->active ? data->colorOFF : data->colorON);
        break;
    case SYS_STATUS_BTN_ROUTER_TYPE:
        SystemStatusDraw(panel, button, "RTR INTF", SystemStatusInterfaceText(router->interfaceType),
                         router->interfaceType == ROUTER_COMTYPE_NONE ? data->colorON : data->colorOFF);
        break;
    case SYS_STATUS_BTN_ROUTER_LEVELS:
        /* The mask is padded to four hex digits: 0x3 is shown as 0003 between two blanks on each
           side. */
        snprintf(bottom, sizeof bottom, "  %4.4x  ", (unsigned)router->activeLevelBits);
        SystemStatusDraw(panel, button, "RTR LVLS", bottom, data->colorOFF);
        break;
    case SYS_STATUS_BTN_ROUTER_LOMA_NODEID:
        snprintf(bottom, sizeof bottom, "  %03d  ", router->lomaNodeID);
        SystemStatusDraw(panel, button, "LOMA NOD", bottom, data->colorOFF);
        break;
    case SYS_STATUS_BTN_MISC_PANEL_NAME:
        SystemStatusPanelName(data, panel, button);
        break;
    case SYS_STATUS_BTN_MISC_PANEL_MODEL:
        break;
    case SYS_STATUS_BTN_ROUTER_COUNT_SRC:
        snprintf(bottom, sizeof bottom, "  %4d  ", MenuDataDevCountGetSources());
        SystemStatusDraw(panel, button, "SRC CNT ", bottom, data->colorOFF);
        break;
    case SYS_STATUS_BTN_ROUTER_COUNT_DEST:
        snprintf(bottom, sizeof bottom, "  %03d  ", MenuDataDevCountGetDestinations());
        SystemStatusDraw(panel, button, "DST CNT ", bottom, data->colorOFF);
        break;
    case SYS_STATUS_BTN_NETWORK_CONFIGURATION:
        SystemStatusDraw(panel, button, "NETWORK ", "CONFIGUR", data->colorOFF);
        break;
    default:
        /* An unknown lookup key gets a blank top line in a system default colour, not in the
           colours stored for the key. */
        PanelButtonBothSet(panel, button, PANEL_LINE_TOP, "        ", SYSTEM_STATUS_TEXT_LENGTH,
                           MenuDataSystemColorDefaultGet(SYSTEM_STATUS_COLOR_UNKNOWN), PTM_FONT_STANDARD_CODE);
        break;
    }
}

int PnlBgrndSystemStatusStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    /* A missing panel, a missing menu or a button out of range draws nothing and still returns 0,
       so the result does not tell the caller whether a key was drawn. */
    if (panel == NULL || panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX)
        return 0;
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = &panel->menuArrayPtr[button];
    /* Zero means the colours are not yet set up. They are set on the first draw and then kept, so
       updateState must return to 0 before the defaults are applied again. */
    if (data->updateState == 0)
    {
        data->updateState = 1;
        ButtonColorDefaultsSet(data, SYSTEM_STATUS_COLOR_MENU, SYSTEM_STATUS_COLOR_MENU);
        /* Runs after the defaults so that the alarm colour is the last one written. It applies to
           lookup keys numbered up to the router type key, and just when paramsPnl[3] is past the
           limit: 28 selects the alarm colour, 27 keeps the default. The comparison depends on the
           numbering of those keys. */
        if (data->dataSourceLookupKey <= SYS_STATUS_BTN_ROUTER_TYPE && data->paramsPnl[3] > SYSTEM_STATUS_COLOR_MAX)
            data->colorON = MenuDataSystemColorDefaultGet(SYSTEM_STATUS_COLOR_ALARM);
    }
    /* Runs on each call, not just the first, so the text follows later changes to the record. */
    SystemStatusKeyDraw(data, panelNumber, button);
    return 0;
}
