/*
 * Builds the flash image in memory from the configuration text and writes it out as two files once
 * the end marker has been read. Each line goes through ParseLine; a marker moves the state by a
 * table of permitted moves, and the entry action of the new state prepares the next part of the
 * object or stores it. The reader struct carries state, header and records between lines, and
 * newSection set to 1 makes an entry action run. A misplaced marker drops the current object and
 * reading goes on, while an object over the limits stops the build.
 */
#include "configReader.h"

#include "hardwareInterface.h"
#include "zebqjConfig.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PROGRAM_NO_DATA_END (-6)
#define PROGRAM_OVER_LIMIT (-7)
#define PROGRAM_STOPPED (-8)

/* Indexed by the readCfgFileStates values, so a new state needs its text at the same position. */
static const char* const stateText[CFG_FILE_STATE_MAX] = {
    "STATE_NONE",
    "STATE_START",
    "STATE_END",
    "STATE_OBJECT_START",
    "STATE_OBJECT_START_WAIT",
    "STATE_OBJECT_END",
    "STATE_OBJECT_END_WAIT",
    "STATE_OBJECT_HEADER_START",
    "STATE_OBJECT_HEADER_END",
    "STATE_SECTION_DATA_START",
    "STATE_SECTION_DATA_END",
    "STATE_SECTION_MISC_START",
    "STATE_SECTION_MISC_END",
    "STATE_PROBLEMS",
    "STATE_VERIIFY",
};

/* The where number, 1 to 10, tells the calling places apart in the trace, which is printed when
   bit 0 of debugLevel is set. */
static void ChangeState(CFG_READER* reader, int where, int newState)
{
    if (debugLevel & 0x1)
        printf("### ChngState where %d from %s to %s\n", where, stateText[reader->state], stateText[newState]);
    reader->state = newState;
}

/* ---- object memory ---- */

void ConfigObjectFreeEntries(CFG_READER* reader)
{
    free(reader->entries);
    reader->entries = NULL;
}

/* Needs the type and entryCount set and entries already NULL, as cfgStartHeader leaves it, since
   the pointer is overwritten. Returns 0 also when there is nothing to allocate, -1 for an unknown
   type or failed allocation, and -2 for too many records. */
int ConfigObjectDataAllocateMem(CFG_READER* reader)
{
    FLASH_OBJECT_HEADER* header = &reader->wrkHdr;
    if (header->type >= CONFIG_OBJECT_TYPE_MAX)
    {
        printf("CODAllocMem unkown type %d\n", header->type);
        return -1;
    }
    const PARSE_CONFIG_TYPE_SIZE_ENTRY* limits = &parseConfigTypeAllocationTable[header->type];
    if (header->entryCount > limits->maxCount)
        return -2;
    /* Ten records of 24 bytes give 240, the number of bytes later copied into the pool. */
    header->entrySize = header->entryCount * limits->elementSize;
    if (header->entrySize == 0)
        return 0;
    reader->entries = calloc(header->entryCount, limits->elementSize);
    if (reader->entries == NULL)
    {
        printf("ALOC Mem ERROR type %d\n", header->type);
        /* The store step copies entrySize bytes from entries, so the size must not outlive a
           failed allocation. */
        header->entrySize = 0;
        return -1;
    }
    return 0;
}

void ConfigObjectAbort(CFG_READER* reader)
{
    PARSE_LINE_COMMAND_STRUCT* command = &reader->wrkCmd;
    printf("CfgObjAbort() Aborting Type %d\n", reader->wrkHdr.type);
    /* With 1 here the entry action of the waiting state runs on the next line, and the reader then
       looks for another [OBJECT_START]. */
    command->newSection = 1;
    command->sectionToParse = 0;
    command->sectionOkObject = command->sectionOkHeader = command->sectionOkMisc = command->sectionOkData = 0;
    command->nextSectionIndexToLoad = NO_SECTION_INDEX;
    if (reader->entries != NULL)
    {
        printf("CfgObjAbort() freeing entries\n");
        ConfigObjectFreeEntries(reader);
        reader->wrkHdr.entrySize = 0;
    }
    memset(&reader->wrkHdr, 0, sizeof reader->wrkHdr);
}

static int cfgIsMarkerLine(const char* line)
{
    return line[0] == '[' || line[0] == '{';
}

