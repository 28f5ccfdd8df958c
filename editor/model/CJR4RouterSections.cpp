/*
 * Converts the router sizes, panel limits, router list and level list of a model to
 * comma-separated text rows and back. Writers print a commented heading and then take values from
 * the model, fetching list rows by index until the model returns 0. Readers loop over data lines,
 * collect the mandatory fields through ReadRequired and store a row only once these are all there,
 * so a short line changes nothing. The two list readers empty the model's list first, so reading
 * replaces it rather than adding to it.
 */
#include "CJR4RouterSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4SignalCodes.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <array>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

std::string Quoted(std::string name)
{
    CConfNameFormatter().Quote(name);
    return name;
}

std::string UnquotedRightTrimmed(std::string name)
{
    CConfNameFormatter().Unquote(name);
    // Trimming after unquoting also removes blanks that stood at the end of the name inside the
    // quotes.
    return Reader::TrimRight(name);
}

const char* OnOff(int flag)
{
    // Just 1 counts as on: a flag of 2 is written as OFF and so read back as 0.
    return flag == 1 ? "ON" : "OFF";
}

// Reads the required leading fields of a line; false drops the line (an
// empty field at the line end) or ends the section (end of data).
template <size_t N>
bool ReadRequired(Reader& reader, std::array<std::string, N>& fields, size_t count, bool& ended)
{
    // ended is only raised here, never cleared, so callers start it at false and test it in their
    // loop condition. After a false result their continue either leaves the loop or goes on to the
    // next line.
    for (size_t i = 0; i < count; ++i)
    {
        const int code = reader.Field(fields[i]);
        if (code == Reader::kEnd)
        {
            ended = true;
            return false;
        }
        if (code == Reader::kLineEnd)
        {
            return false;
        }
    }
    return true;
}
} // namespace

void CJR4RouterSections::WriteMxRouter(CJR4Editor& model, CBufferMgr& buffer)
{
    buffer.PutByte('\x14');
    Line::Rule(buffer);
    Line::Line(buffer, "[MX_ROUTER]");
    Line::Line(buffer, "#  MAX     MAX      MAX     DISC.   MM DISC.");
    Line::Line(buffer, "# INPUTS  OUTPUTS  LEVELS   INPUT   OUTPUT ");
    Line::Line(buffer, "# ------  -------  ------   -----   ------ ");
    Line::Line(buffer,
               Format("   %d,     %d,       %d,     %d,     %d", model.GetMxMaxInputs(), model.GetMxMaxOutputs(),
                      model.GetMxMaxLevels(), CJR4Editor::kDefaultDiscInput, CJR4Editor::kDefaultDiscInput));
    Line::EmptyLines(buffer);
}

void CJR4RouterSections::WritePlParams(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::EmptyLines(buffer);
    Line::Rule(buffer);
    Line::Line(buffer, "[PL_PARAMS]");
    Line::Line(buffer, "#  MAX      MAX ");
    Line::Line(buffer, "#OUTPUTS   PANELS ");
    Line::Line(buffer, "#-------   ------ ");
    Line::Line(buffer, Format("   %d,       %d", model.GetPlMaxOutputs(), model.GetPlMaxPanels()));
    Line::EmptyLines(buffer);
}

void CJR4RouterSections::WriteRouterTable(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::EmptyLines(buffer);
    Line::Rule(buffer);
    Line::Line(buffer, "# Router Table Definition");
    Line::Line(buffer, "[ROUTER_TABLE]");
    Line::Line(buffer, "# ");
    Line::Line(buffer, "#This section must always precede the Level Table section ([LEVEL_TABLE])");
    Line::Line(buffer, "# ");
    Line::Line(buffer, "#                          SIGNAL    ROUTER  ROUTER              ");
    Line::Line(buffer, "#INDEX           NAME      FORMAT     TYPE    LEVEL  SIM  RFRSH  ");
    Line::Line(buffer, "#-----           ----      ------     ----    -----  ---  -----  ");
    RouterConfigData router;
    for (int i = 0; model.GetRouter(i, router) != 0; ++i)
    {
        Line::Line(buffer, Format("%5d,%20s,%6s,%10s,%5d,%5s,%5s", router.index, Quoted(router.name).c_str(),
                                  CJR4SignalCodes::RouterTypeToCode(router.type).c_str(),
                                  CJR4SignalCodes::RouterModelToCode(router.model).c_str(), router.level,
                                  OnOff(router.simulate), OnOff(router.refresh)));
    }
}

std::string CJR4RouterSections::FormatLevelRow(const LevelConfigData& level)
{
    // level.router is text, so it goes through ParseInt with -1 as the fallback; a level without a
    // router is thus written as -1, which ReadLevelTable turns back into an empty string.
    return Format("%5d,%20s,%5d, %5s,%5d,%5d,%10s", level.number, Quoted(level.name).c_str(), level.discInput,
                  CJR4SignalCodes::LevelTypeToCode(level.type).c_str(), level.signalType,
                  Reader::ParseInt(level.router, -1), level.follow.c_str());
}

