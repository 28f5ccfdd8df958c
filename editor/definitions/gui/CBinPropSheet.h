#pragma once

#include "CPropertySheet.h"

// The sheet of the bins view's two pages, embedded over the view's
// placeholder.
class CBinPropSheet : public CPropertySheet
{
public:
    explicit CBinPropSheet(QWidget* parent = nullptr) : CPropertySheet("Bins", parent) {}

    // Shows the sheet as a child of the view, centred over the placeholder.
    void CreateOver(QWidget& view, const QWidget& placeholder);
};
