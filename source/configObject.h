#ifndef CONFIG_OBJECT_H
#define CONFIG_OBJECT_H

/* Configuration objects in the pool: the object header, the entry record of
 * every object type, their packed layouts, and the look-ups and printouts
 * over a loaded encoding. */

#include "flashFile.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    enum configObjectTypes
    {
        CONFIG_OBJECT_TYPE_NONE = 0,
        CONFIG_OBJECT_TYPE_MAPDATA = 1,
        CONFIG_OBJECT_TYPE_SOURCETABLE_DATA = 2,
        CONFIG_OBJECT_TYPE_DESTTABLE_DATA = 3,
        CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL = 4,
        CONFIG_OBJECT_TYPE_LOGICAL_PANEL = 5,
        CONFIG_OBJECT_TYPE_PANEL_MENU = 6,
        CONFIG_OBJECT_TYPE_PANEL_MENU_LIST = 7,
        CONFIG_OBJECT_TYPE_ROUTER_GROUP_NAMES = 8,
        CONFIG_OBJECT_TYPE_ROUTER_LEVELS = 9,
        CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_SOURCE = 10,
        CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_DESTINATION = 11,
        CONFIG_OBJECT_TYPE_ROUTER_GROUPNAME_LOOKUP_SOURCE = 12,
        CONFIG_OBJECT_TYPE_ROUTER_GROUPNAME_LOOKUP_DESTINATION = 13,
        CONFIG_OBJECT_TYPE_FLIST_CATEGORY_SOURCE = 14,
        CONFIG_OBJECT_TYPE_FLIST_CATEGORY_DESTINATION = 15,
        CONFIG_OBJECT_TYPE_COLORTABLE = 16,
        CONFIG_OBJECT_TYPE_MAX = 17
    };

#define CONFIG_OBJECT_ANY_TYPE 0xFFFFu
#define CONFIG_OBJECT_ANY_ID 0xFFFFu

    /* Largest entry count and record size per object type. */
    typedef struct
    {
        uint16_t maxCount;
        uint32_t elementSize;
    } PARSE_CONFIG_TYPE_SIZE_ENTRY;

    extern const PARSE_CONFIG_TYPE_SIZE_ENTRY parseConfigTypeAllocationTable[CONFIG_OBJECT_TYPE_MAX];

    /* ---- object header ----
     *
     * In the pool, 206 bytes at the object's headerOffset:
     *
     *   offset  bytes  field
     *        0      4  dataPresent                 CONFIG_DATA_PRESENT_OBJECT_HEADER
     *        4     32  name                        NUL-terminated
     *       36    120  description                 NUL-terminated
     *      156     27  buttonLabel                 three 9-byte texts, buttonLableTypes order
     *      183      1  padding                     0
     *      184      2  UniQID                      0 when the text gave none
     *      186      2  rev
     *      188      2  type                        configObjectTypes
     *      190      2  entryCount                  entries allocated
     *      192      2  entriesLoaded               entries filled, from the first on
     *      194      4  entrySize                   entryCount times the record size
     *      198      4  entriesOffset               header offset + 206
     *      202      4  entryAllocPtrforProgram     the builder's working value
     */

