/*
 * Runs a TCP server whose clients exchange CAN messages with the program. The client table and the
 * listening socket are the shared state, set up by CANNET_Init and released by CANNET_Shutdown.
 * CANNET_Process, called again and again, first takes new connections into free slots, then polls
 * the sockets once and lets each active client read, write or idle. Sending tries at once and
 * leaves an unfinished message to a later pass through the write set. Nothing here locks the
 * table, so calls must not overlap.
 */
#include "can-network.h"

#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

#include "canInterface.h"
#include "canfcns_ZEB-QJ.h"
#include "hardwareInterface.h"
#include "socketSet.h"

#define CANNET_INIT_PAUSE_MS 10
#define CANNET_ACCEPT_ERROR_RESULT 200

static CANNET_CLIENT_DATA* clientDataPtrBase = NULL;
static int connectServerSocket = -1;

static void CANNETPause(long milliseconds)
{
    /* Takes pauses below one second only, since tv_nsec must stay under 1000000000; 10 ms gives
       10000000. */
    struct timespec pause = {0, milliseconds * 1000000L};
    nanosleep(&pause, NULL);
}

static uint32_t CANNETMillisecondsNow(void)
{
    uint32_t now = 0;
    GetCurrentMicroseconds(2, &now);
    return now;
}

void LogFcn(const char* text)
{
    printf("LOGFCN() %s\n", text);
}

CANNET_CLIENT_DATA* CANNET_ClientsGet(void)
{
    /* NULL before CANNET_Init and after CANNET_Shutdown, which frees the table, so callers must
       not keep the pointer. */
    return clientDataPtrBase;
}

int CANNET_Init(void)
{
    /* A second table would lose the first one with its connections, so CANNET_Shutdown has to come
       between two calls. */
    if (clientDataPtrBase != NULL)
    {
        printf("CANNET_Init() ERROR, clientDataPtrBase is already set to 0x%08lx\n",
               (unsigned long)(uintptr_t)clientDataPtrBase);
        return -1;
    }
    printf("CANNET_Init(1)\n");
    CANNETPause(CANNET_INIT_PAUSE_MS);
    clientDataPtrBase = calloc(CANNET_MAX_CLIENTS, sizeof *clientDataPtrBase);
    if (clientDataPtrBase == NULL)
    {
        printf("LOGSERV() Error allocating mem for clientDataPtrBase\n");
        return -1;
    }
    printf("CANNET_Init(2)\n");
    CANNETPause(CANNET_INIT_PAUSE_MS);
    for (int slot = 0; slot < CANNET_MAX_CLIENTS; slot++)
    {
        clientDataPtrBase[slot].index = slot;
        clientDataPtrBase[slot].active = 0;
        TCPCLIENTInitialize(&clientDataPtrBase[slot].enetCommPtr, (int16_t)slot, CANNET_BUFFER_SIZE, CANNET_BUFFER_SIZE,
                            LogFcn);
    }
    /* On failure the client table stays allocated, so CANNET_Shutdown must run before CANNET_Init
       can be tried again. On success the caller gets the socket number, not 0. */
    if (TCPSERVERStart(CANNET_SERVER_PORT, &connectServerSocket, 1) != 0)
    {
        fprintf(stderr, "ZEBQJ: front-panel bus port %d cannot be opened: %s\n", CANNET_SERVER_PORT, strerror(errno));
        connectServerSocket = -1;
        return -1;
    }
    return connectServerSocket;
}

int CANNET_Process(void)
{
    /* Accepting first puts new sockets into the read set before CANNET_ProcessClients fetches it,
       so they are polled in the same pass. */
    CANNET_ProcessNewConnections();
    return CANNET_ProcessClients();
}

int CANNET_DataSendMessageClient(CANNET_CLIENT_DATA* client, const uint8_t* data, int32_t length, int verbose)
{
    TCP_CLIENT_ENET_COMM* comm = client->enetCommPtr;
    int rc = TCPCLIENTProcessMessageOutbound(comm, data, length, LogFcn);
    /* With 0 the message is not finished: the socket is watched until it is writable, and
       CANNETClientWrite goes on from there. Results 1 and 2 need no action, and an overflow is
       printed only when verbose. */
    if (rc == 0)
    {
        AddToSelectsWrite(comm->socket);
    }
    else if (rc == -3)
    {
        if (verbose)
        {
            printf("CANNET_DataSend(err) Buff Overflow Idx %d \n", client->index);
        }
    }
    else if (rc != 1 && rc != 2)
    {
        printf("CANNET_DataSend(err) Idx %d rc %d\n", client->index, rc);
    }
    return rc;
}

