/*
 * Keeps the panel's picture of the router: for each destination the current and previous sources,
 * the locks and one audio shuffle level. ROUTER_ComSetup chooses the connection and must come
 * before ROUTER_Init, which allocates the table and starts the link with the stored address.
 * ROUTER_Process is then called repeatedly to run the link, send queued status requests at a
 * limited pace and time out a shuffle request. Answers return through the ROUTER_RECV functions,
 * which update the table and set changed bits that callers can poll. Takes and locks sent do not
 * alter the current state; that waits for received status.
 */
#include "routerInterface.h"

#include "deviceData.h"
#include "hardwareInterface.h"
#include "panelBackgroundSystemStatus.h"
#include "panelConfig.h"
#include "router-tov3.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define ROUTER_ADDRESS_SIZE 21
#define ROUTER_NO_DESTINATION 0xFFFFu
#define ROUTER_LEVEL_MASK 0xFFFFu
/* Strips the top bit of shuffleLevel, so that a level still marked as pending compares equal to
   its plain number. */
#define ROUTER_SHUFFLE_LEVEL_MASK 0x7FFFu

/* Allocated by ROUTER_Init and freed by ROUTER_Shutdown; NULL outside that time. routerDest checks
   both the pointer and the range, so new code should get its records there. */
static ROUTER_STATUS_DEST* routerStatus;
/* One bit per destination, set when received status or a timeout alters its record. It stays set
   until one of the clear functions or ROUTER_Init resets it. */
static uint32_t destChanged[ROUTER_QUEUE_WORDS];
static uint32_t destStatusRequestQ[ROUTER_QUEUE_WORDS];
/* Every destination the panel asked about since the router interface
 * started: a key asks only when it is drawn, so a link that comes up asks
 * again for all of them. */
static uint32_t destStatusWanted[ROUTER_QUEUE_WORDS];

static int comType = ROUTER_COMTYPE_NONE;
static uint16_t nodeNumber;
static char controllerIPAddress[ROUTER_ADDRESS_SIZE];
/* Signed, so a port above 32767 is held as a negative number: 40000 becomes -25536, and the cast
   in ROUTER_Init brings 40000 back. */
static int16_t controllerIPPort;
static uint16_t routerUp;
static uint32_t activeRouterLevelBits;
/* This and the next two track a single shuffle request: whether one is waiting, for which
   destination, and since when. A newer request replaces the older one. */
static uint16_t commandTimeoutActive;
static uint16_t commandTimeoutDestination = ROUTER_NO_DESTINATION;
static uint32_t commandTimeoutStart;
static uint32_t statusBatchTime;

static uint32_t routerNow(void)
{
    uint32_t now = 0;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &now);
    return now;
}

/* Tells which connection is configured, not whether it works; the live state is in routerUp. */
static int routerLinked(void)
{
    return comType == ROUTER_COMTYPE_TOV3;
}

/* The record of a destination, or NULL for one outside the table. */
static ROUTER_STATUS_DEST* routerDest(uint16_t destination)
{
    return routerStatus != NULL && destination < ROUTER_DEST_MAX ? &routerStatus[destination] : NULL;
}

/* ---- bit queues ---- */

static void routerBitSet(uint32_t* queue, uint16_t destination)
{
    /* Destination 70 is bit 6 of word 2. A number beyond the table is ignored here and reads as 0
       in routerBitGet, so the public bit functions need no check of their own. */
    if (destination < ROUTER_DEST_MAX)
        queue[destination / 32] |= 1u << (destination % 32);
}

static void routerBitClear(uint32_t* queue, uint16_t destination)
{
    if (destination < ROUTER_DEST_MAX)
        queue[destination / 32] &= ~(1u << (destination % 32));
}

static int routerBitGet(const uint32_t* queue, uint16_t destination)
{
    return destination < ROUTER_DEST_MAX && (queue[destination / 32] & (1u << (destination % 32))) != 0;
}

static int routerAnyBit(const uint32_t* queue)
{
    for (int word = 0; word < ROUTER_QUEUE_WORDS; word++)
        if (queue[word] != 0)
            return 1;
    return 0;
}

