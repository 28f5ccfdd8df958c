#pragma once

#include "CDialog.h"
#include "DSOverwriteWarnArgs.h"

// Warns before a save overwrites an existing data store. Results: IDOK
// "Copy All", 1140 "Prompt", IDCANCEL "Cancel".
class CDSOverwriteWarnDlg : public CDialog
{
public:
    static constexpr int kResourceId = 330;
    static constexpr int kPrompt = DSOverwriteWarnArgs::kPrompt;

    explicit CDSOverwriteWarnDlg(QWidget* parent = nullptr);

protected:
    void OnCommand(int id) override;
};
