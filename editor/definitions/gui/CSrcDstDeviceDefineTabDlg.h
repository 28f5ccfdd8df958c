#pragma once

#include "CDialog.h"
#include "IDevicePage.h"

#include <memory>
#include <string>

class CSrcDestPropSheet;
struct SrcDestDefineArgs;

// The dialog behind "Add Device" and "Edit Device": a child sheet with the
// main device page and, while the main device is to be linked, a page for
// its partner. OK saves both pages and points the two devices at each
// other.
class CSrcDstDeviceDefineTabDlg : public CDialog
{
public:
    static constexpr int kResourceId = 137;
    static constexpr int kPlaceholder = 1497;

    CSrcDstDeviceDefineTabDlg(SrcDestDefineArgs& args, QWidget* parent = nullptr);
    ~CSrcDstDeviceDefineTabDlg() override;

    // The device pages are the add-device pages unless a factory is
    // installed here (tests put stand-ins in).
    static void SetPageFactory(DevicePageFactory factory);

    void SetLinkedPage(bool show, int linkIndex, const std::string& linkName, int linkRole);
    void OnLinkStateChanged(int linkIndex, const std::string& linkName, int linkRole);
    bool LinkedPageShown() const { return linkedShown_; }
    CSrcDestPropSheet& Sheet() { return *sheet_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    DevicePageValues MainValues() const;
    void FillLinkedPage();
    void ApplyLinkedPage(DevicePageValues& main);

    SrcDestDefineArgs& args_;
    CSrcDestPropSheet* sheet_ = nullptr;
    std::unique_ptr<IDevicePage> main_;
    std::unique_ptr<IDevicePage> linked_;
    bool linkedShown_ = false;
    int linkIndex_ = -1;
    std::string linkName_;
    int linkRole_ = -1;
};
