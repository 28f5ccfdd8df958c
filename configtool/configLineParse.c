/*
 * Turns one comma-separated configuration line into one encoded entry of the object being read.
 * ParseLineSectionDataLine splits the line, finds its tag in parseConfigLineTable and calls that
 * row's parser, which checks the line against the open object, encodes into reader->entries and
 * moves nextSectionIndexToLoad on. The reader carries the state between lines: wrkHdr gives the
 * type and the number of slots, and primaryLineOK tells whether an appearance or comment line may
 * refer to the entry before it. A negative result is a fault, with codes that differ between
 * parsers; 0 also covers lines that are skipped.
 */
#include "configReader.h"

#include "hardwareInterface.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int (*CONFIG_LINE_PARSER)(CFG_READER* reader, int tag, char** fields, int count);

typedef struct
{
    const char* tag;
    CONFIG_LINE_PARSER parser;
} PARSE_CONFIG_LINE_TABLE_ENTRY;

/* Each value is the row of its tag in parseConfigLineTable, since the row number is what a parser
   gets as tag; keep both in the same order. */
enum configLineTagType
{
    CONFIG_LINE_TAG_UNKNOWN = 0,
    CONFIG_LINE_TAG_MAPDATA = 1,
    CONFIG_LINE_TAG_SOURCE_LINE = 2,
    CONFIG_LINE_TAG_DESTINATION_LINE = 3,
    CONFIG_LINE_TAG_LOGICAL_MENU_ENTRY = 4,
    CONFIG_LINE_TAG_LOGICAL_MENU_ROTATE_DATA = 5,
    CONFIG_LINE_TAG_LOGICAL_MENU_REGION = 6,
    CONFIG_LINE_TAG_PANEL_MENU_ENTRY = 7,
    CONFIG_LINE_TAG_PANEL_MENU_PANELMAP = 8,
    CONFIG_LINE_TAG_PANEL_MENU_LIST_ENTRY = 9,
    CONFIG_LINE_TAG_ROUTER_GROUPNAME_ENTRY = 10,
    CONFIG_LINE_TAG_ROUTER_LEVEL_ENTRY = 11,
    CONFIG_LINE_TAG_ROUTER_DEVICELOOKUP_ENTRY = 12,
    CONFIG_LINE_TAG_LOGICAL_MENU_ENTRY_TEXT = 13,
    CONFIG_LINE_TAG_COMMENT = 14,
    CONFIG_LINE_TAG_COLOR = 15,
    CONFIG_LINE_TAG_MENU_ANCHOR = 16,
    CONFIG_LINE_TAG_COLORTABLE = 17,
    CONFIG_LINE_TAG_MAX = 18
};

#define COMMENT_TEXT_WIDTH 200

/* ---- field helpers ---- */

static uint32_t clpHex(const char* field)
{
    return (uint32_t)strtoul(field, NULL, 16);
}

/* Slots run from 0, so an object with an entryCount of 3 is full once the index reaches 3.
   clpNextEntry has no limit of its own, so a parser has to ask this first. */
static int clpIndexFull(const CFG_READER* reader)
{
    return reader->wrkCmd.nextSectionIndexToLoad >= reader->wrkHdr.entryCount;
}

static int clpTypeIs(const CFG_READER* reader, uint16_t type)
{
    return reader->wrkHdr.type == type;
}

static uint8_t* clpEntryAt(CFG_READER* reader, uint16_t index)
{
    /* Slots have a fixed size per object type: with an elementSize of 10, index 3 starts 30 bytes
       in. */
    return reader->entries + (size_t)index * parseConfigTypeAllocationTable[reader->wrkHdr.type].elementSize;
}

static uint8_t* clpNextEntry(CFG_READER* reader)
{
    return clpEntryAt(reader, reader->wrkCmd.nextSectionIndexToLoad);
}

/* Called after the entry is encoded. A parser that fails before this leaves the index alone, and
   the next stored line writes to the same slot. */
static int clpStored(CFG_READER* reader)
{
    reader->wrkCmd.nextSectionIndexToLoad++;
    return 0;
}

/* ---- parsers ---- */

