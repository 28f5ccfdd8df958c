#pragma once

#include <string>

// Tally settings of one source or destination: three number/text pairs
// whose meaning the definition editors give.
class CDeviceTallyDef
{
public:
    CDeviceTallyDef() = default;
    virtual ~CDeviceTallyDef() = default;
    CDeviceTallyDef(const CDeviceTallyDef&) = default;
    CDeviceTallyDef& operator=(const CDeviceTallyDef&) = default;
    CDeviceTallyDef(CDeviceTallyDef&&) noexcept = default;
    CDeviceTallyDef& operator=(CDeviceTallyDef&&) noexcept = default;

    void Reset() { *this = CDeviceTallyDef(); }

    int number1 = -1;
    std::string text1;
    int number2 = -1;
    std::string text2;
    int number3 = -1;
    std::string text3;
};
