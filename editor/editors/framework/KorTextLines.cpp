#include "KorTextLines.h"

#include "CConfNameFormatter.h"
#include "CSrcDestDeviceDef.h"
#include "Format.h"
#include "LevelColumn.h"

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
    std::string line = Padded(device.longName, 8) + "," + Padded(device.shortName, 4);
    const size_t names = line.size();
    line.resize(names + kLevels * (LevelColumn::kMostChars + 1) + 1);
    char* out = line.data() + names;
    for (const int value : values)
    {
        *out++ = ',';
        out = LevelColumn::Put(out, value, leftAligned);
    }
    *out++ = '\n';
    line.resize(static_cast<size_t>(out - line.data()));
    return line;
}

std::string DeviceLine(const CSrcDestDeviceDef& device, bool leftAligned)
{
    return DeviceLine(device, SlotValues(device), leftAligned);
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
