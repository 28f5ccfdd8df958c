#pragma once

#include "CZebDTAEditor.h"

// The editor of the ZEBDTB grid panel: the grid-panel editor with four more keypad keys (units 16 to 19) and shorter panel pages.
class CZebDTBEditor : public CZebDTAEditor
{
public:
    CZebDTBEditor();
    ~CZebDTBEditor() override;
};
