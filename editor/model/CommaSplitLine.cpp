#include "CommaSplitLine.h"

#include "ByteBlocks.h"
#include "ByteWords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace
{
constexpr unsigned char kEndMark = 0xFF;

// Per mask of eight bytes, the positions of its marks in order and their
// count: the positions of a group's commas are written eight at a time
// whatever their count, with no branch (a loop over the commas would guess
// its end wrong at nearly every group) and no instruction that the
// processors the build aims at may lack.
struct MarkPositions
{
    std::array<std::array<std::uint8_t, 8>, 256> positions{};
    std::array<std::uint8_t, 256> counts{};
};

constexpr MarkPositions kMarkPositions = []
{
    MarkPositions table;
    for (std::size_t marks = 0; marks < 256; ++marks)
    {
        for (std::uint8_t bit = 0; bit < 8; ++bit)
        {
            if ((marks >> bit) & 1U)
                table.positions[marks][table.counts[marks]++] = bit;
        }
    }
    return table;
}();

#if defined(__SSE2__)
// Writes the positions of the marks of eight bytes, base on, from commas on;
// the count of marks.
std::size_t AddMarkPositions(unsigned marks, __m128i base, std::uint16_t* commas)
{
    const __m128i offsets = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kMarkPositions.positions[marks].data())), _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(commas), _mm_add_epi16(offsets, base));
    return kMarkPositions.counts[marks];
}

// Two fields read at once: the eight bytes that end each, a lane of the
// register, hold the field and, when it is short, the comma before it.
struct LanePair
{
    __m128i bytes;
    // Per byte: outside the field (the comma before it and what precedes).
    __m128i outside;
    // Per byte: no digit of the field's closing digits.
    __m128i nonDigits;
    // Per byte: the highest of the non-digits, where a sign may stand.
    __m128i signPlace;
};

// Each byte at and below the highest marked byte of its lane marked too.
__m128i MarkedDownwards(__m128i marks)
{
    marks = _mm_or_si128(marks, _mm_srli_epi64(marks, 8));
    marks = _mm_or_si128(marks, _mm_srli_epi64(marks, 16));
    return _mm_or_si128(marks, _mm_srli_epi64(marks, 32));
}

LanePair LanesEndingAt(const char* endA, const char* endB)
{
    LanePair lanes{};
    lanes.bytes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(endA - 8)),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(endB - 8)));
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(lanes.bytes, _mm_set1_epi8('0' - 1)),
                                         _mm_cmplt_epi8(lanes.bytes, _mm_set1_epi8('9' + 1)));
    lanes.outside = MarkedDownwards(_mm_cmpeq_epi8(lanes.bytes, _mm_set1_epi8(',')));
    lanes.nonDigits = _mm_or_si128(_mm_xor_si128(digits, _mm_set1_epi8(-1)), lanes.outside);
    lanes.signPlace = _mm_andnot_si128(_mm_srli_epi64(lanes.nonDigits, 8), lanes.nonDigits);
    return lanes;
}

// Per lane (bit 0 and bit 1): the field is blanks, a sign and digits up to
// the lane's end, and the comma before it lies in the lane.
unsigned ReadableLanes(const LanePair& lanes)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i signs =
        _mm_or_si128(_mm_cmpeq_epi8(lanes.bytes, _mm_set1_epi8('-')), _mm_cmpeq_epi8(lanes.bytes, _mm_set1_epi8('+')));
    // Non-digits of the field that are neither blanks nor its sign.
    const __m128i stray = _mm_andnot_si128(
        lanes.outside, _mm_andnot_si128(_mm_cmpeq_epi8(lanes.bytes, _mm_set1_epi8(' ')),
                                        _mm_andnot_si128(_mm_and_si128(signs, lanes.signPlace), lanes.nonDigits)));
    // The non-digits are the lane's low bytes: one added to them as a
    // number carries out of all.
    const __m128i runEnd = _mm_and_si128(lanes.nonDigits, _mm_add_epi64(lanes.nonDigits, _mm_set_epi64x(1, 1)));
    const auto good = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(stray, zero), _mm_cmpeq_epi32(runEnd, zero))));
    // A comma marks the lane's first byte outside, and a digit ends it.
    const auto ends = ((static_cast<unsigned>(_mm_movemask_epi8(lanes.outside)) & 0x0101U) << 7) &
                      ~static_cast<unsigned>(_mm_movemask_epi8(lanes.nonDigits));
    // A lane's eight marks plus one carry into the ninth bit when all are set.
    const unsigned first = (((good & 0xFFU) + 1) >> 8) & (ends >> 7);
    const unsigned second = (((good >> 8) + 1) >> 8) & (ends >> 15);
    return first | (second << 1);
}

