#pragma once

#include "DSFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

inline constexpr size_t kDSBlockSize = 1024;
inline constexpr size_t kDSBlockHeaderSize = 11;
inline constexpr size_t kDSBlockPayload = kDSBlockSize - kDSBlockHeaderSize; // 1013
inline constexpr uint8_t kDSFlagFirst = 1;
inline constexpr uint8_t kDSFlagLast = 2;

// One 1024-byte block in host order. In an entry's first block the payload
// starts with the 32-byte entry name.
struct DSBlock
{
    uint32_t crc = 0;
    uint8_t flags = 0;
    uint16_t used = 0;
    uint32_t next = 0;
    uint8_t payload[kDSBlockPayload] = {};
};

using RawBlock = std::array<uint8_t, kDSBlockSize>;

// The data file (".dat"): eight 0xFF bytes, then blocks i = 0, 1, ... whose
// first four bytes are the CRC-32 of the other 1020, big-endian. Blocks
// written or freed by an operation are kept until it ends (Flush), so that a
// chain extended block by block reaches the file in one write; the file is
// held exclusively, so nobody else sees it in between.
class DSBlockFile : public DSFile
{
public:
    bool Open(const std::string& path);
    void Close();
    uint32_t Count() const { return count_; }

    bool Read(uint32_t i, DSBlock& block) const;
    // Stores the block and returns its CRC in block.crc.
    bool Write(uint32_t i, DSBlock& block);
    bool Free(uint32_t i);
    bool Flush();

private:
    void Store(uint32_t i, const RawBlock& raw);

    uint32_t count_ = 0;
    uint32_t diskCount_ = 0;
    std::map<uint32_t, RawBlock> pending_;
};
