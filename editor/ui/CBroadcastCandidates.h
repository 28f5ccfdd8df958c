#pragma once

#include <string>
#include <vector>

// The broadcast addresses offered for the device discovery.
class CBroadcastCandidates
{
public:
    static constexpr int kMaxAddresses = 23;
    static constexpr const char* kAllOnes = "255.255.255.255";

    // Each local address's subnet broadcast (its last field made 255), at
    // most 23; then the all-ones address unless there were more than 23;
    // then an empty end marker. No address gives an empty list.
    static std::vector<std::string> Build(const std::vector<std::string>& localAddresses);
    // The document's address, else the first candidate, else all ones.
    static std::string Current(const std::string& documentAddress, const std::vector<std::string>& candidates);
};
