#pragma once

#include "CCommandTable.h"
#include "CGridCtrl.h"

// The commands a grid carries out: its context menus' items and the edit
// menu's cut, copy, paste and select all, by command id.
const CCommandTable<CGridCtrl>& GridCommandTable();
