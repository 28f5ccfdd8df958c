/*
 * Turns the program's arguments into stored settings and into a request that the rest of the
 * program reads from cmdLine. ProcessCommandLineArgs looks the first word up in operationWords,
 * lets clActOnWord handle it, and then scans the arguments for modifiers. Words for a single
 * setting call the panel configuration setters during the parse, while words that name a file only
 * leave the operation number and file name behind. Because the word is handled before the scan, a
 * modifier on the same line is not yet in force when a setting is stored.
 */
#include "cmdLine.h"

#include "hardwareInterface.h"
#include "panelConfig.h"
#include "zebqjConfig.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

COMMAND_LINE_INFO cmdLine;

#define FLASH_DEFAULT_ADDRESS 0x720000

/* The position of a word is its operation number: "ipsc" is entry 17, OPERATION_CONTROLLER_IP. A
   number added to the enum without its word here would leave a null pointer, which
   EncodeOperationName hands to strcmp. */
static const char* const operationWords[OPERATION_MAX] = {
    "",
    "program",
    "display",
    "genfile",
    "compare",
    "erase",
    "status",
    "nvclear",
    "flashtopsave",
    "flashtopdisplay",
    "flashtopprogram",
    "displayconfig",
    "panelname",
    "syslogname",
    "debug",
    "tocdisplay",
    "destclr",
    "ipsc",
    "commtype",
    "paneltype",
    "bpslevelresetmask",
    "destnamelocation",
    "frontpanelcontrast",
    "frontpanelintensity",
    "menutimeout",
    "kelcustom",
};

/* Compares whole words with case, so "Program" is unknown. The search begins at 1, past the empty
   entry 0, so an empty argument is unknown too instead of matching OPERATION_NONE. */
uint16_t EncodeOperationName(const char* word)
{
    for (uint16_t token = OPERATION_PROGRAM_TOKEN; token < OPERATION_MAX; token++)
        if (strcmp(word, operationWords[token]) == 0)
            return token;
    return OPERATION_UNKNOWN;
}

/* One part of a dotted address: decimal digits only, 0 to 255. */
static const char* clAddressPart(const char* text, int* part)
{
    int value = 0;
    int digits = 0;
    /* Stopping once value passes 255 keeps a long run of digits from overflowing int, as value is
       at most 2559 here. "256" ends the loop at 256 and gives NULL, while "007" gives 7. */
    while (isdigit((unsigned char)*text) && value <= 255)
    {
        value = value * 10 + (*text++ - '0');
        digits++;
    }
    *part = value;
    return digits > 0 && value <= 255 ? text : NULL;
}

int EncodeIPAddress(const char* text, int parts[4])
{
    for (int i = 0; i < 4; i++)
    {
        text = clAddressPart(text, &parts[i]);
        if (text == NULL)
            return -1;
        if (i < 3 && *text++ != '.')
            return -1;
    }
    return *text == '\0' ? 0 : -1;
}

static void clControllerAddress(const char* text)
{
    int parts[4];
    if (EncodeIPAddress(text, parts) != 0)
        return;
    char address[32];
    snprintf(address, sizeof address, "%03d.%03d.%03d.%03d", parts[0], parts[1], parts[2], parts[3]);
    PanelConfig_SetControllerIPAddress(address, 0);
    /* A new address also puts the port back to the default, so a different port has to be set
       after the address. */
    PanelConfig_SetControllerIPPort(PANEL_DEFAULT_CONTROLLER_PORT, 1);
}

static void clCommType(const char* text)
{
    if (strstr(text, "loma"))
        PanelConfig_SetRouterConfigType(ROUTER_COMTYPE_LOMA, 1);
    else if (strstr(text, "tov3"))
        PanelConfig_SetRouterConfigType(ROUTER_COMTYPE_TOV3, 1);
    else
        printf("Error comm type [%s] is not valid\n", text);
}

