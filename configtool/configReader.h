#ifndef CONFIG_READER_H
#define CONFIG_READER_H

/* Reader of the QJ configuration text: a line-driven state machine that
 * builds one object at a time and appends each finished object to the
 * encoding being built. */

#include "configObject.h"
#include "flashFile.h"
#include "hardwareInterface.h"

#include <stdint.h>
#include <stdio.h>

enum parseRoutineTypes
{
    PARSE_ROUTINE_NOOP = 0,
    PARSE_ROUTINE_INIT = 1,
    PARSE_ROUTINE_CFG_DATA_START = 2,
    PARSE_ROUTINE_CFG_DATA_END = 3,
    PARSE_ROUTINE_CFG_OBJECT_START = 4,
    PARSE_ROUTINE_CFG_OBJECT_END = 5,
    PARSE_ROUTINE_SECTION_HEADER_START = 6,
    PARSE_ROUTINE_SECTION_HEADER_END = 7,
    PARSE_ROUTINE_SECTION_DATA_START = 8,
    PARSE_ROUTINE_SECTION_DATA_END = 9,
    PARSE_ROUTINE_SECTION_MISC_START = 10,
    PARSE_ROUTINE_SECTION_MISC_END = 11,
    PARSE_ROUTINE_MAX = 12
};

enum readCfgFileStates
{
    CFG_FILE_STATE_NONE = 0,
    CFG_FILE_STATE_START = 1,
    CFG_FILE_STATE_END = 2,
    CFG_FILE_STATE_OBJECT_START = 3,
    CFG_FILE_STATE_OBJECT_START_WAIT = 4,
    CFG_FILE_STATE_OBJECT_END = 5,
    CFG_FILE_STATE_OBJECT_END_WAIT = 6,
    CFG_FILE_STATE_OBJECT_HEADER_START = 7,
    CFG_FILE_STATE_OBJECT_HEADER_END = 8,
    CFG_FILE_STATE_SECTION_DATA_START = 9,
    CFG_FILE_STATE_SECTION_DATA_END = 10,
    CFG_FILE_STATE_SECTION_MISC_START = 11,
    CFG_FILE_STATE_SECTION_MISC_END = 12,
    CFG_FILE_STATE_PROBLEMS = 13,
    CFG_FILE_STATE_VERIFY = 14,
    CFG_FILE_STATE_MAX = 15
};

#define NO_SECTION_INDEX 0xFFFFu
#define CFG_LINE_FIELDS_MAX 20

typedef struct
{
    uint16_t newSection;
    uint16_t sectionToParse;
    uint16_t sectionOkObject;
    uint16_t sectionOkHeader;
    uint16_t sectionOkMisc;
    uint16_t sectionOkData;
    uint16_t nextSectionIndexToLoad;
    uint16_t primaryLineOK;
} PARSE_LINE_COMMAND_STRUCT;

typedef struct
{
    PARSE_LINE_COMMAND_STRUCT wrkCmd;
    FLASH_OBJECT_HEADER wrkHdr;
    uint8_t* entries; /* entryCount records of the object being built */
    int state;
    int currentSection; /* the last marker taken, an index of the marker table */
    FILE* file;
    FLASH_STRUCT_ENCODING_DATA* encoding;
    int overLimit; /* set when an object would not fit the panel's tables */
} CFG_READER;

int ReadConfigFile(int unusedDescriptor, FLASH_STRUCT_ENCODING_DATA* encoding, FILE* file);
int ProgramFileIntoFlash(const char* fileName);

int ParseLine(CFG_READER* reader, char* line);
int ConfigObjectDataGetCount(CFG_READER* reader);
int ConfigObjectLineCheckPrimary(const char* line);
int ConfigObjectDataAllocateMem(CFG_READER* reader);
void ConfigObjectAbort(CFG_READER* reader);
void ConfigObjectFreeEntries(CFG_READER* reader);

/* Splits a copy of a line at commas (runs of commas are one separator). */
int ConfigLineSplit(const char* line, char copy[TEXT_LINE_MAX + 1], char* fields[CFG_LINE_FIELDS_MAX]);
int ParseLineSectionHeaderLine(CFG_READER* reader, const char* line);
int ParseLineSectionDataLine(CFG_READER* reader, const char* line);

int FlashConfigInit(FLASH_STRUCT_ENCODING_DATA* encoding);
int FlashConfigTOCEntryAdd(const FLASH_OBJECT_HEADER* header, const uint8_t* entries,
                           FLASH_STRUCT_ENCODING_DATA* encoding);

#define FLASH_TOC_FULL (-1)
#define FLASH_POOL_FULL (-2)

#endif
