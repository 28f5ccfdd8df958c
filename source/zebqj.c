/*
 * Runs the panel program from start-up to exit as one polling loop over a small state machine.
 * ZEBQJ_Main prepares process state and the bus, then feeds a state number through ZEBQJ_StateStep
 * until runFlag drops or a step returns a negative state. A normal pass goes select, router,
 * inbound with panel, menu, outbound and back to select; stages that found work set a bit in a
 * busy mask, which decides how long the next select waits. A restart tears the menu, router and
 * panel layers down and rebuilds them through the init block that the first start uses. Outside
 * requests arrive as flags that the loop polls, so they take effect between steps.
 */
#include "zebqj.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "canInterface.h"
#include "canfcns_ZEB-QJ.h"
#include "deviceData.h"
#include "flashdata.h"
#include "hardwareInterface.h"
#include "menuManager.h"
#include "panel.h"
#include "panelBackgroundNetworkConfiguration.h"
#include "panelBackgroundSystemStatus.h"
#include "panelConfig.h"
#include "routerInterface.h"
#include "socketSet.h"
#include "zebqj-panelHandler.h"

#define ZEBQJ_VERSION_MAJOR 1
#define ZEBQJ_VERSION_TEXT "07.01W"
#define ZEBQJ_VERSION_BUILD 1
#define ZEBQJ_CLOCK_TEST_MS 85
#define ZEBQJ_BUSY_WAIT_US 20
#define ZEBQJ_IDLE_WAIT_US 10000
#define ZEBQJ_MESSAGE_WAIT_S 2
#define ZEBQJ_FATAL_WAIT_S 5
#define ZEBQJ_FATAL_COLOR 1
#define ZEBQJ_SHUTDOWN_COLOR 6
#define ZEBQJ_REPROGRAM_COLOR 22
#define ZEBQJ_BUSY_ROUTER 1
#define ZEBQJ_BUSY_PANEL 2
#define ZEBQJ_BUSY_MENU 4
#define ZEBQJ_BUSY_OUTBOUND 8
#define ZEBQJ_EXIT_NO_BUS 2

/* 1 keeps the loop running, 0 asks for a plain stop and -1 for a stop with hard reset. The signal
   handler writes it, hence volatile sig_atomic_t. */
volatile sig_atomic_t runFlag;
int canFD = -1;
int overrideUserSwitch;
int panelRefreshRequired;
/* -1 means no type was given on the command line. GlobalDataInitialize leaves it alone, so a
   chosen type still applies after a restart. */
int globalFrontPanelType = -1;
char globalPanelModel[ZEBQJ_TEXT_32];
char globalPanelVersion[ZEBQJ_TEXT_32];
uint16_t globalPanelReprogrammed;
uint32_t globalDebugLevel_1;
uint32_t globalOneshots;
uint32_t mainProcTimerStart[MAX_MAINPROC_TIMERS];
uint32_t mainProcTimerStop[MAX_MAINPROC_TIMERS];
uint32_t mainProcTimerMax[MAX_MAINPROC_TIMERS];
uint16_t mainProcTimersDisplay;
uint16_t mainProcTimersClear;
char globalFrontPanelMesg[ZEBQJ_FRONT_PANEL_MESG_SIZE];
char globalPanelPlatformName[ZEBQJ_TEXT_32];

/* Set before any teardown begins, so a nested call to Shutdown returns at once instead of closing
   things twice. */
static int shutdownStarted;

/* nanosleep writes the unslept rest back into pause, so a wait cut short by a signal resumes with
   the remainder instead of starting over. 85 ms becomes 0 s and 85000000 ns; 2000 ms becomes 2 s
   and 0 ns. */
static void ZEBQJSleepMs(long milliseconds)
{
    struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR)
    {
    }
}

/* ---- process state ---- */

void InitVariables(void)
{
    runFlag = 1;
    canFD = -1;
    overrideUserSwitch = 0;
    InitializeSelects();
}

/* Runs at first start and again on each restart. runFlag, canFD and the panel type are not touched
   here, because they must outlive a restart. */
