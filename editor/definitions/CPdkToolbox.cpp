/*
 * Turns two kinds of device list text into source or destination records of the model.
 * ReadWithParser loads and checks the file, then hands a character parser to ParseListA or
 * ParseListB. Each of these loops over the devices: GetToken yields the name, a helper reads up to
 * sixteen level fields, and only a name that is not refused reaches AddRecord. The helpers share
 * the parser's reading position, so where each one stops, before or after a line end, decides
 * where the next begins.
 */
#include "CPdkToolbox.h"

#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CJR4Editor.h"
#include "CRefusedImportNames.h"
#include "MessageBox.h"
#include "TextFileReader.h"
#include "UserFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{

constexpr uint8_t kEndOfData = 0xFF;
constexpr size_t kLevelFields = 16;

// Takes an optional minus and at least one digit, under ten characters in all, so that atoi cannot
// overflow an int. "-12" passes, "-" and an empty text do not.
bool IsDecimalNumber(const std::string& text)
{
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits && text.size() < 10 &&
           std::all_of(text.begin() + static_cast<long>(digits), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Knows upper case letters only, so the caller converts first; any other character counts as 0.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}

std::string TrimmedRight(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimTrailing);
    return text;
}

// The group name is the device name without its number suffix and trailing blanks. The name comes
// in by value, so the stripping leaves the caller's record as it was.
int FindOrAddGroup(CJR4Editor& model, std::string name, int table)
{
    CConfNameFormatter().StripNumberSuffix(name);
    name = TrimmedRight(name);
    GroupName group;
    if (model.FindGroupByName(name, group, table) != 0)
        return group.id;
    // The id is read back from this object after the call, so the add functions have to write it
    // there; otherwise it stays -1.
    GroupName added{-1, name, -1};
    if (table == CJR4GroupTables::kGroupTable)
        model.AddGroup(added);
    else
        model.AddGroup4(added);
    return added.id;
}

using ListParser = void (*)(CConfParse&, CJR4Editor&, int, CRefusedImportNames&);

// A list names a few thousand devices in a line each.
constexpr UserFile::Limit kPdkListLimit{16u << 20, "a PDK list is a few hundred kilobytes at most"};

// The list is read whole and refused, with a message, when it is no text,
// before the model takes any of it.
int ReadWithParser(const std::string& path, CJR4Editor& model, int kind, CRefusedImportNames& refused, ListParser parse)
{
    const UserFile file = UserFile::Read(path, kPdkListLimit);
    if (const std::string whyNot = file.WhyNotText("a PDK list"); !whyNot.empty())
    {
        ShowMessageBox(whyNot);
        return 0;
    }
    TextFileReader text;
    text.OpenBytes(file.Bytes());
    CConfParse parser;
    // The parser gets a pointer to the reader, so text has to live until parse has returned.
    parser.AttachFile(&text);
    parse(parser, model, kind, refused);
    return 1;
}

} // namespace

int CPdkToolbox::ReadListA(const std::string& path, CJR4Editor& model, int kind, CRefusedImportNames& refused)
{
    return ReadWithParser(path, model, kind, refused, ParseListA);
}

int CPdkToolbox::ReadListB(const std::string& path, CJR4Editor& model, int kind, CRefusedImportNames& refused)
{
    return ReadWithParser(path, model, kind, refused, ParseListB);
}

// An empty token is returned at the end of the data alone, which is how the parse loops know when
// to stop. Blanks and line ends before a token are skipped, and a comma with nothing before it
// gives " " and not an empty text. "CAM 1,5" yields "CAM", "1" and "5".
std::string CPdkToolbox::GetToken(CConfParse& parser)
{
    std::string token;
    for (uint8_t c = parser.GetChar(); c != kEndOfData; c = parser.GetChar())
    {
        if (c == '\r' || c == '\n' || c == ' ')
        {
            if (token.empty())
                continue;
            // The line end stays unread, so that what reads on sees it.
            if (c != ' ')
                parser.UngetChar();
            return token;
        }
        else if (c == ',')
            return token.empty() ? " " : token;
        else if (c == ';')
            parser.SkipLine();
        else
            token += static_cast<char>(c);
    }
    return token;
}

// The test for an empty text keeps back() from being called on a token of blanks.
bool CPdkToolbox::IsHeading(const std::string& token)
{
    std::string text = token;
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimBoth);
    return !text.empty() && text.back() == ':';
}

