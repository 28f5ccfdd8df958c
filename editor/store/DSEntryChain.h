#pragma once

#include "DSBlockFile.h"
#include "DSEntryFile.h"

#include <cstdint>

// The chain of blocks of one entry, walked through the index and grown or cut
// at its end. Every walk stops after as many steps as there are index
// entries, so a damaged chain that loops fails instead of hanging.
class DSEntryChain
{
public:
    DSEntryChain(DSEntryFile& index, DSBlockFile& blocks, uint32_t first)
        : index_(index), blocks_(blocks), first_(first)
    {
    }

    uint32_t First() const { return first_; }
    // Where a block's data starts inside its payload: after the name in the
    // entry's first block.
    static uint32_t DataStart(uint32_t block, uint32_t first) { return block == first ? uint32_t(kDSNameSize) : 0; }
    // Data bytes a block can hold: 981 in the first block, 1013 in others.
    static uint32_t CapacityOf(uint32_t block, uint32_t first)
    {
        return uint32_t(kDSBlockPayload) - DataStart(block, first);
    }
    uint32_t CapacityOf(uint32_t block) const { return CapacityOf(block, first_); }
    // The blocks a chain needs for `count` data bytes; at least the first.
    static uint32_t BlocksFor(uint32_t count)
    {
        uint32_t first = uint32_t(kDSBlockPayload - kDSNameSize);
        return count <= first ? 1 : 1 + uint32_t((uint64_t(count - first) + kDSBlockPayload - 1) / kDSBlockPayload);
    }

    // The block holding the data byte at `offset`, counting used bytes.
    bool LocateUsed(uint32_t offset, uint32_t& block, uint32_t& position) const;
    // The block at `offset` counting capacities, appending blocks when the
    // chain ends first. Stops where the capacity so far exceeds the offset,
    // or reaches it when `reach` is set.
    bool LocateCapacity(uint32_t offset, bool reach, uint32_t& block, uint32_t& position);
    // The block after `block` for a write that continues past it.
    bool Continue(uint32_t block, uint32_t next, uint32_t& following);
    // Links a new last block after `last`, whose used count becomes `used`.
    bool Append(uint32_t last, uint16_t used, uint32_t& added);
    // Frees `block` and every block after it, following the index.
    bool FreeFrom(uint32_t block);

private:
    bool Step(uint32_t& steps) const { return ++steps <= index_.Count(); }

    DSEntryFile& index_;
    DSBlockFile& blocks_;
    uint32_t first_;
};