// The lanes' closing digits as numbers, most significant first: pairs,
// fours and eights are combined by multiplying and adding neighbours.
__m128i LaneMagnitudes(const LanePair& ab, const LanePair& cd)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i digitZero = _mm_set1_epi8('0');
    const __m128i digitsAB = _mm_andnot_si128(ab.nonDigits, _mm_sub_epi8(ab.bytes, digitZero));
    const __m128i digitsCD = _mm_andnot_si128(cd.nonDigits, _mm_sub_epi8(cd.bytes, digitZero));
    const __m128i tens = _mm_set1_epi32((1 << 16) | 10);
    const __m128i pairsAB = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(digitsAB, zero), tens),
                                            _mm_madd_epi16(_mm_unpackhi_epi8(digitsAB, zero), tens));
    const __m128i pairsCD = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(digitsCD, zero), tens),
                                            _mm_madd_epi16(_mm_unpackhi_epi8(digitsCD, zero), tens));
    const __m128i hundreds = _mm_set1_epi32((1 << 16) | 100);
    const __m128i fours = _mm_packs_epi32(_mm_madd_epi16(pairsAB, hundreds), _mm_madd_epi16(pairsCD, hundreds));
    return _mm_madd_epi16(fours, _mm_set1_epi32((1 << 16) | 10000));
}

// All ones for a lane whose sign is a minus, as four numbers.
__m128i MinusLanes(const LanePair& ab, const LanePair& cd)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i minus = _mm_set1_epi8('-');
    // The sum of each lane's bytes: 255 where the sign is a minus.
    const __m128i sumsAB = _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(ab.bytes, minus), ab.signPlace), zero);
    const __m128i sumsCD = _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(cd.bytes, minus), cd.signPlace), zero);
    return _mm_cmpgt_epi32(_mm_packs_epi32(sumsAB, sumsCD), zero);
}

// Groups of four fields read sixteen bytes at a time; ends are the positions
// of the commas that end the fields.
unsigned ShortNumbersBy16(const char* text, const std::uint16_t* ends, std::size_t count, int* values)
{
    unsigned read = 0;
    for (std::size_t group = 0; group + 4 <= count; group += 4)
    {
        const LanePair ab = LanesEndingAt(text + ends[group], text + ends[group + 1]);
        const LanePair cd = LanesEndingAt(text + ends[group + 2], text + ends[group + 3]);
        read |= (ReadableLanes(ab) | (ReadableLanes(cd) << 2)) << group;
        const __m128i minus = MinusLanes(ab, cd);
        const __m128i magnitudes = LaneMagnitudes(ab, cd);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(values + group),
                         _mm_sub_epi32(_mm_xor_si128(magnitudes, minus), minus));
    }
    return read;
}

#if defined(VARC_WIDE_BLOCKS)
// The same four fields at once, thirty-two bytes at a time, for processors
// that have the registers: the same steps as above on four lanes, whose
// results the 256-bit packing leaves in the order 0, 1, 4, 5, 2, 3, 6, 7.
struct LaneQuad
{
    __m256i bytes;
    __m256i outside;
    __m256i nonDigits;
    __m256i signPlace;
};

VARC_WIDE_BLOCKS __m256i MarkedDownwards(__m256i marks)
{
    marks = _mm256_or_si256(marks, _mm256_srli_epi64(marks, 8));
    marks = _mm256_or_si256(marks, _mm256_srli_epi64(marks, 16));
    return _mm256_or_si256(marks, _mm256_srli_epi64(marks, 32));
}

VARC_WIDE_BLOCKS long long LaneEndingAt(const char* end)
{
    return static_cast<long long>(byte_words::Load(end - 8));
}

VARC_WIDE_BLOCKS LaneQuad LanesEndingAt(const char* text, const std::uint16_t* ends)
{
    LaneQuad lanes{};
    lanes.bytes = _mm256_set_epi64x(LaneEndingAt(text + ends[3]), LaneEndingAt(text + ends[2]),
                                    LaneEndingAt(text + ends[1]), LaneEndingAt(text + ends[0]));
    const __m256i digits = _mm256_and_si256(_mm256_cmpgt_epi8(lanes.bytes, _mm256_set1_epi8('0' - 1)),
                                            _mm256_cmpgt_epi8(_mm256_set1_epi8('9' + 1), lanes.bytes));
    lanes.outside = MarkedDownwards(_mm256_cmpeq_epi8(lanes.bytes, _mm256_set1_epi8(',')));
    lanes.nonDigits = _mm256_or_si256(_mm256_xor_si256(digits, _mm256_set1_epi8(-1)), lanes.outside);
    lanes.signPlace = _mm256_andnot_si256(_mm256_srli_epi64(lanes.nonDigits, 8), lanes.nonDigits);
    return lanes;
}

