#pragma once

#include "ExpansionDevicesArgs.h"

#include <string>
#include <vector>

// Rules of the expander list: where a new name goes, the order the list
// shows, and what one entry may hold.
class ExpansionEntries
{
public:
    using Entries = decltype(ExpansionDevicesArgs::entries);

    static constexpr int kNameLimit = 20;
    static constexpr int kLowestPort = 2000;
    static constexpr int kHighestPort = 50000;
    static constexpr int kDefaultPort = 5001;

    // The entry named exactly so; -1.
    static int FindNamed(const Entries& entries, const std::string& name);
    // The first entry without a name; -1 when all are named.
    static int FirstFree(const Entries& entries);
    // The named entries, by name.
    static std::vector<int> ShownOrder(const Entries& entries);
    // Trims the name; the refusal to show, empty when the entry is fine.
    static std::string Check(std::string& name, int port);
};
