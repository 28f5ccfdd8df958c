/*
 * Keeps a used count beside a vector that may be longer: clearing blanks records in place, and
 * adding overwrites those leftovers before the vector grows. The count never exceeds the vector's
 * size, and RemoveEntry relies on GetEntry for its range check.
 */
#include "CChassisTableDef.h"

#include <iterator>

void CChassisTableDef::ClearEntries()
{
    for (chassisDef& entry : entries_)
    {
        entry = chassisDef{};
    }
    count_ = 0;
}

int CChassisTableDef::AddEntry(const chassisDef& entry)
{
    if (static_cast<size_t>(count_) < entries_.size())
    {
        entries_[static_cast<size_t>(count_)] = entry;
    }
    else
    {
        entries_.push_back(entry);
    }
    ++count_;
    return 1;
}

bool CChassisTableDef::RemoveEntry(int position)
{
    if (GetEntry(position) == nullptr)
    {
        return false;
    }
    // Later records move, so pointers from GetEntry to this position or beyond no longer fit.
    entries_.erase(std::next(entries_.begin(), position));
    --count_;
    return true;
}

const chassisDef* CChassisTableDef::GetEntry(int position) const
{
    return position >= 0 && position < count_ ? &entries_[static_cast<size_t>(position)] : nullptr;
}

chassisDef* CChassisTableDef::GetEntry(int position)
{
    return position >= 0 && position < count_ ? &entries_[static_cast<size_t>(position)] : nullptr;
}
