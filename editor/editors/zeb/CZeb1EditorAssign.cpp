#include "CZeb1Editor.h"

#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CVarcAppData.h"
#include "MessageBox.h"
#include "ZebText.h"

#include <algorithm>

namespace
{
constexpr int kUpperBit = 0x8000;
constexpr int kIndexBits = 0x7FFF;
constexpr int kKeypadGroup = 6;
constexpr int kSourceGroup = 1;
constexpr int kSourcePairGroup = 17;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kChoiceCandidates = 44;
constexpr int kPairWrapIndex = 43;

bool IsSingleOrFree(int group)
{
    return group == kSourceGroup || group == kDestinationGroup || group == -1;
}

bool IsDeviceGroup(int group)
{
    return group == kSourceGroup || group == kSourcePairGroup || group == kDestinationGroup ||
           group == kDestinationPairGroup;
}
} // namespace

void CZeb1Editor::OnPanelLButtonUp(unsigned, int x, int y)
{
    CVarcAppData& drag = TheAppData();
    if (drag.dropPending == 0)
    {
        return;
    }
    if (HitsDestinationBox(x, y))
    {
        DropOnDefaultDestination(drag);
        return;
    }
    const int first = KeyIn(x, y, 1, KeyCount());
    if (first < 0)
    {
        return;
    }
    const bool upper = InUpperHalf(first, y);
    currentKey = first | (upper ? kUpperBit : 0);
    lastAssignedName = drag.lastDraggedText;
    pickTarget = kPickKeys;
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), KeyCount() - first);
    if (drag.dragKind == CVarcAppData::kDragFunctions)
    {
        DropFunctions(drag, first, items);
    }
    else if (drag.dragKind == CVarcAppData::kDragSources || drag.dragKind == CVarcAppData::kDragDestinations)
    {
        DropDevices(drag, first, upper, items);
    }
}

void CZeb1Editor::DropOnDefaultDestination(const CVarcAppData& drag)
{
    const std::string name = drag.draggedTexts.empty() ? drag.lastDraggedText : drag.draggedTexts.front();
    const int key = Model().Destinations().FindKeyByName(name);
    if (key != -1 && IsDestinationOnPanel(key))
    {
        defaultDestination.assignment1 = key;
        pickTarget = kPickKeys;
    }
    else if (key != -1)
    {
        ShowMessageBox(ZebText::RefusedDefaultDestination(name), MB_OK);
    }
    ShowDefaultDestination();
}

void CZeb1Editor::DropFunctions(const CVarcAppData& drag, int first, int items)
{
    std::size_t parent = 0;
    for (int item = 0; item < items; ++item)
    {
        const int index = first + item;
        const std::string& name = drag.draggedTexts[static_cast<std::size_t>(item)];
        int group = -1;
        if (name == "Sources" || name == "Destinations")
        {
            group = Functions().GetGroupNumberByName(name);
        }
        else if (parent < drag.draggedParentTexts.size())
        {
            group = Functions().GetGroupNumberByName(drag.draggedParentTexts[parent++]);
        }
        const int number = IsDeviceGroup(group) ? index : Functions().GetFunctionNumberByName(name);
        ShowDefaultDestination();
        PutFunction(index, group, number);
        currentKey = index;
    }
}

void CZeb1Editor::PutFunction(int index, int group, int number)
{
    keyList.SetAssignment1(index, -1);
    keyList.SetAssignment2(index, -1);
    keyList.SetFunctionGroup(index, group);
    keyList.SetFunctionNumber(index, number);
    if (group == kKeypadGroup)
    {
        keyList.SetButtonText(index, 3, Functions().GetFunctionName(number, kKeypadGroup));
        keyList.SetButtonText(index, 1, "");
        keyList.SetButtonText(index, 2, "");
    }
}

