/*
 * Reads and writes single values of an INI file. Nothing is cached: GetString and WriteString each
 * load the file into a list of lines, find the section and then the key between its header and the
 * next one, and WriteString stores the list back. Other lines, comments and blank ones included,
 * stay in the list in their order. The encoding found by Load travels in Content, so Store writes
 * the same one.
 */
#include "CProfileFile.h"

#include "Windows1252.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace
{

constexpr char kByteOrderMark[] = "\xFF\xFE";
constexpr size_t kNotFound = std::string::npos;

std::string_view Trim(std::string_view text)
{
    const char* blanks = " \t";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // Only A to Z are folded; bytes above 127 must be equal, so accented letters keep their
        // case.
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool IsSectionLine(std::string_view line)
{
    std::string_view trimmed = Trim(line);
    return !trimmed.empty() && trimmed.front() == '[';
}

bool IsSectionNamed(std::string_view line, std::string_view section)
{
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return false;
    size_t close = trimmed.find(']');
    // For "[Main]" close is 5, so 4 characters from index 1 give Main; without a closing bracket
    // npos takes the rest of the line.
    std::string_view name = trimmed.substr(1, close == std::string_view::npos ? close : close - 1);
    return EqualNoCase(Trim(name), Trim(section));
}

bool IsKeyNamed(std::string_view line, std::string_view key)
{
    size_t equals = line.find('=');
    return equals != std::string_view::npos && EqualNoCase(Trim(line.substr(0, equals)), Trim(key));
}

std::string_view ValueOf(std::string_view line)
{
    // Cuts at the first '=', so a value may hold others: a=b=c gives b=c. The line must hold one,
    // which FindKey ensures.
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    // The size check keeps a lone quote character from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string FitBuffer(std::string_view text, size_t bufferSize)
{
    // Zero is handled apart because bufferSize - 1 would wrap to the largest size_t and cut
    // nothing.
    if (bufferSize == 0)
        return {};
    return std::string(text.substr(0, bufferSize - 1));
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find_first_of("\r\n", start);
        if (end == kNotFound)
        {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF counts as one break, while a lone CR or LF ends a line by itself; an empty line
        // stays in the list as an empty string.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

std::string DecodeUtf16(const std::string& raw)
{
    std::u16string units;
    // Starts behind the byte-order mark and joins low and high byte; an odd last byte is dropped.
    for (size_t i = 2; i + 1 < raw.size(); i += 2)
        units.push_back(char16_t(uint8_t(raw[i]) | (uint8_t(raw[i + 1]) << 8)));
    return Windows1252::Encode(units);
}

std::string EncodeUtf16(const std::string& text)
{
    std::string raw(kByteOrderMark, 2);
    for (char16_t unit : Windows1252::Decode(text))
    {
        raw.push_back(char(unit & 0xFF));
        raw.push_back(char(unit >> 8));
    }
    return raw;
}

// The line after which a new key of the section goes: its last non-empty line.
size_t LastContentLine(const std::vector<std::string>& lines, size_t sectionLine, size_t sectionEnd)
{
    // Starting at the header makes an empty section take its first key right below it.
    size_t last = sectionLine;
    for (size_t i = sectionLine + 1; i < sectionEnd; ++i)
    {
        if (!Trim(lines[i]).empty())
            last = i;
    }
    return last;
}

// The first section of a name wins; a later one of the same name is not searched.
size_t FindSection(const std::vector<std::string>& lines, std::string_view section)
{
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (IsSectionNamed(lines[i], section))
            return i;
    }
    return kNotFound;
}

size_t SectionEnd(const std::vector<std::string>& lines, size_t sectionLine)
{
    size_t i = sectionLine + 1;
    while (i < lines.size() && !IsSectionLine(lines[i]))
        ++i;
    return i;
}

size_t FindKey(const std::vector<std::string>& lines, size_t sectionLine, size_t sectionEnd, std::string_view key)
{
    for (size_t i = sectionLine + 1; i < sectionEnd; ++i)
    {
        if (IsKeyNamed(lines[i], key))
            return i;
    }
    return kNotFound;
}

} // namespace

CProfileFile::CProfileFile(std::string path) : path_(std::move(path)) {}

bool CProfileFile::Exists() const
{
    return access(path_.c_str(), F_OK) == 0;
}

std::string CProfileFile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    size_t bufferSize) const
{
    Content content;
    if (Load(content))
    {
        size_t sectionLine = FindSection(content.lines, section);
        if (sectionLine != kNotFound)
        {
            size_t keyLine = FindKey(content.lines, sectionLine, SectionEnd(content.lines, sectionLine), key);
            if (keyLine != kNotFound)
                return FitBuffer(ValueOf(content.lines[keyLine]), bufferSize);
        }
    }
    // Only spaces are removed here, not tabs; a default of nothing but spaces becomes empty.
    size_t end = defaultValue.find_last_not_of(' ');
    return FitBuffer(defaultValue.substr(0, end == std::string_view::npos ? 0 : end + 1), bufferSize);
}

bool CProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    Content content;
    // A missing file leaves the content empty and not unicode, so Store creates it with
    // single-byte text.
    Load(content);
    std::string entry = std::string(Trim(key)) + "=" + std::string(value);
    size_t sectionLine = FindSection(content.lines, section);
    if (sectionLine == kNotFound)
    {
        content.lines.push_back("[" + std::string(Trim(section)) + "]");
        content.lines.push_back(entry);
        return Store(content);
    }
    size_t sectionEnd = SectionEnd(content.lines, sectionLine);
    size_t keyLine = FindKey(content.lines, sectionLine, sectionEnd, key);
    // An existing key is replaced in place. For a new one, with the header at 0, a=1 at 1 and a
    // blank line at 2, the entry goes in at index 2, so the blank line still parts the sections.
    if (keyLine != kNotFound)
        content.lines[keyLine] = entry;
    else
        content.lines.insert(content.lines.begin() + long(LastContentLine(content.lines, sectionLine, sectionEnd)) + 1,
                             entry);
    return Store(content);
}

bool CProfileFile::CreateUnicode() const
{
    // O_EXCL makes the check and the creation one step, so an existing file is left as it is.
    int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool written = write(fd, kByteOrderMark, 2) == 2;
    close(fd);
    return written;
}

bool CProfileFile::Load(Content& content) const
{
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return false;
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    content.unicode = raw.size() >= 2 && raw.compare(0, 2, kByteOrderMark, 2) == 0;
    content.lines = SplitLines(content.unicode ? DecodeUtf16(raw) : raw);
    return true;
}

bool CProfileFile::Store(const Content& content) const
{
    std::string text;
    // Each line gets CR LF, whatever ended it in the file that was read.
    for (const std::string& line : content.lines)
        text += line + "\r\n";
    std::string raw = content.unicode ? EncodeUtf16(text) : text;
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(raw.data(), std::streamsize(raw.size()));
    // Flushing here brings a late write error into the result; the destructor would drop it.
    return bool(out.flush());
}
