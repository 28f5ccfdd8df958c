#include "CZeb36Editor.h"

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
} // namespace

bool CZeb36Editor::TakesDevice(int group, int firstGroup, bool) const
{
    auto plain = [](int g)
    {
        return g == kSourceGroup || g == kDestinationGroup || g == -1;
    };
    return plain(group) && plain(firstGroup);
}

void CZeb36Editor::OnPanelLButtonUp(unsigned, int x, int y)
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
    const int first = KeyAt(x, y);
    if (first < 0)
    {
        return;
    }
    const bool upper = InUpperHalf(first, y);
    currentKey = first | (upper ? kUpperBit : 0);
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), AssignableKeys() - first);
    if (drag.dragKind == CVarcAppData::kDragFunctions)
    {
        DropFunctions(drag, first, items);
    }
    else if (drag.dragKind == CVarcAppData::kDragSources || drag.dragKind == CVarcAppData::kDragDestinations)
    {
        DropDevices(drag, first, upper, items);
        ShowDefaultDestination();
    }
    AfterKeyChange();
}

void CZeb36Editor::DropOnDefaultDestination(const CVarcAppData& drag)
{
    const std::string name = drag.draggedTexts.empty() ? drag.lastDraggedText : drag.draggedTexts.front();
    const int key = Model().Destinations().FindKeyByName(name);
    if (key != -1 && IsDestinationOnPanel(key))
    {
        defaultDestination.assignment1 = key;
    }
    else if (key != -1)
    {
        ShowMessageBox(ZebText::RefusedDefaultDestination(name), MB_OK);
    }
    ShowDefaultDestination();
}

void CZeb36Editor::DropFunctions(const CVarcAppData& drag, int first, int items)
{
    std::size_t parent = 0;
    int index = first;
    for (int item = 0; item < items; ++item, index = NextKeyOf(index))
    {
        PutDraggedFunction(drag, item, index, parent);
        currentKey = index;
    }
}

void CZeb36Editor::DropDevices(const CVarcAppData& drag, int first, bool upper, int items)
{
    const bool destinations = drag.dragKind == CVarcAppData::kDragDestinations;
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    const bool keypadDrop = keyList.GetFunctionGroup(first) == kKeypadGroup;
    std::string refusals;
    int index = first;
    for (int item = 0; item < items && index < AssignableKeys(); ++item)
    {
        const std::string& name = drag.draggedTexts[static_cast<std::size_t>(item)];
        const int key = list.FindKeyByName(name);
        if (key == -1)
        {
            continue;
        }
        if (keypadDrop && !IsInherited(index))
        {
            refusals += KeypadGroupRefusal(index, destinations, key, false);
        }
        PutDevice(index, first, upper, destinations, key);
        RepaintKey(index);
        if (destinations)
        {
            destinationSelection = index | (upper ? kUpperBit : 0);
            destinationSelectionName = name;
            if (!IsDestinationOnPanel(defaultDestination.assignment1))
            {
                defaultDestination.assignment1 = -1;
            }
        }
        index = NextKeyOf(index);
    }
    ShowRefusals(refusals);
}

void CZeb36Editor::PutDevice(int index, int first, bool upper, bool destinations, int key)
{
    if (IsInherited(index))
    {
        return;
    }
    const int group = keyList.GetFunctionGroup(index);
    const int firstGroup = keyList.GetFunctionGroup(first);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    if (group == kKeypadGroup && firstGroup == kKeypadGroup)
    {
        PutKeypadGroup(index, destinations, key, false);
    }
    else if (group == pairGroup && firstGroup == pairGroup)
    {
        keyList.SetFunctionNumber(index, index);
        (upper ? keyList.SetAssignment1(index, key) : keyList.SetAssignment2(index, key));
        int& defaultPart = upper ? defaultDestination.assignment1 : defaultDestination.assignment2;
        if (destinations && defaultPart == -1)
        {
            defaultPart = key;
        }
    }
    else if (TakesDevice(group, firstGroup, destinations))
    {
        keyList.SetFunctionGroup(index, destinations ? kDestinationGroup : kSourceGroup);
        keyList.SetFunctionNumber(index, DeviceKeyFunction(index));
        keyList.SetAssignment1(index, key);
        keyList.SetAssignment2(index, -1);
        currentKey = index | kUpperBit;
        if (destinations && defaultDestination.assignment1 == -1)
        {
            defaultDestination.assignment1 = key;
        }
    }
}

void CZeb36Editor::AssignSource(const std::string& name)
{
    AssignChosenDevice(false, Model().Sources().FindKeyByName(name));
}

void CZeb36Editor::AssignDestination(const std::string& name)
{
    AssignChosenDevice(true, Model().Destinations().FindKeyByName(name));
}

