#pragma once

#include <string>

// Texts typed into a QJ panel's names, descriptions and key captions. The
// QJ configuration text writes each of them between double quotes on a
// line that its reader splits at every comma and whose quoted part ends at
// the next double quote: a comma or a double quote would come back cut.
namespace QJTypedText
{

// Empty when the text can be given to the panel, else the message, which
// calls the field by its label.
std::string Refusal(const std::string& label, const std::string& text);

// True when the text can be given to the panel; else shows the refusal.
bool Taken(const std::string& label, const std::string& text);

} // namespace QJTypedText
