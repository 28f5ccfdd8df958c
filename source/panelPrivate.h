#ifndef PANEL_PRIVATE_H
#define PANEL_PRIVATE_H

/* Helpers shared by the files of the panel engine only. */

#include <stdint.h>

/* Milliseconds on the 24-bit clock. */
uint32_t PanelClockMs(void);
/* Milliseconds passed since an earlier reading of PanelClockMs. */
uint32_t PanelClockMsSince(uint32_t earlier);
/* A restart request whose text is the format filled with the error bits. */
void PanelRestartWithBits(const char* format, unsigned bits);

#endif
