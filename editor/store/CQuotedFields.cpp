/*
 * Splits in one pass, flipping a flag at each double quote; an empty line still gives one empty
 * field.
 */
#include "CQuotedFields.h"

std::vector<std::string> CQuotedFields::Split(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line)
    {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}
