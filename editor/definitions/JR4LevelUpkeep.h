#pragma once

#include <vector>

class CJR4Editor;

// Brings the controller model's per-level data in line after a level was
// added to or deleted from the level list: the custom status level slots
// and the tie-line pools' level masks. Level numbers are 1..16.
class JR4LevelUpkeep
{
public:
    // Source custom status: slots not in use lose their names, and exactly
    // the listed levels are in use.
    static void AfterLevelAdded(CJR4Editor& model, const std::vector<int>& levels);
    static void AfterLevelDeleted(CJR4Editor& model, const std::vector<int>& remainingLevels);
    static unsigned Mask(const std::vector<int>& levels);
};
