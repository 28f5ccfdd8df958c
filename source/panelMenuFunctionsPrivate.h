#ifndef PANEL_MENU_FUNCTIONS_PRIVATE_H
#define PANEL_MENU_FUNCTIONS_PRIVATE_H

/* Helpers shared by the files of the key functions only. */

#include "panel.h"

#include <stdint.h>

#define PFK_PRESS 1
#define PFK_TEXT_LENGTH 8
#define PFK_FONT_MAX 7u
#define PFK_FONT_NARROW 6u
#define PFK_COLOR_MAX 27u
#define PFK_NONE 0xFFFFu
#define PFK_PARAM_UNSET 0xFFFFFFFFu
#define PFK_REAL_DESTINATION 1
#define PFK_PRESET_DESTINATION 2

extern const char pfkBlank[];

PANEL_LOGICAL_MENU_BUTTON_DATA* PfkButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button);
/* Parameter 2 when it names a font, else the default font. */
uint16_t PfkFont(const PANEL_LOGICAL_MENU_BUTTON_DATA* data);
void PfkText8Set(char* field, const char* text);
/* A device's name in the key's font: the short name in the narrow font. */
const char* PfkDeviceName(const MENUDATA_ROUTER_DEVICE_DATA* device, uint16_t font);
void PfkDrawTopBottom(uint16_t panel, uint16_t button, const char* top, const char* bottom, uint16_t color,
                      uint16_t font);
void PfkBackground(uint16_t panel, uint16_t button, const char* top, const char* bottom, uint16_t color, uint16_t font);
/* The logical button that shows the key at its place in its region. */
uint16_t PfkRegionButton(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button);

#endif
