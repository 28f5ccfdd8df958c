/*
 * Turns a byte offset within an entry into a block and a position in its data, and grows or
 * releases the entry's chain of blocks. LocateUsed goes by used counts, LocateCapacity by
 * capacities. When the latter runs off the end of the chain, it passes through Continue to Append,
 * which changes the index and the block file together.
 */
#include "DSEntryChain.h"

bool DSEntryChain::LocateUsed(uint32_t offset, uint32_t& block, uint32_t& position) const
{
    uint64_t before = 0;
    uint32_t steps = 0;
    for (block = first_; Step(steps);)
    {
        DSIndexEntry entry;
        if (!index_.ReadIndex(block, entry))
            return false;
        if (before + entry.used > offset)
        {
            position = uint32_t(offset - before);
            return true;
        }
        before += entry.used;
        if (entry.next == kDSEnd || entry.next == kDSFree)
            return false;
        block = entry.next;
    }
    return false;
}

bool DSEntryChain::LocateCapacity(uint32_t offset, bool reach, uint32_t& block, uint32_t& position)
{
    uint64_t before = 0;
    uint32_t steps = 0;
    for (block = first_; Step(steps);)
    {
        uint64_t end = before + CapacityOf(block);
        // Offset 1000 lies past the first block's 981 bytes; the second ends at 981 + 1013 = 1994,
        // so the position is 19. Offset 981 with `reach` set stays in the first block at position
        // 981 and appends nothing.
        if (end > offset || (reach && end == offset))
        {
            position = uint32_t(offset - before);
            return true;
        }
        DSIndexEntry entry;
        if (!index_.ReadIndex(block, entry) || !Continue(block, entry.next, block))
            return false;
        before = end;
    }
    return false;
}

bool DSEntryChain::Continue(uint32_t block, uint32_t next, uint32_t& following)
{
    if (next == kDSEnd)
        return Append(block, uint16_t(CapacityOf(block)), following);
    following = next;
    return next != kDSFree;
}

bool DSEntryChain::Append(uint32_t last, uint16_t used, uint32_t& added)
{
    // May equal the index count; writing entry k below then adds it at the end.
    uint32_t k = index_.FirstFree();
    DSBlock block;
    if (!index_.WriteIndex(last, DSIndexEntry{k, used}) || !blocks_.Read(last, block))
        return false;
    block.flags &= uint8_t(~kDSFlagLast);
    block.next = k;
    block.used = used;
    if (!blocks_.Write(last, block) || !index_.WriteIndex(k, DSIndexEntry{kDSEnd, 0}))
        return false;
    DSBlock fresh;
    fresh.flags = kDSFlagLast;
    fresh.next = kDSEnd;
    if (!blocks_.WriteNew(k, fresh))
        return false;
    added = k;
    return true;
}

bool DSEntryChain::FreeFrom(uint32_t block)
{
    uint32_t steps = 0;
    while (Step(steps))
    {
        DSIndexEntry entry;
        // The link is read before the block is freed, since freeing overwrites it.
        if (block == kDSFree || !index_.ReadIndex(block, entry))
            return false;
        if (!index_.Free(block) || !blocks_.Free(block))
            return false;
        if (entry.next == kDSEnd)
            return true;
        block = entry.next;
    }
    return false;
}
