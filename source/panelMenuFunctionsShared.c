/*
 * Small helpers for the key functions: they look up a key's data with bounds checks, choose fonts
 * and names, and draw fixed texts of 8 characters.
 */
#include "panelMenuFunctionsPrivate.h"

#include "panelToMenu.h"

#include <string.h>

const char pfkBlank[] = "        ";

PANEL_LOGICAL_MENU_BUTTON_DATA* PfkButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    /* Callers rely on NULL for a missing panel, a missing key array or a button out of range. */
    if (panel == NULL || panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX)
        return NULL;
    return &panel->menuArrayPtr[button];
}

uint16_t PfkFont(const PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    /* Fonts 0 to 7 pass; 8 or the unset value gives the standard font. */
    return data->paramsPnl[2] <= PFK_FONT_MAX ? (uint16_t)data->paramsPnl[2] : PTM_FONT_STANDARD_CODE;
}

void PfkText8Set(char* field, const char* text)
{
    /* Copies at most 8 characters and adds a terminator, so the field needs 9 bytes. */
    size_t length = strnlen(text, PFK_TEXT_LENGTH);
    memcpy(field, text, length);
    field[length] = 0;
}

const char* PfkDeviceName(const MENUDATA_ROUTER_DEVICE_DATA* device, uint16_t font)
{
    return font == PFK_FONT_NARROW ? device->text4 : device->text8;
}

void PfkDrawTopBottom(uint16_t panel, uint16_t button, const char* top, const char* bottom, uint16_t color,
                      uint16_t font)
{
    PanelButtonBothSet(panel, button, PANEL_LINE_TOP, top, PFK_TEXT_LENGTH, color, font);
    PanelButtonTextAdd(panel, button, PANEL_LINE_BOTTOM, bottom, PFK_TEXT_LENGTH, font);
}

void PfkBackground(uint16_t panel, uint16_t button, const char* top, const char* bottom, uint16_t color, uint16_t font)
{
    PanelButtonTextSet3LinesBackground(panel, button, top, PFK_TEXT_LENGTH, bottom, PFK_TEXT_LENGTH, pfkBlank,
                                       PFK_TEXT_LENGTH, color, font);
}

uint16_t PfkRegionButton(const PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    const PANEL_LOGICAL_MENU_BUTTON_DATA* data = &panel->menuArrayPtr[button];
    /* With an invalid place in the region the key's own number is used. The panel and button must
       already be valid, as PfkButton ensures. */
    if (data->region >= PANEL_REGION_MAX || data->regionIndex >= PANEL_BUTTON_MAX)
        return button;
    return panel->regions[data->region].buttonInRegion[data->regionIndex];
}
