/*
 * Copies selected tree items into the application's shared drag data, which holds both the full
 * lists and the last item. PrepareDrop serves a drag, while DoubleClickTexts and then
 * RecordDoubleClick serve a double-click.
 */
#include "CFunctionTreeDrag.h"

#include "CFunctionTreeBuilder.h"
#include "CVarcAppData.h"

bool CFunctionTreeDrag::PrepareDrop(const std::vector<FunctionTreeItem>& selected, bool qjTree, CVarcAppData& drag)
{
    drag.draggedTexts.clear();
    drag.draggedParentTexts.clear();
    // A drag from the function tree leaves the item data of an earlier QJ drag in place.
    if (qjTree)
    {
        drag.draggedItemData.clear();
    }
    for (const FunctionTreeItem& item : selected)
    {
        // Leaving here skips the drag kind and the pending mark below, so both keep their former
        // values.
        if (item.hasChildren)
        {
            return false;
        }
        drag.draggedTexts.push_back(item.text);
        if (qjTree)
        {
            drag.draggedItemData.push_back(item.data);
        }
        drag.lastDraggedText = item.text;
        drag.lastDraggedTextCopy = item.text;
        if (item.hasParent)
        {
            drag.lastDraggedParentText = item.parentText;
            drag.draggedParentTexts.push_back(item.parentText);
        }
    }
    drag.dragKind = CVarcAppData::kDragFunctions;
    drag.dropPending = 1;
    return true;
}

std::string CFunctionTreeDrag::FolderRefusal(const std::vector<FunctionTreeItem>& selected)
{
    for (const FunctionTreeItem& item : selected)
        if (item.hasChildren)
            return "\"" + item.text +
                   "\" cannot be put on a key: it is a folder of functions. Drag one of its "
                   "functions onto the key.";
    return std::string();
}

CFunctionTreeDrag::Assignment CFunctionTreeDrag::DoubleClickTexts(const FunctionTreeItem& item)
{
    const std::string parent = item.hasParent ? item.parentText : std::string();
    // "Sources" directly under "Button Functions" gives the pair "Sources", "Sources"; a deeper
    // item gives its own text and its parent's.
    return {item.text, parent == CFunctionTreeBuilder::kFunctionRoot ? item.text : parent};
}

void CFunctionTreeDrag::RecordDoubleClick(const Assignment& assignment, bool qjTree, CVarcAppData& drag)
{
    drag.lastDraggedText = assignment.text;
    drag.lastDraggedTextCopy = assignment.text;
    drag.lastDraggedParentText = assignment.parentText;
    if (qjTree)
    {
        drag.dragKind = CVarcAppData::kDragFunctions;
    }
}
