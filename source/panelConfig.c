/*
 * Keeps the panel's top settings in one record in memory, loads and repairs it from the
 * top-settings file, and converts it to and from a readable text form.
 * PanelConfig_ReadDataStructure has to run before the getters give stored values, since the record
 * starts as zeros. Setters change the record at once and, when writeThrough is nonzero, write the
 * whole of it, including earlier changes not yet written. The text import fills a separate record
 * from defaults plus the lines of the file, and only then replaces the shared one and writes it.
 */
#include "panelConfig.h"

#include "hardwareInterface.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Static storage starts as zeros, so until the first load the numbers read as 0 or as their
   clamped form, and the texts are empty. */
static FLASH_STRUCT_TOP configData;
/* The getters and setters here work through this pointer. Texts returned by the getters point into
   the record, so a later set, load or import changes what the caller sees through them. */
FLASH_STRUCT_TOP* configDataPtr = &configData;

/* Tells the text parser which part of the record a value line belongs to. The unknown section
   holds before the first header and after one that isn't recognised. */
enum topTextSections
{
    TOP_SECTION_UNKNOWN = 0,
    TOP_SECTION_TOP = 1,
    TOP_SECTION_MISC = 2,
    TOP_SECTION_ROUTER_COM = 3
};

/* The import's own number for the where argument, apart from the 1 to 15 that the setters pass. */
#define TOP_READ_WHERE 100

/* Writes the complete record; where is only handed on to the flash layer. When the write fails the
   record in memory is zeroed, so the getters no longer return the earlier settings until they are
   loaded or set again. */
int writeConfigToFlash(int where)
{
    int result = FlashFilePanelTopWrite(configDataPtr, where);
    if (result != 0)
        memset(configDataPtr, 0, sizeof *configDataPtr);
    return result;
}

/* The shared tail of the setters. With writeThrough 0 nothing is written and the result is 0, so a
   series of changes can be made in memory and stored by one last setter with a nonzero flag. */
static int pcWriteThrough(uint16_t writeThrough, int where)
{
    return writeThrough ? writeConfigToFlash(where) : 0;
}

/* Builds the identity from the node number and the model. Node 220 with ZEB-QJ32 gives
   "ZEBQJ_SIMULATOR_#220", five spaces, the model and eight more spaces, 41 characters in all. A
   long model text is cut by snprintf at 63 characters, and the copy is then limited to the width
   of the ID. */
void PanelConfig_FormatIdentity(char lomaId[PANEL_LOMA_ID_WIDTH + 1], const char* modelText)
{
    char identity[64];
    snprintf(identity, sizeof identity, "ZEBQJ_SIMULATOR_#%03d     %s        ", PANEL_NODE_NUMBER, modelText);
    CopyFixedText(lomaId, PANEL_LOMA_ID_WIDTH, identity);
    /* The array has one element more than the ID width, and this fills it, so the ID can be used
       as a C string even when it takes the full width. */
    lomaId[PANEL_LOMA_ID_WIDTH] = '\0';
}

/* Copies a text and ends it one place before the full width, so at most PANEL_TEXT_WIDTH - 1
   characters are kept although the field is longer. */
static void pcFixedText16(char field[PANEL_TEXT_WIDTH + 1], const char* text)
{
    CopyFixedText(field, PANEL_TEXT_WIDTH, text);
    field[PANEL_TEXT_WIDTH - 1] = '\0';
}

/* The misc part as a freshly set-up panel has it: a simulated QJ32. */
static void pcApplyMiscDefaults(FLASH_STRUCT_TOP* record)
{
    FLASH_STRUCT_MISC_DATA* misc = &record->misc;
    /* The version belongs to the top part, but it is set here so that both the repair and a new
       record get it. The top part's own dataPresent mark is left to the caller. */
    record->versionFlashTop = FLASH_TOP_VERSION;
    misc->dataPresent = CONFIG_DATA_PRESENT_MISC;
    PanelConfig_FormatIdentity(misc->panelName, "ZEB-QJ32");
    pcFixedText16(misc->panelModelText, "ZEB-QJ32");
    /* Takes its text from panelName, so it must come after the identity is formatted. The shorter
       field keeps only the start of the identity. */
    pcFixedText16(misc->panelNameText, misc->panelName);
    misc->destinationClearMode = 0;
    misc->frontPanelType = 1;
    misc->BPSLevelResetMask = 1;
    misc->DestNameLocationMode = 0;
    misc->FrontPanelContrast = 2;
    misc->FrontPanelIntensity = 2;
    misc->MenuAutoTimeoutTimer = 0;
    misc->MenuAutoTimeoutAction = 0;
    misc->KELCustom = 0;
}

