#pragma once

#include "CQJCommandPage.h"

// The page of the source-and-destination keys: texts, font and the two
// devices on their buttons.
class CComboAttrbPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 584;
    static constexpr int kFunction = 1383;
    static constexpr int kFont = 1433;
    static constexpr int kDestination = 1399;
    static constexpr int kSource = 1400;

    CComboAttrbPage();

    // The key's destination and source with their indices in the panel's
    // tables.
    void SetDevices(int destinationIndex, const std::string& destination, int sourceIndex, const std::string& source);
    const std::string& DestinationName() const { return destination_.name; }
    const std::string& SourceName() const { return source_.name; }
    // A chosen device other than the one shown goes to the keys.
    void ApplyDevice(int button, int index, const std::string& chosen);

protected:
    void ResetControls() override;
    void OnCommand(int id) override;

private:
    struct Device
    {
        int index = -1;
        std::string name;
    };

    Device& DeviceOf(int button) { return button == kSource ? source_ : destination_; }

    Device destination_;
    Device source_;
};
