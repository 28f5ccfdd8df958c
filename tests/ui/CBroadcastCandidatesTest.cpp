/*
 * Checks how broadcast addresses are derived from IPv4 addresses and how the current one is
 * chosen. Each address gives its first three numbers followed by 255, in input order; an empty
 * string ends the list, but no input gives no marker either.
 */
#include "CBroadcastCandidates.h"

#include <gtest/gtest.h>

TEST(CBroadcastCandidates, SubnetBroadcastsThenAllOnesThenTheEndMarker)
{
    EXPECT_EQ(CBroadcastCandidates::Build({"10.0.0.5"}),
              (std::vector<std::string>{"10.0.0.255", "255.255.255.255", ""}));
    EXPECT_EQ(CBroadcastCandidates::Build({"192.168.4.17", "10.0.0.5"}),
              (std::vector<std::string>{"192.168.4.255", "10.0.0.255", "255.255.255.255", ""}));
    EXPECT_TRUE(CBroadcastCandidates::Build({}).empty());
}

TEST(CBroadcastCandidates, MoreThanTwentyThreeAddressesLeaveOutAllOnes)
{
    const std::vector<std::string> addresses(24, "10.1.2.3");
    // Of 24 addresses 23 are used, at indexes 0 to 22, and the marker takes index 23. Equal
    // addresses are not merged.
    const std::vector<std::string> candidates = CBroadcastCandidates::Build(addresses);
    ASSERT_EQ(candidates.size(), 24u);
    EXPECT_EQ(candidates[22], "10.1.2.255");
    EXPECT_EQ(candidates[23], "");
    // With 23 addresses index 23 is still free for the all-ones address.
    EXPECT_EQ(CBroadcastCandidates::Build(std::vector<std::string>(23, "10.1.2.3"))[23], "255.255.255.255");
}

TEST(CBroadcastCandidates, TheCurrentAddress)
{
    // A set address wins even when it is not among the candidates, then the first candidate, then
    // all ones.
    EXPECT_EQ(CBroadcastCandidates::Current("10.9.9.255", {"10.0.0.255", ""}), "10.9.9.255");
    EXPECT_EQ(CBroadcastCandidates::Current("", {"10.0.0.255", ""}), "10.0.0.255");
    EXPECT_EQ(CBroadcastCandidates::Current("", {}), "255.255.255.255");
}
