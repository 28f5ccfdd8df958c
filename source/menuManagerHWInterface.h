/*
 * Declares the command a caller fills in for one key, the calls that stage it as text or colour,
 * and the flush that sends what still waits.
 */
#ifndef MENUMANAGERHWINTERFACE_H
#define MENUMANAGERHWINTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Turns one key's line or colour into a front-panel record, packed with
 * others into messages of at most 100 bytes. */

#define MUB_STAGING_SIZE 100
/* With more than 75 bytes waiting the buffer goes out, so the next record starts with at least 25
   of the 100 bytes free. */
#define MUB_SEND_THRESHOLD 75

    typedef struct
    {
        uint16_t red;
        uint16_t green;
        uint16_t blue;
        uint16_t intensity;
    } MENU_MNGR_HW_COLOR;

    typedef struct
    {
        const char* text8Ptr;
        uint16_t len;
        uint16_t font;
        uint16_t locX;
        uint16_t locY;
    } MENU_MNGR_HW_TEXT;

    typedef struct
    {
        MENU_MNGR_HW_COLOR color;
        MENU_MNGR_HW_TEXT text;
        uint32_t attributes;
        uint16_t dest;
        uint16_t blink;
    } MENU_MNGR_HW_COMMAND;

    void MenuHWUpdateButtonText(uint16_t key, int clear, const MENU_MNGR_HW_COMMAND* command);
    void MenuHWUpdateButtonStatus(uint16_t key, int clear, const MENU_MNGR_HW_COMMAND* command);
    void MenuHWUpdateButtonFlush(void);

#ifdef __cplusplus
}
#endif

#endif
