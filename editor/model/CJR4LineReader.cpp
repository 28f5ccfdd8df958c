/*
 * Steps through the text of one section and turns it into data lines, fields and numbers.
 * NextDataLine comes first for a line: it leaves the line's first byte unread, so that Field,
 * RestOfLine or the bytes of Run begin with it. What a caller leaves of a line must be skipped, or
 * NextDataLine takes the remainder for a new line. The number readers share one path: ScanShortInt
 * handles the common short numbers, and strtol takes over where it gives up.
 */
#include "CJR4LineReader.h"

#include "ByteWords.h"
#include "CBufferMgr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int kEndOfData = 0xFF;
constexpr const char* kWhiteSpace = " \t\r\n";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first byte from at that is no blank (' '), or end; eight bytes at a
// time while eight are left.
const char* SkipBlanks(const char* at, const char* end)
{
    for (; end - at >= 8; at += 8)
    {
        const std::uint64_t others = byte_words::BytesOtherThan(byte_words::Load(at), ' ');
        if (others != 0)
            return at + byte_words::FirstMarkedByte(others);
    }
    while (at != end && *at == ' ')
        ++at;
    return at;
}

// One to nine digits from at that no further digit follows: their end and
// value; null for any other text. Up to seven are read as one word.
const char* ReadDigits(const char* at, const char* end, int& magnitude)
{
    // Load takes eight bytes, so a shorter remainder goes to the loop below. In "42,ABCDE" the
    // first non-digit is at place 2, which is also the count of digits: the value is 42 and the
    // end lies at the comma. Eight digits in a row leave the end open and go on to the loop too.
    if (end - at >= 8)
    {
        const std::uint64_t word = byte_words::Load(at);
        const std::uint64_t nonDigits = byte_words::NonDigitBytes(word);
        const int count = nonDigits == 0 ? 8 : byte_words::FirstMarkedByte(nonDigits);
        if (count == 0)
            return nullptr;
        if (count < 8)
        {
            magnitude = byte_words::DigitsValue(word, count);
            return at + count;
        }
    }
    constexpr std::ptrdiff_t kSafeDigits = 9;
    const char* const firstDigit = at;
    // Nine digits fit a 32-bit int (999999999); a tenth makes the result null. The loop adds to
    // magnitude, so it must be 0 on entry.
    const char* const safeEnd = at + std::min(end - at, kSafeDigits);
    for (; at != safeEnd && IsDigit(*at); ++at)
        magnitude = magnitude * 10 + (*at - '0');
    return at == firstDigit || (at != end && IsDigit(*at)) ? nullptr : at;
}

// What sscanf's "%d" reads where the quick reading leaves off: sscanf hands
// the digits to strtol, then keeps the low bits of the long.
bool ScanLongNumber(std::string_view text, int& value)
{
    // strtol needs a zero byte at the end, which a view into the buffer need not have. Where long
    // has 64 bits, 4294967298 becomes 2; where it has 32, strtol already stops at 2147483647.
    const std::string terminated(text);
    char* end = nullptr;
    const long number = std::strtol(terminated.c_str(), &end, 10);
    if (end == terminated.c_str())
        return false;
    value = static_cast<int>(number);
    return true;
}
} // namespace

CJR4LineReader::CJR4LineReader(CBufferMgr& buffer) : buffer_(buffer) {}

bool CJR4LineReader::NextDataLine()
{
    for (;;)
    {
        // A byte of the buffer's run is looked at in place, so that the first
        // byte of a data line stays in the run, where PlainLine finds the line.
        const std::string_view run = buffer_.PeekRun();
        const int c = run.empty() ? buffer_.GetChar() : static_cast<unsigned char>(run.front());
        if (c != kEndOfData && c != '\r' && c != '\n' && c != '#')
        {
            // GetChar has already taken this byte, so it goes back; a byte seen through the run
            // was not taken. This covers "[" as well, which ends the section without setting
            // endOfData_.
            if (run.empty())
                buffer_.UngetChar(static_cast<char>(c));
            return c != '[';
        }
        // A byte looked at in the run must be taken here, or the loop would meet it again forever.
        if (!run.empty())
            buffer_.SkipRun(1);
        if (c == kEndOfData)
        {
            endOfData_ = true;
            return false;
        }
        if (c == '#')
            parser_.SkipLineInBuffer(buffer_);
    }
}

