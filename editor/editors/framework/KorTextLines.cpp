#include "KorTextLines.h"

#include "ByteWords.h"
#include "CConfNameFormatter.h"
#include "CSrcDestDeviceDef.h"
#include "Format.h"
#include "LevelColumn.h"
#include "TextFileWriter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace KorTextLines
{
namespace
{

std::array<int, kLevels> SlotValues(const CSrcDestDeviceDef& device)
{
    std::array<int, kLevels> values{};
    for (size_t level = 0; level < values.size(); ++level)
        values[level] = device.levels[level] != -1 ? device.key : -1;
    return values;
}

// How a device line's LF bytes reach the text: as they are, or as the
// file writer turns them, into CR LF.
enum class LineFeeds
{
    kept,
    asCrLf
};

// The name padded with blanks to the width. The bytes are copied one by
// one: names are short, and a copy call costs more.
char* PutPadded(char* out, const std::string& name, size_t width, LineFeeds lineFeeds)
{
    for (const char c : name)
    {
        if (c == '\n' && lineFeeds == LineFeeds::asCrLf)
            *out++ = '\r';
        *out++ = c;
    }
    for (size_t padding = name.size(); padding < width; ++padding)
        *out++ = ' ';
    return out;
}

static_assert(std::endian::native == std::endian::little, "a column's word starts with its comma");

// A column is formatted into a buffer of this size and copied whole.
constexpr size_t kColumnBuffer = 16;
static_assert(kColumnBuffer >= LevelColumn::kMostChars);

// The most characters a device line takes without its LF, with room behind
// its last column for a whole column buffer; twice the names, for LF
// bytes written as CR LF.
size_t MostDeviceLineChars(const CSrcDestDeviceDef& device)
{
    return 2 * (device.longName.size() + device.shortName.size()) + 8 + 1 + 4 +
           kLevels * (LevelColumn::kMostChars + 1) + kColumnBuffer;
}

// The device line without its LF. A line holds runs of one value (the
// device's key, or -1), so a column is formatted once per run and copied
// for the rest of it.
char* PutDeviceLine(char* out, const CSrcDestDeviceDef& device, const std::array<int, kLevels>& values,
                    bool leftAligned, LineFeeds lineFeeds)
{
    out = PutPadded(out, device.longName, 8, lineFeeds);
    *out++ = ',';
    out = PutPadded(out, device.shortName, 4, lineFeeds);
    std::array<char, kColumnBuffer> column{};
    size_t columnSize = 0;
    // A column of four characters, the usual width, is read back as the
    // one word it was formatted in and stored with its comma as one word:
    // read back as a wider block, the processor would wait for the bytes.
    std::uint64_t fourWithComma = 0;
    for (size_t level = 0; level < values.size(); ++level)
    {
        if (level == 0 || values[level] != values[level - 1])
        {
            columnSize =
                static_cast<size_t>(LevelColumn::Put(column.data(), values[level], leftAligned) - column.data());
            std::uint32_t four = 0;
            std::memcpy(&four, column.data(), sizeof four);
            fourWithComma = static_cast<std::uint64_t>(four) << 8 | ',';
        }
        if (columnSize == 4)
        {
            std::memcpy(out, &fourWithComma, sizeof fourWithComma);
            out += 5;
            continue;
        }
        *out++ = ',';
        std::memcpy(out, column.data(), kColumnBuffer);
        out += columnSize;
    }
    return out;
}

// A column word: the column's comma and the four characters of a value
// from -999 to 9999, as they are stored, little end first. It is built in
// a register: read back from bytes just stored, the word would wait for
// them.
constexpr std::uint64_t ColumnWord(int value, bool leftAligned)
{
    const auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    // The four digits with their leading zeros, the first in the lowest
    // byte; the zeros are shifted out, without a branch on the length.
    const std::uint64_t digits = (magnitude / 1000 % 10) | (magnitude / 100 % 10) << 8 | (magnitude / 10 % 10) << 16 |
                                 (magnitude % 10) << 24 | 0x30303030;
    const int digitCount = 1 + (magnitude >= 10 ? 1 : 0) + (magnitude >= 100 ? 1 : 0) + (magnitude >= 1000 ? 1 : 0);
    const std::uint64_t unsignedText = digits >> 8 * (4 - digitCount);
    const std::uint64_t text = value < 0 ? unsignedText << 8 | '-' : unsignedText;
    const int length = digitCount + (value < 0 ? 1 : 0);
    constexpr std::uint64_t kBlanks = 0x20202020;
    const int blanks = 8 * (4 - length);
    const std::uint64_t four =
        leftAligned ? text | (kBlanks << 8 * length & 0xFFFFFFFF) : text << blanks | (kBlanks >> (32 - blanks));
    return four << 8 | ',';
}

static_assert(ColumnWord(-1, false) == 0x312D20202CULL, "\",  -1\"");
static_assert(ColumnWord(-1, true) == 0x2020312D2CULL, "\",-1  \"");
static_assert(ColumnWord(1234, false) == 0x343332312CULL, "\",1234\"");
static_assert(ColumnWord(-999, true) == 0x3939392D2CULL, "\",-999\"");
static_assert(ColumnWord(0, false) == 0x302020202CULL, "\",   0\"");
static_assert(ColumnWord(56, true) == 0x202036352CULL, "\",56  \"");

// Whether every column of the device's line is four characters wide: its
// key, like -1, fits "%4d" and "%-4d" without widening them.
bool HasFourCharColumns(const CSrcDestDeviceDef& device)
{
    return device.key >= -999 && device.key <= 9999;
}

// The name filled with blanks to the width, as PutPadded writes it for a
// writer that turns LF into CR LF. A name of the full width, the usual
// one, is copied as one word when it has no LF.
template <class Word>
char* PutPaddedWord(char* out, const std::string& name)
{
    if (name.size() == sizeof(Word))
    {
        Word word = 0;
        std::memcpy(&word, name.data(), sizeof word);
        if (byte_words::BytesEqualTo(word, '\n') == 0)
        {
            std::memcpy(out, &word, sizeof word);
            return out + sizeof word;
        }
    }
    return PutPadded(out, name, sizeof(Word), LineFeeds::asCrLf);
}

// The device line as written to a file, when all its columns are four
// characters wide: the sixteen columns are words of the key or of -1,
// picked by whether the device is on the level.
char* PutFourCharDeviceLine(char* out, const CSrcDestDeviceDef& device, bool leftAligned)
{
    out = PutPaddedWord<std::uint64_t>(out, device.longName);
    *out++ = ',';
    out = PutPaddedWord<std::uint32_t>(out, device.shortName);
    const std::uint64_t on = ColumnWord(device.key, leftAligned);
    const std::uint64_t off = leftAligned ? ColumnWord(-1, true) : ColumnWord(-1, false);
    for (const int level : device.levels)
    {
        const std::uint64_t word = level != -1 ? on : off;
        std::memcpy(out, &word, sizeof word);
        out += 5;
    }
    return out;
}

// Asks for the bytes of the members a device line reads, ahead of their use.
void FetchLineMembers(const CSrcDestDeviceDef& device)
{
    const auto* first = reinterpret_cast<const char*>(&device.key);
    const auto* last = reinterpret_cast<const char*>(&device.longName + 1) - 1;
    for (const char* at = first; at < last; at += 64)
        __builtin_prefetch(at);
    __builtin_prefetch(last);
}

} // namespace

std::string DeviceSectionStart(const char* header)
{
    return std::string(header) + "\n# SOURCE8, SOURCE4, INPUT NUMBER, ACTIVE LEVELS\n" + kLevelRuler;
}

std::string SourceSectionStart()
{
    return DeviceSectionStart("[ROUTER_SOURCE_DEFINITIONS_START]");
}

std::string OutputSectionStart()
{
    return std::string("[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n# Name  ,Name, Dest\n#  8    , 4  ,  #  \n"
                       "# ----  ,----, ----\n") +
           kLevelRuler;
}

std::string KeySectionStart(const char* header)
{
    return std::string(header) +
           "\n# Name  ,Name, Button  ,  Fix button\n#  8    , 4  , Assigned,  assignment\n# ----  ,----, --------\n";
}

std::string KeypadSectionStart(const char* header, bool dymForm)
{
    return std::string(header) +
           "\n#\n# These keys are assigned from left ot right - top to bottom.\n# Name  ,Name\n#  8    , 4  , Unit\n" +
           (dymForm ? "# ----  ,----,--------\n" : "# ----  ,----, --------\n");
}

std::string Padded(const std::string& name, int width)
{
    std::string padded = name;
    CConfNameFormatter().PadRight(padded, width);
    return padded;
}

std::string Aligned(const std::string& name, int width)
{
    std::string aligned = name;
    CConfNameFormatter formatter;
    formatter.AlignNumberSuffix(aligned, width);
    formatter.PadRight(aligned, width);
    return aligned;
}

std::string DeviceLine(const CSrcDestDeviceDef& device, const std::array<int, kLevels>& values, bool leftAligned)
{
    std::string line(MostDeviceLineChars(device), '\0');
    char* const end = PutDeviceLine(line.data(), device, values, leftAligned, LineFeeds::kept);
    *end = '\n';
    line.resize(static_cast<size_t>(end + 1 - line.data()));
    return line;
}

std::string DeviceLine(const CSrcDestDeviceDef& device, bool leftAligned)
{
    return DeviceLine(device, SlotValues(device), leftAligned);
}

void WriteDeviceLine(TextFileWriter& file, const CSrcDestDeviceDef& device, bool leftAligned)
{
    if (HasFourCharColumns(device))
        file.WriteLine(MostDeviceLineChars(device),
                       [&device, leftAligned](char* out) { return PutFourCharDeviceLine(out, device, leftAligned); });
    else
        file.WriteLine(MostDeviceLineChars(device), [&device, leftAligned](char* out)
                       { return PutDeviceLine(out, device, SlotValues(device), leftAligned, LineFeeds::asCrLf); });
}

// Records of devices listed one after the other lie far apart: the next
// records are fetched while a line is written, so that the lines do not
// wait for them one by one.
void WriteDeviceLines(TextFileWriter& file, std::span<const CSrcDestDeviceDef* const> devices, bool leftAligned)
{
    constexpr std::size_t kAhead = 4;
    for (std::size_t at = 0; at < devices.size(); ++at)
    {
        if (at + kAhead < devices.size())
            FetchLineMembers(*devices[at + kAhead]);
        WriteDeviceLine(file, *devices[at], leftAligned);
    }
}

std::array<int, kLevels> MappedValues(const CSrcDestDeviceDef& device, const std::array<int, kLevels>& levelMap)
{
    std::array<int, kLevels> values{};
    for (size_t level = 0; level < values.size(); ++level)
    {
        const int physical = levelMap[level];
        const bool on = physical >= 0 && physical < kLevels && device.levels[static_cast<size_t>(physical)] != -1;
        values[level] = on ? device.key : -1;
    }
    return values;
}

std::string Placeholder(int commas)
{
    std::string line(8, ' ');
    for (int column = 0; column < commas; ++column)
        line += ",    ";
    return line + "\n";
}

std::string KeyLine(const CSrcDestDeviceDef& device, int number)
{
    return Format("%8s,%4s,%02d,%s\n", Aligned(device.longName, 8).c_str(), Aligned(device.shortName, 4).c_str(),
                  number, "Y");
}

std::string BlankKeyLine()
{
    return "        ,    ,  ,Y\n";
}

std::string KeySection(const char* header, const std::vector<KeyedDevice>& keys)
{
    std::string section = KeySectionStart(header);
    bool written = false;
    for (const auto& [device, number] : keys)
    {
        if (device == nullptr)
            continue;
        section += KeyLine(*device, number);
        written = true;
    }
    return section + (written ? "" : BlankKeyLine()) + "\n\n";
}

std::string KeypadLine(const std::string& group, const std::string& group4, const std::string& unit)
{
    return Padded(group, 8) + "," + Padded(group4, 4) + "," + unit + "\n";
}

void WriteKeypadLine(TextFileWriter& file, const std::string& group, const std::string& group4, const std::string& unit)
{
    const std::size_t most = 2 * (group.size() + group4.size() + unit.size()) + 8 + 4 + 2;
    file.WriteLine(most,
                   [&](char* out)
                   {
                       out = PutPadded(out, group, 8, LineFeeds::asCrLf);
                       *out++ = ',';
                       out = PutPadded(out, group4, 4, LineFeeds::asCrLf);
                       *out++ = ',';
                       return PutPadded(out, unit, 0, LineFeeds::asCrLf);
                   });
}

} // namespace KorTextLines
