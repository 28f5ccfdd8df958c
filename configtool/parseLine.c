/*
 * Classifies one stripped line: a marker is looked up in a table and its routine reports a section
 * number in newSection, while another line goes to the routine of the last marker found. The
 * result is 1 for a marker taken, 0 when nothing has to follow and negative for an error. Whether
 * a marker fits its place is mostly decided by the caller's state, which also sets the
 * sectionToParse value that header lines are tested against.
 */
#include "configReader.h"

#include "hardwareInterface.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int (*PARSE_ROUTINE)(CFG_READER* reader, int operation, const char* line);

typedef struct
{
    const char* marker;
    PARSE_ROUTINE routine;
} PARSE_TABLE_ENTRY;

enum parseOperations
{
    PARSE_OPERATION_LINE = 0,
    PARSE_OPERATION_MARKER = 1
};

static int plMarkerTaken(CFG_READER* reader, int index)
{
    reader->wrkCmd.newSection = (uint16_t)index;
    return 1;
}

static int ParseLineConfigDataNoOp(CFG_READER* reader, int operation, const char* line)
{
    (void)line;
    return operation == PARSE_OPERATION_MARKER ? plMarkerTaken(reader, PARSE_ROUTINE_NOOP) : 0;
}

static int ParseLineConfigDataStart(CFG_READER* reader, int operation, const char* line)
{
    uint16_t section = reader->wrkCmd.sectionToParse;
    /* A nonzero sectionToParse means reading is under way, for example 6 inside a header, so a
       second [CONFIG_DATA_START] there is an error. */
    if (operation == PARSE_OPERATION_MARKER)
        return section != 0 ? -1 : plMarkerTaken(reader, PARSE_ROUTINE_CFG_DATA_START);
    if (section == PARSE_ROUTINE_CFG_DATA_START)
        printf("PLC_DataStart WTFO? rxed [%s]\n", line);
    else
        printf("PLC_DataStart wrong section!!! sec2Parse is %d line is [%s]\n", section, line);
    return 0;
}

static int ParseLineConfigDataEnd(CFG_READER* reader, int operation, const char* line)
{
    uint16_t section = reader->wrkCmd.sectionToParse;
    if (operation == PARSE_OPERATION_MARKER)
        return plMarkerTaken(reader, PARSE_ROUTINE_CFG_DATA_END);
    if (section == PARSE_ROUTINE_CFG_DATA_END)
        printf("PLC_DataSEnd WTFO? rxed [%s]\n", line);
    else
        printf("PLC_DataEnd wrong section!!! sec2Parse is %d line is [%s]\n", section, line);
    return 0;
}

/* Markers whose own section holds no lines of its own. */
#define PL_MARKER_ONLY(name, index)                                                                                    \
    static int name(CFG_READER* reader, int operation, const char* line)                                               \
    {                                                                                                                  \
        (void)line;                                                                                                    \
        return operation == PARSE_OPERATION_MARKER ? plMarkerTaken(reader, index) : 0;                                 \
    }

PL_MARKER_ONLY(ParseLineConfigObjectStart, PARSE_ROUTINE_CFG_OBJECT_START)
PL_MARKER_ONLY(ParseLineConfigObjectEnd, PARSE_ROUTINE_CFG_OBJECT_END)
PL_MARKER_ONLY(ParseLineSectionHeaderEnd, PARSE_ROUTINE_SECTION_HEADER_END)
PL_MARKER_ONLY(ParseLineSectionDataEnd, PARSE_ROUTINE_SECTION_DATA_END)
PL_MARKER_ONLY(ParseLineSectionMisc, PARSE_ROUTINE_SECTION_MISC_START)
PL_MARKER_ONLY(ParseLineSectionMiscEnd, PARSE_ROUTINE_SECTION_MISC_END)

static int ParseLineSectionHeader(CFG_READER* reader, int operation, const char* line)
{
    if (operation == PARSE_OPERATION_MARKER)
        return plMarkerTaken(reader, PARSE_ROUTINE_SECTION_HEADER_START);
    return ParseLineSectionHeaderLine(reader, line);
}

static int ParseLineSectionData(CFG_READER* reader, int operation, const char* line)
{
    if (operation == PARSE_OPERATION_MARKER)
        return plMarkerTaken(reader, PARSE_ROUTINE_SECTION_DATA_START);
    return ParseLineSectionDataLine(reader, line);
}

