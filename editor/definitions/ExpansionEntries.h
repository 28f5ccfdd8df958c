#pragma once

#include "ExpansionDevicesArgs.h"

#include <string>

// What one entry of the expander list may hold (where entries go is
// NamedSlots' business).
class ExpansionEntries
{
public:
    using Entries = decltype(ExpansionDevicesArgs::entries);

    static constexpr int kNameLimit = 20;
    static constexpr int kLowestPort = 2000;
    static constexpr int kHighestPort = 50000;
    static constexpr int kDefaultPort = 5001;

    // Trims the name; the refusal to show, empty when the entry is fine.
    static std::string Check(std::string& name, int port);
};
