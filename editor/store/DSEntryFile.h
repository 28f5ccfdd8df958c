#pragma once

#include "DSFile.h"

#include <cstddef>
#include <cstdint>
#include <set>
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

// The directory (".dir") or the block index (".ndx"): a 4-byte fold, eight
// 0xFF bytes, then fixed-size big-endian entries. Fold byte k is the XOR of
// every file byte at an offset p >= 4 with p mod 4 = k.
// The entries are mirrored in memory, which is sound because the file is
// held exclusively. Changes reach the file when the operation that made them
// ends (Flush): each run of changed entries in one write, then the fold.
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

    bool ReadDir(uint32_t i, DSDirEntry& entry) const;
    bool WriteDir(uint32_t i, const DSDirEntry& entry);
    bool ReadIndex(uint32_t i, DSIndexEntry& entry) const;
    bool WriteIndex(uint32_t i, const DSIndexEntry& entry);
    bool Free(uint32_t i);
    bool Flush();

private:
    static constexpr size_t kMaxEntrySize = 40;
    using Raw = uint8_t[kMaxEntrySize];

    size_t EntrySize() const { return kind_ == Kind::Directory ? 40 : 6; }
    size_t MarkerOffset() const { return kind_ == Kind::Directory ? 36 : 0; }
    uint64_t OffsetOf(uint32_t i) const { return 12 + uint64_t(EntrySize()) * i; }
    bool IsFreeRaw(const uint8_t* raw) const;
    bool ReadRaw(uint32_t i, uint8_t* raw) const;
    bool WriteRaw(uint32_t i, const uint8_t* raw);
    void XorIntoFold(uint8_t* fold, uint64_t offset, const uint8_t* bytes) const;
    bool InitHeader(uint64_t size);
    bool Load();
    void ScanFirstFree(uint32_t from);
    const uint8_t* EntryBytes(uint32_t i) const { return entries_.data() + size_t(i) * EntrySize(); }
    void Mirror(uint32_t i, const uint8_t* raw);

    Kind kind_;
    uint8_t fold_[4] = {};
    uint32_t count_ = 0;
    uint32_t firstFree_ = 0;
    bool foldDirty_ = false;
    uint32_t diskCount_ = 0;
    std::set<uint32_t> dirty_;
    std::vector<uint8_t> entries_;
};
