#include "DSEntryFile.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint64_t kHeaderSize = 12;
constexpr uint32_t kScanChunk = 256;

}  // namespace

bool DSEntryFile::Open(const std::string& path)
{
    uint64_t size = 0;
    if (!OpenFile(path) || !FileSize(size) || !InitHeader(size)) {
        Close();
        return false;
    }
    count_ = size > kHeaderSize ? uint32_t((size - kHeaderSize) / EntrySize()) : 0;
    if (!ScanFirstFree(0)) {
        Close();
        return false;
    }
    return true;
}

bool DSEntryFile::InitHeader(uint64_t size)
{
    if (size == 0) {
        static const uint8_t fresh[kHeaderSize] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        std::memset(fold_, 0, sizeof fold_);
        return file_.WriteAt(0, fresh, sizeof fresh);
    }
    return file_.ReadAt(0, fold_, sizeof fold_);
}

// Finds the lowest free entry at or after `from`, reading the markers a
// chunk of entries at a time; the count when none is free.
bool DSEntryFile::ScanFirstFree(uint32_t from)
{
    std::vector<uint8_t> chunk;
    for (uint32_t i = from; i < count_; i += kScanChunk) {
        uint32_t n = std::min(kScanChunk, count_ - i);
        chunk.resize(size_t(n) * EntrySize());
        if (!file_.ReadAt(OffsetOf(i), chunk.data(), chunk.size()))
            return false;
        for (uint32_t j = 0; j < n; ++j) {
            if (IsFreeRaw(chunk.data() + size_t(j) * EntrySize())) {
                firstFree_ = i + j;
                return true;
            }
        }
    }
    firstFree_ = count_;
    return true;
}

bool DSEntryFile::IsFreeRaw(const uint8_t* raw) const
{
    return ByteOrder::GetBE32(raw + MarkerOffset()) == kDSFree;
}

bool DSEntryFile::ReadRaw(uint32_t i, uint8_t* raw) const
{
    return i < count_ && file_.ReadAt(OffsetOf(i), raw, EntrySize());
}

void DSEntryFile::XorIntoFold(uint8_t* fold, uint64_t offset, const uint8_t* bytes) const
{
    for (size_t j = 0; j < EntrySize(); ++j)
        fold[(offset + j) % 4] ^= bytes[j];
}

bool DSEntryFile::WriteFold()
{
    return file_.WriteAt(0, fold_, sizeof fold_);
}

bool DSEntryFile::WriteRaw(uint32_t i, const uint8_t* raw)
{
    if (i > count_ || IsFreeRaw(raw))
        return false;
    uint64_t offset = OffsetOf(i);
    uint8_t fold[4];
    std::memcpy(fold, fold_, sizeof fold);
    if (i < count_) {
        Raw old;
        if (!ReadRaw(i, old))
            return false;
        XorIntoFold(fold, offset, old);
    }
    XorIntoFold(fold, offset, raw);
    if (!file_.WriteAt(offset, raw, EntrySize()))
        return false;
    std::memcpy(fold_, fold, sizeof fold);
    if (i == count_)
        ++count_;
    bool scanned = i != firstFree_ || ScanFirstFree(i);
    return WriteFold() && scanned;
}

bool DSEntryFile::Free(uint32_t i)
{
    if (count_ == 0 || i >= count_ || i == firstFree_)
        return true;
    Raw old;
    if (!ReadRaw(i, old))
        return false;
    uint64_t offset = OffsetOf(i);
    uint8_t fold[4];
    std::memcpy(fold, fold_, sizeof fold);
    XorIntoFold(fold, offset, old);
    bool done;
    if (i == count_ - 1) {
        done = file_.Truncate(offset);
        if (done)
            count_ = i;
    } else {
        Raw freed = {};
        ByteOrder::PutBE32(freed + MarkerOffset(), kDSFree);
        XorIntoFold(fold, offset, freed);
        done = file_.WriteAt(offset, freed, EntrySize());
    }
    if (!done)
        return false;
    std::memcpy(fold_, fold, sizeof fold);
    firstFree_ = std::min(firstFree_, i);
    return WriteFold();
}

bool DSEntryFile::ReadDir(uint32_t i, DSDirEntry& entry) const
{
    Raw raw;
    if (kind_ != Kind::Directory || !ReadRaw(i, raw))
        return false;
    std::memcpy(entry.name, raw, kDSNameSize);
    entry.size = ByteOrder::GetBE32(raw + 32);
    entry.first = ByteOrder::GetBE32(raw + 36);
    return true;
}

bool DSEntryFile::WriteDir(uint32_t i, const DSDirEntry& entry)
{
    if (kind_ != Kind::Directory || entry.name[0] == '\0')
        return false;
    Raw raw;
    std::memcpy(raw, entry.name, kDSNameSize);
    ByteOrder::PutBE32(raw + 32, entry.size);
    ByteOrder::PutBE32(raw + 36, entry.first);
    return WriteRaw(i, raw);
}

bool DSEntryFile::ReadIndex(uint32_t i, DSIndexEntry& entry) const
{
    Raw raw;
    if (kind_ != Kind::Index || !ReadRaw(i, raw))
        return false;
    entry.next = ByteOrder::GetBE32(raw);
    entry.used = ByteOrder::GetBE16(raw + 4);
    return true;
}

bool DSEntryFile::WriteIndex(uint32_t i, const DSIndexEntry& entry)
{
    if (kind_ != Kind::Index)
        return false;
    Raw raw;
    ByteOrder::PutBE32(raw, entry.next);
    ByteOrder::PutBE16(raw + 4, entry.used);
    return WriteRaw(i, raw);
}
