#include "DSBlockFile.h"

#include "ByteOrder.h"
#include "DSEntryFile.h"

#include <array>
#include <cstring>
#include <zlib.h>

namespace
{

constexpr uint64_t kHeaderSize = 8;

uint64_t OffsetOf(uint32_t i)
{
    return kHeaderSize + uint64_t(kDSBlockSize) * i;
}

uint32_t BlockCrc(const uint8_t* raw)
{
    return uint32_t(crc32(0L, raw + 4, uInt(kDSBlockSize - 4)));
}

// The bytes of a free block: zeros, next = free, and its CRC. Built once per
// process; the static's initialisation is thread-safe.
const RawBlock& FreeBlockBytes()
{
    static const RawBlock bytes = []
    {
        RawBlock raw{};
        ByteOrder::PutBE32(raw.data() + 7, kDSFree);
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
    if (size == 0)
    {
        static const uint8_t header[kHeaderSize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        if (!file_.WriteAt(0, header, sizeof header))
        {
            Close();
            return false;
        }
    }
    count_ = size > kHeaderSize ? uint32_t((size - kHeaderSize) / kDSBlockSize) : 0;
    diskCount_ = count_;
    return true;
}

void DSBlockFile::Close()
{
    if (IsOpen())
        Flush();
    DSFile::Close();
    pending_.clear();
    count_ = 0;
    diskCount_ = 0;
}

bool DSBlockFile::Read(uint32_t i, DSBlock& block) const
{
    RawBlock stored;
    if (i >= count_)
        return false;
    auto waiting = pending_.find(i);
    if (waiting != pending_.end())
        stored = waiting->second;
    else if (!file_.ReadAt(OffsetOf(i), stored.data(), stored.size()))
        return false;
    block.crc = ByteOrder::GetBE32(stored.data());
    block.flags = stored[4];
    block.used = ByteOrder::GetBE16(stored.data() + 5);
    block.next = ByteOrder::GetBE32(stored.data() + 7);
    std::memcpy(block.payload, stored.data() + kDSBlockHeaderSize, kDSBlockPayload);
    return true;
}

bool DSBlockFile::Write(uint32_t i, DSBlock& block)
{
    if (i > count_ || block.next == kDSFree)
        return false;
    RawBlock raw;
    raw[4] = block.flags;
    ByteOrder::PutBE16(raw.data() + 5, block.used);
    ByteOrder::PutBE32(raw.data() + 7, block.next);
    std::memcpy(raw.data() + kDSBlockHeaderSize, block.payload, kDSBlockPayload);
    block.crc = BlockCrc(raw.data());
    ByteOrder::PutBE32(raw.data(), block.crc);
    Store(i, raw);
    return true;
}

void DSBlockFile::Store(uint32_t i, const RawBlock& raw)
{
    pending_[i] = raw;
    if (i == count_)
        ++count_;
}

bool DSBlockFile::Free(uint32_t i)
{
    if (count_ == 0 || i >= count_)
        return true;
    if (i == count_ - 1)
    {
        count_ = i;
        pending_.erase(pending_.lower_bound(i), pending_.end());
        return true;
    }
    Store(i, FreeBlockBytes());
    return true;
}

bool DSBlockFile::Flush()
{
    std::vector<uint32_t> blocks;
    for (const auto& [i, raw] : pending_)
        blocks.push_back(i);
    bool written =
        WriteRecords(kHeaderSize, kDSBlockSize, blocks, [this](uint32_t i) { return pending_.at(i).data(); });
    pending_.clear();
    if (count_ < diskCount_)
        written = file_.Truncate(OffsetOf(count_)) && written;
    uint64_t size = 0;
    if (!written && FileSize(size)) // what the file holds now counts, as after any failed write
        count_ = size > kHeaderSize ? uint32_t((size - kHeaderSize) / kDSBlockSize) : 0;
    diskCount_ = count_;
    return written;
}
