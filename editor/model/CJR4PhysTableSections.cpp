#include "CJR4PhysTableSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

// The fields of the device tables were read into buffers of this size.
constexpr std::size_t kFieldSize = 100;
constexpr int kOptionCFromTable = 16;
constexpr int kImportMode = 1;
constexpr std::size_t kLevelSlots = CJR4Editor::kLevelSlots;
// Room for a device row but its names: the fixed texts, the quotes and
// padding of the names and every number at its longest.
constexpr std::size_t kRowRoom = 80 + (3 + kLevelSlots) * (Line::kNumberRoom + 6);
// The rows are gathered into pieces of about this size for the buffer.
constexpr std::size_t kPieceSize = 1 << 16;
// Keys below it are marked in a table of bits while a table is written.
constexpr int kMarkedKeys = 1 << 16;

const char* const kLevelLine =
    "#                                                    L1   L2   L3   L4   L5   L6   L7   L8";

// "   %d ,  %8s ,    %4s ," with the names quoted: the controller shows the
// blanks inside the quotes.
char* PutKeyAndNames(char* at, const CSrcDestDeviceDef& device)
{
    at = Line::PutText(at, "   ");
    at = Line::PutNumber(at, device.key);
    at = Line::PutText(at, " ,  ");
    at = Line::PutQuoted(at, device.longName, 8);
    at = Line::PutText(at, " ,    ");
    at = Line::PutQuoted(at, device.shortName, 4);
    return Line::PutText(at, " ,");
}

// Sources: "   %d,    %d,   OFF"; destinations: "    1,     %d,     %d,   OFF".
char* PutGroupColumns(char* at, const CSrcDestDeviceDef& device, bool sources)
{
    at = Line::PutText(at, sources ? "   " : "    1,     ");
    at = Line::PutNumber(at, device.group);
    at = Line::PutText(at, sources ? ",    " : ",     ");
    at = Line::PutNumber(at, device.shortGroup);
    return Line::PutText(at, ",   OFF");
}

// ",  %4d" per level slot.
char* PutLevelColumns(char* at, const CSrcDestDeviceDef& device)
{
    for (int level : device.levels)
    {
        at = Line::PutText(at, ",  ");
        at = Line::PutNumber(at, level, 4);
    }
    return at;
}

// Appends the device's row, its line end included.
void AppendRow(std::string& text, const CSrcDestDeviceDef& device, bool sources)
{
    const std::size_t start = text.size();
    text.resize(start + kRowRoom + device.longName.size() + device.shortName.size());
    char* at = PutKeyAndNames(text.data() + start, device);
    at = PutGroupColumns(at, device, sources);
    at = PutLevelColumns(at, device);
    *at++ = '\n';
    text.resize(static_cast<std::size_t>(at - text.data()));
}

// True the first time a key is met.
bool FirstMeeting(int key, std::vector<bool>& markedKeys, std::unordered_set<int>& otherKeys)
{
    if (key < 0 || key >= kMarkedKeys)
        return otherKeys.insert(key).second;
    const bool first = !markedKeys[static_cast<std::size_t>(key)];
    markedKeys[static_cast<std::size_t>(key)] = true;
    return first;
}

void WriteTableHeader(CBufferMgr& buffer, const char* header, const char* titles, const char* rules)
{
    Line::Rule(buffer);
    Line::Line(buffer, header);
    Line::Line(buffer, kLevelLine);
    Line::Line(buffer, titles);
    Line::Line(buffer, rules);
}

// The rows of the used devices in slot order. A source key met a second
// time ends the sources: the controller takes each id once.
void WriteRows(CBufferMgr& buffer, const CSrcDestDeviceList& list, bool sources)
{
    std::vector<bool> markedKeys(sources ? kMarkedKeys : 0);
    std::unordered_set<int> otherKeys;
    std::string text;
    text.reserve(kPieceSize + kRowRoom);
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceAt(slot);
        if (sources && !FirstMeeting(device.key, markedKeys, otherKeys))
        {
            buffer.WriteString(text);
            ShowMessageBox(Format("The Source ID %d  is duplicated", device.key), MB_OK);
            return;
        }
        AppendRow(text, device, sources);
        if (text.size() >= kPieceSize)
        {
            buffer.WriteString(text);
            text.clear();
        }
    }
    buffer.WriteString(text);
}

