/*
 * Holds the slot number of each logical level next to the text its row first showed. The dialog
 * works with names alone: Choices supplies them, FindDuplicate checks the chosen ones, and Apply
 * turns changed ones back into slots. Apply does not look for duplicates itself, so that check
 * belongs before it.
 */
#include "LevelAssignment.h"

#include "Format.h"

namespace
{
constexpr const char* kErrorStart = "Error: {";
constexpr const char* kErrorEnd = "} is used more than once";
} // namespace

LevelAssignment::LevelAssignment(const Names& physicalNames, int rows, const Map& assignment)
    : names_(physicalNames), rows_(rows), assignment_(assignment)
{
    for (int row = 0; row < rows_; ++row)
    {
        // A slot outside 0..15 shows as empty, but its number stays in the assignment.
        const int slot = assignment_[static_cast<size_t>(row)];
        shown_[static_cast<size_t>(row)] = slot >= 0 && slot < kLevels ? names_[static_cast<size_t>(slot)] : "";
    }
}

std::vector<std::string> LevelAssignment::Choices() const
{
    std::vector<std::string> choices{""};
    for (int slot = 0; slot < rows_; ++slot)
        if (!names_[static_cast<size_t>(slot)].empty())
            choices.push_back(names_[static_cast<size_t>(slot)]);
    return choices;
}

LevelAssignment::Names LevelAssignment::SetDefaults()
{
    for (int row = 0; row < rows_; ++row)
    {
        assignment_[static_cast<size_t>(row)] = row;
        // The shown texts change along with the slots, so a later Apply with these texts leaves
        // the defaults alone, even for unnamed levels.
        shown_[static_cast<size_t>(row)] = names_[static_cast<size_t>(row)];
    }
    return shown_;
}

std::string LevelAssignment::FindDuplicate(const Names& chosen) const
{
    for (int row = 0; row < rows_; ++row)
    {
        const std::string& name = chosen[static_cast<size_t>(row)];
        // Several rows may be left without a level, so empty choices never clash.
        if (name.empty())
            continue;
        for (int later = row + 1; later < rows_; ++later)
            if (chosen[static_cast<size_t>(later)] == name)
                return name;
    }
    return {};
}

std::string LevelAssignment::ErrorLine(const std::string& name)
{
    return kErrorStart + name + kErrorEnd;
}

std::string LevelAssignment::NameInErrorLine(const std::string& line)
{
    // "Error: {A} is used more than once" gives "A". The text from the first closing brace on must
    // match the fixed ending, so a name containing that brace gives an empty result.
    const std::string start = kErrorStart;
    const size_t close = line.find('}', start.size());
    if (line.compare(0, start.size(), start) != 0 || close == std::string::npos || close == start.size() ||
        line.substr(close) != std::string(kErrorEnd))
        return {};
    return line.substr(start.size(), close - start.size());
}

void LevelAssignment::Apply(const Names& chosen)
{
    for (int row = 0; row < rows_; ++row)
    {
        const std::string& name = chosen[static_cast<size_t>(row)];
        // An untouched row keeps its slot; looking its text up again could lose a slot that has no
        // name or pick another of the same name.
        if (name == shown_[static_cast<size_t>(row)])
            continue;
        int slot = -1;
        for (int candidate = 0; candidate < kLevels; ++candidate)
            if (!name.empty() && names_[static_cast<size_t>(candidate)] == name)
                slot = candidate;
        assignment_[static_cast<size_t>(row)] = slot;
    }
}
