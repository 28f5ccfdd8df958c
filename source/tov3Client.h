#ifndef TOV3CLIENT_H
#define TOV3CLIENT_H

#include <netinet/in.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The panel's end of the controller link: one TCP client with a
 * non-blocking connect, a receiver of framed messages (a 6-byte header,
 * then at most 1024 data bytes) and a send of whole messages. */

#define TOV3_HEADER_SIZE 6
#define TOV3_MAX_DATA 1024
#define TOV3_ADDRESS_SIZE 21
#define TOV3_DISCARD_CHUNK 256

    /* Link states (the state machine lives with the link). */
    enum
    {
        TOV3_STATE_CONNECT = 0,
        TOV3_STATE_CONNECT_AGAIN = 1,
        TOV3_STATE_CONNECTING = 2,
        TOV3_STATE_UP = 3,
        TOV3_STATE_SHUTDOWN = 4,
        TOV3_STATE_CLOSED = 5,
        TOV3_STATE_ERROR = 6,
        TOV3_STATE_WAIT = 7,
        TOV3_STATE_CONNECTED = 9
    };

    /* Receive states. */
    enum
    {
        TOV3_RX_START = 0,
        TOV3_RX_HEADER = 1,
        TOV3_RX_DATA = 2,
        TOV3_RX_DISCARD = 3,
        TOV3_RX_CLOSED = 5
    };

    typedef struct
    {
        uint8_t interfacex;
        uint8_t command;
        uint8_t checksum;
        uint8_t padding;
        uint16_t dataLength;
    } tov4Header;

    typedef struct
    {
        int16_t state;
        tov4Header messageHeader;
        uint8_t headerBytes[TOV3_HEADER_SIZE];
        uint8_t buf[TOV3_MAX_DATA];
        uint16_t rp;
        uint16_t wp;
        uint16_t bytesToRead;
        uint16_t bytesRead;
        uint8_t rdIdx;
        uint8_t wrIdx;
        uint32_t messageCount;
    } ENET_COMM_TOV3;

    typedef struct
    {
        int index;
        int active;
        char IPAddress[TOV3_ADDRESS_SIZE];
        int connectPort;
        int16_t stateNext;
        int socket;
        struct sockaddr_in sockaddrData;
        int16_t state;
        uint32_t lastRxTime;
        uint32_t lastRxTimePing;
        ENET_COMM_TOV3 inbound;
        ENET_COMM_TOV3 outbound;
    } ENET_COMM_DATA_TOV3;

    typedef void (*TOV3_LOG_FCN)(const char* text);

    int TOV3CLIENTInitialize(ENET_COMM_DATA_TOV3** client, int index, int receiveSize, TOV3_LOG_FCN log);
    int TOV3CLIENTConnectToTarget(ENET_COMM_DATA_TOV3* client, const char* address, uint16_t port, int verbose,
                                  TOV3_LOG_FCN log);
    int TOV3CLIENTSendCommand(ENET_COMM_DATA_TOV3* client, const uint8_t* message, uint16_t length, TOV3_LOG_FCN log);
    int TOV3CLIENTProcessMessageInbound(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log);
    int TOV3CLIENTProcessMessageOutbound(void);
    int TOV3CLIENTResetClient(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log);
    int TOV3CLIENTCloseSocket(ENET_COMM_DATA_TOV3* client, int immediate, int verbose);
    int TOV3CLIENTShutdown(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log);

    /* The address text as plain dotted decimal (leading zeros of each part
 * dropped); a text that is not four numbers is copied unchanged. */
    void TOV3CLIENTPlainAddress(const char* address, char plain[TOV3_ADDRESS_SIZE]);

#ifdef __cplusplus
}
#endif

#endif