void ROUTER_DestChangedBitSet(uint16_t destination)
{
    routerBitSet(destChanged, destination);
}
void ROUTER_DestChangedBitClear(uint16_t destination)
{
    routerBitClear(destChanged, destination);
}
int ROUTER_DestChangedBitGet(uint16_t destination)
{
    return routerBitGet(destChanged, destination);
}
int ROUTER_ChangedTestAll(void)
{
    return routerAnyBit(destChanged);
}
void ROUTER_ChangedClearAll(void)
{
    memset(destChanged, 0, sizeof destChanged);
}
/* Also records the destination in destStatusWanted, which the clear functions below leave alone.
   That lets routerLinkPass ask again after the link was lost. */
void ROUTER_StatusRequestQue(uint16_t destination)
{
    routerBitSet(destStatusRequestQ, destination);
    routerBitSet(destStatusWanted, destination);
}
void ROUTER_StatusRequestQueClear(uint16_t destination)
{
    routerBitClear(destStatusRequestQ, destination);
}
int ROUTER_StatusRequestQueGet(uint16_t destination)
{
    return routerBitGet(destStatusRequestQ, destination);
}
int ROUTER_StatusRequestQueTestAll(void)
{
    return routerAnyBit(destStatusRequestQ);
}
void ROUTER_StatusRequestQueClearAll(void)
{
    memset(destStatusRequestQ, 0, sizeof destStatusRequestQ);
}

/* ---- set-up ---- */

int ROUTER_ComSetup(int type, uint16_t port, const char* address)
{
    /* Any other type is reported to the system status as given but leaves comType at none, so the
       send functions reach no controller. Either way this only stores settings; the connection
       starts in ROUTER_Init. */
    if (type != ROUTER_COMTYPE_TOV3)
    {
        comType = ROUTER_COMTYPE_NONE;
        PnlBgrndSystemStatusRouterInterfaceSet((uint16_t)type);
        return 0;
    }
    comType = ROUTER_COMTYPE_TOV3;
    nodeNumber = PANEL_NODE_NUMBER;
    controllerIPPort = (int16_t)port;
    memset(controllerIPAddress, 0, sizeof controllerIPAddress);
    /* At most 20 characters go into the cleared 21-byte buffer, so the stored address ends in a
       zero. address must not be NULL. */
    memcpy(controllerIPAddress, address, strnlen(address, ROUTER_ADDRESS_SIZE - 1));
    PnlBgrndSystemStatusRouterInterfaceSet(ROUTER_COMTYPE_TOV3);
    PnlBgrndSystemStatusRouterLomaNodeIDSet(nodeNumber);
    PnlBgrndSystemStatusRouterControllerIPAddressSet(controllerIPAddress);
    PnlBgrndSystemStatusRouterControllerIPPortSet(port);
    return 0;
}

/* A type other than these two leaves the earlier settings untouched. */
int ROUTER_InitCommsFromFlash(void)
{
    uint16_t type = PanelConfig_GetRouterConfigType();
    if (type == ROUTER_COMTYPE_LOMA)
        ROUTER_ComSetup(ROUTER_COMTYPE_LOMA, 0, "");
    else if (type == ROUTER_COMTYPE_TOV3)
        ROUTER_ComSetup(ROUTER_COMTYPE_TOV3, PanelConfig_GetcontrollerIPPort(), PanelConfig_GetControllerIPAddress());
    return 0;
}

static void routerDestUnknown(ROUTER_STATUS_DEST* dest)
{
    /* Byte filling works because both bytes are alike: each 16-bit source becomes 0xFFFF, which
       has to match ROUTER_UNKNOWN for the tests below to see it as unknown. */
    memset(dest->src, 0xFF, sizeof dest->src);
    memset(dest->srcLast, 0xFF, sizeof dest->srcLast);
    dest->lockLevels = 0;
    dest->lockType = 0;
    dest->shuffleLevel = ROUTER_UNKNOWN;
    memset(dest->shuffle, ROUTER_SHUFFLE_UNKNOWN, sizeof dest->shuffle);
}

