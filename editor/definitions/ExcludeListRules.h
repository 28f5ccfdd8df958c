#pragma once

#include "CVarcSettings.h"

#include <string>
#include <vector>

// The rules of the exclusion list's editor, apart from its window: one
// name per row, and the list kept from the rows.
class ExcludeListRules
{
public:
    struct Row
    {
        std::string name;
        std::string replacement;
    };

    // The first other row with the row's name, or -1.
    static int FindDuplicate(const std::vector<Row>& rows, int row);
    // The pairs of the rows in order, both texts trimmed on the left; rows
    // whose name is empty are dropped.
    static std::vector<CVarcSettings::DataExc> ListFromRows(const std::vector<Row>& rows);
    static std::string DuplicateMessage(const std::string& name);
};
