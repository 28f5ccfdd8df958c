/*
 * Takes the two keys of a function group entry and refuses any other.
 */
#include "CGrpFxn.h"

bool CGrpFxn::ParseKeyValue(const std::string& key, const std::string& value, int)
{
    if (key == "GROUPNAME")
        name = value;
    else if (key == "GROUPNUM")
        number = LeadingNumber(value);
    else
        return false;
    return true;
}
