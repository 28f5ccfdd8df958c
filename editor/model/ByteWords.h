#pragma once

// Eight bytes of a text looked at as one word, for the readers of the
// largest texts, where a loop over the bytes costs most of the reading.
// The first byte of the text is the lowest byte of the word.

#include <bit>
#include <cstdint>
#include <cstring>

namespace byte_words
{
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Eight copies of the byte.
constexpr std::uint64_t Repeated(unsigned char byte)
{
    return kLowBits * byte;
}

// The eight bytes at at, which must all lie in the text.
inline std::uint64_t Load(const char* at)
{
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// A word whose bytes are non-zero where the text's byte differs from byte.
inline std::uint64_t BytesOtherThan(std::uint64_t word, unsigned char byte)
{
    return word ^ Repeated(byte);
}

// A word with the high bit of the first byte equal to byte set (and maybe
// of later bytes); zero when no byte equals it.
inline std::uint64_t BytesEqualTo(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t others = BytesOtherThan(word, byte);
    return (others - kLowBits) & ~others & kHighBits;
}

// A word whose bytes are non-zero where the text's byte is no decimal digit:
// a digit has the high nibble 3 and a low nibble below ten.
inline std::uint64_t NonDigitBytes(std::uint64_t word)
{
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    const std::uint64_t highNibbleNot3 = (word & kHighNibbles) ^ Repeated('0');
    const std::uint64_t lowNibbleAbove9 = ((word & ~kHighNibbles) + Repeated(6)) & kHighNibbles;
    return highNibbleNot3 | lowNibbleAbove9;
}

// The position of the first non-zero byte of a non-zero word.
inline int FirstMarkedByte(std::uint64_t marks)
{
    return std::countr_zero(marks) / 8;
}

// The value of the first count digits (1-7) of a word that starts with them.
inline int DigitsValue(std::uint64_t word, int count)
{
    // The digits go to the top of the word behind zeros, then pairs,
    // fours and the eight are combined.
    std::uint64_t digits = (word - Repeated('0')) << (8 * (8 - count));
    digits = digits * 10 + (digits >> 8);
    digits = (((digits & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
              (((digits >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
             32;
    return static_cast<int>(digits);
}
} // namespace byte_words
