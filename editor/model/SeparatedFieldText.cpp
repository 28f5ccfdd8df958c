/*
 * Tests typed texts for characters that would break the line they are written into and builds the
 * message to show. Each check returns an empty string for a text that passes, so checks can be
 * chained and tested with empty(). The line start, comma and quote checks are separate because the
 * readers of the fields differ, and the wider checks are put together from them.
 */
#include "SeparatedFieldText.h"

#include "Format.h"

namespace
{

bool IsFieldBlank(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr const char* kDoubleQuoteName = "a double quote (\")";

// A character that makes the line a comment or a section header, named for
// the message; null for any other.
const char* LineMarkName(char c)
{
    if (c == '#')
        return "a number sign (#)";
    return c == '[' ? "an opening bracket ([)" : nullptr;
}

// The same, with the blanks that a trimming reader takes away.
const char* LineStartName(char c)
{
    return IsFieldBlank(c) ? "a blank" : LineMarkName(c);
}

std::string StartRefusal(const std::string& label, const char* start)
{
    // A null start means there is nothing to refuse, which lets callers pass LineMarkName's answer
    // straight in.
    return start == nullptr ? std::string() : Format("The %s cannot start with %s.", label.c_str(), start);
}

} // namespace

std::string SeparatedFieldText::Refusal(const std::string& label, const std::string& text, Commas commas)
{
    if (text.find('"') != std::string::npos)
        return Format("The %s cannot contain %s.", label.c_str(), kDoubleQuoteName);
    return commas == Commas::refused ? CommaRefusal(label, text) : std::string();
}

std::string SeparatedFieldText::LineStartRefusal(const std::string& label, const std::string& text)
{
    // front() and back() need at least one character.
    if (text.empty())
        return std::string();
    if (const char* start = LineStartName(text.front()))
        return StartRefusal(label, start);
    if (IsFieldBlank(text.back()))
        return Format("The %s cannot end with a blank.", label.c_str());
    return CommaRefusal(label, text);
}

std::string SeparatedFieldText::LineMarkRefusal(const std::string& label, const std::string& text)
{
    return text.empty() ? std::string() : StartRefusal(label, LineMarkName(text.front()));
}

std::string SeparatedFieldText::CommaRefusal(const std::string& label, const std::string& text)
{
    if (text.find(',') == std::string::npos)
        return std::string();
    return Format("The %s cannot contain a comma (,).", label.c_str());
}

std::string SeparatedFieldText::EnclosingQuoteRefusal(const std::string& label, const std::string& text)
{
    if (text.empty())
        return std::string();
    if (text.front() == '"')
        return StartRefusal(label, kDoubleQuoteName);
    if (text.back() == '"')
        return Format("The %s cannot end with %s.", label.c_str(), kDoubleQuoteName);
    return std::string();
}

std::string SeparatedFieldText::QuotedNameRefusal(const std::string& label, const std::string& text)
{
    // The comma is reported first: a text with both a comma and a quote at its end gets the
    // comma's message.
    const std::string refusal = CommaRefusal(label, text);
    return refusal.empty() ? EnclosingQuoteRefusal(label, text) : refusal;
}
