#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the active devices pane; its own class so that
// the pane owns an object of its own kind.
class CTCAD : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