void GlobalDataInitialize(void)
{
    snprintf(globalPanelModel, sizeof globalPanelModel, "%s", "ZEB-QJ32");
    snprintf(globalPanelVersion, sizeof globalPanelVersion, "%s", "1.07.01W");
    globalPanelReprogrammed = 0;
    globalDebugLevel_1 = 0;
    globalOneshots = 0;
    memset(mainProcTimerStart, 0, sizeof mainProcTimerStart);
    memset(mainProcTimerStop, 0, sizeof mainProcTimerStop);
    memset(mainProcTimerMax, 0, sizeof mainProcTimerMax);
    mainProcTimersDisplay = 0;
    mainProcTimersClear = 0;
    snprintf(globalFrontPanelMesg, sizeof globalFrontPanelMesg, "%s", "THIS  IS THEFRONT PANEL MESSAGE");
}

/* Echoes the arguments to stdout and to a debug file that is emptied on each start. If the file
   cannot be opened the program ends with status 1, before the bus has been started. */
static void ZEBQJArgumentsRecord(int argc, char** argv)
{
    FILE* debugFile = fopen(ZEBQJ_DEBUG_FILE, "w+");
    if (debugFile == NULL)
    {
        printf("Error opening [dbgFile.txt], abort errno %d\n", errno);
        perror("fopen()");
        exit(1);
    }
    for (int i = 0; i < argc; i++)
    {
        printf("%s:ARGV[%d] = %s\n", ZEBQJ_PROGRAM_NAME, i, argv[i]);
        fprintf(debugFile, "%s:ARGV[%d] = %s\n", ZEBQJ_PROGRAM_NAME, i, argv[i]);
    }
    fclose(debugFile);
}

int ProcessCommandLineArgs(int argc, char** argv)
{
    ZEBQJArgumentsRecord(argc, argv);
    for (int i = 0; i < argc; i++)
    {
        /* Guards the argv[++i] below: an option that needs a value but stands last matches no
           branch and is ignored, as unknown words are. */
        int hasValue = i + 1 < argc;
        if (strcmp(argv[i], "-debug") == 0 && hasValue)
        {
            /* The value is read as hexadecimal, so "-debug 1F" gives 31; text without hex digits
               gives 0. */
            globalDebugLevel_1 = (uint32_t)strtoul(argv[++i], NULL, 16);
            printf("PCLA() Setting Debug level to [%x]\n", globalDebugLevel_1);
        }
        else if (strcmp(argv[i], "-display") == 0)
        {
            globalOneshots |= 1u;
            printf("PCLA() Oneshots now set to to [%x]\n", globalOneshots);
        }
        else if (strcmp(argv[i], "/o") == 0)
        {
            overrideUserSwitch = 1;
            printf("PCLA() overrideUserSwitch set \n");
        }
        else if (strcmp(argv[i], "-paneltype") == 0 && hasValue)
        {
            long type = strtol(argv[++i], NULL, 10);
            /* Values outside 1 to 3 keep the earlier setting. Text that is not a number reads as 0
               and is refused the same way. */
            if (type >= 1 && type <= 3)
            {
                globalFrontPanelType = (int)type;
            }
            printf("PCLA() Setting panelType to %d\n", globalFrontPanelType);
        }
    }
    return 0;
}

void MainProcTimersDisplayThem(void)
{
    /* Indexed by mainProcTimerType, so the order must follow that enum, and a new timer needs a
       text here or printf would get a null format. */
    static const char* const formats[MAX_MAINPROC_TIMERS] = {
        "mainPROC(ROUTER)       %4d\n",   "mainPROC(CAN-IN)       %4d\n", "mainPROC(CAN-OUT)      %4d\n",
        "mainPROC(PANEL)        %4d\n",   "mainPROC(PANEL_2)      %4d\n", "mainPROC(MENU)         %4d\n\n",
        "mainPROC(PPAN-KYPRS)   %4d\n",   "mainPROC(PPAN-BKGRN)   %4d\n", "mainPROC(PPAN-RTRCHNG) %4d\n",
        "mainPROC(PPAN_STATUS)  %4d\n\n", "mainPROC(PPAN_WORK-1)  %4d\n", "mainPROC(PPAN_WORK-2)  %4d\n",
        "mainPROC(PPAN_WORK-3)  %4d\n"};
    for (int timer = 0; timer < MAX_MAINPROC_TIMERS; timer++)
    {
        printf(formats[timer], (int)mainProcTimerMax[timer]);
    }
}

