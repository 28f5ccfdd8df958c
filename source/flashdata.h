#ifndef FLASHDATA_H
#define FLASHDATA_H

/* The loaded encoding: the base record and the pool buffer, owned here for
 * the life of the program and reloaded on a restart. */

#include "flashFile.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    int FlashReadConfig(int stage);
    int FlashInitStage0(void);
    /* FlashInitStage0 from file images already in memory, without the
     * console lines of the file reads. An image shorter than its file leaves
     * zeros, as a short file does; of a longer one the file's size is used. */
    int FlashInitFromImages(const uint8_t* base, size_t baseSize, const uint8_t* pool, size_t poolSize);
    FLASH_STRUCT_ENCODING_DATA* FlashEcodingBasePtrGet(void);

#ifdef __cplusplus
}
#endif

#endif