/* Can be called again without leaking: an existing table is reused and reset to unknown. Returns
   -1 if the allocation fails, before the queues or the link are touched. */
int ROUTER_Init(void)
{
    if (routerStatus == NULL)
        routerStatus = malloc(ROUTER_DEST_MAX * sizeof *routerStatus);
    if (routerStatus == NULL)
    {
        printf("Error allocating router Status mem\n");
        return -1;
    }
    for (int destination = 0; destination < ROUTER_DEST_MAX; destination++)
        routerDestUnknown(&routerStatus[destination]);
    ROUTER_ChangedClearAll();
    ROUTER_StatusRequestQueClearAll();
    memset(destStatusWanted, 0, sizeof destStatusWanted);
    commandTimeoutActive = 0;
    commandTimeoutDestination = ROUTER_NO_DESTINATION;
    TOV3Init(0, controllerIPAddress, (uint16_t)controllerIPPort);
    /* Read once here, so the menu data must be ready by now, and a later change of the active
       levels takes effect only at the next ROUTER_Init. */
    activeRouterLevelBits = MenuDataActiveLevelGet();
    routerUp = 0;
    PnlBgrndSystemStatusRouterLevelsSet(activeRouterLevelBits);
    PnlBgrndSystemStatusRouterActiveSet(0);
    printf("###DBG ROUTER INIT actlvls %x NODE ID %d\n", activeRouterLevelBits, nodeNumber);
    return 0;
}

int ROUTER_Shutdown(void)
{
    free(routerStatus);
    /* With the pointer NULL, routerDest finds no record, so late status is dropped and the queries
       report unknown. */
    routerStatus = NULL;
    if (routerLinked())
        TOV3Shutdown(0);
    routerUp = 0;
    return 0;
}

/* ---- the pass ---- */

static void routerLinkPass(void)
{
    /* The pass acts only on a change between up and down, so the console line and the system
       status are written once per change. */
    uint16_t up = 0;
    uint16_t next = TOV3Process(&up) != 0 ? up : routerUp;
    if (next == routerUp)
        return;
    printf("Router is %s\n", next ? "UP" : "DOWN");
    PnlBgrndSystemStatusRouterActiveSet(next);
    routerUp = next;
    if (routerUp)
    {
        /* Status sent while the link was down has been missed, so the wanted destinations are
           queued again, on top of those still waiting. */
        for (int word = 0; word < ROUTER_QUEUE_WORDS; word++)
            destStatusRequestQ[word] |= destStatusWanted[word];
    }
}

/* Asks for the status of at most six queued destinations per 100 ms; 1
 * while work remains. While the link is down the requests wait for it. */
static int RouterDoStatusRequests(void)
{
    /* With seven requests waiting, the first batch sends six and returns 1; after the pause the
       seventh goes out and the result is 0. A full batch that happens to empty the queue also
       returns 1, which costs the caller one idle pass. */
    uint32_t now = routerNow();
    int count = 0;
    if (routerLinked() && !routerUp)
        return 0;
    if (ElapsedTime24(now, statusBatchTime) < ROUTER_STATUS_PACE_MS)
        return 1;
    statusBatchTime = now;
    for (int word = 0; word < ROUTER_QUEUE_WORDS && count < ROUTER_STATUS_BATCH; word++)
    {
        while (destStatusRequestQ[word] != 0 && count < ROUTER_STATUS_BATCH)
        {
            /* The lowest set bit gives the destination: 0x40 in word 2 is 2 * 32 + 6 = 70.
               __builtin_ctz has no defined result for zero, which the loop condition rules out. */
            uint16_t destination = (uint16_t)(word * 32 + __builtin_ctz(destStatusRequestQ[word]));
            if (routerLinked())
            {
                TOV3CommandSendStatusRequest(destination);
                TOV3CommandSendStatusRequestLock(destination, 1);
            }
            /* The bit has to go before the next turn, or the loop would pick the same destination
               again. Without a configured link the request is dropped unsent. */
            ROUTER_StatusRequestQueClear(destination);
            count++;
        }
    }
    return count == ROUTER_STATUS_BATCH;
}

/* Gives up on a shuffle request that got no answer in time. The changed bit is set along with the
   timed-out mark so that a poller notices it. */
