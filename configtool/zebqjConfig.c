/*
 * Runs one command-line operation on the flash data: main loads the settings, parses the
 * arguments, hands the command to PerformCommand and turns its result into the exit status.
 * InitVariables must run before a command, because it sets runFlag to 1 and fills
 * globalFlashBasePtr, which the display path reads. zcProgram and zcTopFileResult reduce the
 * differing library results to 0 or -1, the only distinction main needs.
 */
#include "zebqjConfig.h"

#include "cmdLine.h"
#include "configDisplay.h"
#include "configReader.h"
#include "flashdata.h"
#include "hardwareInterface.h"
#include "panelConfig.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

volatile sig_atomic_t runFlag;
uint32_t debugLevel;
FLASH_STRUCT_ENCODING_DATA* globalFlashBasePtr;

/* Only stores to a sig_atomic_t, one of the few things a signal handler may portably do. */
static void zcStopRequested(int signalNumber)
{
    (void)signalNumber;
    runFlag = 0;
}

/* SIGTERM and SIGINT end a run through its normal path: a text being read is
 * abandoned and no flash file is written. */
static void zcInstallSignalHandlers(void)
{
    struct sigaction action;
    /* Zeroed flags leave SA_RESTART off, so a blocking read can fail with EINTR instead of
       resuming silently after the signal. */
    memset(&action, 0, sizeof action);
    action.sa_handler = zcStopRequested;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGINT, &action, NULL);
}

static void InitVariables(void)
{
    printf("XXX 1\n");
    runFlag = 1;
    printf("XXX 2\n");
    PanelConfig_ReadDataStructure();
    FlashReadConfig(0);
    /* Asked for after FlashReadConfig has run; zcDisplay shows nothing when this is NULL. */
    globalFlashBasePtr = FlashEcodingBasePtrGet();
    printf("XXX 3\n");
}

static void zcShutdown(void)
{
    static int shutdownCount;
    printf("\n###\n### %s:Shutdown(1) \n###\n", ZEBQJ_CFG_NAME);
    if (shutdownCount++ == 0)
        printf("\n###\n### %s:Shutdown(2) \n###\n", ZEBQJ_CFG_NAME);
}

/* Any result from 0 up is success here, unlike zcTopFileResult: a 3 gives 0 here but -1 there. */
static int zcProgram(const char* fileName)
{
    int result = ProgramFileIntoFlash(fileName);
    if (result >= 0)
        return 0;
    printf("ZebCFG:Error programming flash rc %d\n", result);
    return -1;
}

static int zcDisplay(const COMMAND_LINE_INFO* command)
{
    if (globalFlashBasePtr == NULL)
        return -1;
    if (command->displayFlashInventory)
        DisplayFlashInventory(globalFlashBasePtr);
    DisplayEncodingByInventory(globalFlashBasePtr);
    return 0;
}

static int zcTopFileResult(const char* what, int result)
{
    if (result == 0)
        return 0;
    printf("ZebCFG:Error %s top flash file rc %d\n", what, result);
    return -1;
}

/* A negative result makes main exit with 1. For the two top flash operations an empty file name
   counts as success with nothing done. */
int PerformCommand(const COMMAND_LINE_INFO* command)
{
    switch (command->operation)
    {
    case OPERATION_PROGRAM_TOKEN:
        return zcProgram(command->fileName);
    case OPERATION_DISPLAY_TOKEN:
        zcDisplay(command);
        return 0;
    case OPERATION_STATUS_TOKEN:
        DisplayStatus();
        return 0;
    case OPERATION_FLASHTOP_SAVE_TOKEN:
        return command->fileName[0] ? zcTopFileResult("saving", PanelConfig_FileWrite(command->fileName)) : 0;
    case OPERATION_FLASHTOP_PROGRAM_TOKEN:
        return command->fileName[0] ? zcTopFileResult("programming", PanelConfig_FileReadAndProgram(command->fileName))
                                    : 0;
    default:
        return 0;
    }
}

int main(int argc, char** argv)
{
    uint32_t started;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &started);
    zcInstallSignalHandlers();
    /* The usage text alone leaves the working folder as it was: loading the
     * settings would write their defaults there. */
    if (argc > 1)
        InitVariables();
    /* Registered before the arguments are parsed, so the shutdown banner also appears when main
       returns early. */
    atexit(zcShutdown);
    if (ProcessCommandLineArgs(argc, argv) < 0)
        return 0;
    int exitCode = 0;
    int result = PerformCommand(&cmdLine);
    if (result < 0)
    {
        printf("ZebCfg(Main) Exiting with Error %d\n", result);
        exitCode = 1;
    }
    uint32_t finished;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &finished);
    printf("Time to re-program was %d mSecs\n", (int)ElapsedTime24(finished, started));
    printf("\n###\n### ZebCfg() exiting with status %d\n###\n", exitCode);
    return exitCode;
}
