/*
 * Declares what the panel's router code and the TOV3 link share: timings, message numbers, sizes,
 * and the calls that send and accept messages. To send, code calls a TOV3CommandSend wrapper,
 * which fetches the one client, passes it to the matching PROTOTOV3CommandSend builder and prints
 * a line on failure. Received messages enter by interface through the ProcessMessageTOV3
 * functions, which unpack them for the router and reprogramming code. TOV3Init has to run before
 * the wrappers have a client, and TOV3Process is then called repeatedly to report whether the link
 * is up.
 */
#ifndef ROUTER_TOV3_H
#define ROUTER_TOV3_H

#include "tov3Client.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The link to the router system controller: its state machine (connect,
 * register, keep alive, detect a dead link, reconnect), every message the
 * panel sends over it, and the dispatch of the messages it accepts. */

#define TOV3_PING_INTERVAL_MS 7500u
/* Four ping intervals of 7500 ms add up to this time, so a change to one constant means checking
   the other. */
#define TOV3_DEAD_LINK_MS 30000u
#define TOV3_CONNECT_TIMEOUT_MS 3000u
#define TOV3_RETRY_WAIT_MS 3000u
#define TOV3_DEBUG_LINK 0x1u

    /* Results of a pass of the link. */
    enum
    {
        /* Zero also tells routerLinkPass that there is no news: it keeps its last up or down state
           and ignores what was written through up. */
        TOV3_RESULT_NONE = 0,
        TOV3_RESULT_CONNECTED = 1,
        TOV3_RESULT_NO_TARGET = -2,
        TOV3_RESULT_CLOSED = -3
    };

    /* The first byte of a message; it decides which set of command numbers the second byte belongs
       to. */
    enum tov4Interface
    {
        TOV4_Control = 3,
        TOV4_Socket = 4,
        TOV4_Loma = 18,
        TOV4_Direct = 131
    };

    /* Numbers are unique only within one interface: 0 is the verbosity command on TOV4_Socket and
       the take command on TOV4_Loma. The reprogram status goes out on TOV4_Direct. */
    enum
    {
        TOV4_Control_Device_Register = 16,
        TOV4_Control_Ping_Status = 253,
        TOV4_Control_Ping = 254,
        TOV4_Socket_Verbosity = 0,
        TOV4_TOV_Reprogram_Command_Status = 100
    };

    enum tov4Loma
    {
        TOV4_Loma_XPT_Command = 0,
        TOV4_Loma_Matrix_Request_Chunk = 22,
        TOV4_Loma_Matrix_Response_Chunk = 23,
        TOV4_Loma_DLock_Command = 46,
        TOV4_Loma_DLock_Request = 48,
        TOV4_Loma_DLock_Response = 49,
        TOV4_Loma_DLock_Clr_Command = 50,
        TOV4_Loma_Audio_Shuffle_Long_Command = 53,
        TOV4_Loma_Audio_Shuffle_Request = 55,
        TOV4_Loma_Audio_Shuffle_Status = 56,
        TOV4_Loma_XPT_Status = 95,
        TOV4_Loma_DLock_Status = 98
    };

    /* Sub-commands of the direct interface. They travel as a 32-bit big-endian value at offset 8
       of the reprogram header, not in the command byte. A response number is its request's plus
       one, as with 53 and 54 for the file start. */
    enum tov4LomaReprog
    {
        TOV4_REPROG_SET_ID = 6,
        TOV4_REPROG_GET_ID = 8,
        TOV4_REPROG_LOCATE_ON = 51,
        TOV4_REPROG_LOCATE_OFF = 52,
        TOV4_REPROG_FILE_START = 53,
        TOV4_REPROG_FILE_START_RESPONSE = 54,
        TOV4_REPROG_FILE_DATA = 55,
        TOV4_REPROG_FILE_DATA_RESPONSE = 56,
        TOV4_REPROG_FILE_END = 57,
        TOV4_REPROG_FILE_END_RESPONSE = 58
    };

/* Also the offset at which a sub-command's own fields begin, so the file and ID layouts are
   computed from it. */
#define TOV4_REPROGRAM_HEADER_SIZE 32
#define TOV4_REPROGRAM_FORMAT 4
#define TOV4_SHUFFLE_BYTES 16
/* Sizes the source arrays given to ROUTER_RECV_RouterStatus, which reads ROUTER_LEVELS entries, so
   it must not be smaller than that constant. */
