/*
 * Runs the front panel's record traffic over the network server. CANInit clears the queues and
 * opens the server, and CANProcess is the pass that serves it. Received bodies go to
 * CANMsgInboundParse, which splits them into records and puts key events and module replies on two
 * rings for other code to take. Outbound blocks queued by CANXmitMessage leave when
 * CANHwUpdateMachine is called again and again, since a call does no more than advance a state
 * machine. The rings, states and descriptors are file statics used without a lock, so the calls
 * belong on one thread.
 */
#include "canInterface.h"

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "can-network.h"
#include "canfcns_ZEB-QJ.h"
#include "hardwareInterface.h"
#include "socketSet.h"

/* Milliseconds that CANDataSendDelay waits; they are multiplied by 1000000 into tv_nsec, so 5
   becomes 5000000, and the value must stay below 1000 because tv_nsec may not reach a full second. */
#define CAN_SEND_DELAY_MS 5
#define CAN_KEY_RECORD_LENGTH 9
/* Length, type and the two command bytes; without these four the parser cannot tell which
   maintenance command it holds. */
#define CAN_MAINT_HEADER_LENGTH 4
#define CAN_VERSION_TEXT_LENGTH 5

enum
{
    CAN_XMIT_START = 0,
    CAN_XMIT_IDLE = 1,
    CAN_XMIT_SENDING = 2,
    CAN_XMIT_PAUSE = 3
};

static int CANfd = -1;
/* Result of CANNET_Init; while it is negative there is no server, and CANDataSend drops records. */
static int CANNETfd = -1;
static uint32_t canInitTime;
static CAN_STATISTICS canStats;
static CAN_MODULE_ID_QUE canModQ;
static CAN_BUTTON_PRESS_QUE buttonPressQ;
static CAN_XMIT_MSG_QUE xmitMsgQ;
/* The last key event that was queued; an identical one straight after it is dropped as a repeat. */
static CAN_INTERFACE_BUTTON_COMMAND_STRUCT btnPressCmdLast;

static int xmitState = CAN_XMIT_START;
static int xmitResumeState = CAN_XMIT_SENDING;
static uint32_t xmitPauseStart;
/* Blocks sent in the current burst; it lasts from call to call and returns to 0 when a burst
   starts from idle or after the pause. */
static int xmitBlockCount;

/* ---- rings: idxHead writes, idxTail reads; one slot stays unused and a
 * full ring drops its oldest element ---- */

static void CANRingPut(uint16_t* head, uint16_t* tail, uint16_t count, void* base, size_t size, const void* element,
                       const char* fullMessage)
{
    /* The head slot is the unused one, so this copy cannot overwrite an element that is still
       waiting. */
    memcpy((uint8_t*)base + (size_t)*head * size, element, size);
    *head = (uint16_t)((*head + 1) % count);
    /* Meeting the tail means the ring was already full. With 16 slots, head 14 and tail 15, the
       element goes into slot 14, head becomes 15 and the tail moves on to 0: the oldest is lost
       and 15 remain. */
    if (*head == *tail)
    {
        printf("%s\n", fullMessage);
        *tail = (uint16_t)((*tail + 1) % count);
    }
}

static int CANRingGet(const uint16_t* head, uint16_t* tail, uint16_t count, const void* base, size_t size,
                      void* element)
{
    /* Equal indexes mean empty, which is why a put must not leave them equal; the caller's element
       is untouched in this case. */
    if (*head == *tail)
    {
        return 0;
    }
    memcpy(element, (const uint8_t*)base + (size_t)*tail * size, size);
    *tail = (uint16_t)((*tail + 1) % count);
    return 1;
}

void CANXmitMessageQue(const CAN_XMIT_MSG_ELEMENT* element)
{
    CANRingPut(&xmitMsgQ.idxHead, &xmitMsgQ.idxTail, CAN_XMIT_QUE_SIZE, xmitMsgQ.elements, sizeof *element, element,
               "CXQ() buffer full, dumping earliest");
}

