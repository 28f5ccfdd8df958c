#pragma once

#include "CSrcDestPane.h"

// The "Destinations" pane: the system's destinations for the panel editors.
class CDestView : public CSrcDestPane
{
public:
    explicit CDestView(CWorkingView* view, QWidget* parent = nullptr);
};
