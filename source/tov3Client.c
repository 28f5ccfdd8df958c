/*
 * Runs the client side of a framed TCP link on a non-blocking socket, advanced by repeated calls.
 * A client is allocated first, then connected by calling the connect function until it returns 1,
 * and afterwards polled, each poll moving a small receive state machine from header to data or
 * discard. Link state and receive state are separate fields: sending requires TOV3_STATE_UP, which
 * the owner of the client must set, since nothing here does. Closing marks both directions closed,
 * and a reset returns the same client to its starting states.
 */
#include "tov3Client.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#define TOV3_LOG_TEXT_SIZE 200
#define TOV3_CLOSE_PAUSE_MS 30

/* Results of one read from the socket besides a byte count. */
enum
{
    /* Zero is also the callers' own result for an unfinished message, so a read that finds nothing
       can be passed straight up. */
    TOV3_READ_WOULD_BLOCK = 0,
    TOV3_READ_ERROR = -1,
    TOV3_READ_CLOSED = -2
};

static void tov3Log(TOV3_LOG_FCN log, const char* format, ...) __attribute__((format(printf, 2, 3)));

/* A NULL log drops the message, so callers need no check. Text past 199 characters is cut. */
static void tov3Log(TOV3_LOG_FCN log, const char* format, ...)
{
    char text[TOV3_LOG_TEXT_SIZE];
    va_list args;
    if (log == NULL)
        return;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log(text);
}

/* The caller's pointer must be NULL on entry; otherwise -2 is returned and the existing client is
   left alone. Zeroed memory already means TOV3_STATE_CONNECT and TOV3_RX_START, but the socket
   needs -1 because 0 is a valid descriptor. */
int TOV3CLIENTInitialize(ENET_COMM_DATA_TOV3** client, int index, int receiveSize, TOV3_LOG_FCN log)
{
    (void)receiveSize;
    if (*client != NULL)
        return -2;
    *client = calloc(1, sizeof **client);
    if (*client == NULL)
    {
        tov3Log(log, "TOV3CLIENT:Initialize() out of memory");
        return -1;
    }
    (*client)->index = index;
    (*client)->socket = -1;
    return 0;
}

void TOV3CLIENTPlainAddress(const char* address, char plain[TOV3_ADDRESS_SIZE])
{
    unsigned parts[4];
    if (sscanf(address, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]) == 4)
        snprintf(plain, TOV3_ADDRESS_SIZE, "%u.%u.%u.%u", parts[0], parts[1], parts[2], parts[3]);
    else
        snprintf(plain, TOV3_ADDRESS_SIZE, "%.*s", TOV3_ADDRESS_SIZE - 1, address);
}

/* Creates the non-blocking socket and the controller's address for it. */
static int tov3OpenSocket(ENET_COMM_DATA_TOV3* client, const char* address, uint16_t port, int verbose,
                          TOV3_LOG_FCN log)
{
    char plain[TOV3_ADDRESS_SIZE];
    struct sockaddr_in target = {.sin_family = AF_INET, .sin_port = htons(port)};
    TOV3CLIENTPlainAddress(address, plain);
    if (inet_pton(AF_INET, plain, &target.sin_addr) != 1)
    {
        tov3Log(log, "Error converting ip address [%s]", plain);
        return -1;
    }
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0)
    {
        tov3Log(log, "TOV3CLIENT:CTT(sckt)Error %d creating socket", errno);
        return -2;
    }
    /* O_NONBLOCK is added to the existing flags. The client's fields are filled in only after this
       succeeds, so a failure leaves its socket negative and the next attempt starts afresh. */
    if (fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK) != 0)
    {
        close(sock);
        return -1;
    }
    client->socket = sock;
    client->sockaddrData = target;
    snprintf(client->IPAddress, sizeof client->IPAddress, "%s", plain);
    client->connectPort = port;
    if (verbose)
        tov3Log(log, "TOV3CLIENT:CTT() We're connecting to host %s port %d socket %d", plain, port, sock);
    return 0;
}

/* Sorts the errno of a connect attempt into 0 for still under way, 1 for connected and -1 for
   failed. EISCONN is a success because a repeated connect reports it once the earlier attempt has
   finished. */
static int tov3ConnectError(const ENET_COMM_DATA_TOV3* client, int error, TOV3_LOG_FCN log)
{
    switch (error)
    {
    case EINPROGRESS:
    case EALREADY:
    case EAGAIN:
    case EINTR:
        return 0;
    case EISCONN:
        return 1;
    case ETIMEDOUT:
        tov3Log(log, "TOV3CLIENT:CTT() Connect request to %s port %d on socket %d timed out", client->IPAddress,
                client->connectPort, client->socket);
        return -1;
    case ECONNREFUSED:
        tov3Log(log, "TOV3CLIENT:CTT() Connect request to %s port %d on enetCommPtr->socketet %d was refused by host",
                client->IPAddress, client->connectPort, client->socket);
        return -1;
    default:
        tov3Log(log, "TOV3CLIENT:CTT() Connect request to %s port %d failed, error %d", client->IPAddress,
                client->connectPort, error);
        return -1;
    }
}