static void routerShuffleTimeout(void)
{
    if (!commandTimeoutActive || commandTimeoutDestination == ROUTER_NO_DESTINATION ||
        ElapsedTime24(routerNow(), commandTimeoutStart) <= ROUTER_SHUFFLE_TIMEOUT_MS)
        return;
    printf("###DBG SHFL-REQ TIMEOUT\n");
    ROUTER_STATUS_DEST* dest = routerDest(commandTimeoutDestination);
    if (dest != NULL)
    {
        dest->shuffleLevel = ROUTER_SHUFFLE_TIMED_OUT;
        ROUTER_DestChangedBitSet(commandTimeoutDestination);
    }
    commandTimeoutActive = 0;
    commandTimeoutDestination = ROUTER_NO_DESTINATION;
}

/* The link pass comes first so that requests queued again when the link comes up can go out in the
   same call. A result of 1 means there may be more status requests to work off. */
int ROUTER_Process(void)
{
    int result = 0;
    if (routerLinked())
        routerLinkPass();
    if (ROUTER_StatusRequestQueTestAll())
        result = RouterDoStatusRequests();
    routerShuffleTimeout();
    return result;
}

/* ---- received status ---- */

void ROUTER_RECV_RouterStatus(uint16_t destination, const uint16_t sources[ROUTER_LEVELS], uint32_t levelBits)
{
    ROUTER_STATUS_DEST* dest = routerDest(destination);
    int changed = 0;
    if (dest == NULL)
        return;
    for (int level = 0; level < ROUTER_LEVELS; level++)
    {
        /* Levels outside levelBits keep their source, and a source equal to the stored one does
           not count as a change, so repeated status sets no changed bit. srcLast is left to
           ROUTER_SEND_Take. */
        if ((levelBits & (1u << level)) && dest->src[level] != sources[level])
        {
            dest->src[level] = sources[level];
            changed = 1;
        }
    }
    if (changed)
        ROUTER_DestChangedBitSet(destination);
}

void ROUTER_RECV_LockStatus(uint16_t destination, uint32_t levelBits, uint32_t lockBits)
{
    ROUTER_STATUS_DEST* dest = routerDest(destination);
    if (dest == NULL)
        return;
    uint32_t lockLevels = levelBits & ROUTER_LEVEL_MASK;
    /* Stored inverted, so a set bit means protected. levelBits 0x3 with lockBits 0x1 gives
       lockLevels 0x3 and lockType 0xFFFE: level 0 is locked and level 1 protected. Bits of
       lockType outside lockLevels carry no meaning. */
    uint32_t lockType = ~lockBits & ROUTER_LEVEL_MASK;
    /* Compared before the new values are stored, since afterwards no difference could be seen. */
    if (dest->lockLevels != lockLevels || dest->lockType != lockType)
        ROUTER_DestChangedBitSet(destination);
    dest->lockLevels = lockLevels;
    dest->lockType = lockType;
}

/* A record has room for the shuffle of one level, so only an answer for the level it holds is
   accepted. An answer for another level is dropped and does not stop the timeout. */
void ROUTER_RECV_StatusShuffle(uint16_t destination, uint16_t level, const uint8_t shuffle[ROUTER_SHUFFLE_BYTES])
{
    ROUTER_STATUS_DEST* dest = routerDest(destination);
    if (dest == NULL)
        return;
    uint16_t heldLevel = dest->shuffleLevel & ROUTER_SHUFFLE_LEVEL_MASK;
    if (commandTimeoutDestination == destination && heldLevel == level)
    {
        commandTimeoutActive = 0;
        commandTimeoutDestination = ROUTER_NO_DESTINATION;
    }
    if (heldLevel != level)
        return;
    if (memcmp(dest->shuffle, shuffle, ROUTER_SHUFFLE_BYTES) != 0)
        ROUTER_DestChangedBitSet(destination);
    /* Storing the bare level removes the pending mark, which is how a reader can tell an answer
       from a request still open. */
    dest->shuffleLevel = level;
    for (int i = 0; i < ROUTER_SHUFFLE_BYTES; i++)
        dest->shuffle[i] = shuffle[i] > ROUTER_SHUFFLE_HIGHEST ? ROUTER_SHUFFLE_OUT_OF_RANGE : shuffle[i];
}

