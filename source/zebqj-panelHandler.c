/*
 * Links the CAN side of the front panel to the panel and menu code. Two queues are drained: key
 * events are translated to a logical panel and button and passed on, and a module that reports a
 * reset or answers a roll call gets its button map, intensity and contrast again. Text goes out
 * one key at a time, and a longer message is cut into three-character pieces laid over
 * neighbouring keys. Button maps are built in one static buffer, so two must not be built at the
 * same time.
 */
#include "zebqj-panelHandler.h"

#include <stdio.h>
#include <string.h>

#include "canInterface.h"
#include "canfcns_ZEB-QJ.h"
#include "panel.h"
#include "panelConfig.h"
#include "panelToMenu.h"
#include "zebqj.h"

#define ZEBQJ_MAP_STAGING_SIZE 256
#define ZEBQJ_MAP_SEND_THRESHOLD 75
#define ZEBQJ_DIRECT_FONT 5
#define ZEBQJ_DIRECT_ATTRIBUTES 0x80
#define ZEBQJ_COLOR_SCALE 85
#define ZEBQJ_MSG_CHUNK 3
#define ZEBQJ_MSG_CENTRE_WIDTH 48
#define ZEBQJ_QJ16_LAST_MAIN_KEY 15
#define ZEBQJ_QJ16_RESUME_KEY 33
#define ZEBQJ_MAP_TYPE_NOTHING 6
#define ZEBQJ_LAYER_FACE 1
#define ZEBQJ_LAYER_ALTERNATE 2
#define ZEBQJ_BLINK_START 2

const uint8_t XTABLE_CanIntensity[5] = {0, 63, 127, 191, 255};
const uint8_t XTABLE_CanContrast[5] = {0, 63, 127, 191, 255};

static uint8_t stagingBuffer[ZEBQJ_MAP_STAGING_SIZE];
/* SendBtnTextDirect copies up to CAN_TEXT_MAX_CHARS bytes from this, so it must be at least that
   long. */
static const char blankKeyText[] = "        ";

/* Empties the queue on each call. Only the two press types reach the panel code, with the last
   argument telling the alternate type from the normal one; other key events are dropped. */
void HandleButtonPressCommands(void)
{
    CAN_INTERFACE_BUTTON_COMMAND_STRUCT event;
    while (CANButtonPressMessageDeQue(&event))
    {
        uint16_t logicalPanel;
        uint16_t logicalButton;
        if (event.btnGrp != CAN_BUTTON_GROUP_KEYS)
        {
            DisplayButtonCommand(&event, "Couldn't proc");
            continue;
        }
        PANELMapPtoL(event.btnFcn, &logicalPanel, &logicalButton);
        if (event.msgType == CAN_MSG_BUTTON_PRESS || event.msgType == CAN_MSG_BUTTON_PRESS_ALT)
        {
            PANELButtonQue(logicalPanel, logicalButton, event.btnState, event.btnFcn,
                           event.msgType == CAN_MSG_BUTTON_PRESS_ALT);
        }
    }
}

/* Setting 3 gives 191. Settings above 4 are held at the last entry, 255, so the table is never
   read past its end. */
static uint8_t ZEBQJSettingLevel(const uint8_t table[5], uint32_t setting)
{
    return table[setting < 5 ? setting : 4];
}

/* A module that reset or answered the roll call is set up from scratch. */
static void ZEBQJModuleSetUp(const CAN_MODULE_INFO* info)
{
    CANClearPanel(info->moduleID, info->moduleType, NULL);
    CANRequestRevision(info->moduleID, NULL);
    /* The map follows the configured panel type, not the type the module reported. If
       SendButtonMapZEBQJ does not know that type, no map goes out but the remaining steps still
       run. */
    SendButtonMapZEBQJ(info->moduleID, (uint16_t)PanelConfig_GetFrontPanelType());
    CANSetIntensity(info->moduleID, ZEBQJSettingLevel(XTABLE_CanIntensity, PanelConfig_GetFrontPanelIntensity()),
                    ZEBQJSettingLevel(XTABLE_CanContrast, PanelConfig_GetFrontPanelContrast()), NULL);
    PanelRefreshRequiredSet();
}

void HandleMaintCommands(void)
{
    CAN_MODULE_INFO info;
    while (CANModuleInfoMessageDeQue(&info))
    {
        switch (info.state)
        {
        case CAN_MODQ_RESET:
            printf("LCHMC() reset Message from %d type 0x%x\n", info.moduleID, info.moduleType);
            ZEBQJModuleSetUp(&info);
            break;
        case CAN_MODQ_ROLL_CALL:
            printf("LCHMC() ROLLCALL Message from %d\n", info.moduleID);
            ZEBQJModuleSetUp(&info);
            break;
        /* Hardware-option and version answers are only printed and start no set-up. */
        case CAN_MODQ_HW_OPTIONS:
            printf("LCHMC() HW_CONN Message from %d\n", info.moduleID);
            break;
        case CAN_MODQ_VERSION:
            printf("LCHMC() GET_VERSION Message from %d\n", info.moduleID);
            break;
        default:
            break;
        }
    }
}

