#include "CappedList.h"

#include "Format.h"

namespace
{

std::string FirstNames(const std::vector<std::string>& names, std::size_t most, const char* separator)
{
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < most; ++i)
        list += (i == 0 ? "" : separator) + names[i];
    return list;
}

} // namespace

std::string CappedList::Inline(const std::vector<std::string>& names, std::size_t most)
{
    const std::string list = FirstNames(names, most, ", ");
    return names.size() > most ? list + Format(" and %zu more", names.size() - most) : list;
}

std::string CappedList::Lines(const std::vector<std::string>& names, std::size_t most)
{
    const std::string list = FirstNames(names, most, "\n");
    return names.size() > most ? list + Format("\n... and %zu more.", names.size() - most) : list;
}
