#pragma once

#include "CDialog.h"

#include <string>

// Changes the pass code of a DYM panel and whether it is enabled. The code
// takes digits only, so that it reads back from its line of the text.
class CPasscodeChangeDlg : public CDialog
{
public:
    static constexpr int kResourceId = 344;
    static constexpr int kEnable = 1144;
    static constexpr int kCode = 1027;

    explicit CPasscodeChangeDlg(QWidget* parent = nullptr);

    // Set before the dialog is shown; after OK what the user set.
    std::string code;
    int enabled = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK() override;
};
