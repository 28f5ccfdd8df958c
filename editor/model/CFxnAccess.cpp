#include "CFxnAccess.h"

#include "CFxnFxn.h"
#include "CPanelQJ32Fxn.h"
#include "PathMapping.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace
{

constexpr size_t kLineLimit = 255;
constexpr const char* kWhiteSpace = " \t\r\n";

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The text's lines, each cut to the 255 characters a line may have.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, std::min(end - start, kLineLimit)));
        start = end + 1;
    }
    return lines;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// "KEY=value": the key of capitals and "_" right before the "=", then a
// value, trimmed and without any double quotes; false for any other line
// (a blank before the "=" or nothing after it included).
bool SplitKeyLine(const std::string& line, std::string& key, std::string& value)
{
    const size_t equals = line.find('=');
    if (equals == 0 || equals == std::string::npos || equals + 1 == line.size())
        return false;
    key = line.substr(0, equals);
    if (!std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }))
        return false;
    value = Trimmed(line.substr(equals + 1));
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    return true;
}

} // namespace

CFxnAccess::CFxnAccess()
{
    groups_.SetMode(CFxnObjList::kGroups);
    functions_.SetMode(CFxnObjList::kFunctions);
}

void CFxnAccess::SetMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    mode_ = mode;
    functions_.SetMode(mode == 1 ? CFxnObjList::kQJ32Functions : CFxnObjList::kFunctions);
}

int CFxnAccess::Load(const std::string& path)
{
    std::ifstream file(ResolvePath(path), std::ios::binary);
    if (!file)
        return loaded_;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return loaded_;
    Parse(text);
    loaded_ = 1;
    return loaded_;
}

void CFxnAccess::Parse(const std::string& text)
{
    const std::vector<std::string> lines = Lines(text);
    colors_.clear();
    ReadColors(lines);
    groups_.Clear();
    functions_.Clear();
    ReadSections(lines);
    if (mode_ == 0)
        ResolveColors();
}

void CFxnAccess::ReadColors(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
    {
        if (StartsWith(line, "["))
            return;
        char name[256] = {};
        char text[256] = {};
        int red = 0;
        int green = 0;
        int blue = 0;
        int number = -1;
        const int values = std::sscanf(line.c_str(), "#define %255s (RGB(%d,%d,%d)), %d, %255s", name, &red, &green,
                                       &blue, &number, text);
        if (values != 4 && values != 6)
            continue;
        const uint32_t value = (static_cast<uint32_t>(red) & 0xFF) | ((static_cast<uint32_t>(green) & 0xFF) << 8) |
                               ((static_cast<uint32_t>(blue) & 0xFF) << 16);
        colors_.push_back({Trimmed(name), values == 6 ? Trimmed(text) : "", values == 6 ? number : -1, value});
    }
}

void CFxnAccess::ReadSections(const std::vector<std::string>& lines)
{
    size_t index = 0;
    while (index < lines.size())
    {
        const std::string header = Trimmed(lines[index]);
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
size_t CFxnAccess::ReadSection(const std::vector<std::string>& lines, size_t first, CFxnObjList& list)
{
    std::unique_ptr<CFxnObj> object = list.CreateObject();
    bool taken = false;
    int version = 0;
    size_t index = first;
    for (; index < lines.size(); ++index)
    {
        const std::string line = Trimmed(lines[index]);
        if (StartsWith(line, "["))
            break;
        std::string key;
        std::string value;
        if (line.find("Version_") != std::string::npos)
            std::sscanf(line.c_str(), "Version_%d", &version);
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
        function->textColor = ColorValueByName(function->textColorName);
        function->buttonColor = ColorValueByName(function->buttonColorName);
    }
}

std::string CFxnAccess::GetFunctionLabel(int opcode, int group) const
{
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
    if (found == nullptr)
        return kNoOpcode;
    if (const auto* qj = dynamic_cast<const CPanelQJ32Fxn*>(found))
        return qj->subfunctionId;
    return static_cast<const CFxnFxn*>(found)->opcode;
}

uint32_t CFxnAccess::ColorValueByName(const std::string& name) const
{
    const auto found =
        std::find_if(colors_.begin(), colors_.end(), [&](const ColorDefinition& color) { return color.name == name; });
    return found != colors_.end() ? found->value : 0;
}
