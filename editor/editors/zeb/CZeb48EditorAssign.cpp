/*
 * Turns drops, clicks and choices from the device tree into key, slot and default destination
 * assignments. A drop is offered to the default destination box first, then to the source grid,
 * then to the keys, where it spreads from the key it hit. A choice in the tree goes to the next
 * suitable key after currentKey, or to the next grid row while the grid takes choices. Operations
 * that change keys can leave the default destination without a key that carries it, so they
 * recheck it with ClearRefusedDefault, and SettleOnExit settles it when the user's operation ends.
 */
#include "CZeb48Editor.h"

#include "CFxnAccess.h"
#include "CGridCtrl.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CVarcAppData.h"
#include "MessageBox.h"
#include "ZebText.h"

#include <algorithm>

namespace
{
// currentKey packs a key index in the low 15 bits and the touched half in this bit: the upper half
// of key 3 is 0x8003, its lower half 3. Mask with kIndexBits before using it as an index.
constexpr int kUpperBit = 0x8000;
constexpr int kIndexBits = 0x7FFF;
constexpr int kKeypadGroup = 6;
constexpr int kSourceGroup = 1;
constexpr int kSourcePairGroup = 17;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kChoiceVisits = 17;
constexpr int kTemplateViewRecords = 48;
constexpr int kTemplateViewShown = 2;
// Why a source or a function dropped on a key of a panel whose keys are
// destination keys is not put there.
constexpr const char* kDestinationKeysOnly =
    "The keys of this panel take destinations only: drop sources in the source list below the keys.";

bool IsDeviceGroup(int group)
{
    return group == kSourceGroup || group == kSourcePairGroup || group == kDestinationGroup ||
           group == kDestinationPairGroup;
}

// True for a single source, a single destination or an unassigned key. These may change into one
// another on a drop, while pair, keypad and function keys keep their group.
bool IsPlain(int group)
{
    return group == kSourceGroup || group == kDestinationGroup || group == -1;
}
} // namespace

void CZeb48Editor::OnPanelLButtonUp(unsigned, int x, int y)
{
    // Its destructor runs on every return below, so the default destination is settled whichever
    // way the drop ends.
    const SettleOnExit settle(*this);
    CVarcAppData& drag = TheAppData();
    if (drag.dropPending == 0)
    {
        ClearRefusedDefault();
        return;
    }
    if (HitsDestinationBox(x, y))
    {
        DropOnDefaultDestination(drag);
        return;
    }
    if (DropOnSourceGrid(drag, x, y))
    {
        return;
    }
    const int first = KeyAt(x, y);
    if (first < 0)
    {
        return;
    }
    const bool upper = InUpperHalf(first, y);
    // Remembered even if the drop is refused below: later choices in the tree continue from this
    // key.
    currentKey = first | (upper ? kUpperBit : 0);
    pickTarget = kPickKeys;
    hoverIndex = first;
    // Cut to the keys that are left: five items dropped on key 14 give min(5, 16 - 14) = 2.
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), kPanelKeys - first);
    const bool destinations = drag.dragKind == CVarcAppData::kDragDestinations;
    if (drag.dragKind == CVarcAppData::kDragFunctions && KeysTakeSourcesAndFunctions())
    {
        DropFunctions(drag, first, items);
    }
    else if (destinations || (drag.dragKind == CVarcAppData::kDragSources && KeysTakeSourcesAndFunctions()))
    {
        DropDevices(drag, first, upper, items, destinations);
    }
    else if (drag.dragKind == CVarcAppData::kDragSources || drag.dragKind == CVarcAppData::kDragFunctions)
    {
        ShowMessageBox(kDestinationKeysOnly, MB_OK);
    }
}

void CZeb48Editor::DropOnDefaultDestination(const CVarcAppData& drag)
{
    const std::string name = drag.draggedTexts.empty() ? drag.lastDraggedText : drag.draggedTexts.front();
    const int key = Model().Destinations().FindKeyByName(name);
    // A destination is accepted only if the panel's keys allow it; a known but refused one brings
    // a message, an unknown name changes nothing.
    if (key != -1 && IsDestinationOnPanel(key))
    {
        defaultDestination.assignment1 = key;
        defaultDestination.functionGroup = kSourcePairGroup;
        defaultDestination.functionNumber = kSetByBox;
        pickTarget = kPickKeys;
    }
    else if (key != -1)
    {
        ShowMessageBox(ZebText::RefusedDefaultDestination(name), MB_OK);
    }
    ShowDefaultDestination();
}

