/*
 * Reads a function-definition text into colours, groups and functions, and answers look-ups on
 * them. Load fetches the whole file and hands it to Parse, which cuts it into lines and passes
 * over them twice: once for the colours ahead of the first section, once for the sections. The
 * line views point into the text, so they serve only during Parse; what is kept is copied into
 * strings. In mode 0 the colour names of the functions are then turned into values.
 */
#include "CFxnAccess.h"

#include "CFxnFxn.h"
#include "CPanelQJ32Fxn.h"
#include "PathMapping.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace
{

constexpr size_t kLineLimit = 255;
constexpr const char* kWhiteSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The text's lines, each cut to the 255 characters a line may have; they
// point into the text.
std::vector<std::string_view> Lines(const std::string& text)
{
    const std::string_view all(text);
    // Counting the line ends first lets the vector reserve its room once. A final line end adds
    // one to the count but no empty line to the result.
    size_t count = 1;
    for (size_t end = all.find('\n'); end != std::string_view::npos; end = all.find('\n', end + 1))
        ++count;
    std::vector<std::string_view> lines;
    lines.reserve(count);
    size_t start = 0;
    while (start < all.size())
    {
        // The next start follows the real line end, so whatever exceeds 255 characters is dropped
        // and does not become a line of its own.
        const size_t end = std::min(all.find('\n', start), all.size());
        lines.push_back(all.substr(start, std::min(end - start, kLineLimit)));
        start = end + 1;
    }
    return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Whether the text holds the word anywhere; the search looks for the
// word's first letter, which few lines hold, before comparing the rest.
bool Holds(std::string_view text, std::string_view word)
{
    // The word must not be empty, since its first character is read unchecked.
    for (size_t at = text.find(word[0]); at != std::string_view::npos; at = text.find(word[0], at + 1))
        if (StartsWith(text.substr(at), word))
            return true;
    return false;
}

// A line as the C string that the scanning functions read: up to its first
// zero byte, as the line's own C string was.
struct LineText
{
    explicit LineText(std::string_view line)
    {
        // The limit leaves the last byte of the buffer for the terminator.
        const size_t size = std::min(line.size(), kLineLimit);
        std::memcpy(text, line.data(), size);
        text[size] = '\0';
    }

    char text[kLineLimit + 1];
};

// "KEY=value": the key of capitals and "_" right before the "=", then a
// value, trimmed and without any double quotes; false for any other line
// (a blank before the "=" or nothing after it included).
bool SplitKeyLine(std::string_view line, std::string& key, std::string& value)
{
    const size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos || equals + 1 == line.size())
        return false;
    const std::string_view name = line.substr(0, equals);
    if (!std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }))
        return false;
    key.assign(name);
    value.clear();
    // Trimming comes before the quotes are removed, so blanks inside quotes survive: " A " in
    // quotes keeps both of its blanks.
    std::string_view rest = Trimmed(line.substr(equals + 1));
    for (size_t quote = rest.find('"'); quote != std::string_view::npos; quote = rest.find('"'))
    {
        value.append(rest.substr(0, quote));
        rest.remove_prefix(quote + 1);
    }
    value.append(rest);
    return true;
}

} // namespace

CFxnAccess::CFxnAccess()
{
    groups_.SetMode(CFxnObjList::kGroups);
    functions_.SetMode(CFxnObjList::kFunctions);
}

// Choose the mode before Load, because Parse consults it and the list's entry type follows it.
// Values other than 0 and 1 change nothing.
void CFxnAccess::SetMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    mode_ = mode;
    functions_.SetMode(mode == 1 ? CFxnObjList::kQJ32Functions : CFxnObjList::kFunctions);
}

int CFxnAccess::Load(const std::string& path)
{
    // Opening at the end lets tellg give the size; binary mode keeps that size equal to the bytes
    // read.
    std::ifstream file(ResolvePath(path), std::ios::binary | std::ios::ate);
    if (!file)
        return loaded_;
    // tellg answers -1 on failure, which would become an enormous size without the lower bound of
    // 0.
    std::string text(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad())
        return loaded_;
    // A short read is accepted and the text cut to what arrived. Parsing starts only now, so the
    // earlier returns leave the old definitions untouched.
    text.resize(static_cast<size_t>(file.gcount()));
    Parse(text);
    loaded_ = 1;
    return loaded_;
}

// Replaces all earlier definitions. Colours have to be read before ResolveColors looks them up,
// and the functions have to exist by then.
void CFxnAccess::Parse(const std::string& text)
{
    const std::vector<std::string_view> lines = Lines(text);
    colors_.clear();
    ReadColors(lines);
    groups_.Clear();
    functions_.Clear();
    ReadSections(lines);
    if (mode_ == 0)
        ResolveColors();
}

void CFxnAccess::ReadColors(const std::vector<std::string_view>& lines)
{
    for (const std::string_view line : lines)
    {
        // Colour definitions count only ahead of the first section.
        if (StartsWith(line, "["))
            return;
        char name[256] = {};
        char text[256] = {};
        int red = 0;
        int green = 0;
        int blue = 0;
        int number = -1;
        // Four values are a name with its RGB parts, six add a number and a one-word text; five
        // means the text is absent, and the line is skipped. The 255 in the format matches the
        // 256-byte buffers.
        const int values = std::sscanf(LineText(line).text, "#define %255s (RGB(%d,%d,%d)), %d, %255s", name, &red,
                                       &green, &blue, &number, text);
        if (values != 4 && values != 6)
            continue;
        // Red goes in the lowest byte, as in a Windows COLORREF: RGB(255,128,0) becomes 255 + 128
        // * 256 = 33023.
        const uint32_t value = (static_cast<uint32_t>(red) & 0xFF) | ((static_cast<uint32_t>(green) & 0xFF) << 8) |
                               ((static_cast<uint32_t>(blue) & 0xFF) << 16);
        colors_.push_back({std::string(Trimmed(name)), std::string(values == 6 ? Trimmed(text) : ""),
                           values == 6 ? number : -1, value});
    }
}

