/*
 * Rewrites the level flags of custom status records, and the level masks of tie-line pools, from
 * the list of levels that exist after a change. Both entry points go through ForEachStatus, which
 * edits copies of the records and hands them back to their table. Level numbers start at 1, slots
 * and mask bits at 0.
 */
#include "JR4LevelUpkeep.h"

#include "CJR4Editor.h"

#include <functional>

namespace
{

void ForEachStatus(CJR4Editor& model, int kind, const std::function<void(CustomStatus&)>& change)
{
    CCustomStatusTable& table = model.CustomStatusTable(kind);
    // The loop runs over a copy because Add is called on the same table inside it.
    const std::vector<CustomStatus> records = table.Records();
    for (CustomStatus record : records)
    {
        if (record.index < 0)
            continue;
        change(record);
        table.Add(record);
    }
}

// Level 3 sets slot 2. The numbers are not checked here, so each must be at least 1 and fit the
// slots.
void MarkLevelsInUse(CustomStatus& record, const std::vector<int>& levels)
{
    record.slotFlags.fill(-1);
    for (int level : levels)
        record.slotFlags[static_cast<size_t>(level - 1)] = 1;
}

} // namespace

// Levels 1 and 3 give binary 101, which is 5; no levels give 0.
unsigned JR4LevelUpkeep::Mask(const std::vector<int>& levels)
{
    unsigned mask = 0;
    for (int level : levels)
        mask |= 1U << (level - 1);
    return mask;
}

void JR4LevelUpkeep::AfterLevelAdded(CJR4Editor& model, const std::vector<int>& levels)
{
    ForEachStatus(model, CJR4Editor::kCustomStatusSources,
                  [&levels](CustomStatus& record)
                  {
                      for (size_t slot = 0; slot < record.slotFlags.size(); ++slot)
                      {
                          // The names must go before MarkLevelsInUse overwrites the old flags; a
                          // slot that the new level takes over then starts without names.
                          if (record.slotFlags[slot] <= -1)
                          {
                              record.texts4[slot].clear();
                              record.texts8[slot].clear();
                          }
                      }
                      MarkLevelsInUse(record, levels);
                  });
}

void JR4LevelUpkeep::AfterLevelDeleted(CJR4Editor& model, const std::vector<int>& remainingLevels)
{
    const unsigned kept = Mask(remainingLevels);
    for (poolentry& pool : model.TiePools().pools)
    {
        if (pool.name.empty())
            continue;
        // With levels 1 and 3 left, a mask of 7 becomes 5.
        pool.fromLevels = static_cast<int>(static_cast<unsigned>(pool.fromLevels) & kept);
        pool.toLevels = static_cast<int>(static_cast<unsigned>(pool.toLevels) & kept);
    }
    ForEachStatus(model, CJR4Editor::kCustomStatusSources,
                  [&remainingLevels](CustomStatus& record) { MarkLevelsInUse(record, remainingLevels); });
    ForEachStatus(model, CJR4Editor::kCustomStatusDestinations,
                  [&remainingLevels](CustomStatus& record)
                  {
                      record.slotFlags.fill(-1);
                      // Destination slots are filled by the count of levels, not by their numbers:
                      // levels 1 and 4 flag slots 0 and 1.
                      const size_t inUse = std::min(remainingLevels.size(), record.slotFlags.size());
                      for (size_t slot = 0; slot < inUse; ++slot)
                          record.slotFlags[slot] = 1;
                  });
}
