#pragma once

#include "CZebMXEditor.h"

// The editor of the ZEB-SX control panel: the ZEB-MX's twin whose keys 0
// and 6 carry other panel functions, with its own title and caption.
class CZebSXEditor : public CZebMXEditor
{
public:
    CZebSXEditor();
};