/* Call it again while it returns 0. Address and port are used only when there is no socket yet;
   later calls repeat connect with the stored target. A failed connect leaves the socket open, so
   close or reset the client before trying another address. */
int TOV3CLIENTConnectToTarget(ENET_COMM_DATA_TOV3* client, const char* address, uint16_t port, int verbose,
                              TOV3_LOG_FCN log)
{
    if (client->socket < 0)
    {
        int rc = tov3OpenSocket(client, address, port, verbose, log);
        if (rc < 0)
            return rc;
    }
    if (connect(client->socket, (const struct sockaddr*)&client->sockaddrData, sizeof client->sockaddrData) == 0)
    {
        tov3Log(log, "TOV3CLIENT:CTT()  We've successfully connected to host %s port %d sock %d", client->IPAddress,
                client->connectPort, client->socket);
        return 1;
    }
    return tov3ConnectError(client, errno, log);
}

/* Returns 0 when the socket took the whole message, -10 when the link is not up, -1 on a send
   error and -2 on a partial send. A full send buffer is an error too, since the socket does not
   block; nothing is kept for a retry. */
int TOV3CLIENTSendCommand(ENET_COMM_DATA_TOV3* client, const uint8_t* message, uint16_t length, TOV3_LOG_FCN log)
{
    if (client == NULL || client->state != TOV3_STATE_UP)
    {
        tov3Log(log, "###DBG TOV3Send() NOT CONNECTED");
        return -10;
    }
    /* Without MSG_NOSIGNAL, sending on a connection the peer has closed could raise SIGPIPE, which
       by default ends the process. */
    ssize_t sent = send(client->socket, message, length, MSG_NOSIGNAL);
    if (sent < 0)
    {
        tov3Log(log, "TOV3CL(SEND-1) len %d error %d", length, errno);
        return -1;
    }
    if (sent < (ssize_t)length)
    {
        tov3Log(log, "TOV3CL(SEND-2) error %d\n", errno);
        return -2;
    }
    return 0;
}

/* Bytes read, or one of the read results; an error or a close resets the
 * receiver. */
static int tov3ReadSome(ENET_COMM_DATA_TOV3* client, uint8_t* into, uint16_t count, int* error)
{
    /* The count must not be 0: recv would then return 0, which is taken below for a close by the
       peer. */
    ssize_t got = recv(client->socket, into, count, 0);
    if (got > 0)
        return (int)got;
    if (got < 0 && (errno == EWOULDBLOCK || errno == EAGAIN || errno == EINTR))
        return TOV3_READ_WOULD_BLOCK;
    *error = got < 0 ? errno : 0;
    client->inbound.state = TOV3_RX_START;
    return got == 0 ? TOV3_READ_CLOSED : TOV3_READ_ERROR;
}

/* Adds to buf until the announced length is there, then returns 1. It asks only for the part still
   missing, so a read never runs into the next message. */
static int tov3ReceiveData(ENET_COMM_DATA_TOV3* client)
{
    ENET_COMM_TOV3* in = &client->inbound;
    int error = 0;
    int got = tov3ReadSome(client, in->buf + in->bytesRead, (uint16_t)(in->bytesToRead - in->bytesRead), &error);
    if (got == TOV3_READ_ERROR)
        printf("PPI() read msg error %d\n", error);
    if (got <= 0)
        return got;
    in->bytesRead = (uint16_t)(in->bytesRead + got);
    if (in->bytesRead < in->bytesToRead)
        return 0;
    in->state = TOV3_RX_START;
    in->messageCount++;
    return 1;
}

static int tov3HeaderComplete(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log)
{
    ENET_COMM_TOV3* in = &client->inbound;
    const uint8_t* raw = in->headerBytes;
    /* The length arrives high byte first: 0x01 0x2C gives 300. The checksum is stored but not
       compared with anything here. */
    in->messageHeader = (tov4Header){raw[0], raw[1], raw[2], raw[3], (uint16_t)((raw[4] << 8) | raw[5])};
    in->bytesToRead = in->messageHeader.dataLength;
    in->bytesRead = 0;
    /* The data of an oversized message must still be read off the stream, or they would be taken
       for the next header. */
    if (in->bytesToRead > TOV3_MAX_DATA)
    {
        in->state = TOV3_RX_DISCARD;
        tov3Log(log, "TOV3CLIENT:PMI() ERROR! Enet msg %d exceeds max buffer len %d", in->bytesToRead, TOV3_MAX_DATA);
        return 0;
    }
    /* A message without data is already complete. Going on to tov3ReceiveData would ask recv for 0
       bytes and look like a closed connection. */
    if (in->bytesToRead == 0)
    {
        in->state = TOV3_RX_START;
        in->messageCount++;
        return 1;
    }
    in->state = TOV3_RX_DATA;
    return tov3ReceiveData(client);
}

