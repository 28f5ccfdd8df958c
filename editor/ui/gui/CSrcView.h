#pragma once

#include "CSrcDestPane.h"

// The "Sources" pane: the system's sources for the panel editors.
class CSrcView : public CSrcDestPane
{
public:
    explicit CSrcView(CWorkingView* view, QWidget* parent = nullptr);
};
