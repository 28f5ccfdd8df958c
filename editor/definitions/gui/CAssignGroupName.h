#pragma once

#include "CDialog.h"
#include "GroupName.h"

#include <string>

class CGroupNameRow;

// Proposes the group of each of a device's two names while device names
// are imported, and lets the user correct it. OK takes the rows as they
// stand, but for an 8-character group that the panel texts could not read
// back.
class CAssignGroupName : public CDialog
{
public:
    static constexpr int kResourceId = 125;
    static constexpr int kDeviceName = 1324;
    static constexpr int kGroup8 = 1318;
    static constexpr int kExtension8 = 1288;
    static constexpr int kSize8 = 1322;
    static constexpr int kUpDown8 = 1271;
    static constexpr int kGroup4 = 1319;
    static constexpr int kExtension4 = 1320;
    static constexpr int kSize4 = 1012;
    static constexpr int kUpDown4 = 1272;

    explicit CAssignGroupName(QWidget* parent = nullptr);

    // Inputs.
    std::string name8;
    std::string name4;
    int groupId = -1;
    int group4Id = -1;
    // Outputs on OK (ids -1).
    GroupName group8;
    GroupName group4;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static void Propose(CGroupNameRow& row, const std::string& deviceName);
    static void OnGroupTyped(CGroupNameRow& row);
    static GroupName Take(const CGroupNameRow& row);

    CGroupNameRow* row8_;
    CGroupNameRow* row4_;
};