/* ---- commands ---- */

static uint32_t routerDeviceLevels(int (*lookup)(uint16_t, uint32_t*), uint16_t device)
{
    uint32_t levels = 0;
    /* A lookup result of zero or less counts as no levels, which makes ROUTER_SEND_Take refuse the
       device. */
    return lookup(device, &levels) > 0 ? levels : 0;
}

/* levelBits of 0 stands for all active levels. The mask is then narrowed by source and
   destination: active 0xF, source 0x7 and destination 0x3 leave 0x3. Returns 0 when no level is
   left, otherwise 1, which does not confirm that a message went out. */
int ROUTER_SEND_Take(uint16_t destination, uint16_t source, uint32_t levelBits)
{
    uint32_t levels = levelBits != 0 ? levelBits & activeRouterLevelBits : activeRouterLevelBits;
    levels &= routerDeviceLevels(MenuDataGetLevelsForSource, source);
    levels &= routerDeviceLevels(MenuDataGetLevelsForDest, destination);
    if (levels == 0)
        return 0;
    ROUTER_STATUS_DEST* dest = routerDest(destination);
    /* Saves the present sources for ROUTER_PreviousSource, and only on the levels being switched.
       A destination outside the table has nothing to save, but its take is still sent. */
    for (int level = 0; dest != NULL && level < ROUTER_LEVELS; level++)
        if (levels & (1u << level))
            dest->srcLast[level] = dest->src[level];
    printf("###DBG RTR sendTake s %d d %d lvl %4x\n", source, destination, levels);
    if (routerLinked())
        TOV3CommandSendTake(source, destination, levels);
    return 1;
}

/* Levels that share a previous source go out in one take. With 5, 5, 7, 5 on levels 0 to 3 and the
   rest unknown, it asks for source 5 with mask 0xB and then source 7 with mask 0x4. Levels without
   a known previous source are skipped. */
int ROUTER_PreviousSource(uint16_t destination)
{
    uint16_t last[ROUTER_LEVELS];
    uint32_t handled = 0;
    /* A copy is needed, because ROUTER_SEND_Take overwrites srcLast in the table while the loop
       below is still running. */
    if (ROUTER_StatusSrcLast(destination, last) != 0)
        return -1;
    for (int level = 0; level < ROUTER_LEVELS; level++)
    {
        if ((handled & (1u << level)) || last[level] == ROUTER_UNKNOWN)
            continue;
        uint32_t levels = 0;
        for (int other = level; other < ROUTER_LEVELS; other++)
            if (!(handled & (1u << other)) && last[other] == last[level])
                levels |= 1u << other;
        handled |= levels;
        ROUTER_SEND_Take(destination, last[level], levels);
    }
    return 0;
}

/* The lock type to send for a lock function: 0 clear, 1 protect, 2 lock;
 * -1 for an unknown function. */
static int routerLockOperation(int function, uint32_t lockSet)
{
    switch (function)
    {
    case CLEAR_FUNCTION:
        return 0;
    case PROTECT_FUNCTION:
        return 1;
    case LOCK_FUNCTION:
        return 2;
    case PROTECT_CLEAR_TOGGLE:
    case PROT_LOCK_CLEAR_TOGGLE:
        /* A toggle clears as soon as one of the requested levels is locked or protected. With
           levels 0x3 requested and only level 1 held, lockSet is 0x2 and the clear goes out for
           both levels. */
        return lockSet ? 0 : 1;
    case LOCK_CLEAR_TOGGLE:
        return lockSet ? 0 : 2;
    default:
        return -1;
    }
}

/* Decides from the stored lock state and sends at most one message. Every path returns 0, whether
   or not something was sent. */
