#pragma once

#include "CDialog.h"
#include "FenDeviceKind.h"
#include "MasterControlTree.h"

#include <string>

// "New Device": the name and model of a new master-control chassis or panel.
// OK refuses a blank name, a missing model, and a name that the
// master-control tree already shows with the same model.
class CNewFENDeviceDlg : public CDialog
{
public:
    static constexpr int kResourceId = 124;
    static constexpr int kName = 1012;
    static constexpr int kModel = 1177;
    static constexpr int kType = 1134;

    CNewFENDeviceDlg(FenDeviceKind kind, const MasterControlTree::Groups& shown, QWidget* parent = nullptr);

    std::string name;
    std::string model;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string SelectedModel() const;

    FenDeviceKind kind_;
    const MasterControlTree::Groups& shown_;
};