void CFxnAccess::ReadSections(const std::vector<std::string_view>& lines)
{
    // ReadSection answers the line that stopped it, not the one after, so a header that ends one
    // section is examined here as the start of the next.
    size_t index = 0;
    while (index < lines.size())
    {
        const std::string_view header = Trimmed(lines[index]);
        if (!StartsWith(lines[index], "["))
            ++index;
        else if (header == "[FUNCTION_GROUP_DEF]")
            index = ReadSection(lines, index + 1, groups_);
        else if (header == "[FUNCTION_DEF]")
            index = ReadSection(lines, index + 1, functions_);
        else
            ++index;
    }
}

// Reads one section's key lines into a new entry, kept when it took a key;
// answers the index of the line that ended the section.
size_t CFxnAccess::ReadSection(const std::vector<std::string_view>& lines, size_t first, CFxnObjList& list)
{
    // One section yields one entry, however many keys it has.
    std::unique_ptr<CFxnObj> object = list.CreateObject();
    bool taken = false;
    int version = 0;
    std::string key;
    std::string value;
    size_t index = first;
    for (; index < lines.size(); ++index)
    {
        const std::string_view line = Trimmed(lines[index]);
        if (StartsWith(line, "["))
            break;
        // A version applies to the keys after it, and is 0 until one is read. A line that holds
        // the word but does not begin with it leaves the version unchanged. ParseKeyValue stands
        // left of the "||" so that it runs for every key; the other way round, parsing would stop
        // after the first key taken.
        if (Holds(line, "Version_"))
            std::sscanf(LineText(line).text, "Version_%d", &version);
        else if (!line.empty() && line[0] != '#' && SplitKeyLine(line, key, value))
            taken = object->ParseKeyValue(key, value, version) || taken;
    }
    if (taken)
        list.Add(std::move(object));
    return index;
}

void CFxnAccess::ResolveColors()
{
    for (int index = 0; index < functions_.GetCount(); ++index)
    {
        auto* function = dynamic_cast<CFxnFxn*>(functions_.GetAt(index));
        if (function == nullptr)
            continue;
        // A name without a definition resolves to 0, which is also the value of black.
        function->textColor = ColorValueByName(function->textColorName);
        function->buttonColor = ColorValueByName(function->buttonColorName);
    }
}

std::string CFxnAccess::GetFunctionLabel(int opcode, int group) const
{
    // Labels and colours exist for mode 0 functions only, hence the empty or 0 answer in mode 1.
    // FindFunction takes the group first, the reverse of this method's parameters.
    const auto* function = mode_ == 0 ? dynamic_cast<const CFxnFxn*>(functions_.FindFunction(group, opcode)) : nullptr;
    return function != nullptr ? function->label : "";
}

uint32_t CFxnAccess::GetFunctionTextColor(int opcode, int group) const
{
    const auto* function = mode_ == 0 ? dynamic_cast<const CFxnFxn*>(functions_.FindFunction(group, opcode)) : nullptr;
    return function != nullptr ? function->textColor : 0;
}

uint32_t CFxnAccess::GetFunctionButtonColor(int opcode, int group) const
{
    const auto* function = mode_ == 0 ? dynamic_cast<const CFxnFxn*>(functions_.FindFunction(group, opcode)) : nullptr;
    return function != nullptr ? function->buttonColor : 0;
}

std::string CFxnAccess::GetFunctionName(int opcode, int group) const
{
    // Unlike the label and colours, the name is answered in both modes.
    const CFxnObj* function = functions_.FindFunction(group, opcode);
    return function != nullptr ? function->name : "";
}

int CFxnAccess::GetGroupNumberByName(const std::string& name) const
{
    const CFxnObj* group = groups_.GetAt(groups_.FindIndexByName(name, 0));
    return group != nullptr ? group->number : -1;
}

std::string CFxnAccess::GetGroupName(int group) const
{
    const CFxnObj* found = groups_.FindByNumber(group);
    return found != nullptr ? found->name : "";
}

int CFxnAccess::GetOpcodeByName(const std::string& name) const
{
    const CFxnObj* found = functions_.GetAt(functions_.FindIndexByName(name, 0));
    // The answer for an unknown name is -2 and not -1, since a QJ top-level function has a
    // negative subfunction of its own.
    if (found == nullptr)
        return kNoOpcode;
    // In mode 1 the subfunction takes the place of the opcode.
    if (const auto* qj = dynamic_cast<const CPanelQJ32Fxn*>(found))
        return qj->subfunctionId;
    return static_cast<const CFxnFxn*>(found)->opcode;
}

uint32_t CFxnAccess::ColorValueByName(const std::string& name) const
{
    // The first definition wins when a name occurs twice, and case matters.
    const auto found =
        std::find_if(colors_.begin(), colors_.end(), [&](const ColorDefinition& color) { return color.name == name; });
    return found != colors_.end() ? found->value : 0;
}