int CANNET_DataSend(int clientIndex, const uint8_t* data, int32_t length, int verbose)
{
    if (clientDataPtrBase == NULL)
    {
        printf("CANNET_Init() ERROR, clientDataPtrBase is NULL\n");
        return -1;
    }
    /* The index -1 addresses all active clients; any other index sends nothing, yet still returns
       0. */
    if (clientIndex != -1)
    {
        printf("CANNET_DataSend(Direct) not supported Idx %d \n", clientIndex);
        return 0;
    }
    for (int slot = 0; slot < CANNET_MAX_CLIENTS; slot++)
    {
        if (clientDataPtrBase[slot].active)
        {
            /* The result is dropped on purpose of the loop: a client that fails does not keep the
               others from getting the data. */
            CANNET_DataSendMessageClient(&clientDataPtrBase[slot], data, length, verbose);
        }
    }
    return 0;
}

int CANNET_ClientAdd(const TCP_CLIENT_ENET_COMM* accepted)
{
    for (int slot = 0; slot < CANNET_MAX_CLIENTS; slot++)
    {
        CANNET_CLIENT_DATA* client = &clientDataPtrBase[slot];
        if (client->active)
        {
            continue;
        }
        client->active = 1;
        client->state = 1;
        client->connectTime = CANNETMillisecondsNow();
        /* The idle time counts from the connect until something is received. */
        client->lastRxTime = client->connectTime;
        /* The reset comes before the new socket and address are stored, so that it cannot wipe
           them. */
        TCPCLIENTEnetCommDataReset(client->enetCommPtr);
        client->enetCommPtr->socket = accepted->socket;
        client->enetCommPtr->sockaddrData = accepted->sockaddrData;
        /* inet_ntoa returns a static buffer that its next call overwrites, so the name is copied
           at once. */
        snprintf(client->name, sizeof client->name, "%s", inet_ntoa(accepted->sockaddrData.sin_addr));
        printf("Adding client [%s] sock %d to slot %d idx %d\n", client->name, accepted->socket, slot, client->index);
        return slot;
    }
    return -1;
}

int CANNET_ClientRemove(CANNET_CLIENT_DATA* client)
{
    printf("Removing client entry from slot %d for client [%s] idx %d\n", client->index, client->name, client->index);
    /* An inactive slot is only reported; the fields are set to their free state all the same. */
    if (!client->active)
    {
        printf("Error removing client in slot %d.  It's not active\n", client->index);
    }
    client->state = 0;
    snprintf(client->name, sizeof client->name, "xxxxxxxxxx");
    client->active = 0;
    return 0;
}

/* A client beyond the eighth is closed at once: nobody would ever serve or
 * close its socket otherwise. */
static void CANNETRefuseClient(TCP_CLIENT_ENET_COMM* accepted)
{
    printf("Error adding client entry to active area, no more slots\n");
    TCPCLIENTCloseSocket(accepted, 1, 0);
}

int CANNET_ProcessNewConnections(void)
{
    int accepted = 0;
    if (clientDataPtrBase == NULL || connectServerSocket < 0)
    {
        return 0;
    }
    /* The limit keeps a burst of connections from holding up the clients already served; the rest
       wait for the next pass. */
    while (accepted < CANNET_MAX_ACCEPTS_PER_PASS)
    {
        TCP_CLIENT_ENET_COMM incoming;
        int rc;
        memset(&incoming, 0, sizeof incoming);
        /* 0 is a valid descriptor, so "no socket" has to be -1. */
        incoming.socket = -1;
        rc = TCPSERVERConnectProcess(&incoming, connectServerSocket, 1);
        if (rc == 0)
        {
            return accepted;
        }
        /* Clients accepted earlier in this pass stay connected although their count is not
           returned. CANNET_Process ignores this result and serves the clients anyway. */
        if (rc < 0)
        {
            return CANNET_ACCEPT_ERROR_RESULT;
        }
        accepted++;
        printf("CANNET_ConnectServer: connect from host %s, port %02d\n", inet_ntoa(incoming.sockaddrData.sin_addr),
               ntohs(incoming.sockaddrData.sin_port));
        if (CANNET_ClientAdd(&incoming) < 0)
        {
            CANNETRefuseClient(&incoming);
        }
        else
        {
            AddToSelectsRead(incoming.socket);
        }
    }
    return accepted;
}

static void CANNETCloseClient(CANNET_CLIENT_DATA* client)
{
    /* The number is kept first, and the socket leaves both sets before the client is reset: select
       fails as a whole when a set holds a closed descriptor. */
    int sock = client->enetCommPtr->socket;
    CANNET_ClientRemove(client);
    RemoveFromSelectsRead(sock);
    RemoveFromSelectsWrite(sock);
    TCPCLIENTResetClient(client->enetCommPtr, LogFcn);
}

