/*
 * Keeps one program-wide pointer to a colour table, read and exchanged atomically; the table
 * itself is not owned.
 */
#include "IFactoryColourTable.h"

#include <atomic>

namespace
{
std::atomic<const IFactoryColourTable*> currentTable{nullptr};
}

const IFactoryColourTable* TheFactoryColourTable()
{
    return currentTable.load();
}

const IFactoryColourTable* SetFactoryColourTable(const IFactoryColourTable* table)
{
    return currentTable.exchange(table);
}
