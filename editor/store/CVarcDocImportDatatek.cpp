// Import of another vendor's router configuration: its destination and
// source lists replace the controller's physical tables.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "DialogService.h"
#include "CConfParse.h"
#include "CVarcSettings.h"
#include "ExcludesDatatekArgs.h"
#include "FileOpenArgs.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileReader.h"
#include "UserFile.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace
{

constexpr uint8_t kEndOfData = 0xFF;
// The destination block is 0 and the source block is passed as 1. The code tests only against this
// constant, so any other value is handled as sources.
constexpr int kDestinationBlock = 0;
constexpr size_t kNameLimit = 100;
constexpr const char* kDestinationsStart = "CONFIGURATION FILE    DESTINATIONS FIRST";
constexpr const char* kSourcesStart = "=====  SOURCES";
// A router's file lists a few thousand devices in a line each.
constexpr UserFile::Limit kDatatekLimit{16u << 20, "a Datatek configuration is a few hundred kilobytes at most"};

bool StartsWithDigit(const std::string& text)
{
    // The cast matters: isdigit is undefined for negative values, which a plain char above 127 can
    // give.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) != 0;
}

// The decimal number at the start of the text; -1 without one.
int LeadingNumber(const std::string& text)
{
    // Nine digits are the most that fit an int whatever they are, so a longer run is cut instead
    // of overflowing atoi. "12AB" gives 12, "AB" gives -1.
    return StartsWithDigit(text) ? std::atoi(text.substr(0, 9).c_str()) : -1;
}

// The field's level value; a ";D" (";S" in the source block) marker also
// gives the device index that follows it.
int LevelOfField(const std::string& field, int block, int& deviceIndex)
{
    // With a slash only the first four characters count: "12/34" is cut to "12/3" and gives 12.
    // The device index is left alone.
    if (field.find('/') != std::string::npos)
        return LeadingNumber(field.substr(0, 4));
    const size_t marker = field.find(block == kDestinationBlock ? ";D" : ";S");
    if (marker == std::string::npos)
        return LeadingNumber(field);
    // In the destination block "5;D12" gives level 5 and device index 12. A bare ";D12" still
    // gives the index, with level -1.
    deviceIndex = LeadingNumber(field.substr(marker + 2));
    return LeadingNumber(field.substr(0, marker));
}

// A run of separators in the tail of the name after its first one goes.
bool DropSeparatorsAfterFirst(std::string& name, char separator)
{
    // Nothing changes unless a second separator follows: "A-B" stays, while "A-B-C" becomes
    // "A-BC".
    const size_t first = name.find(separator);
    if (first == std::string::npos || name.find(separator, first + 1) == std::string::npos)
        return false;
    std::string tail = name.substr(first + 1);
    std::erase(tail, separator);
    name = name.substr(0, first + 1) + tail;
    return true;
}

// Makes the four-character name from the long one. Names of up to four characters, after the
// suffix alignment, are used as they are. Longer ones keep the end of their hex suffix, since that
// tells numbered devices apart.
std::string ShortName(std::string name)
{
    const CConfNameFormatter formatter;
    if (!StartsWithDigit(name))
        formatter.AlignHexSuffix(name, 4);
    if (name.size() <= 4)
        return name;
    std::string text = name;
    std::string suffix = name;
    formatter.StripHexDigitSuffix(text);
    formatter.GetHexDigitSuffix(suffix);
    // One letter and three digits, or two letters and up to two digits, so four characters at
    // most. Text "CAMX" with suffix "1012" gives "C012", with suffix "12" it gives "CA12". The min
    // below keeps a suffix shorter than two from wrapping the start position.
    if (suffix.size() >= 3)
        return text.substr(0, 1) + suffix.substr(suffix.size() - 3);
    return text.substr(0, 2) + suffix.substr(suffix.size() - std::min<size_t>(2, suffix.size()));
}

// The level fields up to the line end, which is consumed; fields past the
// sixteenth are read and dropped. A field with the block's marker gives
// the device index. 2 when the data ended.
int ReadLevelFields(CConfParse& parser, int block, CSrcDestDeviceDef& record, std::optional<int>& markedIndex)
{
    // The caller reuses one record for all lines, so without this a short line would inherit
    // levels from the device before it. -1 also marks a field without a number.
    record.levels.fill(-1);
    int result = 1;
    for (size_t slot = 0;; ++slot)
    {
        std::string field;
        result = parser.ReadField(field);
        if (result != 1)
            break;
        int deviceIndex = -1;
        const int level = LevelOfField(field, block, deviceIndex);
        // If several fields carry the marker, the last one decides the index. An empty optional
        // tells the caller that the line had none.
        if (field.find(block == kDestinationBlock ? ";D" : ";S") != std::string::npos)
            markedIndex = deviceIndex;
        if (slot < record.levels.size())
            record.levels[slot] = level;
    }
    // Result 3 leaves part of the line unread, which must be skipped or it would be taken for the
    // next device. A 2 means the data ended and is passed up to stop the block loop.
    if (result == 3 && parser.SkipLine() == 2)
        return 2;
    return result;
}

void SkipRestOfLine(CConfParse& parser)
{
    std::string ignored;
    parser.ReadLine(ignored);
}

} // namespace

