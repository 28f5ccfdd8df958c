#pragma once

#include <mutex>
#include <unordered_map>

// Remembers, per value, the first slot of a table that holds it, so that a
// look-up need not scan the table. Records may change in place behind the
// table's back, so every remembered slot is checked before it is trusted
// and a failed check falls back to the scan. A value that is not
// remembered is scanned for unless the table knows that nothing changed in
// place since it noted every value it stored. Look-ups may come from several threads
// reading one table, so the memory has its own lock; a copy starts empty.
template <typename Value>
class FirstSlotIndex
{
public:
    FirstSlotIndex() = default;
    FirstSlotIndex(const FirstSlotIndex&) {}
    FirstSlotIndex& operator=(const FirstSlotIndex&)
    {
        Clear();
        return *this;
    }

    // holds(slot): whether that slot still holds the value.
    // scan(): the first slot holding the value, or -1.
    // complete: every value the table holds has been noted.
    template <typename Holds, typename Scan>
    int Find(const Value& value, Holds holds, Scan scan, bool complete)
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        const auto found = slots_.find(value);
        if (found != slots_.end() && holds(found->second))
            return found->second;
        if (found == slots_.end() && complete)
            return -1;
        const int slot = scan();
        if (slot >= 0)
            slots_[value] = slot;
        else if (found != slots_.end())
            slots_.erase(found);
        return slot;
    }

    // The table now holds the value at slot; keeps a remembered slot before
    // it that still holds the value.
    template <typename Holds>
    void Note(const Value& value, int slot, Holds holds)
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        const auto found = slots_.find(value);
        if (found == slots_.end() || found->second > slot || !holds(found->second))
            slots_[value] = slot;
    }

    void Clear()
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        slots_.clear();
    }

private:
    std::mutex mutex_;
    std::unordered_map<Value, int> slots_;
};
