#include "panelBackgroundNetworkConfiguration.h"

#include "panelBackgroundPattern.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "reprogram.h"
#include "zebqj-panelHandler.h"
#include "zebqj.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define NETCONFIG_PATH_SIZE 256
#define NETCONFIG_COMMAND_SIZE (NETCONFIG_PATH_SIZE + 32)
#define NETCONFIG_DISPLAY_CHARS 4
#define NETCONFIG_TEXT_LENGTH 8
#define NETCONFIG_FONT_MAX 7u
#define NETCONFIG_RESET_COLOR 20
#define NETCONFIG_RESET_WAIT_US 2000000u
#define NETCONFIG_STATUS_COLOR_TYPE 9
#define NETCONFIG_QUADS 3

static NETOWRK_CONFIG_DATA_STRUCT netConfigDataMaster;
static NETOWRK_CONFIG_DATA_STRUCT netConfigDataWork;
static char netConfigChassisProgram[NETCONFIG_PATH_SIZE] = NETCONFIG_CHASSIS_DEFAULT;
static const char netConfigBlank[] = "        ";
/* The chassis option of the panel's own entries, in entry order. */
static const char* const netConfigChassisOptions[NETCONFIG_QUADS] = {"-ip1", "-mask1", "-gw1"};

void PnlBgrndNetworkConfigurationStartup(void)
{
    const char* configured = getenv(NETCONFIG_CHASSIS_ENV);
    snprintf(netConfigChassisProgram, sizeof netConfigChassisProgram, "%s", NETCONFIG_CHASSIS_DEFAULT);
    if (configured == NULL || configured[0] == 0)
        return;
    /* The command line is split at blanks, so a path with one cannot run. */
    if (strchr(configured, ' ') != NULL || strlen(configured) >= sizeof netConfigChassisProgram)
    {
        printf("chassis program [%s] refused, using %s\n", configured, NETCONFIG_CHASSIS_DEFAULT);
        return;
    }
    snprintf(netConfigChassisProgram, sizeof netConfigChassisProgram, "%s", configured);
}

const char* PnlBgrndNetworkConfigurationChassisProgram(void)
{
    return netConfigChassisProgram;
}

NETOWRK_CONFIG_DATA_STRUCT* PnlBgrndNetworkConfigurationPtrGet(void)
{
    return &netConfigDataWork;
}

static int NetConfigIsQuad(uint16_t entry)
{
    return entry <= PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_IP;
}

static void NetConfigEntrySet(NETWORK_CONFIG_ENTRY_ELEMENT* entry, const char* text, uint16_t length)
{
    memset(entry, 0, sizeof *entry);
    snprintf(entry->text, sizeof entry->text, "%.*s", (int)length, text);
    entry->len = length;
}

/* The controller's address in the fixed three-digit form that the cursor
 * rules expect; an address of another form is shown as stored. */
static void NetConfigControllerAddressLoad(NETWORK_CONFIG_ENTRY_ELEMENT* entry)
{
    const char* stored = PanelConfig_GetControllerIPAddress();
    unsigned parts[4];
    char padded[NETCONFIG_TEXT_SIZE];
    if (stored != NULL && sscanf(stored, "%3u.%3u.%3u.%3u", &parts[0], &parts[1], &parts[2], &parts[3]) == 4)
    {
        snprintf(padded, sizeof padded, "%03u.%03u.%03u.%03u", parts[0], parts[1], parts[2], parts[3]);
        NetConfigEntrySet(entry, padded, NETCONFIG_QUAD_LENGTH);
    }
    else
    {
        NetConfigEntrySet(entry, stored != NULL ? stored : "", NETCONFIG_QUAD_LENGTH);
    }
}

int PnlBgrndNetworkConfigurationInit(void)
{
    char text[NETCONFIG_TEXT_SIZE];
    memset(&netConfigDataMaster, 0, sizeof netConfigDataMaster);
    snprintf(text, sizeof text, "%03d.%03d.%03d.%03d", 1, 1, 1, 1);
    for (uint16_t entry = 0; entry < NETCONFIG_QUADS; entry++)
        NetConfigEntrySet(&netConfigDataMaster.items[entry], text, NETCONFIG_QUAD_LENGTH);
    NetConfigControllerAddressLoad(&netConfigDataMaster.items[PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_IP]);
    snprintf(text, sizeof text, "%-4d", PanelConfig_GetcontrollerIPPort());
    NetConfigEntrySet(&netConfigDataMaster.items[PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_PORT], text,
                      NETCONFIG_PORT_LENGTH);
    netConfigDataWork = netConfigDataMaster;
    return 0;
}