/* Reads ahead from the line after {DATA} to the next marker or the end of the file, adding up what
   ConfigObjectLineCheckPrimary returns, then goes back so that the same lines can be read again
   for their content. */
int ConfigObjectDataGetCount(CFG_READER* reader)
{
    char line[TEXT_LINE_MAX + 1];
    long start = ftell(reader->file);
    int count = 0;
    while (ReadTextLine(reader->file, line, sizeof line) && !cfgIsMarkerLine(line))
    {
        StripWhiteSpace(STRIP_BOTH, line, sizeof line);
        count += ConfigObjectLineCheckPrimary(line);
    }
    /* A successful seek also clears the end-of-file condition if the data ran to the end of the
       file. */
    fseek(reader->file, start, SEEK_SET);
    return count;
}

/* ---- markers move the state ---- */

typedef struct
{
    int requiredState; /* -1: any */
    int newState;
} MARKER_MOVE;

/* Together the rows accept an object only as [OBJECT_START], {HEADER}, {HEADER_END}, {DATA},
   {DATA_END}, [OBJECT_END], so a stored object has passed through both sections. [CONFIG_DATA_END]
   is taken in any state, and an object still open at that point is not stored. */
static const MARKER_MOVE markerMoves[PARSE_ROUTINE_SECTION_DATA_END + 1] = {
    [PARSE_ROUTINE_CFG_DATA_START] = {CFG_FILE_STATE_NONE, CFG_FILE_STATE_START},
    [PARSE_ROUTINE_CFG_DATA_END] = {-1, CFG_FILE_STATE_VERIFY},
    [PARSE_ROUTINE_CFG_OBJECT_START] = {CFG_FILE_STATE_OBJECT_START_WAIT, CFG_FILE_STATE_OBJECT_START},
    [PARSE_ROUTINE_CFG_OBJECT_END] = {CFG_FILE_STATE_OBJECT_END_WAIT, CFG_FILE_STATE_OBJECT_END},
    [PARSE_ROUTINE_SECTION_HEADER_START] = {CFG_FILE_STATE_OBJECT_START, CFG_FILE_STATE_OBJECT_HEADER_START},
    [PARSE_ROUTINE_SECTION_HEADER_END] = {CFG_FILE_STATE_OBJECT_HEADER_START, CFG_FILE_STATE_OBJECT_HEADER_END},
    [PARSE_ROUTINE_SECTION_DATA_START] = {CFG_FILE_STATE_OBJECT_HEADER_END, CFG_FILE_STATE_SECTION_DATA_START},
    [PARSE_ROUTINE_SECTION_DATA_END] = {CFG_FILE_STATE_SECTION_DATA_START, CFG_FILE_STATE_SECTION_DATA_END},
};

static void cfgTakeMarker(CFG_READER* reader)
{
    uint16_t section = reader->wrkCmd.newSection;
    if (section == PARSE_ROUTINE_NOOP)
        return;
    /* This range also keeps the index below inside markerMoves, whose last row is
       PARSE_ROUTINE_SECTION_DATA_END. */
    if (section < PARSE_ROUTINE_CFG_DATA_START || section > PARSE_ROUTINE_SECTION_DATA_END)
    {
        printf("Bad Parse Section %d\n", section);
        ChangeState(reader, 1, CFG_FILE_STATE_PROBLEMS);
        return;
    }
    const MARKER_MOVE* move = &markerMoves[section];
    if (move->requiredState != -1 && move->requiredState != reader->state)
    {
        ChangeState(reader, 2, CFG_FILE_STATE_PROBLEMS);
        return;
    }
    ChangeState(reader, 3, move->newState);
    /* Replaces the section number with 1, which cfgStateAction reads as a newly entered state. No
       marker reports 1 as its section, so the two uses do not collide. */
    reader->wrkCmd.newSection = 1;
}

static void cfgReportLineError(int result, const char* line)
{
    printf("\n\n#############################\n");
    printf("######### ERROR #############\n");
    printf("#############################\n");
    printf("\n######### RdCfgFile() FATAL OBJECT ERROR %d from Parseline [%s]\n\n", result, line);
    printf("#############################\n\n");
}

/* ---- state actions ---- */

