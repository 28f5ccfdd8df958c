#ifndef PANEL_BACKGROUND_NETWORK_CONFIGURATION_H
#define PANEL_BACKGROUND_NETWORK_CONFIGURATION_H

/* The keypad menu that edits the panel's address, mask and gateway and the
 * controller's address and port. SAVE hands the panel's own values to the
 * chassis program and the controller's to the top settings; leaving with
 * BACK after a chassis change resets the panel. */

#include "panel.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#define NETCONFIG_ITEM_COUNT 5
#define NETCONFIG_TEXT_SIZE 21
#define NETCONFIG_QUAD_LENGTH 15
#define NETCONFIG_PORT_LENGTH 4
/* Where a test or an installation points the chassis program. */
#define NETCONFIG_CHASSIS_ENV "ZEBQJ_CHASSIS_PROGRAM"
#define NETCONFIG_CHASSIS_DEFAULT "/bin/chassis"

    enum networkConfigurationButtonIDs
    {
        PANEL_BACKGROUND_BTN_NETCONFIG_PANEL_IP = 0,
        PANEL_BACKGROUND_BTN_NETCONFIG_PANEL_MASK = 1,
        PANEL_BACKGROUND_BTN_NETCONFIG_GATEWAY = 2,
        PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_IP = 3,
        PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_PORT = 4,
        PANEL_BACKGROUND_BTN_NETCONFIG_KEYPAD_0 = 5,
        PANEL_BACKGROUND_BTN_NETCONFIG_KEYPAD_9 = 14,
        PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_LEFT = 15,
        PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_RIGHT = 16,
        PANEL_BACKGROUND_BTN_NETCONFIG_CANCEL = 17,
        PANEL_BACKGROUND_BTN_NETCONFIG_SAVE = 18,
        PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_1 = 19,
        PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_4 = 22
    };

    typedef struct
    {
        uint16_t changed;
        char text[NETCONFIG_TEXT_SIZE];
        uint16_t len;
    } NETWORK_CONFIG_ENTRY_ELEMENT;

    typedef struct
    {
        NETWORK_CONFIG_ENTRY_ELEMENT items[NETCONFIG_ITEM_COUNT];
        uint16_t itemIdx;
        uint16_t textIdx;
        uint16_t resetNeeded;
    } NETOWRK_CONFIG_DATA_STRUCT;

    /* Reads the chassis program's path once, at start-up. */
    void PnlBgrndNetworkConfigurationStartup(void);
    const char* PnlBgrndNetworkConfigurationChassisProgram(void);
    int PnlBgrndNetworkConfigurationInit(void);
    NETOWRK_CONFIG_DATA_STRUCT* PnlBgrndNetworkConfigurationPtrGet(void);
    int PnlBgrndNetworkConfigurationChangedCheck(int entry);
    int PnlBgrndNetworkConfigurationCheckReset(void);
    int PnlBgrndNetworkConfigurationProcessAction(uint16_t key, uint16_t state);
    int16_t PnlBgrndNetworkConfiguration(PPROC_CONTROL_DATA_STRUCT* controls);
    int PANELFUNCTIONStatusNetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
    int DoCommand(const char* commandLine);

#ifdef __cplusplus
}
#endif

#endif
