#include "SeparatedFieldText.h"

#include "Format.h"

std::string SeparatedFieldText::Refusal(const std::string& label, const std::string& text, Commas commas)
{
    if (text.find('"') != std::string::npos)
        return Format("The %s cannot contain a double quote (\").", label.c_str());
    if (commas == Commas::refused && text.find(',') != std::string::npos)
        return Format("The %s cannot contain a comma (,).", label.c_str());
    return std::string();
}
