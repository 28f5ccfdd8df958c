/*
 * Converts router and level records to text rows and back, and edits the level rows when a router
 * or level changes. The row builders list their cells in the order of the column enums, and the
 * readers fetch them by the same enums, so both must change together. Numbers travel as decimal
 * text, switches as "On" or "Off", and an absent disconnect input as an empty cell.
 */
#include "JR4ListRows.h"

#include "CJR4Editor.h"

#include <algorithm>
#include <sstream>

IndexedRows::Row JR4ListRows::RouterRow(const RouterConfigData& router)
{
    return {std::to_string(router.index),
            router.name,
            router.type,
            router.model,
            std::to_string(router.level),
            OnOff(router.simulate != 0),
            OnOff(router.refresh != 0)};
}

// Without a readable index the record is left untouched. A missing level reads as 0, and any
// switch text other than exactly "On" counts as off.
bool JR4ListRows::ReadRouterRow(const IndexedRows& rows, int row, RouterConfigData& router)
{
    int index = 0;
    if (!IndexedRows::ReadNumber(rows.Text(row, kRouterIndex), index))
        return false;
    router.index = index;
    router.name = rows.Text(row, kRouterName);
    router.type = rows.Text(row, kRouterType);
    router.model = rows.Text(row, kRouterModel);
    router.level = IndexedRows::NumberOr(rows.Text(row, kRouterLevel), 0);
    router.simulate = rows.Text(row, kRouterSimulate) == "On" ? 1 : 0;
    router.refresh = rows.Text(row, kRouterRefresh) == "On" ? 1 : 0;
    router.discInput = -1;
    return true;
}

IndexedRows::Row JR4ListRows::LevelRow(const LevelConfigData& level, const std::string& routerName)
{
    // Leading blanks of the follow list are cut; a list of blanks only becomes an empty cell.
    const size_t firstShown = level.follow.find_first_not_of(' ');
    return {std::to_string(level.number),
            level.name,
            level.type,
            "",
            routerName,
            firstShown == std::string::npos ? std::string() : level.follow.substr(firstShown),
            level.discInput == -1 ? std::string() : std::to_string(level.discInput)};
}

IndexedRows JR4ListRows::LevelRowsOf(const CJR4Editor& model)
{
    IndexedRows rows(kLevelColumns);
    LevelConfigData level;
    // GetLevel returning 0 ends the walk over the positions.
    for (int position = 0; model.GetLevel(position, level) != 0; ++position)
    {
        int routerIndex = 0;
        // The model's router field holds the router's index as text; it is turned into a name for
        // the list, or left empty when it is no number.
        const std::string routerName =
            IndexedRows::ReadNumber(level.router, routerIndex) ? model.GetRouterName(routerIndex) : std::string();
        // LevelRow leaves the cell empty only for exactly -1, so lower values are raised to it
        // first.
        level.discInput = std::max(level.discInput, -1);
        if (!rows.HasName(kLevelName, level.name))
            rows.Insert(rows.FindEndRow(), LevelRow(level, routerName));
    }
    return rows;
}

bool JR4ListRows::ReadLevelRow(const IndexedRows& rows, int row, LevelConfigData& level)
{
    int number = 0;
    if (!IndexedRows::ReadNumber(rows.Text(row, kLevelIndex), number))
        return false;
    level.number = number;
    level.name = rows.Text(row, kLevelName);
    level.type = rows.Text(row, kLevelType);
    // An empty cell leaves the caller's signal type as it was, so the record should hold a
    // meaningful value beforehand.
    IndexedRows::ReadNumber(rows.Text(row, kLevelSignalType), level.signalType);
    level.router = rows.Text(row, kLevelRouter);
    level.follow = rows.Text(row, kLevelFollow);
    level.discInput = IndexedRows::NumberOr(rows.Text(row, kLevelDiscInput), -1);
    return true;
}

std::vector<std::string> JR4ListRows::RouterNames(const IndexedRows& routers)
{
    std::vector<std::string> names;
    for (int row = 0; row < routers.Count(); ++row)
        names.push_back(routers.Text(row, kRouterName));
    return names;
}

std::vector<int> JR4ListRows::LevelNumbers(const IndexedRows& levels)
{
    std::vector<int> numbers;
    for (int row = 0; row < levels.Count(); ++row)
    {
        // An unreadable index becomes 0 and so fails the range test below. The numbers that remain
        // can serve JR4LevelUpkeep as slot and bit positions.
        const int number = IndexedRows::NumberOr(levels.Text(row, kLevelIndex), 0);
        if (number >= 1 && number <= CJR4Editor::kLevelSlots)
            numbers.push_back(number);
    }
    return numbers;
}

int JR4ListRows::MaxLevels(const IndexedRows& routers)
{
    // Starting at -1 makes an empty list give 0. Routers with levels 0 and 3 give 4; an unreadable
    // level counts as 0.
    int largest = -1;
    for (int row = 0; row < routers.Count(); ++row)
        largest = std::max(largest, IndexedRows::NumberOr(routers.Text(row, kRouterLevel), 0));
    return largest + 1;
}

void JR4ListRows::RemoveFollowedLevel(IndexedRows& levels, int deleted)
{
    for (int row = 0; row < levels.Count(); ++row)
    {
        const std::string follow = levels.Text(row, kLevelFollow);
        if (follow.empty())
            continue;
        std::istringstream pieces(follow);
        std::string piece;
        std::string kept;
        while (std::getline(pieces, piece, ','))
        {
            // Deleting 2 from "1,2,3" leaves "1,3". Pieces are compared as numbers but kept as
            // typed, so " 2" is dropped too, and the other level numbers do not shift.
            if (IndexedRows::NumberOr(piece, 0) == deleted)
                continue;
            kept += (kept.empty() ? "" : ",") + piece;
        }
        levels.SetText(row, kLevelFollow, kept);
    }
}

void JR4ListRows::RepairRouterNames(IndexedRows& levels, const std::vector<std::string>& routerNames,
                                    std::string& lastEditedRouter)
{
    for (int row = 0; row < levels.Count(); ++row)
    {
        const std::string router = levels.Text(row, kLevelRouter);
        // An empty router cell counts as unknown, so it is filled as well.
        const bool known =
            !router.empty() && std::find(routerNames.begin(), routerNames.end(), router) != routerNames.end();
        if (!known)
            levels.SetText(row, kLevelRouter, lastEditedRouter);
    }
    // Cleared only after the loop, because several levels may need the same name.
    lastEditedRouter.clear();
}