void CZeb48Editor::DropFunctions(const CVarcAppData& drag, int first, int items)
{
    for (int item = 0; item < items; ++item)
    {
        const int index = first + item;
        const std::string& name = drag.draggedTexts[static_cast<std::size_t>(item)];
        // The two headings are dragged as their own group. Any other name takes the parent dragged
        // with it, or the last dragged parent when the list of parents is shorter than the list of
        // items.
        const bool ownGroup = name == "Sources" || name == "Destinations";
        const std::string groupName = ownGroup ? name
                                      : static_cast<std::size_t>(item) < drag.draggedParentTexts.size()
                                          ? drag.draggedParentTexts[static_cast<std::size_t>(item)]
                                          : drag.lastDraggedParentText;
        const int group = Functions().GetGroupNumberByName(groupName);
        // Keys of the device groups carry their own index as function number, so only other groups
        // look the number up by name.
        const int number = IsDeviceGroup(group) ? index : Functions().GetFunctionNumberByName(name);
        PutFunction(index, group, number, name);
        currentKey = index;
    }
    ShowDefaultDestination();
}

void CZeb48Editor::DropDevices(const CVarcAppData& drag, int first, bool upper, int items, bool destinations)
{
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    // Decided once from the key that was hit, before any key is changed.
    const bool keypadDrop = keyList.GetFunctionGroup(first) == kKeypadGroup;
    std::string refusals;
    int index = first;
    for (int item = 0; item < items && index < kPanelKeys; ++item)
    {
        const int key = list.FindKeyByName(drag.draggedTexts[static_cast<std::size_t>(item)]);
        if (key == -1)
        {
            // An unknown name uses up no key: of three names dropped on key 4 with the second
            // unknown, the first goes to key 4 and the third to key 5.
            continue;
        }
        // Refusals are gathered over the whole run and handed over together after the loop.
        refusals += keypadDrop ? KeypadGroupRefusal(index, destinations, key, false) : "";
        (destinations ? PutDestination(index, first, upper, key) : PutSource(index, first, upper, key));
        RepaintKey(index);
        ++index;
    }
    ShowRefusals(refusals);
}

