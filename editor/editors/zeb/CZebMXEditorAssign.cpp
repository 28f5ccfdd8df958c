/*
 * Turns mouse and tree input on the ZEB-MX face into key assignments, mostly through the steps the
 * keypad panels share, and tracks the key under the pointer. Drops, right clicks and picks that go
 * to the keys end by settling the default destination and then repainting, in that order, so that
 * the face shows the settled one. The drop loop calls BeforeDeviceDrop once, then PutDevice and
 * AfterDevicePut for each device it places.
 */
#include "CZebMXEditor.h"

#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "IEditorHost.h"

namespace
{
bool Holds(const ButtonRect& rect, int x, int y)
{
    // Right and bottom edges lie outside: a box from 10 to 20 holds 10 to 19. Neighbours that
    // share an edge cannot both claim a point, and an empty box holds none.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
} // namespace

void CZebMXEditor::OnPanelLButtonUp(unsigned, int x, int y)
{
    CVarcAppData& drag = TheAppData();
    // A button release without a waiting drop changes nothing, not even the repaint.
    if (drag.dropPending == 0)
    {
        return;
    }
    OnDropDevice(x, y);
    if (HitsDestinationBox(x, y))
    {
        DropOnDefaultDestination(drag);
    }
    else
    {
        DropOnKeys(drag, x, y);
    }
    SettleDefaultDestination();
    RepaintFace();
}

void CZebMXEditor::BeforeDeviceDrop(int first)
{
    // Runs before the first device is put, so the copy shows the key as it was before the drop.
    keyList.CopyButtonTo(first, hoverKey);
}

// A destination put on a destination key keeps the default destination
// only while the rule allows it.
void CZebMXEditor::AfterDevicePut(int index, bool destinations, int)
{
    // If default 5 stood on this key alone and 8 has just replaced it, the default is emptied.
    // Keypad keys are left out, as they take a group text and not a device.
    if (destinations && keyList.GetFunctionGroup(index) != kKeypadGroup &&
        !IsDestinationOnPanel(defaultDestination.assignment1))
    {
        defaultDestination.assignment1 = -1;
    }
}

bool CZebMXEditor::PutDevice(int index, int first, bool upper, bool destinations, int key)
{
    const int group = keyList.GetFunctionGroup(index);
    const int firstGroup = keyList.GetFunctionGroup(first);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const int singleGroup = destinations ? kDestinationGroup : kSourceGroup;
    int& defaultKey = defaultDestination.assignment1;
    if (group == kKeypadGroup && firstGroup == kKeypadGroup)
    {
        PutKeypadGroup(index, destinations, key, false);
        currentKey = index;
        return true;
    }
    if (group == pairGroup && firstGroup == pairGroup)
    {
        // A key that takes a device gets its own index as function number.
        keyList.SetFunctionNumber(index, index);
        (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        currentKey = index | (upper ? kUpperBit : 0);
        // An upper-half destination becomes the default while there is none; a lower-half one does
        // not.
        defaultKey = destinations && upper && defaultKey == -1 ? key : defaultKey;
        return true;
    }
    // The first key is not asked here, so a drop begun on a pair key may run on over single keys,
    // while one begun on a single key ends at a pair key.
    if (group == singleGroup)
    {
        keyList.SetFunctionNumber(index, index);
        keyList.SetAssignment1(index, key);
        // Marked as upper because the device of a single key sits in assignment1.
        currentKey = index | kUpperBit;
        defaultKey = destinations && defaultKey == -1 ? key : defaultKey;
        return true;
    }
    return false;
}

void CZebMXEditor::AssignSource(const std::string& name)
{
    AssignPicked(false, name);
}

void CZebMXEditor::AssignDestination(const std::string& name)
{
    AssignPicked(true, name);
}

// While an exclude list is the target the name fills its next row;
// otherwise the next key of the kind last touched takes the device.
void CZebMXEditor::AssignPicked(bool destinations, const std::string& name)
{
    if (pickTarget == (destinations ? kPickDestinationExclude : kPickSourceExclude))
    {
        // No key changes here, so there is no default destination to settle.
        PickIntoExcludes(destinations ? destExcludes : sourceExcludes, name);
        return;
    }
    const CJR4Editor& model = Model();
    AssignChosenDevice(destinations, (destinations ? model.Destinations() : model.Sources()).FindKeyByName(name));
    SettleDefaultDestination();
    RepaintFace();
}

void CZebMXEditor::AssignFunction(const std::string& name, const std::string&)
{
    AssignFunctionAfterCurrentKey(name);
    SettleDefaultDestination();
    RepaintFace();
}

void CZebMXEditor::OnPanelRButtonDown(unsigned, int x, int y)
{
    if (Holds(defaultDestinationBox, x, y))
    {
        defaultDestination.assignment1 = -1;
        // This settles as well as shows: where keypad keys name a destination group, the emptied
        // default is filled again from it.
        ShowDefaultDestination();
    }
    else
    {
        ClearKeyPartAt(x, y);
    }
    SettleDefaultDestination();
    RepaintFace();
}

void CZebMXEditor::OnPanelMouseMove(unsigned, int x, int y)
{
    if (!Holds(view_, x, y))
    {
        // The last hover record stays in place; the flag alone tells that the pointer has left.
        pointerOutside = true;
        return;
    }
    pointerOutside = false;
    // While the pointer stays on the recorded key, the search through the keys is skipped.
    if (Holds(hoverKey.rect, x, y) && hoverKey.inUse != 0)
    {
        return;
    }
    const int index = KeyIn(x, y, 0, KeyCount());
    if (index != -1)
    {
        hoverIndex = index;
        keyList.CopyButtonTo(index, hoverKey);
        // Set after the copy, so that the box and the in-use mark hold whatever the copied record
        // brought along.
        hoverKey.rect = keyList.GetButtonRect(index);
        hoverKey.inUse = 1;
    }
    else if (hoverKey.inUse != 0)
    {
        hoverKey.inUse = 0;
        hoverKey.rect = {};
    }
}

void CZebMXEditor::RepaintFace() const
{
    // Without a working view there is nothing to repaint, and the change still stands.
    if (IEditorHost* host = WorkingView())
    {
        host->RepaintFace();
    }
}

void CZebMXEditor::SettleDefaultDestination()
{
    // A default that is already set is kept; when no keypad key names a destination's group, the
    // result is -1 again.
    if (defaultDestination.assignment1 == -1)
    {
        defaultDestination.assignment1 = FirstKeypadGroupDestination();
    }
}