/* Fills the router part in memory only. The caller chooses type and address: the repair at load
   uses TOV3 with the default controller, a new record LOMA with an all-zero address. The port is
   the same for both. */
static void pcApplyRouterDefaults(FLASH_STRUCT_ROUTER_COMMUNICATIONS* routerCom, int16_t type, const char* address)
{
    routerCom->dataPresent = CONFIG_DATA_PRESENT_ROUTER_COM;
    routerCom->config.type = type;
    CopyFixedText(routerCom->config.controllerIPAddress, CONTROLLER_IP_WIDTH, address);
    routerCom->config.controllerPortNumber = PANEL_DEFAULT_CONTROLLER_PORT;
}

/* Loads the record and repairs what isn't usable. The result is a bit set of the faults found: a
   missing misc mark together with a wrong version gives 0x4 | 0x8 = 0xC. It describes the record
   as it was loaded, so it stays nonzero after a repair. Faults in the router part are repaired but
   not counted in it. */
int PanelConfig_ReadDataStructure(void)
{
    unsigned errors = 0;
    if (FlashFilePanelTopRead(configDataPtr) != 0)
        errors |= 0x1;
    if (configDataPtr->dataPresent != CONFIG_DATA_PRESENT_ALL)
        errors |= 0x2;
    if (configDataPtr->misc.dataPresent != CONFIG_DATA_PRESENT_MISC)
        errors |= 0x4;
    if (configDataPtr->versionFlashTop != FLASH_TOP_VERSION)
        errors |= 0x8;
    /* A single fault is enough to reset the whole misc part, including the panel's name and model.
       The router part is judged apart by its own mark, so its settings can survive this reset. */
    if (errors)
    {
        printf("####\n#### Top Flash errors [%x] RE-INITIALIZING ####\n####\n", errors);
        pcApplyMiscDefaults(configDataPtr);
        /* The misc defaults don't set the top mark. This stores it and, with the flag at 1, writes
           the repaired record to the file. */
        PanelConfig_SetDataPresent(1);
    }
    /* Tested after the repair above, so both can happen in one load, each with its own write. */
    if (configDataPtr->routerCom.dataPresent != CONFIG_DATA_PRESENT_ROUTER_COM)
    {
        printf("ROUTER FLASH Errors  default to TOV3\n");
        pcApplyRouterDefaults(&configDataPtr->routerCom, ROUTER_COMTYPE_TOV3, PANEL_DEFAULT_CONTROLLER_IP);
        PanelConfig_SetRouterComDataPresent(1);
    }
    return (int)errors;
}

/* Makes a complete record that passes pcRecordFault, in the caller's memory; neither the shared
   record nor the file is touched. */
void PanelConfig_InitDataStructure(FLASH_STRUCT_TOP* record)
{
    /* Clears first, so bytes that the defaults below don't set are 0 and not leftovers of the
       caller's memory. */
    memset(record, 0, sizeof *record);
    record->dataPresent = CONFIG_DATA_PRESENT_ALL;
    pcApplyMiscDefaults(record);
    pcApplyRouterDefaults(&record->routerCom, ROUTER_COMTYPE_LOMA, "000.000.000.000");
}

/* ---- getters ---- */