VARC_WIDE_BLOCKS unsigned ReadableLanes(const LaneQuad& lanes)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i signs = _mm256_or_si256(_mm256_cmpeq_epi8(lanes.bytes, _mm256_set1_epi8('-')),
                                          _mm256_cmpeq_epi8(lanes.bytes, _mm256_set1_epi8('+')));
    const __m256i stray = _mm256_andnot_si256(
        lanes.outside,
        _mm256_andnot_si256(_mm256_cmpeq_epi8(lanes.bytes, _mm256_set1_epi8(' ')),
                            _mm256_andnot_si256(_mm256_and_si256(signs, lanes.signPlace), lanes.nonDigits)));
    const __m256i runEnd = _mm256_and_si256(lanes.nonDigits, _mm256_add_epi64(lanes.nonDigits, _mm256_set1_epi64x(1)));
    const auto good = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(stray, zero), _mm256_cmpeq_epi32(runEnd, zero))));
    const auto ends = ((static_cast<unsigned>(_mm256_movemask_epi8(lanes.outside)) & 0x01010101U) << 7) &
                      ~static_cast<unsigned>(_mm256_movemask_epi8(lanes.nonDigits));
    unsigned readable = 0;
    for (unsigned lane = 0; lane < 4; ++lane)
        readable |= ((((good >> (8 * lane)) & 0xFFU) + 1) >> 8 & (ends >> (8 * lane + 7)) & 1U) << lane;
    return readable;
}

VARC_WIDE_BLOCKS __m256i LaneMagnitudes(const LaneQuad& low, const LaneQuad& high)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i digitZero = _mm256_set1_epi8('0');
    const __m256i digitsLow = _mm256_andnot_si256(low.nonDigits, _mm256_sub_epi8(low.bytes, digitZero));
    const __m256i digitsHigh = _mm256_andnot_si256(high.nonDigits, _mm256_sub_epi8(high.bytes, digitZero));
    const __m256i tens = _mm256_set1_epi32((1 << 16) | 10);
    const __m256i pairsLow = _mm256_packs_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi8(digitsLow, zero), tens),
                                                _mm256_madd_epi16(_mm256_unpackhi_epi8(digitsLow, zero), tens));
    const __m256i pairsHigh = _mm256_packs_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi8(digitsHigh, zero), tens),
                                                 _mm256_madd_epi16(_mm256_unpackhi_epi8(digitsHigh, zero), tens));
    const __m256i hundreds = _mm256_set1_epi32((1 << 16) | 100);
    const __m256i fours =
        _mm256_packs_epi32(_mm256_madd_epi16(pairsLow, hundreds), _mm256_madd_epi16(pairsHigh, hundreds));
    return _mm256_madd_epi16(fours, _mm256_set1_epi32((1 << 16) | 10000));
}

VARC_WIDE_BLOCKS __m256i MinusLanes(const LaneQuad& low, const LaneQuad& high)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i minus = _mm256_set1_epi8('-');
    const __m256i sumsLow = _mm256_sad_epu8(_mm256_and_si256(_mm256_cmpeq_epi8(low.bytes, minus), low.signPlace), zero);
    const __m256i sumsHigh =
        _mm256_sad_epu8(_mm256_and_si256(_mm256_cmpeq_epi8(high.bytes, minus), high.signPlace), zero);
    return _mm256_cmpgt_epi32(_mm256_packs_epi32(sumsLow, sumsHigh), zero);
}

