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

    // The rows of the tie line from that first row are the ones being
    // changed: their ports do not count; -1 counts every row.
    void IgnoreTieLine(int firstRow) { ignoredRow_ = firstRow; }

    // Level number of the level list row of that name; -1 when none.
    int LevelNumber(const std::string& level) const;
    // Index of the level's router; -1 without one.
    int RouterOf(const std::string& level) const;
    bool Related(const std::string& level, const std::string& other) const;

    // A device of the side's list has the port on the level or on a level
    // of the model's level table that belongs to the same router.
    bool UsedByDevice(int port, const std::string& level, Side side) const;
    // A row of the list has the port in a column of a related level, or a
    // stored tie line (not excluded) has it on a related level of the level
    // list. A stored tie line that the list shows counts with the ports its
    // rows show.
    bool UsedByTieLines(int port, const std::string& level, Side side) const;
    // Why the port cannot be given to a tie line on the level: outside the
    // router's ports 0 to limit - 1 (a limit of 0 or less is not known and
    // bounds nothing), used by a device, or used by a tie line (alsoUsed
    // adds ports of tie-line rows that the list does not hold yet). Empty
    // when the port is free; a negative port is no port and always free.
    std::string Refusal(int port, const std::string& level, Side side, int limit,
                        const std::function<bool(int)>& alsoUsed = nullptr) const;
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
    int ignoredRow_ = -1;
};
