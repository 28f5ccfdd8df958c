/*
 * Lays finished objects one after another into a memory pool and records each in the table of
 * contents; FlashConfigInit sets both positions to zero and has to run before the first add. A
 * refused object changes nothing, because both limits are checked before the first write.
 */
#include "configReader.h"

#include "hardwareInterface.h"

#include <string.h>

int FlashConfigInit(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    encoding->flashToc.flashTocNextIndex = 0;
    encoding->flashHdrNextOffset = 0;
    return 0;
}

/* Appends one finished object. The pool never holds more than the programs
 * load, so an object that would end beyond that is refused like a 257th. */
int FlashConfigTOCEntryAdd(const FLASH_OBJECT_HEADER* header, const uint8_t* entries,
                           FLASH_STRUCT_ENCODING_DATA* encoding)
{
    uint16_t n = encoding->flashToc.flashTocNextIndex;
    if (n >= FLASH_TOC_MAX_ENTRIES)
        return FLASH_TOC_FULL;
    uint32_t headerOffset = encoding->flashHdrNextOffset;
    /* Rounds up to an even offset with at least one byte left after the object: 100 bytes take
       102, and 101 also take 102. Adding in 64 bits keeps a large offset from wrapping past the
       checks below. */
    uint64_t nextOffset = (uint64_t)headerOffset + ((header->entrySize + FLASH_OBJECT_HEADER_SIZE + 2u) & ~1u);
    if (nextOffset > FLASH_POOL_LOAD_SIZE || nextOffset > encoding->cfgDataPoolSize)
        return FLASH_POOL_FULL;

    FLASH_TOC_ENTRY* toc = &encoding->flashToc.entries[n];
    toc->dataPresent = CONFIG_DATA_PRESENT_TOC_ENTRY;
    toc->index = n;
    toc->UniQID = header->UniQID;
    toc->type = header->type;
    toc->headerOffset = headerOffset;
    toc->entriesOffset = headerOffset + FLASH_OBJECT_HEADER_SIZE;
    toc->size = header->entrySize;

    FLASH_OBJECT_HEADER stored = *header;
    stored.dataPresent = CONFIG_DATA_PRESENT_OBJECT_HEADER;
    stored.entriesOffset = toc->entriesOffset;
    ConfigObjectHeaderEncode(&stored, encoding->cfgDataPool + headerOffset);
    if (header->entrySize > 0)
        memcpy(encoding->cfgDataPool + toc->entriesOffset, entries, header->entrySize);
    encoding->flashHdrNextOffset = (uint32_t)nextOffset;
    encoding->flashToc.flashTocNextIndex = (uint16_t)(n + 1);
    return 0;
}
