#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

// The broadcast address the device discovery polls with, typed or picked
// from the candidates.
class CBroadcastSubnetDlg : public CDialog
{
public:
    static constexpr int kResourceId = 321;
    static constexpr int kAddress = 1128;
    static constexpr int kCandidates = 1314;

    explicit CBroadcastSubnetDlg(QWidget* parent = nullptr);

    std::string address;
    std::vector<std::string> candidates;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
};
