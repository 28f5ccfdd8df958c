#pragma once

#include <string>

// The description of a device found on the network, shown read-only.
struct TargetDescArgs
{
    std::string name;
    std::string address;
    int port = 0;
    std::string model;
    std::string type;
    std::string family;
    int nodeId = 0;
    std::string description;
    std::string area;
    std::string updateRequest;
};
