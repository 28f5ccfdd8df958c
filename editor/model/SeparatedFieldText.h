#pragma once

#include <string>

// Typed texts that are written into one field of a comma-separated line.
// A double quote would open or close a quoted field, and a comma splits a
// field whose reader ends it there; such a text is refused where it is
// typed, with a message that names the character.
namespace SeparatedFieldText
{

enum class Commas
{
    allowed, // the field is read quoted: a comma stays in it
    refused,
};

// Empty when the text fits the field; else the message, which calls the
// field by its label ("The <label> cannot contain ...").
std::string Refusal(const std::string& label, const std::string& text, Commas commas);

// The same for a text written as the first field of a line of a panel
// text. Panel readers know no quoting: a comma splits the field, blanks
// around it are trimmed away, and a line that begins with "#" is read as a
// comment and one that begins with "[" as the next section's header.
std::string LineStartRefusal(const std::string& label, const std::string& text);

// Only the first character's part of it, for a name that a line may begin
// with but whose blanks and commas are refused or kept by rules of its own:
// a leading "#" or "[" would turn the line into a comment or a header.
std::string LineMarkRefusal(const std::string& label, const std::string& text);

// Only the comma: for a name or group that the panel texts write as one of
// a line's fields, unquoted, and that the controller text's reader splits
// at every comma although it is written between quotes there.
std::string CommaRefusal(const std::string& label, const std::string& text);

// A field that its reader takes out of its quotes after trimming it: a
// double quote at either end of the text would go with the quotes.
std::string EnclosingQuoteRefusal(const std::string& label, const std::string& text);

// Both: for a name that the controller text writes between quotes, after
// taking it out of any quotes at its ends, and splits at every comma.
std::string QuotedNameRefusal(const std::string& label, const std::string& text);

} // namespace SeparatedFieldText
