/*
 * Both functions check the relay number before indexing, so the -1 of an unset relay word reaches
 * no entry.
 */
#include "CRelayTable.h"

int CRelayTable::SetRelayActive(int relay, int flag)
{
    if (!IsValidRelay(relay))
        return 0;
    relays_[static_cast<std::size_t>(relay)].SetActive(flag);
    return 1;
}

int CRelayTable::IsRelayActive(int relay) const
{
    return IsValidRelay(relay) ? relays_[static_cast<std::size_t>(relay)].IsActive() : 0;
}