uint32_t PanelConfig_GetDataPresent(void)
{
    return configDataPtr->dataPresent;
}
uint32_t PanelConfig_GetMiscDataPresent(void)
{
    return configDataPtr->misc.dataPresent;
}
uint32_t PanelConfig_GetRouterComDataPresent(void)
{
    return configDataPtr->routerCom.dataPresent;
}
uint16_t PanelConfig_GetVersionFlashTop(void)
{
    return configDataPtr->versionFlashTop;
}
const char* PanelConfig_GetPanelLomaID(void)
{
    return configDataPtr->misc.panelName;
}
const char* PanelConfig_GetPanelNameText(void)
{
    return configDataPtr->misc.panelNameText;
}
const char* PanelConfig_GetPanelModelText(void)
{
    return configDataPtr->misc.panelModelText;
}
uint16_t PanelConfig_GetRouterConfigType(void)
{
    return (uint16_t)configDataPtr->routerCom.config.type;
}
const char* PanelConfig_GetControllerIPAddress(void)
{
    return configDataPtr->routerCom.config.controllerIPAddress;
}
/* The port is set through a signed 16-bit value; the cast brings back the range 0 to 65535. A port
   of 50000 held as -15536 is returned as 50000. */
uint16_t PanelConfig_GetcontrollerIPPort(void)
{
    return (uint16_t)configDataPtr->routerCom.config.controllerPortNumber;
}
uint32_t PanelConfig_GetDestinationClearMode(void)
{
    return configDataPtr->misc.destinationClearMode;
}

const char* PanelConfig_GetRouterConfigTypeText(void)
{
    static const char* const names[] = {"NONE", "LOMA", "ENET", "TOV3"};
    uint16_t type = PanelConfig_GetRouterConfigType();
    return type < ROUTER_COMTYPE_MAX ? names[type] : "????";
}

/* A value above the highest gives the fallback, not the highest: a contrast of 7 with limit 4 and
   fallback 2 reads as 2. The stored number stays as it is. */
static uint32_t pcClamp(uint32_t value, uint32_t highest, uint32_t fallback)
{
    return value > highest ? fallback : value;
}

uint32_t PanelConfig_GetFrontPanelType(void)
{
    return pcClamp(configDataPtr->misc.frontPanelType, 3, 0);
}
uint32_t PanelConfig_GetBPSLevelResetMask(void)
{
    return pcClamp(configDataPtr->misc.BPSLevelResetMask, 3, 0);
}
uint32_t PanelConfig_GetDestNameLocationMode(void)
{
    return pcClamp(configDataPtr->misc.DestNameLocationMode, 2, 0);
}
uint32_t PanelConfig_GetFrontPanelContrast(void)
{
    return pcClamp(configDataPtr->misc.FrontPanelContrast, 4, 2);
}
uint32_t PanelConfig_GetFrontPanelIntensity(void)
{
    return pcClamp(configDataPtr->misc.FrontPanelIntensity, 4, 2);
}
uint32_t PanelConfig_GetMenuAutoTimeoutAction(void)
{
    return pcClamp(configDataPtr->misc.MenuAutoTimeoutAction, 2, 0);
}
uint32_t PanelConfig_GetKELCustom(void)
{
    return pcClamp(configDataPtr->misc.KELCustom, 4, 2);
}

/* Only 10 to 900 count as a timer, both ends included. A stored 5 or 901 reads as 0. */
uint32_t PanelConfig_GetMenuAutoTimeoutTimer(void)
{
    uint32_t seconds = configDataPtr->misc.MenuAutoTimeoutTimer;
    return seconds < 10 || seconds > 900 ? 0 : seconds;
}

/* Tests the stored mask, not the clamped one from the getter, and gives 1 when at least one of the
   bits is set. With mask 1, bits 3 gives 1 and bits 2 gives 0. */
int PanelConfig_TestBPSLevelResetMask(uint32_t bits)
{
    return (configDataPtr->misc.BPSLevelResetMask & bits) != 0;
}

/* Compares the stored number without clamping, so a mode above 2 matches only itself, while the
   getter would report 0 for it. */
int PanelConfig_TestDestNameLocationMode(uint32_t value)
{
    return configDataPtr->misc.DestNameLocationMode == value;
}

/* ---- setters ---- */

