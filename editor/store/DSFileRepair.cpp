#include "DSFileRepair.h"

#include <algorithm>
#include <cstring>

bool DSFileRepair::Run()
{
    MatchLengths();
    return blocks_.FindDamaged() && WalkChains() && FreeUnreached();
}

bool DSFileRepair::CutPartialRecords()
{
    bool directoryCut = false;
    bool indexCut = false;
    bool blocksCut = false;
    bool cut = directory_.CutPartialEntry(directoryCut) && index_.CutPartialEntry(indexCut) &&
               blocks_.CutPartialBlock(blocksCut);
    report_.partialRecordsCut += uint32_t(directoryCut) + uint32_t(indexCut) + uint32_t(blocksCut);
    return cut;
}

// Index record k describes block k: what one file holds past the end of the
// other was never reached.
void DSFileRepair::MatchLengths()
{
    uint32_t records = index_.Count();
    uint32_t blocks = blocks_.Count();
    if (records > blocks)
    {
        report_.indexRecordsCut += records - blocks;
        index_.CutTo(blocks);
    }
    else if (blocks > records)
    {
        report_.blocksCut += blocks - records;
        blocks_.CutTo(records);
    }
}

bool DSFileRepair::WalkChains()
{
    reached_.assign(index_.Count(), false);
    for (uint32_t d = 0; d < directory_.Count(); ++d)
        if (!directory_.IsFree(d) && !WalkChain(d))
            return false;
    return true;
}

// Marks the chain of entry d as reached; an entry whose first block is gone
// was never completed and is freed, a chain that runs into a missing record
// ends at the block before it. A block that fails its checksum is damage:
// the chain ends before it, and an entry whose first block it is has nothing
// intact left and is freed.
bool DSFileRepair::WalkChain(uint32_t d)
{
    DSDirEntry entry;
    if (!directory_.ReadDir(d, entry))
        return false;
    if (index_.IsFree(entry.first) || blocks_.IsDamaged(entry.first))
        return FreeEntry(d, entry);
    DSIndexEntry head;
    if (!index_.ReadIndex(entry.first, head))
        return false;
    if (entry.size == 0 && head.next != kDSEnd)
        return EmptyChain(entry.first);
    uint64_t size = 0;
    for (uint32_t block = entry.first; !reached_[block];)
    {
        DSIndexEntry link;
        if (!index_.ReadIndex(block, link))
            return false;
        reached_[block] = true;
        if (link.next == kDSEnd)
            return true;
        if (index_.IsFree(link.next) || blocks_.IsDamaged(link.next))
            return CutChain(d, block, size);
        size += link.used;
        block = link.next;
    }
    Lose(entry); // a loop or a shared block: not what a kill leaves
    return true;
}

bool DSFileRepair::FreeEntry(uint32_t d, const DSDirEntry& entry)
{
    ++report_.entriesFreed;
    if (entry.size > 0)
        Lose(entry);
    return directory_.Free(d);
}

void DSFileRepair::Lose(const DSDirEntry& entry)
{
    report_.lostEntries.insert(std::string(entry.name, strnlen(entry.name, sizeof entry.name)));
}

// Ends the chain of entry d at `last`, with the bytes its block holds; the
// entry's size becomes what the chain holds.
bool DSFileRepair::CutChain(uint32_t d, uint32_t last, uint64_t sizeBefore)
{
    DSDirEntry entry;
    DSBlock block;
    if (!directory_.ReadDir(d, entry) || !blocks_.Read(last, block))
        return false;
    ++report_.chainsCut;
    block.flags |= kDSFlagLast;
    block.next = kDSEnd;
    const uint32_t kept = uint32_t(std::min<uint64_t>(sizeBefore + block.used, UINT32_MAX));
    if (kept < entry.size)
        Lose(entry);
    entry.size = kept;
    return blocks_.Write(last, block) && index_.WriteIndex(last, DSIndexEntry{kDSEnd, block.used}) &&
           directory_.WriteDir(d, entry);
}

// An entry of size 0 has its first block only; a longer chain is a fill of the
// empty entry that was interrupted before its size was written.
bool DSFileRepair::EmptyChain(uint32_t first)
{
    DSBlock block;
    if (!blocks_.Read(first, block))
        return false;
    ++report_.chainsCut;
    reached_[first] = true;
    std::fill(std::begin(block.payload) + kDSNameSize, std::end(block.payload), uint8_t(0));
    block.flags |= kDSFlagLast;
    block.used = 0;
    block.next = kDSEnd;
    return blocks_.Write(first, block) && index_.WriteIndex(first, DSIndexEntry{kDSEnd, 0});
}

// From the last record down, so that freed records at the end cut the files.
bool DSFileRepair::FreeUnreached()
{
    for (uint32_t k = index_.Count(); k-- > 0;)
    {
        if (index_.IsFree(k) || reached_[k])
            continue;
        ++report_.blocksFreed;
        if (!index_.Free(k) || !blocks_.Free(k))
            return false;
    }
    return true;
}
