#include "panel.h"

#define PANEL_UNIQID_FIRST 10000u
#define PANEL_UNIQID_RESERVED 100u

static uint16_t panelUniQIDNext = PANEL_UNIQID_FIRST;

int PANELInit(uint16_t buttonCount)
{
    (void)buttonCount;
    return 0;
}

int PANEL_LocatePanel(int on)
{
    (void)on;
    return 0;
}

int PANELShutdown(void)
{
    return 0;
}

int PANELProcess(void)
{
    return 0;
}

int PANELButtonQue(uint16_t logicalPanel, uint16_t logicalButton, uint16_t state, uint16_t physicalKey,
                   uint16_t attributes)
{
    (void)logicalPanel;
    (void)logicalButton;
    (void)state;
    (void)physicalKey;
    (void)attributes;
    return 0;
}

int PANEL_MenuOperationHome(int type)
{
    (void)type;
    return 0;
}

uint16_t PANEL_UniQIDGet(void)
{
    uint16_t id = panelUniQIDNext;
    panelUniQIDNext++;
    if (panelUniQIDNext < PANEL_UNIQID_RESERVED)
        panelUniQIDNext = PANEL_UNIQID_FIRST;
    return id;
}