uint16_t PhysicalButtonCountGet(void)
{
    switch (PanelConfig_GetFrontPanelType())
    {
    case ZEBQJ_FP_TYPE_QJ32:
        printf("PBCGET() FP TYPE is QJ32 \n");
        return ZEBQJ_QJ32_BUTTON_COUNT;
    case ZEBQJ_FP_TYPE_QJ80:
        printf("PBCGET() FP TYPE is QJ80 \n");
        return ZEBQJ_QJ80_BUTTON_COUNT;
    /* The QJ16 shares the QJ32 count, matching the number of entries SendButtonMapZEBQJ sends for
       it. */
    case ZEBQJ_FP_TYPE_QJ16:
        printf("PBCGET() FP TYPE is QJ16 \n");
        return ZEBQJ_QJ32_BUTTON_COUNT;
    default:
        printf("PBCGET() FP TYPE is NONE assume QJ32\n");
        return ZEBQJ_QJ32_BUTTON_COUNT;
    }
}

/* The 38-key panels number their keys differently from the key matrix
 * functions: keys 16-18 sit at functions 32-34, keys 19-34 at 16-31. */
static uint16_t ZEBQJQJ32KeyFunction(uint16_t key)
{
    if (key >= 16 && key <= 18)
    {
        return (uint16_t)(key + 16);
    }
    if (key >= 19 && key <= 34)
    {
        return (uint16_t)(key - 3);
    }
    /* Keys 0 to 15 and those from 35 up keep their number. With the shifts above, such as 17 to 33
       and 20 to 17, no two keys share a function. */
    return key;
}

/* A type other than the three panels sends nothing. On the QJ80 each key keeps its own number as
   its function. */
void SendButtonMapZEBQJ(uint16_t moduleID, uint16_t type)
{
    uint8_t* cursor = stagingBuffer;
    uint16_t count;
    int identity = type == ZEBQJ_FP_TYPE_QJ80;
    printf("SendButtonMap ID %d type %d\n", moduleID, type);
    if (type == ZEBQJ_FP_TYPE_QJ80)
    {
        count = ZEBQJ_QJ80_BUTTON_COUNT;
        printf("###DBG ZEB-QJ80(1) Sending Button Functions cnt %d\n", count);
    }
    else if (type == ZEBQJ_FP_TYPE_QJ32 || type == ZEBQJ_FP_TYPE_QJ16)
    {
        count = ZEBQJ_QJ32_BUTTON_COUNT;
        printf("###DBG ZEB-QJ%s(1) Sending Button Functions cnt %d\n", type == ZEBQJ_FP_TYPE_QJ32 ? "32" : "16", count);
    }
    else
    {
        return;
    }
    for (uint16_t key = 0; key < count; key++)
    {
        CANSendButtonMap(key, CAN_BUTTON_GROUP_KEYS, identity ? key : ZEBQJQJ32KeyFunction(key), &cursor);
        /* The check follows each entry, so the buffer must have room for 75 bytes plus one more
           entry. */
        if (cursor - stagingBuffer > ZEBQJ_MAP_SEND_THRESHOLD)
        {
            CANDataSendDelay((int32_t)(cursor - stagingBuffer), stagingBuffer);
            cursor = stagingBuffer;
        }
    }
    /* Sends the last entries, which did not reach the threshold. */
    if (cursor != stagingBuffer)
    {
        CANDataSendDelay((int32_t)(cursor - stagingBuffer), stagingBuffer);
    }
}

/* The text needs no terminator but must hold length characters, of which at most
   CAN_TEXT_MAX_CHARS are used. */
