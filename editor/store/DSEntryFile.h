#pragma once

#include "DSFile.h"
#include "DSPendingSlots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Chain and slot markers of the record store.
inline constexpr uint32_t kDSFree = 0xFFFFFFFFu;
inline constexpr uint32_t kDSEnd = 0xFFFFFFFEu;
inline constexpr size_t kDSNameSize = 32;

// One named entry of the directory, in host order.
struct DSDirEntry
{
    char name[kDSNameSize] = {};
    uint32_t size = 0;
    uint32_t first = kDSFree;
};

// One block's link in the index, in host order.
struct DSIndexEntry
{
    uint32_t next = kDSFree;
    uint16_t used = 0;
};

// The directory (".dir") or the block index (".ndx"). Numbers are big-endian.
//
//   offset      size  field
//   0           4     fold: byte k is the XOR of every file byte at an
//                     offset p >= 4 with p mod 4 = k
//   4           8     eight 0xFF bytes
//   12 + s * i  s     entry i; s = 40 in the directory, 6 in the index
//
// Directory entry (s = 40):
//
//   offset  size  field
//   0       32    name, zero-padded (not terminated at 32 characters)
//   32      4     size: the entry's data length in bytes
//   36      4     first: the entry's first block and index entry;
//                 0xFFFFFFFF marks a free directory entry
//
// Index entry (s = 6), entry k describing block k of the data file:
//
//   offset  size  field
//   0       4     next: the next block of the chain, 0xFFFFFFFE at its end,
//                 0xFFFFFFFF for a free entry (and a free block)
//   4       2     used: data bytes in block k
//
// The entries are mirrored in memory, which is sound because the file is
// held exclusively. Changes wait in memory until the database writes its
// batch, through the phases below in the order it chooses.
class DSEntryFile : public DSFile
{
public:
    enum class Kind
    {
        Directory,
        Index
    };

    explicit DSEntryFile(Kind kind) : kind_(kind) {}

    bool Open(const std::string& path);
    void Close();
    uint32_t Count() const { return count_; }
    uint32_t FirstFree() const { return firstFree_; }
    bool IsFree(uint32_t i) const { return i >= count_ || IsFreeRaw(EntryBytes(i)); }

    bool ReadDir(uint32_t i, DSDirEntry& entry) const;
    bool WriteDir(uint32_t i, const DSDirEntry& entry);
    bool ReadIndex(uint32_t i, DSIndexEntry& entry) const;
    bool WriteIndex(uint32_t i, const DSIndexEntry& entry);
    bool Free(uint32_t i);

    // The `n` lowest free entries, taking new ones after the last.
    std::vector<uint32_t> FreeSlots(uint32_t n) const;
    // True when entry i is one the unwritten batch freed while the file
    // still holds it in use.
    bool IsReserved(uint32_t i) const { return pending_.IsReserved(i, count_, diskCount_); }

    // Write phases of a batch.
    bool WriteUsed();
    bool WriteFreed();
    bool WriteInChangeOrder();
    // Writes the fold when it changed since it was last written.
    bool WriteFold();
    // After the phases: the file holds what memory holds.
    void Settle();
    // After a failed write: memory takes what the file holds now.
    bool Discard() { return Load(); }

    // Opening after an interruption: cuts a partial entry off the end;
    // true when one was cut.
    bool CutPartialEntry(bool& cut);
    // Cuts every entry from `count` on, in memory.
    void CutTo(uint32_t count);

private:
    static constexpr size_t kMaxEntrySize = 40;
    using Raw = uint8_t[kMaxEntrySize];

    size_t EntrySize() const { return kind_ == Kind::Directory ? 40 : 6; }
    size_t MarkerOffset() const { return kind_ == Kind::Directory ? 36 : 0; }
    uint64_t OffsetOf(uint32_t i) const;
    bool IsFreeRaw(const uint8_t* raw) const;
    bool ReadRaw(uint32_t i, uint8_t* raw) const;
    bool WriteRaw(uint32_t i, const uint8_t* raw);
    void XorIntoFold(uint8_t* fold, uint64_t offset, const uint8_t* bytes) const;
    bool InitHeader(uint64_t size);
    bool Load();
    void ScanFirstFree(uint32_t from);
    const uint8_t* EntryBytes(uint32_t i) const { return entries_.data() + size_t(i) * EntrySize(); }
    bool FreeOnDisk(uint32_t i) const { return i >= diskCount_ || (i < count_ && IsFreeRaw(EntryBytes(i))); }
    void Mirror(uint32_t i, const uint8_t* raw);
    bool WriteRuns(const std::vector<DSPendingSlots::Run>& runs);
    std::array<uint8_t, 4> FoldOfEntries() const;

    Kind kind_;
    uint8_t fold_[4] = {};
    uint32_t count_ = 0;
    uint32_t firstFree_ = 0;
    bool foldDirty_ = false;
    uint32_t diskCount_ = 0;
    DSPendingSlots pending_;
    std::vector<uint8_t> entries_;
};