#define FLASH_OBJECT_HEADER_SIZE 206
#define FLASH_OBJECT_NAME_WIDTH 32
#define FLASH_OBJECT_DESC_WIDTH 120
#define FLASH_LABEL_WIDTH 9

    enum buttonLableTypes
    {
        FLASH_BTN_LABEL_TOP = 0,
        FLASH_BTN_LABEL_MID = 1,
        FLASH_BTN_LABEL_BTM = 2,
        FLASH_BTN_LABEL_MAX = 3
    };

    typedef struct
    {
        uint32_t dataPresent;
        char name[FLASH_OBJECT_NAME_WIDTH + 1];
        char description[FLASH_OBJECT_DESC_WIDTH + 1];
        char buttonLabel[FLASH_BTN_LABEL_MAX][FLASH_LABEL_WIDTH + 1];
        uint16_t UniQID;
        uint16_t rev;
        uint16_t type;
        uint16_t entryCount;
        uint16_t entriesLoaded;
        uint32_t entrySize;
        uint32_t entriesOffset;
        uint32_t entryAllocPtrforProgram;
    } FLASH_OBJECT_HEADER;

    void ConfigObjectHeaderEncode(const FLASH_OBJECT_HEADER* header, uint8_t bytes[FLASH_OBJECT_HEADER_SIZE]);
    void ConfigObjectHeaderDecode(const uint8_t bytes[FLASH_OBJECT_HEADER_SIZE], FLASH_OBJECT_HEADER* header);

    /* ---- entry records ----
     *
     * The entries follow their header back to back, one record size apart;
     * texts are NUL-terminated and padding bytes 0.
     *
     * CONFIGDATA_PANELMAP_ELEMENT (type 1), 10 bytes:
     *    0  2  Pbutton      2  2  Lpanel      4  2  Lbutton      6  2  region      8  2  regionIndex
     *
     * CONFIGDATA_ROUTER_DEVICE_ELEMENT (types 2 and 3), 28 bytes:
     *    0  2  varcIndex    2  9  text8       11 1  padding      12 4  activeLevelBits
     *   16  2  activeLevelFirst  18 2  enabled  20 2  groupID    22 5  text4       27 1  padding
     *
     * CONFIGDATA_LOGICALMENU_CONTROL (type 4), 72 bytes; lmType at 0 chooses the rest:
     *   LM_TYPE_CONTROL:     2 2  LbuttonIndex   4 2  dataSourceBase   6 4  dataSourceLookupKey
     *                       10 2  controlType   12 2  functionCommand 14 2  functionStatus
     *                       16 20 params (five signed 32-bit)          36 9  text8_1
     *                       45 9  text8_2       54 9  text8_3          63 1  padding
     *                       64 4  attributesLM[0]                      68 4  attributesLM[1]
     *   LM_TYPE_ROTATE:      2 2  active (signed); the rest 0
     *   LM_TYPE_APPEARANCE:  2 2  onOff  4 2  color  6 2  font  8 2  style  10 2  reversed
     *                        (signed); the rest 0
     *
     * CONFIGDATA_LOGICALMENU_DATA (type 5), 6 bytes:
     *    0  2  lineTypeLM   2  2  regionMenuIndex   4  2  regionMenuUniQID
     * CONFIGDATA_PANELMENU_DATA (type 6), 6 bytes:
     *    0  2  pmType       2  2  panelMenuTypeUniQID   4  2  panelMenuTypeIndex
     * CONFIGDATA_PANELMENU_LIST_ENTRY (type 7), 4 bytes:
     *    0  2  panelMenuTableIndex   2  2  panelMenuTableUniQID
     * CONFIGDATA_ROUTER_GROUPNAME_ENTRY (type 8), 14 bytes:
     *    0  2  groupNameIndex   2  2  extensionSize   4  9  text8   13 1  padding
     * CONFIGDATA_ROUTER_LEVEL_ENTRY (type 9), 14 bytes:
     *    0  2  levelIndex   2  9  text8   11 1  padding   12 2  signalFormat
     * CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY (types 10, 11, 14 and 15), 2 bytes:
     *    0  2  varcIndex
     * CONFIGDATA_COLORTABLE_ENTRY (type 16), 6 bytes:
     *    0  2  colorTableIndex   2  2  colorOff (signed)   4  2  colorOn (signed)
     */

    typedef struct
    {
        uint16_t Pbutton;
        uint16_t Lpanel;
        uint16_t Lbutton;
        uint16_t region;
        uint16_t regionIndex;
    } CONFIGDATA_PANELMAP_ELEMENT;

#define DEVICE_TEXT8_WIDTH 9
#define DEVICE_TEXT4_WIDTH 5

    typedef struct
    {
        uint16_t varcIndex;
        char text8[DEVICE_TEXT8_WIDTH + 1];
        uint32_t activeLevelBits;
        uint16_t activeLevelFirst;
        uint16_t enabled;
        uint16_t groupID;
        char text4[DEVICE_TEXT4_WIDTH + 1];
    } CONFIGDATA_ROUTER_DEVICE_ELEMENT;

    enum logicalMenuEntryTypes
    {
        LM_TYPE_CONTROL = 1,
        LM_TYPE_ROTATE = 2,
        LM_TYPE_APPEARANCE = 3
    };

