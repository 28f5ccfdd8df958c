#pragma once

#include "CSrcDestDeviceDef.h"
#include "FirstSlotIndex.h"

#include <atomic>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

// The slots of a device list by long name without trailing white space,
// freed slots included: made at the first look-up after the list changed
// and kept until the list forgets it, which it does with every change of a
// slot, a name or the number of slots. A drop on a grid, an exclude section
// or a device section looks up hundreds of names in a list of thousands of
// devices. Threads may look up at the same time; the first one makes it.
// (Its parameters are not named "slots": Qt defines that as a macro.)
class TrimmedNameTable
{
public:
    TrimmedNameTable() = default;
    TrimmedNameTable(const TrimmedNameTable&) = delete;
    TrimmedNameTable& operator=(const TrimmedNameTable&) = delete;

    // The least slot of the list's records whose long name without
    // trailing white space is trimmed and that holds(slot) takes; -1 when
    // there is none.
    template <class Holds>
    int First(std::span<const CSrcDestDeviceDef> records, std::string_view trimmed, const Holds& holds) const
    {
        Keep(records);
        return index_.First(trimmed, holds);
    }

    void Forget() const { kept_.store(false, std::memory_order_release); }

private:
    void Keep(std::span<const CSrcDestDeviceDef> records) const;

    mutable std::mutex mutex_;
    mutable std::atomic<bool> kept_{false};
    mutable FirstSlotIndex<std::string> index_;
};