int CANXmitMessageDeQue(CAN_XMIT_MSG_ELEMENT* element)
{
    return CANRingGet(&xmitMsgQ.idxHead, &xmitMsgQ.idxTail, CAN_XMIT_QUE_SIZE, xmitMsgQ.elements, sizeof *element,
                      element);
}

void CANButtonPressMessageQue(const CAN_INTERFACE_BUTTON_COMMAND_STRUCT* element)
{
    CANRingPut(&buttonPressQ.idxHead, &buttonPressQ.idxTail, CAN_BUTTON_QUE_SIZE, buttonPressQ.elements,
               sizeof *element, element, "BPQ() buffer full, dumping earliest");
}

int CANButtonPressMessageDeQue(CAN_INTERFACE_BUTTON_COMMAND_STRUCT* element)
{
    return CANRingGet(&buttonPressQ.idxHead, &buttonPressQ.idxTail, CAN_BUTTON_QUE_SIZE, buttonPressQ.elements,
                      sizeof *element, element);
}

void CANModuleInfoMessageQue(const CAN_MODULE_INFO* element)
{
    CANRingPut(&canModQ.idxHead, &canModQ.idxTail, CAN_MOD_QUE_SIZE, canModQ.elements, sizeof *element, element,
               "CMQ() buffer full, dumping earliest");
}

int CANModuleInfoMessageDeQue(CAN_MODULE_INFO* element)
{
    return CANRingGet(&canModQ.idxHead, &canModQ.idxTail, CAN_MOD_QUE_SIZE, canModQ.elements, sizeof *element, element);
}

/* ---- driver ---- */

int CANInit(void)
{
    printf("CANfd is %d\n", CANfd);
    memset(&canStats, 0, sizeof canStats);
    /* Zeroed indexes make a ring empty, so anything still queued from an earlier run is dropped
       here. */
    memset(&canModQ, 0, sizeof canModQ);
    memset(&buttonPressQ, 0, sizeof buttonPressQ);
    memset(&xmitMsgQ, 0, sizeof xmitMsgQ);
    GetCurrentMicroseconds(2, &canInitTime);
    /* The server's result is kept here and is not the return value; CANServerIsOpen is the way to
       ask about it. */
    CANNETfd = CANNET_Init();
    AddToSelectsRead(CANNETfd);
    return CANfd;
}

int CANProcess(void)
{
    CANNET_Process();
    return 0;
}

int CANServerIsOpen(void)
{
    return CANNETfd >= 0;
}

int CANDataSend(int32_t length, const uint8_t* data)
{
    /* The bound is inclusive: 100 bytes pass and 101 are refused with -1, even when no server is
       open. */
    if (length > CAN_MAX_RECORD_BYTES)
    {
        printf("CANMsg %d bytes is too long\n", (int)length);
        return -1;
    }
    /* A closed server is no error, so the record builders can run before CANInit or after
       CANShutdown. */
    if (CANNETfd < 0)
    {
        return 0;
    }
    return CANNET_DataSend(-1, data, length, 1);
}

int CANDataSendDelay(int32_t length, const uint8_t* data)
{
    struct timespec pause = {0, CAN_SEND_DELAY_MS * 1000000L};
    int rc = CANDataSend(length, data);
    /* The wait follows the send whatever its result, so records sent in a row are spaced by about
       5 ms; the caller is blocked meanwhile. */
    nanosleep(&pause, NULL);
    return rc;
}

int CANShutdown(void)
{
    if (CANfd >= 0)
    {
        close(CANfd);
        CANfd = -1;
    }
    CANNET_Shutdown();
    RemoveFromSelectsRead(CANNETfd);
    /* Cleared last, because the removal above still needs the old value; from here on CANDataSend
       and CANServerIsOpen see a closed server. */
    CANNETfd = -1;
    return 0;
}

