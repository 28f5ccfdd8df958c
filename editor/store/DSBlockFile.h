#pragma once

#include "DSFile.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t kDSBlockSize = 1024;
inline constexpr size_t kDSBlockHeaderSize = 11;
inline constexpr size_t kDSBlockPayload = kDSBlockSize - kDSBlockHeaderSize;  // 1013
inline constexpr uint8_t kDSFlagFirst = 1;
inline constexpr uint8_t kDSFlagLast = 2;

// One 1024-byte block in host order. In an entry's first block the payload
// starts with the 32-byte entry name.
struct DSBlock {
    uint32_t crc = 0;
    uint8_t flags = 0;
    uint16_t used = 0;
    uint32_t next = 0;
    uint8_t payload[kDSBlockPayload] = {};
};

using RawBlock = std::array<uint8_t, kDSBlockSize>;

// The data file (".dat"): eight 0xFF bytes, then blocks i = 0, 1, ... whose
// first four bytes are the CRC-32 of the other 1020, big-endian. The block
// touched last is kept, so that reading back a block just written (as
// extending a chain does) costs no file read; the file is held exclusively.
class DSBlockFile : public DSFile {
public:
    bool Open(const std::string& path);
    void Close();
    uint32_t Count() const { return count_; }

    bool Read(uint32_t i, DSBlock& block) const;
    // Stores the block and returns its CRC in block.crc.
    bool Write(uint32_t i, DSBlock& block);
    bool Free(uint32_t i);

private:
    bool Store(uint32_t i, const uint8_t* raw);

    static constexpr uint32_t kNoBlock = 0xFFFFFFFFu;

    uint32_t count_ = 0;
    mutable uint32_t lastIndex_ = kNoBlock;
    mutable RawBlock last_ {};
};
