/*
 * Key text and colours are turned into records and collected in one shared staging buffer before
 * they go out on the CAN bus. MUBbufPtr marks the end of the waiting data, so its distance from
 * the start of the buffer is the number of bytes to send. After each update the buffer is sent if
 * it has passed the threshold; otherwise the records wait for a later update or for
 * MenuHWUpdateButtonFlush.
 */
#include "menuManagerHWInterface.h"

#include <string.h>

#include "canInterface.h"
#include "canfcns_ZEB-QJ.h"

#define MUB_FILL_BYTE 0x58
#define MUB_CLEAR_ATTRIBUTES 0x80
#define MUB_RAMP_BIT 0x10

static const uint8_t XTABLE_Index_2_CANColor[4] = {0x00, 0x55, 0xAA, 0xFF};

static uint8_t MUBstagingBuffer[MUB_STAGING_SIZE];
static uint8_t* MUBbufPtr = MUBstagingBuffer;

static uint8_t MUBColorByte(uint16_t level)
{
    /* Levels above 3 are held at 3 to stay inside the table: 2 gives 0xAA, 9 gives 0xFF. */
    return XTABLE_Index_2_CANColor[level > 3 ? 3 : level];
}

/* Blink modes 1-3 pass, others become 0; any ramp bit sets 0x10. */
static uint16_t MUBBlinkCode(uint16_t blink)
{
    /* For example, 0x12 stays 0x12, while 0x25 has no valid mode and becomes 0x10. */
    uint16_t mode = blink & 0x0F;
    uint16_t code = (mode >= 1 && mode <= 3) ? mode : 0;
    if (blink & 0xF0)
    {
        code |= MUB_RAMP_BIT;
    }
    return blink == 0 ? 0 : code;
}

static void MUBSendIfFull(void)
{
    if (MUBbufPtr - MUBstagingBuffer > MUB_SEND_THRESHOLD)
    {
        MenuHWUpdateButtonFlush();
    }
}

static void MUBCommonFill(CANMENU_DATA_STRUCT* update, int clear, const MENU_MNGR_HW_COMMAND* command)
{
    update->attributes = clear ? MUB_CLEAR_ATTRIBUTES : 0;
    update->dest = command->dest;
    update->blink = MUBBlinkCode(command->blink);
}

void MenuHWUpdateButtonText(uint16_t key, int clear, const MENU_MNGR_HW_COMMAND* command)
{
    CANMENU_DATA_STRUCT update;
    memset(&update, 0, sizeof update);
    /* The copy length is fixed whatever len says, so text8Ptr must offer CAN_TEXT_MAX_CHARS
       readable bytes. */
    memcpy(update.text.text8, command->text.text8Ptr, CAN_TEXT_MAX_CHARS);
    update.text.len = command->text.len;
    update.text.font = command->text.font;
    update.text.locX = command->text.locX;
    update.text.locY = command->text.locY;
    MUBCommonFill(&update, clear, command);
    CANMenuTextSend(CAN_BUTTON_GROUP_KEYS, key, &update, &MUBbufPtr);
    MUBSendIfFull();
}

void MenuHWUpdateButtonStatus(uint16_t key, int clear, const MENU_MNGR_HW_COMMAND* command)
{
    CANMENU_DATA_STRUCT update;
    /* Fields that a colour record does not set stay 0xFF here, not 0 as in a text record. */
    memset(&update, 0xFF, sizeof update);
    update.color.red = MUBColorByte(command->color.red);
    update.color.green = MUBColorByte(command->color.green);
    update.color.blue = MUBColorByte(command->color.blue);
    update.color.intensity = MUBColorByte(command->color.intensity);
    MUBCommonFill(&update, clear, command);
    CANMenuColorSend(CAN_BUTTON_GROUP_KEYS, key, &update, &MUBbufPtr);
    MUBSendIfFull();
}

void MenuHWUpdateButtonFlush(void)
{
    if (MUBbufPtr == MUBstagingBuffer)
    {
        return;
    }
    CANXmitMessage((int32_t)(MUBbufPtr - MUBstagingBuffer), MUBstagingBuffer);
    MUBbufPtr = MUBstagingBuffer;
    memset(MUBstagingBuffer, MUB_FILL_BYTE, sizeof MUBstagingBuffer);
}
