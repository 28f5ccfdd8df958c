#include "CPanelQJ32Fxn.h"

#include <sstream>

namespace
{

std::vector<int> NumberList(const std::string& value)
{
    std::vector<int> numbers;
    std::stringstream list(value);
    for (std::string item; std::getline(list, item, ',');)
        numbers.push_back(CFxnObj::LeadingNumber(item));
    return numbers;
}

} // namespace

void CPanelQJ32Fxn::Reset()
{
    CFxnObj::Reset();
    groupId = 0;
    subfunctionId = -1;
    defaultStatusId = 0;
    statusIdArraySize = 0;
    statusIds.clear();
    visible = 0;
    visibleNav = 0;
    tooltip.clear();
}

bool CPanelQJ32Fxn::ParseKeyValue(const std::string& key, const std::string& value, int)
{
    if (key == "GROUPID")
        groupId = LeadingNumber(value);
    else if (key == "FUNCTIONID")
        number = LeadingNumber(value);
    else if (key == "FUNCTIONNAME")
        name = value;
    else if (key == "SUBFUNCTIONID")
        subfunctionId = LeadingNumber(value);
    else if (key == "DEFAULTSTATUSID")
        defaultStatusId = LeadingNumber(value);
    else if (key == "STATUSIDARRAYSIZE")
        statusIdArraySize = LeadingNumber(value);
    else if (key == "STATUSIDARRAY")
        statusIds = NumberList(value);
    else if (key == "VISIBLE")
        visible = LeadingNumber(value);
    else if (key == "VISIBLE_NAV")
        visibleNav = LeadingNumber(value);
    else if (key == "TOOLTIP")
        tooltip = value;
    else
        return false;
    return true;
}