// Puts a source on one key of a run, provided the key's group goes with that of the run's first
// key; otherwise the key stays as it is. A pair key within a run dropped on plain keys thus keeps
// its devices, though DropDevices still moves past it. Both groups are read anew for each item,
// after earlier items have been put.
int CZeb48Editor::PutSource(int index, int first, bool upper, int key)
{
    const int group = keyList.GetFunctionGroup(index);
    const int firstGroup = keyList.GetFunctionGroup(first);
    if (group == kKeypadGroup && firstGroup == kKeypadGroup)
    {
        PutKeypadGroup(index, false, key, false);
    }
    else if (group == kSourcePairGroup && firstGroup == kSourcePairGroup)
    {
        (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        keyList.SetFunctionNumber(index, index);
        // 0 takes away the inherit mark: a key given its own source no longer follows the
        // template.
        MarkKey(index, 0);
    }
    else if ((IsPlain(group) && IsPlain(firstGroup)) || (!IsPlain(group) && firstGroup == kDestinationGroup))
    {
        keyList.SetFunctionGroup(index, kSourceGroup);
        keyList.SetFunctionNumber(index, index);
        keyList.SetAssignment1(index, key);
        MarkKey(index, 0);
        currentKey = index | kUpperBit;
    }
    return 0;
}

int CZeb48Editor::PutDestination(int index, int first, bool upper, int key)
{
    const int group = keyList.GetFunctionGroup(index);
    const int firstGroup = keyList.GetFunctionGroup(first);
    if (group == kKeypadGroup && firstGroup == kKeypadGroup)
    {
        PutKeypadGroup(index, true, key, false);
        return 0;
    }
    if (group == kDestinationPairGroup && firstGroup == kDestinationPairGroup)
    {
        defaultDestination.functionGroup = kDestinationPairGroup;
        defaultDestination.functionNumber = kSetByBox;
        (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        int& defaultPart = upper ? defaultDestination.assignment1 : defaultDestination.assignment2;
        // Fills only an empty half of the default destination; one already set is kept.
        defaultPart = defaultPart == -1 ? key : defaultPart;
        keyList.SetFunctionNumber(index, index);
    }
    else if ((IsPlain(group) && IsPlain(firstGroup)) || (!IsPlain(group) && firstGroup == kSourceGroup))
    {
        keyList.SetFunctionGroup(index, kDestinationGroup);
        keyList.SetFunctionNumber(index, index);
        keyList.SetAssignment1(index, key);
        defaultDestination.assignment1 = defaultDestination.assignment1 == -1 ? key : defaultDestination.assignment1;
        defaultDestination.functionGroup = kDestinationPairGroup;
        defaultDestination.functionNumber = kSetByBox;
    }
    else
    {
        return 0;
    }
    // The device just overwritten may have been the default destination's last carrier, so the
    // default is checked again.
    ClearRefusedDefault();
    return 0;
}

void CZeb48Editor::ClearRefusedDefault()
{
    if (defaultDestination.assignment1 != -1 && !IsDestinationOnPanel(defaultDestination.assignment1))
    {
        defaultDestination.assignment1 = -1;
        // Showing also settles, so the default need not stay empty: while keys carry destinations,
        // one of them can take its place.
        ShowDefaultDestination();
    }
}

void CZeb48Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const SettleOnExit settle(*this);
    if (HitsDestinationBox(x, y))
    {
        // An inherited default destination is the template's, so a right click does not clear it
        // while the template is usable.
        if (defaultDestination.highlight == 0 || !TemplateUsable())
        {
            defaultDestination.assignment1 = -1;
        }
        ShowDefaultDestination();
        return;
    }
    const int index = KeyAt(x, y);
    if (index < 0 || (Inherits(index) && TemplateUsable()))
    {
        return;
    }
    const bool upper = InUpperHalf(index, y);
    const int group = keyList.GetFunctionGroup(index);
    if (group == kKeypadGroup)
    {
        if (!keyList.GetButtonText(index, 1).empty() || !keyList.GetButtonText(index, 2).empty())
        {
            keyList.SetButtonText(index, upper ? 1 : 2, "");
        }
        return;
    }
    // Single keys use only the first assignment, so a click on either half clears it; on other
    // keys the lower half clears the second assignment.
    const bool first = upper || group == kSourceGroup || group == kDestinationGroup;
    (first ? keyList.SetAssignment1(index, -1) : keyList.SetAssignment2(index, -1));
    ClearRefusedDefault();
}

void CZeb48Editor::OnPanelLButtonDblClk(unsigned, int x, int y)
{
    const SettleOnExit settle(*this);
    const int index = KeyAt(x, y);
    if (!templatePanelName.empty() && index != -1)
    {
        MarkKey(index, Inherits(index) ? 0 : 1);
        // Flipping the mark switches the key between its own and the template's record, which can
        // remove the default destination's only carrier.
        ClearRefusedDefault();
    }
    templateViewState = keyList.AnyHighlighted(kTemplateViewRecords) != 0 ? kTemplateViewShown : 0;
}

void CZeb48Editor::OnPanelMouseMove(unsigned, int x, int y)
{
    hoverIndex = KeyAt(x, y);
}

void CZeb48Editor::AssignSource(const std::string& name)
{
    const SettleOnExit settle(*this);
    // While the grid is the pick target, the source goes to a slot row and no key changes.
    if (pickTarget == kPickSourceExclude)
    {
        AssignSourceToGridRow(name);
        return;
    }
    AssignChosenDevice(false, Model().Sources().FindKeyByName(name));
}

void CZeb48Editor::AssignDestination(const std::string& name)
{
    const SettleOnExit settle(*this);
    AssignChosenDevice(true, Model().Destinations().FindKeyByName(name));
}

// The next key of the last touched key's group takes the device; pair keys
// fill their upper halves first, then wrap to the lower halves.
void CZeb48Editor::AssignChosenDevice(bool destinations, int key)
{
    const int previous = currentKey & kIndexBits;
    bool upper = (currentKey & kUpperBit) != 0;
    const int previousGroup = keyList.GetFunctionGroup(previous);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const int singleGroup = destinations ? kDestinationGroup : kSourceGroup;
    int index = previous;
    for (int visit = 0; visit < kChoiceVisits; ++visit)
    {
        ++index;
        if (index == kFirstSlot && upper && previousGroup == pairGroup)
        {
            // Choosing destinations after the upper half of key 15 goes on with the lower half of
            // key 0. The index is set after the increment, so key 0 itself is examined in this
            // visit.
            index = destinations ? 0 : 1;
            upper = false;
        }
        if (keyList.GetFunctionGroup(index) != previousGroup)
        {
            // Keys of another group are passed over; if no key of the same group turns up within
            // the visits, nothing is assigned.
            continue;
        }
        if (previousGroup == kKeypadGroup)
        {
            PickKeypadGroup(index, destinations, key, false);
        }
        else if (previousGroup == pairGroup)
        {
            (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        }
        else if (previousGroup == singleGroup && (destinations || index < kFirstSlot))
        {
            // Single source keys end at key 15. The records from 16 on are slots, which hold their
            // source as alternate assignment and are filled by AssignSourceToGridRow.
            keyList.SetAssignment1(index, key);
        }
        else
        {
            return;
        }
        currentKey = index | (upper ? kUpperBit : 0);
        return;
    }
}

void CZeb48Editor::AssignSourceToGridRow(const std::string& name)
{
    const int row = std::max(nextExcludeRow, 1);
    if (row > SlotCount())
    {
        return;
    }
    int key = FindSource(name);
    key = key != -1 ? key : Model().Sources().FindKeyByName(name);
    // Grid rows count from 1 and slot records from 16: row 1 is record 16, and row 640 of the
    // ZEB-48 is record 655, its last.
    const int record = kFirstSlot - 1 + row;
    keyList.SetButtonUsed(record, 1);
    keyList.SetAltAssignment(record, key);
    MarkKey(record, 0);
    // The record is already written at this point, so the choice is kept even when no grid is
    // attached.
    if (grid_ != nullptr)
    {
        grid_->SetItemText(row, 1, name);
        grid_->SetItemText(row, 2, Model().Sources().GetNameByKey(key, 1));
        grid_->SetItemText(row, 3, " ");
        grid_->Refresh();
    }
    nextExcludeRow = row + 1;
}

// The ZEB-32's text holds no key functions: its keys take none.
void CZeb48Editor::AssignFunction(const std::string& name, const std::string&)
{
    const SettleOnExit settle(*this);
    if (KeysTakeSourcesAndFunctions())
    {
        // The half bit is stripped before adding 1: after the upper half of key 3, 0x8003, the
        // function goes to key 4.
        AssignFunctionTo((currentKey & kIndexBits) + 1, name);
    }
}

// Tells whether a destination may be the default. It walks all records as they count for the face,
// so inherited ones are judged by the template's values. Single keys match by their first
// assignment, pair keys by either.
bool CZeb48Editor::IsDestinationOnPanel(int destinationKey) const
{
    const CJR4Editor& model = Model();
    const CSrcDestDeviceDef* device = model.Destinations().GetDeviceByKey(destinationKey);
    if (device == nullptr)
    {
        // A key the model has no device for is not refused here, so ClearRefusedDefault leaves
        // such a default alone.
        return true;
    }
    // Keypad keys hold a group's text and no device key, so they are compared by text, starting
    // from the device's trimmed long name.
    std::string groupText = CJR4LineReader::Trim(device->longName);
    model.Groups().GetGroupNameText(device->group, groupText, 0);
    bool destinationKeys = false;
    for (int index = 0; index < recordCount_; ++index)
    {
        const CButtonList& keys = EffectiveList(index);
        const int group = keys.GetFunctionGroup(index);
        if (group == kDestinationPairGroup || group == kDestinationGroup)
        {
            destinationKeys = true;
            if (keys.GetAssignment1(index) == destinationKey ||
                (group == kDestinationPairGroup && keys.GetAssignment2(index) == destinationKey))
            {
                return true;
            }
        }
        else if (group == kKeypadGroup && keys.GetButtonText(index, 2) == groupText)
        {
            return true;
        }
    }
    // A panel without any destination or destination pair key accepts every destination; once
    // there is one, the destination must be found on a key.
    return !destinationKeys;
}

void CZeb48Editor::ClearDefaultDestination()
{
    defaultDestination.assignment1 = -1;
    ShowDefaultDestination();
}

void CZeb48Editor::ShowDefaultDestination()
{
    // Must come before the value is read, since settling can change the destination that the box
    // is about to show.
    SettleDefaultDestination();
    const bool inherited = defaultDestination.highlight != 0 && TemplateUsable();
    ShowDestinationBoxText(Model().Destinations().GetName8ByKey(EffectiveDefaultDestination()), inherited);
}