static int pcSetNumber(uint32_t* field, uint32_t value, uint16_t writeThrough, int where)
{
    *field = value;
    /* The field has already changed at this point; the result only tells how the write went, and
       is 0 when none was asked for. */
    return pcWriteThrough(writeThrough, where);
}

/* Text counterpart of pcSetNumber. The width limits the copy to the field, so it must belong to
   the same field that is passed. */
static int pcSetText(char* field, size_t width, const char* text, uint16_t writeThrough, int where)
{
    CopyFixedText(field, width, text);
    return pcWriteThrough(writeThrough, where);
}

/* The value can't be chosen: the call stores the fixed mark that the load checks for. The other
   two setters for marks work the same way for their parts. */
int PanelConfig_SetDataPresent(uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->dataPresent, CONFIG_DATA_PRESENT_ALL, writeThrough, 1);
}

int PanelConfig_SetMiscDataPresent(uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.dataPresent, CONFIG_DATA_PRESENT_MISC, writeThrough, 2);
}

int PanelConfig_SetRouterComDataPresent(uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->routerCom.dataPresent, CONFIG_DATA_PRESENT_ROUTER_COM, writeThrough, 3);
}

int PanelConfig_SetPanelLomaID(const char* lomaId, uint16_t writeThrough)
{
    return pcSetText(configDataPtr->misc.panelName, PANEL_LOMA_ID_WIDTH, lomaId, writeThrough, 4);
}

int PanelConfig_SetRouterConfigType(int16_t type, uint16_t writeThrough)
{
    configDataPtr->routerCom.config.type = type;
    return pcWriteThrough(writeThrough, 5);
}

int PanelConfig_SetVersionFlashTop(uint16_t version, uint16_t writeThrough)
{
    configDataPtr->versionFlashTop = version;
    return pcWriteThrough(writeThrough, 6);
}

int PanelConfig_SetControllerIPAddress(const char* address, uint16_t writeThrough)
{
    return pcSetText(configDataPtr->routerCom.config.controllerIPAddress, CONTROLLER_IP_WIDTH, address, writeThrough,
                     7);
}

/* Uses pcFixedText16 and not pcSetText, so the text is ended within the field just as the defaults
   are. */
int PanelConfig_SetPanelModelText(const char* text, uint16_t writeThrough)
{
    pcFixedText16(configDataPtr->misc.panelModelText, text);
    return pcWriteThrough(writeThrough, 8);
}

int PanelConfig_SetPanelNameText(const char* text, uint16_t writeThrough)
{
    pcFixedText16(configDataPtr->misc.panelNameText, text);
    return pcWriteThrough(writeThrough, 9);
}

int PanelConfig_SetControllerIPPort(int16_t port, uint16_t writeThrough)
{
    configDataPtr->routerCom.config.controllerPortNumber = port;
    return pcWriteThrough(writeThrough, 10);
}

int PanelConfig_SetFrontPanelType(uint32_t type, uint16_t writeThrough)
{
    if (type <= 4)
        configDataPtr->misc.frontPanelType = type;
    return pcWriteThrough(writeThrough, 12);
}

/* The misc numbers are stored unchecked: the getters clamp. */
int PanelConfig_SetDestinationClearMode(uint32_t mode, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.destinationClearMode, mode, writeThrough, 11);
}
int PanelConfig_SetBPSLevelResetMask(uint32_t mask, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.BPSLevelResetMask, mask, writeThrough, 13);
}
int PanelConfig_SetDestNameLocationMode(uint32_t mode, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.DestNameLocationMode, mode, writeThrough, 14);
}
int PanelConfig_SetFrontPanelContrast(uint32_t value, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.FrontPanelContrast, value, writeThrough, 15);
}
int PanelConfig_SetFrontPanelIntensity(uint32_t value, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.FrontPanelIntensity, value, writeThrough, 15);
}
int PanelConfig_SetMenuAutoTimeoutTimer(uint32_t seconds, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.MenuAutoTimeoutTimer, seconds, writeThrough, 15);
}
int PanelConfig_SetMenuAutoTimeoutAction(uint32_t action, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.MenuAutoTimeoutAction, action, writeThrough, 15);
}
int PanelConfig_SetKELCustom(uint32_t value, uint16_t writeThrough)
{
    return pcSetNumber(&configDataPtr->misc.KELCustom, value, writeThrough, 15);
}

