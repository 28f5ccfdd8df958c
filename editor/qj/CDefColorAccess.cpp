/*
 * Reads colour definitions from a text file and resolves their colour names to numbers. Load takes
 * the whole file into memory, Parse picks the lines, SplitDefinition cuts out four fields and
 * AddDefinition files the result by id. The name tables are filled once in the constructor and
 * stay the same over later loads, while the definitions are replaced by each Load.
 */
#include "CDefColorAccess.h"

#include "PathMapping.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
constexpr size_t kMaxLineLength = 255;
constexpr size_t kMaxFieldLength = 251;
constexpr size_t kDefinitionFields = 4;
constexpr const char* kDefinePrefix = "#define";

// The place in this list is the colour index, PB_BLACK being 0 and PB_WHITE 27, so inserting or
// reordering names changes the resolved colours.
const char* const kPanelColourNames[] = {
    "PB_BLACK",      "PB_RED1",       "PB_RED2",     "PB_GRN1",       "PB_GRN2",       "PB_BLU1",       "PB_BLU2",
    "PB_YELLOW1",    "PB_YELLOW2",    "PB_MAGENTA1", "PB_MAGENTA2",   "PB_CYAN1",      "PB_CYAN2",      "PB_GRAY1",
    "PB_GRAY2",      "PB_ORANGE1",    "PB_ORANGE2",  "PB_RED_BLU1",   "PB_RED_BLU2_X", "PB_GRN_BLU1",   "PB_GRN_BLU2",
    "PB_GRN_RED1_X", "PB_GRN_RED2_X", "PB_BLU_RED1", "PB_BLU_RED2_X", "PB_BLU_GRN1",   "PB_BLU_GRN2_X", "PB_WHITE",
};

std::string WithoutLeadingBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// One field of the first three: any characters but comma and apostrophe,
// at least one, up to the comma that follows it.
bool ReadListField(const std::string& line, size_t& position, std::string& field)
{
    const size_t end = line.find_first_of(",'", position);
    if (end == std::string::npos || end == position || line[end] != ',')
    {
        return false;
    }
    // A long field is cut to 251 characters, but position moves past its comma all the same, so
    // the next field starts in the right place. From position 0, "3,Name" gives "3" and position
    // 2.
    field = line.substr(position, std::min(end - position, kMaxFieldLength));
    position = end + 1;
    return true;
}

// The fields of "#define a,b,c,d": blanks after "#define" are optional, the
// last field starts after blanks and ends at the next blank or tab.
bool SplitDefinition(const std::string& line, std::string (&fields)[kDefinitionFields])
{
    if (line.compare(0, std::char_traits<char>::length(kDefinePrefix), kDefinePrefix) != 0)
    {
        return false;
    }
    size_t position = line.find_first_not_of(" \t\n\v\f\r", std::char_traits<char>::length(kDefinePrefix));
    for (size_t i = 0; i + 1 < kDefinitionFields; ++i)
    {
        if (position == std::string::npos || !ReadListField(line, position, fields[i]))
        {
            return false;
        }
    }
    const size_t first = line.find_first_not_of(" \t\n\v\f\r", position);
    if (first == std::string::npos)
    {
        return false;
    }
    // Without a following blank, end is npos; the difference is then huge, min picks 251 and
    // substr stops at the end of the line.
    const size_t end = line.find_first_of(" \t\n\v\f\r", first);
    fields[kDefinitionFields - 1] = line.substr(first, std::min(end - first, kMaxFieldLength));
    return true;
}
} // namespace

