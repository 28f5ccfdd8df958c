#pragma once

#include "CPropertySheet.h"

// The sheet of the categories view's two pages, embedded in the view and
// centred over the view's placeholder.
class CCatPropSheet : public CPropertySheet
{
public:
    explicit CCatPropSheet(const QWidget& placeholder) : CPropertySheet("Category"), placeholder_(placeholder) {}

protected:
    bool OnInitDialog() override;

private:
    const QWidget& placeholder_;
};
