/*
 * Trims, pads and quotes names, splits off and aligns the number at their end, and takes paths
 * apart or converts them. Many methods change the string they are given in place, so a caller that
 * still needs the original copies it first. The suffix methods build on TrailingRun: a getter
 * reduces the string to its suffix, and the matching strip method runs that getter on a copy to
 * learn how much to cut. The program-wide hex flag decides which characters count as a number in
 * the NumberSuffix methods.
 */
#include "CConfNameFormatter.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

constexpr size_t kTrimBufferLimit = 99;
// In hex mode the letters A to F qualify too; the limit makes "CAMABCD" yield "BCD" rather than
// "ABCD".
constexpr size_t kHexSuffixLimit = 3;

bool IsDecimal(char c)
{
    return c >= '0' && c <= '9';
}

// Explicit ranges keep the test independent of the locale and valid for negative char values.
bool IsAsciiLetterOrDigit(char c)
{
    return IsDecimal(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsHexDigit(char c)
{
    return IsDecimal(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/' || c == ':';
}

// Differs from IsPathSeparator in two ways: a blank separates, a colon does not, so "C:" stays one
// word.
bool IsWordSeparator(char c)
{
    return c == '\\' || c == '/' || c == ' ';
}

// The trailing run of qualifying characters, never including the first
// character; a one-character name is its own suffix when it is a hex digit.
std::string TrailingRun(const std::string& s, bool (*qualifies)(char), size_t limit)
{
    if (s.size() == 1)
        return IsHexDigit(s[0]) ? s : std::string();
    // Stopping at 1 keeps a first character as the name: "CAM 12" gives "12", but "12" gives "2".
    size_t start = s.size();
    while (start > 1 && s.size() - start < limit && qualifies(s[start - 1]))
        --start;
    return s.substr(start);
}

// Removes one trailing, then one leading double quote.
void DropEnclosingQuotes(std::string& s)
{
    if (!s.empty() && s.back() == '"')
        s.pop_back();
    if (!s.empty() && s.front() == '"')
        s.erase(0, 1);
}

size_t LastPathSeparator(const std::string& path)
{
    for (size_t i = path.size(); i > 0; --i)
        if (IsPathSeparator(path[i - 1]))
            return i - 1;
    return std::string::npos;
}

} // namespace

// Trailing mode leaves at least one character of a blank text, so three blanks become one; the
// other modes empty it.
void CConfNameFormatter::Trim(std::string& s, int mode) const
{
    if (mode == trimLeading || mode == trimBoth)
        s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    if (mode == trimTrailing || mode == trimBoth)
    {
        const size_t keep = s.find_last_not_of(' ');
        const size_t minimum = mode == trimTrailing ? 1 : 0;
        s.resize(std::min(s.size(), std::max(keep == std::string::npos ? 0 : keep + 1, minimum)));
    }
}

void CConfNameFormatter::TrimBuffer(char* buffer, int mode) const
{
    std::string text(buffer, strnlen(buffer, kTrimBufferLimit));
    // For a text of blanks the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    if (mode == trimTrailing || mode == trimBoth)
        text.erase(text.find_last_not_of(' ') + 1);
    if (mode == trimLeading || mode == trimBoth)
        text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    // The result is no longer than the text read, so it fits with its terminator where that text
    // stood.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

void CConfNameFormatter::PadRight(std::string& s, int width) const
{
    if (static_cast<int>(s.size()) < width)
        s.append(static_cast<size_t>(width) - s.size(), ' ');
}

std::string CConfNameFormatter::GetFirstWord(const std::string& text) const
{
    return text.substr(0, text.find(' '));
}

void CConfNameFormatter::GetDecimalSuffix(std::string& s) const
{
    s = TrailingRun(s, IsDecimal, std::string::npos);
}

void CConfNameFormatter::GetHexDigitSuffix(std::string& s) const
{
    s = TrailingRun(s, IsHexDigit, std::string::npos);
}

void CConfNameFormatter::GetNumberSuffix(std::string& s) const
{
    if (GetHexMode())
        s = TrailingRun(s, IsHexDigit, kHexSuffixLimit);
    else
        GetDecimalSuffix(s);
}

// The suffix must be the tail of s, since only its length is used. The final trim also removes the
// gap: "CAM 12" becomes "CAM". A trailing blank hides the number, so "CAM 12 " only becomes "CAM
// 12".
void CConfNameFormatter::StripSuffix(std::string& s, SuffixGetter getSuffix) const
{
    std::string suffix = s;
    (this->*getSuffix)(suffix);
    s.resize(s.size() - suffix.size());
    Trim(s, trimBoth);
}

void CConfNameFormatter::StripDecimalSuffix(std::string& s) const
{
    StripSuffix(s, &CConfNameFormatter::GetDecimalSuffix);
}

void CConfNameFormatter::StripHexDigitSuffix(std::string& s) const
{
    StripSuffix(s, &CConfNameFormatter::GetHexDigitSuffix);
}

void CConfNameFormatter::StripNumberSuffix(std::string& s) const
{
    StripSuffix(s, &CConfNameFormatter::GetNumberSuffix);
}

// Trims before looking for the number, and keeps the gap in front of it: "CAM 12" becomes "CAM ".
void CConfNameFormatter::RemoveNumberSuffix(std::string& s) const
{
    Trim(s, trimLeading);
    Trim(s, trimTrailing);
    std::string suffix = s;
    GetNumberSuffix(suffix);
    s.resize(s.size() - suffix.size());
}

// Moves the number right until the name has the given width: "CAM12" at width 8 becomes "CAM",
// three blanks, "12". A name too long for the width gets no padding and loses its gap: "CAM 12" at
// width 4 becomes "CAM12". A name without a final digit is only trimmed.
void CConfNameFormatter::AlignSuffix(std::string& s, int width, bool hexDigits, SuffixGetter getSuffix,
                                     SuffixGetter stripSuffix) const
{
    const char last = s.empty() ? '0' : s.back();
    if (hexDigits ? IsHexDigit(last) : IsDecimal(last))
    {
        Trim(s, trimBoth);
        if (static_cast<int>(s.size()) != width)
        {
            std::string number = s;
            (this->*getSuffix)(number);
            (this->*stripSuffix)(s);
            const int padding = width - static_cast<int>(number.size() + s.size());
            s += std::string(static_cast<size_t>(std::max(padding, 0)), ' ') + number;
        }
    }
    Trim(s, trimBoth);
}

void CConfNameFormatter::AlignHexSuffix(std::string& s, int width) const
{
    AlignSuffix(s, width, true, &CConfNameFormatter::GetHexDigitSuffix, &CConfNameFormatter::StripHexDigitSuffix);
}

void CConfNameFormatter::AlignNumberSuffix(std::string& s, int width) const
{
    AlignSuffix(s, width, GetHexMode() != 0, &CConfNameFormatter::GetNumberSuffix,
                &CConfNameFormatter::StripNumberSuffix);
}

// The length of the stripped text serves as an index into the name, so the name must have no
// leading blanks.
int CConfNameFormatter::CountSuffixGap(const std::string& name) const
{
    std::string text = name;
    StripNumberSuffix(text);
    int gap = 0;
    for (size_t i = text.size(); i < name.size() && name[i] == ' '; ++i)
        ++gap;
    return gap;
}

// An empty name leaves the outputs untouched. "CAM 01" with two blanks after it, at width 10,
// gives gap 1, trailingPad 2 + 10 - 8 = 4, digitCount 2 and leadingZero 1. trailingPad goes
// negative when the name exceeds the width.
void CConfNameFormatter::AnalyzeNameNumbering(const std::string& name, int& digitCount, int& leadingZero, int& gap,
                                              int& trailingPad, int width) const
{
    if (name.empty())
        return;
    size_t i = 0;
    while (i < name.size() && !IsDecimal(name[i]) && name[i] != ' ')
        ++i;
    const size_t gapStart = i;
    while (i < name.size() && name[i] == ' ')
        ++i;
    gap = static_cast<int>(i - gapStart);
    while (i < name.size() && IsDecimal(name[i]))
        ++i;
    const size_t padStart = i;
    while (i < name.size() && name[i] == ' ')
        ++i;
    trailingPad = static_cast<int>(i - padStart) + width - static_cast<int>(name.size());

    // This scan runs from the end, the one above from the start, so they can meet different
    // numbers: in "A1B22" the gap belongs to "1" and the digit count to "22".
    const size_t end = name.find_last_not_of(' ') + 1;
    size_t digitsStart = end;
    while (digitsStart > 1 && IsDecimal(name[digitsStart - 1]))
        --digitsStart;
    digitCount = static_cast<int>(end - digitsStart);
    leadingZero = digitCount > 0 && name[digitsStart] == '0' ? 1 : 0;
}

std::string CConfNameFormatter::SplitPath(const std::string& path, int part) const
{
    const size_t separator = LastPathSeparator(path);
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return part == 1 ? path.substr(nameStart) : path.substr(0, nameStart);
}

// "C:\qvl\a.txt" gives "qvl"; a file directly under the drive gives an empty text, as the colon is
// a separator too.
std::string CConfNameFormatter::GetParentDirName(const std::string& path) const
{
    const size_t last = LastPathSeparator(path);
    if (last == std::string::npos)
        return std::string();
    const size_t before = LastPathSeparator(path.substr(0, last));
    const size_t start = before == std::string::npos ? 0 : before + 1;
    return path.substr(start, last - start);
}

std::string CConfNameFormatter::StripTrailingBackslash(const std::string& path) const
{
    if (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        return path.substr(0, path.size() - 1);
    return path;
}

// "D:\qvl" becomes "/d/qvl"; without a drive, "\qvl" becomes "/c/qvl". No slash is added after the
// letter, so the rest must bring its own.
std::string CConfNameFormatter::ToSlashPath(const std::string& path) const
{
    if (path.empty())
        return std::string();
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    std::string result = "/";
    result += hasDrive ? static_cast<char>(std::tolower(static_cast<unsigned char>(path[0]))) : 'c';
    std::string rest = path.substr(hasDrive ? 2 : 0);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return result + rest;
}

std::string CConfNameFormatter::MakeMountPath(const std::string& path, const std::string& host) const
{
    return host + ":" + ToSlashPath(path);
}

// "C:\qvl\transfer\a.txt" at depth 2 gives "C:\qvl\transfer\" and 1; at depth 3 the result is 0
// and the prefix holds what was found.
int CConfNameFormatter::GetPathPrefix(const std::string& path, std::string& prefix, int depth) const
{
    const size_t firstEnd = std::find_if(path.begin(), path.end(), IsWordSeparator) - path.begin();
    prefix = path.substr(0, std::min(firstEnd + 1, path.size()));
    // The file name is left out of the levels, and the added blank ends the last word, so wordEnd
    // + 1 stays within the text.
    const std::string folder = SplitPath(path, 0) + " ";
    size_t i = std::find_if(folder.begin(), folder.end(), IsWordSeparator) - folder.begin();
    for (int words = 0; words < depth; ++words)
    {
        while (i < folder.size() && IsWordSeparator(folder[i]))
            ++i;
        if (i >= folder.size())
            return 0;
        const size_t wordEnd =
            std::find_if(folder.begin() + static_cast<long>(i), folder.end(), IsWordSeparator) - folder.begin();
        prefix += folder.substr(i, wordEnd + 1 - i);
        i = wordEnd + 1;
    }
    return 1;
}

void CConfNameFormatter::Unquote(std::string& s) const
{
    Trim(s, trimBoth);
    DropEnclosingQuotes(s);
}

void CConfNameFormatter::Quote(std::string& s) const
{
    // Existing quotes go first, so quoting twice does not double them.
    Unquote(s);
    s = '"' + s + '"';
}

// The result points into the caller's characters and must not outlive them.
std::string_view CConfNameFormatter::Unquoted(std::string_view text) const
{
    size_t first = 0;
    size_t last = std::min(text.size(), kTrimBufferLimit);
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    if (first == last)
        return text;
    if (text[last - 1] == '"')
        --last;
    // A lone quote is used up by the step above; the length test then gives an empty view.
    if (last > first && text[first] == '"')
        ++first;
    return text.substr(first, last - first);
}

// Works byte by byte and keeps the length: "CAM 1/A" becomes "CAM_1_A".
void CConfNameFormatter::MakeIdentifier(std::string& s) const
{
    for (char& c : s)
        if (!IsAsciiLetterOrDigit(c) && c != '_')
            c = '_';
}

// Splits at the first bar only: "a|b|c" gives "a" and "b|c". Without a bar both strings stay as
// they were, so after may hold an earlier value.
void CConfNameFormatter::SplitAtBar(std::string& before, std::string& after) const
{
    const size_t bar = before.find('|');
    if (bar == std::string::npos)
        return;
    after = before.substr(bar + 1);
    before.resize(bar);
}
