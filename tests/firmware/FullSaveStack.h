#pragma once

#include "panel.h"

#include <cstdint>
#include <vector>

// Fills the panel engine's save stack so that no menu or region can be
// pushed while it lives, and empties it again.
class FullSaveStack
{
public:
    FullSaveStack()
    {
        ACTIVE_MENU_CONTROLS record{};
        uint16_t id = PANEL_NONE;
        while (PANEL_SaveDataPush(&record, &id) == 0)
            ids_.push_back(id);
    }
    ~FullSaveStack()
    {
        ACTIVE_MENU_CONTROLS record{};
        for (uint16_t id : ids_)
            PANEL_SaveDataPop(&record, id);
    }
    FullSaveStack(const FullSaveStack&) = delete;
    FullSaveStack& operator=(const FullSaveStack&) = delete;

private:
    std::vector<uint16_t> ids_;
};
