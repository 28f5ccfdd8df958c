/*
 * Converts the panel's settings and configuration records to and from fixed-size little-endian
 * byte images, and moves those images to and from disk. Writing encodes a record into a local
 * buffer and hands it to flWriteAll; reading fills the buffer with flReadExact and then decodes
 * it, even after a failure. The pool is the exception and passes through as raw bytes. The
 * decoders check no marker, version or count, so callers have to look at both the result and the
 * decoded fields.
 */
#include "flashFile.h"

#include "hardwareInterface.h"

#include <stdio.h>
#include <string.h>

/* The TOC_ENTRY values count from the start of one table entry, the other two from the start of
   the top image. Fields are packed without alignment, so they have to be reached through the PutLE
   and GetLE helpers or memcpy. */
enum
{
    MISC_OFFSET = 6,
    ROUTER_COM_OFFSET = 110,
    TOC_ENTRY_INDEX = 4,
    TOC_ENTRY_UNIQID = 6,
    TOC_ENTRY_TYPE = 8,
    TOC_ENTRY_HEADER = 10,
    TOC_ENTRY_ENTRIES = 14,
    TOC_ENTRY_SIZE_FIELD = 18
};

/* Offsets of the nine 32-bit misc numbers, in record order. */
static const int miscNumberOffsets[] = {74, 78, 82, 86, 90, 94, 98, 102, 106};

/* Returns the address of a field so that encoding and decoding share one list. The order must
   match miscNumberOffsets: index 4 is FrontPanelContrast, stored at offset 90. The index must be 0
   to 8 and is not checked. */
static uint32_t* flMiscNumbers(FLASH_STRUCT_MISC_DATA* misc, int index)
{
    uint32_t* numbers[] = {
        &misc->destinationClearMode,  &misc->frontPanelType,       &misc->BPSLevelResetMask,
        &misc->DestNameLocationMode,  &misc->FrontPanelContrast,   &misc->FrontPanelIntensity,
        &misc->MenuAutoTimeoutAction, &misc->MenuAutoTimeoutTimer, &misc->KELCustom,
    };
    return numbers[index];
}

void FlashFile_TopEncode(const FLASH_STRUCT_TOP* record, uint8_t bytes[FLASH_TOP_SIZE])
{
    /* A local copy is needed because flMiscNumbers hands out writable pointers and the record is
       const. */
    FLASH_STRUCT_MISC_DATA misc = record->misc;
    /* Clearing first gives the padding byte at 137, which no field covers, its value of 0. */
    memset(bytes, 0, FLASH_TOP_SIZE);
    PutLE32(bytes, record->dataPresent);
    PutLE16(bytes + 4, record->versionFlashTop);
    PutLE32(bytes + MISC_OFFSET, misc.dataPresent);
    /* The texts are stored at full width without the extra terminator byte they have in memory. */
    memcpy(bytes + 10, misc.panelName, PANEL_LOMA_ID_WIDTH);
    memcpy(bytes + 42, misc.panelNameText, PANEL_TEXT_WIDTH);
    memcpy(bytes + 58, misc.panelModelText, PANEL_TEXT_WIDTH);
    for (int i = 0; i < 9; i++)
        PutLE32(bytes + miscNumberOffsets[i], *flMiscNumbers(&misc, i));
    PutLE32(bytes + ROUTER_COM_OFFSET, record->routerCom.dataPresent);
    PutLE16(bytes + 114, (uint16_t)record->routerCom.config.type);
    memcpy(bytes + 116, record->routerCom.config.controllerIPAddress, CONTROLLER_IP_WIDTH);
    PutLE16(bytes + 138, (uint16_t)record->routerCom.config.controllerPortNumber);
}

void FlashFile_TopDecode(const uint8_t bytes[FLASH_TOP_SIZE], FLASH_STRUCT_TOP* record)
{
    /* This also sets the byte after each text to 0, so a panel name that fills all 32 stored bytes
       is still terminated. */
    memset(record, 0, sizeof *record);
    record->dataPresent = GetLE32(bytes);
    record->versionFlashTop = GetLE16(bytes + 4);
    record->misc.dataPresent = GetLE32(bytes + MISC_OFFSET);
    memcpy(record->misc.panelName, bytes + 10, PANEL_LOMA_ID_WIDTH);
    memcpy(record->misc.panelNameText, bytes + 42, PANEL_TEXT_WIDTH);
    memcpy(record->misc.panelModelText, bytes + 58, PANEL_TEXT_WIDTH);
    for (int i = 0; i < 9; i++)
        *flMiscNumbers(&record->misc, i) = GetLE32(bytes + miscNumberOffsets[i]);
    record->routerCom.dataPresent = GetLE32(bytes + ROUTER_COM_OFFSET);
    /* The cast brings back the sign: a type of -1 is stored as 0xFFFF and reads as -1 again. */
    record->routerCom.config.type = (int16_t)GetLE16(bytes + 114);
    memcpy(record->routerCom.config.controllerIPAddress, bytes + 116, CONTROLLER_IP_WIDTH);
    record->routerCom.config.controllerPortNumber = (int16_t)GetLE16(bytes + 138);
}

