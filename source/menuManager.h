/*
 * Defines the limits, bit values and records that callers share with the display code, and the
 * calls that work on them. A caller fills a MENU_MANAGER_COMMAND_STRUCT and passes it to a setter,
 * which changes the model; repeated calls of MenuManagerHwUpdate then bring the change to the
 * panel. MenuManagerInit goes first, as setters without a model have no effect.
 */
#ifndef MENUMANAGER_H
#define MENUMANAGER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* The display model of every physical key (two layers of three text lines
 * and a colour each, plus the blink or ramp mode) and the paced push of
 * its changes to the front panel. */

#define MM_MAX_BUTTONS 128
#define MM_TEXT_CHARS 8
#define MM_MAX_RECORDS_PER_CALL 192
#define MM_PAUSE_MS 100u
/* As blink, font or intensity of a command it leaves the model's value unchanged. Position, length
   and the three colour parts have no such value and are always replaced. */
#define MM_KEEP 0xFFFF

    enum
    {
        MM_BTN_FG = 0,
        MM_BTN_BG = 1
    };
    enum menuBtnLineIDType
    {
        MM_BTN_LINE_TOP = 0,
        MM_BTN_LINE_MID = 1,
        MM_BTN_LINE_BTM = 2
    };

/* Layer bits of dest_fgbg and active_fgbg. */
#define MM_DEST_FG 0x01
#define MM_DEST_BG 0x02

/* Change bits of a key. */
#define MM_CHANGE_TOP 0x01
#define MM_CHANGE_COLOR 0x02
#define MM_CHANGE_MID 0x04
#define MM_CHANGE_BTM 0x08
#define MM_CHANGE_ALL 0x0F

    typedef struct
    {
        /* Eight characters plus a byte that stays zero; len says how many of them count. */
        char text8[MM_TEXT_CHARS + 1];
        uint16_t locX;
        uint16_t locY;
        uint16_t len;
        uint16_t font;
    } MENU_MANAGER_TEXT_DATA;

    typedef struct
    {
        int32_t buttonStatus;
        /* Red, green, blue and intensity, in this order. */
        uint16_t statusColor[4];
        MENU_MANAGER_TEXT_DATA line[3];
        uint16_t invert;
    } MENU_MANAGER_BUTTON_DATA;

    typedef struct
    {
        uint16_t active_fgbg;
        /* One value for both layers, so a change resends each layer in use. */
        uint16_t blink;
        MENU_MANAGER_BUTTON_DATA data[2];
    } MENU_MANAGER_MENU_CMND_BTN;

    typedef struct
    {
        int16_t active;
        MENU_MANAGER_MENU_CMND_BTN btn;
    } MENU_MANAGER_SCREEN_ELEMENT;

    typedef struct
    {
        /* Keys from this index up exist in the model but are neither compared nor pushed. */
        uint16_t activeButtons;
        MENU_MANAGER_SCREEN_ELEMENT displays[MM_MAX_BUTTONS];
    } MENU_MANAGER_SCREEN_DATA;

    typedef struct
    {
        uint16_t btn;
        /* A bit mask, not a layer index: 0x03 writes both layers. */
        uint16_t dest_fgbg;
        uint16_t blink;
        uint16_t line;
        char text8[MM_TEXT_CHARS + 1];
        uint16_t locX;
        uint16_t locY;
        uint16_t len;
        uint16_t font;
        uint16_t attrText;
        uint16_t colorRed;
        uint16_t colorGrn;
        uint16_t colorBlu;
        uint16_t intensity;
    } MENU_MANAGER_COMMAND_STRUCT;

    int MenuManagerInit(uint16_t buttonCount);
    int MenuManagerShutdown(void);
    /* Resets model and snapshot together; needs a successful MenuManagerInit before it. */
    void InitMenuDisplay(uint16_t buttonCount);
    void MenuButtonStatusSync(void);
    int MenuManagerHwUpdate(int force);
    void MenuManagerButtonTextClear(const MENU_MANAGER_COMMAND_STRUCT* command);
    void MenuManagerSetButtonStatus(const MENU_MANAGER_COMMAND_STRUCT* command);
    void MenuManagerSetButtonText(const MENU_MANAGER_COMMAND_STRUCT* command);
    void MenuManagerSetButtonBoth(const MENU_MANAGER_COMMAND_STRUCT* command);
    void MenuManagerSetButtonRamp(uint16_t key, uint16_t ramp);
    int MenuManagerButtonInfoGet(MENU_MANAGER_COMMAND_STRUCT* command);
    void MenuManagerDim(uint16_t firstKey, uint16_t count);
    void MenuManagerArrayDisplay(const char* title, const MENU_MANAGER_SCREEN_DATA* model, int key);
    void MenuManagerDisplay(const char* title);
    void MenuManagerDisplaySingle(const char* title, int key);

    /* The model, for inspection; NULL before MenuManagerInit. */
    const MENU_MANAGER_SCREEN_DATA* MenuManagerModelGet(void);

#ifdef __cplusplus
}
#endif

#endif
