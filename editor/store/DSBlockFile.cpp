/*
 * Stores fixed-size checksummed blocks behind an 8-byte header and holds changes in memory until
 * they are written. Put and Free end in Store or CutTo; Store keeps a block's newest bytes in
 * blocks_, found through at_, and notes the change in pending_. ReadRaw lays those bytes over what
 * the read-ahead cache took from the file. count_ is the length callers see, diskCount_ the length
 * on disk. WriteUsed and WriteFreed write the pending runs; Settle then drops the pending state,
 * while Discard drops it unwritten and counts from the file again.
 */
#include "DSBlockFile.h"

#include "ByteOrder.h"
#include "Crc32.h"
#include "DSEntryFile.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr uint64_t kHeaderSize = 8;
constexpr uint32_t kReadAhead = 16;
// The blocks one read of the damage check takes.
constexpr uint32_t kCheckRun = 256;

uint64_t OffsetOf(uint32_t i)
{
    // Widened before the multiplication, so offsets past 4 GB do not wrap.
    return kHeaderSize + uint64_t(kDSBlockSize) * i;
}

uint32_t BlockCrc(const uint8_t* raw)
{
    // Skips the first four bytes, where the CRC itself is stored.
    return Crc32::Of(raw + 4, kDSBlockSize - 4);
}

// The bytes of a free block: zeros, next = free, and its CRC. Built once per
// process; the static's initialisation is thread-safe.
const RawBlock& FreeBlockBytes()
{
    static const RawBlock bytes = []
    {
        RawBlock raw{};
        ByteOrder::PutBE32(raw.data() + 7, kDSFree);
        // The CRC goes in last because it covers the next field.
        ByteOrder::PutBE32(raw.data(), BlockCrc(raw.data()));
        return raw;
    }();
    return bytes;
}

} // namespace

