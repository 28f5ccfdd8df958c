/*
 * Converts configuration objects between C structures and a packed little-endian layout, and finds
 * and prints objects in a loaded encoding. An encoding has a table of contents and a data pool; a
 * table entry gives the place of an object's header, and the object's entries lie right behind it.
 * ConfigObjectValidateEncoding belongs directly after a load, since it unmarks bad table entries
 * and the find functions skip those. A reader then goes from a find to ConfigObjectHeaderGet,
 * ConfigObjectEntryGet and the decoder for the type. The display functions walk that path from a
 * panel menu down to its controls.
 */
#include "configObject.h"

#include "hardwareInterface.h"

#include <stdio.h>
#include <string.h>

/* Indexed by object type, so the rows must stay in type order. The second number is the packed
   size of one entry and has to equal what the encoders write, such as 10 for a panel map, 28 for a
   router device and 72 for a logical menu control. Validation multiplies it by the entry count. */
const PARSE_CONFIG_TYPE_SIZE_ENTRY parseConfigTypeAllocationTable[CONFIG_OBJECT_TYPE_MAX] = {
    {0, 0},   {256, 10}, {4000, 28}, {4000, 28}, {256, 72}, {8, 6},    {17, 6},   {256, 4}, {1024, 14},
    {16, 14}, {4000, 2}, {4000, 2},  {0, 0},     {0, 0},    {4000, 2}, {4000, 2}, {40, 6},
};

/* Byte offsets in the stored header, whose present mark is at 0. The gaps are the room each text
   has: 32 bytes for the name, 120 for the description and 28 for all labels. The 32-bit entry size
   at 194 is not aligned, so the header is moved field by field and not as a struct. */
enum
{
    HEADER_NAME = 4,
    HEADER_DESC = 36,
    HEADER_LABELS = 156,
    HEADER_UNIQID = 184,
    HEADER_REV = 186,
    HEADER_TYPE = 188,
    HEADER_ENTRY_COUNT = 190,
    HEADER_ENTRIES_LOADED = 192,
    HEADER_ENTRY_SIZE = 194,
    HEADER_ENTRIES_OFFSET = 198,
    HEADER_ALLOC = 202
};

/* Widest padding in a printout; the buffer given to coIndent needs one byte more for the
   terminator. */
#define DISPLAY_INDENT_MAX 60

/* A fixed text field: the stored bytes, terminated in memory after them. */
static void coPutText(uint8_t* bytes, const char* text, size_t width)
{
    /* Copies the full width however short the text is, so the source must be an array at least
       that wide. A text that fills the width is stored without a terminator. */
    memcpy(bytes, text, width);
}

static void coGetText(const uint8_t* bytes, char* text, size_t width)
{
    memcpy(text, bytes, width);
    /* The destination needs width + 1 bytes, because a stored text may use its whole width. */
    text[width] = '\0';
}

void ConfigObjectHeaderEncode(const FLASH_OBJECT_HEADER* header, uint8_t bytes[FLASH_OBJECT_HEADER_SIZE])
{
    /* Header bytes that no field covers are stored as zero instead of keeping what the buffer
       held. */
    memset(bytes, 0, FLASH_OBJECT_HEADER_SIZE);
    PutLE32(bytes, header->dataPresent);
    coPutText(bytes + HEADER_NAME, header->name, FLASH_OBJECT_NAME_WIDTH);
    coPutText(bytes + HEADER_DESC, header->description, FLASH_OBJECT_DESC_WIDTH);
    for (int i = 0; i < FLASH_BTN_LABEL_MAX; i++)
        coPutText(bytes + HEADER_LABELS + FLASH_LABEL_WIDTH * i, header->buttonLabel[i], FLASH_LABEL_WIDTH);
    PutLE16(bytes + HEADER_UNIQID, header->UniQID);
    PutLE16(bytes + HEADER_REV, header->rev);
    PutLE16(bytes + HEADER_TYPE, header->type);
    PutLE16(bytes + HEADER_ENTRY_COUNT, header->entryCount);
    PutLE16(bytes + HEADER_ENTRIES_LOADED, header->entriesLoaded);
    PutLE32(bytes + HEADER_ENTRY_SIZE, header->entrySize);
    PutLE32(bytes + HEADER_ENTRIES_OFFSET, header->entriesOffset);
    /* Stored as a plain 32-bit number; nothing here follows it as a pointer. */
    PutLE32(bytes + HEADER_ALLOC, header->entryAllocPtrforProgram);
}