int PnlBgrndNetworkConfigurationChangedCheck(int entry)
{
    if (entry == -1)
    {
        for (int item = 0; item < NETCONFIG_ITEM_COUNT; item++)
            if (netConfigDataWork.items[item].changed != 0)
                return 1;
        return 0;
    }
    if (entry < 0 || entry >= NETCONFIG_ITEM_COUNT)
        return 0;
    return netConfigDataWork.items[entry].changed == 1;
}

/* ---- editing ---- */

static int NetConfigDotPosition(uint16_t position)
{
    return position == 3 || position == 7 || position == 11;
}

static void NetConfigDigit(uint16_t digit)
{
    NETWORK_CONFIG_ENTRY_ELEMENT* entry = &netConfigDataWork.items[netConfigDataWork.itemIdx];
    if (netConfigDataWork.textIdx >= entry->len)
        return;
    entry->changed = 1;
    entry->text[netConfigDataWork.textIdx] = (char)('0' + digit);
    if (netConfigDataWork.textIdx < entry->len - 1)
        netConfigDataWork.textIdx++;
    if (NetConfigIsQuad(netConfigDataWork.itemIdx) && NetConfigDotPosition(netConfigDataWork.textIdx))
        netConfigDataWork.textIdx++;
}

static void NetConfigMoveLeft(void)
{
    uint16_t position = netConfigDataWork.textIdx;
    if (position == 0)
        return;
    if (NetConfigIsQuad(netConfigDataWork.itemIdx) && NetConfigDotPosition((uint16_t)(position - 1)))
        netConfigDataWork.textIdx = (uint16_t)(position - 2);
    else
        netConfigDataWork.textIdx = (uint16_t)(position - 1);
}

static void NetConfigMoveRight(void)
{
    uint16_t position = netConfigDataWork.textIdx;
    if (position + 1 >= netConfigDataWork.items[netConfigDataWork.itemIdx].len)
        return;
    if (NetConfigIsQuad(netConfigDataWork.itemIdx) && NetConfigDotPosition((uint16_t)(position + 1)))
        netConfigDataWork.textIdx = (uint16_t)(position + 2);
    else
        netConfigDataWork.textIdx = (uint16_t)(position + 1);
}

/* True for the fixed form ddd.ddd.ddd.ddd with every part at most 255:
 * nothing else ever reaches the chassis program's command line. */
static int NetConfigQuadValid(const char* text)
{
    if (strlen(text) != NETCONFIG_QUAD_LENGTH)
        return 0;
    for (int part = 0; part < 4; part++)
    {
        const char* digits = text + part * 4;
        for (int i = 0; i < 3; i++)
            if (digits[i] < '0' || digits[i] > '9')
                return 0;
        if (part < 3 && digits[3] != '.')
            return 0;
        if (atoi(digits) > 255)
            return 0;
    }
    return 1;
}

static void NetConfigSaveChassis(uint16_t entry)
{
    char command[NETCONFIG_COMMAND_SIZE];
    const char* text = netConfigDataWork.items[entry].text;
    if (!NetConfigQuadValid(text))
    {
        printf("NETCONFIG entry %d [%s] is not an address, not saved\n", entry, text);
        return;
    }
    snprintf(command, sizeof command, "%s %s %s", netConfigChassisProgram, netConfigChassisOptions[entry], text);
    netConfigDataWork.resetNeeded = 1;
    DoCommand(command);
}

static void NetConfigSave(void)
{
    for (uint16_t entry = 0; entry < NETCONFIG_ITEM_COUNT; entry++)
    {
        if (netConfigDataWork.items[entry].changed == 0)
            continue;
        if (entry < NETCONFIG_QUADS)
            NetConfigSaveChassis(entry);
        else if (entry == PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_IP)
            PanelConfig_SetControllerIPAddress(netConfigDataWork.items[entry].text, 1);
        else
            PanelConfig_SetControllerIPPort((int16_t)atoi(netConfigDataWork.items[entry].text), 1);
    }
}

