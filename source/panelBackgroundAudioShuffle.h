#ifndef PANEL_BACKGROUND_AUDIO_SHUFFLE_H
#define PANEL_BACKGROUND_AUDIO_SHUFFLE_H

/* The audio shuffle of one destination on one router level: which of the
 * embedded inputs feeds each of its 16 embedded channels. The operator
 * edits it with level-select, channel and source keys; TAKE sends it,
 * CLEAR re-reads it from the router, BACK and HOME forget it. */

#include "panel.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#define AUDSHFL_CHANNELS 16
#define AUDSHFL_XPOINT_COUNT 20

    enum audioShuffleXpointType
    {
        AUDSHFL_XPOINT_SRC_1 = 0,
        AUDSHFL_XPOINT_SRC_16 = 15,
        AUDSHFL_XPOINT_SILENT = 16,
        AUDSHFL_XPOINT_OFF = 17,
        AUDSHFL_XPOINT_PENDING = 18,
        AUDSHFL_XPOINT_UNKNOWN = 19
    };

    enum audioShuffleInitBits
    {
        AUDSHFL_INIT_CODES = 1,
        AUDSHFL_INIT_CHANNEL = 2,
        AUDSHFL_INIT_LEVEL = 4,
        AUDSHFL_INIT_PENDING = 8,
        AUDSHFL_INIT_DESTINATION = 16,
        AUDSHFL_INIT_ALL = 255
    };

    enum audioShuffleTakeOperations
    {
        AUDSHFL_TAKE_PENDING_SET = 0,
        AUDSHFL_TAKE_PENDING_GET = 1,
        AUDSHFL_TAKE_SEND = 2,
        AUDSHFL_TAKE_ABANDON = 3
    };

    /* The edit as the status handlers and tests see it. */
    typedef struct
    {
        uint8_t shuffleDataInProc[AUDSHFL_CHANNELS];
        uint8_t shuffleDataStatus[AUDSHFL_CHANNELS];
        uint16_t embeddedLevelInProc;
        uint16_t routerLevelInProc;
        uint16_t routerDestInProc;
        uint16_t presetPending;
        uint16_t shuffleStatusRequestInProcess;
    } AUDIO_SHUFFLE_DATA;

    const AUDIO_SHUFFLE_DATA* PnlBgrndAudioShuffleDataGet(void);
    void PnlBgrndAudioShuffleDataInit(uint16_t mask);
    int PnlBgrndAudioShuffleTakeControl(int operation, int value);
    int PnlBgrndAudioShuffleRouterStatusUpdate(uint16_t destination, uint16_t level);
    int16_t PnlBgrndAudioShuffle(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndAudioShuffleLevelStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PnlBgrndAudioShuffleSourceStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int PnlBgrndAudioShuffleRouterLevelSelectStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                                                    uint16_t panelNumber);

#ifdef __cplusplus
}
#endif

#endif
