/*
 * Shares the stop flag, debug level, flash base pointer and command dispatcher with the sources
 * that include it.
 */
#ifndef ZEBQJ_CONFIG_H
#define ZEBQJ_CONFIG_H

/* Program-wide state of zebqjConfig. */

#include "cmdLine.h"
#include "flashFile.h"

#include <signal.h>
#include <stdint.h>

#define ZEBQJ_CFG_NAME "ZEBQJ CFG"

extern volatile sig_atomic_t runFlag;
extern uint32_t debugLevel;
extern FLASH_STRUCT_ENCODING_DATA* globalFlashBasePtr;

int PerformCommand(const COMMAND_LINE_INFO* command);

#endif
