#include "CPanelLineReader.h"

#include "CBufferMgr.h"
#include "CConfParse.h"

#include <algorithm>
#include <cctype>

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
    std::string_view line;
    if (!NextLineView(line))
        return false;
    // The first field is short: a byte loop finds its end sooner than a
    // search call.
    const size_t comma = static_cast<size_t>(std::find(line.begin(), line.end(), ',') - line.begin());
    first = Trimmed(line.substr(0, comma));
    more = comma != line.size() && !Trimmed(line.substr(comma + 1)).empty();
    return true;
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
    const auto isSpace = [](char c)
    {
        return c == ' ' || (c >= '\t' && c <= '\r');
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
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
