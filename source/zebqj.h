#ifndef ZEBQJ_H
#define ZEBQJ_H

#include <signal.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The panel firmware's spine: process-wide state, the fixed front-panel
 * messages, the main loop and the orderly shutdown. */

#define ZEBQJ_PROGRAM_NAME "ZEBQJ"
#define ZEBQJ_DEBUG_FILE "./dbgfile.txt"
#define ZEBQJ_TEXT_32 32
#define ZEBQJ_FRONT_PANEL_MESG_SIZE 120

    enum mainProcTimerType
    {
        MAINPROC_TIMERS_ROUTER = 0,
        MAINPROC_TIMERS_CAN_INB = 1,
        MAINPROC_TIMERS_CAN_OUTB = 2,
        MAINPROC_TIMERS_PANEL = 3,
        MAINPROC_TIMERS_PANEL_2 = 4,
        MAINPROC_TIMERS_MENU = 5,
        PROCPANEL_TIMERS_KEYPRESS = 6,
        PROCPANEL_TIMERS_BACKGRND = 7,
        PROCPANEL_TIMERS_RTR_CHNG = 8,
        PROCPANEL_TIMERS_STATUS = 9,
        MAINPROC_TIMERS_WORK_1 = 10,
        MAINPROC_TIMERS_WORK_2 = 11,
        MAINPROC_TIMERS_WORK_3 = 12,
        MAX_MAINPROC_TIMERS = 13
    };

    enum
    {
        MAIN_INIT = 0,
        MAIN_INPUT = 1,
        MAIN_INBOUND = 2,
        MAIN_NETWORK = 3,
        MAIN_SELECT = 4,
        MAIN_PANEL = 5,
        MAIN_MENU = 6,
        MAIN_OUTBOUND = 7,
        MAIN_ROUTER_INTERFACE = 8,
        MAIN_RESTART = 9,
        MAX_MAIN_STATES = 10
    };

    extern volatile sig_atomic_t runFlag;
    extern int canFD;
    extern int overrideUserSwitch;
    extern int panelRefreshRequired;
    extern int globalFrontPanelType;
    extern char globalPanelModel[ZEBQJ_TEXT_32];
    extern char globalPanelVersion[ZEBQJ_TEXT_32];
    extern uint16_t globalPanelReprogrammed;
    extern uint32_t globalDebugLevel_1;
    extern uint32_t globalOneshots;
    extern uint32_t mainProcTimerStart[MAX_MAINPROC_TIMERS];
    extern uint32_t mainProcTimerStop[MAX_MAINPROC_TIMERS];
    extern uint32_t mainProcTimerMax[MAX_MAINPROC_TIMERS];
    extern uint16_t mainProcTimersDisplay;
    extern uint16_t mainProcTimersClear;
    extern char globalFrontPanelMesg[ZEBQJ_FRONT_PANEL_MESG_SIZE];
    extern char globalPanelPlatformName[ZEBQJ_TEXT_32];

    void InitVariables(void);
    void GlobalDataInitialize(void);
    int ProcessCommandLineArgs(int argc, char** argv);
    void MainProcTimersDisplayThem(void);

    void PanelRefreshRequiredSet(void);
    void PanelShutdownWithReset(void);
    void FataLErrorMessage(int type);
    void ShutdownMessage(int type);
    void ReprogramMessage(int type);
    void HardwareReset(void);
    void Shutdown(void);
    /* SIGTERM and SIGINT ask the main loop to stop; a broken pipe is ignored. */
    void ZEBQJ_SignalsInstall(void);

    /* One step of the main loop from the given state, collecting the busy
 * stages; the next state, or -1 to end the program. */
    int ZEBQJ_StateStep(int state, uint16_t* busy);

    /* The whole program: start-up, then the main loop until shutdown. */
    int ZEBQJ_Main(int argc, char** argv);

#ifdef __cplusplus
}
#endif

#endif
