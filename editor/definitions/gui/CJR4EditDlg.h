#pragma once

#include "CDialog.h"

// The JR-4 controller dialog embedded in the working view for the
// controller models.
class CJR4EditDlg : public CDialog
{
public:
    static constexpr int kResourceId = 310;

    explicit CJR4EditDlg(QWidget* parent = nullptr);
};