static int ConfigLineParseNoOp(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)reader, (void)tag, (void)fields, (void)count;
    return 0;
}

static int ConfigLineParseMapDataLine(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    /* Cleared before any check, so that an appearance line after this one cannot attach to an
       older control entry. */
    reader->wrkCmd.primaryLineOK = 0;
    if (count < 6 || clpIndexFull(reader))
        return -1;
    if (!clpTypeIs(reader, CONFIG_OBJECT_TYPE_MAPDATA))
        return 0;
    CONFIGDATA_PANELMAP_ELEMENT entry = {
        (uint16_t)TextToInt(fields[1]), (uint16_t)TextToInt(fields[2]), (uint16_t)TextToInt(fields[3]),
        (uint16_t)TextToInt(fields[4]), (uint16_t)TextToInt(fields[5]),
    };
    ConfigDataPanelMapEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

/* Serves source and destination lines alike. The open object's type decides the table, not the
   tag, so the two kinds of line are stored the same way. */
static int ConfigLineParseSourceTableLine(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    reader->wrkCmd.primaryLineOK = 0;
    if (count < 8 || clpIndexFull(reader))
        return -1;
    if (!clpTypeIs(reader, CONFIG_OBJECT_TYPE_SOURCETABLE_DATA) &&
        !clpTypeIs(reader, CONFIG_OBJECT_TYPE_DESTTABLE_DATA))
        return 0;
    CONFIGDATA_ROUTER_DEVICE_ELEMENT entry;
    memset(&entry, 0, sizeof entry);
    entry.varcIndex = (uint16_t)TextToInt(fields[1]);
    GetQuotedTextSilent(fields[2], entry.text8, DEVICE_TEXT8_WIDTH);
    GetQuotedTextSilent(fields[3], entry.text4, DEVICE_TEXT4_WIDTH);
    /* The level bits are hexadecimal, unlike the numbers around them: F sets bits 0 to 3. */
    entry.activeLevelBits = clpHex(fields[4]);
    entry.activeLevelFirst = (uint16_t)TextToInt(fields[5]);
    entry.enabled = (uint16_t)TextToInt(fields[6]);
    entry.groupID = (uint16_t)TextToInt(fields[7]);
    ConfigDataRouterDeviceEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

static void clpCaption(const char* field, char text[DEVICE_TEXT8_WIDTH + 1])
{
    GetQuotedTextSilent(field, text, DEVICE_TEXT8_WIDTH);
    StripWhiteSpace(STRIP_TRAILING, text, DEVICE_TEXT8_WIDTH);
}

/* The caller has checked the field count. Parameters start at field 7 and the attributes sit at 12
   and 13, which leaves room for five parameters; another one would move the attributes and
   captions. */
static void clpControl(CONFIGDATA_LM_CONTROL* control, int tag, char** fields)
{
    memset(control, 0, sizeof *control);
    control->LbuttonIndex = (uint16_t)TextToInt(fields[1]);
    control->dataSourceBase = (uint16_t)TextToInt(fields[2]);
    control->dataSourceLookupKey = (uint32_t)TextToInt(fields[3]);
    control->controlType = (uint16_t)TextToInt(fields[4]);
    int command = TextToInt(fields[5]);
    int status = TextToInt(fields[6]);
    control->functionCommand = (uint16_t)command;
    /* A status of -1 stands for the same number as the command: command 40 with status -1 stores
       40 for both. */
    control->functionStatus = (uint16_t)(status == -1 ? command : status);
    for (int i = 0; i < LM_PARAM_COUNT; i++)
        control->params[i] = TextToInt(fields[7 + i]);
    control->attributesLM[0] = clpHex(fields[12]);
    control->attributesLM[1] = clpHex(fields[13]);
    if (tag == CONFIG_LINE_TAG_LOGICAL_MENU_ENTRY_TEXT)
    {
        clpCaption(fields[14], control->text8_1);
        clpCaption(fields[15], control->text8_2);
        clpCaption(fields[16], control->text8_3);
        printf("  ---> L1 [%s] L2 [%s] L3 [%s]\n", control->text8_1, control->text8_2, control->text8_3);
    }
}

/* The minimums count the tag: 14 reaches the second attribute in field 13, and 17 adds the three
   captions. The fault code depends on the tag, with -2 for the text form. */
static int clpLogicalMenuFieldCheck(int tag, int count)
{
    if (tag == CONFIG_LINE_TAG_LOGICAL_MENU_ENTRY && count < 14)
        return -1;
    if (tag == CONFIG_LINE_TAG_LOGICAL_MENU_ENTRY_TEXT && count < 17)
        return -2;
    if (tag == CONFIG_LINE_TAG_LOGICAL_MENU_ROTATE_DATA && count < 2)
        return -1;
    return 0;
}

static int ConfigLineParseLogicalMenuEntry(CFG_READER* reader, int tag, char** fields, int count)
{
    reader->wrkCmd.primaryLineOK = 0;
    if (clpIndexFull(reader))
        return -1;
    if (!clpTypeIs(reader, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL))
        return 0;
    int fault = clpLogicalMenuFieldCheck(tag, count);
    if (fault)
        return fault;
    CONFIGDATA_LOGICALMENU_CONTROL entry;
    memset(&entry, 0, sizeof entry);
    if (tag == CONFIG_LINE_TAG_LOGICAL_MENU_ROTATE_DATA)
    {
        entry.lmType = LM_TYPE_ROTATE;
        entry.u.active = (int16_t)TextToInt(fields[1]);
    }
    else
    {
        entry.lmType = LM_TYPE_CONTROL;
        clpControl(&entry.u.control, tag, fields);
    }
    ConfigDataLogicalMenuEncode(&entry, clpNextEntry(reader));
    /* No other parser sets this to 1. It is set once the entry is in its slot, so an appearance
       line that follows has an entry to belong to; rotate entries set it as well. */
    reader->wrkCmd.primaryLineOK = 1;
    return clpStored(reader);
}

/* The checks the table-line parsers share: too few fields -1, no room for
 * the entry -2, else 0. */
static int clpTableLineCheck(CFG_READER* reader, int count, int minimum)
{
    reader->wrkCmd.primaryLineOK = 0;
    if (count < minimum)
        return -1;
    return clpIndexFull(reader) ? -2 : 0;
}

/* The same checks in the other order: no room -1, too few fields -2. */
static int clpIndexLineCheck(CFG_READER* reader, int count, int minimum)
{
    reader->wrkCmd.primaryLineOK = 0;
    if (clpIndexFull(reader))
        return -1;
    return count < minimum ? -2 : 0;
}

static int ConfigLineParseLogicalMenuRegionEntry(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    int fault = clpIndexLineCheck(reader, count, 3);
    /* With the wrong type fault is still 0, so the line is skipped and not reported. The parsers
       below that use the same test rely on this. */
    if (fault || !clpTypeIs(reader, CONFIG_OBJECT_TYPE_LOGICAL_PANEL))
        return fault;
    /* Region and anchor entries share one array; the first member tells them apart, 1 here and 2
       in ConfigLineParseAchor. */
    CONFIGDATA_LOGICALMENU_DATA entry = {1, (uint16_t)TextToInt(fields[1]), (uint16_t)TextToInt(fields[2])};
    ConfigDataLogicalPanelEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

static int ConfigLineParseAchor(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    if (count < 2 || clpIndexFull(reader))
        return -1;
    int value = TextToInt(fields[1]);
    /* The value is tested before the type, so a bad one is a fault even in an object that takes no
       anchors. */
    if (value < 0 || value > 1)
        return -2;
    if (!clpTypeIs(reader, CONFIG_OBJECT_TYPE_LOGICAL_PANEL))
        return 0;
    printf("###DBG CFG-ANCHOR adding 1 idx %d\n", reader->wrkCmd.nextSectionIndexToLoad);
    CONFIGDATA_LOGICALMENU_DATA entry = {2, (uint16_t)value, 0xFFFF};
    ConfigDataLogicalPanelEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

static int ConfigLineParsePanelMenuEntry(CFG_READER* reader, int tag, char** fields, int count)
{
    reader->wrkCmd.primaryLineOK = 0;
    if (clpIndexFull(reader))
        return -1;
    if (!clpTypeIs(reader, CONFIG_OBJECT_TYPE_PANEL_MENU))
        return 0;
    /* Starts as the panel map form, type 2 with only an id; the menu entry form below changes it
       to type 1 with a panel number. */
    CONFIGDATA_PANELMENU_DATA entry = {2, 0, 0};
    if (tag == CONFIG_LINE_TAG_PANEL_MENU_ENTRY)
    {
        if (count < 3)
            return -1;
        /* Logical panel numbers index the firmware's 16 panels. */
        uint16_t panel = (uint16_t)TextToInt(fields[1]);
        /* The cast turns -1 into 65535, so this one test refuses -1 as well as 16. */
        if (panel > 15)
            return -2;
        entry.pmType = 1;
        entry.panelMenuTypeIndex = panel;
        entry.panelMenuTypeUniQID = (uint16_t)TextToInt(fields[2]);
    }
    else
    {
        if (count < 2)
            return -3;
        entry.panelMenuTypeUniQID = (uint16_t)TextToInt(fields[1]);
    }
    ConfigDataPanelMenuEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

static int ConfigLineParseLogicalPanelList(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    int fault = clpIndexLineCheck(reader, count, 3);
    if (fault || !clpTypeIs(reader, CONFIG_OBJECT_TYPE_PANEL_MENU_LIST))
        return fault;
    CONFIGDATA_PANELMENU_LIST_ENTRY entry = {(uint16_t)TextToInt(fields[1]), (uint16_t)TextToInt(fields[2])};
    ConfigDataPanelMenuListEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

static int ConfigLineParseRouterGroupnames(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    int fault = clpTableLineCheck(reader, count, 4);
    if (fault || !clpTypeIs(reader, CONFIG_OBJECT_TYPE_ROUTER_GROUP_NAMES))
        return fault;
    CONFIGDATA_ROUTER_GROUPNAME_ENTRY entry;
    memset(&entry, 0, sizeof entry);
    entry.groupNameIndex = (uint16_t)TextToInt(fields[1]);
    GetQuotedTextSilent(fields[2], entry.text8, DEVICE_TEXT8_WIDTH);
    entry.extensionSize = (uint16_t)TextToInt(fields[3]);
    ConfigDataGroupNameEncode(&entry, clpNextEntry(reader));
    /* The slot is already written here, but without clpStored it is not counted, so the next
       stored line overwrites it. Indexes 0 to 1023 are accepted. */
    if (entry.groupNameIndex >= 1024)
        return -3;
    return clpStored(reader);
}

static int ConfigLineParseRouterLevels(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    int fault = clpTableLineCheck(reader, count, 4);
    if (fault || !clpTypeIs(reader, CONFIG_OBJECT_TYPE_ROUTER_LEVELS))
        return fault;
    int level = TextToInt(fields[1]);
    if (level < 1 || level > 16)
        return -3;
    CONFIGDATA_ROUTER_LEVEL_ENTRY entry;
    memset(&entry, 0, sizeof entry);
    /* The text counts levels from 1 and the entry from 0, so 16 is stored as 15; the range test
       comes first because 0 would wrap to 65535. */
    entry.levelIndex = (uint16_t)(level - 1);
    GetQuotedTextSilent(fields[2], entry.text8, DEVICE_TEXT8_WIDTH);
    entry.signalFormat = (uint16_t)TextToInt(fields[3]);
    ConfigDataLevelEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

/* Lookup tables and category lists for both directions hold the same single-number entry, so one
   parser serves four object types. */
static int clpIsDeviceLookupType(const CFG_READER* reader)
{
    uint16_t type = reader->wrkHdr.type;
    return type == CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_SOURCE ||
           type == CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_DESTINATION ||
           type == CONFIG_OBJECT_TYPE_FLIST_CATEGORY_SOURCE || type == CONFIG_OBJECT_TYPE_FLIST_CATEGORY_DESTINATION;
}

static int ConfigLineParseRouterDeviceLookup(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    int fault = clpTableLineCheck(reader, count, 2);
    if (fault || !clpIsDeviceLookupType(reader))
        return fault;
    CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY entry = {(uint16_t)TextToInt(fields[1])};
    ConfigDataDeviceLookupEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

static int ConfigLineParseColorTableEntry(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    if (!clpTypeIs(reader, CONFIG_OBJECT_TYPE_COLORTABLE))
        return 0;
    if (count < 5 || clpIndexFull(reader))
        return -1;
    CONFIGDATA_COLORTABLE_ENTRY entry = {
        (uint16_t)TextToInt(fields[1]),
        (int16_t)TextToInt(fields[2]),
        (int16_t)TextToInt(fields[3]),
    };
    ConfigDataColorTableEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

/* An appearance or comment line belongs to the control entry right before it. */
static int clpFollowsControl(const CFG_READER* reader)
{
    /* primaryLineOK stays set across appearance lines, so several may follow one control; the
       index test makes sure that a previous slot exists. */
    return reader->wrkCmd.primaryLineOK == 1 && reader->wrkCmd.nextSectionIndexToLoad != 0 &&
           clpTypeIs(reader, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL);
}

/* Gives -1 for a field that is missing or out of range. For style, 2 stays 2 and 7 becomes -1; for
   the font the limits are those of int16_t, so the cast cannot change the number. */
static int16_t clpOptional(char** fields, int count, int index, int lowest, int highest)
{
    if (index >= count)
        return -1;
    int value = TextToInt(fields[index]);
    return (int16_t)(value < lowest || value > highest ? -1 : value);
}

static int ConfigLineParseColor(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    if (count < 3)
        return -1;
    int onOff = TextToInt(fields[1]);
    if (onOff != 0 && onOff != 1)
        return -2;
    CONFIGDATA_LOGICALMENU_CONTROL entry;
    memset(&entry, 0, sizeof entry);
    entry.lmType = LM_TYPE_APPEARANCE;
    entry.u.appearance.onOff = (int16_t)onOff;
    entry.u.appearance.color = (int16_t)TextToInt(fields[2]);
    entry.u.appearance.font = clpOptional(fields, count, 3, INT16_MIN, INT16_MAX);
    entry.u.appearance.style = clpOptional(fields, count, 4, 0, 3);
    entry.u.appearance.reversed = clpOptional(fields, count, 5, 0, 1);
    /* An appearance is an entry of its own behind its control and uses up a slot; with no room
       left it is dropped with 0 and not reported. */
    if (!clpFollowsControl(reader) || clpIndexFull(reader))
        return 0;
    ConfigDataLogicalMenuEncode(&entry, clpNextEntry(reader));
    return clpStored(reader);
}

/* The text is only printed; no slot is used and the index does not move. */
static int ConfigLineParseComment(CFG_READER* reader, int tag, char** fields, int count)
{
    (void)tag;
    if (count < 2)
        return -1;
    char text[COMMENT_TEXT_WIDTH + 1] = "";
    GetQuotedTextSilent(fields[1], text, COMMENT_TEXT_WIDTH);
    uint16_t index = reader->wrkCmd.nextSectionIndexToLoad;
    printf("###DBG AddComment lineOK %d idx %d [%s]\n", reader->wrkCmd.primaryLineOK, index, text);
    /* Reads two little-endian bytes at offset 2 of the encoded entry before. index - 1 cannot
       wrap, because clpFollowsControl refuses index 0. */
    if (clpFollowsControl(reader))
        printf("Add comment to lbtn Idx %d text [%s]\n", GetLE16(clpEntryAt(reader, (uint16_t)(index - 1)) + 2), text);
    return 0;
}

/* Searched from the top by exact tag. Rows that share a parser still pass their own row number,
   which is how ConfigLineParseLogicalMenuEntry tells its three forms apart. */
static const PARSE_CONFIG_LINE_TABLE_ENTRY parseConfigLineTable[CONFIG_LINE_TAG_MAX] = {
    {"xxddddxxxdasdf####]", ConfigLineParseNoOp},
    {"MAPDATA_LINE", ConfigLineParseMapDataLine},
    {"SOURCE_LINE", ConfigLineParseSourceTableLine},
    {"CONFIG_LINE_DESTINATION", ConfigLineParseSourceTableLine},
    {"CONFIG_LINE_LMENU_ENTRY", ConfigLineParseLogicalMenuEntry},
    {"CONFIG_LINE_LMENU_ROTATING_DATA", ConfigLineParseLogicalMenuEntry},
    {"CONFIG_LINE_LMENU_REGION", ConfigLineParseLogicalMenuRegionEntry},
    {"CONFIG_LINE_PANELMENU_ENTRY", ConfigLineParsePanelMenuEntry},
    {"CONFIG_LINE_PANELMENU_PANELMAP", ConfigLineParsePanelMenuEntry},
    {"CONFIG_LINE_PANELMENU_LIST_ENTRY", ConfigLineParseLogicalPanelList},
    {"CONFIG_LINE_GROUPNAME_ENTRY", ConfigLineParseRouterGroupnames},
    {"CONFIG_LINE_LEVEL_ENTRY", ConfigLineParseRouterLevels},
    {"CONFIG_LINE_ROUTERDEVICE_LOOKUP", ConfigLineParseRouterDeviceLookup},
    {"CONFIG_LINE_LMENU_ENTRY_TEXT", ConfigLineParseLogicalMenuEntry},
    {"CONFIG_LINE_COMMENT", ConfigLineParseComment},
    {"CONFIG_LINE_COLOR", ConfigLineParseColor},
    {"CONFIG_LINE_LMENU_ANCHOR", ConfigLineParseAchor},
    {"CONFIG_LINE_COLORTABLE", ConfigLineParseColorTableEntry},
};

/* Tests only how the line begins, so the tag must stand at the first character, and
   CONFIG_LINE_LMENU_ENTRY also covers CONFIG_LINE_LMENU_ENTRY_TEXT. Comment lines give 0. */
int ConfigObjectLineCheckPrimary(const char* line)
{
    for (int tag = CONFIG_LINE_TAG_MAPDATA; tag < CONFIG_LINE_TAG_MAX; tag++)
    {
        const char* text = parseConfigLineTable[tag].tag;
        if (tag != CONFIG_LINE_TAG_COMMENT && strncmp(line, text, strlen(text)) == 0)
            return 1;
    }
    return 0;
}

/* The fields point into copy, which the caller must keep as long as it uses them. strtok_r joins
   neighbouring commas, so "A,,5" gives two fields, and a comma inside quotes splits the text too.
   A line beyond TEXT_LINE_MAX is cut, and fields past CFG_LINE_FIELDS_MAX are left out. */
int ConfigLineSplit(const char* line, char copy[TEXT_LINE_MAX + 1], char* fields[CFG_LINE_FIELDS_MAX])
{
    int count = 0;
    char* rest = NULL;
    snprintf(copy, TEXT_LINE_MAX + 1, "%s", line);
    for (char* field = strtok_r(copy, ",", &rest); field != NULL && count < CFG_LINE_FIELDS_MAX;
         field = strtok_r(NULL, ",", &rest))
        fields[count++] = field;
    return count;
}

int ParseLineSectionDataLine(CFG_READER* reader, const char* line)
{
    if (reader->wrkCmd.sectionToParse != PARSE_ROUTINE_SECTION_DATA_START)
    {
        printf("PLSD() wrong section sec2Parse is %d\n", reader->wrkCmd.sectionToParse);
        return 0;
    }
    char copy[TEXT_LINE_MAX + 1];
    char* fields[CFG_LINE_FIELDS_MAX];
    int count = ConfigLineSplit(line, copy, fields);
    /* A blank line or a tag without values is nothing to store and no fault. */
    if (count < 2)
        return 0;
    StripWhiteSpace(STRIP_BOTH, fields[0], strlen(fields[0]) + 1);
    for (int tag = 0; tag < CONFIG_LINE_TAG_MAX; tag++)
        if (strcmp(fields[0], parseConfigLineTable[tag].tag) == 0)
            return parseConfigLineTable[tag].parser(reader, tag, fields, count);
    return 0;
}
