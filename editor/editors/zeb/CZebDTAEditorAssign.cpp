/*
 * Turns drops, picks by name and right clicks into assignments on the face keys, the rows of the
 * two grids and the default destination. A drop is tried on the grids first, then on the default
 * destination box and last on the keys. It leaves in currentKey, pickTarget and nextExcludeRow the
 * place where the next pick by name goes on. Destination drops and right clicks finish with
 * SettleDefaultDestination, which gives up a default destination that IsDefaultDestinationAllowed
 * no longer accepts.
 */
#include "CZebDTAEditor.h"

#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "IEditorHost.h"
#include "MessageBox.h"
#include "ZebText.h"

#include <algorithm>

namespace
{
constexpr int kUpperBit = 0x8000;
constexpr int kIndexBits = 0x7FFF;
constexpr int kKeypadGroup = 6;
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kSourcePairGroup = 17;
constexpr int kDefaultFunction = 0xFFFF;
constexpr int kChoiceCandidates = 17;
constexpr int kPairWrapIndex = 16;

bool Holds(const ButtonRect& rect, int x, int y)
{
    // The right and bottom edges lie outside, so a point on the common edge of two touching
    // rectangles belongs to one of them.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Group -1 is a key without a function. A device drop may turn such a key or a single key of
// either side into the other kind, while pair and keypad keys keep their group.
bool IsSingleOrFree(int group)
{
    return group == kSourceGroup || group == kDestinationGroup || group == -1;
}
} // namespace

void CZebDTAEditor::OnPanelLButtonUp(unsigned, int x, int y)
{
    const CVarcAppData& drag = TheAppData();
    if (WorkingView() == nullptr || drag.dropPending == 0)
        return;
    OnDropDevice(x, y);
    if (DropOnGrid(drag, kSourceSide, x, y) || DropOnGrid(drag, kDestinationSide, x, y))
        return;
    if (HitsDestinationBox(x, y))
    {
        DropOnDefaultDestination(drag);
        return;
    }
    const int first = KeyIn(x, y, 0, KeyCount());
    if (first < 0)
        return;
    const bool upper = InUpperHalf(first, y);
    // Key 5 hit in its upper half is stored as 0x8005, in its lower half as 5. ChooseDevice takes
    // index and half apart again to find where the next pick goes.
    currentKey = first | (upper ? kUpperBit : 0);
    lastAssignedName = drag.lastDraggedText;
    pickTarget = kPickKeys;
    if (drag.dragKind == CVarcAppData::kDragFunctions)
        DropFunctions(drag, first);
    else if (drag.dragKind == CVarcAppData::kDragSources || drag.dragKind == CVarcAppData::kDragDestinations)
        DropDevices(drag, first, upper);
}

// Names dropped on a grid fill its rows from the row under the point (the
// first row for the header) to at most the last row.
bool CZebDTAEditor::DropOnGrid(const CVarcAppData& drag, int side, int x, int y)
{
    const int kind = side == kSourceSide ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations;
    if (!Holds(GridRect(side), x, y) || drag.dragKind != kind)
        return false;
    const int row = WorkingView()->PanelGridRowAt(side, x, y);
    // A point inside the grid but on no row fills nothing, yet the drop counts as handled and is
    // not tried on the keys.
    if (row >= 0)
    {
        FillRows(side, std::max(row, 1), drag.draggedTexts);
        // From here on names picked for this side continue in the grid instead of on the keys,
        // until a drop on the keys or on the default destination box sets kPickKeys again.
        pickTarget = side == kSourceSide ? kPickSourceExclude : kPickDestinationExclude;
    }
    return true;
}

void CZebDTAEditor::FillRows(int side, int first, const std::vector<std::string>& names)
{
    ZebGridRows& rows = Rows(side);
    const CSrcDestDeviceList& list = side == kDestinationSide ? Model().Destinations() : Model().Sources();
    int row = first;
    for (const std::string& name : names)
    {
        if (row > rows.RowCount())
            break;
        const CSrcDestDeviceDef* device = list.GetDeviceByTrimmedName(name);
        const int key = device == nullptr ? -1 : device->key;
        rows.Set(row++, name, list.GetNameByKey(key, 1));
    }
    // This is one past the last row filled: three names dropped on row 4 of a long grid leave 7.
    // After the last row it is RowCount() + 1, which AssignSource and AssignDestination turn down.
    nextExcludeRow = row;
    ShowRows(side);
}

void CZebDTAEditor::DropOnDefaultDestination(const CVarcAppData& drag)
{
    const std::string name = drag.draggedTexts.empty() ? drag.lastDraggedText : drag.draggedTexts.front();
    const int key = Model().Destinations().FindKeyByName(name);
    if (key == -1)
        return;
    // The default has to be a destination found on the keys of this face. Otherwise the user is
    // told and the old default stays.
    if (!IsDefaultDestinationAllowed(key))
    {
        ShowMessageBox(ZebText::RefusedDefaultDestination(name), MB_OK);
        return;
    }
    defaultDestination.assignment1 = key;
    defaultDestination.functionGroup = kSourcePairGroup;
    defaultDestination.functionNumber = kDefaultFunction;
    pickTarget = kPickKeys;
}

// An unknown name uses no key, nor does a device whose group a keypad key
// would lose; the drop ends at a key of another kind.
void CZebDTAEditor::DropDevices(const CVarcAppData& drag, int first, bool upper)
{
    const bool destinations = drag.dragKind == CVarcAppData::kDragDestinations;
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    // No more names are taken than there are keys from the first one to the end of the face.
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), KeyCount() - first);
    const bool keypadDrop = keyList.GetFunctionGroup(first) == kKeypadGroup;
    std::string refusals;
    int index = first;
    for (int item = 0; item < items && index < KeyCount(); ++item)
    {
        const int key = list.FindKeyByName(drag.draggedTexts[static_cast<size_t>(item)]);
        const std::string refusal = keypadDrop ? KeypadGroupRefusal(index, destinations, key, false) : "";
        refusals += refusal;
        // Going on without raising index offers the same key to the next name: with A, an unknown
        // name and B dropped on single key 5, A goes to key 5 and B to key 6.
        if (key == -1 || LeavesKeyToNextDevice(index, refusal))
            continue;
        if (!PutDevice(index, first, upper, destinations, key))
            break;
        // The device just put may have replaced the default destination on its key, so the default
        // is checked again each time.
        if (destinations)
            SettleDefaultDestination();
        ++index;
    }
    ShowRefusals(refusals);
}

