/*
 * Builds the destinations pane from CSrcDestPane with a CTCDest tree.
 */
#include "CDestView.h"

#include "CTCDest.h"

CDestView::CDestView(CWorkingView* view, QWidget* parent)
    : CSrcDestPane(false, std::make_unique<CTCDest>(), view, parent)
{
}
