/*
 * Converts the rows of a device's level grid into per-level codes and carries out the grid's
 * editing tools, reading the model without changing it. ConvertLevelRows looks up each row's level
 * number by name and fills the slot number - 1 of four parallel arrays. CopiedLevels then needs
 * that result together with the same rows in the same order, because copy sources are kept as row
 * indexes. Pools are found by name in the model's tie pools, both for the conversion and for
 * spreading a choice over the rows.
 */
#include "LevelGridRules.h"

#include "DefinitionText.h"
#include "CJR4Editor.h"
#include "LevelCodes.h"

#include <algorithm>

namespace
{

using DefinitionText::Trimmed;

// The first level with exactly this name wins, and positions for which GetLevel reports failure
// are skipped.
std::optional<LevelConfigData> FindLevel(const CJR4Editor& model, const std::string& levelName)
{
    LevelConfigData level;
    for (int position = 0; position < model.GetLevelCount(); ++position)
        if (model.GetLevel(position, level) && level.name == levelName)
            return level;
    return std::nullopt;
}

const poolentry* FindPool(const CJR4Editor& model, const std::string& name)
{
    const auto& pools = model.TiePools().pools;
    const auto found = std::find_if(pools.begin(), pools.end(),
                                    [&name](const poolentry& pool) { return !pool.name.empty() && pool.name == name; });
    return found == pools.end() ? nullptr : &*found;
}

// Empty or unknown text gives -1, "Remove" gives -3, a copy text gives -5 where the caller allows
// it, and a pool name gives that pool's index. Only the name lookup trims the text, so "Remove"
// has to match exactly.
int PoolFromOptions(const std::string& options, bool allowCopy, const CJR4Editor& model)
{
    if (options.empty())
        return LevelCodes::kNone;
    if (options == LevelCodes::kRemoveText)
        return LevelCodes::kRemoveSource;
    if (allowCopy && options.find("Copy") != std::string::npos)
        return LevelCodes::kCopy;
    const poolentry* pool = FindPool(model, Trimmed(options, CConfNameFormatter::trimBoth));
    return pool == nullptr ? LevelCodes::kNone : pool->index;
}

// Level 1 is bit 0, so a mask of 5 covers levels 1 and 3. The range test must come before the
// shift, which is undefined for a negative count or one of 32 and more.
bool MaskHasLevel(int mask, int levelNumber)
{
    const int bit = levelNumber - 1;
    return bit >= 0 && bit < 32 && ((static_cast<unsigned>(mask) >> bit) & 1U) != 0;
}

int NumberOrZero(const std::string& text)
{
    return LevelCodes::IsNumber(text) ? std::stoi(text) : 0;
}

} // namespace

void LevelResults::Reset()
{
    values.fill(-1);
    pools.fill(-1);
    attributes.fill(-1);
    copySources.fill(-1);
}

int LevelGridRules::LevelNumber(const CJR4Editor& model, const std::string& levelName)
{
    const auto level = FindLevel(model, levelName);
    return level ? level->number : -1;
}

std::string LevelGridRules::SignalType(const CJR4Editor& model, const std::string& levelName)
{
    const auto level = FindLevel(model, levelName);
    return level ? level->type : std::string();
}

LevelResults LevelGridRules::ConvertLevelRows(const std::vector<LevelRow>& rows, bool sourcePage,
                                              const CJR4Editor& model)
{
    LevelResults results;
    // Carried from row to row, so rows after a copy entry store its row number as well.
    // CopiedLevels ignores it unless the slot's own value is -5.
    int lastCopySource = 0;
    for (const LevelRow& row : rows)
    {
        const int number = LevelNumber(model, row.level);
        // Unknown levels and numbers above 16 have no slot, so their rows are dropped. When two
        // rows name the same level, the later one overwrites the slot.
        if (number < 1 || number > LevelResults::kLevels)
            continue;
        int value = LevelCodes::kNone;
        int pool = LevelCodes::kNone;
        if (row.io == LevelCodes::kRemoveText)
            value = sourcePage ? LevelCodes::kRemoveSource : LevelCodes::kRemoveDest;
        else if (LevelCodes::IsCopyEntry(row.io))
        {
            value = LevelCodes::kCopy;
            lastCopySource = LevelCodes::CopySourceOf(row.io);
        }
        else if (LevelCodes::IsNumber(row.io))
        {
            value = std::stoi(row.io);
            // A destination can have a number and a pool at once, and this is the one case in
            // which the options may also say copy.
            if (!sourcePage)
                pool = PoolFromOptions(row.options, true, model);
        }
        else if (row.io.empty())
        {
            // Without a number, a source takes its value from the options, while a destination
            // keeps the value -1 and gets at most a pool.
            if (sourcePage)
                value = LevelCodes::SourceValueFromOption(row.options);
            else
                pool = PoolFromOptions(row.options, false, model);
        }
        const auto slot = static_cast<size_t>(number - 1);
        results.values[slot] = value;
        results.pools[slot] = pool;
        results.attributes[slot] = sourcePage ? LevelCodes::kNone : LevelCodes::AttributeCode(row.attributes);
        results.copySources[slot] = lastCopySource;
    }
    return results;
}

