#pragma once

#include "CDialog.h"

// The automatic diagnostic reprogramming cycle: on or off, and its interval
// of 1 to 60 minutes.
class CAutoReprogramDlg : public CDialog
{
public:
    static constexpr int kResourceId = 329;
    static constexpr int kEnable = 1137;
    static constexpr int kInterval = 1023;
    static constexpr unsigned kMinInterval = 1;
    static constexpr unsigned kMaxInterval = 60;

    explicit CAutoReprogramDlg(QWidget* parent = nullptr);

    bool enabled = false;
    unsigned intervalMinutes = 10;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK() override;
};
