/*
 * Builds the messages the panel sends over the TOV3 link and unpacks the ones it receives. On the
 * way out a builder lays its fields into a small local buffer, tov3Send adds the header and
 * checksum, and a wrapper supplies the client and prints a line if sending failed. On the way in
 * the ProcessMessage functions pick a handler by number; it decodes the fields and calls the
 * router interface or the reprogramming code, which hold the state. Big-endian and little-endian
 * fields both occur, so the byte order has to be checked for each field.
 */
#include "router-tov3.h"

#include "hardwareInterface.h"
#include "reprogram.h"
#include "routerInterface.h"
#include "zebqj.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* Room for 160 data bytes after the header. tov3Send copies without comparing the length to this,
   so a builder with more data needs a larger value; the registration, at 148 bytes, is the largest
   now. */
#define TOV3_MESSAGE_MAX (TOV3_HEADER_SIZE + 160)
/* A level carrying this value in a matrix chunk is left out of the level mask, so its stored
   source stays as it was. */
#define TOV3_NO_SOURCE 0x0FFFu
#define TOV3_REGISTRATION_SIZE 148
#define TOV3_REGISTRATION_REV 2
#define TOV3_VERBOSITY 2
#define TOV3_REPROGRAM_RESPONSE_SIZE 34
#define TOV3_LOCK_RESPONSE_SIZE 76
#define TOV3_FAILED_PROGRAMMING_WAIT_S 10

/* Lengths as the message layouts give them. */
enum
{
    /* A start, a count and one 16-bit source per level: 4 + 2 * 16 = 36 bytes. */
    TOV3_MATRIX_CHUNK_SIZE = 4 + 2 * TOV4_LEVELS,
    TOV3_CROSSPOINT_SIZE = 8,
    TOV3_LOCK_STATUS_SIZE = 18,
    TOV3_SHUFFLE_STATUS_SIZE = 8 + TOV4_SHUFFLE_BYTES,
    TOV3_SET_ID_SIZE = TOV4_REPROGRAM_HEADER_SIZE + REPROG_ID_SIZE,
    TOV3_FILE_START_SIZE = TOV4_REPROGRAM_HEADER_SIZE + 12,
    /* The 32 header bytes plus sequence number, data length and byte offset make 40; the file
       bytes begin there. */
    TOV3_FILE_DATA_HEADER_SIZE = TOV4_REPROGRAM_HEADER_SIZE + 8
};

/* Writes byte by byte, so the result depends neither on the processor's byte order nor on the
   alignment of p: 0x1234 becomes 0x12, 0x34. */
static void tov3PutBE16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

static void tov3PutBE32(uint8_t* p, uint32_t v)
{
    tov3PutBE16(p, (uint16_t)(v >> 16));
    tov3PutBE16(p + 2, (uint16_t)v);
}