/* ---- operations for other modules ---- */

void PanelRefreshRequiredSet(void)
{
    /* Only marks the request; the next panel step does the forced update, and several requests
       before then end in a single one. */
    panelRefreshRequired = 1;
}

void PanelShutdownWithReset(void)
{
    /* The loop sees the negative value before its next step and calls Shutdown, which takes it as
       the order for a hard reset. */
    runFlag = -1;
}

/* Shows the text on the panel and on stdout, then blocks for 2 seconds. It does not end the
   program, so a caller that cannot go on must exit itself, as ZEBQJMenuDataBuild does. */
void FataLErrorMessage(int type)
{
    const char* text;
    switch (type)
    {
    case 2:
        text = "FATAL ERROR FLASH ENCODING ERROR";
        break;
    case 3:
        text = "FATAL ERROR FLASH VERSION";
        break;
    case 4:
        text = "FATAL PROGRAMMING ERROR ";
        break;
    default:
        text = "FATAL ERROR UNKNOWN";
        break;
    }
    ZEBQJ_CANFrontPanelMsg(text, ZEBQJ_FATAL_COLOR, 1);
    printf("%s\n", text);
    ZEBQJSleepMs(ZEBQJ_MESSAGE_WAIT_S * 1000);
}

void ShutdownMessage(int type)
{
    (void)type;
    ZEBQJ_CANFrontPanelMsg("SOFTWARE SHUTDOWN", ZEBQJ_SHUTDOWN_COLOR, 0);
}

void ReprogramMessage(int type)
{
    (void)type;
    ZEBQJ_CANFrontPanelMsg("REPROGRAMMING  PANEL", ZEBQJ_REPROGRAM_COLOR, 1);
    ZEBQJSleepMs(ZEBQJ_MESSAGE_WAIT_S * 1000);
}

void HardwareReset(void) {}

/* The bus server runs even though no bus device is attached, so the panel
 * is told and the server closed whenever it is open. */
void Shutdown(void)
{
    if (shutdownStarted)
    {
        return;
    }
    shutdownStarted = 1;
    printf("%s:Shutdown()\n", ZEBQJ_PROGRAM_NAME);
    if (canFD > 0 || CANServerIsOpen())
    {
        ShutdownMessage(0);
        /* The server can be open while canFD holds no descriptor, so taking it out of the select
           set needs its own test. */
        if (canFD > 0)
        {
            RemoveFromSelectsRead(canFD);
        }
        CANShutdown();
    }
    ROUTER_Shutdown();
    if (runFlag < 0)
    {
        printf("Shutdown() Doing Hard Reset\n");
        ZEBQJSleepMs(ZEBQJ_MESSAGE_WAIT_S * 1000);
        HardwareReset();
    }
    fflush(stdout);
    /* Ends the process with status 1 for requested stops as well as failures, so on the first call
       nothing after the call in the caller runs. */
    exit(1);
}

/* ---- start-up ---- */

/* A stop request must not turn a hard reset already asked for (runFlag -1)
 * into a plain stop. */
static void ZEBQJStopRequested(int signalNumber)
{
    (void)signalNumber;
    if (runFlag > 0)
    {
        runFlag = 0;
    }
}

/* SIGTERM and SIGINT end the loop through Shutdown; a peer that vanished
 * must not kill the program in the middle of a send. */
void ZEBQJ_SignalsInstall(void)
{
    static const int stopSignals[] = {SIGTERM, SIGINT};
    /* The remaining fields are zero, so SA_RESTART is not set and a signal interrupts a blocking
       wait. ZEBQJSleepMs copes by continuing on EINTR. */
    struct sigaction stop = {.sa_handler = ZEBQJStopRequested};
    for (size_t i = 0; i < sizeof stopSignals / sizeof stopSignals[0]; i++)
    {
        sigaction(stopSignals[i], &stop, NULL);
    }
    signal(SIGPIPE, SIG_IGN);
}

