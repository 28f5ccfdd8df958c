/*
 * Puts dropped or picked devices on the keys and keeps the default destination in step. A drop
 * enters at the button release, PutDevice fills a key according to its function group, and
 * AfterDevicePut settles the default once a destination was placed. The key last filled is
 * remembered in currentKey, with a bit for its upper half.
 */
#include "CZeb1Editor.h"

#include "CJR4Editor.h"
#include "CVarcAppData.h"

namespace
{
bool IsSingleOrFree(int group)
{
    return group == CZebKeypadPanelEditor::kSourceGroup || group == CZebKeypadPanelEditor::kDestinationGroup ||
           group == -1;
}
} // namespace

void CZeb1Editor::OnPanelLButtonUp(unsigned, int x, int y)
{
    const CVarcAppData& drag = TheAppData();
    if (drag.dropPending != 0)
    {
        DropOnPanel(drag, x, y);
    }
}

void CZeb1Editor::AfterDevicePut(int, bool destinations, int key)
{
    if (destinations)
    {
        SettleDefaultAfterDrop(key);
    }
}

// Compares the key with the first key of the drop, so that a run carries on only over keys of the
// same kind: keypad, matching pair, or single and free. For any other mix it returns false and
// changes nothing.
bool CZeb1Editor::PutDevice(int index, int first, bool upper, bool destinations, int key)
{
    const int group = keyList.GetFunctionGroup(index);
    const int firstGroup = keyList.GetFunctionGroup(first);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    if (group == kKeypadGroup && firstGroup == kKeypadGroup)
    {
        PutKeypadGroup(index, destinations, key, false);
        currentKey = index;
    }
    else if (group == pairGroup && firstGroup == pairGroup)
    {
        currentKey = index | (upper ? kUpperBit : 0);
        keyList.SetFunctionNumber(index, index);
        (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        // The default's second assignment follows each lower-half drop, whereas its first is kept
        // while it is still on the panel.
        if (destinations && !upper)
        {
            defaultDestination.assignment2 = key;
        }
    }
    else if (IsSingleOrFree(group) && IsSingleOrFree(firstGroup))
    {
        // A single key has no lower half, so it is marked as upper whatever half was hit.
        currentKey = index | kUpperBit;
        keyList.SetFunctionNumber(index, index);
        keyList.SetFunctionGroup(index, destinations ? kDestinationGroup : kSourceGroup);
        keyList.SetAssignment1(index, key);
    }
    else
    {
        return false;
    }
    return true;
}

void CZeb1Editor::SettleDefaultAfterDrop(int key)
{
    // A default that no key carries any more is dropped, and the new key takes its place. With
    // default 7 and a drop of 12, the default stays 7 while 7 is on the panel and otherwise
    // becomes 12.
    if (!IsDestinationOnPanel(defaultDestination.assignment1))
    {
        defaultDestination.assignment1 = -1;
    }
    if (defaultDestination.assignment1 == -1)
    {
        defaultDestination.assignment1 = key;
    }
    ShowDefaultDestination();
}

void CZeb1Editor::AssignSource(const std::string& name)
{
    PickDevice(false, name);
}

void CZeb1Editor::AssignDestination(const std::string& name)
{
    PickDevice(true, name);
}

void CZeb1Editor::AssignFunction(const std::string& name, const std::string&)
{
    AssignFunctionAfterCurrentKey(name);
}

void CZeb1Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    ClearKeyPartAt(x, y);
}

void CZeb1Editor::OnPanelMouseMove(unsigned, int x, int y)
{
    hoverIndex = KeyIn(x, y, 0, KeyCount());
}
