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

    // In place: the texts keep their room.
    void Reset()
    {
        number1 = -1;
        text1.clear();
        number2 = -1;
        text2.clear();
        number3 = -1;
        text3.clear();
    }

    int number1 = -1;
    std::string text1;
    int number2 = -1;
    std::string text2;
    int number3 = -1;
    std::string text3;
};
