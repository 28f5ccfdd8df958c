/*
 * Edits a panel whose keypad keys carry a source and a destination group and whose direct keys
 * carry single devices. A drop starts at the key hit and fills the following ones; a tree pick
 * goes to the next key of the same sort after currentKey. Both move currentKey, so a pick
 * continues where the last drop or pick stopped. A pick onto a direct key needs the device's group
 * on the keypad first, while for drops DropNeedsKeypadGroup decides. Painting sets the key
 * rectangles that the mouse functions test.
 */
#include "CKorSD16.h"

#include "CKorPanelFace.h"
#include "CPanelLineReader.h"
#include "CVarcAppData.h"
#include "DevicesByGroupName.h"
#include "IEditorHost.h"
#include "KeyGroupLabel.h"
#include "KorFacePainter.h"
#include "MessageBox.h"

#include <QPainter>

namespace
{

constexpr const char* kNoSourceGroup = "Cannot assign direct source until the corresponding group is defined on keypad";
constexpr const char* kNoDestinationGroup =
    "Cannot assign direct destination until the corresponding group is defined on keypad";
// What a refusal calls the keys that carry groups.
constexpr const char* kKeypadKey = "keypad key";
constexpr int kFaceGap = 10;
// Keys a tree pick looks past the current key at most.
constexpr int kMostKeysVisited = 68;

CSrcDestDeviceList& DevicesOf(CJR4Editor& model, bool sources)
{
    return sources ? model.Sources() : model.Destinations();
}

// The first used device, in key order, whose 8-character name is the name.
const CSrcDestDeviceDef* FindUsedDevice(const CSrcDestDeviceList& devices, const std::string& name)
{
    const CSrcDestDeviceDef* found = nullptr;
    // The callback returns false on a match to end the walk. It rewrites found at every call, so
    // going on after a match would lose it. The comparison is exact, without trimming.
    devices.ForEachDeviceOfKeyWalk(
        [&found, &name](const CSrcDestDeviceDef& device)
        {
            found = device.longName == name ? &device : nullptr;
            return found == nullptr;
        });
    return found;
}

} // namespace

void CKorSD16::BuildKeyLayout()
{
    // The reset comes before BuildKeys, which writes key numbers at fixed indexes and so needs its
    // keys to land at 0 to 69.
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    CKorPanelFace::BuildKeys(keyList, CKorPanelFace::kSD16);
}

void CKorSD16::DrawPanel(QPainter& painter, const QRect& client)
{
    standardButtons.SetSourceStatusToggle(customStatusSource == 1 ? 0 : 2);
    const int right = client.x() + client.width();
    // The standard buttons are laid out first because their bottom edge decides where the face
    // starts. The face in turn gives the lowest edge below which the exclude lists go, so these
    // steps cannot change places.
    const ButtonRect taken = standardButtons.Layout(client.x(), client.y(), right);
    standardButtons.SetDeviceTypeText(DeviceTypeText());
    standardButtons.SetDeviceNameText(editedDeviceName);
    standardButtons.SetDescriptionText(deviceDescription);
    CKorPanelFace::PlaceKeys(keyList, client.x(), taken.bottom + kFaceGap, client.width());
    const int lowest = CKorPanelFace::DrawKeys(painter, keyList, Model());
    CreateExcludeListsBelow(KorFacePainter::ToButtonRect(client), lowest);
}

std::string CKorSD16::GroupNameFor(const std::string& name, int group, bool fourChar) const
{
    // Group -1 means the device is in no group, and its own name is then turned into the name used
    // for such devices. No group table is read in this case.
    if (group == -1)
        return DevicesByGroupName::UngroupedName(name);
    GroupName record;
    const int table = fourChar ? 1 : 0;
    // Table 1 holds the groups of the 4-character names and table 0 those of the 8-character
    // names. A group number the table lacks falls back to the device name.
    return Model().GetGroupName(group, record, table) != 0 ? record.name : name;
}

std::string CKorSD16::GroupNameOf(const CSrcDestDeviceDef& device, bool fourChar) const
{
    return fourChar ? GroupNameFor(device.shortName, device.shortGroup, true)
                    : GroupNameFor(device.longName, device.group, false);
}

// Compares the group name with the text on each keypad key: the second label for kind 1, the third
// text for any other kind. The match is exact, so padding on either side makes it fail.
int CKorSD16::IsGroupOnKeypad(const std::string& name, int group, int kind) const
{
    const std::string groupName = GroupNameFor(name, group, false);
    for (int key : CKorPanelFace::kKeypadKeys)
    {
        const std::string text = kind == 1 ? keyList.GetButtonLabel2(key) : keyList.GetButtonText(key, 3);
        if (text == groupName)
            return 1;
    }
    return 0;
}

