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

    // The key's device, its index in the panel's table of that kind (5
    // sources, 6 destinations, any other a plain device).
    void SetDevice(int index, const std::string& name, int kind);
    const std::string& DeviceName() const { return deviceName_; }
    int DeviceIndex() const { return deviceIndex_; }
    // A chosen device other than the one shown goes to the keys.
    void ApplyDevice(int index, const std::string& chosen);

protected:
    void ResetControls() override;
    void OnCommand(int id) override;

private:
    void ShowDevice(const std::string& name);

    int deviceIndex_ = -1;
    int deviceKind_ = -1;
    std::string deviceName_;
};
