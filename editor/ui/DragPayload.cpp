/*
 * Fills the shared drag state in three steps: clear the lists, append the names, then deliver by
 * setting the kind and the pending flag. Callers that append by themselves should keep this order,
 * because a payload that isn't delivered leaves the earlier kind and flag in place.
 */
#include "DragPayload.h"

#include "CVarcAppData.h"

void DragPayload::Clear(CVarcAppData& drag)
{
    drag.draggedTexts.clear();
    drag.draggedParentTexts.clear();
}

void DragPayload::ClearWithLastName(CVarcAppData& drag)
{
    Clear(drag);
    drag.lastDraggedText.clear();
}

void DragPayload::AppendName(CVarcAppData& drag, const std::string& name)
{
    drag.draggedTexts.push_back(name);
    drag.lastDraggedText = name;
}

void DragPayload::AppendNameWithParent(CVarcAppData& drag, const std::string& name, const std::string& parent)
{
    AppendName(drag, name);
    // Parents pair with names by position, so don't mix this with plain AppendName in one payload.
    drag.draggedParentTexts.push_back(parent);
    drag.lastDraggedParentText = parent;
}

void DragPayload::Deliver(CVarcAppData& drag, int kind)
{
    drag.dragKind = kind;
    drag.dropPending = 1;
}

bool DragPayload::FillFromDevices(const std::vector<FunctionTreeItem>& selected, int kind, CVarcAppData& drag)
{
    Clear(drag);
    for (const FunctionTreeItem& item : selected)
    {
        if (item.hasChildren)
            return false;
        AppendName(drag, item.text);
    }
    // An empty selection is delivered as well, unlike in FillFromChecked.
    Deliver(drag, kind);
    return true;
}

void DragPayload::FillFromChecked(const std::vector<std::string>& checkedNames, int kind, CVarcAppData& drag)
{
    Clear(drag);
    for (const std::string& name : checkedNames)
        AppendName(drag, name);
    if (!checkedNames.empty())
        Deliver(drag, kind);
}