void ConfigObjectHeaderDecode(const uint8_t bytes[FLASH_OBJECT_HEADER_SIZE], FLASH_OBJECT_HEADER* header)
{
    header->dataPresent = GetLE32(bytes);
    coGetText(bytes + HEADER_NAME, header->name, FLASH_OBJECT_NAME_WIDTH);
    coGetText(bytes + HEADER_DESC, header->description, FLASH_OBJECT_DESC_WIDTH);
    for (int i = 0; i < FLASH_BTN_LABEL_MAX; i++)
        coGetText(bytes + HEADER_LABELS + FLASH_LABEL_WIDTH * i, header->buttonLabel[i], FLASH_LABEL_WIDTH);
    header->UniQID = GetLE16(bytes + HEADER_UNIQID);
    header->rev = GetLE16(bytes + HEADER_REV);
    header->type = GetLE16(bytes + HEADER_TYPE);
    header->entryCount = GetLE16(bytes + HEADER_ENTRY_COUNT);
    header->entriesLoaded = GetLE16(bytes + HEADER_ENTRIES_LOADED);
    header->entrySize = GetLE32(bytes + HEADER_ENTRY_SIZE);
    header->entriesOffset = GetLE32(bytes + HEADER_ENTRIES_OFFSET);
    header->entryAllocPtrforProgram = GetLE32(bytes + HEADER_ALLOC);
}

/* ---- entry records ---- */

void ConfigDataPanelMapEncode(const CONFIGDATA_PANELMAP_ELEMENT* entry, uint8_t* bytes)
{
    /* Five words fill the 10 bytes completely, so this record needs no clearing first, unlike
       those with text. */
    PutLE16(bytes, entry->Pbutton);
    PutLE16(bytes + 2, entry->Lpanel);
    PutLE16(bytes + 4, entry->Lbutton);
    PutLE16(bytes + 6, entry->region);
    PutLE16(bytes + 8, entry->regionIndex);
}

void ConfigDataPanelMapDecode(const uint8_t* bytes, CONFIGDATA_PANELMAP_ELEMENT* entry)
{
    entry->Pbutton = GetLE16(bytes);
    entry->Lpanel = GetLE16(bytes + 2);
    entry->Lbutton = GetLE16(bytes + 4);
    entry->region = GetLE16(bytes + 6);
    entry->regionIndex = GetLE16(bytes + 8);
}

void ConfigDataRouterDeviceEncode(const CONFIGDATA_ROUTER_DEVICE_ELEMENT* entry, uint8_t* bytes)
{
    /* The first text ends before the number at byte 12, and the bytes between would otherwise keep
       old buffer content. */
    memset(bytes, 0, 28);
    PutLE16(bytes, entry->varcIndex);
    coPutText(bytes + 2, entry->text8, DEVICE_TEXT8_WIDTH);
    PutLE32(bytes + 12, entry->activeLevelBits);
    PutLE16(bytes + 16, entry->activeLevelFirst);
    PutLE16(bytes + 18, entry->enabled);
    PutLE16(bytes + 20, entry->groupID);
    coPutText(bytes + 22, entry->text4, DEVICE_TEXT4_WIDTH);
}

void ConfigDataRouterDeviceDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_DEVICE_ELEMENT* entry)
{
    entry->varcIndex = GetLE16(bytes);
    coGetText(bytes + 2, entry->text8, DEVICE_TEXT8_WIDTH);
    entry->activeLevelBits = GetLE32(bytes + 12);
    entry->activeLevelFirst = GetLE16(bytes + 16);
    entry->enabled = GetLE16(bytes + 18);
    entry->groupID = GetLE16(bytes + 20);
    coGetText(bytes + 22, entry->text4, DEVICE_TEXT4_WIDTH);
}

