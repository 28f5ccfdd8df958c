#pragma once

#include "CPropertySheet.h"

// The sheet of the bins view's two pages, embedded in the view and
// centred over the view's placeholder.
class CBinPropSheet : public CPropertySheet
{
public:
    explicit CBinPropSheet(const QWidget& placeholder) : CPropertySheet("Bins"), placeholder_(placeholder) {}

protected:
    bool OnInitDialog() override;

private:
    const QWidget& placeholder_;
};