static void clPanelType(const char* text)
{
    static const char* const models[] = {"", "ZEB-QJ32", "ZEB-QJ80", "ZEB-QJ16"};
    int type = TextToInt(text);
    printf("###DBG CFG Set paneltype %d\n", type);
    if (type < 1 || type > 3)
    {
        printf("Unknown Panel type %d, Command Ignored\n", type);
        return;
    }
    /* The identity text is built from the model name and replaces the one clPanelName stores, so
       panelname has to be run after paneltype for its text to stay there. */
    char lomaId[PANEL_LOMA_ID_WIDTH + 1];
    PanelConfig_FormatIdentity(lomaId, models[type]);
    PanelConfig_SetPanelModelText(models[type], 0);
    PanelConfig_SetPanelLomaID(lomaId, 0);
    PanelConfig_SetFrontPanelType((uint32_t)type, 1);
}

/* argv[2] is known to exist, as clActOnWord asks for argc above 2, but argv[3] has to be checked
   here. The words match in lower case only. */
static void clMenuTimeout(int argc, char** argv)
{
    const char* word = argv[2];
    if (strcmp(word, "off") == 0)
    {
        PanelConfig_SetMenuAutoTimeoutTimer(0, 1);
    }
    else if (strcmp(word, "timer") == 0)
    {
        if (argc > 3)
            PanelConfig_SetMenuAutoTimeoutTimer((uint32_t)TextToInt(argv[3]), 1);
        else
            printf("No time value supplied\n");
    }
    else if (strcmp(word, "action") == 0 && argc > 3)
    {
        if (strcmp(argv[3], "home") == 0)
            PanelConfig_SetMenuAutoTimeoutAction(1, 1);
        else if (strcmp(argv[3], "disabledest") == 0)
            PanelConfig_SetMenuAutoTimeoutAction(2, 1);
        else
            printf("Unknown action type [%s]\n", argv[3]);
    }
}

typedef int (*NUMBER_SETTER)(uint32_t value, uint16_t writeThrough);

/* One row for a setting that is a plain number. trace is used as a printf format with one int
   argument, so it must hold exactly one %d and no other conversion. */
typedef struct
{
    uint16_t token;
    const char* trace;
    NUMBER_SETTER setter;
} NUMBER_WORD;

static const NUMBER_WORD numberWords[] = {
    {OPERATION_BPS_LVL_RESET_MASK, "###DBG CFG Set BPSLvlRstMask %d\n", PanelConfig_SetBPSLevelResetMask},
    {OPERATION_DEST_NAME_LOCATION_NONE, "###DBG CFG Set DestNameLocationMode %d\n",
     PanelConfig_SetDestNameLocationMode},
    {OPERATION_FRONT_PANEL_CONTRAST, "###DBG CFG Set FPContrast %d\n", PanelConfig_SetFrontPanelContrast},
    {OPERATION_FRONT_PANEL_INTENSITY, "###DBG CFG Set FPIntensity %d\n", PanelConfig_SetFrontPanelIntensity},
    {OPERATION_KEL_CUSTOM, "###DBG CFG Set KELCustoms %d\n", PanelConfig_SetKELCustom},
};

/* The words whose number is stored unchecked; 1 when the word was one. */
static int clNumberWord(uint16_t token, const char* text)
{
    for (size_t i = 0; i < sizeof numberWords / sizeof numberWords[0]; i++)
    {
        if (numberWords[i].token == token)
        {
            int value = TextToInt(text);
            printf(numberWords[i].trace, value);
            numberWords[i].setter((uint32_t)value, 1);
            return 1;
        }
    }
    return 0;
}

static void clDestinationClear(const char* text)
{
    int mode = TextToInt(text);
    /* Testing the signed number before the cast keeps a negative mode from turning into a large
       unsigned one. */
    if (mode >= 0 && mode <= 2)
        PanelConfig_SetDestinationClearMode((uint32_t)mode, 1);
}

static void clPanelName(const char* text)
{
    PanelConfig_SetPanelLomaID(text, 1);
    PanelConfig_SetPanelNameText(text, 1);
}

/* The last byte is set by hand, so fileName is terminated even when the argument fills the 119
   bytes before it. */
static void clKeepFileName(const char* text)
{
    CopyFixedText(cmdLine.fileName, CMD_LINE_FILE_NAME_SIZE - 1, text);
    cmdLine.fileName[CMD_LINE_FILE_NAME_SIZE - 1] = '\0';
}