void SendBtnTextDirect(uint16_t key, const char* text, uint16_t length, uint16_t colorNumber, uint16_t layer,
                       uint16_t blink)
{
    CANMENU_DATA_STRUCT update;
    uint16_t red;
    uint16_t green;
    uint16_t blue;
    memset(&update, 0, sizeof update);
    update.text.len = length > CAN_TEXT_MAX_CHARS ? CAN_TEXT_MAX_CHARS : length;
    memcpy(update.text.text8, text, update.text.len);
    update.text.font = ZEBQJ_DIRECT_FONT;
    update.attributes = ZEBQJ_DIRECT_ATTRIBUTES;
    update.dest = layer;
    update.blink = blink;
    MenuManagerColorGet(colorNumber, &red, &green, &blue);
    /* Stretches small colour components towards the byte range: 1 becomes 85 and 3 becomes 255. */
    update.color.red = (uint16_t)(red * ZEBQJ_COLOR_SCALE);
    update.color.green = (uint16_t)(green * ZEBQJ_COLOR_SCALE);
    update.color.blue = (uint16_t)(blue * ZEBQJ_COLOR_SCALE);
    CANMenuColorAndTextSend(CAN_BUTTON_GROUP_KEYS, key, &update, NULL);
}

/* The end key is not included, so nothing is sent when first equals end. */
static void ZEBQJBlankKeys(uint16_t first, uint16_t end, uint16_t colorNumber)
{
    for (uint16_t key = first; key < end; key++)
    {
        SendBtnTextDirect(key, blankKeyText, CAN_TEXT_MAX_CHARS, colorNumber, ZEBQJ_LAYER_FACE, 0);
    }
}

/* Blank keys before the message so that it is centred on the first 16 keys
 * (48 characters). */
static int ZEBQJMessageLead(int length)
{
    /* For 12 characters, 36 are spare, half is 18, and 19 / 3 gives 6 blank keys before the 4 text
       keys. Texts well over 48 characters give a negative result, which the caller turns into 0. */
    return (((ZEBQJ_MSG_CENTRE_WIDTH - length) >> 1) + 1) / ZEBQJ_MSG_CHUNK;
}

static void ZEBQJMessageChunkShow(uint16_t key, const char* chunk, uint16_t length, uint16_t colorNumber,
                                  uint16_t blink)
{
    if (blink == 0)
    {
        SendBtnTextDirect(key, chunk, length, colorNumber, ZEBQJ_LAYER_FACE, 0);
        return;
    }
    /* Blinking needs both layers: the text on the face and equally many blanks on the alternate.
       Any non-zero blink is sent as ZEBQJ_BLINK_START. */
    SendBtnTextDirect(key, chunk, length, colorNumber, ZEBQJ_LAYER_FACE, ZEBQJ_BLINK_START);
    SendBtnTextDirect(key, blankKeyText, length, colorNumber, ZEBQJ_LAYER_ALTERNATE, 0);
}

/* Returns the key at which the trailing blanks start. An empty text blanks all keys and returns 8
   on centred panels, 0 on the QJ16. */
int ZEBQJ_CANFrontPanelMsg(const char* text, uint16_t colorNumber, uint16_t blink)
{
    uint32_t panelType = PanelConfig_GetFrontPanelType();
    int isQJ16 = panelType == ZEBQJ_FP_TYPE_QJ16;
    int length = (int)strlen(text);
    /* Rounds up, so 10 characters make 4 pieces, the last with one character. */
    int chunks = (length + 2) / ZEBQJ_MSG_CHUNK;
    uint16_t count;
    int key = 0;
    if (panelType == ZEBQJ_FP_TYPE_QJ80)
    {
        SendButtonMapZEBQJ(0, ZEBQJ_MAP_TYPE_NOTHING);
    }
    /* The map sent here stays in force afterwards. For the QJ16 and QJ80 it differs from the one
       sent at module set-up, and nothing here puts that one back. */
    SendButtonMapZEBQJ(0, isQJ16 ? ZEBQJ_FP_TYPE_QJ80 : ZEBQJ_FP_TYPE_QJ16);
    count = PhysicalButtonCountGet();
    if (!isQJ16)
    {
        int lead = ZEBQJMessageLead(length);
        ZEBQJBlankKeys(0, (uint16_t)(lead > 0 ? lead : 0), colorNumber);
        key = lead > 0 ? lead : 0;
    }
    for (int chunk = 0; chunk < chunks && key < count; chunk++)
    {
        int start = chunk * ZEBQJ_MSG_CHUNK;
        int chunkLength = length - start < ZEBQJ_MSG_CHUNK ? length - start : ZEBQJ_MSG_CHUNK;
        /* The QJ16 shows text on keys 0 to 15 only. From 49 characters on, the rest is dropped and
           blanking starts at key 33, leaving keys 16 to 32 as they were. */
        if (isQJ16 && key > ZEBQJ_QJ16_LAST_MAIN_KEY)
        {
            key = ZEBQJ_QJ16_RESUME_KEY;
            break;
        }
        ZEBQJMessageChunkShow((uint16_t)key, text + start, (uint16_t)chunkLength, colorNumber, blink);
        key++;
    }
    ZEBQJBlankKeys((uint16_t)key, count, colorNumber);
    return key;
}
