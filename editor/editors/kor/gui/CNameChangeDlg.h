#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

// Changes the name a DYM panel is stored under. A name of another
// catalogued device is refused, so that a Save never overwrites it.
class CNameChangeDlg : public CDialog
{
public:
    static constexpr int kResourceId = 343;
    static constexpr int kName = 1026;

    explicit CNameChangeDlg(std::vector<std::string> otherDeviceNames, QWidget* parent = nullptr);

    // Set before the dialog is shown; after OK the name typed.
    std::string name;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK() override;

private:
    std::vector<std::string> otherDeviceNames_;
};
