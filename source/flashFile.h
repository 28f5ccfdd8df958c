#ifndef FLASH_FILE_H
#define FLASH_FILE_H

/* The flash image files of the panel: the top settings, the encoding base
 * with its table of contents, and the configuration pool. In memory the
 * records are plain structures; on disk they are packed little-endian and
 * are converted field by field by the encode and decode routines here. */

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#define PANEL_TOP_FILE "./flashFilePanelTop.dat"
#define PANEL_ENCODE_BASE_FILE "./flashFileEncodeBase.dat"
#define PANEL_ENCODE_POOL_FILE "./flashFileEncodePool.dat"

    enum configDataPresentTypes
    {
        CONFIG_DATA_PRESENT_ALL = 0xBEEFCAFEu,
        CONFIG_DATA_PRESENT_MISC = 0xBEEFCAFFu,
        CONFIG_DATA_PRESENT_ROUTER_COM = 0xBEEFCB00u,
        CONFIG_DATA_PRESENT_ENCODING = 0xBEEFCB01u,
        CONFIG_DATA_PRESENT_OBJECT_HEADER = 0xBEEFCB02u,
        CONFIG_DATA_PRESENT_TOC = 0xBEEFCB03u,
        CONFIG_DATA_PRESENT_TOC_ENTRY = 0xBEEFCB04u,
        CONFIG_DATA_PRESENT_MAX = 0xBEEFCB05u
    };

    /* ---- top settings ---- */

#define FLASH_TOP_SIZE 140
#define FLASH_MISC_SIZE 104
#define FLASH_ROUTER_CONFIG_SIZE 26
#define FLASH_ROUTER_COM_SIZE 30
#define FLASH_TOP_VERSION 12
#define PANEL_LOMA_ID_WIDTH 32
#define PANEL_TEXT_WIDTH 16
#define CONTROLLER_IP_WIDTH 21

    typedef struct
    {
        uint32_t dataPresent;
        char panelName[PANEL_LOMA_ID_WIDTH + 1]; /* the stored 32 bytes, always terminated here */
        char panelNameText[PANEL_TEXT_WIDTH + 1];
        char panelModelText[PANEL_TEXT_WIDTH + 1];
        uint32_t destinationClearMode;
        uint32_t frontPanelType;
        uint32_t BPSLevelResetMask;
        uint32_t DestNameLocationMode;
        uint32_t FrontPanelContrast;
        uint32_t FrontPanelIntensity;
        uint32_t MenuAutoTimeoutAction;
        uint32_t MenuAutoTimeoutTimer;
        uint32_t KELCustom;
    } FLASH_STRUCT_MISC_DATA;

    typedef struct
    {
        int16_t type;
        char controllerIPAddress[CONTROLLER_IP_WIDTH + 1];
        int16_t controllerPortNumber;
    } FLASH_ROUTER_CONFIG_STRUCT;

    typedef struct
    {
        uint32_t dataPresent;
        FLASH_ROUTER_CONFIG_STRUCT config;
    } FLASH_STRUCT_ROUTER_COMMUNICATIONS;

    typedef struct
    {
        uint32_t dataPresent;
        uint16_t versionFlashTop;
        FLASH_STRUCT_MISC_DATA misc;
        FLASH_STRUCT_ROUTER_COMMUNICATIONS routerCom;
    } FLASH_STRUCT_TOP;

    void FlashFile_TopEncode(const FLASH_STRUCT_TOP* record, uint8_t bytes[FLASH_TOP_SIZE]);
    void FlashFile_TopDecode(const uint8_t bytes[FLASH_TOP_SIZE], FLASH_STRUCT_TOP* record);
    int FlashFilePanelTopRead(FLASH_STRUCT_TOP* record);
    int FlashFilePanelTopWrite(const FLASH_STRUCT_TOP* record, int where);

    /* ---- encoding base and pool ---- */

#define FLASH_BASE_SIZE 5652
#define FLASH_TOC_OFFSET 10
#define FLASH_TOC_ENTRY_SIZE 22
#define FLASH_TOC_ENTRIES_OFFSET 16
#define FLASH_TOC_MAX_ENTRIES 256
#define FLASH_BASE_POOL_FIELD_OFFSET 5648
#define FLASH_ENCODING_VERSION 6
#define FLASH_POOL_FLASH_ADDRESS 0x00740000u
#define FLASH_POOL_WRITE_SIZE 0x80000u /* what the builder writes */
#define FLASH_POOL_LOAD_SIZE 0x40000u  /* what the programs load and may use */

    typedef struct
    {
        uint32_t dataPresent;
        uint16_t index;
        uint16_t UniQID;
        uint16_t type;
        uint32_t headerOffset;
        uint32_t entriesOffset;
        uint32_t size;
    } FLASH_TOC_ENTRY;

    typedef struct
    {
        uint32_t dataPresent;
        uint16_t flashTocNextIndex;
        FLASH_TOC_ENTRY entries[FLASH_TOC_MAX_ENTRIES];
    } FLASH_TABLE_OF_CONTENTS;

    typedef struct
    {
        uint32_t dataPresent;
        uint16_t version;
        uint32_t flashHdrNextOffset;
        FLASH_TABLE_OF_CONTENTS flashToc;
        /* In memory the pool is the program's own buffer; the file holds the
     * panel's flash address instead. */
        uint8_t* cfgDataPool;
        uint32_t cfgDataPoolSize;
    } FLASH_STRUCT_ENCODING_DATA;

    void FlashFile_BaseEncode(const FLASH_STRUCT_ENCODING_DATA* record, uint8_t bytes[FLASH_BASE_SIZE]);
    void FlashFile_BaseDecode(const uint8_t bytes[FLASH_BASE_SIZE], FLASH_STRUCT_ENCODING_DATA* record);
    int FlashFile_ConfigFileBaseRead(FLASH_STRUCT_ENCODING_DATA* record);
    int FlashFile_ConfigFileBaseWrite(const FLASH_STRUCT_ENCODING_DATA* record);
    int FlashFile_ConfigFilePoolRead(uint8_t* buffer, uint32_t size);
    int FlashFile_ConfigFilePoolWrite(const uint8_t* buffer, uint32_t size);

#ifdef __cplusplus
}
#endif

#endif
