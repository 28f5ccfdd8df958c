#pragma once

#include "CDialog.h"

// Asks how many copies of one function go into the QJ panel's function
// grid. The count may not carry the insertion past the row limit.
class CAddMultipleFuncDlg : public CDialog
{
public:
    static constexpr int kResourceId = 132;
    static constexpr int kCount = 1012;

    explicit CAddMultipleFuncDlg(QWidget* parent = nullptr);

    int count = 1;
    int limit = 0;
    int nextRow = 1;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
