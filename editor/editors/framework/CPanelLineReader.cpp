#include "CPanelLineReader.h"

#include "CBufferMgr.h"
#include "CConfParse.h"

#include <algorithm>
#include <bit>
#include <cctype>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

constexpr uint8_t kEnd = CBufferMgr::kEndOfData;

bool ToNumber(const std::string& text, int base, int& value)
{
    size_t position = text.find_first_not_of(" \t");
    if (position == std::string::npos)
        return false;
    bool negative = false;
    if (text[position] == '-' || text[position] == '+')
        negative = text[position++] == '-';
    long long result = 0;
    bool anyDigit = false;
    for (; position < text.size(); ++position)
    {
        const int c = std::tolower(static_cast<unsigned char>(text[position]));
        const int digit = std::isdigit(c) ? c - '0' : (base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
        if (digit < 0)
            break;
        anyDigit = true;
        result = std::min(result * base + digit, 0x7FFFFFFFLL);
    }
    value = static_cast<int>(negative ? -result : result);
    return anyDigit;
}

// Where a line of a run has its first comma and where it ends: at a line
// end or an end mark, or at the run's end (the size) when it has neither.
// No comma before its end gives the end. One pass finds both, sixteen bytes
// at a time where the processor compares sixteen at once.
struct CommaAndEnd
{
    size_t comma;
    size_t end;
};

bool IsStop(uint8_t c)
{
    return c == '\n' || c == '\r' || c == kEnd;
}

CommaAndEnd FindCommaAndEnd(std::string_view run)
{
    size_t comma = run.size();
    size_t at = 0;
#if defined(__SSE2__)
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i ends = _mm_set1_epi8(static_cast<char>(kEnd));
    for (; run.size() - at >= 16; at += 16)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.data() + at));
        const auto stops = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, crs), _mm_cmpeq_epi8(bytes, lfs)), _mm_cmpeq_epi8(bytes, ends))));
        // The commas before the first stop of the block.
        const auto found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, commas))) & ((stops & -stops) - 1);
        if (comma == run.size() && found != 0)
            comma = at + static_cast<size_t>(std::countr_zero(found));
        if (stops != 0)
        {
            const size_t end = at + static_cast<size_t>(std::countr_zero(stops));
            return {std::min(comma, end), end};
        }
    }
#endif
    for (; at < run.size() && !IsStop(static_cast<uint8_t>(run[at])); ++at)
    {
        if (run[at] == ',' && comma == run.size())
            comma = at;
    }
    return {std::min(comma, at), at};
}

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

// What SkipToData passes over or stops at: the end, a line end, a comment
// or a header.
bool CPanelLineReader::StartsData(uint8_t c)
{
    return c != kEnd && c != '\n' && c != '\r' && c != '#' && c != '[';
}

CPanelLineReader::Line CPanelLineReader::SkipToData()
{
    for (;;)
    {
        const uint8_t c = parse_.GetChar();
        if (c == kEnd)
            break;
        if (c == '\n' || c == '\r')
            continue;
        if (c == '#')
        {
            if (parse_.SkipLine() == 2)
                break;
            continue;
        }
        parse_.UngetChar();
        return c == '[' ? Line::section : Line::fields;
    }
    reachedEnd_ = true;
    return Line::end;
}

bool CPanelLineReader::NextLine(std::string& line)
{
    if (SkipToData() != Line::fields)
        return false;
    parse_.ReadLine(line);
    return true;
}

// Device sections run to thousands of lines: most are split where the
// parser read them, without a copy, and most of those start with data
// right where the last line ended.
bool CPanelLineReader::NextLineView(std::string_view& line)
{
    const std::string_view run = parse_.PeekFileRun();
    if (!run.empty() && StartsData(static_cast<uint8_t>(run.front())) && parse_.TakeBufferedLine(line))
        return true;
    if (SkipToData() != Line::fields)
        return false;
    if (!parse_.TakeBufferedLine(line))
    {
        parse_.ReadLine(line_);
        line = line_;
    }
    return true;
}

bool CPanelLineReader::NextFields(std::vector<std::string>& fields)
{
    std::string_view line;
    if (!NextLineView(line))
        return false;
    SplitInto(line, fields);
    return true;
}

// A second field follows when anything but blanks comes after the first
// comma: a comma starts one even when empty, and only an empty field at the
// line's end is dropped.
bool CPanelLineReader::NextFirstField(std::string_view& first, bool& more)
{
    if (TakeFirstFieldInRun(first, more))
        return true;
    std::string_view line;
    if (!NextLineView(line))
        return false;
    const size_t comma = std::min(line.find(','), line.size());
    SplitFirstField(line, comma, first, more);
    return true;
}

