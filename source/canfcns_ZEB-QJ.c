/*
 * Builds outbound panel records byte by byte in a local buffer and hands them on to be packed or
 * sent. Byte 0 of a record is its full length, itself included, and byte 1 its type; packing and
 * sending both take their byte count from byte 0. Maintenance and menu records each have a shared
 * start, and the menu builders append colour and text parts through a moving pointer. 16-bit
 * numbers go out low byte first, except the maintenance command.
 */
#include "canfcns_ZEB-QJ.h"

#include <stdio.h>
#include <string.h>

#include "canInterface.h"

/* Buffer size of the menu builders; their longest record, colour and text with 8 characters, takes
   20 + 8 = 28 bytes. */
#define CAN_RECORD_MAX 32
#define CAN_CLEAR_ATTRIBUTES 0x80
#define CAN_RANGE_LAYER 3
#define CAN_QJ16_MODULE_TYPE 2
#define CAN_QJ32_MODULE_TYPE 3
#define CAN_QJ16_LAST_KEY 21
#define CAN_QJ32_LAST_KEY 37

static void CANPutLE16(uint8_t* p, uint16_t value)
{
    p[0] = (uint8_t)value;
    p[1] = (uint8_t)(value >> 8);
}

/* Packs the record at the cursor, or sends it at once without one. */
static void CANRecordEmit(const uint8_t* record, uint8_t** cursor)
{
    if (cursor != NULL)
    {
        /* The buffer behind the cursor must have record[0] bytes left, as its size is not known
           here. */
        memcpy(*cursor, record, record[0]);
        *cursor += record[0];
        return;
    }
    CANDataSend(record[0], record);
}

static void CANMaintRecordBuild(uint8_t* record, uint16_t command, uint8_t moduleByte)
{
    memset(record, 0, CAN_MAINT_RECORD_LENGTH);
    record[0] = CAN_MAINT_RECORD_LENGTH;
    record[1] = CAN_MSG_MAINT;
    /* High byte first, the order in which the inbound parser reads the command. */
    record[2] = (uint8_t)(command >> 8);
    record[3] = (uint8_t)command;
    /* Bytes 5 to 10 stay zero unless the caller fills them, as CANSetIntensity does with 5 and 6. */
    record[4] = moduleByte;
}

void CANRollCallSend(void)
{
    uint8_t record[CAN_MAINT_RECORD_LENGTH];
    printf("ROLL CALL SEND\n");
    CANMaintRecordBuild(record, CAN_MAINT_ROLL_CALL, CAN_BROADCAST_MODULE_ID);
    CANRecordEmit(record, NULL);
}

void CANPingSend(void)
{
    uint8_t record[CAN_MAINT_RECORD_LENGTH];
    printf("CAN PING SEND\n");
    CANMaintRecordBuild(record, CAN_MAINT_PING, CAN_BROADCAST_MODULE_ID);
    CANRecordEmit(record, NULL);
}

void CANRequestRevision(uint16_t moduleID, uint8_t** cursor)
{
    uint8_t record[CAN_MAINT_RECORD_LENGTH];
    CANMaintRecordBuild(record, CAN_MAINT_GET_VERSION, (uint8_t)moduleID);
    CANRecordEmit(record, cursor);
}

void CANSetIntensity(uint16_t moduleID, uint16_t brightness, uint16_t contrast, uint8_t** cursor)
{
    uint8_t record[CAN_MAINT_RECORD_LENGTH];
    CANMaintRecordBuild(record, CAN_MAINT_SET_INTENSITY, (uint8_t)moduleID);
    record[5] = (uint8_t)brightness;
    record[6] = (uint8_t)contrast;
    CANRecordEmit(record, cursor);
}

void CANSendButtonMap(uint16_t key, uint16_t group, uint16_t function, uint8_t** cursor)
{
    uint8_t record[CAN_BUTTON_MAP_RECORD_LENGTH];
    record[0] = CAN_BUTTON_MAP_RECORD_LENGTH;
    record[1] = CAN_MSG_BUTTON_MAP;
    record[2] = 1;
    CANPutLE16(record + 3, key);
    CANPutLE16(record + 5, group);
    CANPutLE16(record + 7, function);
    if (cursor != NULL)
    {
        CANRecordEmit(record, cursor);
    }
    else
    {
        /* Without a cursor each map record is followed by the 5 ms wait, so a loop over many keys
           is spaced out but also blocks its caller. */
        CANDataSendDelay(record[0], record);
    }
}

static uint8_t CANTextLength(const CANMENU_DATA_STRUCT* update)
{
    /* A len of 12 counts as 8. The record length and the copied characters both come from this
       result, so they agree. */
    return (uint8_t)(update->text.len > CAN_TEXT_MAX_CHARS ? CAN_TEXT_MAX_CHARS : update->text.len);
}

