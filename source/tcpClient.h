#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include <netinet/in.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Framed TCP connection of the front-panel bus: a 54-byte big-endian header
 * followed by the body. */

#define TCP_CLIENT_HEADER_SIZE 54
#define TCP_CLIENT_MAGIC_NUMBER 0xCAFEBEEFu
#define TCP_CLIENT_STAGING_SIZE 2000

    typedef void (*TCPCLIENT_LOG_FCN)(const char* text);

    /* The frame header on the wire, big-endian:
     *
     *   offset  bytes  field
     *        0      2  length          body bytes after the header (a receiver takes up to 2000)
     *        2      4  magicNumber     TCP_CLIENT_MAGIC_NUMBER, bytes CA FE BE EF
     *        6      2  channel         0
     *        8      4  param1          0
     *       12      4  param2          0
     *       16      4  timeCode        0
     *       20      2  sequence        0
     *       22     32  pad             eight 32-bit words, 0
     *
     * Receivers check only length and magicNumber. The body holds the
     * records of canfcns_ZEB-QJ.h back to back: byte 0 of each is its total
     * length, byte 1 its type. */
    typedef struct
    {
        uint16_t length;
        uint32_t magicNumber;
        uint16_t channel;
        uint32_t param1;
        uint32_t param2;
        uint32_t timeCode;
        uint16_t sequence;
        uint32_t pad[8];
    } TCP_CLIENT_MESSAGE_HEADER;

    typedef struct
    {
        int32_t bufSize;
        uint8_t* buf;
        uint8_t* bufPtrRd;
        uint8_t* bufPtrWr;
        int16_t bytesToProcess;
        int16_t bytesProcessed;
    } TCP_CLIENT_BUFFER_DATA;

    /* Receive states. */
    enum
    {
        TCPCLIENT_RX_RESET = 0,
        TCPCLIENT_RX_HEADER = 1,
        TCPCLIENT_RX_BODY = 2,
        TCPCLIENT_RX_DISCARD = 3,
        TCPCLIENT_RX_HEADER_START = 4
    };

    typedef struct
    {
        int16_t index;
        int socket;
        struct sockaddr_in sockaddrData;
        int16_t state;
        TCP_CLIENT_MESSAGE_HEADER messageHeader;
        uint8_t headerBytes[TCP_CLIENT_HEADER_SIZE];
        int32_t rxBufSize;
        uint8_t* rxBuf;
        int16_t bytesRead;
        uint8_t* rp;
        uint8_t* wp;
        /* Wide enough for every announced body length (up to 65535). */
        int32_t bytesToRead;
        TCP_CLIENT_BUFFER_DATA tx;
        uint32_t messageCount;
    } TCP_CLIENT_ENET_COMM;

    void TCPCLIENTHeaderPack(uint8_t* out, uint16_t bodyLength);
    void TCPCLIENTHeaderUnpack(const uint8_t* in, TCP_CLIENT_MESSAGE_HEADER* header);

    int TCPCLIENTInitialize(TCP_CLIENT_ENET_COMM** out, int16_t index, int32_t rxSize, int32_t txSize,
                            TCPCLIENT_LOG_FCN log);
    int TCPCLIENTEnetCommDataReset(TCP_CLIENT_ENET_COMM* comm);
    int TCPCLIENTCloseSocket(TCP_CLIENT_ENET_COMM* comm, int immediate, int verbose);
    int TCPCLIENTResetClient(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log);
    int TCPCLIENTShutdown(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log);
    int TCPCLIENTProcessMessageInbound(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log);
    int TCPCLIENTProcessMessageOutbound(TCP_CLIENT_ENET_COMM* comm, const uint8_t* data, int32_t length,
                                        TCPCLIENT_LOG_FCN log);
    int MakeTCPSocketServer(uint16_t port);
    int TCPSERVERStart(uint16_t port, int* outSocket, int verbose);
    int TCPSERVERConnectProcess(TCP_CLIENT_ENET_COMM* comm, int listenSocket, int verbose);
    int TCPCLIENTShutdownConnectServer(int* socketPtr, TCPCLIENT_LOG_FCN log);
    void TCPCLIENTErrorMsg(const char* text, int where);

    /* The address the bus server listens on: ZEBQJ_BUS_ADDRESS when set to a
 * dotted address, else loopback. */
    struct in_addr TCPSERVERBindAddress(void);

#ifdef __cplusplus
}
#endif

#endif
