/*
 * Keeps records in a plain vector and finds them by a linear search on the name. Set, Find and Has
 * all go through Lookup, so they agree on what counts as a match.
 */
#include "CPendingDestTable.h"

#include <algorithm>

CPendingDestTable::Record CPendingDestTable::Empty(const std::string& name)
{
    Record record{name, {}};
    record.values.fill(-1);
    return record;
}

// The pointer leads into records_ and holds only until the vector changes.
const CPendingDestTable::Record* CPendingDestTable::Lookup(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    const auto found = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.name == name; });
    return found == records_.end() ? nullptr : &*found;
}

void CPendingDestTable::Set(const Record& record)
{
    // Lookup gives a const pointer, so its distance from the start serves as the index to write
    // to.
    if (const Record* found = Lookup(record.name))
        records_[static_cast<size_t>(found - records_.data())] = record;
    else
        records_.push_back(record);
}

bool CPendingDestTable::Find(const std::string& name, Record& record) const
{
    const Record* found = Lookup(name);
    if (found)
        record = *found;
    return found != nullptr;
}

bool CPendingDestTable::Has(const std::string& name) const
{
    return Lookup(name) != nullptr;
}
