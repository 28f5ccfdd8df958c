#pragma once

#include "CPropertySheet.h"

// The sheet of the categories view's two pages, embedded over the view's
// placeholder.
class CCatPropSheet : public CPropertySheet
{
public:
    explicit CCatPropSheet(QWidget* parent = nullptr) : CPropertySheet("Category", parent) {}

    // Shows the sheet as a child of the view, centred over the placeholder.
    void CreateOver(QWidget& view, const QWidget& placeholder);
};
