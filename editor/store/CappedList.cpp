#include "CappedList.h"

#include "Format.h"

std::string CappedList::Inline(const std::vector<std::string>& names, std::size_t most)
{
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < most; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > most)
        list += Format(" and %zu more", names.size() - most);
    return list;
}

std::string CappedList::Lines(const std::vector<std::string>& names, std::size_t most)
{
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < most; ++i)
        list += (i == 0 ? "" : "\n") + names[i];
    if (names.size() > most)
        list += Format("\n... and %zu more.", names.size() - most);
    return list;
}