/* The header may come in pieces: after 4 bytes the next call asks for the remaining 2. */
static int tov3ReceiveHeader(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log)
{
    ENET_COMM_TOV3* in = &client->inbound;
    int error = 0;
    int got =
        tov3ReadSome(client, in->headerBytes + in->bytesRead, (uint16_t)(TOV3_HEADER_SIZE - in->bytesRead), &error);
    if (got == TOV3_READ_CLOSED)
        tov3Log(log, "TOV3CLIENT:PMIB Connection Closed");
    else if (got == TOV3_READ_ERROR)
        tov3Log(log, "TOV3CLIENT:PMIB() receive error %d", error);
    if (got <= 0)
        return got;
    in->bytesRead = (uint16_t)(in->bytesRead + got);
    return in->bytesRead < TOV3_HEADER_SIZE ? 0 : tov3HeaderComplete(client, log);
}

/* Drops the rest of an oversized message a piece at a time. */
static int tov3Discard(ENET_COMM_DATA_TOV3* client)
{
    ENET_COMM_TOV3* in = &client->inbound;
    uint8_t scrap[TOV3_DISCARD_CHUNK];
    uint16_t remaining = (uint16_t)(in->bytesToRead - in->bytesRead);
    int error = 0;
    if (remaining > 0)
    {
        /* An announced length of 1500 takes at least six calls, five of 256 bytes and one of 220.
           Even the last returns 0 and leaves messageCount alone. */
        int got = tov3ReadSome(client, scrap, remaining < sizeof scrap ? remaining : sizeof scrap, &error);
        if (got <= 0)
            return got;
        in->bytesRead = (uint16_t)(in->bytesRead + got);
    }
    if (in->bytesRead == in->bytesToRead)
        in->state = TOV3_RX_START;
    return 0;
}

/* Takes one receiver step per call: 1 means a message is ready in messageHeader and buf, 0 that
   none is complete yet, and a negative result an error or a close. Use the message before polling
   on, since later calls reuse the same storage. */
int TOV3CLIENTProcessMessageInbound(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log)
{
    if (client == NULL || client->socket < 0)
        return -1;
    ENET_COMM_TOV3* in = &client->inbound;
    switch (in->state)
    {
    case TOV3_RX_START:
        /* This step reads nothing, so each message needs at least two calls. */
        in->bytesRead = 0;
        in->bytesToRead = TOV3_HEADER_SIZE;
        in->state = TOV3_RX_HEADER;
        return 0;
    case TOV3_RX_HEADER:
        return tov3ReceiveHeader(client, log);
    case TOV3_RX_DATA:
        return tov3ReceiveData(client);
    case TOV3_RX_DISCARD:
        return tov3Discard(client);
    /* TOV3_RX_CLOSED arrives here if a socket was reopened without a reset; the receiver then
       starts over on the next call. */
    default:
        in->state = TOV3_RX_START;
        return -1;
    }
}

int TOV3CLIENTProcessMessageOutbound(void)
{
    return 1;
}

static void tov3Pause(long milliseconds)
{
    struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    /* An interrupted nanosleep writes the time left back into pause, so a signal neither shortens
       the wait nor restarts it. */
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR)
    {
    }
}

/* Returns -1 if the socket is already closed. The immediate flag only skips the pause between
   shutdown and close, and client->state is left to the caller. */
int TOV3CLIENTCloseSocket(ENET_COMM_DATA_TOV3* client, int immediate, int verbose)
{
    struct linger lingerOff = {0, 0};
    if (client->socket < 0)
        return -1;
    if (verbose)
        printf("TOV3CLIENT:CloseSocket() closing socket %d\n", client->socket);
    if (setsockopt(client->socket, SOL_SOCKET, SO_LINGER, &lingerOff, sizeof lingerOff) != 0)
        printf("###DBG Error setting socket options for socket %d\n", client->socket);
    shutdown(client->socket, SHUT_RDWR);
    if (!immediate)
        tov3Pause(TOV3_CLOSE_PAUSE_MS);
    close(client->socket);
    client->socket = -1;
    client->inbound.state = TOV3_RX_CLOSED;
    client->outbound.state = TOV3_RX_CLOSED;
    return 0;
}

/* Also works without an open socket. Both receive states go back from closed to start, and the
   client stays allocated for the next connect. */
int TOV3CLIENTResetClient(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log)
{
    if (client == NULL)
        return -1;
    if (client->socket >= 0)
        TOV3CLIENTCloseSocket(client, 0, log != NULL);
    client->socket = -1;
    client->state = TOV3_STATE_CONNECT;
    client->inbound.state = TOV3_RX_START;
    client->outbound.state = TOV3_RX_START;
    memset(client->IPAddress, 0, sizeof client->IPAddress);
    return 0;
}

/* Neither frees the client nor changes client->state, so the memory remains the caller's to
   release. */
int TOV3CLIENTShutdown(ENET_COMM_DATA_TOV3* client, TOV3_LOG_FCN log)
{
    if (client == NULL)
        return -1;
    if (client->socket >= 0)
    {
        tov3Log(log, "TOV3CLIENT:Shutdown() closing socket %d\n", client->socket);
        TOV3CLIENTCloseSocket(client, 0, 0);
    }
    return 0;
}
