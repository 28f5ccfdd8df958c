/*
 * Puts functions and keypad groups on the keys of a panel, and finds the key under a screen point.
 * Functions arrive by drag and drop: AssignFunctionTo handles the last dragged one,
 * PutDraggedFunction one item of several, and both ask RefusesFunction before they change a key.
 * Everything is kept in keyList: a device key has its devices in assignments 1 and 2, while a
 * keypad key has its source group in text 1, its destination group in text 2 and its function name
 * in text 3. The inheritance lists and the default destination checks read that same state.
 */
#include "CZebKeyPictureEditor.h"

#include "CFxnAccess.h"
#include "CJR4LineReader.h"
#include "CJR4Editor.h"
#include "CJR4TextWriter.h"
#include "CPanelLineReader.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "MessageBox.h"
#include "TextFileWriter.h"
#include "ZebKeypadSections.h"
#include "ZebText.h"

#include <array>

namespace
{
constexpr int kKeypadGroup = 6;
constexpr int kSourceGroup = 1;
constexpr int kSourcePairGroup = 17;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
// Or'ed onto a key index in currentKey, so the index must stay below 0x8000 for the two to be told
// apart.
constexpr int kUpperBit = 0x8000;

bool IsSingleDeviceGroup(int group)
{
    return group == kSourceGroup || group == kDestinationGroup;
}

bool IsDeviceGroup(int group)
{
    return group == kSourceGroup || group == kSourcePairGroup || group == kDestinationGroup ||
           group == kDestinationPairGroup;
}

// A line of the key inheritance list with its line end, the numbers as
// printf's "%d" writes them: written for every key of the panel.
void WriteInheritLine(TextFileWriter& text, int index, int inherited)
{
    // Besides the two numbers the line has 10 fixed characters, 2 and 7 from the texts and one
    // line end, which fit in the 16 extra bytes. A longer fixed text needs that 16 raised.
    std::array<char, 2 * CJR4TextWriter::kNumberRoom + 16> line;
    char* at = CJR4TextWriter::PutText(line.data(), "  ");
    at = CJR4TextWriter::PutNumber(at, index);
    at = CJR4TextWriter::PutText(at, "    ,  ");
    at = CJR4TextWriter::PutNumber(at, inherited);
    *at++ = '\n';
    // The buffer has no terminating null, so the length comes from how far the write position
    // moved.
    text.Write(std::string_view(line.data(), static_cast<size_t>(at - line.data())));
}
} // namespace

// Searches the half-open range from first up to but not including end, and gives -1 when no key is
// hit. Where rectangles overlap, the lowest index wins.
int CZebKeyPictureEditor::KeyIn(int x, int y, int first, int end) const
{
    for (int index = first; index < end; ++index)
    {
        const ButtonRect rect = keyList.GetButtonRect(index);
        // The left and top edges belong to the key, the right and bottom ones do not, so a point
        // on the border of two touching keys hits just one of them.
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
        {
            return index;
        }
    }
    return -1;
}

// The halving rounds down: with top 10 and bottom 21 the half is 5, so y 14 is upper and y 15 is
// lower. The point is not tested against the key, so a y above it counts as upper too; find the
// key with KeyIn first.
bool CZebKeyPictureEditor::InUpperHalf(int index, int y) const
{
    const ButtonRect rect = keyList.GetButtonRect(index);
    return y < rect.top + (rect.bottom - rect.top) / 2;
}

void CZebKeyPictureEditor::PutKeypadGroup(int index, bool destinations, int key, bool fromLabel)
{
    if (!TextHoldsKeypadGroupsOf(index))
    {
        return;
    }
    keyList.SetButtonText(index, destinations ? 2 : 1, KeypadGroupText(destinations, key, fromLabel));
    // The function name in text 3 is looked up again from the stored function number, so it
    // matches the key even when only a group changed.
    keyList.SetButtonText(index, 3, Functions().GetFunctionName(keyList.GetFunctionNumber(index), kKeypadGroup));
}

// The refusal text is message and decision in one: an empty text lets the group through. True
// means that nothing was refused, which is also the result for an unknown device.
bool CZebKeyPictureEditor::PickKeypadGroup(int index, bool destinations, int key, bool fromLabel)
{
    const std::string refusal = KeypadGroupRefusal(index, destinations, key, fromLabel);
    ShowRefusals(refusal);
    if (refusal.empty())
    {
        PutKeypadGroup(index, destinations, key, fromLabel);
    }
    return refusal.empty();
}

void CZebKeyPictureEditor::ShowRefusals(const std::string& refusals)
{
    if (!refusals.empty())
    {
        ShowMessageBox(refusals, MB_OK);
    }
}