/* Reads exactly size bytes; 0, or -1 after printing why (the buffer is then
 * all zero). */
static int flReadExact(const char* path, uint8_t* buffer, size_t size, const char* missing, const char* shortRead)
{
    /* Clearing before the open covers the case of a missing file. */
    memset(buffer, 0, size);
    FILE* file = fopen(path, "rb");
    if (file == NULL)
    {
        printf("%s\n", missing);
        return -1;
    }
    /* Bytes beyond size are left unread and are no error. Loading the pool depends on this, as its
       file is written larger than the part that is loaded. */
    size_t got = fread(buffer, 1, size, file);
    fclose(file);
    if (got != size)
    {
        printf("%s\n", shortRead);
        /* A short read may have filled the front of the buffer; clearing it again keeps partial
           data from being decoded. */
        memset(buffer, 0, size);
        return -1;
    }
    return 0;
}

static int flWriteAll(const char* path, const uint8_t* buffer, size_t size, const char* cannotOpen, const char* failed)
{
    /* Opening for writing empties an existing file at once, so a later failure does not leave the
       old contents behind. */
    FILE* file = fopen(path, "wb");
    if (file == NULL)
    {
        printf("%s\n", cannotOpen);
        return -1;
    }
    size_t put = fwrite(buffer, 1, size, file);
    /* The file is closed even after a short write, and the result counts, because buffered data
       may reach the disk only at this point. */
    int closed = fclose(file);
    if (put != size || closed != 0)
    {
        printf("%s\n", failed);
        return -1;
    }
    return 0;
}

int FlashFilePanelTopRead(FLASH_STRUCT_TOP* record)
{
    uint8_t bytes[FLASH_TOP_SIZE];
    printf("PANEL FLASHTOPREAD CALLED sizes misc %d rtrcfg %d rtrComm %d top %d\n", FLASH_MISC_SIZE,
           FLASH_ROUTER_CONFIG_SIZE, FLASH_ROUTER_COM_SIZE, FLASH_TOP_SIZE);
    int result = flReadExact(PANEL_TOP_FILE, bytes, sizeof bytes, "No PANEL-CFG File on Disk",
                             "Error Reading PANEL-CFG File from Disk");
    /* Runs after a failed read too: the buffer is then all zero, so the caller gets a cleared
       record along with -1. */
    FlashFile_TopDecode(bytes, record);
    return result;
}

/* The where argument only appears in the printed trace and does not affect what is written. */
int FlashFilePanelTopWrite(const FLASH_STRUCT_TOP* record, int where)
{
    uint8_t bytes[FLASH_TOP_SIZE];
    printf("PANEL FLASHTOPWRITE CALLED where %d\n", where);
    FlashFile_TopEncode(record, bytes);
    return flWriteAll(PANEL_TOP_FILE, bytes, sizeof bytes, "WCF() Can't open PANEL-CFG File to Write",
                      "Error writing PANEL-CFG File to Disk");
}

static void flTocEntryEncode(const FLASH_TOC_ENTRY* entry, uint8_t* p)
{
    PutLE32(p, entry->dataPresent);
    PutLE16(p + TOC_ENTRY_INDEX, entry->index);
    PutLE16(p + TOC_ENTRY_UNIQID, entry->UniQID);
    PutLE16(p + TOC_ENTRY_TYPE, entry->type);
    PutLE32(p + TOC_ENTRY_HEADER, entry->headerOffset);
    PutLE32(p + TOC_ENTRY_ENTRIES, entry->entriesOffset);
    PutLE32(p + TOC_ENTRY_SIZE_FIELD, entry->size);
}

static void flTocEntryDecode(const uint8_t* p, FLASH_TOC_ENTRY* entry)
{
    entry->dataPresent = GetLE32(p);
    entry->index = GetLE16(p + TOC_ENTRY_INDEX);
    entry->UniQID = GetLE16(p + TOC_ENTRY_UNIQID);
    entry->type = GetLE16(p + TOC_ENTRY_TYPE);
    entry->headerOffset = GetLE32(p + TOC_ENTRY_HEADER);
    entry->entriesOffset = GetLE32(p + TOC_ENTRY_ENTRIES);
    entry->size = GetLE32(p + TOC_ENTRY_SIZE_FIELD);
}

