/*
 * Hands out free ports for a number of tie-line copies and records them in two result lists, one
 * for inputs and one for outputs. The lists are also the search's memory: while Run looks for a
 * port, InputChosen and OutputChosen reject what earlier rows and copies already received. Each
 * port must therefore be appended before the next row is searched.
 */
#include "TieReplicaSearch.h"

#include <algorithm>

// The port usage is held by reference, so it must outlive this object.
TieReplicaSearch::TieReplicaSearch(const TiePortUse& use, int inputLimit, int outputLimit)
    : use_(use), inputLimit_(inputLimit), outputLimit_(outputLimit)
{
}

// Inputs may repeat across routers; an input is taken for the levels
// related to the one it was found for.
bool TieReplicaSearch::InputChosen(const std::string& level, int port) const
{
    // Ports are compared as text. The empty text stored for a row without a free port never equals
    // a number, so such a row blocks nothing.
    const std::string text = std::to_string(port);
    for (size_t found = 0; found < inputs.ports.size(); ++found)
        if (inputs.ports[found] == text && use_.Related(level, inputs.levels[found]))
            return true;
    return false;
}

// An output is handed out once, whatever its level.
bool TieReplicaSearch::OutputChosen(int port) const
{
    return std::find(outputs.ports.begin(), outputs.ports.end(), std::to_string(port)) != outputs.ports.end();
}

void TieReplicaSearch::Run(int count, std::vector<TiePortUse::LevelPort>& toRows,
                           std::vector<TiePortUse::LevelPort>& fromRows)
{
    // A second run starts afresh and does not avoid the ports of the first.
    inputs = {};
    outputs = {};
    for (int copy = 1; copy <= count; ++copy)
    {
        for (int row = 0; row < static_cast<int>(toRows.size()); ++row)
        {
            TiePortUse::LevelPort& entry = toRows[static_cast<size_t>(row)];
            // The callback names the candidates to pass over, and a negative result means no port
            // is left.
            const int port = use_.FirstFree(entry.level, TiePortUse::kInputs, inputLimit_,
                                            [&](int candidate) {
                                                return use_.SiblingRowHolds(toRows, row, entry.level, candidate) ||
                                                       InputChosen(entry.level, candidate);
                                            });
            entry.port = port < 0 ? std::string() : std::to_string(port);
            // Ports and levels grow together, one entry per row and copy. With 2 rows, the second
            // row of copy 3 is at index 2 * 2 + 1 = 5.
            inputs.ports.push_back(entry.port);
            inputs.levels.push_back(entry.level);
        }
        for (int row = 0; row < static_cast<int>(fromRows.size()); ++row)
        {
            TiePortUse::LevelPort& entry = fromRows[static_cast<size_t>(row)];
            const int port = use_.FirstFree(entry.level, TiePortUse::kOutputs, outputLimit_,
                                            [&](int candidate) {
                                                return use_.SiblingRowHolds(fromRows, row, entry.level, candidate) ||
                                                       OutputChosen(candidate);
                                            });
            entry.port = port < 0 ? std::string() : std::to_string(port);
            outputs.ports.push_back(entry.port);
            outputs.levels.push_back(entry.level);
        }
    }
}
