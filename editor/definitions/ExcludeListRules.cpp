/*
 * Finds duplicate names among the edited rows and builds the kept exclusion list from them.
 */
#include "ExcludeListRules.h"

#include "CConfNameFormatter.h"
#include "Format.h"

namespace
{

std::string TrimmedLeft(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimLeading);
    return text;
}

} // namespace

int ExcludeListRules::FindDuplicate(const std::vector<Row>& rows, int row)
{
    // A row out of range has no duplicate, so callers may pass -1 for no selection.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return -1;
    // Names are compared exactly, including case and blanks, so two rows with empty names count as
    // duplicates.
    for (int other = 0; other < static_cast<int>(rows.size()); ++other)
        if (other != row && rows[static_cast<size_t>(other)].name == rows[static_cast<size_t>(row)].name)
            return other;
    return -1;
}

std::vector<CVarcSettings::DataExc> ExcludeListRules::ListFromRows(const std::vector<Row>& rows)
{
    std::vector<CVarcSettings::DataExc> list;
    for (const Row& row : rows)
    {
        const std::string name = TrimmedLeft(row.name);
        // A name of blanks is empty after trimming and drops its row; an empty replacement is
        // kept.
        if (!name.empty())
            list.push_back({name, TrimmedLeft(row.replacement)});
    }
    return list;
}

std::string ExcludeListRules::DuplicateMessage(const std::string& name)
{
    return Format("The name: %s  is already in the Exclude list", name.c_str());
}
