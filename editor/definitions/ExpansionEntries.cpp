#include "ExpansionEntries.h"

#include "CConfNameFormatter.h"
#include "Format.h"

#include <algorithm>

int ExpansionEntries::FindNamed(const Entries& entries, const std::string& name)
{
    for (size_t entry = 0; entry < entries.size(); ++entry)
    {
        if (!entries[entry].name.empty() && entries[entry].name == name)
            return static_cast<int>(entry);
    }
    return -1;
}

int ExpansionEntries::FirstFree(const Entries& entries)
{
    for (size_t entry = 0; entry < entries.size(); ++entry)
    {
        if (entries[entry].name.empty())
            return static_cast<int>(entry);
    }
    return -1;
}

std::vector<int> ExpansionEntries::ShownOrder(const Entries& entries)
{
    std::vector<int> order;
    for (size_t entry = 0; entry < entries.size(); ++entry)
    {
        if (!entries[entry].name.empty())
            order.push_back(static_cast<int>(entry));
    }
    std::stable_sort(order.begin(), order.end(),
                     [&entries](int left, int right)
                     { return entries[static_cast<size_t>(left)].name < entries[static_cast<size_t>(right)].name; });
    return order;
}

std::string ExpansionEntries::Check(std::string& name, int port)
{
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
    if (name.empty())
        return "JR-4 Name cannot be blank";
    if (name.size() > kNameLimit)
        return Format("Name cannot be longer than %u.", unsigned(kNameLimit));
    if (port < kLowestPort || port > kHighestPort)
        return Format("Port out of range (%u to %u)", unsigned(kLowestPort), unsigned(kHighestPort));
    return {};
}
