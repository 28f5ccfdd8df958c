#ifndef ROUTERINTERFACE_H
#define ROUTERINTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The panel's picture of the router and its only way to change it: per
 * destination the source on each level, the sources before the panel's
 * last take, lock and protect state and audio-shuffle state; the changed
 * and status-request bit queues; and the takes, lock operations and
 * shuffle commands turned into messages of the controller link. */

#define ROUTER_DEST_MAX 3072
#define ROUTER_LEVELS 16
#define ROUTER_SHUFFLE_BYTES 16
#define ROUTER_QUEUE_WORDS (ROUTER_DEST_MAX / 32)
#define ROUTER_UNKNOWN 0xFFFFu
#define ROUTER_SHUFFLE_PENDING_BIT 0x8000u
#define ROUTER_SHUFFLE_TIMED_OUT 4093u
#define ROUTER_SHUFFLE_UNKNOWN 0xFFu
#define ROUTER_SHUFFLE_REQUESTED 18u
#define ROUTER_SHUFFLE_HIGHEST 17u
#define ROUTER_SHUFFLE_OUT_OF_RANGE 19u
#define ROUTER_SHUFFLE_TIMEOUT_MS 2000u
#define ROUTER_STATUS_BATCH 6
#define ROUTER_STATUS_PACE_MS 100u
#define ROUTER_SALVO_MAX 128

    typedef struct
    {
        uint16_t src[ROUTER_LEVELS];
        uint16_t srcLast[ROUTER_LEVELS];
        uint32_t lockLevels;
        uint32_t lockType;
        uint16_t shuffleLevel;
        uint8_t shuffle[ROUTER_SHUFFLE_BYTES];
    } ROUTER_STATUS_DEST;

    enum protectlockfunctions
    {
        CLEAR_FUNCTION = 0,
        PROTECT_FUNCTION = 1,
        LOCK_FUNCTION = 2,
        PROTECT_CLEAR_TOGGLE = 3,
        LOCK_CLEAR_TOGGLE = 4,
        PROT_LOCK_CLEAR_TOGGLE = 5
    };

    /* Set-up and the main-loop step. */
    int ROUTER_InitCommsFromFlash(void);
    int ROUTER_ComSetup(int type, uint16_t port, const char* address);
    int ROUTER_Init(void);
    int ROUTER_Shutdown(void);
    int ROUTER_Process(void);

    /* Status received from the controller. */
    void ROUTER_RECV_RouterStatus(uint16_t destination, const uint16_t sources[ROUTER_LEVELS], uint32_t levelBits);
    void ROUTER_RECV_LockStatus(uint16_t destination, uint32_t levelBits, uint32_t lockBits);
    void ROUTER_RECV_StatusShuffle(uint16_t destination, uint16_t level, const uint8_t shuffle[ROUTER_SHUFFLE_BYTES]);

    /* Commands of the panel. */
    int ROUTER_SEND_Take(uint16_t destination, uint16_t source, uint32_t levelBits);
    int ROUTER_SEND_LockGroupButtons(int function, uint16_t destination, uint32_t levelBits);
    int ROUTER_SEND_ShuffleStatusRequest(uint16_t destination, uint16_t level);
    int ROUTER_SEND_ShuffleCommand(uint16_t destination, uint16_t level, const uint8_t shuffle[ROUTER_SHUFFLE_BYTES]);
    int ROUTER_SEND_Salvo(int salvo);
    int ROUTER_Salvo(int salvo);
    int ROUTER_PreviousSource(uint16_t destination);

    /* Queries. */
    int ROUTER_Status(uint16_t destination, uint16_t sources[ROUTER_LEVELS]);
    int ROUTER_StatusSrcLast(uint16_t destination, uint16_t sources[ROUTER_LEVELS]);
    int ROUTER_StatusLockProtect(uint16_t destination, uint32_t* locks, uint32_t* protects);
    int ROUTER_ShuffleStatusGet(uint16_t destination, uint16_t* level, uint8_t shuffle[ROUTER_SHUFFLE_BYTES]);
    uint16_t ROUTER_NodeIDGet(void);
    void ROUTER_Display(void);

    /* The bit queues. */
    void ROUTER_DestChangedBitSet(uint16_t destination);
    void ROUTER_DestChangedBitClear(uint16_t destination);
    int ROUTER_DestChangedBitGet(uint16_t destination);
    int ROUTER_ChangedTestAll(void);
    void ROUTER_ChangedClearAll(void);
    void ROUTER_StatusRequestQue(uint16_t destination);
    void ROUTER_StatusRequestQueClear(uint16_t destination);
    int ROUTER_StatusRequestQueGet(uint16_t destination);
    int ROUTER_StatusRequestQueTestAll(void);
    void ROUTER_StatusRequestQueClearAll(void);

#ifdef __cplusplus
}
#endif

#endif
