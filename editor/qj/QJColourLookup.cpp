/*
 * Translates between colour names, numbers and values by linear search, so the first definition
 * wins among duplicates and -1 means not found. Selections uses this to find the entry each picker
 * should select.
 */
#include "QJColourLookup.h"

#include <algorithm>

namespace
{

bool Matches(const QJColourLookup::PickerItem& item, int value)
{
    // -1 is tested by text, since as unsigned data it would read 0xFFFFFFFF.
    return value == -1 ? item.text == QJColourLookup::kDefaultName : item.data == static_cast<uint32_t>(value);
}

} // namespace

int QJColourLookup::FindColorIndex(const std::string& name) const
{
    for (const CFxnAccess::ColorDefinition& colour : colours_)
        if (colour.name == name)
            return colour.number;
    return -1;
}

int QJColourLookup::FindColorValue(const std::string& name) const
{
    for (const CFxnAccess::ColorDefinition& colour : colours_)
        if (colour.name == name)
            return static_cast<int>(colour.value);
    return -1;
}

int QJColourLookup::LookupColorValue(int index) const
{
    for (const CFxnAccess::ColorDefinition& colour : colours_)
        if (colour.number == index)
            return static_cast<int>(colour.value);
    return -1;
}

int QJColourLookup::FindColorIndexOfValue(int value) const
{
    for (const CFxnAccess::ColorDefinition& colour : colours_)
        if (static_cast<int>(colour.value) == value)
            return colour.number;
    return -1;
}

std::vector<int> QJColourLookup::Selections(const std::vector<Picker>& pickers, const std::vector<int>& indexes) const
{
    std::vector<int> values;
    // An index without a definition becomes -1 here and so selects the "<Default>" entry.
    for (const int index : indexes)
        values.push_back(LookupColorValue(index));
    std::vector<int> found(pickers.size(), -1);
    // The first picker's length bounds the walk for all: with 5 entries there, a match at position
    // 6 of another picker is not found and stays -1.
    const std::size_t walked = pickers.empty() ? 0 : pickers.front().size();
    for (std::size_t position = 0; position < walked; ++position)
    {
        for (std::size_t picker = 0; picker < pickers.size() && picker < values.size(); ++picker)
            if (found[picker] == -1 && position < pickers[picker].size() &&
                Matches(pickers[picker][position], values[picker]))
                found[picker] = static_cast<int>(position);
        // Stops once each picker has its first match; a picker without an index keeps -1 and lets
        // the walk run to its end.
        if (std::none_of(found.begin(), found.end(), [](int selected) { return selected == -1; }))
            break;
    }
    return found;
}