std::array<int, LevelResults::kLevels>
LevelGridRules::CopiedLevels(const LevelResults& results, const std::vector<LevelRow>& rows, const CJR4Editor& model)
{
    std::array<int, LevelResults::kLevels> copied{};
    copied.fill(-1);
    for (size_t slot = 0; slot < copied.size(); ++slot)
    {
        // "3-Copy Video" was stored as 3, so the level of rows[3] is looked up; the name inside
        // the entry plays no part.
        const int row = results.copySources[slot];
        if (results.values[slot] == LevelCodes::kCopy && row >= 0 && row < static_cast<int>(rows.size()))
            copied[slot] = LevelNumber(model, rows[static_cast<size_t>(row)].level);
    }
    return copied;
}

std::vector<std::string> LevelGridRules::PoolChoices(const CJR4Editor& model, int levelNumber)
{
    std::vector<std::string> names;
    for (const poolentry& pool : model.TiePools().pools)
        if (!pool.name.empty() && MaskHasLevel(pool.fromLevels, levelNumber) &&
            std::find(names.begin(), names.end(), pool.name) == names.end())
            names.push_back(pool.name);
    return names;
}

void LevelGridRules::ApplyPoolChoice(std::vector<LevelRow>& rows, int editedRow, const std::string& previous,
                                     const CJR4Editor& model)
{
    // Clearing comes before the lookup below: if the edited row still holds the previous text, it
    // is emptied too, no pool is found and no row is refilled.
    if (!previous.empty())
        for (LevelRow& row : rows)
            if (row.options == previous)
                row.options.clear();
    if (editedRow < 0 || editedRow >= static_cast<int>(rows.size()))
        return;
    const poolentry* pool = FindPool(model, rows[static_cast<size_t>(editedRow)].options);
    if (pool == nullptr)
        return;
    for (LevelRow& row : rows)
    {
        const int number = LevelNumber(model, row.level);
        // A row whose level is unknown is tested as if it were level 1.
        if (MaskHasLevel(pool->fromLevels, number < 1 ? 1 : number))
            row.options = pool->name;
    }
}

void LevelGridRules::AutoIncrement(std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    // A first text of "10" makes the next rows "11" and "12"; one that is not a number counts as
    // 0, so they get "1" and "2".
    int next = NumberOrZero(texts.front());
    for (size_t row = 1; row < texts.size(); ++row)
        texts[row] = std::to_string(++next);
}

void LevelGridRules::AutoFill(std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    // Going through the number normalizes the text: "007" fills the further rows with "7", while
    // the first row keeps its spelling.
    const std::string first = std::to_string(NumberOrZero(texts.front()));
    std::fill(texts.begin() + 1, texts.end(), first);
}

std::optional<int> LevelGridRules::NextCard(int value)
{
    // Adding 256 and clearing the low eight bits moves to the next block even from a block's
    // start: 5 gives 256 and 256 gives 512. From 3840 on the sum reaches 4096 and is refused.
    const int next = (value + 256) & ~0xFF;
    if (next >= LevelCodes::kFirstRefusedNumber)
        return std::nullopt;
    return next;
}

std::vector<std::string> LevelGridRules::CycleValues(int rowCount, const std::vector<int>& values)
{
    std::vector<std::string> texts;
    // An empty value list ends the loop at once, which also avoids a modulo by zero. Five rows
    // with the values 7 and 8 get 7, 8, 7, 8, 7.
    for (int row = 0; row < rowCount && !values.empty(); ++row)
        texts.push_back(std::to_string(values[static_cast<size_t>(row) % values.size()]));
    return texts;
}

bool LevelGridRules::NumberAccepted(const std::string& text)
{
    return !LevelCodes::IsNumber(text) || std::stoi(text) < LevelCodes::kFirstRefusedNumber;
}