/* Of the commands, only CANSTAT_GET uses out, so the others can be given NULL. The byte totals
   have no clear command of their own and go back to 0 with CANSTAT_CLEAR. */
int CANStats(int command, CAN_STATISTICS* out)
{
    switch (command)
    {
    case CANSTAT_CLEAR:
        memset(&canStats, 0, sizeof canStats);
        return 0;
    case CANSTAT_CLEAR_MAXLEN_SEND:
        canStats.maxlenSend = 0;
        return 0;
    case CANSTAT_CLEAR_MAXLEN_RECV:
        canStats.maxlenRecv = 0;
        return 0;
    case CANSTAT_CLEAR_COUNT_SEND:
        canStats.countSend = 0;
        return 0;
    case CANSTAT_CLEAR_COUNT_RECV:
        canStats.countRecv = 0;
        return 0;
    case CANSTAT_GET:
        if (out == NULL)
        {
            printf("CANSTATS(GET) ERROR return Ptr is NULL\n");
            return -1;
        }
        *out = canStats;
        return 0;
    default:
        return -1;
    }
}

int CANXmitMessage(int32_t length, const uint8_t* bytes)
{
    CAN_XMIT_MSG_ELEMENT element;
    /* Both ends are checked before the cast to 16 bits and the copy; a length of 0 passes and
       queues an empty block. */
    if (length > CAN_MAX_RECORD_BYTES || length < 0)
    {
        printf("CANXmitMsg() ERROR len %d too long\n", (int)length);
        return -1;
    }
    memset(&element, 0, sizeof element);
    element.len = (uint16_t)length;
    memcpy(element.msg, bytes, (size_t)length);
    CANXmitMessageQue(&element);
    return 0;
}

/* ---- paced transmitter ---- */

/* Sends queued blocks until the queue is empty (not busy) or a burst is
 * complete (pause, busy). */
static int CANXmitBurst(void)
{
    CAN_XMIT_MSG_ELEMENT element;
    for (;;)
    {
        /* Tested before the take, so a 25th block stays queued. With 30 blocks waiting, 24 go out,
           the pause follows and then the last 6 go; with exactly 24 the pause still comes, and the
           queue is found empty only afterwards. */
        if (xmitBlockCount >= CAN_XMIT_BURST_BLOCKS)
        {
            GetCurrentMicroseconds(2, &xmitPauseStart);
            xmitResumeState = CAN_XMIT_SENDING;
            xmitState = CAN_XMIT_PAUSE;
            return 1;
        }
        if (!CANXmitMessageDeQue(&element))
        {
            xmitState = CAN_XMIT_IDLE;
            return 0;
        }
        CANDataSend(element.len, element.msg);
        xmitBlockCount++;
    }
}

/* Returns 1 while a burst or its pause is unfinished, otherwise 0. The very first call only moves
   from start to idle and returns 0, even with blocks queued. */
int CANHwUpdateMachine(void)
{
    uint32_t now;
    switch (xmitState)
    {
    case CAN_XMIT_START:
        xmitState = CAN_XMIT_IDLE;
        return 0;
    case CAN_XMIT_IDLE:
        /* An emptied queue ended the last burst, so the next block starts a fresh count without
           waiting out a pause. */
        xmitBlockCount = 0;
        xmitState = CAN_XMIT_SENDING;
        return CANXmitBurst();
    case CAN_XMIT_SENDING:
        return CANXmitBurst();
    case CAN_XMIT_PAUSE:
        GetCurrentMicroseconds(2, &now);
        /* More than 100 must have passed; exactly 100 still waits. The call that ends the pause
           sends nothing itself, and the next call goes on sending. */
        if (ElapsedTime24(now, xmitPauseStart) > CAN_XMIT_PAUSE_MS)
        {
            xmitBlockCount = 0;
            xmitState = xmitResumeState;
        }
        return 1;
    default:
        printf("CANhwUP() Bad state %d\n", xmitState);
        xmitState = CAN_XMIT_START;
        return 0;
    }
}