/* From [CONFIG_DATA_START] on, a row number is one below its section number, as PARSE_ROUTINE_INIT
   has no row: {HEADER} is row 5 but reports 6. currentSection holds the row, newSection and
   sectionToParse the section number. Row 0 serves lines before the first marker. */
static const PARSE_TABLE_ENTRY parseTable[PARSE_ROUTINE_MAX] = {
    {"xxddddxxxdasdf####]", ParseLineConfigDataNoOp}, {"[CONFIG_DATA_START]", ParseLineConfigDataStart},
    {"[CONFIG_DATA_END]", ParseLineConfigDataEnd},    {"[OBJECT_START]", ParseLineConfigObjectStart},
    {"[OBJECT_END]", ParseLineConfigObjectEnd},       {"{HEADER}", ParseLineSectionHeader},
    {"{HEADER_END}", ParseLineSectionHeaderEnd},      {"{DATA}", ParseLineSectionData},
    {"{DATA_END}", ParseLineSectionDataEnd},          {"{MISC}", ParseLineSectionMisc},
    {"{MISC_END}", ParseLineSectionMiscEnd},          {"", NULL},
};

int ParseLine(CFG_READER* reader, char* line)
{
    if (line[0] == '[' || line[0] == '{')
    {
        for (int index = 0; index < PARSE_ROUTINE_MAX; index++)
        {
            /* The NULL test passes over the closing row, so currentSection never selects a row
               without a routine. */
            if (parseTable[index].routine != NULL && strcmp(line, parseTable[index].marker) == 0)
            {
                reader->currentSection = index;
                return parseTable[index].routine(reader, PARSE_OPERATION_MARKER, line);
            }
        }
        return -1;
    }
    if (line[0] == '#' || strlen(line) <= 4)
        return 0;
    return parseTable[reader->currentSection].routine(reader, PARSE_OPERATION_LINE, line);
}

static uint16_t plNumber(const char* field)
{
    /* Text without a leading number gives 0, and the cast keeps the low 16 bits, so 65537 becomes
       1. */
    return (uint16_t)strtol(field, NULL, 10);
}

static void plButtonLabels(FLASH_OBJECT_HEADER* header, char** fields, int count)
{
    /* Field 0 is the keyword, so label i comes from field i + 1; with two labels count is 3 and i
       stays below 2. Labels not given keep the zeros set at {HEADER}. */
    for (int i = 0; i < FLASH_BTN_LABEL_MAX && i + 1 < count; i++)
        GetQuotedTextSilent(fields[i + 1], header->buttonLabel[i], FLASH_LABEL_WIDTH);
}

int ParseLineSectionHeaderLine(CFG_READER* reader, const char* line)
{
    /* After a misplaced {HEADER} the lines still arrive here through currentSection, but
       sectionToParse does not name the header section, so they are ignored. */
    if (reader->wrkCmd.sectionToParse != PARSE_ROUTINE_SECTION_HEADER_START)
        return 0;
    char copy[TEXT_LINE_MAX + 1];
    char* fields[CFG_LINE_FIELDS_MAX];
    int count = ConfigLineSplit(line, copy, fields);
    if (count < 2)
        return 0;
    FLASH_OBJECT_HEADER* header = &reader->wrkHdr;
    /* The first keyword found anywhere in field 0 wins, so the order of the tests matters. An
       ENTRYCOUNT stored here is later replaced by the count cfgStartData makes. */
    if (strstr(fields[0], "NAME"))
        GetQuotedTextSilent(fields[1], header->name, FLASH_OBJECT_NAME_WIDTH);
    else if (strstr(fields[0], "DESC"))
        GetQuotedTextSilent(fields[1], header->description, FLASH_OBJECT_DESC_WIDTH);
    else if (strstr(fields[0], "BUTTON_LABEL"))
        plButtonLabels(header, fields, count);
    else if (strstr(fields[0], "UNIQID"))
        header->UniQID = plNumber(fields[1]);
    else if (strstr(fields[0], "REV"))
        header->rev = plNumber(fields[1]);
    else if (strstr(fields[0], "TYPE"))
        header->type = plNumber(fields[1]);
    else if (strstr(fields[0], "ENTRYCOUNT"))
        header->entryCount = plNumber(fields[1]);
    return 0;
}