/* The words that take a second argument; without one they do nothing. */
static void clWordWithArgument(uint16_t token, int argc, char** argv)
{
    const char* argument = argv[2];
    if (clNumberWord(token, argument))
        return;
    switch (token)
    {
    case OPERATION_PROGRAM_TOKEN:
    case OPERATION_GENFILE_TOKEN:
    case OPERATION_FLASHTOP_SAVE_TOKEN:
    case OPERATION_FLASHTOP_PROGRAM_TOKEN:
        clKeepFileName(argument);
        break;
    case OPERATION_PANELNAME_TOKEN:
        clPanelName(argument);
        break;
    case OPERATION_DEST_CLEAR:
        clDestinationClear(argument);
        break;
    case OPERATION_CONTROLLER_IP:
        clControllerAddress(argument);
        break;
    case OPERATION_CONTROLLER_COMMTYPE:
        clCommType(argument);
        break;
    case OPERATION_FRONT_PANEL_TYPE:
        clPanelType(argument);
        break;
    case OPERATION_MENU_TIMEOUT:
        clMenuTimeout(argc, argv);
        break;
    default:
        break;
    }
}

static void clActOnWord(uint16_t token, int argc, char** argv)
{
    switch (token)
    {
    case OPERATION_DISPLAY_TOKEN:
    case OPERATION_COMPARE_TOKEN:
    case OPERATION_ERASE_TOKEN:
    case OPERATION_NVCLEAR_TOKEN:
    case OPERATION_FLASHTOP_DISPLAY_TOKEN:
        printf("PCLA() FLASH TOP DISP\n");
        PanelConfig_FileWrite(NULL);
        break;
    case OPERATION_STATUS_TOKEN:
        cmdLine.operation = OPERATION_STATUS_TOKEN;
        break;
    default:
        /* argv[2] exists only when argc is above 2; with fewer arguments the word is still kept in
           cmdLine.operation but nothing is stored. */
        if (argc > 2)
            clWordWithArgument(token, argc, argv);
        break;
    }
}

static void clPipeModifier(const char* text)
{
    char* end;
    /* strtol sets errno on an error and does not clear it otherwise, so it has to be zero before
       the call. */
    errno = 0;
    long number = strtol(text, &end, 10);
    /* Text without digits leaves end at text and may leave errno at 0, so EINVAL supplies the
       message. Trailing text is accepted: "12x" gives 12. */
    if (end == text || errno != 0)
    {
        printf("SET PIPE #: %s\n", strerror(errno != 0 ? errno : EINVAL));
        cmdLine.sendPipeCommands = 0;
        return;
    }
    cmdLine.sendPipeCommands = 1;
    cmdLine.sendPipeNumber = (int)number;
}

static void clScanModifiers(int argc, char** argv)
{
    for (int i = 1; i < argc; i++)
    {
        if (strcmp(argv[i], "-erase") == 0)
        {
            cmdLine.flashErase = 1;
            printf("Setting erase flash Flag\n");
        }
        else if (strcmp(argv[i], "-dispinv") == 0)
        {
            cmdLine.displayFlashInventory = 1;
            printf("Setting Display Inventory\n");
        }
        else if (strcmp(argv[i], "-debug") == 0 && i + 1 < argc)
        {
            /* The level is read as hexadecimal, so "-debug f" gives 15; ++i steps over the value
               so that it is not taken for a modifier itself. */
            debugLevel = (uint32_t)strtoul(argv[++i], NULL, 16);
            printf("Setting Debug level to [%x]\n", debugLevel);
        }
        else if (strcmp(argv[i], "pipe") == 0 && i + 1 < argc)
        {
            clPipeModifier(argv[i + 1]);
            /* The scan ends at pipe, so a modifier placed after it is not seen. */
            return;
        }
    }
}

/* Returns -1 only when there is no operation word. An unknown word still returns 0 with
   OPERATION_UNKNOWN, 65535, in cmdLine.operation, and a refused setting returns 0 too, so the
   caller has to look at the operation itself. */
