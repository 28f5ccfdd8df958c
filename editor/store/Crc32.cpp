#include "Crc32.h"

#include <zlib.h>

#include <atomic>

#if defined(__x86_64__)
#include <immintrin.h>
#define VARC_CARRYLESS __attribute__((target("pclmul,sse4.1")))
#endif

namespace
{

std::atomic<bool> keptTables{false};

std::uint32_t ByTables(const std::uint8_t* bytes, std::size_t size, std::uint32_t crc)
{
    return static_cast<std::uint32_t>(crc32(crc, bytes, static_cast<uInt>(size)));
}

#if defined(__x86_64__)

// The folding constants of the bit-reflected polynomial 0x104C11DB7: x^k
// modulo the polynomial for the distances folded (four blocks of 16 bytes,
// one block, 64 bits, 32 bits), then the polynomial and its Barrett
// quotient.
alignas(16) constexpr std::uint64_t kFoldFour[2] = {0x0154442bd4, 0x01c6e41596};
alignas(16) constexpr std::uint64_t kFoldOne[2] = {0x01751997d0, 0x00ccaa009e};
alignas(16) constexpr std::uint64_t kFoldLow[2] = {0x0163cd6124, 0};
alignas(16) constexpr std::uint64_t kBarrett[2] = {0x01db710641, 0x01f7011641};

// Bytes the folding takes at least: one fold of four blocks.
constexpr std::size_t kFoldRun = 64;
constexpr std::size_t kBlock = 16;

bool ProcessorFolds()
{
    static const bool has = __builtin_cpu_supports("pclmul") != 0 && __builtin_cpu_supports("sse4.1") != 0;
    return has;
}

VARC_CARRYLESS __m128i Constants(const std::uint64_t* pair)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(pair));
}

VARC_CARRYLESS __m128i LoadBytes(const std::uint8_t* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The block folded over the distance of the constants and added to next.
VARC_CARRYLESS __m128i Fold(__m128i block, __m128i constants, __m128i next)
{
    const __m128i low = _mm_clmulepi64_si128(block, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(block, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

// The 128-bit remainder reduced to the 32-bit CRC register.
VARC_CARRYLESS std::uint32_t Reduce(__m128i folded)
{
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    __m128i product = _mm_clmulepi64_si128(folded, Constants(kFoldOne), 0x10);
    folded = _mm_xor_si128(_mm_srli_si128(folded, 8), product);
    product = _mm_srli_si128(folded, 4);
    folded = _mm_clmulepi64_si128(_mm_and_si128(folded, low32), Constants(kFoldLow), 0x00);
    folded = _mm_xor_si128(folded, product);
    const __m128i barrett = Constants(kBarrett);
    product = _mm_clmulepi64_si128(_mm_and_si128(folded, low32), barrett, 0x10);
    product = _mm_clmulepi64_si128(_mm_and_si128(product, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(folded, product), 1));
}

// The CRC register (not inverted) after `size` bytes, a multiple of 16 and
// at least kFoldRun.
VARC_CARRYLESS std::uint32_t ByFolding(const std::uint8_t* bytes, std::size_t size, std::uint32_t crc)
{
    // Four lanes in registers of their own, folded side by side.
    __m128i lane0 = _mm_xor_si128(LoadBytes(bytes), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i lane1 = LoadBytes(bytes + 16);
    __m128i lane2 = LoadBytes(bytes + 32);
    __m128i lane3 = LoadBytes(bytes + 48);
    std::size_t done = kFoldRun;
    const __m128i four = Constants(kFoldFour);
    for (; size - done >= kFoldRun; done += kFoldRun)
    {
        lane0 = Fold(lane0, four, LoadBytes(bytes + done));
        lane1 = Fold(lane1, four, LoadBytes(bytes + done + 16));
        lane2 = Fold(lane2, four, LoadBytes(bytes + done + 32));
        lane3 = Fold(lane3, four, LoadBytes(bytes + done + 48));
    }
    const __m128i one = Constants(kFoldOne);
    __m128i folded = Fold(Fold(Fold(lane0, one, lane1), one, lane2), one, lane3);
    for (; done < size; done += kBlock)
        folded = Fold(folded, one, LoadBytes(bytes + done));
    return Reduce(folded);
}

#endif

} // namespace

std::uint32_t Crc32::Of(const std::uint8_t* bytes, std::size_t size, std::uint32_t crc)
{
#if defined(__x86_64__)
    if (size >= kFoldRun && ProcessorFolds() && !keptTables.load(std::memory_order_relaxed))
    {
        const std::size_t folded = size & ~(kBlock - 1);
        crc = ~ByFolding(bytes, folded, ~crc);
        bytes += folded;
        size -= folded;
    }
#endif
    return ByTables(bytes, size, crc);
}

void Crc32::KeepTables(bool tables)
{
    keptTables.store(tables, std::memory_order_relaxed);
}
