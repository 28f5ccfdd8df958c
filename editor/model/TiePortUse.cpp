/*
 * Decides whether a physical port of a level is taken, so that FirstFree can offer a port and
 * Refusal can explain why one is turned down. Both ask UsedByDevice for the stored sources or
 * destinations and UsedByTieLines for the rows of the list and the stored tie lines. Levels on the
 * same router share its ports, so a port held on one of them counts as held on the others; Related
 * and LevelBelongsTo apply that rule.
 */
#include "TiePortUse.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "TieLineList.h"

#include <algorithm>

TiePortUse::TiePortUse(const CJR4Editor& model, const IndexedRows& levels, const TieLineList& list,
                       const std::vector<int>& excluded)
    : model_(model), levels_(levels), list_(list), excluded_(excluded)
{
}

int TiePortUse::LevelRow(const std::string& level) const
{
    for (int row = 0; row < levels_.Count(); ++row)
        if (levels_.Text(row, JR4ListRows::kLevelName) == level)
            return row;
    return -1;
}

int TiePortUse::LevelNumber(const std::string& level) const
{
    return IndexedRows::NumberOr(levels_.Text(LevelRow(level), JR4ListRows::kLevelIndex), -1);
}

int TiePortUse::RouterOf(const std::string& level) const
{
    const int row = LevelRow(level);
    return row < 0 ? -1 : model_.FindRouterByName(levels_.Text(row, JR4ListRows::kLevelRouter));
}

bool TiePortUse::Related(const std::string& level, const std::string& other) const
{
    if (level == other)
        return true;
    // Two levels without a router both give -1, and the test for at least 0 keeps them from
    // counting as related.
    const int router = RouterOf(level);
    return router >= 0 && router == RouterOf(other);
}

bool TiePortUse::LevelBelongsTo(int number, const std::string& router, int levelNumber, int routerIndex) const
{
    return number == levelNumber || (routerIndex >= 0 && IndexedRows::NumberOr(router, -1) == routerIndex);
}

bool TiePortUse::UsedByDevice(int port, const std::string& level, Side side) const
{
    const int levelNumber = LevelNumber(level);
    const int routerIndex = RouterOf(level);
    const CSrcDestDeviceList& devices = side == kInputs ? model_.Sources() : model_.Destinations();
    LevelConfigData record;
    for (int position = 0; model_.GetLevel(position, record) != 0; ++position)
    {
        // Level numbers start at 1 and the device's level array at 0, so level 3 is read at 2.
        const int slot = record.number - 1;
        if (slot < 0 || slot >= CSrcDestDeviceDef::kLevelCount ||
            !LevelBelongsTo(record.number, record.router, levelNumber, routerIndex))
            continue;
        // -1 both starts the walk over the keys and ends it.
        for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
            if (devices.GetDeviceByKey(key)->levels[static_cast<size_t>(slot)] == port)
                return true;
    }
    return false;
}

bool TiePortUse::ListRowsHold(int column, int port, Side side) const
{
    // Inputs stand in the second row of each tie line, so they are sought in rows 1, 3, 5 and
    // outputs in 0, 2, 4. Row 5 belongs to first row 4 and is passed over when ignoredRow_ is 4.
    for (int row = side == kInputs ? 1 : 0; row < list_.RowCount(); row += 2)
        if (TieLineList::FirstRowOf(row) != ignoredRow_ && TieLineList::PortOf(list_.Text(row, column)) == port)
            return true;
    return false;
}

bool TiePortUse::StoredTieLinesHold(int slot, int port, Side side) const
{
    const CTieLineDef& table = model_.TieLines();
    const int kind = side == kInputs ? CTieLineDef::kSourceInput : CTieLineDef::kDestinationOutput;
    for (int position = 0; position < static_cast<int>(table.lines.size()); ++position)
    {
        const int number = table.lines[static_cast<size_t>(position)].index;
        // An empty number cell reads as 0, so number 0 must not be looked up. A listed tie line is
        // left to ListRowsHold, since its ports in the list may differ from the stored ones.
        const bool listed = number > 0 && list_.ShowsNumber(number);
        if (!listed && std::find(excluded_.begin(), excluded_.end(), number) == excluded_.end() &&
            table.GetLevel(kind, slot, position) == port)
            return true;
    }
    return false;
}

bool TiePortUse::UsedByTieLines(int port, const std::string& level, Side side) const
{
    for (int column = TieLineList::kFirstLevel; column < list_.ColumnCount(); ++column)
        if (Related(level, list_.titles[static_cast<size_t>(column)]) && ListRowsHold(column, port, side))
            return true;
    // Stored tie lines of other pools may use levels the list has no column
    // for.
    for (int row = 0; row < levels_.Count(); ++row)
    {
        const std::string other = levels_.Text(row, JR4ListRows::kLevelName);
        if (Related(level, other) && StoredTieLinesHold(LevelNumber(other) - 1, port, side))
            return true;
    }
    return false;
}

int TiePortUse::FirstFree(const std::string& level, Side side, int limit,
                          const std::function<bool(int)>& alsoUsed) const
{
    // alsoUsed may be empty, and calling an empty function would throw. With a limit of 0 the loop
    // does not run and the answer is -1.
    for (int port = 0; port < limit; ++port)
        if (!UsedByDevice(port, level, side) && !UsedByTieLines(port, level, side) && !(alsoUsed && alsoUsed(port)))
            return port;
    return -1;
}

std::string TiePortUse::Refusal(int port, const std::string& level, Side side, int limit,
                                const std::function<bool(int)>& alsoUsed) const
{
    const char* kind = side == kInputs ? "input" : "output";
    // A negative port counts as no port and is not refused.
    if (port < 0)
        return {};
    // A limit of 0 or less turns the range test off; with a limit of 16, port 16 is refused with
    // the range 0 to 15.
    if (limit > 0 && port >= limit)
        return Format("The physical %s: %d is outside the router's %ss 0 to %d in level: %s.", kind, port, kind,
                      limit - 1, level.c_str());
    if (UsedByDevice(port, level, side))
        return Format("The physical %s: %d already exists in level: %s.", kind, port, level.c_str());
    if (UsedByTieLines(port, level, side) || (alsoUsed && alsoUsed(port)))
        return Format("The physical %s: %d already exists in tielines in level: %s.", kind, port, level.c_str());
    return {};
}

bool TiePortUse::SiblingRowHolds(const std::vector<LevelPort>& rows, int row, const std::string& level, int port) const
{
    const int router = RouterOf(level);
    for (int other = 0; other < static_cast<int>(rows.size()); ++other)
    {
        const LevelPort& entry = rows[static_cast<size_t>(other)];
        // Rows of the same level are passed over; only another level on the same router can clash.
        // A port text without a number reads as -1 and matches no port from 0 up.
        if (other != row && entry.level != level && router >= 0 && RouterOf(entry.level) == router &&
            IndexedRows::NumberOr(entry.port, -1) == port)
            return true;
    }
    return false;
}
