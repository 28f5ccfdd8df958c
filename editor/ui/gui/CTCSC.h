#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the sources with check marks pane; its own class so that
// the pane owns an object of its own kind.
class CTCSC : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
