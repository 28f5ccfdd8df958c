#pragma once

#include "CQJCommandPage.h"

// The page of the source and destination keys: the key texts, the label
// font and the device on its button.
class CDefaultAttrbPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 554;
    static constexpr int kFunction = 1383;
    static constexpr int kTable = 1384;
    static constexpr int kFont = 1433;
    static constexpr int kDevice = 1399;

    CDefaultAttrbPage();

    void SetDevice(int index, const std::string& name);
    const std::string& DeviceName() const { return deviceName_; }
    int DeviceIndex() const { return deviceIndex_; }

protected:
    void ResetControls() override;

private:
    int deviceIndex_ = -1;
    std::string deviceName_;
};
