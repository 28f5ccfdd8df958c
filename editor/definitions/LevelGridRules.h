#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class CJR4Editor;

// One row of a device's level grid.
struct LevelRow
{
    std::string level;
    std::string io; // input (source) or output (destination) number, or an entry
    std::string options;
    std::string attributes;
};

// The per-level results of a device page's save, by level number - 1.
struct LevelResults
{
    static constexpr int kLevels = 16;

    LevelResults() { Reset(); }
    void Reset();

    std::array<int, kLevels> values{};
    std::array<int, kLevels> pools{};
    std::array<int, kLevels> attributes{};
    std::array<int, kLevels> copySources{};
};

// The rules of the level grid of the router device page that need no
// window: row conversion, pools across levels and the level tools.
namespace LevelGridRules
{
// The level number (1..) of a level name in the model's level table; -1.
int LevelNumber(const CJR4Editor& model, const std::string& levelName);
std::string SignalType(const CJR4Editor& model, const std::string& levelName);

LevelResults ConvertLevelRows(const std::vector<LevelRow>& rows, bool sourcePage, const CJR4Editor& model);
// The level number each "Copy" level takes its cell from (the level of the
// grid row its entry names), by level number - 1; -1 where no level copies.
std::array<int, LevelResults::kLevels> CopiedLevels(const LevelResults& results, const std::vector<LevelRow>& rows,
                                                    const CJR4Editor& model);

// The pools whose level mask (their from-levels) covers the level, once
// each, in table order.
std::vector<std::string> PoolChoices(const CJR4Editor& model, int levelNumber);
// After an Options edit on a destination page: the previous pool leaves
// every row, the chosen one fills every row its level mask covers.
void ApplyPoolChoice(std::vector<LevelRow>& rows, int editedRow, const std::string& previous, const CJR4Editor& model);

// Auto Increment: the first text's number (0 when none) starts; each
// further row gets the next number. The first row is left as it is.
void AutoIncrement(std::vector<std::string>& texts);
// Auto Fill: every further row gets the first row's number.
void AutoFill(std::vector<std::string>& texts);
// Get Next Card: the start of the next block of 256; nothing when the
// result would reach the refused numbers.
std::optional<int> NextCard(int value);
// The values handed to the selected rows in order, starting again from the
// first value when there are more rows.
std::vector<std::string> CycleValues(int rowCount, const std::vector<int>& values);
// A typed Input/Output number that may be stored.
bool NumberAccepted(const std::string& text);
} // namespace LevelGridRules