static void cfgSectionEntered(CFG_READER* reader, uint16_t sectionToParse)
{
    reader->wrkCmd.sectionToParse = sectionToParse;
    /* Without this the entry action would run again on the following lines. */
    reader->wrkCmd.newSection = 0;
}

static int cfgStartData(CFG_READER* reader)
{
    PARSE_LINE_COMMAND_STRUCT* command = &reader->wrkCmd;
    command->sectionOkData = 1;
    cfgSectionEntered(reader, PARSE_ROUTINE_SECTION_DATA_START);
    command->nextSectionIndexToLoad = 0;
    /* Has to happen while the file stands just after {DATA}. The count fixes the size of the
       allocation that follows. */
    reader->wrkHdr.entryCount = (uint16_t)ConfigObjectDataGetCount(reader);
    int result = ConfigObjectDataAllocateMem(reader);
    if (result == 0)
        return 0;
    printf("CfgObjAllocMem returned error %d\n", result);
    ChangeState(reader, 4, CFG_FILE_STATE_PROBLEMS);
    /* Asks for another run at once, so the PROBLEMS action drops the object before the next line
       is read. */
    return 1;
}

static void cfgReportOverLimit(const CFG_READER* reader, int result)
{
    const FLASH_OBJECT_HEADER* header = &reader->wrkHdr;
    if (result == FLASH_TOC_FULL)
        printf("ZebCFG: object [%s] QID %d not stored: the panel holds at most %d objects\n", header->name,
               header->UniQID, FLASH_TOC_MAX_ENTRIES);
    else
        printf("ZebCFG: object [%s] QID %d not stored: it would end beyond pool byte %u that the panel loads\n",
               header->name, header->UniQID, FLASH_POOL_LOAD_SIZE);
}

static void cfgEndObject(CFG_READER* reader)
{
    reader->wrkCmd.sectionOkObject = 2;
    reader->wrkCmd.sectionToParse = 0;
    ChangeState(reader, 5, CFG_FILE_STATE_OBJECT_START_WAIT);
    reader->wrkCmd.newSection = 1;
    /* The records are copied into the pool and the reader keeps its own block, which is freed at
       the next {HEADER}, on an abort or at the end of ReadConfigFile. */
    int result = FlashConfigTOCEntryAdd(&reader->wrkHdr, reader->entries, reader->encoding);
    if (result != 0)
    {
        cfgReportOverLimit(reader, result);
        /* Ends the loop in ReadConfigFile, which then returns -1, so no flash files are written
           from a partly stored configuration. */
        reader->overLimit = 1;
    }
}

static void cfgStartObject(CFG_READER* reader)
{
    PARSE_LINE_COMMAND_STRUCT* command = &reader->wrkCmd;
    /* In the sectionOk fields 1 stands for begun and 2 for ended. */
    command->sectionOkObject = 1;
    command->sectionOkHeader = command->sectionOkMisc = command->sectionOkData = 0;
    command->nextSectionIndexToLoad = NO_SECTION_INDEX;
    cfgSectionEntered(reader, PARSE_ROUTINE_CFG_OBJECT_START);
}

static void cfgStartHeader(CFG_READER* reader)
{
    reader->wrkCmd.sectionOkHeader = 1;
    /* Releases the records of the object before. Clearing the header as well keeps fields that
       this object leaves out from showing the earlier object's values. */
    ConfigObjectFreeEntries(reader);
    memset(&reader->wrkHdr, 0, sizeof reader->wrkHdr);
    cfgSectionEntered(reader, PARSE_ROUTINE_SECTION_HEADER_START);
}

static void cfgEndData(CFG_READER* reader)
{
    reader->wrkCmd.sectionOkData = 2;
    reader->wrkCmd.sectionToParse = PARSE_ROUTINE_SECTION_DATA_END;
    ChangeState(reader, 6, CFG_FILE_STATE_OBJECT_END_WAIT);
    reader->wrkCmd.newSection = 1;
    /* Must be taken before the next [OBJECT_START] sets the counter back to NO_SECTION_INDEX. */
    reader->wrkHdr.entriesLoaded = reader->wrkCmd.nextSectionIndexToLoad;
}

