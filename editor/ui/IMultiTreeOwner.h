#pragma once

#include "TreeNotify.h"

// The window that owns a multi-selection tree: every notification is
// delivered here at once; a nonzero answer to TVN_SELCHANGING vetoes.
class IMultiTreeOwner
{
public:
    virtual ~IMultiTreeOwner() = default;
    virtual long OnTreeNotify(TreeNotify& notify) = 0;
};
