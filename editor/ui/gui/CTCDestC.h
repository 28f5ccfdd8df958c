#pragma once

#include "CMultiTree.h"

// The multi-selection tree of the destinations with check marks pane; its own class so that
// the pane owns an object of its own kind.
class CTCDestC : public CMultiTree
{
public:
    using CMultiTree::CMultiTree;
};