static void NetConfigDisplayKey(uint16_t key)
{
    uint16_t position = (uint16_t)((key - PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_1) * NETCONFIG_DISPLAY_CHARS);
    if (position < netConfigDataWork.items[netConfigDataWork.itemIdx].len)
        netConfigDataWork.textIdx = position;
}

int PnlBgrndNetworkConfigurationProcessAction(uint16_t key, uint16_t state)
{
    printf("###DBG NetworkConfiguration(0) key %d st %d\n", key, state);
    if (key <= PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_PORT)
    {
        netConfigDataWork.itemIdx = key;
        netConfigDataWork.textIdx = 0;
    }
    else if (key <= PANEL_BACKGROUND_BTN_NETCONFIG_KEYPAD_9)
    {
        NetConfigDigit((uint16_t)(key - PANEL_BACKGROUND_BTN_NETCONFIG_KEYPAD_0));
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_LEFT)
    {
        NetConfigMoveLeft();
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_RIGHT)
    {
        NetConfigMoveRight();
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_CANCEL)
    {
        netConfigDataWork = netConfigDataMaster;
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_SAVE)
    {
        NetConfigSave();
    }
    else if (key <= PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_4)
    {
        NetConfigDisplayKey(key);
    }
    else
    {
        printf("PBNCP() fcn %d not supported\n", key);
    }
    return 0;
}

int DoCommand(const char* commandLine)
{
    printf("DoCommand[%s]\n", commandLine);
    spawnCmdLine(commandLine);
    return 0;
}

int PnlBgrndNetworkConfigurationCheckReset(void)
{
    if (netConfigDataWork.resetNeeded == 0)
        return 0;
    ZEBQJ_CANFrontPanelMsg("PANEL IS RESETTING", NETCONFIG_RESET_COLOR, 0);
    usleep(NETCONFIG_RESET_WAIT_US);
    PanelShutdownWithReset();
    return 1;
}

/* ---- the processor ---- */

static void NetConfigAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->cmd.btnPtr == NULL)
        return;
    PnlBgrndNetworkConfigurationProcessAction((uint16_t)controls->cmd.btnPtr->dataSourceLookupKey, controls->cmd.state);
}

static const PNLBGRND_PATTERN netConfigPattern = {PPROC_OPCODE_NETWORK_CONFIG,
                                                  PPROC_BKGD_STATE_NETWORK_CONFIG_NEW,
                                                  PPROC_BKGD_STATE_NETWORK_CONFIG_DOWN,
                                                  PPROC_BKGD_STATE_IDLE,
                                                  PPROC_BKGD_STATE_CANCEL_ACTION,
                                                  PNLBGRND_PATTERN_PLAIN,
                                                  "NETWORK_CONFIG",
                                                  NetConfigAction};

int16_t PnlBgrndNetworkConfiguration(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &netConfigPattern);
}

/* ---- the keys ---- */

static void NetConfigBlankBackground(uint16_t panel, uint16_t button, uint16_t color, uint16_t font)
{
    PanelButtonTextSet3LinesBackground(panel, button, netConfigBlank, NETCONFIG_TEXT_LENGTH, netConfigBlank,
                                       NETCONFIG_TEXT_LENGTH, netConfigBlank, NETCONFIG_TEXT_LENGTH, color, font);
}

static void NetConfigEntryKeyStatus(const PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t key, uint16_t panel,
                                    uint16_t button, uint16_t font)
{
    uint16_t color = key == netConfigDataWork.itemIdx ? data->colorON : data->colorOFF;
    PanelButtonBothSet(panel, button, PANEL_LINE_TOP, data->text8_1, NETCONFIG_TEXT_LENGTH, color, font);
    PanelButtonTextAdd(panel, button, PANEL_LINE_BOTTOM, data->text8_2, NETCONFIG_TEXT_LENGTH, font);
    if (netConfigDataWork.items[key].changed != 0)
        NetConfigBlankBackground(panel, button, color, font);
}

