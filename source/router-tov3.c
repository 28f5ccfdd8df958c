/*
 * Keeps a client connection to one controller alive by running a state machine a step at a time
 * from TOV3Process. TOV3Init has to come first to create the client and store the target; each
 * TOV3Process call then connects, reads a message, drops the link or waits to retry, depending on
 * the state. enetCommData holds the state and timers, while targetData holds the address and the
 * socket entered in the read set. lastRxTime serves several states in turn, as connect timeout,
 * dead-link timer and retry delay, so it is stamped again when its meaning changes.
 */
#include "router-tov3.h"

#include "hardwareInterface.h"
#include "panelConfig.h"
#include "socketSet.h"
#include "zebqj.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#define TOV3_CONNECT_WAIT_MAX 100
#define TOV3_CONNECT_RETRY_MS 50L
#define TOV3_REGISTRATION_TYPE 3
#define TOV3_INVENTORY 1
#define TOV3_NODE_TEXT_SIZE 8

static ENET_COMM_DATA_TOV3* enetCommData;
static TARGET_CONNECT_STRUCT targetData = {.sockFD = -1};

/* What one pass of the state machine reports, and whether the state it
 * left the link in runs at once in the same pass. */
typedef struct
{
    int result;
    uint16_t up;
    int again;
} TOV3_PASS;

static uint32_t tov3Now(void)
{
    uint32_t now = 0;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &now);
    return now;
}

static int tov3Debug(void)
{
    return (globalDebugLevel_1 & TOV3_DEBUG_LINK) != 0;
}

void LogFunction(const char* text)
{
    printf("%s\n", text);
}

/* Logs before storing, because the line needs the old state. A null log skips the line. Two 16-bit
   numbers give at most 26 characters, well within the 40. */
void ChangeState(int16_t* state, int16_t newState, TOV3_LOG_FCN log)
{
    if (log != NULL)
    {
        char text[40];
        snprintf(text, sizeof text, "ChNGSTATE %d to %d", *state, newState);
        log(text);
    }
    *state = newState;
}

void RouterUp(void) {}

void RouterDown(void) {}

void RouterUpdate(void) {}

ENET_COMM_DATA_TOV3* TOV3ClientGet(void)
{
    return enetCommData;
}

/* Uses the descriptor kept in targetData, so it does not depend on the client's own socket field
   after a reset. The value -1 means not entered, which makes a second call harmless. */
static void tov3ReadSetLeave(void)
{
    if (targetData.sockFD >= 0)
        RemoveFromSelectsRead(targetData.sockFD);
    targetData.sockFD = -1;
}

int InitTarget(int index, const char* address, uint16_t port)
{
    (void)index;
    targetData.init = 1;
    targetData.port = port;
    /* Overwrites the descriptor without leaving the read set, so an entered socket has to be taken
       out first, as TOV3Init does. */
    targetData.sockFD = -1;
    snprintf(targetData.ipAddress, sizeof targetData.ipAddress, "%.*s", TOV3_ADDRESS_SIZE - 1, address);
    return 0;
}

/* The client is created once and used again by later calls. If it is beyond the connect state, it
   is reset and its socket leaves the read set before the new target is stored. */
int TOV3Init(int index, const char* address, uint16_t port)
{
    if (enetCommData == NULL && TOV3CLIENTInitialize(&enetCommData, index, TOV3_MAX_DATA, LogFunction) != 0)
        return -1;
    if (enetCommData->state != TOV3_STATE_CONNECT)
    {
        TOV3CLIENTResetClient(enetCommData, LogFunction);
        tov3ReadSetLeave();
    }
    return InitTarget(index, address, port);
}

int TOV3Shutdown(int index)
{
    (void)index;
    if (enetCommData == NULL)
        return -1;
    int result = TOV3CLIENTShutdown(enetCommData, LogFunction);
    /* A pointer obtained earlier from TOV3ClientGet is invalid from here on. Setting the variable
       to NULL makes TOV3Process report TOV3_RESULT_NO_TARGET until the next TOV3Init. */
    free(enetCommData);
    enetCommData = NULL;
    tov3ReadSetLeave();
    memset(&targetData, 0, sizeof targetData);
    targetData.sockFD = -1;
    return result;
}

/* Gives 1 when connected, 0 when still pending and a negative code after resetting the client.
   wait counts the repeats after the first attempt: 100 means 101 attempts with 50 ms pauses, about
   5 seconds. The state machine passes 0, so it tries once and does not sleep. */
