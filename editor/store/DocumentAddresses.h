#pragma once

#include <string>

// The two network addresses of the open document that the settings file
// carries: the discovery broadcast address (empty means 255.255.255.255) and
// this PC's address as the controller sees it.
struct DocumentAddresses
{
    std::string broadcastAddress;
    std::string mountPointAddress;

    bool operator==(const DocumentAddresses&) const = default;
};