static void coControlEncode(const CONFIGDATA_LM_CONTROL* control, uint8_t* bytes)
{
    /* Bytes 0 and 1 hold lmType, written by ConfigDataLogicalMenuEncode, so the control starts at
       2. The texts sit nine bytes apart at 36, 45 and 54, and the second attribute word ends at 68
       + 4 = 72, the size of the record. */
    PutLE16(bytes + 2, control->LbuttonIndex);
    PutLE16(bytes + 4, control->dataSourceBase);
    PutLE32(bytes + 6, control->dataSourceLookupKey);
    PutLE16(bytes + 10, control->controlType);
    PutLE16(bytes + 12, control->functionCommand);
    PutLE16(bytes + 14, control->functionStatus);
    /* From 16 to the first text at 36 there is room for five 4-byte parameters, so LM_PARAM_COUNT
       cannot grow beyond that without moving the texts. */
    for (int i = 0; i < LM_PARAM_COUNT; i++)
        PutLE32(bytes + 16 + 4 * i, (uint32_t)control->params[i]);
    coPutText(bytes + 36, control->text8_1, DEVICE_TEXT8_WIDTH);
    coPutText(bytes + 45, control->text8_2, DEVICE_TEXT8_WIDTH);
    coPutText(bytes + 54, control->text8_3, DEVICE_TEXT8_WIDTH);
    PutLE32(bytes + 64, control->attributesLM[0]);
    PutLE32(bytes + 68, control->attributesLM[1]);
}

static void coControlDecode(const uint8_t* bytes, CONFIGDATA_LM_CONTROL* control)
{
    /* Mirrors coControlEncode offset by offset; a change to one has to be made in the other. */
    control->LbuttonIndex = GetLE16(bytes + 2);
    control->dataSourceBase = GetLE16(bytes + 4);
    control->dataSourceLookupKey = GetLE32(bytes + 6);
    control->controlType = GetLE16(bytes + 10);
    control->functionCommand = GetLE16(bytes + 12);
    control->functionStatus = GetLE16(bytes + 14);
    for (int i = 0; i < LM_PARAM_COUNT; i++)
        control->params[i] = (int32_t)GetLE32(bytes + 16 + 4 * i);
    coGetText(bytes + 36, control->text8_1, DEVICE_TEXT8_WIDTH);
    coGetText(bytes + 45, control->text8_2, DEVICE_TEXT8_WIDTH);
    coGetText(bytes + 54, control->text8_3, DEVICE_TEXT8_WIDTH);
    control->attributesLM[0] = GetLE32(bytes + 64);
    control->attributesLM[1] = GetLE32(bytes + 68);
}

static int16_t* coAppearanceField(CONFIGDATA_LM_APPEARANCE* appearance, int index)
{
    /* The encoder and the decoder both walk this list, so the stored order is set in one place.
       The index is not checked and must be 0 to 4. */
    int16_t* fields[] = {&appearance->onOff, &appearance->color, &appearance->font, &appearance->style,
                         &appearance->reversed};
    return fields[index];
}

void ConfigDataLogicalMenuEncode(const CONFIGDATA_LOGICALMENU_CONTROL* entry, uint8_t* bytes)
{
    /* The record is 72 bytes for each variant: rotate uses the first 4, appearance the first 12,
       and the rest is zero. An unknown lmType keeps its number but no data. */
    memset(bytes, 0, 72);
    PutLE16(bytes, entry->lmType);
    if (entry->lmType == LM_TYPE_CONTROL)
    {
        coControlEncode(&entry->u.control, bytes);
    }
    else if (entry->lmType == LM_TYPE_ROTATE)
    {
        PutLE16(bytes + 2, (uint16_t)entry->u.active);
    }
    else if (entry->lmType == LM_TYPE_APPEARANCE)
    {
        /* A local copy, because coAppearanceField takes a pointer to non-const and the entry is
           const. */
        CONFIGDATA_LM_APPEARANCE appearance = entry->u.appearance;
        for (int i = 0; i < 5; i++)
            PutLE16(bytes + 2 + 2 * i, (uint16_t)*coAppearanceField(&appearance, i));
    }
}