// Eight fields at a time, then a last group of four sixteen bytes at a time.
VARC_WIDE_BLOCKS unsigned ShortNumbersBy32(const char* text, const std::uint16_t* ends, std::size_t count, int* values)
{
    unsigned read = 0;
    std::size_t group = 0;
    for (; group + 8 <= count; group += 8)
    {
        const LaneQuad low = LanesEndingAt(text, ends + group);
        const LaneQuad high = LanesEndingAt(text, ends + group + 4);
        read |= (ReadableLanes(low) | (ReadableLanes(high) << 4)) << group;
        const __m256i minus = MinusLanes(low, high);
        const __m256i numbers = _mm256_sub_epi32(_mm256_xor_si256(LaneMagnitudes(low, high), minus), minus);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(values + group),
                            _mm256_permute4x64_epi64(numbers, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    return read | (ShortNumbersBy16(text, ends + group, count - group, values + group) << group);
}
#endif
#endif

bool IsStopByte(char c)
{
    return c == '\n' || c == '\r' || c == '\0' || static_cast<unsigned char>(c) == kEndMark;
}
} // namespace

bool CommaSplitLine::Split(std::string_view run)
{
    text_ = run.data();
    readable_ = run.size();
    commaCount_ = 0;
    std::size_t at = 0;
    if (!SplitByGroups(at))
        SplitRest(at);
    return EndsAt(at);
}

// Groups of sixteen bytes while sixteen are left in the run: a mask of the
// group's commas and one of its stop bytes (line ends, end mark, zero). True
// when a stop byte was found, at is then its position; false with at where
// the groups left off.
bool CommaSplitLine::SplitByGroups([[maybe_unused]] std::size_t& at)
{
#if defined(__SSE2__)
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    const __m128i endMarks = _mm_set1_epi8(static_cast<char>(kEndMark));
    const __m128i zeros = _mm_setzero_si128();
    // Tabs and bytes of 0x80 and above pass this quick look too.
    const __m128i belowCarriageReturn = _mm_set1_epi8('\r' + 1);
    const __m128i groupStep = _mm_set1_epi16(static_cast<short>(kGroup));
    const __m128i halfStep = _mm_set1_epi16(static_cast<short>(kGroup / 2));
    __m128i base = _mm_set1_epi16(static_cast<short>(at));
    // Locals: the stores of the positions would make the members be read
    // again at each group.
    std::size_t count = commaCount_;
    std::uint16_t* const positions = commas_.data();
    const char* const text = text_;
    const std::size_t groupsEnd = std::min(kWindow, readable_ < kGroup ? 0 : readable_ - kGroup + 1);
    for (; at < groupsEnd; at += kGroup, base = _mm_add_epi16(base, groupStep))
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const auto commaMarks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, commas)));
        unsigned stopMarks = 0;
        if (_mm_movemask_epi8(_mm_cmplt_epi8(bytes, belowCarriageReturn)) != 0)
        {
            const __m128i stops =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeeds), _mm_cmpeq_epi8(bytes, returns)),
                             _mm_or_si128(_mm_cmpeq_epi8(bytes, endMarks), _mm_cmpeq_epi8(bytes, zeros)));
            stopMarks = static_cast<unsigned>(_mm_movemask_epi8(stops));
        }
        // The commas before the first stop byte, or all.
        const unsigned lineCommas = commaMarks & ((stopMarks & (0U - stopMarks)) - 1);
        count += AddMarkPositions(lineCommas & 0xFFU, base, positions + count);
        count += AddMarkPositions(lineCommas >> 8, _mm_add_epi16(base, halfStep), positions + count);
        if (stopMarks != 0)
        {
            commaCount_ = count;
            at += static_cast<std::size_t>(std::countr_zero(stopMarks));
            return true;
        }
    }
    commaCount_ = count;
#endif
    return false;
}

// Byte by byte from at up to the first stop byte, the window's end or the
// run's.
void CommaSplitLine::SplitRest(std::size_t& at)
{
    const std::size_t end = std::min(readable_, kWindow);
    for (; at < end && !IsStopByte(text_[at]); ++at)
    {
        if (text_[at] == ',')
            commas_[commaCount_++] = static_cast<std::uint16_t>(at);
    }
}

unsigned CommaSplitLine::ShortNumbers([[maybe_unused]] std::size_t first, [[maybe_unused]] std::size_t count,
                                      [[maybe_unused]] int* values) const
{
#if defined(__SSE2__)
    // Each lane ends with its field: the fields must end eight bytes or more
    // into the line.
    if (commas_[first] < 8)
        return 0;
#if defined(VARC_WIDE_BLOCKS)
    if (ByteBlocks::WideRuns())
        return ShortNumbersBy32(text_, commas_.data() + first, count, values);
#endif
    return ShortNumbersBy16(text_, commas_.data() + first, count, values);
#else
    return 0;
#endif
}

// The line is plain when its first stop byte, at at, is a line feed, or a
// carriage return that a line feed follows, within the window.
bool CommaSplitLine::EndsAt(std::size_t at)
{
    const std::size_t window = std::min(readable_, kWindow);
    if (at >= window)
        return false;
    size_ = at;
    commas_[commaCount_] = static_cast<std::uint16_t>(at);
    const char stop = text_[at];
    if (stop == '\n')
        return true;
    return stop == '\r' && std::memchr(text_ + at + 1, '\n', window - at - 1) != nullptr;
}