int CKorSD16::BuildSourceGroupTable()
{
    return BuildGroupTable(sourceGroups, sourceKeypadIndex, true, CKorPanelFace::KeypadKeysByValue(keyList));
}

int CKorSD16::BuildDestinationGroupTable()
{
    return BuildGroupTable(destinationGroups, destinationKeypadIndex, false, CKorPanelFace::KeypadKeysByValue(keyList));
}

// Collects the groups in order of keypad value, not of position on the face. Blank keys leave no
// gap: with groups on values 0 and 2 alone, they go to groups[0] and groups[1], so an index into
// groups is not a keypad value.
int CKorSD16::BuildGroupTable(std::array<std::string, kGroupCount>& groups, std::array<int, kGroupCount>& keypadIndex,
                              bool sources, const KeypadKeys& keyOfValue)
{
    static_assert(kGroupCount == CKorPanelFace::kKeypadCount);
    for (size_t value = 0; value < keypadIndex.size(); ++value)
    {
        // A value without a key keeps the index it had before, so keypadIndex has to hold usable
        // key indexes on entry.
        if (keyOfValue[value] != -1)
            keypadIndex[value] = keyOfValue[value];
    }
    groups.fill(std::string());
    size_t next = 0;
    for (int key : keypadIndex)
    {
        const std::string group =
            CPanelLineReader::Trim(sources ? keyList.GetButtonLabel2(key) : keyList.GetButtonText(key, 3));
        if (!group.empty())
            groups[next++] = group;
    }
    return 1;
}

void CKorSD16::DropNames(int x, int y, int kind, const std::vector<std::string>& names)
{
    const int hit = CKorPanelFace::HitKey(keyList, x, y);
    if (hit == -1)
        return;
    // Without the group condition any hit on a key turns later picks to the keys. With it,
    // DropOnKey does so once the group check has passed and a device is found.
    if (!DropNeedsKeypadGroup())
        pickTarget = kPickKeys;
    if (kind == CVarcAppData::kDragSources || kind == CVarcAppData::kDragDestinations)
        DropOnKey(hit, kind == CVarcAppData::kDragSources, names);
}

void CKorSD16::DropOnKey(int hitKey, bool sources, const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    const bool direct = sources ? CKorPanelFace::IsDirectSource(hitKey) : CKorPanelFace::IsDirectDestination(hitKey);
    if (!direct && !CKorPanelFace::IsKeypad(hitKey))
        return;
    CSrcDestDeviceList& devices = DevicesOf(Model(), sources);
    if (direct && DropNeedsKeypadGroup())
    {
        // The first name stands for the whole drop here. If it is unknown, or its group is not on
        // the keypad, nothing is placed.
        const CSrcDestDeviceDef* first = devices.GetDeviceByTrimmedName(names.front());
        if (first == nullptr || IsGroupOnKeypad(names.front(), first->group, sources ? 1 : 2) == 0)
        {
            ShowMessageBox(sources ? kNoSourceGroup : kNoDestinationGroup, MB_OK);
            return;
        }
    }
    // No more names are taken than there are slots from the hit key on: a hit on key 64 of 70
    // allows six. HitKey returned a valid index, so the difference is positive.
    const size_t count = std::min(names.size(), static_cast<size_t>(keyList.GetSlotCount() - hitKey));
    int key = hitKey;
    std::string refusals;
    for (size_t n = 0; n < count; ++n)
    {
        const CSrcDestDeviceDef* device = FindUsedDevice(devices, names[n]);
        // An unknown name does not use up a key; the next name gets it. A refused name below is
        // treated the same way.
        if (device == nullptr)
            continue;
        pickTarget = kPickKeys;
        const Placed placed = PlaceOnKey(key, *device, names[n], sources, refusals);
        // The run has left its block, so the remaining names are dropped. Three sources dropped on
        // key 54 fill 54 and 55, and the third meets key 56 and ends the loop.
        if (placed == Placed::noKey)
            break;
        if (placed == Placed::refused)
            continue;
        RepaintKey(key);
        key = sources ? CKorPanelFace::NextSourceKey(key) : CKorPanelFace::NextDestinationKey(key);
    }
    // Refusals are gathered so that one box reports them all after the other names are placed.
    if (!refusals.empty())
        ShowMessageBox(refusals, MB_OK);
}

