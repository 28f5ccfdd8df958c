/*
 * Builds a new table on each Program call by handing it to RegisterWorkingViewPages, which fills
 * it through Register.
 */
#include "CWorkingViewTable.h"

#include <algorithm>

CWorkingViewTable CWorkingViewTable::Program()
{
    CWorkingViewTable table;
    RegisterWorkingViewPages(table);
    return table;
}

void CWorkingViewTable::Register(const std::string& key, Creator create)
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& entry) { return entry.key == key; });
    // Replacing in place keeps the key's position in Entries.
    if (found != entries_.end())
        found->create = std::move(create);
    else
        entries_.push_back(Entry{key, std::move(create)});
}
