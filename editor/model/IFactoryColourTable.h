#pragma once

#include "CCfgColorAttrb.h"

#include <vector>

// The factory default colours of the QJ attributes, read at start-up from
// the colour definition file; the system model fills its default colour
// table from them.
class IFactoryColourTable
{
public:
    virtual ~IFactoryColourTable() = default;
    virtual std::vector<CCfgColorAttrb> FactoryColours() const = 0;
};

// The program's table; null until one is installed (no factory colours).
const IFactoryColourTable* TheFactoryColourTable();
// Installs a table (nullptr removes it) and returns the previous one.
const IFactoryColourTable* SetFactoryColourTable(const IFactoryColourTable* table);
