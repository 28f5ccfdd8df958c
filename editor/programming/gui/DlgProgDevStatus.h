#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

class QListWidget;

// The programming status panel shown on the "Program" tab. It takes the
// reports of the device manager and the encoding import from worker
// threads and lists them.
class DlgProgDevStatus : public CDialog
{
public:
    static constexpr int kResourceId = 291;
    static constexpr int kMessages = 1000;

    explicit DlgProgDevStatus(QWidget* parent = nullptr);

    // Empties the message list.
    void Clear();
    std::vector<std::string> Rows() const;
    int DeviceManagerReports() const { return deviceManagerReports_; }

protected:
    bool event(QEvent* event) override;

private:
    void AddRow(const std::string& text);

    QListWidget* messages_ = nullptr;
    int deviceManagerReports_ = 0;
};
