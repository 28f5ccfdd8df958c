/*
 * Cuts a name list to its first entries, joins them, and appends the number left out when the list
 * is longer than the cap.
 */
#include "CappedList.h"

#include "Format.h"
#include "Joined.h"

#include <algorithm>

namespace
{

std::string FirstNames(const std::vector<std::string>& names, std::size_t most, const char* separator)
{
    // The cap is clamped to the list's size, so the end iterator cannot pass names.end().
    const auto end = names.begin() + static_cast<std::ptrdiff_t>(std::min(most, names.size()));
    return Joined(std::vector<std::string>(names.begin(), end), separator);
}

} // namespace

std::string CappedList::Inline(const std::vector<std::string>& names, std::size_t most)
{
    const std::string list = FirstNames(names, most, ", ");
    return names.size() > most ? list + Format(" and %zu more", names.size() - most) : list;
}

std::string CappedList::Lines(const std::vector<std::string>& names, std::size_t most, const std::string& kind)
{
    const std::string list = FirstNames(names, most, "\n");
    // The space belongs to the kind, so an empty kind gives "more." without a gap.
    const std::string more = kind.empty() ? std::string() : " " + kind;
    return names.size() > most ? list + Format("\n... and %zu more%s.", names.size() - most, more.c_str()) : list;
}