void CPdkToolbox::ParseListA(CConfParse& parser, CJR4Editor& model, int kind, CRefusedImportNames& refused)
{
    const CConfNameFormatter formatter;
    for (std::string first = GetToken(parser); !first.empty(); first = GetToken(parser))
    {
        if (IsHeading(first))
            continue;
        const std::string second = GetToken(parser);
        if (IsHeading(second))
            continue;
        // Such an entry is no device; the rest of its line goes too, or its level fields would be
        // read as names.
        if (first == "-1" || second == "LTOP")
        {
            parser.SkipLine();
            continue;
        }
        const std::string name = first + " " + second;
        CSrcDestDeviceDef record;
        record.longName = name;
        formatter.AlignHexSuffix(record.longName, 8);
        record.shortName = name;
        formatter.AlignHexSuffix(record.shortName, 4);
        // A long name gives a short one of its first two characters and its last two hex digits:
        // from the text "CAM" and the digits "012" comes "CA12". The min covers a suffix of fewer
        // than two digits.
        if (name.size() > 4)
        {
            std::string text = name;
            std::string digits = name;
            formatter.StripHexDigitSuffix(text);
            formatter.GetHexDigitSuffix(digits);
            record.shortName = text.substr(0, 2) + digits.substr(digits.size() - std::min<size_t>(2, digits.size()));
        }
        // The levels are read before the name is judged, so that a refused device's line is used
        // up as well.
        ReadDecimalLevels(parser, record);
        if (refused.Refuses(record.longName, record.longName))
            continue;
        // Comes after the refusal, so a device that is left out creates no groups.
        SetGroups(model, record);
        AddRecord(model, kind, record);
    }
}

// Sixteen fields; those past the sixteenth, up to the line end, are not read.
void CPdkToolbox::ReadDecimalLevels(CConfParse& parser, CSrcDestDeviceDef& record)
{
    int result = 1;
    for (size_t slot = 0; slot < kLevelFields; ++slot)
    {
        std::string field;
        result = parser.ReadField(field);
        record.levels[slot] = result == 1 && IsDecimalNumber(field) ? std::atoi(field.c_str()) : -1;
    }
    // The result of the sixteenth read alone decides: after a 2 nothing more is skipped, after any
    // other result the rest of the line is, so that the next token starts a new device.
    if (result != 2)
        parser.SkipLine();
}

// Needs both names set. The two group tables are separate: the long name is looked up in one, the
// short name in the other.
void CPdkToolbox::SetGroups(CJR4Editor& model, CSrcDestDeviceDef& record)
{
    record.group = FindOrAddGroup(model, record.longName, CJR4GroupTables::kGroupTable);
    record.shortGroup = FindOrAddGroup(model, record.shortName, CJR4GroupTables::kGroup4Table);
}

// Takes the first free index as key at the moment of adding, so each record has to be added before
// the next one asks. Any kind other than kSources goes to the destinations.
void CPdkToolbox::AddRecord(CJR4Editor& model, int kind, CSrcDestDeviceDef& record)
{
    record.key = model.GetFirstFreeDeviceIndex(kind);
    record.inUse = 1;
    (kind == kSources ? model.Sources() : model.Destinations()).AddDevice(record);
}

void CPdkToolbox::ParseListB(CConfParse& parser, CJR4Editor& model, int kind, CRefusedImportNames& refused)
{
    const CConfNameFormatter formatter;
    for (std::string token = GetToken(parser); !token.empty(); token = GetToken(parser))
    {
        if (IsHeading(token))
            continue;
        CSrcDestDeviceDef record;
        record.longName = token;
        formatter.AlignNumberSuffix(record.longName, 8);
        record.shortName = token;
        formatter.AlignNumberSuffix(record.shortName, 4);
        // ReadCodedLevels stops at the first missing field and may not run at all, so the slots it
        // leaves must already read as unused.
        record.levels.fill(-1);
        if (SkipToFirstDigit(parser))
            ReadCodedLevels(parser, model, record);
        if (!refused.Refuses(record.longName, record.longName))
            AddRecord(model, kind, record);
    }
}

// Stops on the first digit, left unread; false at the line end or the end
// of the data.
bool CPdkToolbox::SkipToFirstDigit(CConfParse& parser)
{
    for (uint8_t c = parser.GetChar(); c != kEndOfData; c = parser.GetChar())
    {
        if (c == '\n' || c == '\r')
        {
            parser.UngetChar();
            return false;
        }
        if (std::isdigit(c) != 0)
        {
            parser.UngetChar();
            return true;
        }
    }
    return false;
}

// Slots after the first field that cannot be read keep the value the caller has put there.
void CPdkToolbox::ReadCodedLevels(CConfParse& parser, const CJR4Editor& model, CSrcDestDeviceDef& record)
{
    for (size_t slot = 0; slot < kLevelFields; ++slot)
    {
        std::string field;
        if (parser.ReadField(field) != 1)
            return;
        record.levels[slot] = LevelOfCode(field, model, static_cast<int>(slot));
    }
}

int CPdkToolbox::LevelOfCode(const std::string& field, const CJR4Editor& model, int level)
{
    if (field.empty() || field == "0ff")
        return -1;
    if (field == "00c")
    {
        // The level's own disconnect input comes first; the model's general one is used when the
        // level cannot be read or has -1.
        LevelConfigData entry;
        if (model.GetLevel(level, entry) != 0 && entry.discInput != -1)
            return entry.discInput;
        return model.GetMxDiscInput();
    }
    std::string code = field;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Padding to three characters lets a short code be indexed; the added blanks count as 0. For
    // "12a", upper-cased to "12A", the sum is 1 * 160 + 10 * 2 + 10 = 190.
    code.resize(3, ' ');
    const int hundreds = std::isdigit(static_cast<unsigned char>(code[0])) != 0 ? (code[0] & 3) * 160 : 0;
    return hundreds + 10 * HexValue(code[1]) + HexValue(code[2]);
}
