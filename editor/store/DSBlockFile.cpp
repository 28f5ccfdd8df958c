#include "DSBlockFile.h"

#include "ByteOrder.h"
#include "DSEntryFile.h"

#include <array>
#include <cstring>
#include <zlib.h>

namespace {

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
    static const RawBlock bytes = [] {
        RawBlock raw {};
        ByteOrder::PutBE32(raw.data() + 7, kDSFree);
        ByteOrder::PutBE32(raw.data(), BlockCrc(raw.data()));
        return raw;
    }();
    return bytes;
}

}  // namespace

bool DSBlockFile::Open(const std::string& path)
{
    lastIndex_ = kNoBlock;
    uint64_t size = 0;
    if (!OpenFile(path) || !FileSize(size)) {
        Close();
        return false;
    }
    if (size == 0) {
        static const uint8_t header[kHeaderSize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        if (!file_.WriteAt(0, header, sizeof header)) {
            Close();
            return false;
        }
    }
    count_ = size > kHeaderSize ? uint32_t((size - kHeaderSize) / kDSBlockSize) : 0;
    return true;
}

void DSBlockFile::Close()
{
    DSFile::Close();
    count_ = 0;
    lastIndex_ = kNoBlock;
}

bool DSBlockFile::Read(uint32_t i, DSBlock& block) const
{
    if (i >= count_)
        return false;
    if (i != lastIndex_) {
        if (!file_.ReadAt(OffsetOf(i), last_.data(), last_.size())) {
            lastIndex_ = kNoBlock;
            return false;
        }
        lastIndex_ = i;
    }
    const RawBlock& raw = last_;
    block.crc = ByteOrder::GetBE32(raw.data());
    block.flags = raw[4];
    block.used = ByteOrder::GetBE16(raw.data() + 5);
    block.next = ByteOrder::GetBE32(raw.data() + 7);
    std::memcpy(block.payload, raw.data() + kDSBlockHeaderSize, kDSBlockPayload);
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
    return Store(i, raw.data());
}

bool DSBlockFile::Store(uint32_t i, const uint8_t* raw)
{
    lastIndex_ = kNoBlock;
    if (!file_.WriteAt(OffsetOf(i), raw, kDSBlockSize))
        return false;
    std::memcpy(last_.data(), raw, kDSBlockSize);
    lastIndex_ = i;
    if (i == count_)
        ++count_;
    return true;
}

bool DSBlockFile::Free(uint32_t i)
{
    if (count_ == 0 || i >= count_)
        return true;
    if (i == count_ - 1) {
        lastIndex_ = kNoBlock;
        if (!file_.Truncate(OffsetOf(i)))
            return false;
        count_ = i;
        return true;
    }
    return Store(i, FreeBlockBytes().data());
}
