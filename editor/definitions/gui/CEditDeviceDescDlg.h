#pragma once

#include "CDialog.h"
#include "DevInfo.h"

#include <functional>
#include <string>
#include <vector>

// Edits one device's description, area and update request in the
// program's device description list, which is written at once on OK.
class CEditDeviceDescDlg : public CDialog
{
public:
    static constexpr int kResourceId = 126;
    static constexpr int kDescription = 1332;
    static constexpr int kDeviceName = 1333;
    static constexpr int kModel = 1335;
    static constexpr int kArea = 1177;
    static constexpr int kUpdateYes = 1336;
    static constexpr int kUpdateNo = 1337;
    static constexpr int kReason = 1338;
    static constexpr int kMaxDescription = 120;
    static constexpr int kUserRequested = 1;

    // current: the entry chosen by the opener; save writes the list's file.
    CEditDeviceDescDlg(std::vector<DevInfo>& descriptions, const DevInfo& current, std::function<void()> save,
                       QWidget* parent = nullptr);

    std::string description;

    static std::string ReasonText(int code);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void FillAreas();
    void ShowUpdate(bool requested, const std::string& reason);

    std::vector<DevInfo>& descriptions_;
    DevInfo current_;
    std::function<void()> save_;
};
