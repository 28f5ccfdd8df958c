#include "CFxnObj.h"

#include <cstdlib>

void CFxnObj::Reset()
{
    number = 0;
    name.clear();
}

bool CFxnObj::ParseKeyValue(const std::string&, const std::string&, int)
{
    return false;
}

int CFxnObj::LeadingNumber(const std::string& value)
{
    return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}