// Puts one device on a direct key or its group on a keypad key. currentKey and lastAssignedName
// change just on success, so a refusal leaves the place for later picks as it was.
CKorSD16::Placed CKorSD16::PlaceOnKey(int key, const CSrcDestDeviceDef& device, const std::string& name, bool sources,
                                      std::string& refusals)
{
    const bool direct = sources ? CKorPanelFace::IsDirectSource(key) : CKorPanelFace::IsDirectDestination(key);
    if (direct)
    {
        // The name is read from the device list by key, not taken from the dropped text. The kind
        // has to go with it, since DrawKeys uses it to choose the list to search.
        keyList.SetExtraText(key, 1, DevicesOf(Model(), sources).GetName8ByKey(device.key));
        keyList.SetAssignmentKind(key, sources ? 1 : 2);
    }
    else if (CKorPanelFace::IsKeypad(key))
    {
        const KeyGroupLabel label(Model(), sources ? 1 : 2, device.key, name);
        if (!label.IsGroupName())
        {
            refusals += label.Refusal(kKeypadKey);
            return Placed::refused;
        }
        keyList.SetButtonText(key, sources ? 2 : 3, label.Text());
    }
    else
        return Placed::noKey;
    currentKey = key;
    lastAssignedName = name;
    return Placed::onKey;
}

void CKorSD16::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int key = CKorPanelFace::HitKey(keyList, x, y);
    if (key == -1)
        return;
    if (CKorPanelFace::IsDirectSource(key) || CKorPanelFace::IsDirectDestination(key))
        keyList.SetExtraText(key, 1, "");
    else if (CKorPanelFace::IsKeypad(key))
    {
        const ButtonRect r = keyList.GetButtonRect(key);
        // The upper half holds the source group and the lower half the destination group, as
        // drawn. On a key from 100 to 150 the middle is 125: y 124 clears the source and y 125 the
        // destination. The space keeps the three-line layout.
        const bool upperHalf = y < r.top + (r.bottom - r.top) / 2;
        keyList.SetButtonText(key, upperHalf ? 2 : 3, " ");
    }
    else
        return;
    RepaintKey(key);
}

void CKorSD16::AssignSource(const std::string& name)
{
    PickName(name, true);
}

void CKorSD16::AssignDestination(const std::string& name)
{
    PickName(name, false);
}

void CKorSD16::PickName(const std::string& name, bool sources)
{
    // The exclude lists have first claim on a pick; if one takes it, the keys stay untouched.
    if (PickIntoExcludeList(name, sources))
        return;
    CSrcDestDeviceList& devices = DevicesOf(Model(), sources);
    const CSrcDestDeviceDef* device = devices.GetDeviceByKey(devices.FindKeyByName(name));
    const bool direct =
        sources ? CKorPanelFace::IsDirectSource(currentKey) : CKorPanelFace::IsDirectDestination(currentKey);
    // A name of no device is checked as an ungrouped one, with group -1. Unlike a drop, a pick
    // makes this check whatever DropNeedsKeypadGroup says.
    if (direct && IsGroupOnKeypad(name, device != nullptr ? device->group : -1, sources ? 1 : 2) == 0)
    {
        ShowMessageBox(sources ? kNoSourceGroup : kNoDestinationGroup, MB_OK);
        return;
    }
    if (!direct && !CKorPanelFace::IsKeypad(currentKey))
        return;
    // The search starts behind currentKey and does not wrap. From source key 37 it passes 38 to 51
    // and lands on 52; from 55 it finds no further source key and changes nothing.
    const int last = std::min(currentKey + kMostKeysVisited, keyList.GetSlotCount() - 1);
    for (int key = currentKey + 1; key <= last; ++key)
    {
        RepaintKey(key);
        const bool sameSort =
            direct ? (sources ? CKorPanelFace::IsDirectSource(key) : CKorPanelFace::IsDirectDestination(key))
                   : CKorPanelFace::IsKeypad(key);
        if (!sameSort)
            continue;
        // A picked device shows on its key as a dropped one does and as the
        // text reads it back: with the kind of its side.
        if (direct)
        {
            keyList.SetExtraText(key, 1, name);
            keyList.SetAssignmentKind(key, sources ? 1 : 2);
        }
        else if (!PickGroupOnto(key, device, name, sources))
            return;
        // Reached after a successful placement. A refused group returns earlier, so the next pick
        // tries the same key again.
        currentKey = key;
        return;
    }
}

// A name of no device empties the key's group.
bool CKorSD16::PickGroupOnto(int key, const CSrcDestDeviceDef* device, const std::string& name, bool sources)
{
    if (device == nullptr)
    {
        keyList.SetButtonText(key, sources ? 2 : 3, "");
        // Emptying counts as success, so PickName moves currentKey here and the next pick goes to
        // a later key.
        return true;
    }
    const KeyGroupLabel label(Model(), sources ? 1 : 2, device->key, name);
    // A single pick reports its refusal at once, where a drop collects them. The key keeps its old
    // group.
    if (!label.IsGroupName())
    {
        ShowMessageBox(label.Refusal(kKeypadKey), MB_OK);
        return false;
    }
    keyList.SetButtonText(key, sources ? 2 : 3, label.Text());
    return true;
}