/* Runs the entry actions of the current state once; 1 asks to run again. */
static int cfgStateAction(CFG_READER* reader)
{
    /* For [CONFIG_DATA_START], cfgTakeMarker sets the START state and newSection 1; the first run
       moves to OBJECT_START_WAIT and returns 1, and the second sets sectionToParse to 4 and
       newSection to 0 and returns 0. */
    int entered = reader->wrkCmd.newSection == 1;
    switch (reader->state)
    {
    case CFG_FILE_STATE_START:
        if (entered)
            ChangeState(reader, 7, CFG_FILE_STATE_OBJECT_START_WAIT);
        return entered;
    case CFG_FILE_STATE_OBJECT_START_WAIT:
    case CFG_FILE_STATE_OBJECT_END_WAIT:
        if (entered)
            cfgSectionEntered(reader,
                              reader->state == CFG_FILE_STATE_OBJECT_START_WAIT ? PARSE_ROUTINE_CFG_OBJECT_START : 0);
        return 0;
    case CFG_FILE_STATE_OBJECT_START:
        if (entered)
            cfgStartObject(reader);
        return 0;
    case CFG_FILE_STATE_OBJECT_HEADER_START:
        if (entered)
            cfgStartHeader(reader);
        return 0;
    case CFG_FILE_STATE_OBJECT_HEADER_END:
        if (entered)
        {
            reader->wrkCmd.sectionOkHeader = 2;
            cfgSectionEntered(reader, PARSE_ROUTINE_SECTION_HEADER_END);
        }
        return 0;
    case CFG_FILE_STATE_SECTION_DATA_START:
        return entered ? cfgStartData(reader) : 0;
    case CFG_FILE_STATE_SECTION_DATA_END:
        if (entered)
            cfgEndData(reader);
        return entered;
    case CFG_FILE_STATE_OBJECT_END:
        if (entered)
            cfgEndObject(reader);
        return 0;
    case CFG_FILE_STATE_PROBLEMS:
        /* Not tied to entered, because a refused marker leaves its section number in newSection
           and a line error can leave 0 there. */
        ConfigObjectAbort(reader);
        ChangeState(reader, 8, CFG_FILE_STATE_OBJECT_START_WAIT);
        return 0;
    case CFG_FILE_STATE_NONE:
    case CFG_FILE_STATE_END:
    case CFG_FILE_STATE_VERIFY:
        return 0;
    default:
        reader->wrkCmd.sectionToParse = 0;
        ChangeState(reader, 9, CFG_FILE_STATE_NONE);
        return 0;
    }
}

static void cfgReadOneLine(CFG_READER* reader, char* line)
{
    printf("REad in(1) [%s]\n", line);
    StripWhiteSpace(STRIP_BOTH, line, TEXT_LINE_MAX + 1);
    printf("REad in(2) [%s]\n", line);
    int result = ParseLine(reader, line);
    if (result == 1)
        cfgTakeMarker(reader);
    if (result < 0)
    {
        cfgReportLineError(result, line);
        ChangeState(reader, 10, CFG_FILE_STATE_PROBLEMS);
    }
    while (cfgStateAction(reader))
        ;
}

int ReadConfigFile(int unusedDescriptor, FLASH_STRUCT_ENCODING_DATA* encoding, FILE* file)
{
    (void)unusedDescriptor;
    CFG_READER reader;
    /* Zero is the right start for the state, the marker table row and the entries pointer alike. */
    memset(&reader, 0, sizeof reader);
    reader.file = file;
    reader.encoding = encoding;
    reader.wrkCmd.nextSectionIndexToLoad = NO_SECTION_INDEX;
    printf("%s: Searching config file for [CONFIG_DATA_START]\n", ZEBQJ_CFG_NAME);
    char line[TEXT_LINE_MAX + 1];
    while (runFlag > 0 && !reader.overLimit && reader.state != CFG_FILE_STATE_VERIFY &&
           ReadTextLine(file, line, sizeof line))
        cfgReadOneLine(&reader, line);
    ConfigObjectFreeEntries(&reader);
    if (reader.overLimit)
        return -1;
    /* Gives 0 when the file ended or runFlag stopped the loop before [CONFIG_DATA_END]; cfgBuild
       tells these two apart by runFlag. */
    return reader.state == CFG_FILE_STATE_VERIFY ? 1 : 0;
}

/* ---- building the two files ---- */