/* Measures a sleep of known length and prints it in both units, about 85000 and 85 or somewhat
   more; nothing acts on the result. */
static void ZEBQJClockSelfTest(void)
{
    uint32_t microseconds = 0;
    uint32_t milliseconds = 0;
    GetCurrentMicroseconds(CLOCK_OP_RESET_MICROSECONDS, NULL);
    ZEBQJSleepMs(ZEBQJ_CLOCK_TEST_MS);
    GetCurrentMicroseconds(CLOCK_OP_MICROSECONDS, &microseconds);
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &milliseconds);
    printf("Delta uSecs is %ld\n", (long)microseconds);
    printf("Delta mSecs is %ld\n", (long)milliseconds);
}

static void ZEBQJStartup(int argc, char** argv)
{
    /* Line buffering makes each line appear at once even when stdout is a pipe or a file. */
    setvbuf(stdout, NULL, _IOLBF, 0);
    printf("ZEBQJ-WIN Version %d.%s#%d\n", ZEBQJ_VERSION_MAJOR, ZEBQJ_VERSION_TEXT, ZEBQJ_VERSION_BUILD);
    printf("Running on Windows \n");
    ZEBQJClockSelfTest();
    InitVariables();
    GlobalDataInitialize();
    ZEBQJ_SignalsInstall();
    /* Must follow InitVariables and GlobalDataInitialize, which would otherwise wipe the override
       switch, debug level and one-shot bits set here. */
    ProcessCommandLineArgs(argc, argv);
    canFD = CANInit();
    /* A panel without its bus cannot be used; the bus server said why. */
    if (!CANServerIsOpen())
    {
        exit(ZEBQJ_EXIT_NO_BUS);
    }
    snprintf(globalPanelPlatformName, sizeof globalPanelPlatformName, "%s", "LINUX_QJ32");
    printf("%s\n", globalPanelPlatformName);
    printf("###\n###\n### START MAIN PANEL CODE\n###\n###\n");
}

static void ZEBQJMarker(int step)
{
    printf("###DBG_RESTART (%d)\n", step);
}

/* Arrays are allocated first, then one of three paths follows: data that fails verification is
   replaced by the default menu, data that loads with result 1 is used, and any other result ends
   the program after waits of 5 and 2 seconds. */
static void ZEBQJMenuDataBuild(void)
{
    int rc;
    MenuDataArraysAllocate();
    if (MenuDataVerify() != 0)
    {
        MenuDataDefaultMenuBuild();
        return;
    }
    rc = MenuDataInit();
    if (rc != 1)
    {
        printf("MenuDataInit returned Fatal Error %d, exiting\n", rc);
        ZEBQJSleepMs(ZEBQJ_FATAL_WAIT_S * 1000);
        FataLErrorMessage(2);
        exit(1);
    }
}

/* Everything a start or restart builds; 0, or -1 when the router interface
 * cannot start. */
static int ZEBQJInitBlock(void)
{
    uint16_t buttonCount;
    ZEBQJMarker(6);
    PnlBgrndSystemStatusInit();
    PnlBgrndNetworkConfigurationStartup();
    ZEBQJMarker(7);
    PanelConfig_ReadDataStructure();
    ZEBQJMarker(8);
    FlashReadConfig(0);
    ZEBQJMarker(9);
    ROUTER_InitCommsFromFlash();
    /* Applied after the panel configuration is read, so a type from the command line is the later
       of the two. */
    if (globalFrontPanelType != -1)
    {
        PanelConfig_SetFrontPanelType((uint32_t)globalFrontPanelType, 0);
    }
    ZEBQJMarker(10);
    ZEBQJMenuDataBuild();
    ZEBQJMarker(11);
    /* One count goes to both the menu manager and the panel engine, so they agree on the number of
       keys. */
    buttonCount = PhysicalButtonCountGet();
    if (MenuManagerInit(buttonCount) != 0)
    {
        Shutdown();
    }
    ZEBQJMarker(12);
    PANELInit(buttonCount);
    ZEBQJMarker(13);
    /* The -1 travels through ZEBQJ_StateStep and ends the loop in ZEBQJ_Main. */
    if (ROUTER_Init() < 0)
    {
        printf("%s: ERROR init ROUTER\n", ZEBQJ_PROGRAM_NAME);
        return -1;
    }
    ZEBQJMarker(14);
    CANModulesProbe();
    /* Drops refresh requests raised during the build, so the first panel step does not repeat the
       work for them. */
    panelRefreshRequired = 0;
    return 0;
}

