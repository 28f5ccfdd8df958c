#ifndef CAN_NETWORK_H
#define CAN_NETWORK_H

#include <stdint.h>

#include "tcpClient.h"

#ifdef __cplusplus
extern "C"
{
#endif

    /* The front-panel bus server: 8 client slots on TCP port 48963; every
 * record for the front panel goes to all of them. */

#define CANNET_MAX_CLIENTS 8
#define CANNET_SERVER_PORT 48963
#define CANNET_BUFFER_SIZE 2000
#define CANNET_MAX_ACCEPTS_PER_PASS 15
#define CANNET_PING_IDLE_MS 15000u
#define CANNET_NAME_SIZE 50

    typedef struct
    {
        int16_t active;
        int index;
        TCP_CLIENT_ENET_COMM* enetCommPtr;
        char name[CANNET_NAME_SIZE];
        int16_t state;
        uint32_t connectTime;
        uint32_t lastRxTime;
    } CANNET_CLIENT_DATA;

    int CANNET_Init(void);
    int CANNET_Process(void);
    int CANNET_DataSend(int clientIndex, const uint8_t* data, int32_t length, int verbose);
    int CANNET_DataSendMessageClient(CANNET_CLIENT_DATA* client, const uint8_t* data, int32_t length, int verbose);
    int CANNET_ClientAdd(const TCP_CLIENT_ENET_COMM* accepted);
    int CANNET_ClientRemove(CANNET_CLIENT_DATA* client);
    int CANNET_ProcessNewConnections(void);
    int CANNET_ProcessClients(void);
    void CANNET_Shutdown(void);
    void CANNET_DisplayClients(void);
    void LogFcn(const char* text);

    /* The slot table, for inspection; NULL before CANNET_Init. */
    CANNET_CLIENT_DATA* CANNET_ClientsGet(void);

#ifdef __cplusplus
}
#endif

#endif
