/*
 * Gives the record types, command numbers, lengths and menu data that the record builders and the
 * inbound parser share. A caller fills a CANMENU_DATA_STRUCT and passes it with a group and key to
 * one of the menu senders. To pack several records it passes the same cursor to one builder after
 * another, and the distance the cursor has moved is the number of bytes used.
 */
#ifndef CANFCNS_ZEB_QJ_H
#define CANFCNS_ZEB_QJ_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Builders of the outbound front-panel records. With a packing cursor a
 * record is written at the cursor, which moves past it, and nothing is sent;
 * without one the record is sent at once. */

    enum canMsgTypes
    {
        CAN_MSG_BUTTON_PRESS = 1,
        CAN_MSG_MAINT = 5,
        CAN_MSG_BUTTON_MAP = 7,
        CAN_MSG_BUTTON_PRESS_ALT = 20,
        CAN_MSG_MENU_COLOR_TEXT = 64,
        CAN_MSG_MENU_TEXT = 65,
        CAN_MSG_MENU_COLOR = 66,
        CAN_MSG_RANGE_COLOR = 68
    };

    /* Sent in bytes 2 and 3 of a maintenance record. They are not the CAN_MODQ_ numbers of the
       module queue: the ping is 13 here and 5 there. */
    enum canMaintCmds
    {
        CAN_MAINT_RESET = 1,
        CAN_MAINT_ROLL_CALL = 2,
        CAN_MAINT_GET_VERSION = 3,
        CAN_MAINT_HW_OPTIONS = 10,
        CAN_MAINT_PING = 13,
        CAN_MAINT_SET_INTENSITY = 15
    };

#define CAN_BUTTON_GROUP_KEYS 50
#define CAN_MAINT_RECORD_LENGTH 11
#define CAN_BUTTON_MAP_RECORD_LENGTH 9
/* 7 opening bytes, 6 for colour, then attributes and blink: 7 + 6 + 2 = 15. */
#define CAN_COLOR_RECORD_LENGTH 15
/* 7 opening and 6 text bytes ahead of the characters, so at most 13 + 8 = 21. */
#define CAN_TEXT_RECORD_BASE_LENGTH 13
#define CAN_COLOR_TEXT_RECORD_BASE_LENGTH 20
#define CAN_RANGE_COLOR_RECORD_LENGTH 18
#define CAN_TEXT_MAX_CHARS 8
#define CAN_BROADCAST_MODULE_ID 60

    typedef struct
    {
        uint16_t red;
        uint16_t green;
        uint16_t blue;
        uint16_t intensity;
    } CANMENU_COLOR;

    typedef struct
    {
        char text8[CAN_TEXT_MAX_CHARS + 1];
        /* Sets how many characters are sent, with anything above 8 cut to 8; the builders do not
           look for a terminator. */
        uint16_t len;
        uint16_t font;
        uint16_t locX;
        uint16_t locY;
    } CANMENU_TEXT;

    typedef struct
    {
        CANMENU_COLOR color;
        CANMENU_TEXT text;
        /* Wider here than on the bus: the builders send the low byte, so 0x0180 goes out as 0x80. */
        uint32_t attributes;
        uint16_t dest;
        uint16_t blink;
    } CANMENU_DATA_STRUCT;

    void CANRollCallSend(void);
    void CANPingSend(void);
    void CANRequestRevision(uint16_t moduleID, uint8_t** cursor);
    void CANSetIntensity(uint16_t moduleID, uint16_t brightness, uint16_t contrast, uint8_t** cursor);
    void CANSendButtonMap(uint16_t key, uint16_t group, uint16_t function, uint8_t** cursor);
    void CANMenuColorSend(uint16_t group, uint16_t key, const CANMENU_DATA_STRUCT* update, uint8_t** cursor);
    void CANMenuTextSend(uint16_t group, uint16_t key, const CANMENU_DATA_STRUCT* update, uint8_t** cursor);
    void CANMenuColorAndTextSend(uint16_t group, uint16_t key, const CANMENU_DATA_STRUCT* update, uint8_t** cursor);
    void CANMenuPhysicalRangeColorSend(uint16_t firstKey, uint16_t lastKey, uint16_t layer, uint16_t red,
                                       uint16_t green, uint16_t blue, uint16_t intensity, uint8_t** cursor);
    void CANClearPanel(uint16_t moduleID, uint16_t moduleType, uint8_t** cursor);
    void CANModulesProbe(void);

#ifdef __cplusplus
}
#endif

#endif
