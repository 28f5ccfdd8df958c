#include "CJR4ChassisSection.h"

#include "CBufferMgr.h"
#include "CChassisTableDef.h"
#include "CConfNameFormatter.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr int kFieldCount = 13;
// The fields of a line that must be there; the last two may be missing.
constexpr int kRequiredFields = 11;
// A line whose first or second field is empty at the line end is dropped.
constexpr int kKeyFields = 2;

const char* const kTypeLines[] = {
    "#    GEN, Q2-AA, Q2-AAL, Q2-AAR, Q2-DA, Q2-AV, Q2-DV, Q3-AA, Q3-AAL, Q3-AAR,",
    "#    Q3-AAE, Q3-AES, Q3-DAS, Q3-DAE, Q3-AV, Q3-AVDA, Q3-AVOC, Q3-AVE, Q3-DV,",
    "#    Q3-DVDA, Q3-DVOC, Q3-DVE, Q15-32, Q15-64, Q15-96, Q15-128, Q4-DV144,",
    "#    Q4-DV288I, Q4-DV288O, Q4-HDE, Q4-DV64, Q4-HDER, Q4-DA288I, Q4-DA288O,",
    "#    Q4-DA64, Q4-DA144R, Q4-DA32, Q4-DATA, MX-NO, MX",
};

std::string Quoted(std::string text)
{
    CConfNameFormatter().Quote(text);
    return text;
}

// Quotes around quotes, which no writer makes, go with the blanks between
// them. The writer drops enclosing quotes and blanks before it quotes a
// text, so they go as often as they enclose it: the text read is the text
// its written form reads as.
std::string WithoutNestedQuotes(std::string text)
{
    for (;;)
    {
        std::string inner = text;
        CConfNameFormatter().Unquote(inner);
        inner = Reader::Trim(inner);
        if (inner == text)
            return text;
        text = std::move(inner);
    }
}

// A name or a description: unquoted and trimmed on the right, so that
// blanks a hand-edited line holds inside the quotes before the text stay.
std::string QuotedText(const std::string& field)
{
    std::string text = field;
    CConfNameFormatter().Unquote(text);
    text = Reader::TrimRight(text);
    const std::string trimmed = Reader::TrimLeft(text);
    const bool quoteAtAnEdge = !trimmed.empty() && (trimmed.front() == '"' || trimmed.back() == '"');
    return quoteAtAnEdge ? WithoutNestedQuotes(text) : text;
}

std::string FormatRecord(const chassisDef& c)
{
    return Format("%3d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s", c.index, Quoted(c.name).c_str(),
                  c.status.c_str(), c.type.c_str(), c.router.c_str(), c.inputOffset.c_str(), c.outputOffset.c_str(),
                  Quoted(c.description).c_str(), c.boardMask1.c_str(), c.boardMask2.c_str(), c.boardMask3.c_str(),
                  c.boardMask4.c_str(), c.mxLevel.c_str());
}

chassisDef MakeRecord(const std::array<std::string, kFieldCount>& f)
{
    chassisDef c;
    c.index = Reader::ParseInt(Reader::Trim(f[0]), 0);
    c.name = QuotedText(f[1]);
    c.status = Reader::TrimLeft(f[2]);
    c.type = Reader::TrimLeft(f[3]);
    c.router = Reader::TrimLeft(f[4]);
    c.inputOffset = Reader::TrimLeft(f[5]);
    c.outputOffset = Reader::TrimLeft(f[6]);
    c.description = QuotedText(f[7]);
    c.boardMask1 = Reader::TrimLeft(f[8]);
    c.boardMask2 = Reader::TrimLeft(f[9]);
    c.boardMask3 = Reader::TrimLeft(f[10]);
    c.boardMask4 = Reader::TrimLeft(f[11]);
    c.mxLevel = Reader::TrimLeft(f[12]);
    return c;
}

enum class LineResult
{
    record,
    dropped,
    endOfData
};

// Reads the fields of one data line. A field that the line does not reach
// stays empty: once the line end is met every further read reports it.
LineResult ReadLine(Reader& reader, std::array<std::string, kFieldCount>& fields)
{
    for (int i = 0; i < kRequiredFields; ++i)
    {
        const int code = reader.Field(fields[static_cast<size_t>(i)]);
        if (code == Reader::kEnd)
        {
            return LineResult::endOfData;
        }
        if (code == Reader::kLineEnd && i < kKeyFields)
        {
            return LineResult::dropped;
        }
    }
    for (int i = kRequiredFields; i < kFieldCount; ++i)
    {
        reader.Field(fields[static_cast<size_t>(i)]);
    }
    // Fields beyond the thirteenth would otherwise be read as a line of
    // their own.
    reader.SkipRestOfLine();
    // The writer's "%s" ends a field at a zero byte; reading ends it there
    // too, so that the written text reads back as the table it came from.
    for (std::string& field : fields)
        field.erase(std::find(field.begin(), field.end(), '\0'), field.end());
    return LineResult::record;
}
} // namespace

void CJR4ChassisSection::WriteHeaderAndRecords(const CChassisTableDef& table, CBufferMgr& buffer)
{
    Line::Rule(buffer, CJR4TextWriter::kLongRule);
    Line::Line(buffer, "# Router Chassis Table");
    Line::Line(buffer, "# Chassis types:");
    for (const char* typeLine : kTypeLines)
    {
        Line::Line(buffer, typeLine);
    }
    Line::Line(buffer, kHeader);
    Line::Line(buffer, "#                            CHASSIS          INPUT   OUTPUT");
    Line::Line(buffer, "# INDEX   NAME       STATUS  TYPE    ROUTER  OFFSET  OFFSET  DESCRIPTION  BRDMASK1  BRDMASK2  "
                       "BRDMASK3  BRDMASK4 MXLEVEL");
    for (int i = 0; i < table.GetCount(); ++i)
    {
        Line::Line(buffer, FormatRecord(*table.GetEntry(i)));
    }
}

void CJR4ChassisSection::Write(const CChassisTableDef& table, CBufferMgr& buffer)
{
    WriteHeaderAndRecords(table, buffer);
    Line::EmptyLines(buffer);
}

void CJR4ChassisSection::WriteProfileText(const CChassisTableDef& table, CBufferMgr& buffer)
{
    WriteHeaderAndRecords(table, buffer);
    Line::Line(buffer, "[JR4_END]");
    Line::EmptyLines(buffer, 1);
}

void CJR4ChassisSection::Read(CChassisTableDef& table, CBufferMgr& buffer)
{
    table.ClearEntries();
    Reader reader(buffer);
    while (reader.NextDataLine())
    {
        std::array<std::string, kFieldCount> fields;
        const LineResult result = ReadLine(reader, fields);
        if (result == LineResult::endOfData)
        {
            return;
        }
        if (result == LineResult::record)
        {
            table.AddEntry(MakeRecord(fields));
        }
    }
}
