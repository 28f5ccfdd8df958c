#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the sources pane; its own class so that
// the pane owns an object of its own kind.
class CTCS : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