void ConfigDataLogicalMenuDecode(const uint8_t* bytes, CONFIGDATA_LOGICALMENU_CONTROL* entry)
{
    /* Clears the whole union, so an unknown type or a small variant does not leave old values
       behind. */
    memset(entry, 0, sizeof *entry);
    entry->lmType = GetLE16(bytes);
    if (entry->lmType == LM_TYPE_CONTROL)
    {
        coControlDecode(bytes, &entry->u.control);
    }
    else if (entry->lmType == LM_TYPE_ROTATE)
    {
        /* The cast brings the sign back: -1 is stored as 0xFFFF and returns as -1. */
        entry->u.active = (int16_t)GetLE16(bytes + 2);
    }
    else if (entry->lmType == LM_TYPE_APPEARANCE)
    {
        for (int i = 0; i < 5; i++)
            *coAppearanceField(&entry->u.appearance, i) = (int16_t)GetLE16(bytes + 2 + 2 * i);
    }
}

/* The records made of three 16-bit words share one packing. */
static void coPutWords(uint8_t* bytes, const uint16_t* words, int count)
{
    /* Word i lands at byte 2 * i, so the order of the caller's array is the stored layout. */
    for (int i = 0; i < count; i++)
        PutLE16(bytes + 2 * i, words[i]);
}

void ConfigDataLogicalPanelEncode(const CONFIGDATA_LOGICALMENU_DATA* entry, uint8_t* bytes)
{
    /* Here the index comes before the unique id; the panel menu record has the two the other way
       round. */
    const uint16_t words[] = {entry->lineTypeLM, entry->regionMenuIndex, entry->regionMenuUniQID};
    coPutWords(bytes, words, 3);
}

void ConfigDataLogicalPanelDecode(const uint8_t* bytes, CONFIGDATA_LOGICALMENU_DATA* entry)
{
    entry->lineTypeLM = GetLE16(bytes);
    entry->regionMenuIndex = GetLE16(bytes + 2);
    entry->regionMenuUniQID = GetLE16(bytes + 4);
}

void ConfigDataPanelMenuEncode(const CONFIGDATA_PANELMENU_DATA* entry, uint8_t* bytes)
{
    const uint16_t words[] = {entry->pmType, entry->panelMenuTypeUniQID, entry->panelMenuTypeIndex};
    coPutWords(bytes, words, 3);
}

void ConfigDataPanelMenuDecode(const uint8_t* bytes, CONFIGDATA_PANELMENU_DATA* entry)
{
    /* Id at 2 and index at 4. Reading them in the order of the logical panel record would make the
       display functions look up an index as an id. */
    entry->pmType = GetLE16(bytes);
    entry->panelMenuTypeUniQID = GetLE16(bytes + 2);
    entry->panelMenuTypeIndex = GetLE16(bytes + 4);
}

void ConfigDataPanelMenuListEncode(const CONFIGDATA_PANELMENU_LIST_ENTRY* entry, uint8_t* bytes)
{
    /* Two words, 4 bytes, with the index first again. */
    const uint16_t words[] = {entry->panelMenuTableIndex, entry->panelMenuTableUniQID};
    coPutWords(bytes, words, 2);
}

void ConfigDataPanelMenuListDecode(const uint8_t* bytes, CONFIGDATA_PANELMENU_LIST_ENTRY* entry)
{
    entry->panelMenuTableIndex = GetLE16(bytes);
    entry->panelMenuTableUniQID = GetLE16(bytes + 2);
}

void ConfigDataGroupNameEncode(const CONFIGDATA_ROUTER_GROUPNAME_ENTRY* entry, uint8_t* bytes)
{
    /* The text at 4 ends before byte 14, so the clearing gives the remainder a fixed value. */
    memset(bytes, 0, 14);
    PutLE16(bytes, entry->groupNameIndex);
    PutLE16(bytes + 2, entry->extensionSize);
    coPutText(bytes + 4, entry->text8, DEVICE_TEXT8_WIDTH);
}

void ConfigDataGroupNameDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_GROUPNAME_ENTRY* entry)
{
    entry->groupNameIndex = GetLE16(bytes);
    entry->extensionSize = GetLE16(bytes + 2);
    coGetText(bytes + 4, entry->text8, DEVICE_TEXT8_WIDTH);
}

void ConfigDataLevelEncode(const CONFIGDATA_ROUTER_LEVEL_ENTRY* entry, uint8_t* bytes)
{
    memset(bytes, 0, 14);
    PutLE16(bytes, entry->levelIndex);
    coPutText(bytes + 2, entry->text8, DEVICE_TEXT8_WIDTH);
    PutLE16(bytes + 12, entry->signalFormat);
}

void ConfigDataLevelDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_LEVEL_ENTRY* entry)
{
    entry->levelIndex = GetLE16(bytes);
    coGetText(bytes + 2, entry->text8, DEVICE_TEXT8_WIDTH);
    entry->signalFormat = GetLE16(bytes + 12);
}

void ConfigDataDeviceLookupEncode(const CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry, uint8_t* bytes)
{
    PutLE16(bytes, entry->varcIndex);
}

void ConfigDataDeviceLookupDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry)
{
    entry->varcIndex = GetLE16(bytes);
}

void ConfigDataColorTableEncode(const CONFIGDATA_COLORTABLE_ENTRY* entry, uint8_t* bytes)
{
    /* The signed colours pass through uint16_t bit for bit, and the decoder's casts restore
       negative values. */
    const uint16_t words[] = {entry->colorTableIndex, (uint16_t)entry->colorOff, (uint16_t)entry->colorOn};
    coPutWords(bytes, words, 3);
}

void ConfigDataColorTableDecode(const uint8_t* bytes, CONFIGDATA_COLORTABLE_ENTRY* entry)
{
    entry->colorTableIndex = GetLE16(bytes);
    entry->colorOff = (int16_t)GetLE16(bytes + 2);
    entry->colorOn = (int16_t)GetLE16(bytes + 4);
}

/* ---- loaded encoding ---- */

static int coHeaderInPool(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc)
{
    /* Summed in 64 bits: in 32 bits an offset near the top of the range would wrap to a small end
       and pass the check. */
    uint64_t end = (uint64_t)toc->headerOffset + FLASH_OBJECT_HEADER_SIZE + toc->size;
    return base->cfgDataPool != NULL && end <= base->cfgDataPoolSize;
}

static int coHeaderMatches(const FLASH_TOC_ENTRY* toc, const FLASH_OBJECT_HEADER* header)
{
    /* The type must already be known to lie inside the table; coTocEntryValid checks that before
       calling. */
    uint32_t elementSize = parseConfigTypeAllocationTable[toc->type].elementSize;
    /* The size has to follow from the count: three panel maps of 10 bytes need an entrySize of
       exactly 30. Keeping entriesLoaded within entryCount is what lets the display loops run to
       entriesLoaded without leaving the object. */
    return header->dataPresent == CONFIG_DATA_PRESENT_OBJECT_HEADER && header->type == toc->type &&
           header->UniQID == toc->UniQID && header->entrySize == toc->size &&
           header->entriesOffset == toc->entriesOffset &&
           (uint64_t)header->entryCount * elementSize == header->entrySize &&
           header->entriesLoaded <= header->entryCount;
}

static int coTocEntryValid(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc)
{
    /* The order of the tests matters: the type is bounded before it indexes the size table, and
       the pool range before the header is decoded from it. */
    if (toc->dataPresent != CONFIG_DATA_PRESENT_TOC_ENTRY || toc->type >= CONFIG_OBJECT_TYPE_MAX)
        return 0;
    /* The entries must start right behind the header; only then does the pool check, made on
       header plus size, cover them. */
    if (!coHeaderInPool(base, toc) || toc->entriesOffset != toc->headerOffset + FLASH_OBJECT_HEADER_SIZE)
        return 0;
    FLASH_OBJECT_HEADER header;
    ConfigObjectHeaderDecode(base->cfgDataPool + toc->headerOffset, &header);
    return coHeaderMatches(toc, &header);
}

/* Returns how many entries were marked bad, so 0 means that all passed. A count above the table
   size discards the whole table and returns 1 without looking at single entries. */
int ConfigObjectValidateEncoding(FLASH_STRUCT_ENCODING_DATA* base)
{
    FLASH_TABLE_OF_CONTENTS* contents = &base->flashToc;
    if (contents->flashTocNextIndex > FLASH_TOC_MAX_ENTRIES)
    {
        printf("FlashInit() TOC count %d is invalid, no objects loaded\n", contents->flashTocNextIndex);
        contents->flashTocNextIndex = 0;
        return 1;
    }
    int marked = 0;
    for (int n = 0; n < contents->flashTocNextIndex; n++)
    {
        if (!coTocEntryValid(base, &contents->entries[n]))
        {
            printf("FlashInit() TOC entry %d is invalid, object ignored\n", n);
            /* The entry keeps its slot, so the indexes of the others do not shift; with the mark
               gone the finders pass over it. */
            contents->entries[n].dataPresent = 0;
            marked++;
        }
    }
    return marked;
}

