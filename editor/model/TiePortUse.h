#pragma once

#include <functional>
#include <string>
#include <vector>

class CJR4Editor;
class IndexedRows;
class TieLineList;

// Whether a physical input or output of a level is taken, by a source or
// destination device or by a tie line. Levels are named; a level is related
// to another when it is the same level or both belong to one router (the
// level list names each level's router).
class TiePortUse
{
public:
    enum Side
    {
        kInputs,
        kOutputs
    };

    // A row of a dialog's level list: the level's name and its port text.
    struct LevelPort
    {
        std::string level;
        std::string port;
    };

    // excluded: numbers of tie lines whose stored ports no longer count.
    TiePortUse(const CJR4Editor& model, const IndexedRows& levels, const TieLineList& list,
               const std::vector<int>& excluded);

    // Level number of the level list row of that name; -1 when none.
    int LevelNumber(const std::string& level) const;
    // Index of the level's router; -1 without one.
    int RouterOf(const std::string& level) const;
    bool Related(const std::string& level, const std::string& other) const;

    // A device of the side's list has the port on the level or on a level
    // of the model's level table that belongs to the same router.
    bool UsedByDevice(int port, const std::string& level, Side side) const;
    // A row of the list or a stored tie line (not excluded) has the port in
    // a column of a related level.
    bool UsedByTieLines(int port, const std::string& level, Side side) const;
    // The first port from 0 below the limit that neither devices nor tie
    // lines use and that alsoUsed does not name; -1 when none is free.
    int FirstFree(const std::string& level, Side side, int limit,
                  const std::function<bool(int)>& alsoUsed = nullptr) const;

    // A row of the rows other than the given one, for a different level of
    // the same router, shows the port.
    bool SiblingRowHolds(const std::vector<LevelPort>& rows, int row, const std::string& level, int port) const;

private:
    int LevelRow(const std::string& level) const;
    bool LevelBelongsTo(int number, const std::string& router, int levelNumber, int routerIndex) const;
    bool ListRowsHold(int column, int port, Side side) const;
    bool StoredTieLinesHold(int slot, int port, Side side) const;

    const CJR4Editor& model_;
    const IndexedRows& levels_;
    const TieLineList& list_;
    const std::vector<int>& excluded_;
};