/* Undoes what ZEBQJInitBlock built but leaves the bus open. The init block must follow directly,
   as MAIN_RESTART arranges, before any other stage runs. */
static void ZEBQJRestart(void)
{
    printf("###\n###\n### Doing Panel Restart\n###\n###\n");
    /* The return to the home menu comes first, while the menu data and the panel engine have not
       yet been shut down. */
    PANEL_MenuOperationHome(1);
    ZEBQJMarker(1);
    MenuDataShutdown();
    ZEBQJMarker(2);
    ROUTER_Shutdown();
    ZEBQJMarker(3);
    MenuManagerShutdown();
    ZEBQJMarker(4);
    PANELShutdown();
    ZEBQJMarker(5);
    GlobalDataInitialize();
}

/* ---- main loop ---- */

static uint32_t ZEBQJMicrosecondsNow(void)
{
    uint32_t now = 0;
    GetCurrentMicroseconds(CLOCK_OP_MICROSECONDS, &now);
    return now;
}

static void ZEBQJTimerStart(int timer)
{
    mainProcTimerStart[timer] = ZEBQJMicrosecondsNow();
}

static void ZEBQJTimerStop(int timer)
{
    mainProcTimerStop[timer] = ZEBQJMicrosecondsNow();
}

static void ZEBQJTimersUpdate(void)
{
    for (int timer = 0; timer < MAX_MAINPROC_TIMERS; timer++)
    {
        /* ElapsedTime24 allows for the clock wrapping at 24 bits: start 0xFFFF00 and stop 100 give
           356. Timers that never ran hold two zeros and give 0. */
        uint32_t elapsed = ElapsedTime24(mainProcTimerStop[timer], mainProcTimerStart[timer]);
        if (elapsed > mainProcTimerMax[timer])
        {
            mainProcTimerMax[timer] = elapsed;
        }
    }
    if (mainProcTimersDisplay)
    {
        mainProcTimersDisplay = 0;
        MainProcTimersDisplayThem();
    }
    /* Handled after the display request, so setting both flags prints the maxima once and then
       zeroes them. */
    if (mainProcTimersClear)
    {
        mainProcTimersClear = 0;
        memset(mainProcTimerStart, 0, sizeof mainProcTimerStart);
        memset(mainProcTimerStop, 0, sizeof mainProcTimerStop);
        memset(mainProcTimerMax, 0, sizeof mainProcTimerMax);
    }
}

static int ZEBQJRouterStep(uint16_t* busy)
{
    int next = MAIN_INBOUND;
    ZEBQJTimerStart(MAINPROC_TIMERS_ROUTER);
    if (ROUTER_Process() != 0)
    {
        *busy |= ZEBQJ_BUSY_ROUTER;
    }
    /* The restart takes the place of the inbound, panel, menu and outbound stages of this pass.
       The flag is cleared first, so one request causes one restart. */
    if (globalPanelReprogrammed)
    {
        globalPanelReprogrammed = 0;
        next = MAIN_RESTART;
    }
    ZEBQJTimerStop(MAINPROC_TIMERS_ROUTER);
    return next;
}

/* Has no busy mask to set, so inbound traffic by itself does not shorten the next wait. */
static void ZEBQJInboundStep(void)
{
    ZEBQJTimerStart(MAINPROC_TIMERS_CAN_INB);
    CANProcess();
    HandleButtonPressCommands();
    HandleMaintCommands();
    ZEBQJTimerStop(MAINPROC_TIMERS_CAN_INB);
}

