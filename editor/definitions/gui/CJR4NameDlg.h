#pragma once

#include "CDialog.h"

#include <string>

// Asks the name of a new JR-4 controller device; a blank name is refused.
class CJR4NameDlg : public CDialog
{
public:
    static constexpr int kResourceId = 352;
    static constexpr int kName = 1029;
    static constexpr int kNameLimit = 20;

    explicit CJR4NameDlg(QWidget* parent = nullptr);

    std::string name;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
