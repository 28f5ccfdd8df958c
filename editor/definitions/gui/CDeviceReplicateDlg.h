#pragma once

#include "CDialog.h"
#include "CReplicateLevelTable.h"
#include "IMessageTarget.h"

class CQVListCtrl;
struct DeviceReplicateArgs;

// "Device Replication": how many copies of the selected device to make, with
// which level mapping, and whether its linked device is copied too.
class CDeviceReplicateDlg : public CDialog, public IMessageTarget
{
public:
    static constexpr int kResourceId = 304;
    static constexpr int kDevice = 1019;
    static constexpr int kName4 = 1126;
    static constexpr int kDescription = 1296;
    static constexpr int kCount = 1127;
    static constexpr int kAutoIncrement = 1128;
    static constexpr int kReplicateLinked = 1519;
    static constexpr int kLevelList = 1265;

    CDeviceReplicateDlg(DeviceReplicateArgs& args, QWidget* parent = nullptr);

    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void SetupColumns();
    void ShowRows();
    void TakeRowTexts();

    DeviceReplicateArgs& args_;
    CReplicateLevelTable table_;
    CQVListCtrl* list_ = nullptr;
};
