#include "KorTextLines.h"

#include "CConfNameFormatter.h"
#include "CSrcDestDeviceDef.h"
#include "Format.h"
#include "LevelColumn.h"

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

void AppendPadded(std::string& text, const std::string& name, size_t width)
{
    text += name;
    if (name.size() < width)
        text.append(width - name.size(), ' ');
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
    std::string line;
    AppendDeviceLine(line, device, values, leftAligned);
    return line;
}

std::string DeviceLine(const CSrcDestDeviceDef& device, bool leftAligned)
{
    return DeviceLine(device, SlotValues(device), leftAligned);
}

void AppendDeviceLine(std::string& text, const CSrcDestDeviceDef& device, const std::array<int, kLevels>& values,
                      bool leftAligned)
{
    AppendPadded(text, device.longName, 8);
    text += ',';
    AppendPadded(text, device.shortName, 4);
    // A line holds runs of one value (the device's key, or -1), so a column
    // is formatted once per run and copied for the rest of it, always as a
    // whole buffer, which the columns have room for behind the last one.
    // They are made apart and appended at once: the text then neither
    // grows nor clears its room once per column.
    constexpr size_t kColumnBuffer = 16;
    static_assert(kColumnBuffer >= LevelColumn::kMostChars);
    std::array<char, kLevels*(LevelColumn::kMostChars + 1) + 1 + kColumnBuffer> columns;
    char* out = columns.data();
    std::array<char, kColumnBuffer> column{};
    size_t columnSize = 0;
    for (size_t level = 0; level < values.size(); ++level)
    {
        *out++ = ',';
        if (level == 0 || values[level] != values[level - 1])
            columnSize =
                static_cast<size_t>(LevelColumn::Put(column.data(), values[level], leftAligned) - column.data());
        std::memcpy(out, column.data(), kColumnBuffer);
        out += columnSize;
    }
    *out++ = '\n';
    text.append(columns.data(), static_cast<size_t>(out - columns.data()));
}

void AppendDeviceLine(std::string& text, const CSrcDestDeviceDef& device, bool leftAligned)
{
    AppendDeviceLine(text, device, SlotValues(device), leftAligned);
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
    return Format("%8s,%4s,%2s,Y\n", "", "", "");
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

} // namespace KorTextLines