static void CANNETClientRead(CANNET_CLIENT_DATA* client)
{
    TCP_CLIENT_ENET_COMM* comm = client->enetCommPtr;
    int rc = TCPCLIENTProcessMessageInbound(comm, LogFcn);
    /* Only 1 hands received bytes to the CAN parser and restarts the idle time; 0 leaves the
       client untouched. */
    if (rc == 1)
    {
        client->lastRxTime = CANNETMillisecondsNow();
        CANMsgInboundParse(comm->bytesRead, comm->rxBuf);
        return;
    }
    if (rc == 0)
    {
        return;
    }
    if (rc == -1)
    {
        printf("CANNET:PC(RD)CLient Socket for index %d ERROR\n", client->index);
    }
    else if (rc == -2)
    {
        printf("CANNET:PC(RD)CLient Socket for index %d CLOSED\n", client->index);
    }
    else if (rc == -3)
    {
        printf("CANNET:PC(RD)CLient Socket for index %d PROTOCOL ERROR\n", client->index);
    }
    /* Any result other than 1 and 0 ends here, also one without a message of its own. */
    CANNETCloseClient(client);
}

static void CANNETClientWrite(CANNET_CLIENT_DATA* client)
{
    TCP_CLIENT_ENET_COMM* comm = client->enetCommPtr;
    printf("CANNET:PC(WR) idx %d sckt %d\n", client->index, comm->socket);
    /* NULL with length 0 adds no data and only continues the pending output. Until the result is
       1, the socket stays in the write set and is tried again. */
    if (TCPCLIENTProcessMessageOutbound(comm, NULL, 0, LogFcn) == 1)
    {
        RemoveFromSelectsWrite(comm->socket);
    }
}

static void CANNETClientIdle(CANNET_CLIENT_DATA* client)
{
    uint32_t now = CANNETMillisecondsNow();
    if (ElapsedTime24(now, client->lastRxTime) > CANNET_PING_IDLE_MS)
    {
        /* Nothing was received, but moving the time on spaces the pings one idle period apart
           instead of sending one on every pass. */
        client->lastRxTime = now;
        CANPingSend();
    }
}

int CANNET_ProcessClients(void)
{
    fd_set readSet;
    fd_set writeSet;
    /* A zero timeout makes select poll and return at once. */
    struct timeval noWait = {0, 0};
    if (clientDataPtrBase == NULL)
    {
        return 0;
    }
    /* select overwrites the sets it is given, so it works on local ones fetched anew for each
       pass. */
    FDSetReadGet(&readSet);
    FDSetWriteGet(&writeSet);
    if (select(FD_SETSIZE, &readSet, &writeSet, NULL, &noWait) < 0)
    {
        /* After an error the contents of the sets are undefined; emptied, they send every active
           client to the idle branch. */
        FD_ZERO(&readSet);
        FD_ZERO(&writeSet);
    }
    for (int slot = 0; slot < CANNET_MAX_CLIENTS; slot++)
    {
        CANNET_CLIENT_DATA* client = &clientDataPtrBase[slot];
        int sock = client->enetCommPtr->socket;
        /* FD_ISSET is undefined for a descriptor below 0 or from FD_SETSIZE on. */
        if (!client->active || sock < 0 || sock >= FD_SETSIZE)
        {
            continue;
        }
        /* Reading goes first and may close the client, so one pass never does both; a socket ready
           for both is written in a later pass. */
        if (FD_ISSET(sock, &readSet))
        {
            CANNETClientRead(client);
        }
        else if (FD_ISSET(sock, &writeSet))
        {
            CANNETClientWrite(client);
        }
        else
        {
            CANNETClientIdle(client);
        }
    }
    return 0;
}

void CANNET_Shutdown(void)
{
    printf("CANNET_Shutdown() Called\n");
    if (clientDataPtrBase == NULL)
    {
        printf("CANNET_Shutdown() ERROR, clientDataPtrBase is NULL\n");
        return;
    }
    for (int slot = 0; slot < CANNET_MAX_CLIENTS; slot++)
    {
        CANNET_CLIENT_DATA* client = &clientDataPtrBase[slot];
        /* Only active clients have a socket in the select sets. */
        if (client->active)
        {
            RemoveFromSelectsRead(client->enetCommPtr->socket);
            RemoveFromSelectsWrite(client->enetCommPtr->socket);
            TCPCLIENTResetClient(client->enetCommPtr, LogFcn);
        }
        /* Inactive slots are included, since CANNET_Init set up communication data for each slot. */
        TCPCLIENTShutdown(client->enetCommPtr, LogFcn);
    }
    free(clientDataPtrBase);
    /* Lets CANNET_Init run again and makes the other functions see that there is no table. */
    clientDataPtrBase = NULL;
    if (connectServerSocket != -1)
    {
        TCPCLIENTShutdownConnectServer(&connectServerSocket, LogFcn);
    }
}

void CANNET_DisplayClients(void)
{
    if (clientDataPtrBase == NULL)
    {
        return;
    }
    for (int slot = 0; slot < CANNET_MAX_CLIENTS; slot++)
    {
        if (clientDataPtrBase[slot].active)
        {
            printf("CANNET Client %d\n", slot);
            printf(" -> name [%s] state %d\n", clientDataPtrBase[slot].name, clientDataPtrBase[slot].state);
        }
    }
}
