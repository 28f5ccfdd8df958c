/*
 * Puts devices, functions and group texts on the keys of a keypad panel, from drops, tree picks
 * and right clicks, and keeps the default destination in step with them. A drop is offered to the
 * exclude lists, then to the default-destination box, then to the keys. Drops and picks share
 * currentKey, a key index joined with the upper-half bit: a drop on the keys sets it, and the next
 * tree pick goes on from there. What a single device does to its key is left to PutDevice of the
 * panel, while the loops here decide which key comes next.
 */
#include "CZebKeypadPanelEditor.h"

#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CVarcAppData.h"
#include "MessageBox.h"
#include "ZebText.h"

#include <algorithm>

namespace
{
// A pick looks at no more than 44 indices after the current key, counting those after the wrap,
// and then gives up without a change.
constexpr int kChoiceCandidates = 44;
constexpr int kPairWrapIndex = 43;
} // namespace

void CZebKeypadPanelEditor::DropOnPanel(const CVarcAppData& drag, int x, int y)
{
    if (DropOnExcludeLists(x, y))
    {
        return;
    }
    if (HitsDestinationBox(x, y))
    {
        DropOnDefaultDestination(drag);
        return;
    }
    DropOnKeys(drag, x, y);
}

void CZebKeypadPanelEditor::DropOnKeys(const CVarcAppData& drag, int x, int y)
{
    // The first key reached depends on the panel: FirstTargetKey is 1 unless a panel overrides it,
    // which keeps key 0 out of drops.
    const int first = KeyIn(x, y, FirstTargetKey(), KeyCount());
    if (first < 0)
    {
        return;
    }
    const bool upper = InUpperHalf(first, y);
    // Key 5 hit in its upper half gives 0x8005, in its lower half 5. This is set before the drag
    // is looked at, so a drop that places nothing still moves the start of the next tree pick.
    currentKey = first | (upper ? kUpperBit : 0);
    lastAssignedName = drag.lastDraggedText;
    pickTarget = kPickKeys;
    // Cuts the drag at the last key: with 38 keys and a drop on key 36, five texts give two items.
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), KeyCount() - first);
    if (drag.dragKind == CVarcAppData::kDragFunctions)
    {
        DropFunctions(drag, first, items);
    }
    else if (drag.dragKind == CVarcAppData::kDragSources || drag.dragKind == CVarcAppData::kDragDestinations)
    {
        if (items > 0)
        {
            BeforeDeviceDrop(first);
        }
        DropDevices(drag, first, upper, items);
    }
}

void CZebKeypadPanelEditor::DropDevices(const CVarcAppData& drag, int first, bool upper, int items)
{
    const bool destinations = drag.dragKind == CVarcAppData::kDragDestinations;
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    // The first key decides for the whole drop whether group refusals are looked up.
    const bool keypadDrop = keyList.GetFunctionGroup(first) == kKeypadGroup;
    std::string refusals;
    int index = first;
    for (int item = 0; item < items && index < KeyCount(); ++item)
    {
        const std::string& name = drag.draggedTexts[static_cast<std::size_t>(item)];
        const int key = list.FindKeyByName(name);
        // An unknown name uses up an item but no key: with A, an unknown name and C dropped on key
        // 4, A goes to key 4 and C to key 5.
        if (key == -1)
        {
            continue;
        }
        // A key without a key line ends the drop instead of being stepped over, since a device put
        // there would be lost with the text.
        if (!WritesKeyLine(index))
        {
            break;
        }
        // A device the key would lose takes no key, as an unknown name.
        const std::string refusal = keypadDrop ? KeypadGroupRefusal(index, destinations, key, false) : "";
        // Refusals are gathered here and shown after the loop, so the user gets them together and
        // not one box per device.
        refusals += refusal;
        if (LeavesKeyToNextDevice(index, refusal))
        {
            continue;
        }
        if (!PutDevice(index, first, upper, destinations, key))
        {
            break;
        }
        RepaintKey(index);
        lastAssignedName = name;
        AfterDevicePut(index, destinations, key);
        ++index;
    }
    ShowDefaultDestination();
    ShowRefusals(refusals);
}

