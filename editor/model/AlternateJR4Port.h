#pragma once

#include <string>

// The controller's alternate port: where a second controller listens.
struct AlternateJR4Port
{
    std::string name;
    std::string ipAddress;
    int port = 0;
};
