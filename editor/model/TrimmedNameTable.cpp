/*
 * Builds the name index once after each Forget; the flag is tested before and after locking, so
 * later look-ups need no lock.
 */
#include "TrimmedNameTable.h"

#include "CSrcDestDeviceList.h"

void TrimmedNameTable::Keep(std::span<const CSrcDestDeviceDef> records) const
{
    if (kept_.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (kept_.load(std::memory_order_relaxed))
        return;
    index_.Clear();
    index_.Reserve(records.size());
    for (std::size_t slot = 0; slot < records.size(); ++slot)
        index_.Add(CSrcDestDeviceList::WithoutTrailingSpace(records[slot].longName), static_cast<int>(slot));
    // Set last, with release order, so a thread that sees true also sees the finished index.
    kept_.store(true, std::memory_order_release);
}