int ROUTER_SEND_LockGroupButtons(int function, uint16_t destination, uint32_t levelBits)
{
    if (destination == ROUTER_NO_DESTINATION)
        return 0;
    const ROUTER_STATUS_DEST* dest = routerDest(destination);
    uint32_t lockSet = dest != NULL ? levelBits & dest->lockLevels : 0;
    /* Worked out for the console line only; the choice of operation depends on lockSet. */
    uint32_t protLevels = dest != NULL ? levelBits & dest->lockType : 0;
    printf("handleLock function %d dest %d levels 0x%x\n", function, destination, levelBits);
    printf("lockSet 0x%x, ProtLevels 0x%x\n", lockSet, protLevels);
    int operation = routerLockOperation(function, lockSet);
    if (operation < 0 || !routerLinked())
        return 0;
    if (operation == 0)
        TOV3CommandSendLockClear(0, destination, levelBits);
    else
        TOV3CommandSendLock((uint32_t)operation, destination, levelBits);
    return 0;
}

/* Returns -1 for a bad destination and -2 for a bad level, which the send functions pass on. The
   level limit also keeps the shift in the shuffle builders within range. */
static int routerShuffleCheck(uint16_t destination, uint16_t level)
{
    if (destination >= ROUTER_DEST_MAX)
        return -1;
    return level >= ROUTER_LEVELS ? -2 : 0;
}

/* Marks the destination's shuffle level as requested; an earlier pending
 * request keeps only its pending mark. */
static void routerShuffleMark(uint16_t destination, uint16_t level)
{
    ROUTER_STATUS_DEST* pending = routerDest(commandTimeoutDestination);
    ROUTER_STATUS_DEST* dest = routerDest(destination);
    /* Done before the new mark is written, because both pointers may be the same record, and then
       the new level has to win. */
    if (pending != NULL)
        pending->shuffleLevel &= ROUTER_SHUFFLE_PENDING_BIT;
    if (dest == NULL)
        return;
    dest->shuffleLevel = level | ROUTER_SHUFFLE_PENDING_BIT;
    /* Replaces the old level's bytes, so they cannot be taken for the new level's shuffle while
       the answer is awaited. */
    memset(dest->shuffle, ROUTER_SHUFFLE_REQUESTED, sizeof dest->shuffle);
}

/* Starts the wait after the sends. Overwriting the destination ends the timeout of an earlier
   request. */
static void routerShufflePending(uint16_t destination)
{
    commandTimeoutActive = 1;
    commandTimeoutDestination = destination;
    commandTimeoutStart = routerNow();
}

/* The request is marked and timed even without a configured link, so the caller then sees a
   timeout rather than an endless wait. */
int ROUTER_SEND_ShuffleStatusRequest(uint16_t destination, uint16_t level)
{
    int check = routerShuffleCheck(destination, level);
    if (check != 0)
        return check;
    routerShuffleMark(destination, level);
    if (routerLinked())
        TOV3CommandSendAudioShuffleStatusRequest(destination, level);
    routerShufflePending(destination);
    return 0;
}

/* The command does not enter the given bytes in the table; the status request sent after it
   fetches what the controller holds. Asked in the other order, the answer could still show the old
   setting. */
int ROUTER_SEND_ShuffleCommand(uint16_t destination, uint16_t level, const uint8_t shuffle[ROUTER_SHUFFLE_BYTES])
{
    int check = routerShuffleCheck(destination, level);
    if (check != 0)
        return check;
    routerShuffleMark(destination, level);
    if (routerLinked())
    {
        TOV3CommandSendAudioShuffle(destination, level, shuffle);
        TOV3CommandSendAudioShuffleStatusRequest(destination, level);
    }
    routerShufflePending(destination);
    return 0;
}

/* Salvos are fired by the controller itself; the panel only checks the
 * number. */
int ROUTER_SEND_Salvo(int salvo)
{
    if (salvo < ROUTER_SALVO_MAX)
        return 1;
    printf("Salvo # %d out of range\n", salvo);
    return 0;
}

int ROUTER_Salvo(int salvo)
{
    return ROUTER_SEND_Salvo(salvo);
}

/* ---- queries ---- */

