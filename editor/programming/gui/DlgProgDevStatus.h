#pragma once

#include "CDialog.h"

#include <deque>
#include <string>
#include <vector>

class ProgMultiColListBox;
class QListWidget;
class QProgressBar;
class DevMgrCBMsg;
struct ImportProgressRecord;

// The programming status panel shown on the "Program" tab: one row per
// transfer with its progress, the total progress of all rows, and the last
// general messages. Worker threads reach it only through posted events,
// whose records it frees.
class DlgProgDevStatus : public CDialog
{
public:
    static constexpr int kResourceId = 291;
    static constexpr int kTotalProgress = 1099;
    static constexpr int kDevices = 1079;
    static constexpr int kMessages = 1080;
    static constexpr int kRemove = 1129;

    explicit DlgProgDevStatus(QWidget* parent = nullptr);

    // Empties both lists and the total.
    void Clear();
    const ProgMultiColListBox& DeviceList() const { return *devices_; }
    std::vector<std::string> Messages() const;
    int TotalProgress() const;

protected:
    // Enter and Escape leave the embedded panel open.
    void OnOK() override {}
    void OnCancel() override {}
    bool event(QEvent* event) override;

private:
    void InitControls();
    void OnDeviceManagerReport(const DevMgrCBMsg& message);
    void OnImportProgress(const ImportProgressRecord& record);
    void AddMessageLine(const std::string& line);
    void OnRemove();
    void ShowTotal();

    QProgressBar* total_ = nullptr;
    QListWidget* messages_ = nullptr;
    ProgMultiColListBox* devices_ = nullptr;
    std::deque<std::string> messageLines_;
};