void FlashFile_BaseEncode(const FLASH_STRUCT_ENCODING_DATA* record, uint8_t bytes[FLASH_BASE_SIZE])
{
    memset(bytes, 0, FLASH_BASE_SIZE);
    PutLE32(bytes, record->dataPresent);
    PutLE16(bytes + 4, record->version);
    PutLE32(bytes + 6, record->flashHdrNextOffset);
    PutLE32(bytes + FLASH_TOC_OFFSET, record->flashToc.dataPresent);
    PutLE16(bytes + FLASH_TOC_OFFSET + 4, record->flashToc.flashTocNextIndex);
    /* All 256 slots are written, used or not. The last one starts at 16 + 22 * 255 = 5626 and ends
       at 5648, exactly where the pool field begins. */
    for (int n = 0; n < FLASH_TOC_MAX_ENTRIES; n++)
        flTocEntryEncode(&record->flashToc.entries[n], bytes + FLASH_TOC_ENTRIES_OFFSET + FLASH_TOC_ENTRY_SIZE * n);
    /* The file gets the fixed flash address; the record's own pool pointer means nothing outside
       this process. */
    PutLE32(bytes + FLASH_BASE_POOL_FIELD_OFFSET, FLASH_POOL_FLASH_ADDRESS);
}

void FlashFile_BaseDecode(const uint8_t bytes[FLASH_BASE_SIZE], FLASH_STRUCT_ENCODING_DATA* record)
{
    /* This also clears cfgDataPool and cfgDataPoolSize, and the stored address is not read back,
       so a caller must attach its pool after decoding, not before. */
    memset(record, 0, sizeof *record);
    record->dataPresent = GetLE32(bytes);
    record->version = GetLE16(bytes + 4);
    record->flashHdrNextOffset = GetLE32(bytes + 6);
    record->flashToc.dataPresent = GetLE32(bytes + FLASH_TOC_OFFSET);
    record->flashToc.flashTocNextIndex = GetLE16(bytes + FLASH_TOC_OFFSET + 4);
    for (int n = 0; n < FLASH_TOC_MAX_ENTRIES; n++)
        flTocEntryDecode(bytes + FLASH_TOC_ENTRIES_OFFSET + FLASH_TOC_ENTRY_SIZE * n, &record->flashToc.entries[n]);
}

int FlashFile_ConfigFileBaseRead(FLASH_STRUCT_ENCODING_DATA* record)
{
    uint8_t bytes[FLASH_BASE_SIZE];
    printf("PANEL FLASHFileCfgBaseRead CALLED \n");
    int result = flReadExact(PANEL_ENCODE_BASE_FILE, bytes, sizeof bytes, "No PANELENCODEBASE_FILE File on Disk",
                             "Error Reading PANELENCODEBASE_FILE File from Disk");
    FlashFile_BaseDecode(bytes, record);
    return result;
}

int FlashFile_ConfigFileBaseWrite(const FLASH_STRUCT_ENCODING_DATA* record)
{
    uint8_t bytes[FLASH_BASE_SIZE];
    FlashFile_BaseEncode(record, bytes);
    return flWriteAll(PANEL_ENCODE_BASE_FILE, bytes, sizeof bytes,
                      "WPCB() Cant open PANELENCODEBASE_FILE File to Write", "Error writing PANEL-CFG File to Disk");
}

/* The caller provides the buffer, which must hold size bytes. If the file is missing or shorter
   than that, the whole buffer is left zero and -1 is returned. */
int FlashFile_ConfigFilePoolRead(uint8_t* buffer, uint32_t size)
{
    printf("PANEL FLASHFileCfgPoolRead CALLED *flPtr %p \n", (void*)buffer);
    return flReadExact(PANEL_ENCODE_POOL_FILE, buffer, size, "No PANELENCODEPOOL_FILE File on Disk",
                       "Error Reading PANELENCODEPOOL_FILE File from Disk");
}

int FlashFile_ConfigFilePoolWrite(const uint8_t* buffer, uint32_t size)
{
    return flWriteAll(PANEL_ENCODE_POOL_FILE, buffer, size, "WPCB() Can't open PANELENCODEPOOL_FILE File to Write",
                      "Error writing PANELENCODEPOOL_FILE File to Disk");
}
