#include "flashdata.h"

#include "configObject.h"

#include <stdio.h>
#include <stdlib.h>

static FLASH_STRUCT_ENCODING_DATA* encodingBase;
static uint8_t* encodingPool;

int FlashReadConfig(int stage)
{
    return stage == 0 ? FlashInitStage0() : 0;
}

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

int FlashInitStage0(void)
{
    int result = fdAllocate();
    if (result != 0)
        return result;
    /* A missing or short file leaves zeros, which the menu data rejects by
     * its present flag and version. */
    FlashFile_ConfigFileBaseRead(encodingBase);
    FlashFile_ConfigFilePoolRead(encodingPool, FLASH_POOL_LOAD_SIZE);
    encodingBase->cfgDataPool = encodingPool;
    encodingBase->cfgDataPoolSize = FLASH_POOL_LOAD_SIZE;
    ConfigObjectValidateEncoding(encodingBase);
    return 0;
}

FLASH_STRUCT_ENCODING_DATA* FlashEcodingBasePtrGet(void)
{
    return encodingBase;
}
