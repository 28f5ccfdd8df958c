/*
 * Draws the keys that open source and destination selection menus. Both public status functions go
 * through PfkSelectStatus, which prepares a key's two text lines and colors on its first draw and
 * afterwards only redraws the stored texts. The destination flag changes the labels, the color and
 * which key kinds are accepted.
 */
#include "panelMenuFunctionsKeys.h"

#include "panelBackgroundSelectMenus.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsPrivate.h"
#include "panelToMenu.h"

#include <string.h>

#define PFK_COLOR_SOURCE 9
#define PFK_COLOR_DESTINATION 10

/* Indexed by the lookup key, so the order must follow the SELECT_BTN_ values up to
   SELECT_BTN_TREE. */
static const char* const selectBottoms[SELECT_BTN_TREE + 1] = {" ALPHA  ", " GROUP  ", "CATEGORY", " LIST   "};

static void PfkSelectTexts(PANEL_LOGICAL_MENU_BUTTON_DATA* data, const char* top, const char* bottom)
{
    PfkText8Set(data->text8_1, top);
    PfkText8Set(data->text8_2, bottom);
}

static void PfkSelectCategoryTexts(PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    const TABLE_LIST* list = data->dataSource;
    if (list == NULL)
        PfkSelectTexts(data, "   NO   ", "   CAT  ");
    else
        PfkSelectTexts(data, list->buttonLabel[0], list->buttonLabel[1]);
}

static void PfkSelectGroupTexts(PANEL_LOGICAL_MENU_BUTTON_DATA* data, int destination)
{
    MENU_DATA_ROUTER_GROUPNAME_DATA group;
    /* The range test comes first, so an unset parameter is not cut down to 16 bits and looked up.
       The group is read only after a successful lookup. */
    int found = data->paramsPnl[0] <= 0xFFFFu && MenuDataVARCGroupNameLookup((uint16_t)data->paramsPnl[0], &group) >= 0;
    /* A group without a destination list is no use on a destination key and shows NO GROUP. */
    if (found && destination && group.UniQID_DeviceListDest == PFK_NONE)
        found = 0;
    if (found)
        PfkSelectTexts(data, group.text8, pfkBlank);
    else
        PfkSelectTexts(data, "   NO   ", " GROUP  ");
}

static void PfkSelectSetup(PANEL_LOGICAL_MENU_BUTTON_DATA* data, int destination)
{
    uint32_t key = data->dataSourceLookupKey;
    if (key <= SELECT_BTN_TREE)
        PfkSelectTexts(data, destination ? " DEST   " : " SOURCE ", selectBottoms[key]);
    else if (key == SELECT_BTN_CATEGORY_DIRECT || (destination && key == SELECT_BTN_CATEGORY_PRESET))
        PfkSelectCategoryTexts(data);
    else if (key == SELECT_BTN_GROUP_DIRECT || (destination && key == SELECT_BTN_GROUP_PRESET))
        PfkSelectGroupTexts(data, destination);
    else
        PfkSelectTexts(data, "FUNCTION", "NOT SUPT");
    uint16_t type = destination ? PFK_COLOR_DESTINATION : PFK_COLOR_SOURCE;
    ButtonColorDefaultsSet(data, type, type);
}

static int PfkSelectStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, int destination)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfkButton(panel, button);
    if (data == NULL)
        return 0;
    /* Later name changes do not reach the key until updateState is cleared. */
    if (data->updateState == 0)
    {
        data->updateState = 1;
        PfkSelectSetup(data, destination);
    }
    PfkDrawTopBottom((uint16_t)panel->index, button, data->text8_1, data->text8_2, data->colorOFF,
                     PTM_FONT_STANDARD_CODE);
    return 0;
}

int PANELFUNCTIONStatusSourceSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    return PfkSelectStatus(panel, button, 0);
}

int PANELFUNCTIONStatusDestinationSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panelNumber;
    return PfkSelectStatus(panel, button, 1);
}
