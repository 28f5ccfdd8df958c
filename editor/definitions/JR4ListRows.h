#pragma once

#include "IndexedRows.h"
#include "LevelConfigData.h"
#include "RouterConfigData.h"

#include <string>
#include <vector>

class CJR4Editor;

// The rows of the controller dialog's router and level lists: their
// columns, how model records become rows and rows records again, and the
// upkeep that keeps the levels in step with the routers.
class JR4ListRows
{
public:
    enum RouterColumn
    {
        kRouterIndex,
        kRouterName,
        kRouterType,
        kRouterModel,
        kRouterLevel,
        kRouterSimulate,
        kRouterRefresh,
        kRouterColumns
    };
    enum LevelColumn
    {
        kLevelIndex,
        kLevelName,
        kLevelType,
        kLevelSignalType,
        kLevelRouter,
        kLevelFollow,
        kLevelDiscInput,
        kLevelColumns
    };

    static IndexedRows::Row RouterRow(const RouterConfigData& router);
    // False when the index column is not a number. The two disconnect
    // values have no column and read as -1.
    static bool ReadRouterRow(const IndexedRows& rows, int row, RouterConfigData& router);
    // The model's levels as the controller dialog lists them: each name
    // once, with its router's name.
    static IndexedRows LevelRowsOf(const CJR4Editor& model);
    // routerName goes into the record's router field.
    static IndexedRows::Row LevelRow(const LevelConfigData& level, const std::string& routerName);
    // The router field receives the router column's name. The signal type
    // is only written when its (never filled) column is a number.
    static bool ReadLevelRow(const IndexedRows& rows, int row, LevelConfigData& level);

    static std::vector<std::string> RouterNames(const IndexedRows& routers);
    // Numbers of the level rows within 1..16, in row order.
    static std::vector<int> LevelNumbers(const IndexedRows& levels);
    // The largest router level plus one; 0 without routers.
    static int MaxLevels(const IndexedRows& routers);
    // Drops the deleted level from every follow list.
    static void RemoveFollowedLevel(IndexedRows& levels, int deleted);
    // Levels naming no current router take the last edited router name
    // (or none); the name is used up.
    static void RepairRouterNames(IndexedRows& levels, const std::vector<std::string>& routerNames,
                                  std::string& lastEditedRouter);
    static std::string OnOff(bool on) { return on ? "On" : "Off"; }
};
