/*
 * Packs names end to end in one buffer and cuts each out between two recorded ends: after AB and
 * CDE the ends are 2 and 5, so index 1 is the three characters from offset 2.
 */
#include "ListedNames.h"

ListedNames ListedNames::Of(const std::vector<std::string>& names)
{
    ListedNames listed;
    for (const std::string& name : names)
        listed.Add(name);
    return listed;
}

void ListedNames::Clear()
{
    // The buffer keeps its size for the next fill, which overwrites what earlier views point at.
    used_ = 0;
    ends_.clear();
}

std::string_view ListedNames::operator[](std::size_t index) const
{
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(begin, ends_[index] - begin);
}

bool ListedNames::Contains(std::string_view name) const
{
    for (std::size_t index = 0; index < Size(); ++index)
    {
        if ((*this)[index] == name)
            return true;
    }
    return false;
}
