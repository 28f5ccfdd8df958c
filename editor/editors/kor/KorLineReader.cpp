/*
 * Reads the comma lines of a panel text on top of the parser, one data line at a time. Read finds
 * the next data line and collects its fields; FinishKeyLine or ReadTrailingField then takes the
 * last field if the caller asked for the rest to be kept. ReadSourceKeyLines joins these steps
 * into a loop and passes each name through the rename journal. The parser's position is the shared
 * state, so every kept line must be finished before the next Read.
 */
#include "KorLineReader.h"

#include "CBufferMgr.h"
#include "CConfParse.h"
#include "CGlobalSrcDstEdit.h"
#include "CVarcApp.h"

#include <cstdio>

namespace KorLineReader
{
namespace
{

// Moves to the first character of the next data line.
Line SkipToData(CConfParse& parser)
{
    for (;;)
    {
        const uint8_t c = parser.GetChar();
        if (c == CBufferMgr::kEndOfData)
            return Line::end;
        if (c == '\r' || c == '\n')
            continue;
        if (c == '#')
        {
            if (parser.SkipLine() != 1)
                return Line::end;
            continue;
        }
        // The character goes back because it belongs to the first field, or is the "[" that the
        // section loop must still find.
        parser.UngetChar();
        return c == '[' ? Line::section : Line::fields;
    }
}

} // namespace

Line Read(CConfParse& parser, int fieldCount, std::vector<std::string>& fields, bool keepRest)
{
    fields.clear();
    const Line start = SkipToData(parser);
    if (start != Line::fields)
        return start;
    for (int index = 0; index < fieldCount; ++index)
    {
        std::string field;
        const int result = parser.ReadField(field);
        if (result == 2)
            return Line::end;
        // The line broke off early. Fields read so far stay in the vector, so callers must go by
        // the result and not by its size.
        if (result == 3)
        {
            parser.SkipLine();
            return Line::dropped;
        }
        fields.push_back(field);
    }
    if (!keepRest)
        parser.SkipLine();
    return Line::fields;
}

std::string ReadTrailingField(CConfParse& parser)
{
    std::string field;
    if (parser.ReadField(field) != 1)
        field.clear();
    parser.SkipLine();
    return field;
}

bool FinishKeyLine(CConfParse& parser, const std::string& fileFormat, std::string* fixFlag)
{
    // The text comparison works because the parts are zero-padded: "00.04" sorts before "00.05",
    // and "00.10" after it.
    if (fileFormat.compare("00.05") < 0)
    {
        parser.SkipLine();
        return false;
    }
    const std::string flag = ReadTrailingField(parser);
    if (fixFlag != nullptr)
        *fixFlag = flag;
    return true;
}

void FlagDescriptionUpdate(const std::string& deviceName)
{
    constexpr int kChanged = 1;
    constexpr int kRenamedDevice = 3;
    if (CVarcApp* app = CVarcApp::Instance())
        app->UpdateDeviceDescription(deviceName, kChanged, kRenamedDevice);
}

void ReadSourceKeyLines(CConfParse& parser, const std::string& fileFormat, const CGlobalSrcDstEdit* journal,
                        const std::string& deviceName, const std::function<void(const std::string&, int)>& apply)
{
    std::vector<std::string> fields;
    for (;;)
    {
        // The rest of the line is kept because FinishKeyLine still has to read the fix flag.
        const Line line = Read(parser, 3, fields, true);
        if (line == Line::end || line == Line::section)
            return;
        if (line == Line::dropped)
            continue;
        // sscanf takes leading digits, so "07" gives 7, while a blank or a word leaves scanned
        // false and ends the section below.
        int number = -1;
        const bool scanned = std::sscanf(fields[2].c_str(), "%d", &number) == 1;
        std::string name = fields[0];
        if (journal != nullptr)
        {
            name = journal->ApplySourceEdits(fields[0]);
            if (name != fields[0])
                FlagDescriptionUpdate(deviceName);
        }
        if (!scanned || number < 0 || name.empty())
            return;
        apply(name, number);
        FinishKeyLine(parser, fileFormat);
    }
}

} // namespace KorLineReader
