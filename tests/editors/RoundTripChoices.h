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
        std::vector<std::string> names(static_cast<size_t>(1 + Below(most)));
        for (std::string& name : names)
            name = Name(sources);
        return names;
    }

private:
    std::mt19937 random_;
    const RoundTripInstallation& installation_;
};
