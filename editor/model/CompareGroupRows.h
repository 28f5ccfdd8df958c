#pragma once

#include <string>

// Case-insensitive byte comparison (ASCII letters folded to lower case):
// negative, 0 or positive.
int CompareTextNoCase(const std::string& first, const std::string& second);

// Sort order of the group-names list: column 0 by id, 1 by name without
// regard to case, 2 by extension size. Rows with equal ids or sizes answer
// -1, as the list's sort expects. reverse negates the answer, so clicks on
// one column alternate between the two orders. Works on any group record
// with id, name and extensionSize members.
template <typename GroupRecord>
int CompareGroupRows(const GroupRecord& first, const GroupRecord& second, int column, bool reverse)
{
    int result = 0;
    switch (column)
    {
    case 0:
        result = second.id < first.id ? 1 : -1;
        break;
    case 1:
        result = CompareTextNoCase(first.name, second.name);
        break;
    case 2:
        result = second.extensionSize < first.extensionSize ? 1 : -1;
        break;
    default:
        break;
    }
    return reverse ? -result : result;
}