bool DSBlockFile::Open(const std::string& path)
{
    uint64_t size = 0;
    if (!OpenFile(path) || !FileSize(size))
    {
        Close();
        return false;
    }
    if (size < kHeaderSize) // new, or cut short inside its header: no block yet
    {
        static const uint8_t header[kHeaderSize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        if (!file_.WriteAt(0, header, sizeof header))
        {
            Close();
            return false;
        }
    }
    count_ = RecordsIn(size, kHeaderSize, kDSBlockSize);
    diskCount_ = count_;
    return true;
}

void DSBlockFile::Close()
{
    DSFile::Close();
    Settle();
    count_ = 0;
    diskCount_ = 0;
    cacheCount_ = 0;
    damaged_.clear();
}

const RawBlock* DSBlockFile::Pending(uint32_t i) const
{
    auto found = at_.find(i);
    return found != at_.end() ? &blocks_[found->second] : nullptr;
}

bool DSBlockFile::ReadRaw(uint32_t first, uint32_t n, uint8_t* raw) const
{
    // The subtraction cannot wrap as first + n could: with count_ 10 and first 8, n may be at most
    // 2.
    if (n == 0 || first >= count_ || n > count_ - first)
        return false;
    // Blocks from diskCount_ on exist only in memory. With diskCount_ 8, first 6 and n 4, two
    // blocks come from the cache and two from the pending bytes.
    uint32_t onDisk = first < diskCount_ ? std::min(n, diskCount_ - first) : 0;
    if (HoldsDamaged(first, onDisk))
        return false;
    if (onDisk > 0 && !Cached(first, onDisk) && !ReadAhead(first, onDisk))
        return false;
    if (onDisk > 0)
        std::memcpy(raw, cache_.data() + size_t(first - cacheFirst_) * kDSBlockSize, size_t(onDisk) * kDSBlockSize);
    // Pending bytes are copied last, so they win over older ones from the file.
    for (uint32_t k = 0; k < n && !at_.empty(); ++k)
        if (const RawBlock* waiting = Pending(first + k))
            std::memcpy(raw + size_t(k) * kDSBlockSize, waiting->data(), kDSBlockSize);
    return true;
}

bool DSBlockFile::HoldsDamaged(uint32_t first, uint32_t n) const
{
    // A damaged block with pending bytes does not count, since ReadRaw replaces its disk bytes.
    for (auto at = damaged_.lower_bound(first); at != damaged_.end() && *at - first < n; ++at)
        if (Pending(*at) == nullptr)
            return true;
    return false;
}

void DSBlockFile::ForgetDamage(uint32_t first, uint32_t n)
{
    // The end is clamped, so n = UINT32_MAX clears the marks from first onwards.
    damaged_.erase(damaged_.lower_bound(first),
                   damaged_.lower_bound(uint32_t(std::min<uint64_t>(uint64_t(first) + n, UINT32_MAX))));
}

// One pass over the whole file in long reads: a block's checksum covers its
// header and data, so a changed byte, a changed chain pointer or a zeroed
// stretch all show.
bool DSBlockFile::FindDamaged()
{
    damaged_.clear();
    std::vector<uint8_t> run;
    for (uint32_t first = 0; first < diskCount_; first += kCheckRun)
    {
        const uint32_t n = std::min(kCheckRun, diskCount_ - first);
        run.resize(size_t(n) * kDSBlockSize);
        if (!file_.ReadAt(OffsetOf(first), run.data(), run.size()))
            return false;
        for (uint32_t k = 0; k < n; ++k)
        {
            const uint8_t* raw = run.data() + size_t(k) * kDSBlockSize;
            // The block is only marked here; ReadRaw refuses it until new bytes replace it.
            if (ByteOrder::GetBE32(raw) != BlockCrc(raw))
                damaged_.insert(first + k);
        }
    }
    return true;
}

bool DSBlockFile::Cached(uint32_t first, uint32_t n) const
{
    return first >= cacheFirst_ && uint64_t(first) + n <= uint64_t(cacheFirst_) + cacheCount_;
}

// Reads at least kReadAhead blocks, as far as the file goes: the blocks of a
// chain and of the next entries mostly follow.
bool DSBlockFile::ReadAhead(uint32_t first, uint32_t n) const
{
    // A request for 1 block reads 16, or 5 when only 5 are left in the file.
    uint32_t length = std::min(std::max(n, kReadAhead), diskCount_ - first);
    cache_.resize(size_t(length) * kDSBlockSize);
    cacheFirst_ = first;
    // Stays zero until the read succeeds, so a failed read leaves nothing that passes as cached.
    cacheCount_ = 0;
    if (!file_.ReadAt(OffsetOf(first), cache_.data(), cache_.size()))
        return false;
    cacheCount_ = length;
    return true;
}

bool DSBlockFile::Read(uint32_t i, DSBlock& block) const
{
    RawBlock stored;
    if (!ReadRaw(i, 1, stored.data()))
        return false;
    block.crc = ByteOrder::GetBE32(stored.data());
    block.flags = stored[4];
    block.used = ByteOrder::GetBE16(stored.data() + 5);
    block.next = ByteOrder::GetBE32(stored.data() + 7);
    std::memcpy(block.payload, stored.data() + kDSBlockHeaderSize, kDSBlockPayload);
    return true;
}

bool DSBlockFile::Put(uint32_t i, DSBlock& block, bool taken)
{
    // i equal to count_ appends, while a larger i would leave a gap. kDSFree in next marks a free
    // block, so a used one may not carry it.
    if (i > count_ || block.next == kDSFree)
        return false;
    RawBlock raw;
    raw[4] = block.flags;
    ByteOrder::PutBE16(raw.data() + 5, block.used);
    ByteOrder::PutBE32(raw.data() + 7, block.next);
    std::memcpy(raw.data() + kDSBlockHeaderSize, block.payload, kDSBlockPayload);
    block.crc = BlockCrc(raw.data());
    ByteOrder::PutBE32(raw.data(), block.crc);
    // A block past the end of the file has no old contents there, so it passes as free on disk
    // whatever the caller says.
    Store(i, raw, taken || i >= diskCount_, false);
    return true;
}

void DSBlockFile::Store(uint32_t i, const RawBlock& raw, bool freeOnDisk, bool freed)
{
    pending_.Changed(i, freeOnDisk, freed);
    // A block changed twice reuses its slot, so only its newest bytes are kept.
    auto [at, added] = at_.try_emplace(i, blocks_.size());
    if (added)
        blocks_.push_back(raw);
    else
        blocks_[at->second] = raw;
    if (i == count_)
        ++count_;
    // The cached copy would be stale once the pending bytes are written and dropped, so the cache
    // is emptied.
    if (Cached(i, 1))
        cacheCount_ = 0;
}

bool DSBlockFile::Free(uint32_t i)
{
    if (count_ == 0 || i >= count_)
        return true;
    // With 10 blocks, freeing block 9 shortens the file to 9, while freeing block 4 puts a free
    // block in its place.
    if (i == count_ - 1)
        CutTo(i);
    else
        Store(i, FreeBlockBytes(), false, true);
    return true;
}

void DSBlockFile::CutTo(uint32_t count)
{
    if (count >= count_)
        return;
    count_ = count;
    pending_.Cut(count);
    // Only the index entries go; erasing from blocks_ would shift the positions at_ holds.
    std::erase_if(at_, [count](const auto& slot) { return slot.first >= count; });
    cacheCount_ = 0;
}

// Writes each run straight from the pending blocks when they lie one after
// another in memory too, else gathered. With `remember`, the last run stays
// as the cache of what the file holds.
bool DSBlockFile::WriteRuns(const std::vector<DSPendingSlots::Run>& runs, bool remember)
{
    for (const DSPendingSlots::Run& run : runs)
    {
        size_t start = at_.at(run.first);
        bool adjacent = true;
        // Slots follow the order of first change: storing block 7 and then 6 puts them in slots 0
        // and 1, so the run 6 to 7 has to be gathered.
        for (uint32_t k = 1; k < run.count && adjacent; ++k)
            adjacent = at_.at(run.first + k) == start + k;
        const uint8_t* bytes = blocks_[start].data();
        if (!adjacent)
        {
            gather_.resize(size_t(run.count) * kDSBlockSize);
            for (uint32_t k = 0; k < run.count; ++k)
                std::memcpy(gather_.data() + size_t(k) * kDSBlockSize, Pending(run.first + k)->data(), kDSBlockSize);
            bytes = gather_.data();
        }
        if (!WriteStep(kHeaderSize, kDSBlockSize, run, bytes))
            return false;
        ForgetDamage(run.first, run.cut ? UINT32_MAX : run.count);
        if (remember)
        {
            cache_.assign(bytes, bytes + size_t(run.count) * kDSBlockSize);
            cacheFirst_ = run.first;
            cacheCount_ = run.count;
        }
    }
    return true;
}

bool DSBlockFile::WriteUsed()
{
    return WriteRuns(pending_.UsedRuns(), true);
}

bool DSBlockFile::WriteFreed()
{
    // The file is shortened only after the freed runs are written, and only if it is longer than
    // count_.
    if (!WriteRuns(pending_.FreedRuns(count_), false) || (count_ < diskCount_ && !file_.Truncate(OffsetOf(count_))))
        return false;
    ForgetDamage(count_, UINT32_MAX);
    return true;
}

void DSBlockFile::Settle()
{
    pending_.Clear();
    blocks_.clear();
    at_.clear();
    // True only once the writes are done; Close and Discard set the counts anew afterwards.
    diskCount_ = count_;
}

bool DSBlockFile::CountFromFile()
{
    uint64_t size = 0;
    if (!FileSize(size))
        return false;
    count_ = RecordsIn(size, kHeaderSize, kDSBlockSize);
    return true;
}

bool DSBlockFile::Discard()
{
    Settle();
    cacheCount_ = 0;
    bool counted = CountFromFile();
    diskCount_ = count_;
    return counted;
}

bool DSBlockFile::CutPartialBlock(bool& cut)
{
    // The cut falls behind the last counted block, so count_ must already match the file.
    return CutAfter(OffsetOf(count_), cut);
}