int CJR4LineReader::Field(std::string& field)
{
    return parser_.ReadFieldFromBuffer(buffer_, field);
}

int CJR4LineReader::Fields(std::string* fields, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The strings after the one that stops the loop keep what they held, so OptionalFields
        // clears them beforehand.
        const int code = Field(fields[i]);
        if (code != kField)
        {
            return code;
        }
    }
    return kField;
}

bool CJR4LineReader::NextRecord(std::string* fields, int count)
{
    while (NextDataLine())
    {
        const int code = Fields(fields, count);
        if (code == kField)
        {
            return true;
        }
        if (code == kEnd)
        {
            endOfData_ = true;
            return false;
        }
    }
    return false;
}

bool CJR4LineReader::OptionalFields(std::string* fields, int count)
{
    for (int i = 0; i < count; ++i)
    {
        fields[i].clear();
    }
    const bool complete = Fields(fields, count) == kField;
    SkipRestOfLine();
    return complete;
}

int CJR4LineReader::FieldToBuffer(char* field, int size)
{
    return parser_.ReadFieldFromBufferToBuffer(buffer_, field, size);
}

std::string_view CJR4LineReader::Run() const
{
    return buffer_.PeekRun();
}

void CJR4LineReader::PassOver(std::size_t count)
{
    buffer_.SkipRun(count);
}

std::string CJR4LineReader::RestOfLine()
{
    std::string line;
    parser_.ReadLineFromBuffer(buffer_, line);
    return line;
}

void CJR4LineReader::SkipRestOfLine()
{
    std::string ignored;
    while (Field(ignored) == kField)
    {
    }
}

int CJR4LineReader::ParseInt(const std::string& text, int defaultValue)
{
    return ParseInt(text.c_str(), defaultValue);
}

int CJR4LineReader::ParseInt(const char* text, int defaultValue)
{
    int value = 0;
    return ScanInt(text, value) ? value : defaultValue;
}

bool CJR4LineReader::IsNumber(const std::string& text)
{
    int value = 0;
    return ScanInt(text.c_str(), value);
}

bool CJR4LineReader::ScanInt(const char* text, int& value)
{
    return ScanInt(std::string_view(text), value);
}

bool CJR4LineReader::ScanInt(std::string_view text, int& value)
{
    // The quick reading leaves value alone when it fails. Text after the digits is ignored by
    // both: "12abc" gives 12.
    return ScanShortInt(text, value) != nullptr || ScanLongNumber(text, value);
}

const char* CJR4LineReader::ScanShortInt(std::string_view text, int& value)
{
    const char* const end = text.data() + text.size();
    // Only ' ' is passed over here; a leading tab gives null and is left to strtol, which skips
    // it.
    const char* at = SkipBlanks(text.data(), end);
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;
    int magnitude = 0;
    at = ReadDigits(at, end, magnitude);
    if (at != nullptr)
        value = negative ? -magnitude : magnitude;
    return at;
}

std::string CJR4LineReader::TrimLeft(const std::string& text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string CJR4LineReader::TrimRight(const std::string& text)
{
    const auto last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string CJR4LineReader::Trim(const std::string& text)
{
    return TrimLeft(TrimRight(text));
}

std::vector<std::string> CJR4LineReader::SplitAtCommas(const std::string& line, size_t maxFields)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < line.size() && fields.size() < maxFields)
    {
        const size_t comma = line.find(',', start);
        const size_t end = comma == std::string::npos ? line.size() : comma;
        // In "a,,b" the second comma leaves an empty piece that is dropped, so b becomes the
        // second field: places in the result count non-empty fields, not commas. A field of blanks
        // is kept.
        if (end > start)
        {
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}
