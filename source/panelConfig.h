/*
 * Declares the calls that load, read, change, export and import the top settings. Load first with
 * PanelConfig_ReadDataStructure; after that getters and setters share the record behind
 * configDataPtr. A setter with writeThrough 0 changes memory only, and a later one with a nonzero
 * flag stores all changes together. An import replaces the whole record, not just the values named
 * in the text.
 */
#ifndef PANEL_CONFIG_H
#define PANEL_CONFIG_H

/* The panel's top settings: one record per program, loaded (and repaired)
 * from the top-settings file, read through clamping getters and changed
 * through setters that can write the whole file at once. */

#include "flashFile.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The values are stored in the settings and index the table of type names. ROUTER_COMTYPE_MAX
       is the number of types and not a type itself, so a new type goes before it and needs a name
       in that table. */
    enum routerComTypes
    {
        ROUTER_COMTYPE_NONE = 0,
        ROUTER_COMTYPE_LOMA = 1,
        ROUTER_COMTYPE_ENET = 2,
        ROUTER_COMTYPE_TOV3 = 3,
        ROUTER_COMTYPE_MAX = 4
    };

/* Becomes part of the panel identity, printed with at least three digits. */
#define PANEL_NODE_NUMBER 220
/* Used when a load finds the router part's mark missing; a new record starts with an all-zero
   address instead. */
#define PANEL_DEFAULT_CONTROLLER_IP "192.168.5.230"
#define PANEL_DEFAULT_CONTROLLER_PORT 5001

    extern FLASH_STRUCT_TOP* configDataPtr;

    int writeConfigToFlash(int where);
    int PanelConfig_ReadDataStructure(void);
    void PanelConfig_InitDataStructure(FLASH_STRUCT_TOP* record);
    /* The caller's array must hold PANEL_LOMA_ID_WIDTH + 1 characters, as the last one is set to
       null. */
    void PanelConfig_FormatIdentity(char lomaId[PANEL_LOMA_ID_WIDTH + 1], const char* modelText);
    int PanelConfig_FileWrite(const char* fileName);
    /* A NULL fileName prints the record to the console. */
    int PanelConfig_FileOutput(const char* fileName, const FLASH_STRUCT_TOP* record);
    int PanelConfig_FileReadAndProgram(const char* fileName);

    uint32_t PanelConfig_GetDataPresent(void);
    uint32_t PanelConfig_GetMiscDataPresent(void);
    uint32_t PanelConfig_GetRouterComDataPresent(void);
    uint16_t PanelConfig_GetVersionFlashTop(void);
    /* The text getters return pointers into the shared record. Copy the text if it has to outlast
       a later change. */
    const char* PanelConfig_GetPanelLomaID(void);
    const char* PanelConfig_GetPanelNameText(void);
    const char* PanelConfig_GetPanelModelText(void);
    uint16_t PanelConfig_GetRouterConfigType(void);
    const char* PanelConfig_GetRouterConfigTypeText(void);
    const char* PanelConfig_GetControllerIPAddress(void);
    uint16_t PanelConfig_GetcontrollerIPPort(void);
    uint32_t PanelConfig_GetDestinationClearMode(void);
    uint32_t PanelConfig_GetFrontPanelType(void);
    uint32_t PanelConfig_GetBPSLevelResetMask(void);
    uint32_t PanelConfig_GetDestNameLocationMode(void);
    uint32_t PanelConfig_GetFrontPanelContrast(void);
    uint32_t PanelConfig_GetFrontPanelIntensity(void);
    /* 0 stands for a stored time outside 10 to 900 as well as for a stored 0. */
    uint32_t PanelConfig_GetMenuAutoTimeoutTimer(void);
    uint32_t PanelConfig_GetMenuAutoTimeoutAction(void);
    uint32_t PanelConfig_GetKELCustom(void);
    int PanelConfig_TestBPSLevelResetMask(uint32_t bits);
    int PanelConfig_TestDestNameLocationMode(uint32_t value);

    /* The setters return 0 when no write was asked for, otherwise the result of the write. */
    int PanelConfig_SetDataPresent(uint16_t writeThrough);
    int PanelConfig_SetMiscDataPresent(uint16_t writeThrough);
    int PanelConfig_SetRouterComDataPresent(uint16_t writeThrough);
    int PanelConfig_SetPanelLomaID(const char* lomaId, uint16_t writeThrough);
    int PanelConfig_SetRouterConfigType(int16_t type, uint16_t writeThrough);
    int PanelConfig_SetVersionFlashTop(uint16_t version, uint16_t writeThrough);
    int PanelConfig_SetControllerIPAddress(const char* address, uint16_t writeThrough);
    int PanelConfig_SetPanelModelText(const char* text, uint16_t writeThrough);
    int PanelConfig_SetPanelNameText(const char* text, uint16_t writeThrough);
    /* Takes the port signed, while its getter returns it unsigned. */
    int PanelConfig_SetControllerIPPort(int16_t port, uint16_t writeThrough);
    int PanelConfig_SetDestinationClearMode(uint32_t mode, uint16_t writeThrough);
    int PanelConfig_SetFrontPanelType(uint32_t type, uint16_t writeThrough);
    int PanelConfig_SetBPSLevelResetMask(uint32_t mask, uint16_t writeThrough);
    int PanelConfig_SetDestNameLocationMode(uint32_t mode, uint16_t writeThrough);
    int PanelConfig_SetFrontPanelContrast(uint32_t value, uint16_t writeThrough);
    int PanelConfig_SetFrontPanelIntensity(uint32_t value, uint16_t writeThrough);
    int PanelConfig_SetMenuAutoTimeoutTimer(uint32_t seconds, uint16_t writeThrough);
    int PanelConfig_SetMenuAutoTimeoutAction(uint32_t action, uint16_t writeThrough);
    int PanelConfig_SetKELCustom(uint32_t value, uint16_t writeThrough);

#ifdef __cplusplus
}
#endif

#endif
