#include "CJR4PhysTableSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "CommaSplitLine.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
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
// The rows are formatted into pieces of text of this size for the buffer.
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
    at = sources ? Line::PutText(at, "   ") : Line::PutText(at, "    1,     ");
    at = Line::PutNumber(at, device.group);
    at = sources ? Line::PutText(at, ",    ") : Line::PutText(at, ",     ");
    at = Line::PutNumber(at, device.shortGroup);
    return Line::PutText(at, ",   OFF");
}

// ",  %4d" per level slot.
char* PutLevelColumns(char* at, const CSrcDestDeviceDef& device)
{
    static_assert(CSrcDestDeviceDef::kLevelCount % Line::kColumnGroup == 0);
    const std::span<const int> levels(device.levels);
    for (std::size_t first = 0; first < levels.size(); first += Line::kColumnGroup)
        at = Line::PutColumns(at, levels.subspan(first).first<Line::kColumnGroup>());
    return at;
}

// The device's row, its line end included.
char* PutRow(char* at, const CSrcDestDeviceDef& device, bool sources)
{
    at = PutKeyAndNames(at, device);
    at = PutGroupColumns(at, device, sources);
    at = PutLevelColumns(at, device);
    *at++ = '\n';
    return at;
}

// Hands the used part of a piece of rows to the buffer and empties it.
void WritePiece(CBufferMgr& buffer, std::string& piece, std::size_t& used)
{
    const std::size_t size = piece.size();
    piece.resize(used);
    buffer.WriteString(piece);
    piece.resize(size);
    used = 0;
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

// The rows of the used devices in slot order, formatted into pieces of
// text for the buffer. A source key met a second time ends the sources:
// the controller takes each id once.
void WriteRows(CBufferMgr& buffer, const CSrcDestDeviceList& list, bool sources)
{
    std::vector<bool> markedKeys(sources ? kMarkedKeys : 0);
    std::unordered_set<int> otherKeys;
    std::string piece(kPieceSize, ' ');
    std::size_t used = 0;
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceAt(slot);
        if (sources && !FirstMeeting(device.key, markedKeys, otherKeys))
        {
            WritePiece(buffer, piece, used);
            ShowMessageBox(Format("The Source ID %d  is duplicated", device.key), MB_OK);
            return;
        }
        const std::size_t room = kRowRoom + device.longName.size() + device.shortName.size();
        if (used + room > piece.size())
        {
            WritePiece(buffer, piece, used);
            piece.resize(std::max(piece.size(), room));
        }
        used = static_cast<std::size_t>(PutRow(piece.data() + used, device, sources) - piece.data());
    }
    WritePiece(buffer, piece, used);
}

// A field as the fixed field buffers kept it: at most 99 bytes.
std::string_view Cut(std::string_view field)
{
    return field.substr(0, kFieldSize - 1);
}

// A field of a device row; one of a split line knows its place in the line,
// where its number is read quicker.
struct RowField
{
    std::string_view text;
    const CommaSplitLine* line = nullptr;
    std::size_t index = 0;
};

bool NumberOf(const RowField& field, int& value)
{
    if (field.line != nullptr && field.line->Field(field.index).size() < kFieldSize &&
        field.line->ShortNumber(field.index, value) != nullptr)
        return true;
    return Reader::ScanInt(field.text, value);
}

// The fields of a data line the buffer holds in one piece: the line split
// at its commas, with the codes of the field-by-field reader.
struct LineFields
{
    const CommaSplitLine& split;
    // The fields the line gives: an empty last field ends it.
    std::size_t count = split.FieldCount() - (split.Field(split.FieldCount() - 1).empty() ? 1 : 0);
    std::size_t next = 0;

    std::size_t FieldsLeft() const { return next < count ? count - next : 0; }

    int Next(RowField& field)
    {
        if (next >= count)
            return Reader::kLineEnd;
        field = RowField{Cut(split.Field(next)), &split, next};
        ++next;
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

    int Next(RowField& field)
    {
        char* into = kept[std::min(taken++, kept.size() - 1)].data();
        const int code = reader.FieldToBuffer(into, static_cast<int>(kFieldSize));
        field = RowField{into};
        return code;
    }
};

void PadName(std::string& name, std::size_t width)
{
    if (name.size() < width)
        name.append(width - name.size(), ' ');
}

int SourceLevelValue(const RowField& field)
{
    int value = 0;
    if (NumberOf(field, value))
        return value;
    const std::size_t first = field.text.find_first_not_of(" \t\r\n");
    const std::string_view word = first == std::string_view::npos ? std::string_view() : field.text.substr(first);
    return word == "TL" || word == "TIE" ? CJR4PhysTableSections::kTieLineMark : -1;
}

int DestinationLevelValue(const RowField& field)
{
    int value = 0;
    return NumberOf(field, value) ? value : -1;
}

// The columns of a device row that the device takes as read.
struct DeviceColumns
{
    int group = -1;
    int shortGroup = -1;
    std::array<int, CSrcDestDeviceDef::kLevelCount> levels;