/* ---- inbound parser ---- */

static uint16_t CANGetLE16(const uint8_t* p)
{
    /* Low byte first: the bytes 2C 01 give 0x012C, which is 300. */
    return (uint16_t)(p[0] | (p[1] << 8));
}

static void CANKeyRecordParse(const uint8_t* record)
{
    CAN_INTERFACE_BUTTON_COMMAND_STRUCT event;
    event.msgType = record[1];
    event.btnGrp = CANGetLE16(record + 2);
    event.btnFcn = CANGetLE16(record + 4);
    event.btnState = record[6];
    event.phyButton = CANGetLE16(record + 7);
    /* The struct is five 16-bit fields without padding, all set above, so comparing bytes compares
       fields. Only the event queued just before counts: press, release, press differ in state from
       one to the next, so all three are queued. */
    if (memcmp(&event, &btnPressCmdLast, sizeof event) == 0)
    {
        printf("### DUP-MSG ### CANIBD() rxed dup msg grp %02x fcn %02x state %d phBtn %x\n", event.btnGrp,
               event.btnFcn, event.btnState, event.phyButton);
        return;
    }
    CANButtonPressMessageQue(&event);
    btnPressCmdLast = event;
}

/* Bytes a module record needs to carry its command's fields. */
static int CANMaintRecordMinimum(uint16_t command)
{
    /* An identity reply needs 4 + 2 + 5 = 11 bytes, hardware options 7 and a ping 5. An unknown
       command needs just the header, so it gets reported as unknown and not as short. */
    switch (command)
    {
    case CAN_MAINT_RESET:
    case CAN_MAINT_ROLL_CALL:
    case CAN_MAINT_GET_VERSION:
        return CAN_MAINT_HEADER_LENGTH + 2 + CAN_VERSION_TEXT_LENGTH;
    case CAN_MAINT_HW_OPTIONS:
        return CAN_MAINT_HEADER_LENGTH + 3;
    case CAN_MAINT_PING:
        return CAN_MAINT_HEADER_LENGTH + 1;
    default:
        return CAN_MAINT_HEADER_LENGTH;
    }
}

static void CANModuleIdentityQue(const uint8_t* record, uint16_t queueType, const char* format)
{
    CAN_MODULE_INFO info;
    /* The zeroes also end the version text, as five characters are copied into a ten-byte field. */
    memset(&info, 0, sizeof info);
    /* This is the queue's own number, not the command on the bus: a version reply arrives as 3 and
       is queued as 4. */
    info.state = queueType;
    info.moduleID = record[4];
    info.moduleType = record[5];
    memcpy(info.DSPVersion, record + 6, CAN_VERSION_TEXT_LENGTH);
    printf(format, info.moduleID, info.moduleType, info.DSPVersion);
    CANModuleInfoMessageQue(&info);
}

/* The record is at least as long as its command needs (CANRecordMinimum):
 * an unknown command may end right after the command word, so the module id
 * is read only by the commands that carry one. */
