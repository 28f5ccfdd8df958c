/*
 * Turns the computer's own addresses into the broadcast addresses to choose from, and picks the
 * one shown first. Current expects the list that Build made, or an empty one.
 */
#include "CBroadcastCandidates.h"

#include <algorithm>

namespace
{

std::string SubnetBroadcast(const std::string& address)
{
    const size_t lastDot = address.rfind('.');
    return (lastDot == std::string::npos ? address : address.substr(0, lastDot)) + ".255";
}

} // namespace

std::vector<std::string> CBroadcastCandidates::Build(const std::vector<std::string>& localAddresses)
{
    std::vector<std::string> candidates;
    if (localAddresses.empty())
        return candidates;
    const size_t used = std::min(localAddresses.size(), static_cast<size_t>(kMaxAddresses));
    for (size_t index = 0; index < used; ++index)
        candidates.push_back(SubnetBroadcast(localAddresses[index]));
    // The full count is tested, not the shortened one: 23 addresses give 25 entries with the
    // all-ones address and the end marker, 24 addresses give 24 entries.
    if (localAddresses.size() <= static_cast<size_t>(kMaxAddresses))
        candidates.push_back(kAllOnes);
    candidates.push_back("");
    return candidates;
}

std::string CBroadcastCandidates::Current(const std::string& documentAddress,
                                          const std::vector<std::string>& candidates)
{
    if (!documentAddress.empty())
        return documentAddress;
    return candidates.empty() ? kAllOnes : candidates.front();
}