static void ZEBQJPanelStep(uint16_t* busy)
{
    ZEBQJTimerStart(MAINPROC_TIMERS_PANEL);
    /* Both panel timers share one start: the first covers the refresh alone, the second the
       refresh plus the engine. A refresh of 300 and an engine run of 700 microseconds give 300 and
       1000. */
    mainProcTimerStart[MAINPROC_TIMERS_PANEL_2] = mainProcTimerStart[MAINPROC_TIMERS_PANEL];
    if (panelRefreshRequired)
    {
        /* Cleared before the update, so a request raised while it runs is kept for the next pass. */
        panelRefreshRequired = 0;
        MenuManagerHwUpdate(1);
    }
    ZEBQJTimerStop(MAINPROC_TIMERS_PANEL);
    /* Work the engine left for its next pass (the drawing of a menu a key
     * just loaded, a second queued key) counts as busy, or that pass would
     * wait the idle 10 ms first. */
    if (PANELProcess() != 0 || PANELWorkPending())
    {
        *busy |= ZEBQJ_BUSY_PANEL;
    }
    ZEBQJTimerStop(MAINPROC_TIMERS_PANEL_2);
}

static void ZEBQJMenuStep(uint16_t* busy)
{
    ZEBQJTimerStart(MAINPROC_TIMERS_MENU);
    if (MenuManagerHwUpdate(0) != 0)
    {
        *busy |= ZEBQJ_BUSY_MENU;
    }
    ZEBQJTimerStop(MAINPROC_TIMERS_MENU);
}

static void ZEBQJOutboundStep(uint16_t* busy)
{
    ZEBQJTimerStart(MAINPROC_TIMERS_CAN_OUTB);
    if (CANHwUpdateMachine() != 0)
    {
        *busy |= ZEBQJ_BUSY_OUTBOUND;
    }
    ZEBQJTimerStop(MAINPROC_TIMERS_CAN_OUTB);
}

int ZEBQJ_StateStep(int state, uint16_t* busy)
{
    switch (state)
    {
    case MAIN_INIT:
        return ZEBQJInitBlock() < 0 ? -1 : MAIN_SELECT;
    case MAIN_SELECT:
        ZEBQJTimersUpdate();
        /* The mask still describes the pass just finished, so it must be read before it is
           cleared. A value of 5, router and menu, waits 20 microseconds; 0 waits 10000. */
        WaitOnSelects(*busy ? ZEBQJ_BUSY_WAIT_US : ZEBQJ_IDLE_WAIT_US, 0);
        *busy = 0;
        return MAIN_ROUTER_INTERFACE;
    case MAIN_ROUTER_INTERFACE:
        return ZEBQJRouterStep(busy);
    case MAIN_INBOUND:
        ZEBQJInboundStep();
        /* Running the panel step right after the inbound handlers lets a key act in the pass that
           received it. */
        ZEBQJPanelStep(busy);
        return MAIN_MENU;
    case MAIN_PANEL:
        ZEBQJPanelStep(busy);
        return MAIN_MENU;
    case MAIN_MENU:
        ZEBQJMenuStep(busy);
        return MAIN_OUTBOUND;
    case MAIN_OUTBOUND:
        ZEBQJOutboundStep(busy);
        return MAIN_SELECT;
    case MAIN_RESTART:
        ZEBQJRestart();
        return ZEBQJInitBlock() < 0 ? -1 : MAIN_SELECT;
    default:
        printf("ILLEGAL STATE FOR MAIN STATE MACHINE\n");
        return state;
    }
}

int ZEBQJ_Main(int argc, char** argv)
{
    int state = MAIN_INIT;
    uint16_t busy = 0;
    ZEBQJStartup(argc, argv);
    while (state >= 0)
    {
        /* Tested before each step, so a stop request never cuts a stage short. */
        if (runFlag <= 0)
        {
            printf("###\n###\n### MAIN PANEL CODE EXITING\n###\n###\n");
            Shutdown();
        }
        state = ZEBQJ_StateStep(state, &busy);
    }
    /* Reached only when the init block fails; a requested stop leaves through exit in Shutdown. */
    return -1;
}