// The usual case of a device section's thousands of lines: the next line
// starts with data right where the parser is, and its bytes read ahead
// hold it up to its line end. Its comma and its end are found together.
bool CPanelLineReader::TakeFirstFieldInRun(std::string_view& first, bool& more)
{
    const std::string_view run = parse_.PeekFileRun();
    if (run.empty() || !StartsData(static_cast<uint8_t>(run.front())))
        return false;
    const auto [comma, end] = FindCommaAndEnd(run);
    if (end == run.size() || static_cast<uint8_t>(run[end]) == kEnd)
        return false;
    SplitFirstField(run.substr(0, end), comma, first, more);
    parse_.SkipFileRun(end + 1);
    return true;
}

void CPanelLineReader::SplitFirstField(std::string_view line, size_t comma, std::string_view& first, bool& more)
{
    first = Trimmed(line.substr(0, comma));
    more = comma != line.size() && std::any_of(line.begin() + static_cast<std::ptrdiff_t>(comma) + 1, line.end(),
                                               [](char c) { return !IsBlank(c); });
}

CPanelLineReader::Line CPanelLineReader::ReadFields(int fieldCount, std::vector<std::string>& fields, bool keepRest)
{
    fields.clear();
    const Line start = SkipToData();
    if (start != Line::fields)
        return start;
    for (int index = 0; index < fieldCount; ++index)
    {
        std::string field;
        const int result = parse_.ReadField(field);
        if (result == 2)
        {
            reachedEnd_ = true;
            return Line::end;
        }
        if (result == 3)
        {
            parse_.SkipLine();
            return Line::dropped;
        }
        fields.push_back(field);
    }
    if (!keepRest)
        parse_.SkipLine();
    return Line::fields;
}

bool CPanelLineReader::NextKeyLine(std::vector<std::string>& fields)
{
    for (;;)
    {
        const Line line = ReadFields(3, fields, true);
        if (line != Line::dropped)
            return line == Line::fields;
    }
}

std::string CPanelLineReader::ReadTrailingField()
{
    std::string field;
    if (parse_.ReadField(field) != 1)
        field.clear();
    parse_.SkipLine();
    return field;
}

bool CPanelLineReader::FinishKeyLine(const std::string& fileFormat, std::string* fixFlag)
{
    if (fileFormat.compare("00.05") < 0)
    {
        parse_.SkipLine();
        return false;
    }
    const std::string flag = ReadTrailingField();
    if (fixFlag != nullptr)
        *fixFlag = flag;
    return true;
}

std::vector<std::string> CPanelLineReader::SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    SplitInto(line, fields);
    return fields;
}

// Fields are cut and trimmed as views and copied once, into the strings the
// vector already holds: device sections run to thousands of lines.
void CPanelLineReader::SplitInto(std::string_view line, std::vector<std::string>& fields)
{
    size_t count = 0;
    const auto add = [&fields, &count](std::string_view field)
    {
        if (count < fields.size())
            fields[count].assign(field);
        else
            fields.emplace_back(field);
        ++count;
    };
    size_t start = 0;
    for (size_t comma = 0; (comma = line.find(',', start)) != std::string_view::npos;)
    {
        add(Trimmed(line.substr(start, comma - start)));
        start = comma + 1;
    }
    if (const std::string_view last = Trimmed(line.substr(start)); !last.empty())
        add(last);
    fields.resize(count);
}

std::string_view CPanelLineReader::Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string CPanelLineReader::Trim(const std::string& text)
{
    return std::string(Trimmed(text));
}

std::string CPanelLineReader::WithoutAtSigns(const std::string& text)
{
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), '@'), result.end());
    return result;
}

bool CPanelLineReader::ToInt(const std::string& text, int& value)
{
    return ToNumber(text, 10, value);
}

bool CPanelLineReader::ToHex(const std::string& text, int& value)
{
    return ToNumber(text, 16, value);
}

bool CPanelLineReader::SplitLabelLine(const std::string& line, std::string& label, std::string& value)
{
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    label = line.substr(0, colon);
    const size_t comma = line.find(',', colon + 1);
    const std::string rest = line.substr(colon + 1, comma == std::string::npos ? std::string::npos : comma - colon - 1);
    value = WithoutAtSigns(Trim(rest));
    // Values are written as C strings, so a zero byte ends what is written.
    value.erase(std::min(value.find('\0'), value.size()));
    // Blanks an "@" kept from the line end would be the last characters
    // written and trimmed away when the text is read again.
    value.erase(value.find_last_not_of(" \t\r\n\v\f") + 1);
    return !Trim(rest).empty();
}

bool CPanelLineReader::StartsAsData(const std::string& text)
{
    return text.empty() || (text[0] != '#' && text[0] != '[');
}
