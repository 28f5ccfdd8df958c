#ifndef ZEBQJ_PANELHANDLER_H
#define ZEBQJ_PANELHANDLER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Panel-level handling of the front panel: key and module messages, the
 * key-to-function map per panel size, text straight onto keys and the
 * front-panel message line. */

#define ZEBQJ_QJ32_BUTTON_COUNT 38
#define ZEBQJ_QJ80_BUTTON_COUNT 80

    enum
    {
        ZEBQJ_FP_TYPE_NONE = 0,
        ZEBQJ_FP_TYPE_QJ32 = 1,
        ZEBQJ_FP_TYPE_QJ80 = 2,
        ZEBQJ_FP_TYPE_QJ16 = 3
    };

    extern const uint8_t XTABLE_CanIntensity[5];
    extern const uint8_t XTABLE_CanContrast[5];

    void HandleButtonPressCommands(void);
    void HandleMaintCommands(void);
    uint16_t PhysicalButtonCountGet(void);
    void SendButtonMapZEBQJ(uint16_t moduleID, uint16_t type);
    void SendBtnTextDirect(uint16_t key, const char* text, uint16_t length, uint16_t colorNumber, uint16_t layer,
                           uint16_t blink);
    int ZEBQJ_CANFrontPanelMsg(const char* text, uint16_t colorNumber, uint16_t blink);

#ifdef __cplusplus
}
#endif

#endif