static int coEntryMatches(const FLASH_TOC_ENTRY* entry, uint16_t type, uint16_t uniqueId)
{
    if (entry->dataPresent != CONFIG_DATA_PRESENT_TOC_ENTRY)
        return 0;
    /* With any type the id must match exactly; the any-id value works as a wildcard only together
       with a definite type. */
    if (type == CONFIG_OBJECT_ANY_TYPE)
        return entry->UniQID == uniqueId;
    return entry->type == type && (uniqueId == CONFIG_OBJECT_ANY_ID || entry->UniQID == uniqueId);
}

/* Yields the first match at or after the given index; the found pointer is written only on
   success. */
static int coFindFrom(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId, FLASH_TOC_ENTRY** found,
                      int first)
{
    int count = base->flashToc.flashTocNextIndex;
    /* The second bound keeps the loop inside the array even if the count has not been validated
       yet. */
    for (int n = first; n < count && n < FLASH_TOC_MAX_ENTRIES; n++)
    {
        if (coEntryMatches(&base->flashToc.entries[n], type, uniqueId))
        {
            *found = &base->flashToc.entries[n];
            return 0;
        }
    }
    return -1;
}

int ConfigObjectTypeFind(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId, FLASH_TOC_ENTRY** found)
{
    return coFindFrom(base, type, uniqueId, found, 0);
}

/* Returns -2 when no entry follows previousIndex and -1 when the rest was searched without a
   match. With 5 entries, previousIndex 4 gives -2, while 3 still examines entry 4. */
int ConfigObjectTypeFindNext(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId,
                             FLASH_TOC_ENTRY** found, int previousIndex)
{
    if (previousIndex + 1 >= base->flashToc.flashTocNextIndex)
        return -2;
    return coFindFrom(base, type, uniqueId, found, previousIndex + 1);
}

int ConfigObjectHeaderGet(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                          FLASH_OBJECT_HEADER* header)
{
    /* Repeats the full check, so the caller's header is written only when it agrees with the table
       entry. */
    if (!coTocEntryValid(base, toc))
        return -1;
    ConfigObjectHeaderDecode(base->cfgDataPool + toc->headerOffset, header);
    return 0;
}

const uint8_t* ConfigObjectEntryGet(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc, uint16_t index)
{
    /* The whole object was checked at load; only the bounds are checked here. */
    if (toc->dataPresent != CONFIG_DATA_PRESENT_TOC_ENTRY || toc->type >= CONFIG_OBJECT_TYPE_MAX ||
        !coHeaderInPool(base, toc))
        return NULL;
    uint32_t elementSize = parseConfigTypeAllocationTable[toc->type].elementSize;
    /* With a size of 30 and entries of 10, index 2 ends at 30 and passes; index 3 would end at 40
       and gives NULL. */
    if ((uint64_t)(index + 1u) * elementSize > toc->size)
        return NULL;
    /* Points into the pool at bytes that are still packed, so it needs the decoder for the type
       and is good only as long as the pool is. */
    return base->cfgDataPool + toc->entriesOffset + (uint32_t)index * elementSize;
}

/* ---- printouts ---- */

static const char* coIndent(char* text, int indent)
{
    /* Text starts three columns deeper than the indent; the limits below keep the fill inside the
       caller's buffer at whatever depth. */
    int width = indent + 3;
    if (width > DISPLAY_INDENT_MAX)
        width = DISPLAY_INDENT_MAX;
    if (width < 0)
        width = 0;
    memset(text, ' ', (size_t)width);
    text[width] = '\0';
    return text;
}

/* Returns -1 both when nothing matches and when the match fails the header check. In the second
   case the table entry pointer is already set, so rely on it only after 0. */
int ConfigObjectFindHeader(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId, FLASH_TOC_ENTRY** toc,
                           FLASH_OBJECT_HEADER* header)
{
    if (ConfigObjectTypeFind(base, type, uniqueId, toc) != 0)
        return -1;
    return ConfigObjectHeaderGet(base, *toc, header);
}

