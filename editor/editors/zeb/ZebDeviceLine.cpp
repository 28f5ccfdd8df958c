/*
 * Builds device lines as fixed-width text: padded names followed by one comma-led column per
 * level. KeyLine and LeftKeyLine share LevelColumns and differ only in alignment, with KeyOnLevel
 * choosing each value. BlankLine and EmptySlotLine need no device and write their columns as
 * constant text.
 */
#include "ZebDeviceLine.h"

#include "CSrcDestDeviceDef.h"
#include "LevelColumn.h"

#include <algorithm>

namespace
{
constexpr std::size_t kName8Width = 8;
constexpr std::size_t kName4Width = 4;

void AppendPadded(std::string& line, const std::string& text, std::size_t width)
{
    line += text;
    if (text.size() < width)
    {
        line.append(width - text.size(), ' ');
    }
}

// The names, with room for the level columns that follow them.
std::string NamesWithRoom(const std::string& name8, const std::string& name4, std::size_t room)
{
    std::string line;
    // Reserves for the padded or longer names, the comma and the columns, so the line need not
    // grow again.
    line.reserve(std::max(name8.size(), kName8Width) + 1 + std::max(name4.size(), kName4Width) + room);
    AppendPadded(line, name8, kName8Width);
    line += ',';
    AppendPadded(line, name4, kName4Width);
    return line;
}

// The names, then "," and the column of each level's value; each column is
// written in place, as a section writes thousands of them.
template <typename Value>
std::string LevelColumns(const CSrcDestDeviceDef& device, bool leftAligned, Value value)
{
    // Room for the widest case of each level: a comma and kMostChars characters. The writes below
    // are unchecked and depend on this bound.
    const std::size_t room = device.levels.size() * (1 + LevelColumn::kMostChars);
    std::string line = NamesWithRoom(device.longName, device.shortName, room);
    const std::size_t names = line.size();
    line.resize(names + room);
    // Taken after the resize, which could move the buffer.
    char* const start = line.data();
    char* out = start + names;
    for (int level : device.levels)
    {
        *out++ = ',';
        out = LevelColumn::Put(out, value(level), leftAligned);
    }
    // Cuts off the part of the room that shorter columns left unused.
    line.resize(static_cast<std::size_t>(out - start));
    return line;
}

int KeyOnLevel(const CSrcDestDeviceDef& device, int level)
{
    // The level's own value matters only as -1 or not: a device with key 12 and levels 3 and -1
    // gives 12 and -1.
    return level != -1 ? device.key : -1;
}
} // namespace

std::string ZebDeviceLine::Names(const std::string& name8, const std::string& name4)
{
    return NamesWithRoom(name8, name4, 0);
}

std::string ZebDeviceLine::KeyLine(const CSrcDestDeviceDef& device)
{
    return LevelColumns(device, false, [&device](int level) { return KeyOnLevel(device, level); });
}

std::string ZebDeviceLine::LeftKeyLine(const CSrcDestDeviceDef& device)
{
    return LevelColumns(device, true, [&device](int level) { return KeyOnLevel(device, level); });
}

std::string ZebDeviceLine::BlankLine(int columns)
{
    std::string line(kName8Width, ' ');
    for (int column = 0; column < columns; ++column)
    {
        // A column is as wide as the comma and short name together, so 17 columns match the names
        // with 16 levels.
        line += ",    ";
    }
    return line;
}

std::string ZebDeviceLine::EmptySlotLine()
{
    std::string line = Names("", "");
    for (int level = 0; level < kLevels; ++level)
    {
        line += ",  -1";
    }
    return line;
}
