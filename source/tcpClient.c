/*
 * Carries length-prefixed frames over non-blocking TCP, with one client per communication block.
 * TCPSERVERStart opens the listening socket, TCPSERVERConnectProcess puts an accepted client into
 * a block made by TCPCLIENTInitialize, and repeated inbound and outbound calls then move as many
 * bytes as the socket allows. Unfinished work stays in the block: receive state and counters for a
 * partial frame, the transmit backlog for unsent bytes. Outgoing frames of all blocks are
 * assembled in one shared staging buffer, so sends must not run in several threads at once.
 */
#include "tcpClient.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#define TCPCLIENT_LOG_TEXT_SIZE 256
#define TCPCLIENT_LISTEN_BACKLOG 5
#define TCPCLIENT_CLOSE_PAUSE_MS 30

static uint8_t* stagingBuffer = NULL;

static void TCPCLIENTLog(TCPCLIENT_LOG_FCN log, const char* format, ...) __attribute__((format(printf, 2, 3)));

static void TCPCLIENTLog(TCPCLIENT_LOG_FCN log, const char* format, ...)
{
    char text[TCPCLIENT_LOG_TEXT_SIZE];
    va_list args;
    if (log == NULL)
    {
        return;
    }
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log(text);
}

static void TCPCLIENTPause(long milliseconds)
{
    struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

/* EINTR counts as would-block too: nothing was transferred, so a later pass can simply try again. */
static int TCPCLIENTWouldBlock(int error)
{
    return error == EWOULDBLOCK || error == EAGAIN || error == EINTR;
}

/* Linger off, both directions shut, a short pause so the peer sees the
 * orderly end, then close. */
static void TCPCLIENTCloseGracefully(int sock)
{
    struct linger lingerOff = {0, 0};
    if (setsockopt(sock, SOL_SOCKET, SO_LINGER, &lingerOff, sizeof lingerOff) != 0)
    {
        printf("Error setting socket options for socket %d\n", sock);
        perror("setsockopt");
    }
    shutdown(sock, SHUT_RDWR);
    TCPCLIENTPause(TCPCLIENT_CLOSE_PAUSE_MS);
    close(sock);
}

/* Writes the body length, without the header, big-endian into bytes 0 and 1 and the magic number
   into bytes 2 to 5; the rest stays zero. A body of 300 bytes (0x012C) gives 0x01, 0x2C. */
void TCPCLIENTHeaderPack(uint8_t* out, uint16_t bodyLength)
{
    memset(out, 0, TCP_CLIENT_HEADER_SIZE);
    out[0] = (uint8_t)(bodyLength >> 8);
    out[1] = (uint8_t)bodyLength;
    out[2] = (uint8_t)(TCP_CLIENT_MAGIC_NUMBER >> 24);
    out[3] = (uint8_t)(TCP_CLIENT_MAGIC_NUMBER >> 16);
    out[4] = (uint8_t)(TCP_CLIENT_MAGIC_NUMBER >> 8);
    out[5] = (uint8_t)TCP_CLIENT_MAGIC_NUMBER;
}

static uint16_t TCPCLIENTGetBE16(const uint8_t* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

static uint32_t TCPCLIENTGetBE32(const uint8_t* p)
{
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | (uint32_t)p[3];
}

/* Reads each field at a fixed offset, so struct padding and host byte order do not matter. The
   last pad word starts at 22 + 4 * 7 = 50, so the input must hold at least 54 bytes. */
void TCPCLIENTHeaderUnpack(const uint8_t* in, TCP_CLIENT_MESSAGE_HEADER* header)
{
    header->length = TCPCLIENTGetBE16(in);
    header->magicNumber = TCPCLIENTGetBE32(in + 2);
    header->channel = TCPCLIENTGetBE16(in + 6);
    header->param1 = TCPCLIENTGetBE32(in + 8);
    header->param2 = TCPCLIENTGetBE32(in + 12);
    header->timeCode = TCPCLIENTGetBE32(in + 16);
    header->sequence = TCPCLIENTGetBE16(in + 20);
    for (int word = 0; word < 8; word++)
    {
        header->pad[word] = TCPCLIENTGetBE32(in + 22 + 4 * word);
    }
}

/* Hands over a block with buffers but no socket, or NULL and -1 after freeing whatever was
   allocated. A txSize of 0 or less means no backlog, so a frame the socket does not take whole
   then fails. */
int TCPCLIENTInitialize(TCP_CLIENT_ENET_COMM** out, int16_t index, int32_t rxSize, int32_t txSize,
                        TCPCLIENT_LOG_FCN log)
{
    TCP_CLIENT_ENET_COMM* comm = calloc(1, sizeof *comm);
    /* At least one byte is requested, since calloc of size 0 may return NULL and look like a
       failed allocation. */
    uint8_t* rxBuf = calloc(1, (size_t)(rxSize > 0 ? rxSize : 1));
    uint8_t* txBuf = txSize > 0 ? calloc(1, (size_t)txSize) : NULL;
    *out = NULL;
    if (comm == NULL || rxBuf == NULL || (txSize > 0 && txBuf == NULL))
    {
        TCPCLIENTLog(log, "TCPCLIENT:Initialize() Error allocating mem for index %d\n", index);
        free(comm);
        free(rxBuf);
        free(txBuf);
        return -1;
    }
    comm->index = index;
    comm->rxBufSize = rxSize;
    comm->rxBuf = rxBuf;
    comm->tx.bufSize = txSize > 0 ? txSize : 0;
    comm->tx.buf = txBuf;
    /* Must follow the buffer assignments, because the reset points the read and write pointers at
       them. */
    TCPCLIENTEnetCommDataReset(comm);
    *out = comm;
    return 0;
}

static void TCPCLIENTBacklogEmpty(TCP_CLIENT_BUFFER_DATA* tx)
{
    tx->bufPtrRd = tx->buf;
    tx->bufPtrWr = tx->buf;
    tx->bytesToProcess = 0;
    tx->bytesProcessed = 0;
}

/* Returns the block to its unconnected start state but keeps the buffers, their sizes, the index
   and messageCount. The socket number is overwritten without being closed, so an open socket must
   be closed first, as TCPCLIENTResetClient does. */
int TCPCLIENTEnetCommDataReset(TCP_CLIENT_ENET_COMM* comm)
{
    if (comm == NULL)
    {
        return -1;
    }
    comm->socket = -1;
    comm->state = TCPCLIENT_RX_RESET;
    memset(&comm->sockaddrData, 0, sizeof comm->sockaddrData);
    memset(&comm->messageHeader, 0, sizeof comm->messageHeader);
    memset(comm->headerBytes, 0, sizeof comm->headerBytes);
    comm->bytesRead = 0;
    comm->bytesToRead = 0;
    comm->rp = comm->rxBuf;
    comm->wp = comm->rxBuf;
    TCPCLIENTBacklogEmpty(&comm->tx);
    return 0;
}

int TCPCLIENTCloseSocket(TCP_CLIENT_ENET_COMM* comm, int immediate, int verbose)
{
    (void)immediate;
    (void)verbose;
    if (comm->socket < 0)
    {
        printf("TCPCLIENTCloseSocket() socket %d is invalid\n", comm->socket);
        return -1;
    }
    TCPCLIENTCloseGracefully(comm->socket);
    comm->socket = -1;
    return 0;
}

int TCPCLIENTResetClient(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log)
{
    if (comm == NULL)
    {
        TCPCLIENTLog(log, "TCPCLIENT:ResetClient() Error, enetCommPtr is NULL\n");
        return -1;
    }
    if (comm->socket != -1)
    {
        TCPCLIENTLog(log, "TCPCLIENT:ResetClient() closing socket %d\n", comm->socket);
        TCPCLIENTCloseSocket(comm, 1, 0);
    }
    return TCPCLIENTEnetCommDataReset(comm);
}

/* Frees the block itself along with its buffers, so the caller's pointer is invalid after a return
   of 0. */
int TCPCLIENTShutdown(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log)
{
    if (comm == NULL)
    {
        TCPCLIENTLog(log, "TCPCLIENT:Shutdown() Error, enetCommPtr is NULL\n");
        return -1;
    }
    if (comm->socket >= 0)
    {
        TCPCLIENTLog(log, "TCPCLIENT:Shutdown() closing socket %d\n", comm->socket);
        TCPCLIENTCloseSocket(comm, 1, 0);
    }
    free(comm->rxBuf);
    free(comm->tx.buf);
    free(comm);
    return 0;
}

/* ---- receive step ---- */

/* A whole header: check the magic and prepare for the body it announces.
 * 1 to go on with the body, 0 while an overlong body is being discarded,
 * -3 for a foreign frame. */
static int TCPCLIENTHeaderComplete(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log)
{
    TCPCLIENTHeaderUnpack(comm->headerBytes, &comm->messageHeader);
    if (comm->messageHeader.magicNumber != TCP_CLIENT_MAGIC_NUMBER)
    {
        printf("RHDR Magic Number %x is wrong\n", (unsigned)comm->messageHeader.magicNumber);
        comm->state = TCPCLIENT_RX_DISCARD;
        return -3;
    }
    comm->bytesToRead = comm->messageHeader.length;
    comm->bytesRead = 0;
    comm->wp = comm->rxBuf;
    if (comm->bytesToRead > comm->rxBufSize)
    {
        comm->state = TCPCLIENT_RX_DISCARD;
        TCPCLIENTLog(log, "TCPCLIENT:PMI() ERROR! Enet msg %d exceeds max buffer len %d", (int)comm->bytesToRead,
                     (int)comm->rxBufSize);
        printf("RD(rc) = %d\n", 0);
        return 0;
    }
    comm->state = TCPCLIENT_RX_BODY;
    return 1;
}

/* Collects the header over as many calls as it takes: after 20 bytes, the next recv writes at
   offset 20 and asks for the rest. Returns 0 while bytes are missing, -1 on a socket error, -2
   when the peer has closed, otherwise the result of TCPCLIENTHeaderComplete. */
static int TCPCLIENTReceiveHeader(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log)
{
    ssize_t got =
        recv(comm->socket, comm->headerBytes + comm->bytesRead, (size_t)(comm->bytesToRead - comm->bytesRead), 0);
    if (got < 0 && TCPCLIENTWouldBlock(errno))
    {
        printf("RHDR WSAEWOULDBLOCK\n");
        return 0;
    }
    if (got < 0)
    {
        TCPCLIENTLog(log, "TCPCLIENT: Error %d reading Header for idx %d", errno, comm->index);
        comm->state = TCPCLIENT_RX_RESET;
        return -1;
    }
    if (got == 0)
    {
        comm->state = TCPCLIENT_RX_RESET;
        TCPCLIENTErrorMsg("PMIHdr CLOSED", 2);
        return -2;
    }
    comm->bytesRead = (int16_t)(comm->bytesRead + got);
    if (comm->bytesRead < comm->bytesToRead)
    {
        return 0;
    }
    return TCPCLIENTHeaderComplete(comm, log);
}

/* Asks for no more than the rest of this body, so bytes of the following frame stay in the socket.
   An empty body skips recv, because a request for 0 bytes returns 0 and would pass for a closed
   connection. Returns 1 for a whole frame, 0 when more must come, -1 on an error, -2 on a close. */
static int TCPCLIENTReceiveBody(TCP_CLIENT_ENET_COMM* comm)
{
    ssize_t got;
    /* An empty frame is complete as it stands. */
    if (comm->bytesToRead > 0)
    {
        got = recv(comm->socket, comm->wp, (size_t)comm->bytesToRead, 0);
        if (got < 0 && TCPCLIENTWouldBlock(errno))
        {
            printf("RDBDY WSAEWOULDBLOCK\n");
            return 0;
        }
        if (got < 0)
        {
            perror("PPI() read msg");
            comm->state = TCPCLIENT_RX_RESET;
            return -1;
        }
        if (got == 0)
        {
            char text[64];
            snprintf(text, sizeof text, "PMIHdr BTR %d rc %d", (int)comm->bytesToRead, 0);
            comm->state = TCPCLIENT_RX_RESET;
            TCPCLIENTErrorMsg(text, 3);
            return -2;
        }
        comm->wp += got;
        comm->bytesToRead -= (int32_t)got;
        if (comm->bytesToRead > 0)
        {
            return 0;
        }
    }
    /* bytesToRead has counted down to 0, so the length comes from how far wp has moved. The body
       stays in rxBuf until a later frame overwrites it; the caller has to use it before the next
       inbound call. */
    comm->bytesRead = (int16_t)(comm->wp - comm->rxBuf);
    comm->rp = comm->rxBuf;
    comm->messageCount++;
    comm->state = TCPCLIENT_RX_RESET;
    return 1;
}

static int TCPCLIENTDiscardBody(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log)
{
    while (comm->bytesToRead > 0)
    {
        /* The receive buffer is the scratch space, so a chunk may not exceed it: 1000 bytes with a
           256-byte buffer take at least four reads. */
        size_t chunk = (size_t)(comm->bytesToRead < comm->rxBufSize ? comm->bytesToRead : comm->rxBufSize);
        ssize_t got = recv(comm->socket, comm->rxBuf, chunk, 0);
        if (got == 0)
        {
            comm->state = TCPCLIENT_RX_RESET;
            TCPCLIENTErrorMsg("PMIHdr", 4);
            return -2;
        }
        if (got < 0)
        {
            if (!TCPCLIENTWouldBlock(errno))
            {
                TCPCLIENTLog(log, "TCPCLIENT: Error %d reading Header for idx %d", errno, comm->index);
            }
            comm->state = TCPCLIENT_RX_RESET;
            return -1;
        }
        comm->bytesToRead -= (int32_t)got;
    }
    comm->state = TCPCLIENT_RX_RESET;
    return 0;
}

/* Moves reception on by one step and returns 1 when a whole body is in rxBuf, 0 when none is
   complete yet, and a negative value on failure. The state kept in the block lets a frame spread
   over many calls, and one call yields at most one frame. A failure does not close the socket;
   that is left to the caller. */
int TCPCLIENTProcessMessageInbound(TCP_CLIENT_ENET_COMM* comm, TCPCLIENT_LOG_FCN log)
{
    int rc;
    if (comm->socket < 0)
    {
        TCPCLIENTLog(log, "TCPCLIENT:PMI() Illegal Socket value %d for index %d\n", comm->socket, comm->index);
        return -1;
    }
    /* The transmit backlog is left alone here: it may hold the rest of a
     * frame already half sent, and dropping it would break the peer's
     * framing. */
    if (comm->state == TCPCLIENT_RX_RESET)
    {
        comm->rp = comm->rxBuf;
        comm->wp = comm->rxBuf;
        comm->state = TCPCLIENT_RX_HEADER_START;
    }
    if (comm->state == TCPCLIENT_RX_HEADER_START)
    {
        comm->bytesToRead = TCP_CLIENT_HEADER_SIZE;
        comm->bytesRead = 0;
        memset(comm->headerBytes, 0xFF, sizeof comm->headerBytes);
        comm->state = TCPCLIENT_RX_HEADER;
    }
    switch (comm->state)
    {
    case TCPCLIENT_RX_HEADER:
        rc = TCPCLIENTReceiveHeader(comm, log);
        return rc == 1 ? TCPCLIENTReceiveBody(comm) : rc;
    case TCPCLIENT_RX_BODY:
        return TCPCLIENTReceiveBody(comm);
    case TCPCLIENT_RX_DISCARD:
        return TCPCLIENTDiscardBody(comm, log);
    default:
        TCPCLIENTLog(log, "GX400Server:PMI() bad ecom state %d for index %d", comm->state, comm->index);
        comm->state = TCPCLIENT_RX_RESET;
        return -1;
    }
}

/* ---- send step ---- */

static int32_t TCPCLIENTBacklogRoom(const TCP_CLIENT_BUFFER_DATA* tx)
{
    /* Counts the space behind the write pointer: of 1000 bytes with 300 sent and 200 waiting, 500
       are left. The sent 300 come back when the backlog runs empty and its pointers are rewound. */
    return tx->bufSize - tx->bytesProcessed - tx->bytesToProcess;
}

/* Sends without blocking; 0 for would-block, -1 for a real error. */
static ssize_t TCPCLIENTSendSome(int sock, const uint8_t* data, int32_t length)
{
    /* MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a SIGPIPE,
       which by default ends the process. Not blocking depends on the O_NONBLOCK flag set when the
       client was accepted. */
    ssize_t sent = send(sock, data, (size_t)length, MSG_NOSIGNAL);
    if (sent < 0)
    {
        return TCPCLIENTWouldBlock(errno) ? 0 : -1;
    }
    return sent;
}

/* Does no bounds check itself; both callers test TCPCLIENTBacklogRoom first. */
static void TCPCLIENTBacklogAppend(TCP_CLIENT_BUFFER_DATA* tx, const uint8_t* data, int32_t length)
{
    memcpy(tx->bufPtrWr, data, (size_t)length);
    tx->bufPtrWr += length;
    tx->bytesToProcess = (int16_t)(tx->bytesToProcess + length);
}

/* 1 when the backlog went out completely, 0 when some of it still waits,
 * -1 on a real error (the backlog is then emptied). */
static int TCPCLIENTBacklogSend(TCP_CLIENT_ENET_COMM* comm)
{
    TCP_CLIENT_BUFFER_DATA* tx = &comm->tx;
    ssize_t sent = TCPCLIENTSendSome(comm->socket, tx->bufPtrRd, tx->bytesToProcess);
    if (sent < 0)
    {
        TCPCLIENTBacklogEmpty(tx);
        return -1;
    }
    if (sent == tx->bytesToProcess)
    {
        TCPCLIENTBacklogEmpty(tx);
        return 1;
    }
    tx->bufPtrRd += sent;
    tx->bytesToProcess = (int16_t)(tx->bytesToProcess - sent);
    tx->bytesProcessed = (int16_t)(tx->bytesProcessed + sent);
    return 0;
}

/* Sends a frame when no backlog is waiting. Returns 1 if all of it went out and 0 if the unsent
   rest was put in the backlog. A return of -1 for lack of room can come after part of the frame
   has gone out. */
static int TCPCLIENTFrameSend(TCP_CLIENT_ENET_COMM* comm, const uint8_t* frame, int32_t frameLength)
{
    ssize_t sent = TCPCLIENTSendSome(comm->socket, frame, frameLength);
    if (sent < 0)
    {
        return -1;
    }
    if (sent == frameLength)
    {
        return 1;
    }
    /* Compares the whole frame length, not the unsent rest, and refuses an exact fit: a frame of
       400 needs 401 free bytes. */
    if (TCPCLIENTBacklogRoom(&comm->tx) <= frameLength)
    {
        return -1;
    }
    TCPCLIENTBacklogAppend(&comm->tx, frame + sent, frameLength - (int32_t)sent);
    return 0;
}

/* Sends one message as a frame, or with length 0 just pushes out the backlog. Returns 1 when
   nothing is left waiting, 0 when bytes of this frame went to the backlog, and 2 when older bytes
   still wait, with any new frame queued behind them. Failures are -1 for memory, length or send
   errors, -2 without a socket and -3 for a full backlog. */
int TCPCLIENTProcessMessageOutbound(TCP_CLIENT_ENET_COMM* comm, const uint8_t* data, int32_t length,
                                    TCPCLIENT_LOG_FCN log)
{
    int32_t frameLength = 0;
    if (stagingBuffer == NULL)
    {
        stagingBuffer = malloc(TCP_CLIENT_STAGING_SIZE);
        if (stagingBuffer == NULL)
        {
            TCPCLIENTLog(log, "TCPCLIENT:ProcOut() Error allocating mem for staging Buffer\n");
            return -1;
        }
    }
    if (comm->socket < 0)
    {
        TCPCLIENTLog(log, "TCPCLIENT:PMO() Illegal Socket value %d for index %d", comm->socket, comm->index);
        return -2;
    }
    if (length > TCP_CLIENT_STAGING_SIZE - TCP_CLIENT_HEADER_SIZE || length < 0)
    {
        TCPCLIENTLog(log, "TCPCLIENT:PMO() message of %d bytes is too long for index %d", (int)length, comm->index);
        return -1;
    }
    if (length > 0)
    {
        TCPCLIENTHeaderPack(stagingBuffer, (uint16_t)length);
        memcpy(stagingBuffer + TCP_CLIENT_HEADER_SIZE, data, (size_t)length);
        frameLength = length + TCP_CLIENT_HEADER_SIZE;
    }
    /* Older bytes go first, since a new frame sent ahead of them could land in the middle of a
       half-sent one. Once they are out, the new frame is sent directly. */
    if (comm->tx.bytesToProcess > 0)
    {
        int rc = TCPCLIENTBacklogSend(comm);
        if (rc < 0)
        {
            return -1;
        }
        if (rc == 0)
        {
            if (frameLength == 0)
            {
                return 2;
            }
            /* No byte of the new frame has been sent or queued at this point, so the caller can
               offer it again later. */
            if (TCPCLIENTBacklogRoom(&comm->tx) <= frameLength)
            {
                return -3;
            }
            TCPCLIENTBacklogAppend(&comm->tx, stagingBuffer, frameLength);
            return 2;
        }
    }
    if (frameLength == 0)
    {
        return 1;
    }
    return TCPCLIENTFrameSend(comm, stagingBuffer, frameLength);
}

/* ---- server ---- */

struct in_addr TCPSERVERBindAddress(void)
{
    struct in_addr address;
    const char* configured = getenv("ZEBQJ_BUS_ADDRESS");
    address.s_addr = htonl(INADDR_LOOPBACK);
    /* Takes a dotted IPv4 address. Without a usable one the server can be reached from this
       machine only; loopback is written again on failure so the result does not depend on what
       inet_pton left there. */
    if (configured != NULL && inet_pton(AF_INET, configured, &address) != 1)
    {
        printf("ZEBQJ_BUS_ADDRESS [%s] is not a dotted address, using 127.0.0.1\n", configured);
        address.s_addr = htonl(INADDR_LOOPBACK);
    }
    return address;
}

int MakeTCPSocketServer(uint16_t port)
{
    struct sockaddr_in address;
    int reuse = 1;
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0)
    {
        perror("socket");
        return -1;
    }
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr = TCPSERVERBindAddress();
    if (bind(sock, (struct sockaddr*)&address, sizeof address) != 0)
    {
        /* Saved because printf, perror and close can each change errno, and the caller may want
           bind's value. */
        int error = errno;
        printf("bind returned errno %d\n", error);
        perror("bind");
        close(sock);
        errno = error;
        return -1;
    }
    return sock;
}

static int TCPCLIENTSetNonBlocking(int sock)
{
    int flags = fcntl(sock, F_GETFL, 0);
    return flags < 0 ? -1 : fcntl(sock, F_SETFL, flags | O_NONBLOCK);
}

/* Every frame leaves in one send of its own; held back until the client
 * acknowledges the one before (the stack's coalescing of small writes), a
 * frame would wait for the client's delayed acknowledgement. */
static void TCPCLIENTSendFramesAtOnce(int sock)
{
    int on = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

/* Leaves *outSocket at -1 unless it returns 0. The listening socket is made non-blocking so that
   the accept in TCPSERVERConnectProcess returns at once when no client waits. */
int TCPSERVERStart(uint16_t port, int* outSocket, int verbose)
{
    int rc;
    int sock = MakeTCPSocketServer(port);
    *outSocket = -1;
    if (sock < 0)
    {
        return -1;
    }
    TCPCLIENTSetNonBlocking(sock);
    rc = listen(sock, TCPCLIENT_LISTEN_BACKLOG);
    if (verbose)
    {
        printf("TCPSRVR(START) obtained socket # %d\n", sock);
        printf("TCPSRVR(START) listen returned %d\n", rc);
    }
    if (rc != 0)
    {
        int error = errno;
        perror("listen");
        close(sock);
        errno = error;
        return -1;
    }
    *outSocket = sock;
    return 0;
}

/* Takes at most one waiting client into a block that has no socket. Returns 1 for a new client, 0
   when none waits and -1 on an error. A block in use also gives -1, before accept is called, so
   the waiting connection stays queued. */
int TCPSERVERConnectProcess(TCP_CLIENT_ENET_COMM* comm, int listenSocket, int verbose)
{
    struct sockaddr_in peer;
    socklen_t peerLength = sizeof peer;
    int sock;
    if (comm->socket != -1)
    {
        printf("TCPCLIENT:CP() client socket %d already active for index %d cntSrvr %d\n", comm->socket, comm->index,
               listenSocket);
        return -1;
    }
    sock = accept(listenSocket, (struct sockaddr*)&peer, &peerLength);
    if (sock < 0)
    {
        if (TCPCLIENTWouldBlock(errno))
        {
            return 0;
        }
        perror("accept(1)");
        return -1;
    }
    /* On Linux an accepted socket does not inherit O_NONBLOCK from the listening one, and the
       receive and send steps depend on it. */
    TCPCLIENTSetNonBlocking(sock);
    TCPCLIENTSendFramesAtOnce(sock);
    /* Has to come before the two assignments, as it clears both fields. It also drops a previous
       client's backlog, which would otherwise go to the new one. */
    TCPCLIENTEnetCommDataReset(comm);
    comm->socket = sock;
    comm->sockaddrData = peer;
    if (verbose)
    {
        printf("TCPSERVER:CP() connect from host %s, port %02d.\n", inet_ntoa(peer.sin_addr), ntohs(peer.sin_port));
    }
    return 1;
}

/* Marks the closed listening socket with -1, so a second call returns -1 instead of closing a
   number that may since belong to another descriptor. */
int TCPCLIENTShutdownConnectServer(int* socketPtr, TCPCLIENT_LOG_FCN log)
{
    if (*socketPtr == -1)
    {
        TCPCLIENTLog(log, "TCPCLIENT:ShutdownConnSrvr() Error, ConnSrvrSocket %d is invalid\n", *socketPtr);
        return -1;
    }
    printf("TCPCLIENT:ShutdownConnSrvr() closing socket %d\n", *socketPtr);
    TCPCLIENTCloseGracefully(*socketPtr);
    *socketPtr = -1;
    return 0;
}

/* The receive steps call this when the peer has closed, with where as 2 in the header, 3 in the
   body and 4 while discarding. */
void TCPCLIENTErrorMsg(const char* text, int where)
{
    printf("TCPCLIENT: [%s] where %d\n", text, where);
}
