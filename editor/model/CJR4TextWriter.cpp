#include "CJR4TextWriter.h"

#include "CBufferMgr.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void CJR4TextWriter::Line(CBufferMgr& buffer, const std::string& text)
{
    buffer.WriteString(text);
    buffer.PutByte('\n');
}

void CJR4TextWriter::Rule(CBufferMgr& buffer, int length)
{
    Line(buffer, std::string(static_cast<size_t>(length), '#'));
}

void CJR4TextWriter::EmptyLines(CBufferMgr& buffer, int count)
{
    for (int i = 0; i < count; ++i)
    {
        buffer.PutByte('\n');
    }
}

namespace
{
// ",  " before the four characters of a column.
constexpr std::uint64_t kColumnLead = 0x20202CU;
constexpr std::size_t kColumnLength = 7;
// "  -1" as a word, first character lowest.
constexpr std::uint32_t kMinusOneWord = 0x312D2020U;
constexpr int kFourDigitMax = 9999;

#if defined(__SSE2__)
// Per lane: the digit's character where the whole number is above limit,
// else a blank.
__m128i DigitCharacter(__m128i digit, __m128i whole, short limit)
{
    const __m128i shown = _mm_cmpgt_epi16(whole, _mm_set1_epi16(limit));
    return _mm_or_si128(_mm_and_si128(shown, _mm_add_epi16(digit, _mm_set1_epi16('0'))),
                        _mm_andnot_si128(shown, _mm_set1_epi16(' ')));
}

// Per lane of eight numbers of 0-99: the characters of the tens and of the
// ones as the low and high byte of the lane, each shown where the whole
// number is above its limit.
__m128i DigitPairCharacters(__m128i pairs, __m128i whole, short tensLimit, short onesLimit)
{
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554)); // x / 10 for x < 16389
    const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    return _mm_or_si128(DigitCharacter(tens, whole, tensLimit),
                        _mm_slli_epi16(DigitCharacter(ones, whole, onesLimit), 8));
}

// The four characters "%4d" prints for each of eight values, one word per
// value, first character lowest; false, with nothing written, unless every
// value is -1 or 0-9999.
bool FourCharacterWords(const int* values, std::uint32_t* words)
{
    const __m128i numbers = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + 4)));
    const __m128i minusOnes = _mm_cmpeq_epi16(numbers, _mm_set1_epi16(-1));
    const __m128i outside = _mm_or_si128(_mm_cmplt_epi16(numbers, _mm_setzero_si128()),
                                         _mm_cmpgt_epi16(numbers, _mm_set1_epi16(kFourDigitMax)));
    if (_mm_movemask_epi8(_mm_andnot_si128(minusOnes, outside)) != 0)
        return false;
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(numbers, _mm_set1_epi16(5243)), 3); // x / 100 for x < 43699
    const __m128i belowHundred = _mm_sub_epi16(numbers, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100)));
    const __m128i high = DigitPairCharacters(hundreds, numbers, 999, 99);
    // The last digit always shows, zero too.
    const __m128i low = DigitPairCharacters(belowHundred, numbers, 9, -1);
    const __m128i minusOne = _mm_set1_epi32(static_cast<int>(kMinusOneWord));
    const __m128i minusLow = _mm_unpacklo_epi16(minusOnes, minusOnes);
    const __m128i minusHigh = _mm_unpackhi_epi16(minusOnes, minusOnes);
    const __m128i first = _mm_unpacklo_epi16(high, low);
    const __m128i second = _mm_unpackhi_epi16(high, low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words),
                     _mm_or_si128(_mm_and_si128(minusLow, minusOne), _mm_andnot_si128(minusLow, first)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + 4),
                     _mm_or_si128(_mm_and_si128(minusHigh, minusOne), _mm_andnot_si128(minusHigh, second)));
    return true;
}
#else
bool FourCharacterWords(const int*, std::uint32_t*)
{
    return false;
}
#endif

int DigitCount(unsigned magnitude)
{
    int count = 1;
    for (unsigned limit = 10; count < 10 && magnitude >= limit; limit *= 10)
        ++count;
    return count;
}
} // namespace

char* CJR4TextWriter::PutOtherNumber(char* at, int value, int width)
{
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const int length = DigitCount(magnitude) + (negative ? 1 : 0);
    if (length < width)
    {
        // One store of eight blanks serves the usual widths; the room PutNumber
        // has is never less.
        static_assert(kNumberRoom >= 8);
        std::memcpy(at, "        ", 8);
        for (int blank = 8; blank < width - length; ++blank)
            at[blank] = ' ';
        at += width - length;
    }
    char* const end = at + length;
    char* digit = end;
    // The digits from the end, two at a time.
    for (; magnitude >= 100; magnitude /= 100)
    {
        digit -= 2;
        std::memcpy(digit, kDigitPairs + 2 * (magnitude % 100), 2);
    }
    if (magnitude >= 10)
        std::memcpy(digit - 2, kDigitPairs + 2 * magnitude, 2);
    else
        digit[-1] = static_cast<char>('0' + magnitude);
    if (negative)
        *at = '-';
    return end;
}

char* CJR4TextWriter::PutQuoted(char* at, std::string_view text, std::size_t width)
{
    for (std::size_t length = text.size() + 2; length < width; ++length)
        *at++ = ' ';
    *at++ = '"';
    at = PutText(at, text);
    *at++ = '"';
    return at;
}

char* CJR4TextWriter::PutColumns(char* at, std::span<const int, kColumnGroup> values)
{
    std::array<std::uint32_t, kColumnGroup> words{};
    if (!FourCharacterWords(values.data(), words.data()))
    {
        for (int value : values)
            at = PutNumber(PutText(at, ",  "), value, 4);
        return at;
    }
    // Each column's eight bytes: the last one is written over by the next.
    for (std::uint32_t word : words)
    {
        const std::uint64_t column = kColumnLead | std::uint64_t{word} << 24;
        std::memcpy(at, &column, sizeof column);
        at += kColumnLength;
    }
    return at;
}
