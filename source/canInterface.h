/*
 * Declares the panel bus driver's calls and the types its callers share with it. CANInit comes
 * first; then CANProcess and CANHwUpdateMachine are called repeatedly and CANMsgInboundParse is
 * fed the received bodies. The dequeue functions hand out results by copy, returning 1 for an
 * element and 0 for an empty queue. Queue sizes count slots, one of which stays free, so 16 slots
 * hold 15 elements.
 */
#ifndef CANINTERFACE_H
#define CANINTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The bus driver of the front panel: server start and pass, record send,
 * the three queues between the bus and the rest of the panel, the paced
 * transmitter and the parser of received bodies. */

#define CAN_MAX_RECORD_BYTES 100
#define CAN_MOD_QUE_SIZE 16
#define CAN_BUTTON_QUE_SIZE 16
#define CAN_XMIT_QUE_SIZE 256
/* Blocks sent before the transmitter pauses; with the 100 ms pause a long queue drains at no more
   than about 240 blocks per second. */
#define CAN_XMIT_BURST_BLOCKS 24
#define CAN_XMIT_PAUSE_MS 100u
/* Must stay above the five version characters the parser copies, so that a terminating zero
   remains. */
#define CAN_DSP_VERSION_SIZE 10

/* Result bits of CANMsgInboundParse, to be tested with a mask because one body may set both. */
#define CAN_PROCESS_BUTTON_PRESS_BIT 0x01
#define CAN_PROCESS_MODULE_MAINT_BIT 0x02

    enum canstatCmdTypes
    {
        CANSTAT_CLEAR = 0,
        CANSTAT_CLEAR_MAXLEN_SEND = 1,
        CANSTAT_CLEAR_MAXLEN_RECV = 2,
        CANSTAT_CLEAR_COUNT_SEND = 3,
        CANSTAT_CLEAR_COUNT_RECV = 4,
        CANSTAT_GET = 5
    };

    /* Module queue types. */
    enum
    {
        CAN_MODQ_RESET = 1,
        CAN_MODQ_ROLL_CALL = 2,
        CAN_MODQ_HW_OPTIONS = 3,
        CAN_MODQ_VERSION = 4,
        CAN_MODQ_PING = 5
    };

    typedef struct
    {
        uint32_t maxlenSend;
        uint32_t maxlenRecv;
        uint32_t countSend;
        uint32_t countRecv;
        uint32_t bytesSend;
        uint32_t bytesRecv;
    } CAN_STATISTICS;

    /* state holds a CAN_MODQ_ number and tells which other fields were filled; the parser leaves
       the rest zero, so a ping carries just moduleID. */
    typedef struct
    {
        uint16_t state;
        uint16_t moduleID;
        uint16_t moduleType;
        char DSPVersion[CAN_DSP_VERSION_SIZE];
        uint16_t HWOptions;
    } CAN_MODULE_INFO;

    typedef struct
    {
        uint16_t idxHead;
        uint16_t idxTail;
        CAN_MODULE_INFO elements[CAN_MOD_QUE_SIZE];
    } CAN_MODULE_ID_QUE;

    /* Keep the members the same width: the parser finds repeats by comparing raw bytes, and
       padding would upset that. */
    typedef struct
    {
        uint16_t msgType;
        uint16_t btnGrp;
        uint16_t btnFcn;
        uint16_t btnState;
        uint16_t phyButton;
    } CAN_INTERFACE_BUTTON_COMMAND_STRUCT;

    typedef struct
    {
        uint16_t idxHead;
        uint16_t idxTail;
        CAN_INTERFACE_BUTTON_COMMAND_STRUCT elements[CAN_BUTTON_QUE_SIZE];
    } CAN_BUTTON_PRESS_QUE;

    typedef struct
    {
        uint16_t len;
        uint8_t msg[CAN_MAX_RECORD_BYTES];
    } CAN_XMIT_MSG_ELEMENT;

    typedef struct
    {
        uint16_t idxHead;
        uint16_t idxTail;
        CAN_XMIT_MSG_ELEMENT elements[CAN_XMIT_QUE_SIZE];
    } CAN_XMIT_MSG_QUE;

    int CANInit(void);
    int CANProcess(void);
    int CANDataSend(int32_t length, const uint8_t* data);
    int CANDataSendDelay(int32_t length, const uint8_t* data);
    int CANShutdown(void);
    int CANStats(int command, CAN_STATISTICS* out);
    /* 1 while the bus server is listening. */
    int CANServerIsOpen(void);

    int CANXmitMessage(int32_t length, const uint8_t* bytes);
    void CANXmitMessageQue(const CAN_XMIT_MSG_ELEMENT* element);
    int CANXmitMessageDeQue(CAN_XMIT_MSG_ELEMENT* element);
    void CANButtonPressMessageQue(const CAN_INTERFACE_BUTTON_COMMAND_STRUCT* element);
    int CANButtonPressMessageDeQue(CAN_INTERFACE_BUTTON_COMMAND_STRUCT* element);
    void CANModuleInfoMessageQue(const CAN_MODULE_INFO* element);
    int CANModuleInfoMessageDeQue(CAN_MODULE_INFO* element);

    int CANHwUpdateMachine(void);
    int CANMsgInboundParse(int32_t length, const uint8_t* bytes);
    void DisplayButtonCommand(const CAN_INTERFACE_BUTTON_COMMAND_STRUCT* event, const char* title);

#ifdef __cplusplus
}
#endif

#endif
