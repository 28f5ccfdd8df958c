/*
 * Fills a function definition from "KEY=value" text lines and stores or loads it in binary form.
 * ParseDefinitionLine cuts and cleans a line and hands the parts to ParseKeyValue, which sets the
 * matching member. Reset must come between records read into one object, because status lists add
 * up.
 */
#include "CPanelQJ32Fxn.h"

#include "CArchive.h"
#include "CJR4LineReader.h"

#include <algorithm>

namespace
{

// The leading number of every comma-separated item; a comma at the end
// starts no item.
std::vector<int> NumberList(const std::string& value)
{
    std::vector<int> numbers;
    // For "12,5," start goes 0, 3, 5 and the loop ends with two numbers. Without a further comma,
    // find gives npos and min turns it into the size, which also ends the loop.
    for (size_t start = 0; start < value.size();)
    {
        numbers.push_back(CFxnObj::LeadingNumber(value.c_str() + start));
        start = std::min(value.find(',', start), value.size()) + 1;
    }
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
    statusIdArrayText.clear();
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
    {
        // A second list adds to the first.
        statusIdArrayText = value;
        // The number of ids found here is not compared with statusIdArraySize, which comes from
        // its own key.
        const std::vector<int> more = NumberList(value);
        statusIds.insert(statusIds.end(), more.begin(), more.end());
    }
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

int CPanelQJ32Fxn::ParseDefinitionLine(const std::string& line)
{
    const std::string text = CJR4LineReader::TrimRight(line);
    // The key must start in the first column and touch the '=', so "FUNCTIONID =5" is refused
    // because of the blank.
    const size_t keyEnd = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_");
    if (keyEnd == 0 || keyEnd == std::string::npos || text[keyEnd] != '=')
        return 0;
    std::string value = text.substr(keyEnd + 1);
    // Quotes go before the trim, so blanks just inside them are dropped too.
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    return ParseKeyValue(CJR4LineReader::Trim(text.substr(0, keyEnd)), CJR4LineReader::Trim(value), 0) ? 1 : 0;
}

std::string CPanelQJ32Fxn::HeaderText()
{
    return "QJ32Panel Function Definitions\n\n[FUNCTION_DEF]\n";
}

// Both branches must keep the same order and widths. The stored id count comes from statusIds, not
// statusIdArraySize, and members left out keep their former values on loading.
void CPanelQJ32Fxn::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << name << static_cast<int32_t>(number) << static_cast<int32_t>(subfunctionId)
                << static_cast<int32_t>(defaultStatusId) << static_cast<int32_t>(statusIds.size());
        for (int id : statusIds)
            archive << static_cast<int32_t>(id);
        archive << static_cast<int32_t>(visible) << tooltip;
        return;
    }
    archive >> name;
    number = archive.ReadInt32();
    subfunctionId = archive.ReadInt32();
    defaultStatusId = archive.ReadInt32();
    const int count = archive.ReadInt32();
    statusIds.clear();
    for (int read = 0; read < count; ++read)
        statusIds.push_back(archive.ReadInt32());
    visible = archive.ReadInt32();
    archive >> tooltip;
}
