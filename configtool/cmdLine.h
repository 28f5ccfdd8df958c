/*
 * Operation numbers, and the one shared cmdLine through which ProcessCommandLineArgs passes its
 * result to the rest of the program.
 */
#ifndef CMD_LINE_H
#define CMD_LINE_H

/* zebqjConfig's command line: the operation word, its arguments, the
 * settings words that act at once, and the modifiers. */

#include <stdint.h>

/* The numbers are positions in operationWords, so they run from 0 without a gap and OPERATION_MAX
   stays one past the last. */
enum cmdLineOpTokens
{
    OPERATION_NONE = 0,
    OPERATION_PROGRAM_TOKEN = 1,
    OPERATION_DISPLAY_TOKEN = 2,
    OPERATION_GENFILE_TOKEN = 3,
    OPERATION_COMPARE_TOKEN = 4,
    OPERATION_ERASE_TOKEN = 5,
    OPERATION_STATUS_TOKEN = 6,
    OPERATION_NVCLEAR_TOKEN = 7,
    OPERATION_FLASHTOP_SAVE_TOKEN = 8,
    OPERATION_FLASHTOP_DISPLAY_TOKEN = 9,
    OPERATION_FLASHTOP_PROGRAM_TOKEN = 10,
    OPERATION_DISPLAY_CONFIG_TOKEN = 11,
    OPERATION_PANELNAME_TOKEN = 12,
    OPERATION_SYSLOG_TARGET_TOKEN = 13,
    OPERATION_DEBUG_CONTROL = 14,
    OPERATION_TOC_DISPLAY = 15,
    OPERATION_DEST_CLEAR = 16,
    OPERATION_CONTROLLER_IP = 17,
    OPERATION_CONTROLLER_COMMTYPE = 18,
    OPERATION_FRONT_PANEL_TYPE = 19,
    OPERATION_BPS_LVL_RESET_MASK = 20,
    OPERATION_DEST_NAME_LOCATION_NONE = 21,
    OPERATION_FRONT_PANEL_CONTRAST = 22,
    OPERATION_FRONT_PANEL_INTENSITY = 23,
    OPERATION_MENU_TIMEOUT = 24,
    OPERATION_KEL_CUSTOM = 25,
    OPERATION_MAX = 26
};

/* Lies outside operationWords, so it must not be used as an index. */
#define OPERATION_UNKNOWN 0xFFFFu
#define CMD_LINE_FILE_NAME_SIZE 120

typedef struct
{
    uint16_t operation;
    char fileName[CMD_LINE_FILE_NAME_SIZE];
    int16_t sendPipeCommands;
    /* Holds a number from the command line only while sendPipeCommands is 1. */
    int sendPipeNumber;
    int16_t flashErase;
    int16_t displayFlashInventory;
} COMMAND_LINE_INFO;

extern COMMAND_LINE_INFO cmdLine;

uint16_t EncodeOperationName(const char* word);
/* 0 when text is a full dotted address, else -1 with parts possibly half written. */
int EncodeIPAddress(const char* text, int parts[4]);
int ProcessCommandLineArgs(int argc, char** argv);
void Usage(void);

#endif
