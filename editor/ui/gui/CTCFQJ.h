#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the QJ control functions pane; its own class so that
// the pane owns an object of its own kind.
class CTCFQJ : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
