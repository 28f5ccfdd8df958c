#pragma once

#include "CDialog.h"

#include <string>

class CJR4Editor;

// "System log Server ": the name of the controller's syslog server, taken
// as typed.
class CSysLogServrNameDlg : public CDialog
{
public:
    static constexpr int kResourceId = 541;
    static constexpr int kName = 1361;

    explicit CSysLogServrNameDlg(CJR4Editor& model, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CJR4Editor& model_;
    std::string name_;
};