void CZeb1Editor::DropDevices(const CVarcAppData& drag, int first, bool upper, int items)
{
    const bool destinations = drag.dragKind == CVarcAppData::kDragDestinations;
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    int index = first;
    for (int item = 0; item < items && index < KeyCount(); ++item)
    {
        const std::string& name = drag.draggedTexts[static_cast<std::size_t>(item)];
        const int key = list.FindKeyByName(name);
        if (key == -1)
        {
            continue;
        }
        if (!PutDevice(index, first, upper, destinations, key))
        {
            return;
        }
        if (destinations)
        {
            SettleDefaultAfterDrop(key);
        }
        ++index;
    }
}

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
        if (destinations && !upper)
        {
            defaultDestination.assignment2 = key;
        }
    }
    else if (IsSingleOrFree(group) && IsSingleOrFree(firstGroup))
    {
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
    if (pickTarget == kPickSourceExclude)
    {
        return;
    }
    AssignChosenDevice(false, Model().Sources().FindKeyByName(name));
}

void CZeb1Editor::AssignDestination(const std::string& name)
{
    if (pickTarget == kPickDestinationExclude)
    {
        return;
    }
    AssignChosenDevice(true, Model().Destinations().FindKeyByName(name));
}

// A device chosen in a tree fills the next key of the kind last touched;
// after the upper halves of all pair keys the lower halves follow.
void CZeb1Editor::AssignChosenDevice(bool destinations, int key)
{
    const int previous = currentKey & kIndexBits;
    bool upper = (currentKey & kUpperBit) != 0;
    const int previousGroup = keyList.GetFunctionGroup(previous);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const int singleGroup = destinations ? kDestinationGroup : kSourceGroup;
    int index = previous;
    for (int candidate = 0; candidate < kChoiceCandidates; ++candidate)
    {
        ++index;
        if (index >= kPairWrapIndex && upper && previousGroup == pairGroup)
        {
            index = 1;
            upper = false;
        }
        const int group = keyList.GetFunctionGroup(index);
        if (group != previousGroup || (group != pairGroup && group != singleGroup && group != kKeypadGroup))
        {
            continue;
        }
        if (group == kKeypadGroup)
        {
            PutKeypadGroup(index, destinations, key, true);
        }
        else
        {
            (group == singleGroup || upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        }
        currentKey = index | (upper ? kUpperBit : 0);
        return;
    }
}

void CZeb1Editor::AssignFunction(const std::string& name, const std::string&)
{
    AssignFunctionTo((currentKey & kIndexBits) + 1, name);
}

void CZeb1Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int index = KeyIn(x, y, 1, KeyCount());
    if (index < 0)
    {
        return;
    }
    bool upper = InUpperHalf(index, y);
    ShowDefaultDestination();
    const int group = keyList.GetFunctionGroup(index);
    if (group == kKeypadGroup)
    {
        if (!keyList.GetButtonText(index, 1).empty() || !keyList.GetButtonText(index, 2).empty())
        {
            keyList.SetButtonText(index, upper ? 1 : 2, "");
        }
        return;
    }
    upper = upper || group == kSourceGroup || group == kDestinationGroup;
    (upper ? keyList.SetAssignment1(index, -1) : keyList.SetAssignment2(index, -1));
    if (!IsDestinationOnPanel(defaultDestination.assignment1))
    {
        const int fallback = defaultDestination.assignment2;
        defaultDestination.assignment1 = IsDestinationOnPanel(fallback) ? fallback : -1;
    }
    ShowDefaultDestination();
}

void CZeb1Editor::OnPanelMouseMove(unsigned, int x, int y)
{
    hoverIndex = KeyIn(x, y, 0, KeyCount());
}

bool CZeb1Editor::IsDestinationOnPanel(int destinationKey) const
{
    return IsDestinationOnKeys(destinationKey, KeyCount());
}

void CZeb1Editor::ClearDefaultDestination()
{
    defaultDestination.assignment1 = -1;
    ShowDestinationBoxText("", false);
}

void CZeb1Editor::ShowDefaultDestination()
{
    ShowDestinationBoxText(Model().Destinations().GetName8ByKey(defaultDestination.assignment1), false);
}
