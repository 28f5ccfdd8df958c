#pragma once

#include "CDialog.h"

#include <string>

// Asks for the name of a new device; refuses blank names and characters
// that cannot stand in a device or file name.
class CDeviceNameDlg : public CDialog
{
public:
    static constexpr int kResourceId = 258;
    static constexpr int kName = 1001;
    static constexpr int kPrompt = 1002;
    static constexpr int kMaxLength = 16;

    explicit CDeviceNameDlg(QWidget* parent = nullptr);

    std::string name;
    std::string prompt = "Enter the name of the new device";

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK() override;
};