static int cfgWriteFlashFiles(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    printf("flcfg1 nxtHdrOff 0x%08lx cfgpool 0x%08lx \n", (unsigned long)encoding->flashHdrNextOffset,
           (unsigned long)(uintptr_t)encoding->cfgDataPool);
    /* The mark and version are set only once reading has succeeded. The base file is written
       first, so a result of -5 means it has already been replaced. */
    encoding->dataPresent = CONFIG_DATA_PRESENT_ENCODING;
    encoding->version = FLASH_ENCODING_VERSION;
    if (FlashFile_ConfigFileBaseWrite(encoding) != 0)
        return -4;
    printf("flcfg2 nxtHdrOff 0x%08lx cfgpool 0x%08lx \n", (unsigned long)encoding->flashHdrNextOffset,
           (unsigned long)(uintptr_t)encoding->cfgDataPool);
    if (FlashFile_ConfigFilePoolWrite(encoding->cfgDataPool, FLASH_POOL_WRITE_SIZE) != 0)
        return -5;
    return 0;
}

static int cfgBuild(FILE* file, FLASH_STRUCT_ENCODING_DATA* encoding, uint32_t started)
{
    printf("Calling ReadConfigFile\n");
    int read = ReadConfigFile(0, encoding, file);
    uint32_t readDone;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &readDone);
    if (read < 0)
    {
        printf("ZebCFG: configuration exceeds the panel's limits, no flash files written\n");
        return PROGRAM_OVER_LIMIT;
    }
    /* A stop matters only if the end marker was not reached; one that comes later does not hold
       back the writing. */
    if (read == 0 && runFlag <= 0)
    {
        printf("ZebCFG: stopped while reading the configuration, flash files left unchanged\n");
        return PROGRAM_STOPPED;
    }
    if (read == 0)
    {
        printf("ZebCFG: no [CONFIG_DATA_END] in the configuration, flash files left unchanged\n");
        return PROGRAM_NO_DATA_END;
    }
    int result = cfgWriteFlashFiles(encoding);
    if (result != 0)
        return result;
    uint32_t written;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &written);
    /* The read time counts from before the file was opened. Whole seconds are cut off, so 2500 ms
       prints as 2 secs. */
    uint32_t readTime = ElapsedTime24(readDone, started);
    uint32_t writeTime = ElapsedTime24(written, readDone);
    printf("Time to read file was %d mSecs %d secs\n", (int)readTime, (int)(readTime / 1000));
    printf("Time to program flash was %d mSecs %d secs\n", (int)writeTime, (int)(writeTime / 1000));
    return 0;
}

static int cfgBuildWithMemory(FILE* file, uint32_t started)
{
    FLASH_STRUCT_ENCODING_DATA* encoding = calloc(1, sizeof *encoding);
    if (encoding == NULL)
    {
        printf("Error Allocating mem for primary flash image\n");
        return -2;
    }
    encoding->cfgDataPool = malloc(FLASH_POOL_WRITE_SIZE);
    if (encoding->cfgDataPool == NULL)
    {
        printf("Error Allocating mem for cfgDataPool flash image\n");
        free(encoding);
        return -3;
    }
    /* FlashConfigTOCEntryAdd checks offsets against this value, so it has to equal the allocated
       size. */
    encoding->cfgDataPoolSize = FLASH_POOL_WRITE_SIZE;
    /* Must come before objects are added. Bytes that no object covers, such as the gap after each
       one and the unused end, are written to the file as 0xFF. */
    memset(encoding->cfgDataPool, 0xFF, FLASH_POOL_WRITE_SIZE);
    FlashConfigInit(encoding);
    int result = cfgBuild(file, encoding, started);
    free(encoding->cfgDataPool);
    free(encoding);
    return result;
}

/* Returns 0 when both files are written, -1 if the configuration cannot be opened, -2 or -3 when
   memory runs out, -4 or -5 when a write fails, and -6 to -8 when reading did not complete. */
int ProgramFileIntoFlash(const char* fileName)
{
    uint32_t started;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &started);
    FILE* file = fopen(fileName, "rb");
    if (file == NULL)
    {
        printf("zebqjConfig: Error %d Opening file %s\n", errno, fileName);
        return -1;
    }
    int result = cfgBuildWithMemory(file, started);
    fclose(file);
    return result;
}
