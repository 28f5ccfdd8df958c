#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 (IEEE, as zlib computes it) of a run of bytes. Where the
// processor multiplies without carries (PCLMULQDQ), the bytes are folded
// sixty-four at a time, several times faster than zlib's tables, which
// take what is left; elsewhere zlib takes everything.
class Crc32
{
public:
    // The CRC of the bytes continuing `crc`, the CRC of the bytes before
    // them (0 for none).
    static std::uint32_t Of(const std::uint8_t* bytes, std::size_t size, std::uint32_t crc = 0);
    // Keeps zlib's tables even where the folding runs (so that both are
    // tested on one machine), or lets the processor decide again.
    static void KeepTables(bool tables);
};
