#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the data-store devices pane; its own class so that
// the pane owns an object of its own kind.
class CTCD : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