void CJR4RouterSections::WriteLevelTable(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::EmptyLines(buffer);
    Line::Rule(buffer);
    Line::Line(buffer, "# Level Table Definition");
    Line::Line(buffer, "[LEVEL_TABLE]");
    Line::Line(buffer, "# ");
    Line::Line(buffer, "#This section must always be in this file AFTER the Router Table section ([ROUTER_TABLE])");
    Line::Line(buffer, "# ");
    Line::Line(buffer, "#LEVEL        DEVICE LEVEL   DISC. LEVEL SIGNAL");
    Line::Line(buffer, "#INDEX            NAME       INPUT ATTR  TYPE   ROUTER FOLLOW");
    Line::Line(buffer, "#-----            ----       ----- ----- ------ ------ ------");
    LevelConfigData level;
    for (int i = 0; model.GetLevel(i, level) != 0; ++i)
    {
        Line::Line(buffer, FormatLevelRow(level));
    }
    Line::EmptyLines(buffer);
}

void CJR4RouterSections::ReadMxRouter(CJR4Editor& model, CBufferMgr& buffer)
{
    Reader reader(buffer);
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        std::array<std::string, 5> fields;
        if (!ReadRequired(reader, fields, 2, ended))
        {
            continue;
        }
        // The last three columns are optional. The loop does its work in the condition and stops
        // at the first result other than kField; columns not reached stay empty and fall back to
        // 0, so a row of "16, 32" gives 16 inputs, 32 outputs and 0 levels.
        for (size_t i = 2; i < fields.size() && reader.Field(fields[i]) == Reader::kField; ++i)
        {
        }
        // There is no return after a stored row, unlike in ReadPlParams, so with several rows the
        // last one wins.
        model.SetMxMaxInputs(Reader::ParseInt(fields[0], 0));
        model.SetMxMaxOutputs(Reader::ParseInt(fields[1], 0));
        model.SetMxMaxLevels(Reader::ParseInt(fields[2], 0));
        model.SetMxDiscInput(Reader::ParseInt(fields[3], 0));
        model.SetMxMmDiscOutput(Reader::ParseInt(fields[4], 0));
        reader.SkipRestOfLine();
    }
}

void CJR4RouterSections::ReadPlParams(CJR4Editor& model, CBufferMgr& buffer)
{
    Reader reader(buffer);
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        std::array<std::string, 2> fields;
        if (!ReadRequired(reader, fields, 2, ended))
        {
            continue;
        }
        model.SetPlMaxOutputs(Reader::ParseInt(fields[0], 0));
        model.SetPlMaxPanels(Reader::ParseInt(fields[1], 0));
        reader.SkipRestOfLine();
        return;
    }
}

void CJR4RouterSections::ReadRouterTable(CJR4Editor& model, CBufferMgr& buffer)
{
    // Reset before the loop, as a single row can raise it and nothing in the loop lowers it again.
    model.SetRouterDiscInputsRead(0);
    model.ClearRouters();
    Reader reader(buffer);
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        std::array<std::string, 8> fields;
        if (!ReadRequired(reader, fields, 7, ended))
        {
            continue;
        }
        // The disc input column is optional, so the result code is ignored; an absent column
        // leaves an empty string, which becomes -1 below.
        reader.Field(fields[7]);
        RouterConfigData router;
        router.index = Reader::ParseInt(fields[0], -1);
        router.name = UnquotedRightTrimmed(fields[1]);
        router.type = CJR4SignalCodes::RouterTypeFromCode(Reader::Trim(fields[2]));
        router.model = CJR4SignalCodes::RouterModelFromCode(Reader::Trim(fields[3]));
        router.level = Reader::ParseInt(fields[4], -1);
        router.simulate = Reader::Trim(fields[5]) == "ON" ? 1 : 0;
        router.refresh = Reader::Trim(fields[6]) == "ON" ? 1 : 0;
        router.discInput = Reader::ParseInt(fields[7], -1);
        // 0 is a valid disc input, so the test is >= 0; one such row is enough to mark the whole
        // table as carrying disc inputs.
        if (router.discInput >= 0)
        {
            model.SetRouterDiscInputsRead(1);
        }
        model.AddRouter(router);
        reader.SkipRestOfLine();
    }
}

void CJR4RouterSections::ReadLevelTable(CJR4Editor& model, CBufferMgr& buffer)
{
    model.ClearLevels();
    Reader reader(buffer);
    bool ended = false;
    while (!ended && reader.NextDataLine())
    {
        std::array<std::string, 3> lead;
        if (!ReadRequired(reader, lead, lead.size(), ended))
        {
            continue;
        }
        LevelConfigData level;
        level.number = Reader::ParseInt(lead[0], -1);
        level.name = UnquotedRightTrimmed(lead[1]);
        // The third column is either the disc input or already the type code. With "64" the number
        // goes to discInput and the next field replaces typeCode; with a non-numeric third field
        // discInput keeps its default and that field is the type code.
        std::array<std::string, 1> typeCode{lead[2]};
        if (Reader::IsNumber(lead[2]))
        {
            level.discInput = Reader::ParseInt(lead[2], -1);
            if (!ReadRequired(reader, typeCode, typeCode.size(), ended))
            {
                continue;
            }
        }
        std::array<std::string, 2> rest;
        if (!ReadRequired(reader, rest, rest.size(), ended))
        {
            continue;
        }
        level.type = CJR4SignalCodes::LevelTypeFromCode(Reader::Trim(typeCode[0]));
        level.signalType = Reader::ParseInt(rest[0], -1);
        // Keeps the router as text, with empty meaning none; "-1" and text that yields no number
        // both end up empty.
        level.router = Reader::ParseInt(rest[1], -1) != -1 ? rest[1] : std::string();
        // Taken as the remainder of the line, so a missing follow entry does not drop the row; it
        // also finishes the line, so no SkipRestOfLine is needed.
        level.follow = reader.RestOfLine();
        model.AddLevel(level);
    }
}
