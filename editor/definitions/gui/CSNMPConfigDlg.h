#pragma once

#include "CDialog.h"

#include <array>
#include <string>

class CJR4Editor;

// "SNMP Dialog": the controller's SNMP location, contact and trap sinks,
// edited in the controller dialog's model. "&Save" also stores the model.
class CSNMPConfigDlg : public CDialog
{
public:
    static constexpr int kResourceId = 540;
    static constexpr int kReadCommunity = 1350;
    static constexpr int kWriteCommunity = 1351;
    static constexpr int kLocation = 1356;
    static constexpr int kContact = 1357;
    static constexpr std::array<int, 5> kTrapSinks{1073, 1352, 1353, 1354, 1355};
    static constexpr int kSave = 1358;

    // storeName: the device the model is stored under by "&Save"; empty
    // for the first controller object of the store.
    CSNMPConfigDlg(CJR4Editor& model, std::string storeName, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void ReadControls();

    CJR4Editor& model_;
    std::string storeName_;
};
