/*
 * Supplies what the kinds of entry build on: a blank number and name, and a parser that takes no
 * key.
 */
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

int CFxnObj::LeadingNumber(const char* text)
{
    // Stops at the first non-digit: "12abc" gives 12, "abc" gives 0.
    return static_cast<int>(std::strtol(text, nullptr, 10));
}
