#pragma once

#include "MessageBox.h"

#include <algorithm>
#include <string>
#include <vector>

// A fixed table of entries in which an entry with an empty name is free, as
// the expander and pre-defined controller lists keep them.
class NamedSlots
{
public:
    // The entry named exactly so (case counts); -1.
    template <class Table>
    static int FindNamed(const Table& table, const std::string& name)
    {
        for (size_t slot = 0; slot < table.size(); ++slot)
        {
            if (!table[slot].name.empty() && table[slot].name == name)
                return static_cast<int>(slot);
        }
        return -1;
    }

    // The first entry without a name; -1 when all are named.
    template <class Table>
    static int FirstFree(const Table& table)
    {
        for (size_t slot = 0; slot < table.size(); ++slot)
        {
            if (table[slot].name.empty())
                return static_cast<int>(slot);
        }
        return -1;
    }

    // Where a new entry of that name goes: the entry of the same name when
    // the user agrees to overwrite it, else the first free one; -1 when the
    // user declined or the table is full (which is reported).
    template <class Table>
    static int SlotForNew(const Table& table, const std::string& name)
    {
        const int named = FindNamed(table, name);
        if (named >= 0)
            return ShowMessageBox("Name already exists, Do you want to overwrite it?.", MB_YESNO) == IDYES ? named : -1;
        const int free = FirstFree(table);
        if (free < 0)
            ShowMessageBox("Pre-defined list full, name not added.");
        return free;
    }

    // The named rows, in their order, fill the table from its first entry;
    // the other entries lose their names.
    template <class Rows, class Table>
    static void PackNamed(const Rows& rows, Table& table)
    {
        for (auto& entry : table)
            entry.name.clear();
        size_t next = 0;
        for (const auto& row : rows)
        {
            if (!row.name.empty() && next < table.size())
                table[next++] = row;
        }
    }

    // The named entries, by name.
    template <class Table>
    static std::vector<int> ShownOrder(const Table& table)
    {
        std::vector<int> order;
        for (size_t slot = 0; slot < table.size(); ++slot)
        {
            if (!table[slot].name.empty())
                order.push_back(static_cast<int>(slot));
        }
        std::stable_sort(order.begin(), order.end(),
                         [&table](int left, int right)
                         { return table[static_cast<size_t>(left)].name < table[static_cast<size_t>(right)].name; });
        return order;
    }
};
