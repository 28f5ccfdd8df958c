#pragma once

#include <string>

// The common part of the panel records. The QJ panel record keeps its own
// copies of these fields and neither stores nor reads the base ones.
class CCfgPanel
{
public:
    virtual ~CCfgPanel() = default;

    int baseWord1 = -1;
    int baseWord2 = -1;
    std::string baseName;
    std::string baseDescription;
};