/* ---- top-settings text ---- */

static int pcRecordFault(const FLASH_STRUCT_TOP* record)
{
    /* The first mark that fails decides the result, 1 to 4, and later ones aren't looked at.
       ReadDataStructure collects its faults as bits, so the two results can't be compared. */
    if (record->dataPresent != CONFIG_DATA_PRESENT_ALL)
        return 1;
    if (record->versionFlashTop != FLASH_TOP_VERSION)
        return 2;
    if (record->misc.dataPresent != CONFIG_DATA_PRESENT_MISC)
        return 3;
    if (record->routerCom.dataPresent != CONFIG_DATA_PRESENT_ROUTER_COM)
        return 4;
    return 0;
}

/* Writes one header per section and then lines of tag, colon, tabs, '@' and value. The parser
   below looks for the same headers and tags, so renaming one here means changing it there too.
   Texts are put in quotes because they can hold spaces, as the identity does. */
static void pcWriteText(FILE* out, const FLASH_STRUCT_TOP* record)
{
    const FLASH_STRUCT_MISC_DATA* misc = &record->misc;
    fprintf(out, "\n[FLASH_TOP]\n");
    fprintf(out, "DataPresent:\t\t@%08X\n", record->dataPresent);
    fprintf(out, "VersionTop:\t\t@%08X\n", record->versionFlashTop);
    fprintf(out, "\n[FLASH_TOP_MISC]\n");
    fprintf(out, "DataPresent:\t\t@%08X\n", misc->dataPresent);
    /* The precision stops the output after 32 characters even if no null has been met by then. */
    fprintf(out, "PanelName:\t\t@\"%.32s\"\n", misc->panelName);
    fprintf(out, "PanelNameText:\t\t@\"%s\"\n", misc->panelNameText);
    fprintf(out, "PanelModelText:\t\t@\"%s\"\n", misc->panelModelText);
    fprintf(out, "DestClearMode:\t\t@%08X\n", misc->destinationClearMode);
    fprintf(out, "FrontPanelType:\t\t@%08X\n", misc->frontPanelType);
    fprintf(out, "BPSLevelResetMask:\t@%08X\n", misc->BPSLevelResetMask);
    fprintf(out, "DestNameLocationMode:\t@%08X\n", misc->DestNameLocationMode);
    fprintf(out, "FrontPanelContrast:\t@%08X\n", misc->FrontPanelContrast);
    fprintf(out, "FrontPanelIntensity:\t@%08X\n", misc->FrontPanelIntensity);
    fprintf(out, "menutimeoutaction:\t@%04d\n", (int)misc->MenuAutoTimeoutAction);
    fprintf(out, "menutimeouttimer:\t@%04d\n", (int)misc->MenuAutoTimeoutTimer);
    fprintf(out, "kelcustom:\t\t@%04d\n", (int)misc->KELCustom);
    fprintf(out, "\n[FLASH_TOP_ROUTERCOMM]\n");
    fprintf(out, "DataPresent:\t\t@%08X\n", record->routerCom.dataPresent);
    fprintf(out, "Type:\t\t\t@%d\n", record->routerCom.config.type);
    fprintf(out, "ControllerIP:\t\t@\"%s\"\n", record->routerCom.config.controllerIPAddress);
    fprintf(out, "ControllerPort:\t\t@%d\n", record->routerCom.config.controllerPortNumber);
}

/* Prints to the console when fileName is NULL. Gives 0 on success, -1 when a mark or the version
   is wrong and -2 when the file can't be opened. The file is opened before the record is tested,
   so after -1 it exists but is empty. */
