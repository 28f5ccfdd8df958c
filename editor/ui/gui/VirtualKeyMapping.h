#pragma once

#include "VirtualKeys.h"

class QKeyEvent;

// Qt's keys as Windows virtual-key codes: 0 for a key the grid and
// list control do not know. Letters and digits keep their ASCII codes.
unsigned ToVirtualKey(const QKeyEvent& event);
KeyModifiers ModifiersOf(const QKeyEvent& event);
