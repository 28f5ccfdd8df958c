#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the destinations pane; its own class so that
// the pane owns an object of its own kind.
class CTCDest : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