int PanelConfig_FileOutput(const char* fileName, const FLASH_STRUCT_TOP* record)
{
    FILE* out = stdout;
    if (fileName != NULL)
    {
        out = fopen(fileName, "w");
        if (out == NULL)
        {
            printf("zebqjConfig: Error %d Opening file %s\n", errno, fileName);
            return -2;
        }
    }
    int fault = pcRecordFault(record);
    if (fault)
        printf("PcfgWrite2File() flash errors failed @ %d\n", fault);
    else
        pcWriteText(out, record);
    fflush(out);
    /* Only a file opened here is closed; closing stdout would end the program's later console
       output. */
    if (out != stdout)
        fclose(out);
    return fault ? -1 : 0;
}

/* Loads the record again before the export, repairs included. The text thus shows what is in the
   settings file, and changes made with writeThrough 0 are not part of it. */
int PanelConfig_FileWrite(const char* fileName)
{
    PanelConfig_ReadDataStructure();
    printf("PcfgWrite2File() Called fname 0x%08lx\n", (unsigned long)(uintptr_t)fileName);
    return PanelConfig_FileOutput(fileName, configDataPtr);
}

/* Finds a header wherever it stands in the line. The closing bracket belongs to each pattern, so
   "[FLASH_TOP]" doesn't match "[FLASH_TOP_MISC]" and the order of the tests doesn't matter. */
static int pcSectionOf(const char* line)
{
    if (strstr(line, "[FLASH_TOP]"))
        return TOP_SECTION_TOP;
    if (strstr(line, "[FLASH_TOP_MISC]"))
        return TOP_SECTION_MISC;
    if (strstr(line, "[FLASH_TOP_ROUTERCOMM]"))
        return TOP_SECTION_ROUTER_COM;
    return TOP_SECTION_UNKNOWN;
}

/* Reads hex with or without a leading 0x and stops at the first other character; a value without
   digits gives 0. The export writes the marks without 0x, which is why the base is fixed at 16. */
static uint32_t pcHex(const char* value)
{
    return (uint32_t)strtoul(value, NULL, 16);
}

/* The version read here is only provisional: the import replaces it with FLASH_TOP_VERSION after
   the last line. */
static void pcParseTop(FLASH_STRUCT_TOP* record, const char* tag, const char* value)
{
    if (strcmp(tag, "DataPresent") == 0)
        record->dataPresent = pcHex(value);
    else if (strcmp(tag, "VersionTop") == 0)
        record->versionFlashTop = (uint16_t)TextToInt(value);
    else
        printf("ParseValTop() unkonwn tag [%s] val [%s]\n", tag, value);
}

/* Maps a tag to the field it fills, or gives NULL when the tag isn't one of the plain numbers.
   Matching is exact, including upper and lower case. */
static uint32_t* pcMiscNumberByTag(FLASH_STRUCT_MISC_DATA* misc, const char* tag)
{
    static const char* const tags[] = {
        "DestClearMode",        "FrontPanelType",     "BPSLevelResetMask",
        "DestNameLocationMode", "FrontPanelContrast", "FrontPanelIntensity",
        "menutimeoutaction",    "menutimeouttimer",   "kelcustom",
    };
    /* Runs parallel to tags: the same index must name the same field. "menutimeoutaction" is at
       index 6 in both, so a new number has to be added at the same place in each table. */
    uint32_t* numbers[] = {
        &misc->destinationClearMode,  &misc->frontPanelType,       &misc->BPSLevelResetMask,
        &misc->DestNameLocationMode,  &misc->FrontPanelContrast,   &misc->FrontPanelIntensity,
        &misc->MenuAutoTimeoutAction, &misc->MenuAutoTimeoutTimer, &misc->KELCustom,
    };
    for (size_t i = 0; i < sizeof tags / sizeof tags[0]; i++)
        if (strcmp(tag, tags[i]) == 0)
            return numbers[i];
    return NULL;
}

/* Tries the plain numbers first; what remains is the mark in hex or a quoted text limited to the
   width of its field. An unknown tag is reported and changes nothing. */