    DeviceColumns() { levels.fill(-1); }
};

// The id when the table has a group with it, else -1.
int ExistingGroup(const CJR4Editor& model, int id, int table)
{
    return model.Groups().Table(table).FindById(id) != nullptr ? id : -1;
}

// The sync column of a destination (read over: a device list keeps the
// sync of its slot), the two group columns and the alarm column. Returns
// the code of the last field read.
template <class Fields>
int ReadGroupColumns(Fields& fields, const CJR4Editor& model, bool sources, DeviceColumns& columns)
{
    RowField field;
    int code = fields.Next(field);
    if (!sources && code == Reader::kField)
        code = fields.Next(field);
    int id = -1;
    if (code != Reader::kField || !NumberOf(field, id))
        return code;
    columns.group = ExistingGroup(model, id, CJR4GroupTables::kGroupTable);
    if (fields.Next(field) == Reader::kField)
    {
        int id4 = -1;
        NumberOf(field, id4);
        columns.shortGroup = ExistingGroup(model, id4, CJR4GroupTables::kGroup4Table);
        code = fields.Next(field);
    }
    return code;
}

// The level columns up to the line end; the code that ended them.
template <class Fields>
int ReadLevelColumns(Fields& fields, int code, bool sources, DeviceColumns& columns)
{
    RowField field;
    for (std::size_t slot = 0; code == Reader::kField; ++slot)
    {
        code = fields.Next(field);
        if (code == Reader::kField && slot < kLevelSlots)
            columns.levels[slot] = sources ? SourceLevelValue(field) : DestinationLevelValue(field);
    }
    return code;
}

// A level column of a split line.
int LevelValue(const CommaSplitLine& split, std::size_t index, bool sources)
{
    int value = -1;
    if (split.Field(index).size() < kFieldSize && split.ShortNumber(index, value) != nullptr)
        return value;
    const RowField field{Cut(split.Field(index))};
    return sources ? SourceLevelValue(field) : DestinationLevelValue(field);
}

// The same for a split line: the level slots take the fields left, read
// four at a time where they are short numbers; the rest of the line is read
// over.
int ReadLevelColumns(LineFields& fields, int code, bool sources, DeviceColumns& columns)
{
    if (code != Reader::kField)
        return code;
    const CommaSplitLine& split = fields.split;
    const std::size_t count = std::min(fields.FieldsLeft(), kLevelSlots);
    const unsigned read = split.ShortNumbers(fields.next, count, columns.levels.data());
    for (std::size_t slot = 0; slot < count && read != (1U << count) - 1; ++slot)
    {
        if ((read & (1U << slot)) == 0)
            columns.levels[slot] = LevelValue(split, fields.next + slot, sources);
    }
    fields.next = fields.count;
    return Reader::kLineEnd;
}

// name8 and name4: the names as read, unquoted and not padded.
void ResolveGroups(CJR4Editor& model, DeviceColumns& columns, const std::string& name8, const std::string& name4)
{
    if (columns.group == -1 || columns.shortGroup == -1)
    {
        model.ImportDeviceNames(name8, name4, columns.group, columns.shortGroup, kImportMode);
        return;
    }
    columns.group = model.ResolveGroupForName(CJR4GroupTables::kGroupTable, name8, columns.group);
    columns.shortGroup = model.ResolveGroupForName(CJR4GroupTables::kGroup4Table, name4, columns.shortGroup);
}

// The device is made in its slot: the records are large, a copy of each
// costs much of the reading.
void StoreDevice(CJR4Editor& model, CSrcDestDeviceList& list, std::string_view name8, std::string_view name4, int key,
                 DeviceColumns& columns)
{
    const CConfNameFormatter names;
    std::string longName(names.Unquoted(name8));
    std::string shortName(names.Unquoted(name4));
    ResolveGroups(model, columns, longName, shortName);
    // The groups are found from the names as read; the device keeps them
    // padded.
    PadName(longName, 8);
    PadName(shortName, 4);
    list.MakeDevice(std::move(longName),
                    {key, std::move(shortName), columns.group, columns.shortGroup, columns.levels, kOptionCFromTable});
}

// One data line: the key, the two names, the group columns and the levels.
// A line with a key that is no number adds no device. True when the data
// ended in the line.
template <class Fields>
bool ReadDeviceRow(Fields& fields, CJR4Editor& model, CSrcDestDeviceList& list, bool sources)
{
    RowField key;
    RowField name8;
    RowField name4;
    int code = fields.Next(key);
    if (code == Reader::kField)
        code = fields.Next(name8);
    if (code == Reader::kField)
        code = fields.Next(name4);
    if (code != Reader::kField)
        return code == Reader::kEnd;
    DeviceColumns columns;
    code = ReadLevelColumns(fields, ReadGroupColumns(fields, model, sources, columns), sources, columns);
    int keyValue = -1;
    if (NumberOf(key, keyValue))
        StoreDevice(model, list, name8.text, name4.text, keyValue, columns);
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
    CommaSplitLine split;
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        if (split.Split(reader.Run()))
        {
            LineFields fields{split};
            ended = ReadDeviceRow(fields, model, list, sources);
            reader.PassOver(split.LineSize());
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
