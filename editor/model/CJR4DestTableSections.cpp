/*
 * Writes and reads two tables of the same shape, a destination followed by a list of values: the
 * tie pools and the attributes of destinations. Both are read by ReadTable, which replaces the
 * whole table. Writing differs: tie pools are checked against the defined pools and freed of
 * repetitions, while attribute values go out as they are. Both writers stop at the first record
 * whose destination is -1.
 */
#include "CJR4DestTableSections.h"

#include "CBufferMgr.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <algorithm>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

// Compares with the pool's own index, not with its position in the list.
bool IsPoolIndex(const CTieLinePoolDef& pools, int value)
{
    return std::any_of(pools.pools.begin(), pools.pools.end(),
                       [value](const poolentry& pool) { return pool.index == value; });
}

// The pool list of a record's values; each pool once, its repetitions
// cleared in the values.
std::string PoolList(std::array<int, DestTiePool::kValueCount>& values, const CTieLinePoolDef& pools)
{
    std::string list;
    for (size_t i = 0; i < values.size(); ++i)
    {
        const int value = values[i];
        // A value that names no defined pool is left out of the text but stays in the record.
        if (value < 0 || !IsPoolIndex(pools, value))
        {
            continue;
        }
        list += Format("  %d,", value);
        for (size_t other = 0; other < values.size(); ++other)
        {
            // The values 3, 5, 3 give a list of 3 and 5, and the third value becomes -1, so the
            // loop above skips it when it gets there.
            if (other != i && values[other] == value)
            {
                values[other] = -1;
            }
        }
    }
    return list;
}
} // namespace

void CJR4DestTableSections::WriteDestTiePools(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Destination tie pool table");
    Line::Line(buffer, "[DST_TIE_POOL_TABLE]");
    Line::Line(buffer, "#" + std::string(28, ' '));
    Line::Line(buffer, "#  DST ");
    Line::Line(buffer, "#  INDEX    POOL_LIST");
    Line::Line(buffer, "# -------  ----------- ");
    Line::Line(buffer, "");
    CDestTiePoolTable& table = model.DestTiePools();
    for (size_t position = 0; position < table.Records().size(); ++position)
    {
        const int destination = table.Records()[position].destination;
        if (destination == -1)
        {
            break;
        }
        // ValuesAt hands out the stored values themselves, which is how the repetitions cleared by
        // PoolList disappear from the model.
        const std::string list = PoolList(table.ValuesAt(position), model.TiePools());
        // A destination left without any defined pool gets no line, so it is absent when the text
        // is read back.
        if (!list.empty())
        {
            Line::Line(buffer, Format("  %4d,  %3s", destination, list.c_str()));
        }
    }
    Line::EmptyLines(buffer);
}

void CJR4DestTableSections::WriteDestAttributes(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer, Line::kLongRule);
    Line::Line(buffer, "# Destination Attributes Table");
    Line::Line(buffer, "[PHYS_DST_ATTR_TABLE]");
    Line::Line(buffer, "#" + std::string(52, ' '));
    Line::Line(buffer, "# INDEX                        LEVELS");
    Line::Line(buffer, "# ------  ----------------------------------------------------------");
    Line::Line(buffer, "");
    for (const DestTiePool& record : model.DestAttributes().Records())
    {
        if (record.destination == -1)
        {
            break;
        }
        std::string list;
        // Unset values of -1 are written too, which keeps each later value at its place in the
        // record.
        for (int value : record.values)
        {
            list += Format("  %d,", value);
        }
        Line::Line(buffer, Format("  %4d,  %3s", record.destination, list.c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4DestTableSections::ReadDestTiePools(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadTable(model.DestTiePools(), buffer);
}

void CJR4DestTableSections::ReadDestAttributes(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadTable(model.DestAttributes(), buffer);
}

void CJR4DestTableSections::ReadTable(CDestTiePoolTable& table, CBufferMgr& buffer)
{
    table.Clear();
    Reader reader(buffer);
    while (reader.NextDataLine())
    {
        std::string destination;
        int code = reader.Field(destination);
        if (code == Reader::kEnd)
        {
            return;
        }
        // A line that holds a destination and nothing else makes no record.
        if (code == Reader::kLineEnd)
        {
            continue;
        }
        DestTiePool record;
        size_t count = 0;
        std::string field;
        while ((code = reader.Field(field)) == Reader::kField)
        {
            // Values past the 16th have no place in the record.
            if (count < record.values.size())
            {
                record.values[count] = Reader::ParseInt(field, -1);
            }
            ++count;
        }
        // The text ended before the line did: the record begun here is dropped, and those stored
        // before it stay.
        if (code == Reader::kEnd)
        {
            return;
        }
        // The count includes values past the 16th; it serves here just to tell whether the line
        // had any value.
        if (count > 0)
        {
            record.destination = Reader::ParseInt(destination, -1);
            table.Set(record);
        }
    }
}