std::string CZebKeyPictureEditor::KeypadGroupText(bool destinations, int key, bool fromLabel)
{
    CJR4Editor& model = Model();
    const CSrcDestDeviceDef* device = (destinations ? model.Destinations() : model.Sources()).GetDeviceByKey(key);
    // An unknown key starts with an empty name and goes on with group -1 below, so the lookup
    // needs no separate branch for it.
    std::string group = device != nullptr ? device->longName : "";
    if (fromLabel)
    {
        // Passed along with the same starting text as group, but not used after the call; group
        // alone is returned.
        std::string number = group;
        model.GetDeviceGroupLabel(key, group, number, 0, destinations ? 2 : CJR4Editor::kDeviceKindSources);
    }
    else
    {
        model.Groups().GetGroupNameText(device != nullptr ? device->group : -1, group, 0);
    }
    return group;
}

// Gives the reason why the key cannot take the device's group, or an empty text. The checks run in
// order: an unknown device or a key outside the keypad group gives no message, then a key whose
// texts hold no groups is refused, and last the group text itself is tried.
std::string CZebKeyPictureEditor::KeypadGroupRefusal(int index, bool destinations, int key, bool fromLabel)
{
    const CSrcDestDeviceDef* device = (destinations ? Model().Destinations() : Model().Sources()).GetDeviceByKey(key);
    if (device == nullptr || keyList.GetFunctionGroup(index) != kKeypadGroup)
    {
        return std::string();
    }
    if (!TextHoldsKeypadGroupsOf(index))
    {
        return ZebText::RefusedKeypadKey(device->longName);
    }
    const std::string group = KeypadGroupText(destinations, key, fromLabel);
    // Tests the very text that PutKeypadGroup would store. Trimming applies to destination labels
    // alone, hence the flag is tied to destinations.
    if (ZebKeypadSections::KeepsGroupText(Model(), destinations, *device, group,
                                          destinations && TrimsDestinationGroupLabel()))
    {
        return std::string();
    }
    return ZebText::RefusedKeypadGroup(device->longName);
}

void CZebKeyPictureEditor::AssignFunctionTo(int index, const std::string& name)
{
    const int group = Functions().GetGroupNumberByName(TheAppData().lastDraggedParentText);
    int number = Functions().GetFunctionNumberByName(name);
    // A number below -1 is replaced by the key's own index; -1 itself is kept.
    number = number < -1 ? index : number;
    number = IsSingleDeviceGroup(group) ? SingleDeviceKeyFunction(index, number) : number;
    // Tested before anything is stored, so a refused key keeps its old function, devices and
    // texts.
    if (RefusesFunction(index, group, number))
    {
        return;
    }
    const int oldGroup = keyList.GetFunctionGroup(index);
    // Dropping the same group again keeps the key's devices, for example group 2 on group 2. A new
    // group clears them, and so does another function within the keypad group, such as 4 replaced
    // by 7, since the group texts belonged to the old function.
    if (oldGroup != group || (oldGroup == kKeypadGroup && keyList.GetFunctionNumber(index) != number))
    {
        keyList.SetAssignment1(index, -1);
        keyList.SetAssignment2(index, -1);
        if (group == kKeypadGroup)
        {
            keyList.SetButtonText(index, 1, "");
            keyList.SetButtonText(index, 2, "");
        }
    }
    keyList.SetFunctionNumber(index, number);
    keyList.SetFunctionGroup(index, group);
    currentKey = index | kUpperBit;
}

void CZebKeyPictureEditor::WriteInheritLists(TextFileWriter& text, int records) const
{
    ZebText::Line(text, "[PANEL_DEST_BUTTON_INHERIT_LIST]");
    ZebText::Line(text, "# Button ID, Inherited = 1");
    ZebText::Line(text, "# ---------  ------------- changing ");
    ZebText::EmptyLines(text, 1);
    // The destination list has a single line with ID 0, which stands for the default destination.
    // Its flag is brought to 0 or 1 here, while the key lines below write the highlight value as
    // stored.
    ZebText::Line(text, Format("   %d      ,   %d", 0, defaultDestination.highlight != 0 ? 1 : 0));
    ZebText::EmptyLines(text, 2);
    ZebText::Line(text, "[PANEL_BUTTON_INHERIT_LIST]");
    ZebText::Line(text, "# Button ID, Inherited = 1");
    ZebText::Line(text, "# ---------  ------------- ");
    for (int index = 0; index < records; ++index)
    {
        WriteInheritLine(text, index, keyList.GetHighlight(index));
    }
    ZebText::EmptyLines(text, 2);
}

// Lines of two numbers; an index outside the records is passed over.
void CZebKeyPictureEditor::ReadInheritList(CConfParse& parse, bool destination, int records)
{
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        int index = 0;
        int flag = 0;
        // A line that is too short or not numeric is skipped and reading goes on with the next
        // one.
        if (fields.size() < 2 || !CPanelLineReader::ToInt(fields[0], index) ||
            !CPanelLineReader::ToInt(fields[1], flag))
        {
            continue;
        }
        // For the destination list the index and records play no part: each readable line sets the
        // default's flag, so the last one counts.
        if (destination)
        {
            defaultDestination.highlight = flag != 0 ? 1 : 0;
        }
        else if (index < records)
        {
            MarkKey(index, flag);
        }
    }
}