void CZebKeypadPanelEditor::DropOnDefaultDestination(const CVarcAppData& drag)
{
    // The first dragged text counts; the last dragged one stands in when the list is empty.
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

void CZebKeypadPanelEditor::DropFunctions(const CVarcAppData& drag, int first, int items)
{
    std::size_t parent = 0;
    // Item n goes to key first + n whatever became of the items before it, unlike a device drop,
    // where an unknown name leaves its key to the next one.
    for (int item = 0; item < items && WritesKeyLine(first + item); ++item)
    {
        const int index = first + item;
        ShowDefaultDestination();
        PutDraggedFunction(drag, item, index, parent);
        currentKey = index;
    }
}

void CZebKeypadPanelEditor::AssignFunctionAfterCurrentKey(const std::string& name)
{
    // The mask drops the upper-half bit before counting on: 0x8005 leads to key 6.
    const int index = (currentKey & kIndexBits) + 1;
    if (WritesKeyLine(index))
    {
        AssignFunctionTo(index, name);
    }
}

void CZebKeypadPanelEditor::PickDevice(bool destinations, const std::string& name)
{
    if (PickIntoExcludeList(name, !destinations))
    {
        return;
    }
    const CSrcDestDeviceList& devices = destinations ? Model().Destinations() : Model().Sources();
    AssignChosenDevice(destinations, devices.FindKeyByName(name));
}

// A device chosen in a tree fills the next key of the kind last touched;
// after the upper halves of all pair keys the lower halves follow.
void CZebKeypadPanelEditor::AssignChosenDevice(bool destinations, int key)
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
        // From key 42 in the upper half the next index is 43, so the search restarts at key 1 and
        // goes on in the lower halves.
        if (index >= kPairWrapIndex && upper && previousGroup == pairGroup)
        {
            index = 1;
            upper = false;
        }
        const int group = keyList.GetFunctionGroup(index);
        // The key must be of the same kind as the last touched one and take this kind of device.
        // After a source pair key (17) a destination finds no key, because 17 is neither 13, 2 nor
        // 6.
        if (group != previousGroup || (group != pairGroup && group != singleGroup && group != kKeypadGroup))
        {
            continue;
        }
        if (group == kKeypadGroup)
        {
            // A failed pick leaves currentKey as it was, so the next pick starts from the same
            // place.
            if (!PickKeypadGroup(index, destinations, key, PicksKeypadGroupLabel()))
            {
                return;
            }
        }
        else
        {
            (group == singleGroup || upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        }
        // The half is kept with the index, so picks in a row fill the same half of key after key.
        currentKey = index | (upper ? kUpperBit : 0);
        return;
    }
}

bool CZebKeypadPanelEditor::IsDestinationOnPanel(int destinationKey) const
{
    const CJR4Editor& model = Model();
    const CSrcDestDeviceDef* device = model.Destinations().GetDeviceByKey(destinationKey);
    // A key without a device behind it counts as allowed, so a caller checking the current default
    // does not replace it.
    if (device == nullptr)
    {
        return true;
    }
    std::string groupText = CJR4LineReader::Trim(device->longName);
    model.Groups().GetGroupNameText(device->group, groupText, 0);
    bool destinationKeys = false;
    for (int index = 0; index < KeyCount(); ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        // The second half counts on pair keys alone. On a source key the same number means a
        // source, so the result is used just inside the destination branch.
        const bool carries = keyList.GetAssignment1(index) == destinationKey ||
                             (group == kDestinationPairGroup && keyList.GetAssignment2(index) == destinationKey);
        if (group == kDestinationPairGroup || group == kDestinationGroup)
        {
            destinationKeys = true;
            if (carries)
            {
                return true;
            }
        }
        else if (group == kKeypadGroup && keyList.GetButtonText(index, 2) == groupText)
        {
            return true;
        }
    }
    // Reached when nothing matched. One destination key, even an empty one, makes the answer no; a
    // panel without such keys accepts any destination.
    return !destinationKeys;
}

void CZebKeypadPanelEditor::ClearDefaultDestination()
{
    // The refresh below settles the default first, so a panel whose hook finds one may fill the
    // box again at once.
    defaultDestination.assignment1 = -1;
    ShowDefaultDestination();
}

void CZebKeypadPanelEditor::ShowDefaultDestination()
{
    // Settling comes first because it may change the key whose name is shown.
    SettleDefaultDestination();
    ShowDestinationBoxText(Model().Destinations().GetName8ByKey(defaultDestination.assignment1), false);
}

// A right click empties the half of the key it hit (the whole key of a
// single-device key; a keypad key's group text); a default destination that
// no key carries any more falls back to the last lower-half destination.
void CZebKeypadPanelEditor::ClearKeyPartAt(int x, int y)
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
        // The upper half holds the source group (text 1), the lower half the destination group
        // (text 2).
        if (!keyList.GetButtonText(index, 1).empty() || !keyList.GetButtonText(index, 2).empty())
        {
            keyList.SetButtonText(index, upper ? 1 : 2, "");
        }
        return;
    }
    // Single-device keys keep their device in assignment1, so a click on their lower half must
    // clear that one too.
    upper = upper || group == kSourceGroup || group == kDestinationGroup;
    (upper ? keyList.SetAssignment1(index, -1) : keyList.SetAssignment2(index, -1));
    // If default 12 stood on the cleared key alone and assignment2 is 9, 9 takes over while it
    // passes the same rule; otherwise there is no default.
    if (!IsDestinationOnPanel(defaultDestination.assignment1))
    {
        const int fallback = defaultDestination.assignment2;
        defaultDestination.assignment1 = IsDestinationOnPanel(fallback) ? fallback : -1;
    }
    ShowDefaultDestination();
}
