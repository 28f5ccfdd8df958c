/*
 * Builds the checkable destinations pane from CSrcDestCheckPane with a CTCDestC tree.
 */
#include "CDestViewChck.h"

#include "CTCDestC.h"

CDestViewChck::CDestViewChck(CWorkingView* view, QWidget* parent)
    : CSrcDestCheckPane(false, std::make_unique<CTCDestC>(), view, parent)
{
}
