/*
 * Keeps a file of fixed-size entries mirrored in memory, with a running XOR fold over the entries
 * and the position of the lowest free one. ReadDir, WriteDir, ReadIndex and WriteIndex convert
 * between host structs and big-endian bytes. Writes, frees and cuts change the mirror, the fold
 * and the pending slots together and leave the file alone. The write phases later carry the
 * pending runs to the file, after which Settle must run so that diskCount_ matches it again.
 */
#include "DSEntryFile.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>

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

// Takes the entries from the file, and the fold as they give it: one that
// the file holds out of date (a run that ended without closing the file)
// waits to be written.
bool DSEntryFile::Load()
{
    uint64_t size = 0;
    pending_.Clear();
    // The size is asked for again because InitHeader may just have written the header.
    if (!FileSize(size) || !file_.ReadAt(0, fold_, sizeof fold_))
        return false;
    count_ = RecordsIn(size, kHeaderSize, EntrySize());
    diskCount_ = count_;
    entries_.resize(size_t(count_) * EntrySize());
    if (!entries_.empty() && !file_.ReadAt(kHeaderSize, entries_.data(), entries_.size()))
        return false;
    std::array<uint8_t, 4> fold = FoldOfEntries();
    foldDirty_ = std::memcmp(fold.data(), fold_, sizeof fold_) != 0;
    std::memcpy(fold_, fold.data(), sizeof fold_);
    ScanFirstFree(0);
    return true;
}

void DSEntryFile::Close()
{
    DSFile::Close();
    entries_.clear();
    pending_.Clear();
    diskCount_ = 0;
    foldDirty_ = false;
    count_ = 0;
    firstFree_ = 0;
}

// A new file gets its header; so does one cut short inside it, which holds no
// entry yet.
bool DSEntryFile::InitHeader(uint64_t size)
{
    // The eight 0xFF bytes fall two on each fold byte and cancel, so the fold of a file without
    // entries is zero and FoldOfEntries can leave the header out.
    static const uint8_t fresh[kHeaderSize] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return size >= kHeaderSize || file_.WriteAt(0, fresh, sizeof fresh);
}

uint64_t DSEntryFile::OffsetOf(uint32_t i) const
{
    return kHeaderSize + uint64_t(EntrySize()) * i;
}

// Finds the lowest free entry at or after `from`; the count when none is free.
void DSEntryFile::ScanFirstFree(uint32_t from)
{
    for (firstFree_ = from; firstFree_ < count_; ++firstFree_)
        if (IsFreeRaw(EntryBytes(firstFree_)))
            return;
}

std::vector<uint32_t> DSEntryFile::FreeSlots(uint32_t n) const
{
    std::vector<uint32_t> slots;
    // IsFree holds for every index past the end, so the loop finishes. With 5 entries, entry 3 the
    // only free one and n = 3, the slots are 3, 5 and 6.
    for (uint32_t i = firstFree_; slots.size() < n; ++i)
        if (IsFree(i))
            slots.push_back(i);
    return slots;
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
    // Must come before the copy: FreeOnDisk looks at the bytes that are still in memory.
    pending_.Changed(i, FreeOnDisk(i), IsFreeRaw(raw));
    if (i == count_)
        entries_.resize(size_t(count_ + 1) * EntrySize());
    std::memcpy(entries_.data() + size_t(i) * EntrySize(), raw, EntrySize());
}

void DSEntryFile::XorIntoFold(uint8_t* fold, uint64_t offset, const uint8_t* bytes) const
{
    // Entry 1 of the index starts at 12 + 6 = 18, so its first byte goes into fold byte 2. XOR
    // undoes itself, so the same call takes an entry out of the fold again.
    for (size_t j = 0; j < EntrySize(); ++j)
        fold[(offset + j) % 4] ^= bytes[j];
}

bool DSEntryFile::WriteRuns(const std::vector<DSPendingSlots::Run>& runs)
{
    // Follows the file's entry count from run to run, because a cut earlier in the list decides
    // whether a later one still has anything to cut.
    uint32_t onDisk = diskCount_;
    for (const DSPendingSlots::Run& run : runs)
    {
        if (run.cut && run.first >= onDisk)
            continue; // nothing to cut: the entries after it never reached the file
        if (!WriteStep(kHeaderSize, EntrySize(), run, EntryBytes(run.first)))
            return false;
        onDisk = run.cut ? run.first : std::max(onDisk, run.first + run.count);
    }
    return true;
}

bool DSEntryFile::WriteUsed()
{
    return WriteRuns(pending_.UsedRuns());
}

bool DSEntryFile::WriteFreed()
{
    std::vector<DSPendingSlots::Run> runs = pending_.FreedRuns(count_);
    // With 10 entries on disk and 7 in memory, the last run cuts the file after entry 6.
    if (count_ < diskCount_)
        runs.push_back(DSPendingSlots::Run{count_, 0, true});
    return WriteRuns(runs);
}

bool DSEntryFile::WriteInChangeOrder()
{
    return WriteRuns(pending_.ChangeOrder());
}

bool DSEntryFile::WriteFold()
{
    if (!foldDirty_)
        return true;
    if (!file_.WriteAt(0, fold_, sizeof fold_))
        return false;
    foldDirty_ = false;
    return true;
}

void DSEntryFile::Settle()
{
    pending_.Clear();
    diskCount_ = count_;
}

bool DSEntryFile::WriteRaw(uint32_t i, const uint8_t* raw)
{
    // Entry count_ is the one place to append; anything beyond would leave a gap, and free entries
    // are made by Free instead.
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
    // Comes after count_ is raised, or the scan would stop at the entry just appended. Nothing
    // below i is free, so scanning from i is enough.
    if (i == firstFree_)
        ScanFirstFree(i);
    foldDirty_ = true;
    return true;
}

bool DSEntryFile::Free(uint32_t i)
{
    // Entries past the end and the lowest free one are free already.
    if (count_ == 0 || i >= count_ || i == firstFree_)
        return true;
    if (i == count_ - 1)
    {
        CutTo(i);
        return true;
    }
    Raw freed = {};
    ByteOrder::PutBE32(freed + MarkerOffset(), kDSFree);
    XorIntoFold(fold_, OffsetOf(i), EntryBytes(i));
    XorIntoFold(fold_, OffsetOf(i), freed);
    Mirror(i, freed);
    firstFree_ = std::min(firstFree_, i);
    foldDirty_ = true;
    return true;
}

void DSEntryFile::CutTo(uint32_t count)
{
    if (count >= count_)
        return;
    // The cut bytes must leave the fold while entries_ still holds them.
    for (uint32_t i = count; i < count_; ++i)
        XorIntoFold(fold_, OffsetOf(i), EntryBytes(i));
    count_ = count;
    entries_.resize(size_t(count) * EntrySize());
    pending_.Cut(count);
    firstFree_ = std::min(firstFree_, count);
    foldDirty_ = true;
}

bool DSEntryFile::CutPartialEntry(bool& cut)
{
    // An index with 3 entries ends at 12 + 18 = 30; of a 33-byte file the last 3 bytes go.
    return CutAfter(OffsetOf(count_), cut);
}

std::array<uint8_t, 4> DSEntryFile::FoldOfEntries() const
{
    std::array<uint8_t, 4> fold{};
    for (uint32_t i = 0; i < count_; ++i)
        XorIntoFold(fold.data(), OffsetOf(i), EntryBytes(i));
    return fold;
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
