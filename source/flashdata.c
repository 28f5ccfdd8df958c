/*
 * Fills one decoded base record and one pool buffer, from the config files or from images in
 * memory, and hands out the base record with the pool hooked into it. Both loaders keep the same
 * order: allocate, fill the base, fill the pool, attach. Until a loader has run, the pointer
 * getter yields NULL.
 */
#include "flashdata.h"

#include "configObject.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static FLASH_STRUCT_ENCODING_DATA* encodingBase;
static uint8_t* encodingPool;

int FlashReadConfig(int stage)
{
    return stage == 0 ? FlashInitStage0() : 0;
}

/* Allocates just what is still missing, so a reload reuses both buffers and pointers handed out
   earlier stay valid. After a failed pool allocation the next call retries the pool alone. */
static int fdAllocate(void)
{
    if (encodingBase == NULL)
        encodingBase = calloc(1, sizeof *encodingBase);
    if (encodingBase == NULL)
    {
        printf("Error Allocating mem for encoding BASE flash image\n");
        return -2;
    }
    if (encodingPool == NULL)
        encodingPool = calloc(1, FLASH_POOL_LOAD_SIZE);
    if (encodingPool == NULL)
    {
        printf("Error Allocating mem for encoding POOL flash image\n");
        return -2;
    }
    return 0;
}

static void fdPoolAttach(void)
{
    encodingBase->cfgDataPool = encodingPool;
    encodingBase->cfgDataPoolSize = FLASH_POOL_LOAD_SIZE;
    ConfigObjectValidateEncoding(encodingBase);
}

int FlashInitStage0(void)
{
    int result = fdAllocate();
    if (result != 0)
        return result;
    /* A missing or short file leaves zeros, which the menu data rejects by
     * its present flag and version. */
    FlashFile_ConfigFileBaseRead(encodingBase);
    FlashFile_ConfigFilePoolRead(encodingPool, FLASH_POOL_LOAD_SIZE);
    fdPoolAttach();
    return 0;
}

int FlashInitFromImages(const uint8_t* base, size_t baseSize, const uint8_t* pool, size_t poolSize)
{
    static const uint8_t zeros[FLASH_BASE_SIZE];
    int result = fdAllocate();
    if (result != 0)
        return result;
    /* An image even one byte short is replaced by zeros as a whole, not padded; the pool below is
       treated alike. */
    FlashFile_BaseDecode(baseSize >= FLASH_BASE_SIZE ? base : zeros, encodingBase);
    if (poolSize >= FLASH_POOL_LOAD_SIZE)
        memcpy(encodingPool, pool, FLASH_POOL_LOAD_SIZE);
    else
        memset(encodingPool, 0, FLASH_POOL_LOAD_SIZE);
    fdPoolAttach();
    return 0;
}

FLASH_STRUCT_ENCODING_DATA* FlashEcodingBasePtrGet(void)
{
    return encodingBase;
}
