#pragma once

#include "CKeypadListElement.h"

#include <array>

// The 256 device entries of a KOR panel's keypads.
class CKeypadDeviceList
{
public:
    static constexpr int kSize = 256;

    virtual ~CKeypadDeviceList() = default;

    std::array<CKeypadListElement, kSize> elements;
};
