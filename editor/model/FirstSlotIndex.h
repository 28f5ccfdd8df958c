#pragma once

#include <mutex>
#include <unordered_map>

// Remembers, per value, the first slot of a table that holds it, so that a
// look-up need not scan the table. The memory is used only while the table
// knows that nothing changed in place since it noted every value it stored:
// once records may change behind its back, an earlier slot may have come to
// hold a value, which no remembered slot can tell, so look-ups scan.
// Look-ups may come from several threads reading one table, so the memory
// has its own lock; a copy starts empty.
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
        if (!complete)
            return scan();
        const std::lock_guard<std::mutex> guard(mutex_);
        const auto found = slots_.find(value);
        if (found == slots_.end())
            return -1;
        return holds(found->second) ? found->second : scan();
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
