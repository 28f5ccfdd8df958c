#pragma once

#include "CSrcDestCheckPane.h"

// The "Sources" pane with check boxes: the QJ panel's sources and
// whether the panel offers each.
class CSrcViewChck : public CSrcDestCheckPane
{
public:
    explicit CSrcViewChck(CWorkingView* view, QWidget* parent = nullptr);
};
