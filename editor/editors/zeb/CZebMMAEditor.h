#pragma once

#include "CZebDTAEditor.h"

// The editor of the ZEBMMA grid panel: the grid-panel editor on a wide
// strip of function keys and four display windows over one run of sixteen
// keypad keys, with twelve destination keys of its own in the text.
class CZebMMAEditor : public CZebDTAEditor
{
public:
    // The keys of the ZEBMMA and ZEBMMB above their keypads.
    static constexpr ZebKeyLayout::Run kStripTopKeys[] = {
        {0, 1, 8, 19, kPink},
        kWindow,
        kWindow,
        {3, 1, 8, 16, kPink},
        kWindow,
        kWindow,
        {2, 1, 8, 1, kPink},
        {5, 1, 8, 0, kPink},
        {1, 1, 8, 0, kPink},
        {4, 1, 8, 17, kPink},
    };
    static constexpr int kStripWindows[] = {1, 2, 4, 5};

    CZebMMAEditor();
    ~CZebMMAEditor() override;
};
