#pragma once

#include "DSFile.h"
#include "DSPendingSlots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

inline constexpr size_t kDSBlockSize = 1024;
inline constexpr size_t kDSBlockHeaderSize = 11;
inline constexpr size_t kDSBlockPayload = kDSBlockSize - kDSBlockHeaderSize; // 1013
inline constexpr uint8_t kDSFlagFirst = 1;
inline constexpr uint8_t kDSFlagLast = 2;

// One 1024-byte block in host order. In an entry's first block the payload
// starts with the 32-byte entry name.
struct DSBlock
{
    uint32_t crc = 0;
    uint8_t flags = 0;
    uint16_t used = 0;
    uint32_t next = 0;
    uint8_t payload[kDSBlockPayload] = {};
};

using RawBlock = std::array<uint8_t, kDSBlockSize>;

// The data file (".dat"). Numbers are big-endian.
//
//   offset          size  field
//   0               8     eight 0xFF bytes
//   8 + 1024 * i    1024  block i
//
// Block:
//
//   offset    size         field
//   0         4            CRC-32 (IEEE) of bytes 4..1023 as stored;
//                          checked when the database opens
//   4         1            flags: 1 first block of an entry, 2 last block
//   5         2            used: data bytes held in the block
//   7         4            next: the next block of the chain, 0xFFFFFFFE
//                          at its end, 0xFFFFFFFF for a free block
//   11        32           first block only: the entry name, zero-padded
//   11 or 43  1013 or 981  data (981 in the first block)
//
// A free block is zeros except next = 0xFFFFFFFF and its CRC. Written and
// freed blocks wait in memory until the database writes its batch, so that
// a chain reaches the file in as few writes as its runs of adjacent blocks.
class DSBlockFile : public DSFile
{
public:
    bool Open(const std::string& path);
    void Close();
    uint32_t Count() const { return count_; }

    bool Read(uint32_t i, DSBlock& block) const;
    // The stored bytes of blocks first .. first + n - 1, one after another;
    // false when one of them is a damaged block the file still holds.
    bool ReadRaw(uint32_t first, uint32_t n, uint8_t* raw) const;

    // Reads every block the file holds and keeps those whose bytes do not
    // match their checksum as damaged, until they are written or freed.
    bool FindDamaged();
    bool IsDamaged(uint32_t i) const { return damaged_.count(i) > 0 && Pending(i) == nullptr; }
    // Stores a block of a chain in use and returns its CRC in block.crc.
    bool Write(uint32_t i, DSBlock& block) { return Put(i, block, false); }
    // The same for a block that takes a free slot.
    bool WriteNew(uint32_t i, DSBlock& block) { return Put(i, block, true); }
    bool Free(uint32_t i);

    // Write phases of a batch: the blocks in use, then the freed ones.
    bool WriteUsed();
    bool WriteFreed();
    void Settle();
    // After a failed write: the count follows what the file holds now.
    bool Discard();

    // Opening after an interruption: cuts a partial block off the end.
    bool CutPartialBlock(bool& cut);
    // Cuts every block from `count` on, in memory.
    void CutTo(uint32_t count);

private:
    bool Put(uint32_t i, DSBlock& block, bool taken);
    void Store(uint32_t i, const RawBlock& raw, bool freeOnDisk, bool freed);
    const RawBlock* Pending(uint32_t i) const;
    bool Cached(uint32_t first, uint32_t n) const;
    bool ReadAhead(uint32_t first, uint32_t n) const;
    bool WriteRuns(const std::vector<DSPendingSlots::Run>& runs, bool remember);
    bool CountFromFile();
    bool HoldsDamaged(uint32_t first, uint32_t n) const;
    // The file no longer holds what was damaged from block `first` on, for
    // `n` blocks.
    void ForgetDamage(uint32_t first, uint32_t n);

    uint32_t count_ = 0;
    uint32_t diskCount_ = 0;
    DSPendingSlots pending_;
    std::vector<RawBlock> blocks_; // pending blocks in the order stored
    std::unordered_map<uint32_t, size_t> at_;
    std::vector<uint8_t> gather_;
    // Blocks as the file holds them: the last run read (with the blocks after
    // it) or written, kept until one of them changes.
    mutable std::vector<uint8_t> cache_;
    mutable uint32_t cacheFirst_ = 0;
    mutable uint32_t cacheCount_ = 0;
    std::set<uint32_t> damaged_;
};
