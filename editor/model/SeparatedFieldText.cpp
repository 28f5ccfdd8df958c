#include "SeparatedFieldText.h"

#include "Format.h"

namespace
{

bool IsFieldBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string CommaRefusal(const std::string& label, const std::string& text)
{
    if (text.find(',') == std::string::npos)
        return std::string();
    return Format("The %s cannot contain a comma (,).", label.c_str());
}

// What a line that begins with the character would be read as, named for
// the message; null for a character that begins a data line.
const char* LineStartName(char c)
{
    if (IsFieldBlank(c))
        return "a blank";
    if (c == '#')
        return "a number sign (#)";
    return c == '[' ? "an opening bracket ([)" : nullptr;
}

} // namespace

std::string SeparatedFieldText::Refusal(const std::string& label, const std::string& text, Commas commas)
{
    if (text.find('"') != std::string::npos)
        return Format("The %s cannot contain a double quote (\").", label.c_str());
    return commas == Commas::refused ? CommaRefusal(label, text) : std::string();
}

std::string SeparatedFieldText::LineStartRefusal(const std::string& label, const std::string& text)
{
    if (text.empty())
        return std::string();
    if (const char* start = LineStartName(text.front()))
        return Format("The %s cannot start with %s.", label.c_str(), start);
    if (IsFieldBlank(text.back()))
        return Format("The %s cannot end with a blank.", label.c_str());
    return CommaRefusal(label, text);
}