int ProcessCommandLineArgs(int argc, char** argv)
{
    for (int i = 0; i < argc; i++)
        printf("%s:ARGV[%d] = %s\n", ZEBQJ_CFG_NAME, i, argv[i]);
    if (argc < 2)
    {
        Usage();
        return -1;
    }
    cmdLine.operation = EncodeOperationName(argv[1]);
    printf("cmdline.operation is %d\n", cmdLine.operation);
    clActOnWord(cmdLine.operation, argc, argv);
    clScanModifiers(argc, argv);
    return 0;
}

/* A NULL marks a line that needs the flash address filled in. Usage tells the two apart by their
   order, so they must not change places, and a third would print as the second. */
static const char* const usageLines[] = {
    "\n*** Quorvale ZEB QJ Configuration Program ",
    "*   ",
    "*   zebqjConfig [OPERATION] [FILENAME] [flash address (HEX)]",
    "*   [Modifiers]",
    "*   ",
    "*   OPERATIONS",
    "*   program - writes the data supplied in the named file into",
    "*             the flash at the address specified in arg 3",
    "*             filename and flash address are both used",
    "*             Add -erase to erase flash before adding new config data",
    "*   display - displays current config data from flash on the display",
    "*             filename is a don't care, flash address is used",
    "*   status  - displays status on config information stored in flash memory",
    "*   ",
    "*   -----------------  TOP FLASH OPERATIONS -----------------------",
    "*   ipsc      - Set the IP Address for the controller we want to talk to",
    "*   commtype  - Set the communication type to router (loma / tov3)",
    "*   destclr   - 0 none, 1 clear on entry, 2 clear on exit, 3 clear on both",
    "*   paneltype - 0 none, 1 qj32, 2 qj80",
    "*   bpslevelresetMask - 0 none, 1 ON-TAKE, 2 ON-DEST CHANGE, 3 BOTH ",
    "*   destnamelocation  - 0 none, 1 TOP, 2 BOTTOM ",
    "*   frontpanelcontrast  - 0-4 (0, 25, 50, 75 100%) \n",
    "*   frontpanelintensity - 0-4 (0, 25, 50, 75 100%) \n",
    "*   menutimeout <OFF | action [home | disabledest] | timer [0, 10-900]>",
    "*   ",
    "*   -----------------  TOP FLASH FILE OPERATIONS -------------------",
    "*   flashtopdisplay - display TOP Flash Panel Settings (IP etc)",
    "*   flashtopsave    - saves top flash data to file specified after",
    "*                     command",
    "*   ",
    "*         example     zebqjConfig flashtopsave <file> ",
    "*   ",
    "*   flashtopprogram - reads data out of file specified on command line ",
    "*                     (previously saved with flashtopsave command) ",
    "*                     and programs this into top flash area",
    "*   ",
    "*         example     zebqjConfig flashtopprogram <file> ",
    "*   ",
    "*   ----------------------  MODIFIERS -----------------------",
    "*   [Modifiers]",
    "*   -dispinv - display the inventory ordered by TOC Index",
    "*   -debug   - Sets the debug controls in flash <-debug f>",
    "*              1 - CHANGESTATE",
    "*   ",
    NULL, /* the flash address note */
    "*   ",
    "*   ",
    "*   Ex. zebqjConfig program router.conf 10000",
    "*   Ex. zebqjConfig program router.conf",
    NULL, /* the flash address example */
    "*   ",
};

void Usage(void)
{
    int addressLines = 0;
    for (size_t i = 0; i < sizeof usageLines / sizeof usageLines[0]; i++)
    {
        const char* line = usageLines[i];
        if (line == NULL)
        {
            if (addressLines++ == 0)
                printf("*   NOTE:  Flash Address defaults to 0x%05X  if not supplied\n", FLASH_DEFAULT_ADDRESS);
            else
                printf("*   Both commands above read the file router.conf and write it to 0x%05X \n",
                       FLASH_DEFAULT_ADDRESS);
            continue;
        }
        size_t length = strlen(line);
        /* fputs takes the line as it is; given to printf as a format, the percent sign in "100%"
           would be read as the start of a conversion. */
        fputs(line, stdout);
        if (length == 0 || line[length - 1] != '\n')
            fputs("\n", stdout);
    }
}
