#pragma once

#include "CDialog.h"

// Warns before a save overwrites an existing data store. Results: IDOK
// "Copy All", 1140 "Prompt", IDCANCEL "Cancel".
class CDSOverwriteWarnDlg : public CDialog
{
public:
    explicit CDSOverwriteWarnDlg(QWidget* parent = nullptr);

protected:
    void OnCommand(int id) override;
};
