#pragma once

#include "FunctionTreeItem.h"

#include <string>
#include <vector>

class CVarcAppData;

// How the function trees fill the application's drag list for a drop on
// the working view, and what a double-click assigns.
class CFunctionTreeDrag
{
public:
    // The selected items in tree order. False as soon as one has children
    // (what was added before it stays); with no item it succeeds with
    // empty lists. The QJ tree also carries the items' data.
    static bool PrepareDrop(const std::vector<FunctionTreeItem>& selected, bool qjTree, CVarcAppData& drag);
    // Why a drop of the selection puts nothing on a key: the first folder
    // among the items; empty when there is none.
    static std::string FolderRefusal(const std::vector<FunctionTreeItem>& selected);

    struct Assignment
    {
        std::string text;
        std::string parentText;
    };
    // The texts a double-click assigns; a childless group right under the
    // function tree's root stands for itself.
    static Assignment DoubleClickTexts(const FunctionTreeItem& item);
    // Records a double-clicked item as the last dragged one.
    static void RecordDoubleClick(const Assignment& assignment, bool qjTree, CVarcAppData& drag);
};
