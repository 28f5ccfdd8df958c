#pragma once

#include <string>
#include <vector>

// Splits a line of comma-separated fields where a field may be written
// between double quotes and hold commas: a comma inside quotes does not
// separate. The fields keep their blanks and quotes.
class CQuotedFields
{
public:
    static std::vector<std::string> Split(const std::string& line);
};
