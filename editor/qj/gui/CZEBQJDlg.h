#pragma once

#include "CDialog.h"

// The QJ panel editor embedded in the working view for the QJ panel models.
class CZEBQJDlg : public CDialog
{
public:
    static constexpr int kResourceId = 552;

    explicit CZEBQJDlg(QWidget* parent = nullptr);
};
