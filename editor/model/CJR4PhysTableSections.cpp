#include "CJR4PhysTableSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"
#include "MessageBox.h"

#include <cstring>
#include <unordered_set>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr int kFieldSize = 100;
constexpr int kOptionCFromTable = 16;
constexpr int kImportMode = 1;
constexpr int kLevelSlots = CJR4Editor::kLevelSlots;

const char* const kLevelLine =
    "#                                                    L1   L2   L3   L4   L5   L6   L7   L8";

// The name inside quotes with its padding: the controller shows the blanks.
std::string Quoted(const std::string& name)
{
    return '"' + name + '"';
}

// The key and the two names that open a device row:
// "   %d ,  %8s ,    %4s ," with the names quoted.
void AppendKeyAndNames(std::string& line, const CSrcDestDeviceDef& device)
{
    line = "   ";
    Line::AppendNumber(line, device.key);
    line += " ,  ";
    Line::AppendRightAligned(line, Quoted(device.longName).c_str(), 8);
    line += " ,    ";
    Line::AppendRightAligned(line, Quoted(device.shortName).c_str(), 4);
    line += " ,";
}

// The level columns that close a device row: ",  %4d" per level slot.
void AppendLevelColumns(std::string& line, const CSrcDestDeviceDef& device)
{
    for (int slot = 0; slot < kLevelSlots; ++slot)
    {
        line += ",  ";
        Line::AppendNumber(line, device.levels[slot], 4);
    }
}

void WriteTableHeader(CBufferMgr& buffer, const char* header, const char* titles, const char* rules)
{
    Line::Rule(buffer);
    Line::Line(buffer, header);
    Line::Line(buffer, kLevelLine);
    Line::Line(buffer, titles);
    Line::Line(buffer, rules);
}

std::string UnquotedName(const char* field)
{
    char text[kFieldSize];
    std::strncpy(text, field, sizeof text - 1);
    text[sizeof text - 1] = '\0';
    CConfNameFormatter().UnquoteBuffer(text);
    return text;
}

std::string PaddedName(const std::string& name, size_t width)
{
    std::string padded = name;
    if (padded.size() < width)
    {
        padded.append(width - padded.size(), ' ');
    }
    return padded;
}

int SourceLevelValue(const char* field)
{
    int value = 0;
    if (Reader::ScanInt(field, value))
    {
        return value;
    }
    const std::string word = Reader::TrimLeft(field);
    return word == "TL" || word == "TIE" ? CJR4PhysTableSections::kTieLineMark : -1;
}

int DestinationLevelValue(const char* field)
{
    int value = 0;
    return Reader::ScanInt(field, value) ? value : -1;
}

bool IsNumberField(const char* field)
{
    int value = 0;
    return Reader::ScanInt(field, value);
}

int ExistingGroup(const CJR4Editor& model, const char* field, int table)
{
    const int id = Reader::ParseInt(field, -1);
    GroupName group;
    return model.GetGroupName(id, group, table) != 0 ? id : -1;
}
} // namespace

void CJR4PhysTableSections::WritePhysSrcTable(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteTableHeader(buffer, "[PHYS_SRC_TABLE]",
                     "# INDEX    NAME    SHORT    GRPID    GRPID4   ALM    SRC  SRC  SRC  SRC  SRC  SRC  SRC  SRC",
                     "# ------  -------  ------   -----    -----    ----   ---  ---  ---  ---  ---  ---  ---  ---");
    // A key met a second time ends the list: the controller takes each id once.
    std::unordered_set<int> keysWritten;
    const CSrcDestDeviceList& list = model.Sources();
    std::string line;
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceAt(slot);
        if (!keysWritten.insert(device.key).second)
        {
            ShowMessageBox(Format("The Source ID %d  is duplicated", device.key), MB_OK);
            break;
        }
        AppendKeyAndNames(line, device);
        line += "   ";
        Line::AppendNumber(line, device.group);
        line += ",    ";
        Line::AppendNumber(line, device.shortGroup);
        line += ",   OFF";
        AppendLevelColumns(line, device);
        Line::Line(buffer, line);
    }
    Line::EmptyLines(buffer);
}

void CJR4PhysTableSections::WritePhysDstTable(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteTableHeader(buffer, "[PHYS_DST_TABLE]",
                     "# INDEX    NAME    SHORT  SYNC  GRPID  GRPID4  ALM   DST  DST  DST  DST  DST  DST  DST  DST",
                     "# ------  -------  -----  ----  -----  ------  ----  ---  ---  ---  ---  ---  ---  ---  ---");
    const CSrcDestDeviceList& list = model.Destinations();
    std::string line;
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef& device = *list.GetDeviceAt(slot);
        AppendKeyAndNames(line, device);
        line += "    1,     ";
        Line::AppendNumber(line, device.group);
        line += ",     ";
        Line::AppendNumber(line, device.shortGroup);
        line += ",   OFF";
        AppendLevelColumns(line, device);
        Line::Line(buffer, line);
    }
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
    CSrcDestDeviceDef device;
    Reader reader(buffer);
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        char fields[3][kFieldSize];
        int code = Reader::kField;
        for (int i = 0; i < 3 && code == Reader::kField; ++i)
        {
            code = reader.FieldToBuffer(fields[i], kFieldSize);
        }
        ended = code == Reader::kEnd;
        if (code != Reader::kField)
        {
            continue;
        }
        char field[kFieldSize];
        code = reader.FieldToBuffer(field, kFieldSize);
        if (!sources && code == Reader::kField)
        {
            device.sync = Reader::ParseInt(field, 1);
            code = reader.FieldToBuffer(field, kFieldSize);
        }
        device.group = -1;
        device.shortGroup = -1;
        if (code == Reader::kField && IsNumberField(field))
        {
            device.group = ExistingGroup(model, field, CJR4GroupTables::kGroupTable);
            if (reader.FieldToBuffer(field, kFieldSize) == Reader::kField)
            {
                device.shortGroup = ExistingGroup(model, field, CJR4GroupTables::kGroup4Table);
                code = reader.FieldToBuffer(field, kFieldSize);
            }
        }
        device.ClearLevels();
        for (int slot = 0; code == Reader::kField; ++slot)
        {
            code = reader.FieldToBuffer(field, kFieldSize);
            if (code == Reader::kField && slot < kLevelSlots)
            {
                device.levels[slot] = sources ? SourceLevelValue(field) : DestinationLevelValue(field);
            }
        }
        ended = code == Reader::kEnd;
        if (!IsNumberField(fields[0]))
        {
            continue;
        }
        device.key = Reader::ParseInt(fields[0], -1);
        const std::string longName = UnquotedName(fields[1]);
        const std::string shortName = UnquotedName(fields[2]);
        device.longName = PaddedName(longName, 8);
        device.shortName = PaddedName(shortName, 4);
        ResolveGroups(model, device, longName, shortName);
        device.optionC = kOptionCFromTable;
        device.optionE = 0;
        device.inUse = 1;
        list.AddDevice(device);
    }
}

void CJR4PhysTableSections::ResolveGroups(CJR4Editor& model, CSrcDestDeviceDef& device, const std::string& name8,
                                          const std::string& name4)
{
    if (device.group == -1 || device.shortGroup == -1)
    {
        model.ImportDeviceNames(name8, name4, device.group, device.shortGroup, kImportMode);
        return;
    }
    device.group = model.ResolveGroupForName(CJR4GroupTables::kGroupTable, name8, device.group);
    device.shortGroup = model.ResolveGroupForName(CJR4GroupTables::kGroup4Table, name4, device.shortGroup);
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