static uint16_t tov3GetBE16(const uint8_t* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

static uint32_t tov3GetBE32(const uint8_t* p)
{
    /* The upper half is widened before the shift; left as a promoted int, a value of 0x8000 or
       more would be shifted into the sign bit. */
    return ((uint32_t)tov3GetBE16(p) << 16) | tov3GetBE16(p + 2);
}

static int tov3DebugLink(void)
{
    return (globalDebugLevel_1 & TOV3_DEBUG_LINK) != 0;
}

/* Frames the data (the checksum is the byte sum of the data only) and
 * sends the whole message; a few messages carry their length little-endian. */
static int tov3Send(ENET_COMM_DATA_TOV3* client, uint8_t interfacex, uint8_t command, const uint8_t* data,
                    uint16_t length, int lengthLittleEndian)
{
    /* Bytes not listed start at zero, so byte 3 goes out as 0. */
    uint8_t message[TOV3_MESSAGE_MAX] = {interfacex, command};
    /* Kept to eight bits, so the sum wraps: data bytes 0xF0 and 0x20 give 0x10. */
    uint8_t checksum = 0;
    for (uint16_t i = 0; i < length; i++)
        checksum = (uint8_t)(checksum + data[i]);
    message[2] = checksum;
    if (lengthLittleEndian)
        PutLE16(message + 4, length);
    else
        tov3PutBE16(message + 4, length);
    /* The ping passes NULL with length 0, and memcpy must not be given a null pointer even when
       there is nothing to copy. */
    if (length > 0)
        memcpy(message + TOV3_HEADER_SIZE, data, length);
    /* Any other result of the client layer is folded into -1, the one failure value the builders
       promise. */
    return TOV3CLIENTSendCommand(client, message, (uint16_t)(TOV3_HEADER_SIZE + length), LogFunction) == 0 ? 0 : -1;
}

/* ---- builders ---- */

int PROTOTOV3CommandSendPing(ENET_COMM_DATA_TOV3* client)
{
    return tov3Send(client, TOV4_Control, TOV4_Control_Ping, NULL, 0, 0);
}

int PROTOTOV3CommandSendVerbosity(ENET_COMM_DATA_TOV3* client)
{
    uint8_t data[2];
    tov3PutBE16(data, TOV3_VERBOSITY);
    return tov3Send(client, TOV4_Socket, TOV4_Socket_Verbosity, data, sizeof data, 0);
}

/* The layout is source, destination, level mask. Source 5 to destination 3 on levels 0 and 1 goes
   out as 00 05 00 03 00 00 00 03. */
int PROTOTOV3CommandSendTake(ENET_COMM_DATA_TOV3* client, uint16_t source, uint16_t destination, uint32_t levels)
{
    uint8_t data[8];
    tov3PutBE16(data, source);
    tov3PutBE16(data + 2, destination);
    tov3PutBE32(data + 4, levels);
    if (tov3DebugLink())
        printf("TOV3 Take in %d out %d levels %04x\n", source, destination, levels);
    return tov3Send(client, TOV4_Loma, TOV4_Loma_XPT_Command, data, sizeof data, 0);
}

/* Crosspoint and lock status requests share this layout of first destination and count; only the
   command number differs. */
static int tov3SendRequest(ENET_COMM_DATA_TOV3* client, uint8_t command, uint16_t destination, uint16_t count)
{
    uint8_t data[4];
    tov3PutBE16(data, destination);
    tov3PutBE16(data + 2, count);
    if (tov3DebugLink())
        printf("TOV3 srqst() start %d cnt %d\n", destination, count);
    return tov3Send(client, TOV4_Loma, command, data, sizeof data, 0);
}

/* The count is fixed at 1, so a caller wanting several destinations calls once for each. */
int PROTOTOV3CommandSendStatusRequest(ENET_COMM_DATA_TOV3* client, uint16_t destination)
{
    return tov3SendRequest(client, TOV4_Loma_Matrix_Request_Chunk, destination, 1);
}

int PROTOTOV3CommandSendStatusRequestLOCK(ENET_COMM_DATA_TOV3* client, uint16_t destination, uint16_t count)
{
    return tov3SendRequest(client, TOV4_Loma_DLock_Request, destination, count);
}

/* Setting and clearing a lock differ only in the command number. The fields go in the order type,
   levels, destination, and the last two of the twelve bytes stay zero. */
static int tov3SendDynamicLock(ENET_COMM_DATA_TOV3* client, uint8_t command, uint32_t lockType, uint16_t destination,
                               uint32_t levels)
{
    uint8_t data[12] = {0};
    tov3PutBE32(data, lockType);
    tov3PutBE32(data + 4, levels);
    tov3PutBE16(data + 8, destination);
    if (tov3DebugLink())
        printf("TOV3 LOCK type %d out %d levels %04x\n", (int)lockType, destination, levels);
    return tov3Send(client, TOV4_Loma, command, data, sizeof data, 0);
}

int PROTOTOV3CommandSendLOCK(ENET_COMM_DATA_TOV3* client, uint32_t lockType, uint16_t destination, uint32_t levels)
{
    return tov3SendDynamicLock(client, TOV4_Loma_DLock_Command, lockType, destination, levels);
}

int PROTOTOV3CommandSendCLEAR(ENET_COMM_DATA_TOV3* client, uint32_t lockType, uint16_t destination, uint32_t levels)
{
    return tov3SendDynamicLock(client, TOV4_Loma_DLock_Clr_Command, lockType, destination, levels);
}

/* A text in a fixed field: at most width - 1 characters, zero-filled. */
static void tov3PutText(uint8_t* field, size_t width, const char* text)
{
    /* The fill keeps old stack contents out of the message and leaves room for a terminator: a
       40-character name in a 32-byte field keeps 31 characters and a zero. text must not be NULL. */
    memset(field, 0, width);
    memcpy(field, text, strnlen(text, width - 1));
}

int PROTOTOV3CommandSendDeviceRegistration(ENET_COMM_DATA_TOV3* client, uint16_t type, const char* name,
                                           const char* model, const char* node, const char* version, uint32_t inventory,
                                           uint32_t processId)
{
    /* The buffer is not cleared first; the fields below cover it without gaps, 4 + 32 + 32 + 32 +
       16 + 4 + 24 + 4 = 148 bytes. Resizing one means moving the offsets after it. */
    uint8_t data[TOV3_REGISTRATION_SIZE];
    tov3PutBE16(data, TOV3_REGISTRATION_REV);
    tov3PutBE16(data + 2, type);
    tov3PutText(data + 4, 32, name);
    tov3PutText(data + 36, 32, model);
    tov3PutText(data + 68, 32, node);
    tov3PutText(data + 100, 16, version);
    tov3PutBE32(data + 116, inventory);
    tov3PutText(data + 120, 24, globalPanelPlatformName);
    tov3PutBE32(data + 144, processId);
    /* The precisions are the field widths less one, so the line shows these texts cut as they are
       sent. */
    if (tov3DebugLink())
        printf("TOV3 DEVREG type %2d name [%.31s] model [%.31s] swVer [%.15s] nodeID [%.31s]\n", type, name, model,
               version, node);
    return tov3Send(client, TOV4_Control, TOV4_Control_Device_Register, data, sizeof data, 0);
}

/* Builds a fresh header but echoes two four-byte fields of the request unchanged. The response
   number sits at offset 8, where the request had its sub-command, and the status follows the
   32-byte header. */
int PROTOTOV3CommandSendReprogramResponse(ENET_COMM_DATA_TOV3* client, uint32_t response,
                                          const uint8_t request[TOV4_REPROGRAM_HEADER_SIZE], uint16_t status)
{
    uint8_t data[TOV3_REPROGRAM_RESPONSE_SIZE] = {0};
    tov3PutBE16(data, TOV4_REPROGRAM_FORMAT);
    tov3PutBE16(data + 2, TOV4_REPROGRAM_HEADER_SIZE);
    memcpy(data + 4, request + 4, 4);
    tov3PutBE32(data + 8, response);
    tov3PutBE32(data + 12, 2);
    memcpy(data + 16, request + 16, 4);
    tov3PutBE16(data + 32, status);
    return tov3Send(client, TOV4_Direct, TOV4_TOV_Reprogram_Command_Status, data, sizeof data, 0);
}

/* The shuffle bytes come first, then destination and level mask, both little-endian; level 3 is
   sent as mask 0x8. The last argument of tov3Send makes the message length little-endian as well. */
int PROTOTOV3CommandSendAudioShuffle(ENET_COMM_DATA_TOV3* client, uint16_t destination, uint16_t level,
                                     const uint8_t shuffle[TOV4_SHUFFLE_BYTES])
{
    uint8_t data[22];
    memcpy(data, shuffle, TOV4_SHUFFLE_BYTES);
    PutLE16(data + 16, destination);
    PutLE32(data + 18, 1u << level);
    if (tov3DebugLink())
        printf("TOV3 ASHFL dest %d level %04x\n", destination, level);
    return tov3Send(client, TOV4_Loma, TOV4_Loma_Audio_Shuffle_Long_Command, data, sizeof data, 1);
}

/* Names the level by mask, as the shuffle command does. The answer comes in later as
   TOV4_Loma_Audio_Shuffle_Status and is handled by tov3RecvShuffleStatus. */
int PROTOTOV3CommandSendAudioShuffleStatusRequest(ENET_COMM_DATA_TOV3* client, uint16_t destination, uint16_t level)
{
    uint8_t data[8];
    PutLE16(data, destination);
    PutLE16(data + 2, 1);
    PutLE32(data + 4, 1u << level);
    printf("TOV3 ASHFLREQ dest %d level %04x\n", destination, level);
    return tov3Send(client, TOV4_Loma, TOV4_Loma_Audio_Shuffle_Request, data, sizeof data, 1);
}

/* ---- wrappers ---- */

static int tov3Reported(int result, const char* failure)
{
    if (result != 0)
        printf("%s\n", failure);
    /* Passed on unchanged, so a wrapper's caller can still react to a failure that has been
       printed. */
    return result;
}

/* The client is fetched at each call rather than kept, so the wrappers follow TOV3Init and
   TOV3Shutdown without holding a stale pointer. */
int TOV3CommandSendTake(uint16_t source, uint16_t destination, uint32_t levels)
{
    return tov3Reported(PROTOTOV3CommandSendTake(TOV3ClientGet(), source, destination, levels),
                        "TOV3_take() Error sending data");
}

int TOV3CommandSendStatusRequest(uint16_t destination)
{
    return tov3Reported(PROTOTOV3CommandSendStatusRequest(TOV3ClientGet(), destination),
                        "TOV3_srqst() Error sending data");
}

int TOV3CommandSendStatusRequestLock(uint16_t destination, uint16_t count)
{
    return tov3Reported(PROTOTOV3CommandSendStatusRequestLOCK(TOV3ClientGet(), destination, count),
                        "TOV3_srqst() Error sending data");
}

int TOV3CommandSendLock(uint32_t lockType, uint16_t destination, uint32_t levels)
{
    return tov3Reported(PROTOTOV3CommandSendLOCK(TOV3ClientGet(), lockType, destination, levels),
                        "TOV3_take() Error sending data");
}

int TOV3CommandSendLockClear(uint32_t lockType, uint16_t destination, uint32_t levels)
{
    return tov3Reported(PROTOTOV3CommandSendCLEAR(TOV3ClientGet(), lockType, destination, levels),
                        "TOV3_take() Error sending data");
}

int TOV3CommandSendDeviceRegistration(uint16_t type, const char* name, const char* model, const char* node,
                                      const char* version, uint32_t inventory, uint32_t processId)
{
    return tov3Reported(
        PROTOTOV3CommandSendDeviceRegistration(TOV3ClientGet(), type, name, model, node, version, inventory, processId),
        "TOV3_take() Error sending data");
}

int TOV3CommandSendReprogramResponse(uint32_t response, const uint8_t request[TOV4_REPROGRAM_HEADER_SIZE],
                                     uint16_t status)
{
    return tov3Reported(PROTOTOV3CommandSendReprogramResponse(TOV3ClientGet(), response, request, status),
                        "TOV3_REPGM_RESP() Error sending data");
}

int TOV3CommandSendAudioShuffle(uint16_t destination, uint16_t level, const uint8_t shuffle[TOV4_SHUFFLE_BYTES])
{
    return tov3Reported(PROTOTOV3CommandSendAudioShuffle(TOV3ClientGet(), destination, level, shuffle),
                        "TOV3_AudShfl() Error sending data");
}

int TOV3CommandSendAudioShuffleStatusRequest(uint16_t destination, uint16_t level)
{
    return tov3Reported(PROTOTOV3CommandSendAudioShuffleStatusRequest(TOV3ClientGet(), destination, level),
                        "TOV3_AudShflSR() Error sending data");
}

/* ---- messages accepted ---- */

/* Every received message is checked against its layout before a field of
 * it is read. */
static int tov3LengthOk(const char* what, uint16_t length, uint32_t needed)
{
    /* This is a minimum, so longer messages pass. needed is 32 bits wide so that a header size
       plus a 16-bit data length cannot wrap. */
    if (length >= needed)
        return 1;
    printf("TOV3 %s ignored: %d data bytes, %u needed\n", what, length, (unsigned)needed);
    return 0;
}

/* Applies one set of sixteen sources to each destination of a range: start 10 with count 3 updates
   destinations 10, 11 and 12. */
static void tov3RecvMatrixChunk(uint16_t length, const uint8_t* data)
{
    uint16_t sources[TOV4_LEVELS];
    uint32_t levelBits = 0;
    if (!tov3LengthOk("matrix chunk", length, TOV3_MATRIX_CHUNK_SIZE))
        return;
    uint32_t start = tov3GetBE16(data);
    /* Computed in 32 bits, because start 65535 plus a count of 2 would wrap to 1 in 16 bits. The
       loop below also stops at ROUTER_DEST_MAX, whatever the count says. */
    uint32_t end = start + tov3GetBE16(data + 2);
    for (int level = 0; level < TOV4_LEVELS; level++)
    {
        sources[level] = tov3GetBE16(data + 4 + 2 * level);
        if (sources[level] != TOV3_NO_SOURCE)
            levelBits |= 1u << level;
    }
    for (uint32_t destination = start; destination < end && destination < ROUTER_DEST_MAX; destination++)
        ROUTER_RECV_RouterStatus((uint16_t)destination, sources, levelBits);
}

/* The message gives one source for several levels. ROUTER_RECV_RouterStatus wants a source per
   level, so the same value is put in each slot and the mask selects the ones that count. */
static void tov3RecvCrosspoint(uint16_t length, const uint8_t* data)
{
    uint16_t sources[TOV4_LEVELS];
    if (!tov3LengthOk("crosspoint status", length, TOV3_CROSSPOINT_SIZE))
        return;
    for (int level = 0; level < TOV4_LEVELS; level++)
        sources[level] = tov3GetBE16(data);
    /* The mask is cut to the sixteen levels for which the array has a source. */
    ROUTER_RECV_RouterStatus(tov3GetBE16(data + 2), sources, tov3GetBE32(data + 4) & 0xFFFFu);
}

/* One level mask and one lock mask apply to the whole range of destinations. The length demanded
   is 76 bytes, although the fields read here end at byte 12. */
static void tov3RecvLockResponse(uint16_t length, const uint8_t* data)
{
    if (!tov3LengthOk("lock response", length, TOV3_LOCK_RESPONSE_SIZE))
        return;
    uint32_t start = tov3GetBE16(data);
    uint32_t end = start + GetLE16(data + 2);
    uint32_t lockTypes = tov3GetBE32(data + 4);
    uint32_t levels = tov3GetBE32(data + 8);
    for (uint32_t destination = start; destination < end && destination < ROUTER_DEST_MAX; destination++)
        ROUTER_RECV_LockStatus((uint16_t)destination, levels, lockTypes);
}

/* Carries a single destination, unlike the lock response, and has it at offset 4 rather than at
   the start. */
static void tov3RecvLockStatus(uint16_t length, const uint8_t* data)
{
    if (!tov3LengthOk("lock status", length, TOV3_LOCK_STATUS_SIZE))
        return;
    ROUTER_RECV_LockStatus(tov3GetBE16(data + 4), tov3GetBE32(data + 8), tov3GetBE32(data + 12));
}

/* One set of shuffle bytes may cover several levels, so it is delivered once per set bit: mask 0x5
   gives calls for levels 0 and 2. The router interface then keeps only the level it holds for that
   output. */
static void tov3RecvShuffleStatus(uint16_t length, const uint8_t* data)
{
    if (!tov3LengthOk("shuffle status", length, TOV3_SHUFFLE_STATUS_SIZE))
        return;
    uint16_t output = GetLE16(data);
    uint32_t levels = GetLE32(data + 4);
    for (uint16_t level = 0; level < TOV4_LEVELS; level++)
        if (levels & (1u << level))
            ROUTER_RECV_StatusShuffle(output, level, data + 8);
}

/* Lengths are checked in the handlers, not here, so a new case needs its own check before it reads
   data. */
void ProcessMessageTOV3LOMA(uint8_t command, uint16_t length, const uint8_t* data)
{
    switch (command)
    {
    case TOV4_Loma_Matrix_Response_Chunk:
        tov3RecvMatrixChunk(length, data);
        break;
    case TOV4_Loma_XPT_Status:
        tov3RecvCrosspoint(length, data);
        break;
    case TOV4_Loma_DLock_Response:
        tov3RecvLockResponse(length, data);
        break;
    case TOV4_Loma_DLock_Status:
        tov3RecvLockStatus(length, data);
        break;
    case TOV4_Loma_Audio_Shuffle_Status:
        tov3RecvShuffleStatus(length, data);
        break;
    default:
        break;
    }
}

/* The arrival of a ping status is what counts; its data is not looked at. */
void ProcessMessageTOV3CONTROL(uint8_t command, uint16_t length, const uint8_t* data)
{
    (void)length;
    (void)data;
    if (command == TOV4_Control_Ping_Status)
        RouterUpdate();
}

/* ---- the direct interface: reprogramming ---- */

static void tov3FileStart(uint16_t length, const uint8_t* data)
{
    /* The initialiser zeroes the members not named, so processStartFileCmd sees no leftovers in
       fields that a file start does not carry. */
    INTERNAL_REPROG_DATA request = {.command = TOV4_REPROG_FILE_START};
    if (!tov3LengthOk("file start", length, TOV3_FILE_START_SIZE))
        return;
    const uint8_t* start = data + TOV4_REPROGRAM_HEADER_SIZE;
    /* Four single bytes at offsets 32 to 35 of the data; the checksum and the file length follow
       big-endian at 36 and 40. */
    request.ReprogramType = start[0];
    request.CompressionType = start[1];
    request.OptionBits = start[2];
    request.Spare = start[3];
    request.FileChecksum = tov3GetBE32(start + 4);
    request.FileLength = tov3GetBE32(start + 8);
    int status = processStartFileCmd(&request);
    TOV3CommandSendReprogramResponse(TOV4_REPROG_FILE_START_RESPONSE, data, (uint16_t)status);
}

/* Checks the length twice: before the packet header is read, and again once DataLength is known,
   since that value comes from the message itself. With DataLength 512 the message must hold at
   least 552 bytes. */
static void tov3FileData(uint16_t length, const uint8_t* data)
{
    INTERNAL_REPROG_DATA request = {.command = TOV4_REPROG_FILE_DATA};
    if (!tov3LengthOk("file data", length, TOV3_FILE_DATA_HEADER_SIZE))
        return;
    const uint8_t* packet = data + TOV4_REPROGRAM_HEADER_SIZE;
    request.SequenceNumber = tov3GetBE16(packet);
    request.DataLength = tov3GetBE16(packet + 2);
    request.ByteOffset = tov3GetBE32(packet + 4);
    /* The file bytes are not copied; dataPtr points into the received message and is good only as
       long as that buffer is. */
    request.dataPtr = data + TOV3_FILE_DATA_HEADER_SIZE;
    if (!tov3LengthOk("file data", length, TOV3_FILE_DATA_HEADER_SIZE + request.DataLength))
        return;
    processFileDataPkt(&request);
}

/* Finishes the file transfer. Any status but REPROG_DONE leads through the error message and a
   ten-second wait to HardwareReset, ahead of the response at the end. */
static void tov3FileEnd(const uint8_t* data)
{
    ReprogramMessage(0);
    int status = processEndFileCmd();
    if (status != REPROG_DONE)
    {
        FataLErrorMessage(4);
        struct timespec pause = {TOV3_FAILED_PROGRAMMING_WAIT_S, 0};
        /* When a signal interrupts it, nanosleep writes the time left back into pause, so the loop
           goes on with the rest instead of starting ten seconds again. Any other error ends the
           wait. */
        while (nanosleep(&pause, &pause) != 0 && errno == EINTR)
        {
        }
        HardwareReset();
    }
    TOV3CommandSendReprogramResponse(TOV4_REPROG_FILE_END_RESPONSE, data, (uint16_t)status);
}

/* Set and get share the path through processIDPacket. Only a set carries ID bytes after the header
   and so needs the longer length; for a get, idData stays zero. */
static void tov3Identification(uint32_t command, uint16_t length, const uint8_t* data)
{
    INTERNAL_REPROG_DATA request = {.command = (uint16_t)command};
    if (command == TOV4_REPROG_SET_ID)
    {
        if (!tov3LengthOk("set id", length, TOV3_SET_ID_SIZE))
            return;
        memcpy(request.idData, data + TOV4_REPROGRAM_HEADER_SIZE, REPROG_ID_SIZE);
    }
    processIDPacket(&request);
    /* Follows processIDPacket, so the request has been processed by the time the ID goes out. */
    if (command == TOV4_REPROG_GET_ID)
        SendIDPacket();
}

/* The command byte is not used; the format number and the sub-command inside the header decide.
   The length test comes first in the condition, so a short message is rejected before its format
   is read. */
void ProcessMessageTOV3Direct(uint8_t command, uint16_t length, const uint8_t* data)
{
    (void)command;
    if (!tov3LengthOk("direct header", length, TOV4_REPROGRAM_HEADER_SIZE) ||
        tov3GetBE16(data) != TOV4_REPROGRAM_FORMAT)
        return;
    uint32_t subCommand = tov3GetBE32(data + 8);
    switch (subCommand)
    {
    case TOV4_REPROG_SET_ID:
    case TOV4_REPROG_GET_ID:
        tov3Identification(subCommand, length, data);
        break;
    case TOV4_REPROG_LOCATE_ON:
    case TOV4_REPROG_LOCATE_OFF:
        /* Only the sub-command number is needed. The temporary structure lasts until the end of
           this block, so the pointer must not be used after that. */
        ProcessLocatePacket(&(INTERNAL_REPROG_DATA){.command = (uint16_t)subCommand});
        break;
    case TOV4_REPROG_FILE_START:
        tov3FileStart(length, data);
        break;
    case TOV4_REPROG_FILE_DATA:
        tov3FileData(length, data);
        break;
    case TOV4_REPROG_FILE_END:
        tov3FileEnd(data);
        break;
    default:
        printf("PMTOV3Direct() cmd %d not support now\n", (int)subCommand);
        break;
    }
}
