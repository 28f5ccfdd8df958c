#pragma once

#include "ByteWords.h"
#include "CJR4LineReader.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The data line that begins a run of the text, found and split at every
// comma in one pass, sixteen bytes at a time where the processor compares
// sixteen at once. Its fields are then read each on its own, not each from
// the end of the one before. The device tables are most of the largest
// controller texts.
class CommaSplitLine
{
public:
    // A line ends within this many bytes of the run or is not split.
    static constexpr std::size_t kWindow = 4096;

    // Splits the line that begins the run when it is plain: ended within the
    // window by a line feed, or by a carriage return with a line feed later
    // in the window, with no end mark (0xFF) nor zero byte before its end.
    // The fields of such a line are those of the line split at its commas;
    // any other line is read field by field. False for any other line.
    bool Split(std::string_view run);

    // The split line's length, its line end not included.
    std::size_t LineSize() const { return size_; }
    std::size_t FieldCount() const { return commaCount_ + 1; }
    std::string_view Field(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : commas_[index - 1] + std::size_t{1};
        return {text_ + begin, commas_[index] - begin};
    }

    // What CJR4LineReader::ScanShortInt reads of the field: its end, or null
    // when the field holds no such number.
    const char* ShortNumber(std::size_t index, int& value) const
    {
        const std::string_view field = Field(index);
        if (field.size() > kGroup || static_cast<std::size_t>(field.data() - text_) + kGroup > readable_)
            return CJR4LineReader::ScanShortInt(field, value);
        return ShortNumberInGroup(field, value);
    }

    // The fields from first on (first at least 1, all count fields within
    // the line, count at most 32) read four at a time as ShortNumber reads
    // them where each is one to seven bytes of blanks, a sign and digits up
    // to its end: bit i of the result tells that field first + i was so
    // read, its value in values[i]. The fields of a last group of fewer than
    // four and those not so read are left to ShortNumber; the values of the
    // latter are written over too. Eight fields at a time where
    // ByteBlocks::WideRuns().
    unsigned ShortNumbers(std::size_t first, std::size_t count, int* values) const;

private:
    // The bytes compared at once.
    static constexpr std::size_t kGroup = 16;

    bool SplitByGroups(std::size_t& at);
    void SplitRest(std::size_t& at);
    bool EndsAt(std::size_t at);
    static const char* ShortNumberInGroup(std::string_view field, int& value);

    const char* text_ = nullptr;
    std::size_t size_ = 0;
    std::size_t readable_ = 0;
    std::size_t commaCount_ = 0;
    // The positions of the commas, then the line's end. Room for the commas
    // of the groups that begin within the window and for the eight
    // positions a group writes from its first comma on, whatever it holds.
    std::array<std::uint16_t, kWindow + 2 * kGroup> commas_;
};

// The field lies in a group of sixteen bytes that may all be read: its
// blanks, digits and sign are found for the whole group at once.
inline const char* CommaSplitLine::ShortNumberInGroup(std::string_view field, int& value)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data()));
    const auto inField = (1U << field.size()) - 1;
    const auto blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
    const auto digits =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                                              _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1))))) &
        inField;
    auto start = static_cast<std::size_t>(std::countr_zero((~blanks & inField) | ~inField));
    const bool hasSign = start < field.size() && (field[start] == '-' || field[start] == '+');
    const bool negative = hasSign && field[start] == '-';
    start += hasSign ? 1 : 0;
    const auto count = static_cast<std::size_t>(std::countr_one(digits >> start));
    if (count == 0)
        return nullptr;
    if (count > 7)
        return CJR4LineReader::ScanShortInt(field, value);
    const std::uint64_t low = byte_words::Load(field.data());
    const std::uint64_t high = byte_words::Load(field.data() + 8);
    const auto group = (static_cast<unsigned __int128>(high) << 64) | low;
    const int magnitude =
        byte_words::DigitsValue(static_cast<std::uint64_t>(group >> (8 * start)), static_cast<int>(count));
    value = negative ? -magnitude : magnitude;
    return field.data() + start + count;
#else
    return CJR4LineReader::ScanShortInt(field, value);
#endif
}