/* Finds an object and prints its name and description lines, or the line
 * that says it was not found; 0 when found. */
typedef struct
{
    /* The three texts are printf formats: this one receives the padding and a number, the other
       two the padding and a text. A new set must keep those arguments. */
    const char* notFound;
    const char* name;
    const char* description;
} CO_DISPLAY_TEXTS;

static int coDisplayHeader(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId, int indent,
                           const CO_DISPLAY_TEXTS* texts, FLASH_TOC_ENTRY** toc, FLASH_OBJECT_HEADER* header)
{
    char pad[DISPLAY_INDENT_MAX + 1];
    coIndent(pad, indent);
    if (ConfigObjectFindHeader(base, type, uniqueId, toc, header) != 0)
    {
        printf(texts->notFound, pad, uniqueId);
        return -1;
    }
    printf(texts->name, pad, header->name);
    printf(texts->description, pad, header->description);
    return 0;
}

int ConfigObjectPanelMenuDisplayByIndex(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId, int indent)
{
    static const CO_DISPLAY_TEXTS texts = {"\n%sPANEL MENU QID %d not found ========\n", "\n%sPANEL MENU name [%s]\n",
                                           "%s   ======= desc [%s]\n"};
    FLASH_TOC_ENTRY* toc;
    FLASH_OBJECT_HEADER header;
    if (coDisplayHeader(base, CONFIG_OBJECT_TYPE_PANEL_MENU, uniqueId, indent, &texts, &toc, &header) != 0)
        return -1;
    /* The full check has just passed in coDisplayHeader, so these indexes lie inside the object
       and ConfigObjectEntryGet does not return NULL for them. */
    for (uint16_t i = 0; i < header.entriesLoaded; i++)
    {
        CONFIGDATA_PANELMENU_DATA entry;
        ConfigDataPanelMenuDecode(ConfigObjectEntryGet(base, toc, i), &entry);
        /* A missing child prints its own line and does not stop the loop. Each level adds 3 to the
           indent, so starting from 0 the padding is 3, 6 and 9 spaces. */
        ConfigObjectPanelMenuElementDisplayByIndex(base, entry.panelMenuTypeUniQID, indent + 3);
    }
    return header.entriesLoaded;
}

int ConfigObjectPanelMenuElementDisplayByIndex(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId, int indent)
{
    static const CO_DISPLAY_TEXTS texts = {"%sPMENU ELEMENT QID %d not found ========\n", "%sPMENU ELEMENT name [%s]\n",
                                           "%s   ========== desc [%s]\n"};
    FLASH_TOC_ENTRY* toc;
    FLASH_OBJECT_HEADER header;
    /* Searched by id alone, since a panel menu entry may name an object of another type; the first
       one in the table with this id is taken. */
    if (coDisplayHeader(base, CONFIG_OBJECT_ANY_TYPE, uniqueId, indent, &texts, &toc, &header) != 0)
        return -1;
    /* Only a logical panel has a level below it here. For another type the two header lines stand,
       and the return is the type number, not an entry count. */
    if (header.type != CONFIG_OBJECT_TYPE_LOGICAL_PANEL)
        return header.type;
    for (uint16_t i = 0; i < header.entriesLoaded; i++)
    {
        CONFIGDATA_LOGICALMENU_DATA entry;
        ConfigDataLogicalPanelDecode(ConfigObjectEntryGet(base, toc, i), &entry);
        ConfigObjectLogicalPanelDisplayByIndex(base, entry.regionMenuUniQID, indent + 3);
    }
    return header.entriesLoaded;
}

int ConfigObjectLogicalPanelDisplayByIndex(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId, int indent)
{
    static const CO_DISPLAY_TEXTS texts = {"%sLPANEL ELEMENT QID %d not found ========\n",
                                           "%sLPANEL ELEMENT name [%s]\n", "%s   =========== desc [%s]\n"};
    FLASH_TOC_ENTRY* toc;
    FLASH_OBJECT_HEADER header;
    if (coDisplayHeader(base, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, uniqueId, indent, &texts, &toc, &header) != 0)
        return -1;
    /* The last level of the walk: the controls are counted from the header but not decoded or
       printed. */
    return header.entriesLoaded;
}
