#pragma once

#include <string>
#include <vector>

// The broadcast address of the device discovery: the current address in
// and, on IDOK, the chosen one out; the candidates offered (an empty one
// ends the list).
struct BroadcastSubnetArgs
{
    std::string address;
    std::vector<std::string> candidates;
};
