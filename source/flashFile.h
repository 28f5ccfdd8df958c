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

    /* ---- top settings ----
     *
     * "./flashFilePanelTop.dat", exactly 140 bytes:
     *
     *   offset  bytes  field
     *        0      4  dataPresent                 CONFIG_DATA_PRESENT_ALL when valid
     *        4      2  versionFlashTop             FLASH_TOP_VERSION
     *        6      4  misc.dataPresent            CONFIG_DATA_PRESENT_MISC
     *       10     32  misc.panelName              NUL-terminated when shorter than 32
     *       42     16  misc.panelNameText          at most 15 characters
     *       58     16  misc.panelModelText         at most 15 characters
     *       74      4  misc.destinationClearMode
     *       78      4  misc.frontPanelType
     *       82      4  misc.BPSLevelResetMask
     *       86      4  misc.DestNameLocationMode
     *       90      4  misc.FrontPanelContrast
     *       94      4  misc.FrontPanelIntensity
     *       98      4  misc.MenuAutoTimeoutAction
     *      102      4  misc.MenuAutoTimeoutTimer
     *      106      4  misc.KELCustom
     *      110      4  routerCom.dataPresent       CONFIG_DATA_PRESENT_ROUTER_COM
     *      114      2  routerCom.config.type       signed
     *      116     21  routerCom.config.controllerIPAddress   dotted text, at most 20 characters
     *      137      1  padding                     0
     *      138      2  routerCom.config.controllerPortNumber  signed
     */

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

    /* ---- encoding base and pool ----
     *
     * "./flashFileEncodeBase.dat", exactly 5652 bytes:
     *
     *   offset  bytes  field
     *        0      4  dataPresent                 CONFIG_DATA_PRESENT_ENCODING when valid
     *        4      2  version                     FLASH_ENCODING_VERSION
     *        6      4  flashHdrNextOffset          pool bytes in use
     *       10      4  flashToc.dataPresent        written as 0
     *       14      2  flashToc.flashTocNextIndex  table entries in use, 0 to 256
     *       16   5632  flashToc.entries            256 entries of 22 bytes, entry n at 16 + 22 n;
     *                                              those from flashTocNextIndex on all zero
     *     5648      4  cfgDataPool                 written as FLASH_POOL_FLASH_ADDRESS; loaders
     *                                              put their own pool here instead
     *
     * One table-of-contents entry, 22 bytes:
     *
     *   offset  bytes  field
     *        0      4  dataPresent                 CONFIG_DATA_PRESENT_TOC_ENTRY
     *        4      2  index                       the entry's own position
     *        6      2  UniQID
     *        8      2  type                        configObjectTypes
     *       10      4  headerOffset                pool offset of the object header
     *       14      4  entriesOffset               headerOffset + 206
     *       18      4  size                        bytes of entries
     *
     * "./flashFileEncodePool.dat": FLASH_POOL_WRITE_SIZE bytes written, the
     * first FLASH_POOL_LOAD_SIZE loaded. Objects from offset 0 in the order of
     * the configuration text, each its 206-byte header (configObject.h), its
     * entries and two padding bytes; every byte no object covers is 0xFF.
     */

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
