#pragma once

#include <array>
#include <string>

// Settings the controller writes into its SNMP agent's configuration.
struct SnmpSettings
{
    std::string location;
    std::string contact;
    std::string services;
    std::string objectId;
    std::string readCommunity;
    std::string writeCommunity;
    std::array<std::string, 5> trapSinks;
};