// A field as the fixed field buffers kept it: at most 99 bytes.
std::string_view Cut(std::string_view field)
{
    return field.substr(0, kFieldSize - 1);
}

// The fields of a data line the buffer holds in one piece: the line split
// at its commas, with the codes of the field-by-field reader.
struct LineFields
{
    std::string_view rest;
    bool lineEnded = false;

    int Next(std::string_view& field)
    {
        if (lineEnded)
        {
            field = {};
            return Reader::kLineEnd;
        }
        // Most fields are a few bytes: a loop finds their end sooner than a
        // call of memchr.
        std::size_t comma = 0;
        while (comma < rest.size() && rest[comma] != ',')
            ++comma;
        if (comma == rest.size())
        {
            lineEnded = true;
            field = Cut(rest);
            return rest.empty() ? Reader::kLineEnd : Reader::kField;
        }
        field = Cut(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
        return Reader::kField;
    }
};

// The fields of any other line, taken one by one from the buffer into
// fixed buffers; the first three stay as they were read through the row.
struct BufferFields
{
    Reader& reader;
    std::array<std::array<char, kFieldSize>, 4> kept{};
    std::size_t taken = 0;

    int Next(std::string_view& field)
    {
        char* into = kept[std::min(taken++, kept.size() - 1)].data();
        const int code = reader.FieldToBuffer(into, static_cast<int>(kFieldSize));
        field = into;
        return code;
    }
};

std::string PaddedName(std::string_view name, std::size_t width)
{
    std::string padded(name);
    if (padded.size() < width)
        padded.append(width - padded.size(), ' ');
    return padded;
}

int SourceLevelValue(std::string_view field)
{
    int value = 0;
    if (Reader::ScanInt(field, value))
        return value;
    const std::size_t first = field.find_first_not_of(" \t\r\n");
    const std::string_view word = first == std::string_view::npos ? std::string_view() : field.substr(first);
    return word == "TL" || word == "TIE" ? CJR4PhysTableSections::kTieLineMark : -1;
}

int DestinationLevelValue(std::string_view field)
{
    int value = 0;
    return Reader::ScanInt(field, value) ? value : -1;
}

bool IsNumberField(std::string_view field)
{
    int value = 0;
    return Reader::ScanInt(field, value);
}

int ExistingGroup(const CJR4Editor& model, std::string_view field, int table)
{
    int id = -1;
    Reader::ScanInt(field, id);
    return model.Groups().Table(table).FindById(id) != nullptr ? id : -1;
}

// The sync column of a destination (read over: a device list keeps the
// sync of its slot), the two group columns and the alarm column. Returns
// the code of the last field read.
template <class Fields>
int ReadGroupColumns(Fields& fields, const CJR4Editor& model, bool sources, CSrcDestDeviceDef& device)
{
    std::string_view field;
    int code = fields.Next(field);
    if (!sources && code == Reader::kField)
        code = fields.Next(field);
    if (code != Reader::kField || !IsNumberField(field))
        return code;
    device.group = ExistingGroup(model, field, CJR4GroupTables::kGroupTable);
    if (fields.Next(field) == Reader::kField)
    {
        device.shortGroup = ExistingGroup(model, field, CJR4GroupTables::kGroup4Table);
        code = fields.Next(field);
    }
    return code;
}

// The level columns up to the line end; the code that ended them.
template <class Fields>
int ReadLevelColumns(Fields& fields, int code, bool sources, CSrcDestDeviceDef& device)
{
    std::string_view field;
    for (std::size_t slot = 0; code == Reader::kField; ++slot)
    {
        code = fields.Next(field);
        if (code == Reader::kField && slot < kLevelSlots)
            device.levels[slot] = sources ? SourceLevelValue(field) : DestinationLevelValue(field);
    }
    return code;
}

// name8 and name4: the names as read, unquoted and not padded.
void ResolveGroups(CJR4Editor& model, CSrcDestDeviceDef& device, const std::string& name8, const std::string& name4)
{
    if (device.group == -1 || device.shortGroup == -1)
    {
        model.ImportDeviceNames(name8, name4, device.group, device.shortGroup, kImportMode);
        return;
    }
    device.group = model.ResolveGroupForName(CJR4GroupTables::kGroupTable, name8, device.group);
    device.shortGroup = model.ResolveGroupForName(CJR4GroupTables::kGroup4Table, name4, device.shortGroup);
}

void StoreDevice(CJR4Editor& model, CSrcDestDeviceList& list, std::string_view name8, std::string_view name4,
                 CSrcDestDeviceDef&& device)
{
    const CConfNameFormatter names;
    const std::string longName(names.Unquoted(name8));
    const std::string shortName(names.Unquoted(name4));
    device.longName = PaddedName(longName, 8);
    device.shortName = PaddedName(shortName, 4);
    ResolveGroups(model, device, longName, shortName);
    device.optionC = kOptionCFromTable;
    list.AddDevice(std::move(device));
}

// One data line: the key, the two names, the group columns and the levels.
// A line with a key that is no number adds no device. True when the data
// ended in the line.
template <class Fields>
bool ReadDeviceRow(Fields& fields, CJR4Editor& model, CSrcDestDeviceList& list, bool sources)
{
    std::string_view key;
    std::string_view name8;
    std::string_view name4;
    int code = fields.Next(key);
    if (code == Reader::kField)
        code = fields.Next(name8);
    if (code == Reader::kField)
        code = fields.Next(name4);
    if (code != Reader::kField)
        return code == Reader::kEnd;
    CSrcDestDeviceDef device;
    code = ReadLevelColumns(fields, ReadGroupColumns(fields, model, sources, device), sources, device);
    if (Reader::ScanInt(key, device.key))
        StoreDevice(model, list, name8, name4, std::move(device));
    return code == Reader::kEnd;
}
} // namespace

