#pragma once

#include "CSrcDestCheckPane.h"

// The "Destinations" pane with check boxes: the QJ panel's destinations and
// whether the panel offers each.
class CDestViewChck : public CSrcDestCheckPane
{
public:
    explicit CDestViewChck(CWorkingView* view, QWidget* parent = nullptr);
};