static void pcParseMisc(FLASH_STRUCT_MISC_DATA* misc, const char* tag, const char* value)
{
    uint32_t* number = pcMiscNumberByTag(misc, tag);
    if (number != NULL)
        *number = (uint32_t)TextToInt(value);
    else if (strcmp(tag, "DataPresent") == 0)
        misc->dataPresent = pcHex(value);
    else if (strcmp(tag, "PanelName") == 0)
        GetQuotedText(value, misc->panelName, PANEL_LOMA_ID_WIDTH);
    else if (strcmp(tag, "PanelNameText") == 0)
        GetQuotedText(value, misc->panelNameText, PANEL_TEXT_WIDTH);
    else if (strcmp(tag, "PanelModelText") == 0)
        GetQuotedText(value, misc->panelModelText, PANEL_TEXT_WIDTH);
    else
        printf("ParseValMisc() unkonwn tag [%s] val [%s]\n", tag, value);
}

static void pcParseRouterCom(FLASH_STRUCT_ROUTER_COMMUNICATIONS* routerCom, const char* tag, const char* value)
{
    if (strcmp(tag, "DataPresent") == 0)
        routerCom->dataPresent = pcHex(value);
    else if (strcmp(tag, "Type") == 0)
        routerCom->config.type = (int16_t)TextToInt(value);
    else if (strcmp(tag, "ControllerIP") == 0)
        GetQuotedText(value, routerCom->config.controllerIPAddress, CONTROLLER_IP_WIDTH);
    else if (strcmp(tag, "ControllerPort") == 0)
        routerCom->config.controllerPortNumber = (int16_t)TextToInt(value);
    else
        printf("ParseValRtrCom() unkonwn tag [%s] val [%s]\n", tag, value);
}

/* Splits a line in place, so the caller's buffer is changed. "Type:", tabs and "@3" with a newline
   give the tag "Type" and the value "3". The '@' is looked for only after the colon, and a line
   that lacks either, such as a blank one, is passed over without a message. */
static void pcParseValueLine(FLASH_STRUCT_TOP* record, int section, char* line)
{
    char* colon = strchr(line, ':');
    char* at = colon ? strchr(colon + 1, '@') : NULL;
    if (at == NULL)
        return;
    *colon = '\0';
    char* value = at + 1;
    size_t length = strlen(value);
    /* Drops the last character of the value, which takes off the newline that ends the line. The
       length test keeps an empty value from writing before its start. */
    if (length > 0)
        value[length - 1] = '\0';
    if (section == TOP_SECTION_TOP)
        pcParseTop(record, line, value);
    else if (section == TOP_SECTION_MISC)
        pcParseMisc(&record->misc, line, value);
    else if (section == TOP_SECTION_ROUTER_COM)
        pcParseRouterCom(&record->routerCom, line, value);
    else
        printf("Parsing unknwn section %d tag [%s] val [%s]\n", section, line, value);
}

/* Gives -1 for a NULL name and -2 when the file can't be opened; in both cases the shared record
   and the settings file stay as they were. */
int PanelConfig_FileReadAndProgram(const char* fileName)
{
    if (fileName == NULL)
        return -1;
    FLASH_STRUCT_TOP record;
    /* Tags that the file leaves out keep these defaults, not the panel's present settings. */
    PanelConfig_InitDataStructure(&record);
    FILE* in = fopen(fileName, "rb");
    if (in == NULL)
    {
        printf("zebqjConfig: Error %d Opening file %s\n", errno, fileName);
        return -2;
    }
    char line[TEXT_LINE_MAX + 1];
    int section = TOP_SECTION_UNKNOWN;
    while (ReadTextLine(in, line, sizeof line))
    {
        /* A header counts only when the bracket is the first character of the line. An unknown
           header switches to the unknown section, so the values after it are reported and not
           stored under the previous one. */
        if (line[0] == '[')
            section = pcSectionOf(line);
        else
            pcParseValueLine(&record, section, line);
    }
    fclose(in);
    /* Set after parsing, so a version from the text can't make the next load reject the record and
       reset it. */
    record.versionFlashTop = FLASH_TOP_VERSION;
    /* Shows the result on the console before it replaces the shared record. */
    PanelConfig_FileOutput(NULL, &record);
    *configDataPtr = record;
    writeConfigToFlash(TOP_READ_WHERE);
    return 0;
}
