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

    void SetDevices(const std::string& destination, const std::string& source);

protected:
    void ResetControls() override;
};
