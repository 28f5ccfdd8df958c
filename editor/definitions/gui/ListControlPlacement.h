#pragma once

class CQVListCtrl;
class QWidget;

// Puts an editing list control where a dialog template's plain list view
// stands: same parent, place, name and tab order; the placeholder goes.
CQVListCtrl* ReplaceWithListCtrl(QWidget* placeholder);
