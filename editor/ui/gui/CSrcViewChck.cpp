/*
 * Sets the check-box pane to sources and gives it a CTCSC tree.
 */
#include "CSrcViewChck.h"

#include "CTCSC.h"

CSrcViewChck::CSrcViewChck(CWorkingView* view, QWidget* parent)
    : CSrcDestCheckPane(true, std::make_unique<CTCSC>(), view, parent)
{
}