static void NetConfigDisplayKeyStatus(PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t key, uint16_t panel,
                                      uint16_t button, uint16_t font)
{
    const NETWORK_CONFIG_ENTRY_ELEMENT* entry = &netConfigDataWork.items[netConfigDataWork.itemIdx];
    uint16_t start = (uint16_t)((key - PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_1) * NETCONFIG_DISPLAY_CHARS);
    char shown[NETCONFIG_DISPLAY_CHARS + 1] = "    ";
    if (start < entry->len)
        for (uint16_t i = 0; i < NETCONFIG_DISPLAY_CHARS && start + i < entry->len && entry->text[start + i]; i++)
            shown[i] = entry->text[start + i];
    memcpy(data->text8_1, shown, NETCONFIG_DISPLAY_CHARS);
    PanelButtonTextSet(panel, button, PANEL_LINE_TOP, data->text8_1, NETCONFIG_TEXT_LENGTH, font);
    uint16_t cursor = netConfigDataWork.textIdx;
    if (cursor < start || cursor >= start + NETCONFIG_DISPLAY_CHARS)
        return;
    char blinking[NETCONFIG_TEXT_LENGTH + 1] = "        ";
    memcpy(blinking, shown, NETCONFIG_DISPLAY_CHARS);
    blinking[cursor - start] = ' ';
    PanelButtonTextSet3LinesBackground(panel, button, blinking, NETCONFIG_TEXT_LENGTH, netConfigBlank,
                                       NETCONFIG_TEXT_LENGTH, netConfigBlank, NETCONFIG_TEXT_LENGTH, data->colorON,
                                       font);
}

static void NetConfigKeyStatus(PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t key, uint16_t panel, uint16_t button,
                               uint16_t font)
{
    const NETWORK_CONFIG_ENTRY_ELEMENT* entry = &netConfigDataWork.items[netConfigDataWork.itemIdx];
    if (key <= PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_PORT)
    {
        NetConfigEntryKeyStatus(data, key, panel, button, font);
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_LEFT)
    {
        PanelButtonColorSet(panel, button, netConfigDataWork.textIdx > 0 ? data->colorON : data->colorOFF,
                            PTM_INTENSITY_STANDARD_CODE);
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_RIGHT)
    {
        PanelButtonColorSet(panel, button, netConfigDataWork.textIdx < entry->len ? data->colorON : data->colorOFF,
                            PTM_INTENSITY_STANDARD_CODE);
    }
    else if (key == PANEL_BACKGROUND_BTN_NETCONFIG_SAVE)
    {
        PanelButtonTextSet(panel, button, PANEL_LINE_TOP, data->text8_1, NETCONFIG_TEXT_LENGTH, font);
        if (PnlBgrndNetworkConfigurationChangedCheck(-1))
            NetConfigBlankBackground(panel, button, data->colorON, font);
    }
    else if (key >= PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_1 && key <= PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_4)
    {
        NetConfigDisplayKeyStatus(data, key, panel, button, font);
    }
    else if (key > PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_4)
    {
        printf("PFCN_SNC() fcn %d not supported\n", key);
    }
}

int PANELFUNCTIONStatusNetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    if (panel == NULL || panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX)
        return 0;
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = &panel->menuArrayPtr[button];
    uint16_t font = data->paramsPnl[2] <= NETCONFIG_FONT_MAX ? (uint16_t)data->paramsPnl[2] : PTM_FONT_STANDARD_CODE;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        ButtonColorDefaultsSet(data, NETCONFIG_STATUS_COLOR_TYPE, NETCONFIG_STATUS_COLOR_TYPE);
        PanelButtonBothSet(panelNumber, button, PANEL_LINE_TOP, data->text8_1, NETCONFIG_TEXT_LENGTH, data->colorOFF,
                           font);
        PanelButtonTextAdd(panelNumber, button, PANEL_LINE_BOTTOM, data->text8_2, NETCONFIG_TEXT_LENGTH, font);
    }
    NetConfigKeyStatus(data, (uint16_t)data->dataSourceLookupKey, panelNumber, button, font);
    return 0;
}
