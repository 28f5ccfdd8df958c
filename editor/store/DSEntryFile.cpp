#include "DSEntryFile.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

constexpr uint64_t kHeaderSize = 12;

} // namespace

bool DSEntryFile::Open(const std::string& path)
{
    uint64_t size = 0;
    if (!OpenFile(path) || !FileSize(size) || !InitHeader(size) || !Load())
    {
        Close();
        return false;
    }
    return true;
}

// Takes the fold and the entries from the file.
bool DSEntryFile::Load()
{
    uint64_t size = 0;
    dirty_.clear();
    foldDirty_ = false;
    if (!FileSize(size) || !file_.ReadAt(0, fold_, sizeof fold_))
        return false;
    count_ = size > kHeaderSize ? uint32_t((size - kHeaderSize) / EntrySize()) : 0;
    diskCount_ = count_;
    entries_.resize(size_t(count_) * EntrySize());
    if (!entries_.empty() && !file_.ReadAt(kHeaderSize, entries_.data(), entries_.size()))
        return false;
    ScanFirstFree(0);
    return true;
}

void DSEntryFile::Close()
{
    if (IsOpen())
        Flush();
    DSFile::Close();
    entries_.clear();
    dirty_.clear();
    diskCount_ = 0;
    foldDirty_ = false;
    count_ = 0;
    firstFree_ = 0;
}

bool DSEntryFile::InitHeader(uint64_t size)
{
    static const uint8_t fresh[kHeaderSize] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return size > 0 || file_.WriteAt(0, fresh, sizeof fresh);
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
    dirty_.insert(i);
}

void DSEntryFile::XorIntoFold(uint8_t* fold, uint64_t offset, const uint8_t* bytes) const
{
    for (size_t j = 0; j < EntrySize(); ++j)
        fold[(offset + j) % 4] ^= bytes[j];
}

bool DSEntryFile::Flush()
{
    std::vector<uint32_t> dirty(dirty_.begin(), dirty_.end());
    dirty_.clear();
    bool written = WriteRecords(kHeaderSize, EntrySize(), dirty, [this](uint32_t i) { return EntryBytes(i); });
    if (count_ < diskCount_)
        written = file_.Truncate(OffsetOf(count_)) && written;
    diskCount_ = count_;
    if (foldDirty_)
        written = file_.WriteAt(0, fold_, sizeof fold_) && written;
    foldDirty_ = false;
    if (!written)
        Load(); // what the file holds now counts, as after any failed write
    return written;
}

bool DSEntryFile::WriteRaw(uint32_t i, const uint8_t* raw)
{
    if (i > count_ || IsFreeRaw(raw))
        return false;
    uint64_t offset = OffsetOf(i);
    if (i < count_)
    {
        Raw old;
        if (!ReadRaw(i, old))
            return false;
        XorIntoFold(fold_, offset, old);
    }
    XorIntoFold(fold_, offset, raw);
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
    XorIntoFold(fold_, offset, old);
    if (i == count_ - 1)
    {
        count_ = i;
        entries_.resize(size_t(i) * EntrySize());
        dirty_.erase(dirty_.lower_bound(i), dirty_.end());
    }
    else
    {
        Raw freed = {};
        ByteOrder::PutBE32(freed + MarkerOffset(), kDSFree);
        XorIntoFold(fold_, offset, freed);
        Mirror(i, freed);
    }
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