int DoConnect(ENET_COMM_DATA_TOV3* client, TARGET_CONNECT_STRUCT* target, int wait)
{
    if (wait > TOV3_CONNECT_WAIT_MAX)
        wait = TOV3_CONNECT_WAIT_MAX;
    for (int attempt = 0;; attempt++)
    {
        int rc = TOV3CLIENTConnectToTarget(client, target->ipAddress, (uint16_t)target->port, tov3Debug(), LogFunction);
        if (rc < 0)
        {
            TOV3CLIENTResetClient(client, NULL);
            return rc;
        }
        if (rc > 0)
            return 1;
        if (attempt >= wait)
            return 0;
        struct timespec pause = {0, TOV3_CONNECT_RETRY_MS * 1000000L};
        nanosleep(&pause, NULL);
    }
}

/* Gives -1 if a ping could not be sent and -2 if no accepted message has come for longer than
   TOV3_DEAD_LINK_MS. The ping timer is restarted by pings and not by received messages, so pings
   go out on a busy link as well. */
int MaintainTOV3Link(ENET_COMM_DATA_TOV3* client)
{
    uint32_t now = tov3Now();
    if (client->state != TOV3_STATE_UP)
        return 0;
    if (ElapsedTime24(now, client->lastRxTimePing) > TOV3_PING_INTERVAL_MS)
    {
        client->lastRxTimePing = now;
        if (PROTOTOV3CommandSendPing(client) != 0)
            return -1;
    }
    if (ElapsedTime24(now, client->lastRxTime) > TOV3_DEAD_LINK_MS)
    {
        client->lastRxTime = now;
        return -2;
    }
    return 0;
}

/* Only messages of the controller's own interfaces prove the link alive. */
int ProcessMessage(ENET_COMM_DATA_TOV3* client)
{
    const ENET_COMM_TOV3* in = &client->inbound;
    const tov4Header* header = &in->messageHeader;
    switch (header->interfacex)
    {
    case TOV4_Loma:
        ProcessMessageTOV3LOMA(header->command, header->dataLength, in->buf);
        break;
    case TOV4_Direct:
        ProcessMessageTOV3Direct(header->command, header->dataLength, in->buf);
        break;
    case TOV4_Control:
        ProcessMessageTOV3CONTROL(header->command, header->dataLength, in->buf);
        break;
    default:
        /* Leaves before the time stamp, so other traffic does not hold off the dead-link check. */
        return 0;
    }
    client->lastRxTime = tov3Now();
    return 0;
}

/* ---- the state machine ---- */

static void tov3Goto(int16_t newState)
{
    ChangeState(&enetCommData->state, newState, LogFunction);
}

/* Maps a finished attempt to the next state: 1 is connected and goes on in the same pass, -2 leads
   to the shutdown state, and the rest go to the error state, which retries after a wait. */
static void tov3ConnectOutcome(TOV3_PASS* pass, int rc)
{
    if (rc == 1)
    {
        tov3Goto(TOV3_STATE_CONNECTED);
        pass->result = TOV3_RESULT_CONNECTED;
        pass->up = 1;
        pass->again = 1;
    }
    else if (rc == -2)
    {
        tov3Goto(TOV3_STATE_SHUTDOWN);
        pass->result = TOV3_RESULT_NO_TARGET;
    }
    else
    {
        tov3Goto(TOV3_STATE_ERROR);
        pass->result = TOV3_RESULT_CLOSED;
    }
}

static void tov3StateConnect(TOV3_PASS* pass)
{
    if (!targetData.init)
    {
        /* The state stays as it is, so the connect begins once a target has been stored. */
        pass->result = TOV3_RESULT_NO_TARGET;
        return;
    }
    if (tov3Debug())
        printf("RTR Connect to target [%s]\n", targetData.ipAddress);
    int rc = DoConnect(enetCommData, &targetData, 0);
    if (rc != 0)
    {
        tov3ConnectOutcome(pass, rc);
        return;
    }
    tov3Goto(TOV3_STATE_CONNECTING);
    /* Starts the timeout that tov3StateConnecting measures. */
    enetCommData->lastRxTime = tov3Now();
    enetCommData->lastRxTimePing = enetCommData->lastRxTime;
}

static void tov3StateConnecting(TOV3_PASS* pass)
{
    int rc = DoConnect(enetCommData, &targetData, 0);
    if (rc != 0)
    {
        tov3ConnectOutcome(pass, rc);
        return;
    }
    uint32_t now = tov3Now();
    if (ElapsedTime24(now, enetCommData->lastRxTime) > TOV3_CONNECT_TIMEOUT_MS)
    {
        printf("TOV3Proc(conecting) timeout, start over\n");
        tov3Goto(TOV3_STATE_ERROR);
        enetCommData->lastRxTime = now;
    }
}

static void tov3Register(void)
{
    char node[TOV3_NODE_TEXT_SIZE];
    /* A node number of 7 is sent as "007". */
    snprintf(node, sizeof node, "%03d", PANEL_NODE_NUMBER);
    PROTOTOV3CommandSendVerbosity(enetCommData);
    TOV3CommandSendDeviceRegistration(TOV3_REGISTRATION_TYPE, PanelConfig_GetPanelNameText(),
                                      PanelConfig_GetPanelModelText(), node, globalPanelVersion, TOV3_INVENTORY,
                                      (uint32_t)getpid());
}