CDefColorAccess::CDefColorAccess()
{
    const std::pair<const char*, StatusName> kStatusNames[] = {
        {"PSTAT_COLOR_BUTTON_OFF_S", {0, "Button off"}},
        {"PSTAT_COLOR_MENU2_S", {2, "General Menu Controls"}},
        {"PSTAT_COLOR_MENU5_S", {5, "Destination Ganged Control"}},
        {"PSTAT_COLOR_SOURCE_S", {9, "Router Source Controls"}},
        {"PSTAT_COLOR_DESTINATION_S", {10, "Router Destination Controls"}},
        {"PSTAT_COLOR_LEVEL_S", {11, "Router Level Select Controls"}},
        {"PSTAT_COLOR_LEVEL_ACTIVE1_S", {12, "Router Level Active Controls"}},
        {"PSTAT_COLOR_LEVEL_ACTIVE2_S", {13, "Router Level Not Active Controls"}},
        {"PSTAT_COLOR_LOCK_S", {14, "Router Destination Lock Control"}},
        {"PSTAT_COLOR_PROTECT_S", {15, "Router Destination Protect Control"}},
        {"PSTAT_COLOR_AUDIO_SHUFFLE_LEVEL_S", {17, "Audio Shuffle Slot Select Control"}},
        {"PSTAT_COLOR_AUDIO_SHUFFLE_SRC_S", {18, "Audio Shuffle Source Select Control"}},
        {"PSTAT_COLOR_BUTTON_BACKGROUND1_S", {19, "Panel Background Control"}},
        {"PSTAT_COLOR_DESTINATION_LOCKED_S", {32, "Router Destination Locked Color"}},
        {"PSTAT_COLOR_DESTINATION_PROTECTED_S", {33, "Router Destination Protected Color"}},
        {"PSTAT_COLOR_LOAD_MENU1_S", {35, "Load Menu Control"}},
        {"PSTAT_COLOR_PRESET_DESTINATION_S", {36, "Router Destination Preset Control"}},
        {"PSTAT_COLOR_GENERAL_ERROR_S", {37, "General Error Color"}},
        {"PSTAT_COLOR_BUTTON_IDLE_S", {38, "Control Idle Color"}},
        {"PSTAT_COLOR_DESTINATION_ACTIVE_S", {39, "Router Destination Active"}},
    };
    for (const auto& [name, status] : kStatusNames)
    {
        statusNames_.emplace(name, status);
    }
    int index = 0;
    for (const char* name : kPanelColourNames)
    {
        panelColours_.emplace(name, index++);
    }
}

// Old definitions go first, so a failed load leaves the table empty. An empty file, or one without
// a valid definition, still returns 1.
int CDefColorAccess::Load(const std::string& path)
{
    definitions_.clear();
    positionById_.clear();
    loaded_ = 0;
    // Opening at the end lets tellg give the size, and binary mode makes it match the bytes read.
    // Carriage returns therefore stay in the text, and SplitDefinition ends the last field at
    // them.
    std::ifstream file(ResolvePath(path), std::ios::binary | std::ios::ate);
    if (!file)
    {
        return 0;
    }
    const std::streamsize length = file.tellg();
    file.seekg(0);
    std::string text(static_cast<size_t>(length), '\0');
    if (!file.read(text.data(), length))
    {
        return 0;
    }
    Parse(text);
    loaded_ = 1;
    return loaded_;
}

void CDefColorAccess::Parse(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.size() > kMaxLineLength)
        {
            line.resize(kMaxLineLength);
        }
        // A line starting with '[' ends the definitions; nothing after it is read.
        if (!line.empty() && line[0] == '[')
        {
            return;
        }
        if (!line.empty() && line[0] == '#')
        {
            ParseDefinitionLine(line);
        }
    }
}

void CDefColorAccess::ParseDefinitionLine(const std::string& line)
{
    std::string fields[kDefinitionFields];
    if (!SplitDefinition(line, fields))
    {
        return;
    }
    // This field needs no trimming because atoi skips leading blanks.
    const int number = std::atoi(fields[0].c_str());
    if (number < 0)
    {
        return;
    }
    // Only leading blanks are removed, and the fourth field already comes without them. Colour
    // names must match the table exactly; an unknown one becomes -1 and the definition is still
    // added.
    CCfgColorAttrb definition(number, WithoutLeadingBlanks(fields[1]),
                              PanelColourIndex(WithoutLeadingBlanks(fields[2])), PanelColourIndex(fields[3]));
    definition.defined = 1;
    AddDefinition(definition);
}

// A repeated id overwrites the earlier definition in its place: ids 5, 9, 5 leave two entries, the
// later 5 first and then 9.
void CDefColorAccess::AddDefinition(const CCfgColorAttrb& definition)
{
    const auto found = positionById_.find(definition.id);
    if (found != positionById_.end())
    {
        definitions_[found->second] = definition;
        return;
    }
    // The size before push_back is the index of the new entry, so these two steps must keep their
    // order.
    positionById_.emplace(definition.id, definitions_.size());
    definitions_.push_back(definition);
}

const CDefColorAccess::StatusName* CDefColorAccess::FindStatusName(const std::string& name) const
{
    const auto found = statusNames_.find(name);
    return found == statusNames_.end() ? nullptr : &found->second;
}

int CDefColorAccess::PanelColourIndex(const std::string& name) const
{
    const auto found = panelColours_.find(name);
    return found == panelColours_.end() ? -1 : found->second;
}

// The pointer leads into definitions_, so it must not be kept over another Load.
const CCfgColorAttrb* CDefColorAccess::FindById(int id) const
{
    const auto found = positionById_.find(id);
    return found == positionById_.end() ? nullptr : &definitions_[found->second];
}
