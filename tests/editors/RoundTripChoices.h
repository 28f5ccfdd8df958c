#pragma once

#include "RoundTripInstallation.h"

#include <random>
#include <string>
#include <vector>

// The choices of one seed: numbers, sides and the names a user drags or
// picks from the installation's trees.
class RoundTripChoices
{
public:
    RoundTripChoices(unsigned seed, const RoundTripInstallation& installation)
        : random_(seed), installation_(installation)
    {
    }

    // 0 to count - 1.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Coin() { return Below(2) == 1; }
    // A source (sources true) or destination name of the installation.
    const std::string& Name(bool sources)
    {
        const std::vector<std::string>& names = sources ? installation_.sourceNames : installation_.destinationNames;
        return names[static_cast<size_t>(Below(static_cast<int>(names.size())))];
    }
    // One to most names of one kind, as a drag of several carries them.
    std::vector<std::string> Names(bool sources, int most)
    {
        return Several(most, [&] { return Name(sources); });
    }
    // A name as Name gives it, but one in eight that of a device in no
    // group of the group table, which keys that carry groups keep or
    // refuse.
    const std::string& KeypadName(bool sources)
    {
        const std::vector<std::string>& outOfTable =
            sources ? installation_.sourceNamesOutOfTable : installation_.destinationNamesOutOfTable;
        if (outOfTable.empty() || Below(kOutOfTableOneIn) != 0)
            return Name(sources);
        return outOfTable[static_cast<size_t>(Below(static_cast<int>(outOfTable.size())))];
    }
    // One to most names as KeypadName gives them.
    std::vector<std::string> KeypadNames(bool sources, int most)
    {
        return Several(most, [&] { return KeypadName(sources); });
    }

private:
    static constexpr int kOutOfTableOneIn = 8;

    template <class Pick>
    std::vector<std::string> Several(int most, Pick pick)
    {
        std::vector<std::string> names(static_cast<size_t>(1 + Below(most)));
        for (std::string& name : names)
            name = pick();
        return names;
    }

    std::mt19937 random_;
    const RoundTripInstallation& installation_;
};
