#pragma once

#include <string>

// One controller defined in advance in the settings, so that it can be
// programmed before it answers on the network. Used while the name is not
// empty; an empty entry has empty texts and -1 in every number.
struct PreConfiguredController
{
    int category = -1;
    int tier = -1;
    int family = -1;
    int service = -1;
    std::string model;
    int portC = -1;
    int portN = -1;
    std::string ip;
    std::string name;

    bool operator==(const PreConfiguredController&) const = default;
};