// Gives the next piece of text between commas, line ends and ';' remarks. Empty lines are passed
// over, so an empty string means the end of the data, and the callers' loops rely on that.
std::string CVarcDoc::ReadDatatekToken(CConfParse& parser)
{
    std::string token;
    for (uint8_t c = parser.GetChar(); c != kEndOfData; c = parser.GetChar())
    {
        if (c == '\r' || c == '\n')
        {
            if (!token.empty())
                return token;
        }
        else if (c == ';')
        {
            SkipRestOfLine(parser);
            if (!token.empty())
                return token;
        }
        else if (c == ',')
            return token.empty() ? " " : token;
        else
            token += static_cast<char>(c);
    }
    return token;
}

int CVarcDoc::FilterName(std::string& name)
{
    // Both calls must run even if the first one changed something, hence two variables instead of
    // one || expression. "A-B-C_D_E" becomes "A-BC_DE".
    const bool dashes = DropSeparatorsAfterFirst(name, '-');
    const bool underscores = DropSeparatorsAfterFirst(name, '_');
    return dashes || underscores ? 1 : 0;
}

// The file is read whole and refused, with a message, when it is no
// configuration of the other vendor's router, before the model takes any
// of it.
int CVarcDoc::ParseDatatekFile(const std::string& path, CJR4Editor& model, int)
{
    const UserFile file = UserFile::Read(path, kDatatekLimit);
    std::string whyNot = file.WhyNotText("a Datatek configuration");
    if (whyNot.empty() && file.Bytes().find(kDestinationsStart) == std::string::npos)
        whyNot =
            Format("%s is not a Datatek configuration: no line says \"%s\".", file.Shown().c_str(), kDestinationsStart);
    if (!whyNot.empty())
    {
        ShowMessageBox(whyNot);
        return 0;
    }
    TextFileReader text;
    text.OpenBytes(file.Bytes());
    CConfParse parser;
    // The parser is given a pointer to the reader, so the reader has to live as long as the
    // parsing does.
    parser.AttachFile(&text);
    ParseDatatekSections(parser, model);
    return 1;
}

int CVarcDoc::ParseDatatekSections(CConfParse& parser, CJR4Editor& model)
{
    std::string token = ReadDatatekToken(parser);
    while (!token.empty() && token != kDestinationsStart)
        token = ReadDatatekToken(parser);
    // Without a heading token the method leaves before anything is cleared, so the model keeps its
    // tables.
    if (token.empty())
        return 1;
    logEntries.clear();
    datatekRefusals.Clear();
    ParseDatatekDevices(parser, kDestinationBlock, model);
    // The destination block stops in front of the '=' that begins the next heading, so this token
    // starts with it and can be compared whole. Any other heading leaves the sources as they were.
    if (ReadDatatekToken(parser) == kSourcesStart)
        ParseDatatekDevices(parser, 1, model);
    while (!ReadDatatekToken(parser).empty())
    {
    }
    return 1;
}

int CVarcDoc::ParseDatatekDevices(CConfParse& parser, int block, CJR4Editor& model)
{
    if (block == kDestinationBlock)
    {
        // Replacing the destinations also clears their tie pools and attributes, which would
        // otherwise refer to devices of the old list.
        model.Destinations().RemoveAll();
        model.DestTiePools().Clear();
        model.DestAttributes().Clear();
    }
    else
        model.Sources().RemoveAll();
    CSrcDestDeviceDef record;
    int result = 1;
    while (result != 2)
    {
        // One character is read ahead and put back. A '=' begins a heading and stays unread for
        // ParseDatatekSections; anything else belongs to a device line.
        const uint8_t first = parser.GetChar();
        if (first == kEndOfData)
            return 2;
        parser.UngetChar();
        if (first == '=')
            break;
        result = ReadDatatekDeviceLine(parser, block, model, record);
    }
    return result;
}

