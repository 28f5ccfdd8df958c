#ifndef DEVICEDATA_PRIVATE_H
#define DEVICEDATA_PRIVATE_H

/* What the parts of the menu data module share among themselves. */

#include "deviceData.h"

/* The group record of a group number below 512. */
MENU_DATA_ROUTER_GROUPNAME_DATA* mdGroupNameRecord(uint16_t group);
/* The record of a device in a device table, first in table order; NULL. */
MENUDATA_ROUTER_DEVICE_DATA* mdDeviceFind(const TABLE_LIST* table, uint16_t varcIndex);
/* The master, filtered and category lists, built over the device tables. */
void mdDeviceListsBuild(FLASH_STRUCT_ENCODING_DATA* base);
/* The group-name lists and each group's device lists. */
void mdGroupListsBuild(void);

/* The module's panel menu array, allocated on first use (NULL when that
 * fails). */
MENUDATA_PANELMENU_TABLE_ARRAY* mdPanelMenuArrayGet(void);
/* Tears down and frees every panel menu of the array; count 0. */
void mdPanelMenuArrayEmpty(void);
/* Builds the panel menus of the list object; 1 when all were built. */
int mdPanelMenusBuild(FLASH_STRUCT_ENCODING_DATA* base, const FLASH_TOC_ENTRY* listToc);

/* The default tables of the model selected last. */
void mdDefaultTablesSelect(uint32_t frontPanelType);

/* A region of count zeroed buttons, not soft, not rotating; NULL without
 * memory. */
MENUDATA_LOGICALREGION_STRUCT* mdRegionCreate(uint16_t count);

/* Makes a button from a function number pair (both numbers checked by the
 * caller) with every other field blank. */
void mdButtonFunctionsSet(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t command, uint16_t status);
/* Copies at most 8 characters of the text, terminated. */
void mdText8Copy(char* target, const char* text);

#endif
