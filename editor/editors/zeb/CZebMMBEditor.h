#pragma once

#include "CZebDTAEditor.h"

// The editor of the ZEBMMB grid panel: the ZEBMMA's strip over twenty
// keypad keys in two runs of ten.
class CZebMMBEditor : public CZebDTAEditor
{
public:
    CZebMMBEditor();
    ~CZebMMBEditor() override;
};
