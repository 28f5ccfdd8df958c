#pragma once

#include "CRelay.h"

#include <array>
#include <cstddef>

// The relays of one relay bank, addressed by relay number 1-21 (entry 0 is
// never used). A device's machine-control definition claims relays here so
// that two devices never drive the same relay.
class CRelayTable
{
public:
    static constexpr int kFirstRelay = 1;
    static constexpr int kLastRelay = 21;

    CRelayTable() = default;
    virtual ~CRelayTable() = default;

    // Claims (flag != 0) or frees (flag 0) a relay; 0 for a relay outside 1-21.
    int SetRelayActive(int relay, int flag);
    // 1 when the relay is claimed; 0 also for a relay outside 1-21.
    int IsRelayActive(int relay) const;

    int GetRelayCount() const { return relayCount_; }
    int GetFirstRelay() const { return firstRelay_; }

private:
    static bool IsValidRelay(int relay) { return relay >= kFirstRelay && relay <= kLastRelay; }

    std::array<CRelay, kLastRelay + 1> relays_{};
    int relayCount_ = kLastRelay;
    int firstRelay_ = kFirstRelay;
};
