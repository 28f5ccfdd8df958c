/*
 * Turns the model's two group tables into text sections and back. Both sections share one writer
 * and one reader, chosen by table number, and rows pass through the model's AddGroup or AddGroup4,
 * which settle ids, names and sizes. The reader starts after the section header and stops at the
 * next one or at the end of the data.
 */
#include "CJR4GroupSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;
} // namespace

void CJR4GroupSections::WriteGroupNames(CJR4Editor& model, CBufferMgr& buffer)
{
    // Only this table is sorted before writing, because name searches may have left it in
    // descending order; the 4-character table is written in its current order.
    model.Groups().Table(CJR4GroupTables::kGroupTable).SortAscending();
    WriteTable(model, buffer, CJR4GroupTables::kGroupTable);
}

void CJR4GroupSections::WriteGroupNames4(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteTable(model, buffer, CJR4GroupTables::kGroup4Table);
}

void CJR4GroupSections::WriteTable(CJR4Editor& model, CBufferMgr& buffer, int table)
{
    const bool eightCharacters = table == CJR4GroupTables::kGroupTable;
    Line::Rule(buffer);
    Line::Line(buffer, "# Group names list Table Definition");
    Line::Line(buffer, eightCharacters ? "[GROUP_NAMES_TABLE]" : "[GROUP_NAMES4_TABLE]");
    Line::Line(buffer,
               eightCharacters ? "#INDEX           NAME          NUMBER" : "#INDEX           NAME          NUMBER4");
    Line::Line(buffer, "#-----      ---------------    ------");
    for (const GroupName& group : model.Groups().Table(table).Records())
    {
        std::string name = group.name;
        CConfNameFormatter().Quote(name);
        // The widths are minimums: id 7 is padded to three places, while a longer name is written
        // whole and widens its column.
        Line::Line(buffer, Format("%3d, %6s, %6d", group.id, name.c_str(), group.extensionSize));
    }
    Line::EmptyLines(buffer);
}

int CJR4GroupSections::ReadGroupNames(CJR4Editor& model, CBufferMgr& buffer)
{
    return ReadTable(model, buffer, CJR4GroupTables::kGroupTable);
}

int CJR4GroupSections::ReadGroupNames4(CJR4Editor& model, CBufferMgr& buffer)
{
    return ReadTable(model, buffer, CJR4GroupTables::kGroup4Table);
}

int CJR4GroupSections::ReadTable(CJR4Editor& model, CBufferMgr& buffer, int table)
{
    Reader reader(buffer);
    while (reader.NextDataLine())
    {
        std::string fields[3];
        int code = Reader::kField;
        for (int i = 0; i < 3 && code == Reader::kField; ++i)
        {
            code = reader.Field(fields[i]);
        }
        if (code == Reader::kEnd)
        {
            return Reader::kEnd;
        }
        // A line that ends before its third field adds nothing, and reading goes on with the next
        // one.
        if (code == Reader::kLineEnd)
        {
            continue;
        }
        reader.SkipRestOfLine();
        // An id of -1 makes the add call search by name or take a free id, and a size of -1 makes
        // it work out the size from the name.
        GroupName group{Reader::ParseInt(fields[0], -1), fields[1], Reader::ParseInt(fields[2], -1)};
        if (table == CJR4GroupTables::kGroupTable)
        {
            // A row that repeats an id overwrites the earlier group's name and size, so the last
            // one wins.
            model.AddGroup(group);
        }
        else
        {
            model.AddGroup4(group);
        }
    }
    return reader.AtEnd() ? Reader::kEnd : 0;
}
