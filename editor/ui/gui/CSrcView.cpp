/*
 * Sets the shared pane to sources and gives it a CTCS tree.
 */
#include "CSrcView.h"

#include "CTCS.h"

CSrcView::CSrcView(CWorkingView* view, QWidget* parent) : CSrcDestPane(true, std::make_unique<CTCS>(), view, parent) {}
