#pragma once

#include <cstdint>
#include <string>

// One tab of the button attribute sheet as it is drawn: caption and
// colours (0x00BBGGRR), by default the menu colours.
class CTabProp
{
public:
    static constexpr uint32_t kMenuColour = 0xF0F0F0;
    static constexpr uint32_t kMenuTextColour = 0x000000;

    virtual ~CTabProp() = default;

    std::string caption;
    uint32_t backColour = kMenuColour;
    uint32_t textColour = kMenuTextColour;
};
