#pragma once

#include <string>

// A named device table of a QJ panel configuration ("DEVTABLE_SOURCES" or
// "DEVTABLE_DESTINATIONS"); the QJ configuration builder fills it.
class CSrcDestObj
{
public:
    static constexpr int kSourceTable = 10;
    static constexpr int kDestinationTable = 11;

    virtual ~CSrcDestObj() = default;

    std::string name;
    std::string description;
    int tableKind = kSourceTable;
};