/* Group, key and layer open every menu record after its length and type. */
static uint8_t* CANMenuRecordStart(uint8_t* record, uint8_t length, uint8_t type, uint16_t group, uint16_t key,
                                   const CANMENU_DATA_STRUCT* update)
{
    /* Clears a full CAN_RECORD_MAX bytes, so the buffer must be that large; bytes the later parts
       skip go out as zero. */
    memset(record, 0, CAN_RECORD_MAX);
    record[0] = length;
    record[1] = type;
    CANPutLE16(record + 2, group);
    CANPutLE16(record + 4, key);
    record[6] = (uint8_t)update->dest;
    return record + 7;
}

static uint8_t* CANMenuColorPut(uint8_t* p, const CANMENU_DATA_STRUCT* update)
{
    p[0] = (uint8_t)update->color.red;
    p[1] = (uint8_t)update->color.green;
    p[2] = (uint8_t)update->color.blue;
    /* Three colour bytes are written but six are stepped over; the other three keep the zeroes
       from CANMenuRecordStart. */
    return p + 6;
}

/* Attributes, blink, font, position, length and the characters. */
static uint8_t* CANMenuTextPut(uint8_t* p, const CANMENU_DATA_STRUCT* update)
{
    uint8_t length = CANTextLength(update);
    p[0] = (uint8_t)update->attributes;
    p[1] = (uint8_t)update->blink;
    p[2] = (uint8_t)update->text.font;
    p[3] = (uint8_t)update->text.locX;
    p[4] = (uint8_t)update->text.locY;
    p[5] = length;
    /* No terminator is sent; the count in p[5] tells where the characters end. */
    memcpy(p + 6, update->text.text8, length);
    return p + 6 + length;
}

void CANMenuColorSend(uint16_t group, uint16_t key, const CANMENU_DATA_STRUCT* update, uint8_t** cursor)
{
    uint8_t record[CAN_RECORD_MAX];
    uint8_t* p = CANMenuRecordStart(record, CAN_COLOR_RECORD_LENGTH, CAN_MSG_MENU_COLOR, group, key, update);
    p = CANMenuColorPut(p, update);
    /* After 7 opening and 6 colour bytes, these land at 13 and 14, the last two of the 15. */
    p[0] = (uint8_t)update->attributes;
    p[1] = (uint8_t)update->blink;
    CANRecordEmit(record, cursor);
}

void CANMenuTextSend(uint16_t group, uint16_t key, const CANMENU_DATA_STRUCT* update, uint8_t** cursor)
{
    uint8_t record[CAN_RECORD_MAX];
    /* Five characters give a record of 13 + 5 = 18 bytes. */
    uint8_t length = (uint8_t)(CAN_TEXT_RECORD_BASE_LENGTH + CANTextLength(update));
    CANMenuTextPut(CANMenuRecordStart(record, length, CAN_MSG_MENU_TEXT, group, key, update), update);
    CANRecordEmit(record, cursor);
}

void CANMenuColorAndTextSend(uint16_t group, uint16_t key, const CANMENU_DATA_STRUCT* update, uint8_t** cursor)
{
    uint8_t record[CAN_RECORD_MAX];
    uint8_t length = (uint8_t)(CAN_COLOR_TEXT_RECORD_BASE_LENGTH + CANTextLength(update));
    uint8_t* p = CANMenuRecordStart(record, length, CAN_MSG_MENU_COLOR_TEXT, group, key, update);
    CANMenuTextPut(CANMenuColorPut(p, update), update);
    CANRecordEmit(record, cursor);
}

void CANMenuPhysicalRangeColorSend(uint16_t firstKey, uint16_t lastKey, uint16_t layer, uint16_t red, uint16_t green,
                                   uint16_t blue, uint16_t intensity, uint8_t** cursor)
{
    uint8_t record[CAN_RANGE_COLOR_RECORD_LENGTH];
    (void)intensity;
    memset(record, 0, sizeof record);
    record[0] = CAN_RANGE_COLOR_RECORD_LENGTH;
    record[1] = CAN_MSG_RANGE_COLOR;
    CANPutLE16(record + 4, firstKey);
    CANPutLE16(record + 6, lastKey);
    record[8] = (uint8_t)layer;
    /* The same colour goes in twice, at bytes 9 to 11 and 12 to 14. */
    record[9] = record[12] = (uint8_t)red;
    record[10] = record[13] = (uint8_t)green;
    record[11] = record[14] = (uint8_t)blue;
    record[15] = CAN_CLEAR_ATTRIBUTES;
    CANRecordEmit(record, cursor);
}

void CANClearPanel(uint16_t moduleID, uint16_t moduleType, uint8_t** cursor)
{
    (void)moduleID;
    /* The type decides the key range, 0 to 21 or 0 to 37, which is set to colour 0, 0, 0. For
       another type no record is made and the cursor stays where it is. */
    if (moduleType == CAN_QJ16_MODULE_TYPE)
    {
        CANMenuPhysicalRangeColorSend(0, CAN_QJ16_LAST_KEY, CAN_RANGE_LAYER, 0, 0, 0, 0, cursor);
    }
    else if (moduleType == CAN_QJ32_MODULE_TYPE)
    {
        CANMenuPhysicalRangeColorSend(0, CAN_QJ32_LAST_KEY, CAN_RANGE_LAYER, 0, 0, 0, 0, cursor);
    }
}

void CANModulesProbe(void)
{
    CANRollCallSend();
}