// The next key of the selected key's kind takes the chosen device; a run of
// pair keys fills the upper halves first, then wraps to the lower halves.
void CZeb36Editor::AssignChosenDevice(bool destinations, int key)
{
    const int selected = currentKey & kIndexBits;
    bool upper = (currentKey & kUpperBit) != 0;
    const int selectedGroup = keyList.GetFunctionGroup(selected);
    const int pairGroup = destinations ? kDestinationPairGroup : kSourcePairGroup;
    const int singleGroup = destinations ? kDestinationGroup : kSourceGroup;
    if (selectedGroup != pairGroup && selectedGroup != singleGroup && selectedGroup != kKeypadGroup)
    {
        return;
    }
    int index = NextKeyOf(selected);
    for (int examined = 0; examined < AssignableKeys() + 1; ++examined, ++index)
    {
        if (index >= AssignableKeys() && upper && selectedGroup == pairGroup)
        {
            index = 0;
            upper = false;
        }
        if (keyList.GetFunctionGroup(index) != selectedGroup || IsInherited(index))
        {
            continue;
        }
        if (selectedGroup == kKeypadGroup)
        {
            PickKeypadGroup(index, destinations, key, false);
        }
        else
        {
            (selectedGroup == singleGroup || upper ? keyList.SetAssignment1(index, key)
                                                   : keyList.SetAssignment2(index, key));
        }
        currentKey = index | (upper ? kUpperBit : 0);
        AfterKeyChange();
        return;
    }
}

void CZeb36Editor::AssignFunction(const std::string& name, const std::string&)
{
    AssignFunctionTo(NextKeyOf(currentKey & kIndexBits), name);
    AfterKeyChange();
}

void CZeb36Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    if (HitsDestinationBox(x, y))
    {
        ClearOwnDefaultDestination();
        return;
    }
    const int index = KeyAt(x, y);
    if (index < 0 || IsInherited(index))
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
        AfterKeyChange();
        return;
    }
    const bool first = upper || group == kSourceGroup || group == kDestinationGroup;
    (first ? keyList.SetAssignment1(index, -1) : keyList.SetAssignment2(index, -1));
    if (!IsDestinationOnPanel(defaultDestination.assignment1))
    {
        defaultDestination.assignment1 = -1;
    }
    ShowDefaultDestination();
    AfterKeyChange();
}

void CZeb36Editor::OnPanelMouseMove(unsigned, int x, int y)
{
    hoverX_ = x;
    hoverY_ = y;
    hoverIndex = KeyAt(x, y);
    hoverKey = CButtonDef();
    hoverKey.functionGroup = -1;
    if (hoverIndex != -1)
    {
        EffectiveKeys(hoverIndex).CopyButtonTo(hoverIndex, hoverKey);
    }
}

void CZeb36Editor::AfterKeyChange()
{
    SettleDefaultDestination();
    OnPanelMouseMove(0, hoverX_, hoverY_);
}

bool CZeb36Editor::IsDestinationOnPanel(int destinationKey) const
{
    const CJR4Editor& model = Model();
    const CSrcDestDeviceDef* device = model.Destinations().GetDeviceByKey(destinationKey);
    if (device == nullptr)
    {
        return true;
    }
    std::string groupText = CJR4LineReader::Trim(device->longName);
    model.Groups().GetGroupNameText(device->group, groupText, 0);
    bool destinationKeys = false;
    for (int index = 0; index < AssignableKeys(); ++index)
    {
        const CButtonList& keys = EffectiveKeys(index);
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
        else if (group == kKeypadGroup)
        {
            destinationKeys = destinationKeys || KeypadKeysCount();
            if (keys.GetButtonText(index, 2) == groupText)
            {
                return true;
            }
        }
    }
    return !destinationKeys;
}

void CZeb36Editor::ClearOwnDefaultDestination()
{
    defaultDestination.assignment1 = -1;
    ShowDefaultDestination();
}

void CZeb36Editor::ClearDefaultDestination()
{
    defaultDestination.assignment1 = -1;
    ShowDefaultDestination();
}

void CZeb36Editor::SettleDefaultDestination()
{
    if (defaultDestination.assignment1 != -1)
    {
        return;
    }
    std::vector<int> carried;
    const int count = keyList.GetButtonCount();
    for (int index = 0; index < count; ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        if (group == kDestinationGroup || group == kDestinationPairGroup)
        {
            carried.push_back(keyList.GetAssignment1(index));
            carried.push_back(keyList.GetAssignment2(index));
        }
    }
    defaultDestination.assignment1 = FirstInListOrder(carried);
}

void CZeb36Editor::ShowDefaultDestination()
{
    SettleDefaultDestination();
    ShowDestinationBoxText(Model().Destinations().GetName8ByKey(defaultDestination.assignment1), false);
}

void CZeb36Editor::StoreKeyFunction(int index, int group, int number)
{
    CZebKeyPictureEditor::StoreKeyFunction(index, group, number);
    if (group == kKeypadGroup)
    {
        keyList.SetButtonText(index, 1, "");
        keyList.SetButtonText(index, 2, "");
    }
}
