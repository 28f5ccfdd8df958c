#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the button functions pane; its own class so that
// the pane owns an object of its own kind.
class CTCF : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
