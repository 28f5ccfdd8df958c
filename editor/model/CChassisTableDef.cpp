#include "CChassisTableDef.h"

#include <iterator>

void CChassisTableDef::ClearEntries()
{
    for (chassisDef& entry : entries)
    {
        entry = chassisDef{};
    }
    count = 0;
}

int CChassisTableDef::AddEntry(const chassisDef& entry)
{
    if (static_cast<size_t>(count) < entries.size())
    {
        entries[static_cast<size_t>(count)] = entry;
    }
    else
    {
        entries.push_back(entry);
    }
    ++count;
    return 1;
}

bool CChassisTableDef::RemoveEntry(int position)
{
    if (GetEntry(position) == nullptr)
    {
        return false;
    }
    entries.erase(std::next(entries.begin(), position));
    --count;
    return true;
}

const chassisDef* CChassisTableDef::GetEntry(int position) const
{
    return position >= 0 && position < count ? &entries[static_cast<size_t>(position)] : nullptr;
}

chassisDef* CChassisTableDef::GetEntry(int position)
{
    return position >= 0 && position < count ? &entries[static_cast<size_t>(position)] : nullptr;
}
