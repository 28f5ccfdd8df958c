/*
 * Steps a block-and-offset position forward, carrying into the next block's start.
 */
#include "CDualLayerIndex.h"

int CDualLayerIndex::Next()
{
    if (inner_ + 1 < innerLimit_) {
        ++inner_;
        return 1;
    }
    if (outer_ + 1 < outerLimit_) {
        ++outer_;
        inner_ = 0;
        return 1;
    }
    return 0;
}