bool CZebDTAEditor::PutDevice(int index, int first, bool upper, bool destinations, int key)
{
    // The key at hand and the key dropped on must be of one kind, so a drop that starts on pair
    // keys ends at the first single, keypad or function key.
    const int group = keyList.GetFunctionGroup(index);
    const int firstGroup = keyList.GetFunctionGroup(first);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    if (group == kKeypadGroup && firstGroup == kKeypadGroup)
    {
        PutKeypadGroup(index, destinations, key, false);
        currentKey = index;
        return true;
    }
    if (group == pairGroup && firstGroup == pairGroup)
    {
        // Every key of the drop takes its device in the half that was hit on the first key:
        // assignment 1 is the upper half, assignment 2 the lower.
        currentKey = index | (upper ? kUpperBit : 0);
        (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
    }
    else if (IsSingleOrFree(group) && IsSingleOrFree(firstGroup))
    {
        // A single key keeps its one device in assignment 1, so the selection counts as upper
        // whichever half was hit. A source dropped on a destination key makes it a source key, and
        // the other way round.
        currentKey = index | kUpperBit;
        keyList.SetFunctionGroup(index, destinations ? kDestinationGroup : kSourceGroup);
        keyList.SetAssignment1(index, key);
    }
    else
        return false;
    keyList.SetFunctionNumber(index, index);
    if (destinations)
    {
        defaultDestination.functionGroup = kDestinationPairGroup;
        defaultDestination.functionNumber = kDefaultFunction;
        int& slot =
            upper || group != kDestinationPairGroup ? defaultDestination.assignment1 : defaultDestination.assignment2;
        // Only an empty slot takes the device, so a default that is already set survives later
        // drops.
        slot = slot < 0 ? key : slot;
    }
    return true;
}

void CZebDTAEditor::DropFunctions(const CVarcAppData& drag, int first)
{
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), KeyCount() - first);
    std::size_t parent = 0;
    for (int item = 0; item < items; ++item)
    {
        // Unlike devices, functions keep their distance: item n belongs to key first + n, whatever
        // became of the items before it.
        const int index = first + item;
        PutDraggedFunction(drag, item, index, parent);
        currentKey = index;
        lastAssignedName = drag.draggedTexts[static_cast<size_t>(item)];
    }
}

