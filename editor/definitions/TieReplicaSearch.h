#pragma once

#include "TiePortUse.h"

#include <string>
#include <vector>

// The "Find" search of the tie-line replication: for each copy, each "To"
// row and then each "From" row gets the first port that no device and no
// tie line uses and that this search has not handed out yet, and shows it.
class TieReplicaSearch
{
public:
    struct Found
    {
        std::vector<std::string> ports;
        std::vector<std::string> levels;
    };

    TieReplicaSearch(const TiePortUse& use, int inputLimit, int outputLimit);

    // The rows' port texts change to the last copy's ports. A row without a
    // free port gets an empty port for that copy, so that every copy finds
    // its ports at the same places of the lists.
    void Run(int count, std::vector<TiePortUse::LevelPort>& toRows, std::vector<TiePortUse::LevelPort>& fromRows);

    Found inputs;
    Found outputs;

private:
    bool InputChosen(const std::string& level, int port) const;
    bool OutputChosen(int port) const;

    const TiePortUse& use_;
    int inputLimit_;
    int outputLimit_;
};