static void CANMaintRecordParse(const uint8_t* record)
{
    /* The command has its high byte first, unlike the fields read with CANGetLE16: 00 0D is 13,
       the ping. */
    uint16_t command = (uint16_t)((record[2] << 8) | record[3]);
    CAN_MODULE_INFO info;
    memset(&info, 0, sizeof info);
    switch (command)
    {
    case CAN_MAINT_RESET:
        CANModuleIdentityQue(record, CAN_MODQ_RESET, "CMIP() Module RESET MSG id %d type 0x%02x Version %s\n");
        break;
    case CAN_MAINT_ROLL_CALL:
        CANModuleIdentityQue(record, CAN_MODQ_ROLL_CALL, "CMIP() Module ROLL CALL RESP id %d type 0x%02x Version %s\n");
        break;
    case CAN_MAINT_GET_VERSION:
        CANModuleIdentityQue(record, CAN_MODQ_VERSION, "CMIP() Module GET VERSION id %d type 0x%02x Version %s\n");
        break;
    case CAN_MAINT_HW_OPTIONS:
        info.state = CAN_MODQ_HW_OPTIONS;
        info.moduleID = record[4];
        info.HWOptions = CANGetLE16(record + 5);
        printf("CMIP() Module %d sent H/W Options  %04x\n", info.moduleID, info.HWOptions);
        CANModuleInfoMessageQue(&info);
        break;
    case CAN_MAINT_PING:
        info.state = CAN_MODQ_PING;
        info.moduleID = record[4];
        CANModuleInfoMessageQue(&info);
        break;
    default:
        printf("maint_msg unknown cmnd 0x%04x\n", command);
        break;
    }
}

static void CANBodyDump(int32_t length, const uint8_t* bytes)
{
    for (int32_t i = 0; i < length; i++)
    {
        printf("<%02X> ", bytes[i]);
    }
    printf("\n\n");
}

/* Bytes a record of this type needs at least; 0 for an unknown type. */
static int CANRecordMinimum(const uint8_t* record, int32_t available)
{
    switch (record[1])
    {
    case CAN_MSG_BUTTON_PRESS:
    case CAN_MSG_BUTTON_PRESS_ALT:
        return CAN_KEY_RECORD_LENGTH;
    case CAN_MSG_MAINT:
        /* The command bytes may be read only if the record has them; returning 4 makes a shorter
           record fail the caller's length check. */
        if (available < CAN_MAINT_HEADER_LENGTH || record[0] < CAN_MAINT_HEADER_LENGTH)
        {
            return CAN_MAINT_HEADER_LENGTH;
        }
        return CANMaintRecordMinimum((uint16_t)((record[2] << 8) | record[3]));
    default:
        return 0;
    }
}

/* Returns a bit for each kind of record met, so a mixed body gives 0x03. Bits from records handled
   before an abort are kept, and a dropped repeat still sets the button bit. */
int CANMsgInboundParse(int32_t length, const uint8_t* bytes)
{
    int result = 0;
    int32_t offset = 0;
    /* Length and type take two bytes. A zero length ends the body, which also keeps the loop from
       standing still on one offset. */
    while (offset + 2 <= length && bytes[offset] != 0)
    {
        const uint8_t* record = bytes + offset;
        int32_t recordLength = record[0];
        int minimum;
        /* A record that claims more than the body holds is not parsed: at offset 9 with length 11,
           a body of 15 bytes stops here. */
        if (offset + recordLength > length)
        {
            break;
        }
        minimum = CANRecordMinimum(record, recordLength);
        if (minimum == 0)
        {
            printf("Unknown msgType %02d, aborting rest of message\n", record[1]);
            CANBodyDump(length, bytes);
            break;
        }
        if (recordLength < minimum)
        {
            printf("Short record msgType %02d len %d, aborting rest of message\n", record[1], (int)recordLength);
            break;
        }
        if (record[1] == CAN_MSG_MAINT)
        {
            CANMaintRecordParse(record);
            result |= CAN_PROCESS_MODULE_MAINT_BIT;
        }
        else
        {
            CANKeyRecordParse(record);
            result |= CAN_PROCESS_BUTTON_PRESS_BIT;
        }
        /* The length byte counts itself, so it is the whole step: after records of 9 and 11 bytes
           the next one starts at 20. */
        offset += recordLength;
    }
    return result;
}

void DisplayButtonCommand(const CAN_INTERFACE_BUTTON_COMMAND_STRUCT* event, const char* title)
{
    printf("D-BTN_Cmd [%s] msgType %02x btnGrp %02x fcn %02x state %02x phBtn %02x\n", title, event->msgType,
           event->btnGrp, event->btnFcn, event->btnState, event->phyButton);
}