// One device line; 2 when the file ended with it.
int CVarcDoc::ReadDatatekDeviceLine(CConfParse& parser, int block, CJR4Editor& model, CSrcDestDeviceDef& record)
{
    std::string name;
    const int nameResult = parser.ReadField(name);
    if (nameResult == 2)
        return 2;
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimLeading);
    // The tests run in this order, so a name that the exclusion list replaces is checked for
    // refusal in its new form. A dropped device still has its line skipped, and the end of the
    // data is still reported.
    if (name.empty() || !ApplyDatatekNameRules(name, block) || RefusesDatatekName(name, block))
        return parser.SkipLine() == 2 ? 2 : 1;
    record.longName = name;
    record.shortName = ShortName(name);
    std::optional<int> markedIndex;
    const int result = ReadLevelFields(parser, block, record, markedIndex);
    const int kind = block == kDestinationBlock ? 2 : CJR4Editor::kDeviceKindSources;
    CSrcDestDeviceList& list = block == kDestinationBlock ? model.Destinations() : model.Sources();
    // A marked index from the file wins. Without one the first free index is taken, which depends
    // on the devices added so far, so the order of the lines matters.
    record.key = markedIndex ? *markedIndex : model.GetFirstFreeDeviceIndex(kind);
    record.inUse = 1;
    list.AddDevice(record);
    return result;
}

// The name after the numbering, exclusion and filter rules; false when
// the exclusion list removes it.
bool CVarcDoc::ApplyDatatekNameRules(std::string& name, int block)
{
    // The name is cut before the prefix is added, so a numbered name can end up slightly longer
    // than the limit.
    if (name.size() > kNameLimit)
        name.resize(kNameLimit);
    const std::string kind = block == kDestinationBlock ? "D" : "S";
    // A name starting with a digit gets a prefix for its block: "12" becomes "XOUT 12" among the
    // destinations and "XIN 12" among the sources.
    if (StartsWithDigit(name))
        name = (block == kDestinationBlock ? "XOUT " : "XIN ") + name;
    else
        CConfNameFormatter().AlignHexSuffix(name, 8);
    // The list is compared with the name after prefixing or alignment, not with the raw text of
    // the file, so its entries must be written in that form. The first match ends the search. An
    // empty replacement excludes the device and is logged as "E", any other as "R".
    for (const CVarcSettings::DataExc& pair : TheSettings().excludeList)
    {
        if (pair.name != name)
            continue;
        logEntries.push_back({name, pair.replacement, pair.replacement.empty() ? "E" : "R", kind});
        name = pair.replacement;
        break;
    }
    // The earlier form is kept for the log. The filter also runs on a replacement, so one device
    // can leave both an "R" and an "F" entry.
    const std::string before = name;
    if (FilterName(name) == 1)
        logEntries.push_back({before, name, "F", kind});
    return !name.empty();
}

// A name the panel texts could not read back is logged and told at the end.
bool CVarcDoc::RefusesDatatekName(const std::string& name, int block)
{
    const bool destination = block == kDestinationBlock;
    if (!datatekRefusals.Refuses((destination ? "Destination " : "Source ") + name, name))
        return false;
    logEntries.push_back({name, "", "N", destination ? "D" : "S"});
    return true;
}

void CVarcDoc::ImportDatatekCommand()
{
    CJR4Editor model;
    const std::string controller = model.FindControllerName();
    if (controller.empty())
    {
        ShowMessageBox("A Datatek configuration can only be added to a document that has a JR-4 defined");
        return;
    }
    FileOpenArgs args{"Import Datatek Source and Destination Device Lists",
                      {{"Datatek Config. Files(*.cfg)", "*.cfg"}},
                      "cfg",
                      "",
                      ""};
    if (RunDialog(args) != IDOK)
        return;
    model.LoadByName(controller);
    CSrcDestDeviceList oldDestinations;
    CSrcDestDeviceList oldSources;
    // Copied before parsing, which empties the model's tables; the import log needs the old lists
    // beside the new ones.
    oldDestinations.CopyFrom(model.Destinations());
    oldSources.CopyFrom(model.Sources());
    if (ParseDatatekFile(args.path, model, 0) == 0)
    {
        ShowMessageBox(Format("Configuration file %s could not be opened", PathOnThisComputer(args.path).c_str()));
        return;
    }
    // Until here the import has changed only the model in memory, so a refused file returns above
    // without touching the store.
    model.SaveToStore(controller);
    WriteDatatekImportLog(oldSources, oldDestinations, model, args.path);
    datatekRefusals.Tell();
    ShowMessageBox("Datatek File Imported");
}

void CVarcDoc::EditDatatekExcludes()
{
    ExcludesDatatekArgs args{TheSettings().excludeList};
    if (RunDialog(args) != IDOK)
        return;
    // The settings take the edited list only after OK and are saved at once; the next import then
    // uses it.
    TheSettings().excludeList = args.list;
    SaveSettings();
}