void CJR4PhysTableSections::WritePhysSrcTable(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteTableHeader(buffer, "[PHYS_SRC_TABLE]",
                     "# INDEX    NAME    SHORT    GRPID    GRPID4   ALM    SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC",
                     "# ------  -------  ------   -----    -----    ----   ---  ---  ---  ---  ---  ---  ---  ---");
    WriteRows(buffer, model.Sources(), true);
    Line::EmptyLines(buffer);
}

void CJR4PhysTableSections::WritePhysDstTable(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteTableHeader(buffer, "[PHYS_DST_TABLE]",
                     "# INDEX    NAME    SHORT  SYNC  GRPID  GRPID4  ALM   DST  DST  DST  DST  DST  DST  DST  DST",
                     "# ------  -------  -----  ----  -----  ------  ----  ---  ---  ---  ---  ---  ---  ---  ---");
    WriteRows(buffer, model.Destinations(), false);
    Line::EmptyLines(buffer);
}

void CJR4PhysTableSections::WriteTablesVersion(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "[TABLES_VERSION]");
    Line::Line(buffer, "#     ");
    Line::Line(buffer, "# SRC VERSION    DST VERSION");
    Line::Line(buffer, "#   -------        -------");
    Line::Line(buffer,
               Format("   %d ,  %d", model.Sources().GetChangeCounter(), model.Destinations().GetChangeCounter()));
    Line::EmptyLines(buffer);
}

void CJR4PhysTableSections::ReadPhysSrcTable(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadDeviceTable(model, buffer, true);
}

void CJR4PhysTableSections::ReadPhysDstTable(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadDeviceTable(model, buffer, false);
}

void CJR4PhysTableSections::ReadDeviceTable(CJR4Editor& model, CBufferMgr& buffer, bool sources)
{
    CSrcDestDeviceList& list = sources ? model.Sources() : model.Destinations();
    list.RemoveAll();
    Reader reader(buffer);
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        std::string_view line;
        if (reader.PlainLine(line))
        {
            LineFields fields{line};
            ended = ReadDeviceRow(fields, model, list, sources);
            reader.PassOver(line);
            continue;
        }
        BufferFields fields{reader};
        ended = ReadDeviceRow(fields, model, list, sources);
    }
}

void CJR4PhysTableSections::ReadTablesVersion(CJR4Editor& model, CBufferMgr& buffer)
{
    Reader reader(buffer);
    while (reader.NextDataLine())
    {
        std::string first;
        std::string second;
        const int code = reader.Field(first);
        if (code == Reader::kEnd)
        {
            return;
        }
        if (code == Reader::kLineEnd)
        {
            continue;
        }
        reader.Field(second);
        model.Sources().SetChangeCounter(Reader::ParseInt(first, 0));
        model.Destinations().SetChangeCounter(Reader::ParseInt(second, 0));
        reader.SkipRestOfLine();
    }
}