void CZebDTAEditor::AssignSource(const std::string& name)
{
    // A full grid takes nothing more, and the name is not passed on to the keys either.
    if (pickTarget == kPickSourceExclude)
    {
        if (nextExcludeRow >= 1 && nextExcludeRow <= sourceRows_.RowCount())
            FillRows(kSourceSide, nextExcludeRow, {name});
        return;
    }
    ChooseDevice(false, name);
}

void CZebDTAEditor::AssignDestination(const std::string& name)
{
    if (pickTarget == kPickDestinationExclude)
    {
        if (nextExcludeRow >= 1 && nextExcludeRow <= destinationRows_.RowCount())
            FillRows(kDestinationSide, nextExcludeRow, {name});
        return;
    }
    ChooseDevice(true, name);
}

// The next key of the selected key's kind takes the device; after the
// upper halves of the pair keys the lower halves follow.
void CZebDTAEditor::ChooseDevice(bool destinations, const std::string& name)
{
    const int key = (destinations ? Model().Destinations() : Model().Sources()).FindKeyByName(name);
    const int selected = currentKey & kIndexBits;
    bool upper = (currentKey & kUpperBit) != 0;
    const int wanted = keyList.GetFunctionGroup(selected);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const int singleGroup = destinations ? kDestinationGroup : kSourceGroup;
    if (key == -1 || (wanted != pairGroup && wanted != singleGroup && wanted != kKeypadGroup))
        return;
    int index = selected;
    for (int tried = 0; tried < kChoiceCandidates; ++tried)
    {
        ++index;
        // Only the upper pass over pair keys wraps. With source key 15 selected in its upper half,
        // index reaches 16 and becomes 1 with upper off, so a pair key 1 takes the device in
        // assignment 2. Destinations start again at key 0.
        if (index >= kPairWrapIndex && upper && wanted == pairGroup)
        {
            index = destinations ? 0 : 1;
            upper = false;
        }
        if (keyList.GetFunctionGroup(index) != wanted)
            continue;
        // A refused keypad pick returns before currentKey is moved on below.
        if (wanted != kKeypadGroup)
            (wanted == singleGroup || upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        else if (!PickKeypadGroup(index, destinations, key, false))
            return;
        currentKey = index | (upper ? kUpperBit : 0);
        return;
    }
}

void CZebDTAEditor::AssignFunction(const std::string& name, const std::string&)
{
    // The function goes to the key after the selected one; behind the last key nothing happens.
    const int index = (currentKey & kIndexBits) + 1;
    if (index < KeyCount())
        AssignFunctionTo(index, name);
}

void CZebDTAEditor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int index = KeyIn(x, y, 0, KeyCount());
    if (index < 0)
        return;
    const bool upper = InUpperHalf(index, y);
    const int group = keyList.GetFunctionGroup(index);
    if (group == kKeypadGroup)
    {
        // Text 1 belongs to the upper half of a keypad key and text 2 to the lower. Only the half
        // that was hit is emptied.
        if (!keyList.GetButtonText(index, 1).empty() || !keyList.GetButtonText(index, 2).empty())
            keyList.SetButtonText(index, upper ? 1 : 2, "");
    }
    else if (upper || group == kSourceGroup || group == kDestinationGroup)
        keyList.SetAssignment1(index, -1);
    else
        keyList.SetAssignment2(index, -1);
    // The cleared key may have been the last one with the default destination.
    SettleDefaultDestination();
}

void CZebDTAEditor::SettleDefaultDestination()
{
    // A default that is already -1 comes out as -1 whichever way the check answers.
    if (!IsDefaultDestinationAllowed(defaultDestination.assignment1))
        defaultDestination.assignment1 = -1;
}

bool CZebDTAEditor::IsDefaultDestinationAllowed(int destinationKey) const
{
    return IsDestinationOnKeys(destinationKey, KeyCount(), false);
}