static void tov3StateConnected(TOV3_PASS* pass)
{
    pass->up = 1;
    AddToSelectsRead(enetCommData->socket);
    /* Remembered so that tov3ReadSetLeave can take exactly this socket out again. */
    targetData.sockFD = enetCommData->socket;
    printf("RTR We've connected to target [%s]\n", targetData.ipAddress);
    tov3Goto(TOV3_STATE_UP);
    tov3Register();
    /* TOV3Process runs MaintainTOV3Link right after this state, in the same call. Without fresh
       stamps it would measure from before the connection existed. */
    enetCommData->lastRxTime = tov3Now();
    enetCommData->lastRxTimePing = enetCommData->lastRxTime;
}

/* Result 1 is a complete message to dispatch and a negative one ends the link. The closed state
   then runs in the same pass, so the caller learns of the loss at once. */
static void tov3StateUp(TOV3_PASS* pass)
{
    pass->up = 1;
    int rc = TOV3CLIENTProcessMessageInbound(enetCommData, LogFunction);
    if (rc == 1)
    {
        ProcessMessage(enetCommData);
    }
    else if (rc < 0)
    {
        if (rc == -2)
            printf("TOVProc Connection CLOSED\n");
        printf("PMI() returned error %d\n", rc);
        tov3Goto(TOV3_STATE_CLOSED);
        pass->again = 1;
    }
}

static void tov3StateDropped(const char* line)
{
    if (tov3Debug())
        printf("%s\n", line);
    TOV3CLIENTResetClient(enetCommData, LogFunction);
    tov3ReadSetLeave();
}

/* Holds back the next attempt after an error, measured from the stamp set in the error state. */
static void tov3StateWait(void)
{
    uint32_t now = tov3Now();
    if (ElapsedTime24(now, enetCommData->lastRxTime) > TOV3_RETRY_WAIT_MS)
    {
        tov3Goto(TOV3_STATE_CONNECT_AGAIN);
        enetCommData->lastRxTime = now;
    }
}

static void tov3RunState(TOV3_PASS* pass)
{
    pass->again = 0;
    switch (enetCommData->state)
    {
    case TOV3_STATE_CONNECT:
    case TOV3_STATE_CONNECT_AGAIN:
        tov3StateConnect(pass);
        break;
    case TOV3_STATE_CONNECTING:
        tov3StateConnecting(pass);
        break;
    case TOV3_STATE_CONNECTED:
        tov3StateConnected(pass);
        break;
    case TOV3_STATE_UP:
        tov3StateUp(pass);
        break;
    case TOV3_STATE_CLOSED:
        pass->up = 0;
        tov3StateDropped("RTR Connection Closed");
        pass->result = TOV3_RESULT_CLOSED;
        /* A closed link reconnects on the next call, while an error goes through the wait state
           first. */
        tov3Goto(TOV3_STATE_CONNECT_AGAIN);
        break;
    case TOV3_STATE_ERROR:
        pass->up = 0;
        tov3StateDropped("RTR Connection Error, try reconnect");
        tov3Goto(TOV3_STATE_WAIT);
        enetCommData->lastRxTime = tov3Now();
        break;
    case TOV3_STATE_WAIT:
        pass->up = 0;
        tov3StateWait();
        break;
    case TOV3_STATE_SHUTDOWN:
        printf("###DBG TOV3CLNT(SHUTDOWN) we're hosed\n");
        /* Reached on the call after a connect result of -2, because that outcome does not ask for
           another pass. */
        Shutdown();
        break;
    default:
        tov3Goto(TOV3_STATE_CONNECT);
        break;
    }
}

/* Runs states until one does not ask to go on, then checks the link if it is up. A call can
   therefore go from connecting through connected to up and still report TOV3_RESULT_CONNECTED. */
int TOV3Process(uint16_t* up)
{
    TOV3_PASS pass = {TOV3_RESULT_NONE, 0, 1};
    if (enetCommData == NULL)
    {
        *up = 0;
        return TOV3_RESULT_NO_TARGET;
    }
    while (pass.again)
        tov3RunState(&pass);
    if (enetCommData->state == TOV3_STATE_UP)
    {
        int rc = MaintainTOV3Link(enetCommData);
        if (rc < 0)
        {
            printf("###DBG maintain link returned err %d\n", rc);
            /* Only the state changes here. The next call resets the client, takes the socket out
               of the read set and reports TOV3_RESULT_CLOSED once more. */
            tov3Goto(TOV3_STATE_CLOSED);
            RouterDown();
            pass.result = TOV3_RESULT_CLOSED;
            pass.up = 0;
        }
    }
    *up = pass.up;
    return pass.result;
}
