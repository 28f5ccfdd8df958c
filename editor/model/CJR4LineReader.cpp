#include "CJR4LineReader.h"

#include "CBufferMgr.h"

#include <cstdlib>

namespace
{
constexpr int kEndOfData = 0xFF;
constexpr const char* kWhiteSpace = " \t\r\n";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

CJR4LineReader::CJR4LineReader(CBufferMgr& buffer) : buffer_(buffer) {}

bool CJR4LineReader::NextDataLine()
{
    for (;;)
    {
        const int c = static_cast<unsigned char>(buffer_.GetChar());
        if (c == kEndOfData)
        {
            endOfData_ = true;
            return false;
        }
        if (c == '\r' || c == '\n')
        {
            continue;
        }
        if (c == '#')
        {
            parser_.SkipLineInBuffer(buffer_);
            continue;
        }
        buffer_.UngetChar(static_cast<char>(c));
        return c != '[';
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
    // The common field, a few digits with a sign and blanks before them, is
    // read here; anything else goes to strtol, to which sscanf hands the
    // digits before it keeps the low bits of the long.
    const char* at = text;
    while (*at == ' ')
        ++at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    constexpr int kSafeDigits = 9;
    int digits = 0;
    int magnitude = 0;
    for (; digits < kSafeDigits && IsDigit(*at); ++digits, ++at)
        magnitude = magnitude * 10 + (*at - '0');
    if (digits > 0 && !IsDigit(*at))
    {
        value = negative ? -magnitude : magnitude;
        return true;
    }
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    value = static_cast<int>(number);
    return true;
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
        if (end > start)
        {
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}
