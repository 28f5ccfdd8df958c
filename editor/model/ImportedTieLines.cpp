/*
 * Checks the tie lines in the model against the port rules and clears those that cannot be used.
 * Each named line has its inputs tested first, then its outputs, level by level. The first refusal
 * found becomes the line's message, and the messages are returned in the order of the lines.
 */
#include "ImportedTieLines.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "JR4ListRows.h"
#include "TieLineList.h"
#include "TiePortUse.h"

#include <algorithm>

namespace
{

// The level of the slot (level number - 1) as the level list names it;
// empty when the list has none.
std::string LevelOfSlot(const IndexedRows& levels, int slot)
{
    // Slot 0 looks for level number 1. The fallback of -1 can match no slot, since slots start at
    // 0.
    for (int row = 0; row < levels.Count(); ++row)
        if (IndexedRows::NumberOr(levels.Text(row, JR4ListRows::kLevelIndex), -1) == slot + 1)
            return levels.Text(row, JR4ListRows::kLevelName);
    return {};
}

// Why one side of the tie line cannot be taken in; empty when it can.
std::string SideRefusal(const TiePortUse& use, const IndexedRows& levels,
                        const std::array<int, tieline::kLevelSlots>& ports, TiePortUse::Side side, int limit)
{
    std::vector<TiePortUse::LevelPort> own;
    // The list is complete before any port is tested, so that the sibling check can see later
    // slots too. Slots without a level stay in it, which keeps positions equal to slot numbers.
    for (int slot = 0; slot < tieline::kLevelSlots; ++slot)
        own.push_back({LevelOfSlot(levels, slot), std::to_string(ports[static_cast<size_t>(slot)])});
    for (int slot = 0; slot < tieline::kLevelSlots; ++slot)
    {
        const std::string& level = own[static_cast<size_t>(slot)].level;
        if (level.empty())
            continue;
        const std::string refusal = use.Refusal(ports[static_cast<size_t>(slot)], level, side, limit,
                                                [&](int port) { return use.SiblingRowHolds(own, slot, level, port); });
        if (!refusal.empty())
            return refusal;
    }
    return {};
}

} // namespace

std::vector<std::string> ImportedTieLines::DropUnusable(CJR4Editor& model)
{
    const IndexedRows levels = JR4ListRows::LevelRowsOf(model);
    const TieLineList noRows;
    // Tie lines count as holding their ports once they are taken in.
    std::vector<int> notTaken;
    for (const tieline& line : model.TieLines().lines)
        notTaken.push_back(line.index);
    const TiePortUse use(model, levels, noRows, notTaken);
    std::vector<std::string> dropped;
    for (tieline& line : model.TieLines().lines)
    {
        if (line.name.empty())
            continue;
        std::string refusal = SideRefusal(use, levels, line.srcInput, TiePortUse::kInputs, model.GetMxMaxInputs());
        if (refusal.empty())
            refusal = SideRefusal(use, levels, line.dstOutput, TiePortUse::kOutputs, model.GetMxMaxOutputs());
        if (refusal.empty())
        {
            // The search cannot fail, as every line put its own index in the list above and takes
            // out at most one entry.
            notTaken.erase(std::find(notTaken.begin(), notTaken.end(), line.index));
            continue;
        }
        // The line is reset in place rather than erased, so the loop over the lines stays valid;
        // the message takes its name beforehand.
        dropped.push_back(Format("Tieline %s was not imported: %s", line.name.c_str(), refusal.c_str()));
        line.Reset();
    }
    return dropped;
}
