#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
// A function that uses ByteBlocks::Wide: compiled for processors with AVX2,
// it may only run where ByteBlocks::WideRuns().
#define VARC_WIDE_BLOCKS __attribute__((target("avx2")))
#endif

// A text's bytes compared a block at a time, for the readers of the largest
// texts: sixteen at once (SSE2, which every x86-64 processor has) or
// thirty-two (AVX2, where the processor has it). A reader written once for
// either block type is compiled for both and picks the wide one where it
// runs. In a block's marks bit i stands for its byte i.
class ByteBlocks
{
public:
#if defined(__x86_64__)
    // Each takes the block of kWidth bytes at at (or from), which must all
    // lie in the text, and gives its marks.
    struct Narrow
    {
        static constexpr std::size_t kWidth = 16;

        static std::uint32_t Marks(const char* at, char byte) { return MarksIn(Load(at), byte); }
        static std::uint32_t MarksOfAny(const char* at, char first, char second, char third)
        {
            const __m128i block = Load(at);
            const __m128i any =
                _mm_or_si128(_mm_or_si128(Equal(block, first), Equal(block, second)), Equal(block, third));
            return static_cast<std::uint32_t>(_mm_movemask_epi8(any));
        }
        // Whether no byte of the size bytes at at (at least kWidth) is below
        // byte, taken as signed: with a blank, no control byte and no byte
        // from 0x80 on.
        static bool NoneBelow(const char* at, std::size_t size, char byte)
        {
            const __m128i bound = _mm_set1_epi8(byte);
            __m128i below = _mm_cmpgt_epi8(bound, Load(at + size - kWidth));
            for (std::size_t block = 0; size - block > kWidth; block += kWidth)
                below = _mm_or_si128(below, _mm_cmpgt_epi8(bound, Load(at + block)));
            return _mm_movemask_epi8(below) == 0;
        }
        // Also copies the block to to.
        static std::uint32_t CopyMarks(const char* from, char* to, char byte)
        {
            const __m128i block = Load(from);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
            return MarksIn(block, byte);
        }

    private:
        static __m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
        static __m128i Equal(__m128i block, char byte) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(byte)); }
        static std::uint32_t MarksIn(__m128i block, char byte)
        {
            return static_cast<std::uint32_t>(_mm_movemask_epi8(Equal(block, byte)));
        }
    };

    struct Wide
    {
        static constexpr std::size_t kWidth = 32;

        VARC_WIDE_BLOCKS static std::uint32_t Marks(const char* at, char byte) { return MarksIn(Load(at), byte); }
        VARC_WIDE_BLOCKS static std::uint32_t MarksOfAny(const char* at, char first, char second, char third)
        {
            const __m256i block = Load(at);
            const __m256i any =
                _mm256_or_si256(_mm256_or_si256(Equal(block, first), Equal(block, second)), Equal(block, third));
            return static_cast<std::uint32_t>(_mm256_movemask_epi8(any));
        }
        VARC_WIDE_BLOCKS static bool NoneBelow(const char* at, std::size_t size, char byte)
        {
            __m256i least = Load(at + size - kWidth);
            for (std::size_t block = 0; size - block > kWidth; block += kWidth)
                least = _mm256_min_epi8(least, Load(at + block));
            return _mm256_movemask_epi8(_mm256_cmpgt_epi8(_mm256_set1_epi8(byte), least)) == 0;
        }
        VARC_WIDE_BLOCKS static std::uint32_t CopyMarks(const char* from, char* to, char byte)
        {
            const __m256i block = Load(from);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), block);
            return MarksIn(block, byte);
        }

    private:
        VARC_WIDE_BLOCKS static __m256i Load(const char* at)
        {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        }
        VARC_WIDE_BLOCKS static __m256i Equal(__m256i block, char byte)
        {
            return _mm256_cmpeq_epi8(block, _mm256_set1_epi8(byte));
        }
        VARC_WIDE_BLOCKS static std::uint32_t MarksIn(__m256i block, char byte)
        {
            return static_cast<std::uint32_t>(_mm256_movemask_epi8(Equal(block, byte)));
        }
    };
#endif

    // Whether Wide runs here: the processor has AVX2 and the narrow blocks
    // are not kept.
    static bool WideRuns();
    // Keeps the narrow blocks even where the wide ones run (so that both
    // are tested on one machine), or lets the processor decide again.
    static void KeepNarrow(bool narrow);
};
