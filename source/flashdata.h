#ifndef FLASHDATA_H
#define FLASHDATA_H

/* The loaded encoding: the base record and the pool buffer, owned here for
 * the life of the program and reloaded on a restart. */

#include "flashFile.h"

#ifdef __cplusplus
extern "C"
{
#endif

    int FlashReadConfig(int stage);
    int FlashInitStage0(void);
    FLASH_STRUCT_ENCODING_DATA* FlashEcodingBasePtrGet(void);

#ifdef __cplusplus
}
#endif

#endif
