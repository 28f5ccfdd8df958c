#include "DSEntryFile.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint64_t kHeaderSize = 12;

}  // namespace

bool DSEntryFile::Open(const std::string& path)
{
    uint64_t size = 0;
    if (!OpenFile(path) || !FileSize(size) || !InitHeader(size)) {
        Close();
        return false;
    }
    count_ = size > kHeaderSize ? uint32_t((size - kHeaderSize) / EntrySize()) : 0;
    entries_.resize(size_t(count_) * EntrySize());
    if (!entries_.empty() && !file_.ReadAt(kHeaderSize, entries_.data(), entries_.size())) {
        Close();
        return false;
    }
    ScanFirstFree(0);
    return true;
}

void DSEntryFile::Close()
{
    FlushFold();
    DSFile::Close();
    entries_.clear();
    count_ = 0;
    firstFree_ = 0;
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

// Finds the lowest free entry at or after `from`; the count when none is free.
void DSEntryFile::ScanFirstFree(uint32_t from)
{
    for (firstFree_ = from; firstFree_ < count_; ++firstFree_)
        if (IsFreeRaw(EntryBytes(firstFree_)))
            return;
}

bool DSEntryFile::IsFreeRaw(const uint8_t* raw) const
{
    return ByteOrder::GetBE32(raw + MarkerOffset()) == kDSFree;
}

bool DSEntryFile::ReadRaw(uint32_t i, uint8_t* raw) const
{
    if (i >= count_ || !IsOpen())
        return false;
    std::memcpy(raw, EntryBytes(i), EntrySize());
    return true;
}

void DSEntryFile::Mirror(uint32_t i, const uint8_t* raw)
{
    if (i == count_)
        entries_.resize(size_t(count_ + 1) * EntrySize());
    std::memcpy(entries_.data() + size_t(i) * EntrySize(), raw, EntrySize());
}

void DSEntryFile::XorIntoFold(uint8_t* fold, uint64_t offset, const uint8_t* bytes) const
{
    for (size_t j = 0; j < EntrySize(); ++j)
        fold[(offset + j) % 4] ^= bytes[j];
}

bool DSEntryFile::FlushFold()
{
    if (!foldDirty_)
        return true;
    foldDirty_ = false;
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
    Mirror(i, raw);
    if (i == count_)
        ++count_;
    if (i == firstFree_)
        ScanFirstFree(i);
    foldDirty_ = true;
    return true;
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
        if (done) {
            count_ = i;
            entries_.resize(size_t(i) * EntrySize());
        }
    } else {
        Raw freed = {};
        ByteOrder::PutBE32(freed + MarkerOffset(), kDSFree);
        XorIntoFold(fold, offset, freed);
        done = file_.WriteAt(offset, freed, EntrySize());
        if (done)
            Mirror(i, freed);
    }
    if (!done)
        return false;
    std::memcpy(fold_, fold, sizeof fold);
    firstFree_ = std::min(firstFree_, i);
    foldDirty_ = true;
    return true;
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
