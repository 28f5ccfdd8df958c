#pragma once

#include "GridNotify.h"

#include <cstdint>

// The window that owns a grid: every notification is delivered here at
// once and its answer goes back to the grid (a negative answer vetoes).
class IGridOwner
{
public:
    virtual ~IGridOwner() = default;
    virtual std::intptr_t OnGridNotify(int controlId, const GridNotify& notify) = 0;
};