#define LM_PARAM_COUNT 5
#define LM_ATTRIBUTE_WORDS 2

    typedef struct
    {
        uint16_t LbuttonIndex;
        uint16_t dataSourceBase;
        uint32_t dataSourceLookupKey;
        uint16_t controlType;
        uint16_t functionCommand;
        uint16_t functionStatus;
        int32_t params[LM_PARAM_COUNT];
        char text8_1[DEVICE_TEXT8_WIDTH + 1];
        char text8_2[DEVICE_TEXT8_WIDTH + 1];
        char text8_3[DEVICE_TEXT8_WIDTH + 1];
        uint32_t attributesLM[LM_ATTRIBUTE_WORDS];
    } CONFIGDATA_LM_CONTROL;

    typedef struct
    {
        int16_t onOff;
        int16_t color;
        int16_t font;
        int16_t style;
        int16_t reversed;
    } CONFIGDATA_LM_APPEARANCE;

    typedef struct
    {
        uint16_t lmType;
        union
        {
            CONFIGDATA_LM_CONTROL control;
            int16_t active;
            CONFIGDATA_LM_APPEARANCE appearance;
        } u;
    } CONFIGDATA_LOGICALMENU_CONTROL;

    typedef struct
    {
        uint16_t lineTypeLM;
        uint16_t regionMenuIndex;
        uint16_t regionMenuUniQID;
    } CONFIGDATA_LOGICALMENU_DATA;

    typedef struct
    {
        uint16_t pmType;
        uint16_t panelMenuTypeUniQID;
        uint16_t panelMenuTypeIndex;
    } CONFIGDATA_PANELMENU_DATA;

    typedef struct
    {
        uint16_t panelMenuTableIndex;
        uint16_t panelMenuTableUniQID;
    } CONFIGDATA_PANELMENU_LIST_ENTRY;

    typedef struct
    {
        uint16_t groupNameIndex;
        uint16_t extensionSize;
        char text8[DEVICE_TEXT8_WIDTH + 1];
    } CONFIGDATA_ROUTER_GROUPNAME_ENTRY;

    typedef struct
    {
        uint16_t levelIndex;
        char text8[DEVICE_TEXT8_WIDTH + 1];
        uint16_t signalFormat;
    } CONFIGDATA_ROUTER_LEVEL_ENTRY;

    typedef struct
    {
        uint16_t varcIndex;
    } CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY;

    typedef struct
    {
        uint16_t colorTableIndex;
        int16_t colorOff;
        int16_t colorOn;
    } CONFIGDATA_COLORTABLE_ENTRY;

    /* Each encoder writes exactly its record size; each decoder reads it. */
    void ConfigDataPanelMapEncode(const CONFIGDATA_PANELMAP_ELEMENT* entry, uint8_t* bytes);
    void ConfigDataPanelMapDecode(const uint8_t* bytes, CONFIGDATA_PANELMAP_ELEMENT* entry);
    void ConfigDataRouterDeviceEncode(const CONFIGDATA_ROUTER_DEVICE_ELEMENT* entry, uint8_t* bytes);
    void ConfigDataRouterDeviceDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_DEVICE_ELEMENT* entry);
    void ConfigDataLogicalMenuEncode(const CONFIGDATA_LOGICALMENU_CONTROL* entry, uint8_t* bytes);
    void ConfigDataLogicalMenuDecode(const uint8_t* bytes, CONFIGDATA_LOGICALMENU_CONTROL* entry);
    void ConfigDataLogicalPanelEncode(const CONFIGDATA_LOGICALMENU_DATA* entry, uint8_t* bytes);
    void ConfigDataLogicalPanelDecode(const uint8_t* bytes, CONFIGDATA_LOGICALMENU_DATA* entry);
    void ConfigDataPanelMenuEncode(const CONFIGDATA_PANELMENU_DATA* entry, uint8_t* bytes);
    void ConfigDataPanelMenuDecode(const uint8_t* bytes, CONFIGDATA_PANELMENU_DATA* entry);
    void ConfigDataPanelMenuListEncode(const CONFIGDATA_PANELMENU_LIST_ENTRY* entry, uint8_t* bytes);
    void ConfigDataPanelMenuListDecode(const uint8_t* bytes, CONFIGDATA_PANELMENU_LIST_ENTRY* entry);
    void ConfigDataGroupNameEncode(const CONFIGDATA_ROUTER_GROUPNAME_ENTRY* entry, uint8_t* bytes);
    void ConfigDataGroupNameDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_GROUPNAME_ENTRY* entry);
    void ConfigDataLevelEncode(const CONFIGDATA_ROUTER_LEVEL_ENTRY* entry, uint8_t* bytes);
    void ConfigDataLevelDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_LEVEL_ENTRY* entry);
    void ConfigDataDeviceLookupEncode(const CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry, uint8_t* bytes);
    void ConfigDataDeviceLookupDecode(const uint8_t* bytes, CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY* entry);
    void ConfigDataColorTableEncode(const CONFIGDATA_COLORTABLE_ENTRY* entry, uint8_t* bytes);
    void ConfigDataColorTableDecode(const uint8_t* bytes, CONFIGDATA_COLORTABLE_ENTRY* entry);

    /* ---- loaded encoding ---- */

    /* Marks every table-of-contents entry whose object does not lie wholly and
 * consistently inside the pool as missing; returns how many were marked. */
    int ConfigObjectValidateEncoding(FLASH_STRUCT_ENCODING_DATA* base);

    int ConfigObjectTypeFind(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId,
                             FLASH_TOC_ENTRY** found);
    int ConfigObjectTypeFindNext(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId,
                                 FLASH_TOC_ENTRY** found, int previousIndex);
    int ConfigObjectFindHeader(FLASH_STRUCT_ENCODING_DATA* base, uint16_t type, uint16_t uniqueId,
                               FLASH_TOC_ENTRY** toc, FLASH_OBJECT_HEADER* header);
    int ConfigObjectHeaderGet(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                              FLASH_OBJECT_HEADER* header);
    const uint8_t* ConfigObjectEntryGet(const FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* toc,
                                        uint16_t index);

    int ConfigObjectPanelMenuDisplayByIndex(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId, int indent);
    int ConfigObjectPanelMenuElementDisplayByIndex(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId, int indent);
    int ConfigObjectLogicalPanelDisplayByIndex(FLASH_STRUCT_ENCODING_DATA* base, uint16_t uniqueId, int indent);

#ifdef __cplusplus
}
#endif

#endif