// A destination may be the panel's default when it is on a destination key
// or in the group of a destinations keypad key, or when no destination key
// holds a destination (with emptyKeysCount, when there is no destination
// key at all); a key that names no device always may.
bool CZebKeyPictureEditor::IsDestinationOnKeys(int destinationKey, int keyCount, bool emptyKeysCount) const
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
    for (int index = 0; index < keyCount; ++index)
    {
        const int group = keyList.GetFunctionGroup(index);
        // The second assignment counts for pair keys alone. The result is used just for
        // destination groups, so a source key whose assignment has the same number does not match.
        const bool carries = keyList.GetAssignment1(index) == destinationKey ||
                             (group == kDestinationPairGroup && keyList.GetAssignment2(index) == destinationKey);
        const bool holds = keyList.GetAssignment1(index) != -1 ||
                           (group == kDestinationPairGroup && keyList.GetAssignment2(index) != -1);
        if (group == kDestinationPairGroup || group == kDestinationGroup)
        {
            // Take one destination key without a device: with emptyKeysCount it counts as a
            // destination key and the answer is false, without it the key is ignored and the
            // answer is true.
            destinationKeys = destinationKeys || emptyKeysCount || holds;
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
    return !destinationKeys;
}

// The common gate for AssignFunctionTo and PutFunction. A key with a negative key number takes no
// function at all.
bool CZebKeyPictureEditor::RefusesFunction(int index, int group, int number) const
{
    return keyList.GetKeyNumber(index) < 0 || IsKeypadUnitTaken(index, group, number);
}

bool CZebKeyPictureEditor::IsKeypadUnitTaken(int index, int group, int number) const
{
    if (group != kKeypadGroup || !NamesKeypadKeysByUnit())
    {
        return false;
    }
    const int count = keyList.GetButtonCount();
    for (int other = 0; other < count; ++other)
    {
        // The key itself is left out, so its own function can be dropped on it again.
        if (other != index && keyList.GetFunctionGroup(other) == kKeypadGroup &&
            keyList.GetFunctionNumber(other) == number)
        {
            return true;
        }
    }
    return false;
}

void CZebKeyPictureEditor::PutFunction(int index, int group, int number, const std::string& keypadName)
{
    if (RefusesFunction(index, group, number))
    {
        return;
    }
    // Assignments are cleared even when the group stays the same, unlike in AssignFunctionTo.
    keyList.SetAssignment1(index, -1);
    keyList.SetAssignment2(index, -1);
    keyList.SetFunctionGroup(index, group);
    keyList.SetFunctionNumber(index, number);
    if (group == kKeypadGroup)
    {
        keyList.SetButtonText(index, 3, keypadName);
        keyList.SetButtonText(index, 1, "");
        keyList.SetButtonText(index, 2, "");
    }
    RepaintKey(index);
}

void CZebKeyPictureEditor::PutDraggedFunction(const CVarcAppData& drag, int item, int index, std::size_t& parent)
{
    const std::string& name = drag.draggedTexts[static_cast<std::size_t>(item)];
    // Items named Sources or Destinations are groups themselves and use up no parent text; each
    // other item takes the next one. With items Sources, A, B and parents P0, P1, A gets P0 and B
    // gets P1, so the items must come in dragged order with the same parent counter.
    int group = -1;
    if (name == "Sources" || name == "Destinations")
        group = Functions().GetGroupNumberByName(name);
    else if (parent < drag.draggedParentTexts.size())
        group = Functions().GetGroupNumberByName(drag.draggedParentTexts[parent++]);
    // Keys of the device groups take their own index as function number, because the name of such
    // an item is not looked up as a function.
    int number = IsDeviceGroup(group) ? index : Functions().GetFunctionNumberByName(name);
    number = IsSingleDeviceGroup(group) ? SingleDeviceKeyFunction(index, number) : number;
    PutFunction(index, group, number, Functions().GetFunctionName(number, kKeypadGroup));
}

// Returns the key that stands earliest in the destination list, whatever the order of the
// argument. Keys 7 and 3 in slots 5 and 2 give 3. Entries of -1 and keys missing from the list are
// passed over, and -1 comes back when none is left.
int CZebKeyPictureEditor::FirstInListOrder(const std::vector<int>& destinationKeys) const
{
    const CSrcDestDeviceList& destinations = Model().Destinations();
    int first = -1;
    int firstSlot = -1;
    for (const int key : destinationKeys)
    {
        const int slot = key != -1 ? destinations.FindIndexByKey(key) : -1;
        if (slot >= 0 && (firstSlot == -1 || slot < firstSlot))
        {
            first = key;
            firstSlot = slot;
        }
    }
    return first;
}
