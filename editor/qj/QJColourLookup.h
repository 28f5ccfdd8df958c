#pragma once

#include "CFxnAccess.h"

#include <cstdint>
#include <string>
#include <vector>

// Look-ups over the QJ colour definitions (name, colour index, RGB value)
// for the colour pickers of the attribute sheet and the panel dialog, whose
// items carry the colours' RGB values.
class QJColourLookup
{
public:
    static constexpr const char* kDefaultName = "<Default>";

    struct PickerItem
    {
        std::string text;
        uint32_t data;
    };
    using Picker = std::vector<PickerItem>;

    explicit QJColourLookup(const std::vector<CFxnAccess::ColorDefinition>& colours) : colours_(colours) {}

    // The first definition with exactly that name: its colour index, its
    // RGB value; -1 when there is none.
    int FindColorIndex(const std::string& name) const;
    int FindColorValue(const std::string& name) const;
    // The RGB value of a colour index, -1 when no definition has it.
    int LookupColorValue(int index) const;
    // The colour index of the first definition of that RGB value, -1 when
    // none has it.
    int FindColorIndexOfValue(int value) const;
    // The item each picker selects for its colour index: the first whose
    // data is the index's RGB value, or, when the index has none, the first
    // "<Default>". The first picker's items are walked and the others'
    // items at the same positions; -1 where nothing was found.
    std::vector<int> Selections(const std::vector<Picker>& pickers, const std::vector<int>& indexes) const;

private:
    const std::vector<CFxnAccess::ColorDefinition>& colours_;
};