#define TOV4_LEVELS 16

    typedef struct
    {
        int16_t init;
        int port;
        int sockFD;
        char ipAddress[TOV3_ADDRESS_SIZE];
    } TARGET_CONNECT_STRUCT;

    /* ---- the link ---- */

    int TOV3Init(int index, const char* address, uint16_t port);
    /* The caller uses the state written through up only when the result is not zero. */
    int TOV3Process(uint16_t* up);
    int TOV3Shutdown(int index);
    int InitTarget(int index, const char* address, uint16_t port);
    int DoConnect(ENET_COMM_DATA_TOV3* client, TARGET_CONNECT_STRUCT* target, int wait);
    int MaintainTOV3Link(ENET_COMM_DATA_TOV3* client);
    int ProcessMessage(ENET_COMM_DATA_TOV3* client);
    void ChangeState(int16_t* state, int16_t newState, TOV3_LOG_FCN log);
    void LogFunction(const char* text);
    void RouterUp(void);
    void RouterDown(void);
    void RouterUpdate(void);
    /* The one client of the link; NULL before TOV3Init and after TOV3Shutdown. */
    ENET_COMM_DATA_TOV3* TOV3ClientGet(void);

    /* ---- messages sent: builders (0, or -1 when the send failed) ---- */

    int PROTOTOV3CommandSendPing(ENET_COMM_DATA_TOV3* client);
    int PROTOTOV3CommandSendVerbosity(ENET_COMM_DATA_TOV3* client);
    /* levels is a bit mask with bit 0 for level 0, so 0x5 takes levels 0 and 2; the lock calls use
       the same form. */
    int PROTOTOV3CommandSendTake(ENET_COMM_DATA_TOV3* client, uint16_t source, uint16_t destination, uint32_t levels);
    int PROTOTOV3CommandSendStatusRequest(ENET_COMM_DATA_TOV3* client, uint16_t destination);
    int PROTOTOV3CommandSendStatusRequestLOCK(ENET_COMM_DATA_TOV3* client, uint16_t destination, uint16_t count);
    int PROTOTOV3CommandSendLOCK(ENET_COMM_DATA_TOV3* client, uint32_t lockType, uint16_t destination, uint32_t levels);
    int PROTOTOV3CommandSendCLEAR(ENET_COMM_DATA_TOV3* client, uint32_t lockType, uint16_t destination,
                                  uint32_t levels);
    int PROTOTOV3CommandSendDeviceRegistration(ENET_COMM_DATA_TOV3* client, uint16_t type, const char* name,
                                               const char* model, const char* node, const char* version,
                                               uint32_t inventory, uint32_t processId);
    /* Bytes 4 to 7 and 16 to 19 of the request are copied into the response, so the received
       header must still be readable at the time of the call. */
    int PROTOTOV3CommandSendReprogramResponse(ENET_COMM_DATA_TOV3* client, uint32_t response,
                                              const uint8_t request[TOV4_REPROGRAM_HEADER_SIZE], uint16_t status);
    /* level is a number here, not a mask. The builder sends 1 shifted left by it, so it must stay
       below 32; the router interface checks it against ROUTER_LEVELS before calling. */
    int PROTOTOV3CommandSendAudioShuffle(ENET_COMM_DATA_TOV3* client, uint16_t destination, uint16_t level,
                                         const uint8_t shuffle[TOV4_SHUFFLE_BYTES]);
    int PROTOTOV3CommandSendAudioShuffleStatusRequest(ENET_COMM_DATA_TOV3* client, uint16_t destination,
                                                      uint16_t level);

    /* ---- the wrappers on the one client (a console line when sending fails) ---- */

    int TOV3CommandSendTake(uint16_t source, uint16_t destination, uint32_t levels);
    int TOV3CommandSendStatusRequest(uint16_t destination);
    int TOV3CommandSendStatusRequestLock(uint16_t destination, uint16_t count);
    int TOV3CommandSendLock(uint32_t lockType, uint16_t destination, uint32_t levels);
    int TOV3CommandSendLockClear(uint32_t lockType, uint16_t destination, uint32_t levels);
    int TOV3CommandSendDeviceRegistration(uint16_t type, const char* name, const char* model, const char* node,
                                          const char* version, uint32_t inventory, uint32_t processId);
    int TOV3CommandSendReprogramResponse(uint32_t response, const uint8_t request[TOV4_REPROGRAM_HEADER_SIZE],
                                         uint16_t status);
    int TOV3CommandSendAudioShuffle(uint16_t destination, uint16_t level, const uint8_t shuffle[TOV4_SHUFFLE_BYTES]);
    int TOV3CommandSendAudioShuffleStatusRequest(uint16_t destination, uint16_t level);

    /* ---- messages accepted ---- */

    void ProcessMessageTOV3LOMA(uint8_t command, uint16_t length, const uint8_t* data);
    /* An unknown sub-command is named on the console here, while the other two functions drop
       unknown commands silently. */
    void ProcessMessageTOV3Direct(uint8_t command, uint16_t length, const uint8_t* data);
    void ProcessMessageTOV3CONTROL(uint8_t command, uint16_t length, const uint8_t* data);

#ifdef __cplusplus
}
#endif

#endif
