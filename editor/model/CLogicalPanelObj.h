#pragma once

#include <string>

// One logical panel of a QJ panel configuration; the QJ configuration
// builder fills it.
class CLogicalPanelObj
{
public:
    virtual ~CLogicalPanelObj() = default;

    std::string name;
    std::string description;
};
