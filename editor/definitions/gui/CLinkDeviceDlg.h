/*
 * Ties a group list, a device list and two read-only names to one link choice. Picking a group
 * fills the devices, picking a device changes the choice, and the names are then read from it
 * again.
 */
#pragma once

#include "CDialog.h"
#include "CLinkDeviceChoice.h"

class QListWidget;

// "Device Link Configuration": pairs the device being defined with one
// partner, primary on the left, secondary on the right.
class CLinkDeviceDlg : public CDialog
{
public:
    static constexpr int kResourceId = 556;
    static constexpr int kGroups = 1460;
    static constexpr int kDevices = 1461;
    static constexpr int kPrimaryName = 1464;
    static constexpr int kSecondaryName = 1469;
    static constexpr int kLinkTo = 1467;
    static constexpr int kPrimaryLabel = 1472;
    static constexpr int kSecondaryLabel = 1473;
    static constexpr int kClear = 1470;
    static constexpr int kSwap = 1493;

    CLinkDeviceDlg(LinkDeviceFields& fields, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int id) override;

private:
    void OnGroupSelected();
    void OnDeviceSelected();
    void ShowNames();
    void StyleTexts();

    // Refers to the caller's object, which must live as long as the dialog.
    LinkDeviceFields& fields_;
    CLinkDeviceChoice choice_;
    QListWidget* groups_ = nullptr;
    QListWidget* devices_ = nullptr;
    // True while OnGroupSelected refills the devices, when a change of the current row is not the
    // user's pick.
    bool filling_ = false;
};
