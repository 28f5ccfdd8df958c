#ifndef CONFIG_DISPLAY_H
#define CONFIG_DISPLAY_H

/* Console printouts of the flash state: the status display and the two
 * displays of a loaded encoding. */

#include "flashFile.h"

int DisplayStatus(void);
int DisplayFlashInventory(FLASH_STRUCT_ENCODING_DATA* encoding);
int DisplayEncodingByInventory(FLASH_STRUCT_ENCODING_DATA* encoding);
int GetCountSources(FLASH_STRUCT_ENCODING_DATA* encoding);
int GetCountDestinations(FLASH_STRUCT_ENCODING_DATA* encoding);
int GetFlashVersionEncoding(const FLASH_STRUCT_ENCODING_DATA* encoding);
int CheckFlashEncodingValidFlag(const FLASH_STRUCT_ENCODING_DATA* encoding);

#endif