static int routerSources(const uint16_t* from, uint16_t sources[ROUTER_LEVELS])
{
    /* The output is filled in this case too, so a caller that ignores the -1 still reads unknown
       sources. The size is spelled out because sizeof on the array parameter would give the size
       of a pointer. */
    if (from == NULL)
    {
        memset(sources, 0xFF, ROUTER_LEVELS * sizeof sources[0]);
        return -1;
    }
    memcpy(sources, from, ROUTER_LEVELS * sizeof sources[0]);
    return 0;
}

int ROUTER_Status(uint16_t destination, uint16_t sources[ROUTER_LEVELS])
{
    const ROUTER_STATUS_DEST* dest = routerDest(destination);
    return routerSources(dest != NULL ? dest->src : NULL, sources);
}

int ROUTER_StatusSrcLast(uint16_t destination, uint16_t sources[ROUTER_LEVELS])
{
    const ROUTER_STATUS_DEST* dest = routerDest(destination);
    return routerSources(dest != NULL ? dest->srcLast : NULL, sources);
}

/* Resolves the inverted lockType, so a level is reported as locked or as protected but not as
   both, and as neither while it is outside lockLevels. */
int ROUTER_StatusLockProtect(uint16_t destination, uint32_t* locks, uint32_t* protects)
{
    const ROUTER_STATUS_DEST* dest = routerDest(destination);
    *locks = dest != NULL ? dest->lockLevels & ~dest->lockType : 0;
    *protects = dest != NULL ? dest->lockLevels & dest->lockType : 0;
    return dest != NULL ? 0 : -1;
}

/* The level may still carry the pending bit or be the unknown or timed-out mark, so it must be
   tested before use as a number. For a destination outside the table only level is written;
   shuffle keeps its old contents. */
int ROUTER_ShuffleStatusGet(uint16_t destination, uint16_t* level, uint8_t shuffle[ROUTER_SHUFFLE_BYTES])
{
    const ROUTER_STATUS_DEST* dest = routerDest(destination);
    if (dest == NULL)
    {
        *level = ROUTER_UNKNOWN;
        return -1;
    }
    *level = dest->shuffleLevel;
    memcpy(shuffle, dest->shuffle, ROUTER_SHUFFLE_BYTES);
    return 0;
}

/* 0 until ROUTER_ComSetup has selected the TOV3 connection. */
uint16_t ROUTER_NodeIDGet(void)
{
    return nodeNumber;
}

/* Looks at the current sources only, so a destination known just by its lock state is not
   displayed. */
static int routerAnyKnown(const ROUTER_STATUS_DEST* dest)
{
    for (int level = 0; level < ROUTER_LEVELS; level++)
        if (dest->src[level] != ROUTER_UNKNOWN)
            return 1;
    return 0;
}

/* Prints three rows: current sources, lock state, previous sources. Column l1 of the heading is
   level 0. The second row reads --- for free, lok for locked and prt for protected. */
static void routerDisplayDest(int destination, const ROUTER_STATUS_DEST* dest)
{
    printf("%4d   ", destination);
    for (int level = 0; level < ROUTER_LEVELS; level++)
        dest->src[level] == ROUTER_UNKNOWN ? printf(" n/u") : printf(" %3d", dest->src[level]);
    printf("\n       ");
    for (int level = 0; level < ROUTER_LEVELS; level++)
    {
        uint32_t bit = 1u << level;
        printf("%s", !(dest->lockLevels & bit) ? " ---" : (dest->lockType & bit) ? " prt" : " lok");
    }
    printf("\n       ");
    for (int level = 0; level < ROUTER_LEVELS; level++)
        dest->srcLast[level] == ROUTER_UNKNOWN ? printf(" ===") : printf(" %3d", dest->srcLast[level]);
    printf("\n");
}

void ROUTER_Display(void)
{
    printf("dest      l1  l2  l3  l4  l5  l6  l7  l8  l9  l10 l11 l12 l13 l14 l15 l16\n");
    /* The pointer test makes this usable before ROUTER_Init and after ROUTER_Shutdown, when only
       the heading is printed. */
    for (int destination = 0; routerStatus != NULL && destination < ROUTER_DEST_MAX; destination++)
        if (routerAnyKnown(&routerStatus[destination]))
            routerDisplayDest(destination, &routerStatus[destination]);
}
