/*
 * Edits a panel whose keys each have an upper and a lower half, stored as assignment 1 and
 * assignment 2. An assignment is a device's key in the model, not its name, and -1 means none;
 * names are looked up when the face is drawn or the text is written. The key kDestKey holds
 * destinations, the other assignable keys hold sources. BuildKeyLayout sets the numbers by which
 * ParseConfigSections finds the keys, so it comes first. LayOutKeys stores the rectangles that the
 * mouse methods and the hover box depend on, and DrawPanel calls it before it draws.
 */
#include "CKor64Editor.h"

#include "CConfParse.h"
#include "CLabeler.h"
#include "Format.h"
#include "Kor32Layout.h"
#include "IEditorHost.h"
#include "IEditorStore.h"
#include "KorFacePainter.h"
#include "CPanelLineReader.h"
#include "KorSectionLoop.h"
#include "KorTextLines.h"
#include "MessageBox.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kPlate = 0xE6BEBE;

// The device a key assignment names; none for an unassigned half (-1).
const CSrcDestDeviceDef* AssignedDevice(const CSrcDestDeviceList& devices, int key)
{
    return key == -1 ? nullptr : devices.GetDeviceByKey(key);
}

// Leading blanks and text after the digits are accepted, so "26 x" gives 26. A field without a
// leading number returns false and leaves the caller's value as it was.
bool ScanNumber(const std::string& field, int& number)
{
    return std::sscanf(field.c_str(), "%d", &number) == 1;
}

// Every first and second assignment of the keys, sorted: the device
// numbers that the source section looks up once per source.
std::vector<int> AssignedNumbers(const CButtonList& keys)
{
    std::vector<int> numbers;
    for (int index = 0; index < keys.GetSlotCount(); ++index)
    {
        numbers.push_back(keys.GetAssignment1(index));
        numbers.push_back(keys.GetAssignment2(index));
    }
    // WriteSourceSection uses a binary search, which needs this order. Duplicates and the -1 of
    // free halves stay in: keys holding 5 and -1, then 5 and 9, give -1, 5, 5, 9.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

CKor64Editor::CKor64Editor()
{
    currentKey = -1;
}

void CKor64Editor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    keyList.ClearAll();
    // The hover state refers to a key by index and holds a copy of its record, so both are dropped
    // when the list is rebuilt.
    hoveredKey_ = -1;
    hoverRecord_.inUse = 0;
    AddKey("Level 1", "Level 5", kGrey, kBlack);
    AddKey("Level 2", "Level 6", kGrey, kBlack);
    AddKey("lev 1-4", "lev 5-8", kGrey, kBlack);
    for (int index = 3; index <= 17; ++index)
        AddKey("", "", kWhite, kBlack);
    AddKey("KOR-64", "", kPlate, kWhite);
    AddKey("Level 3", "Level 7", kGrey, kBlack);
    AddKey("Level 4", "Level 8", kGrey, kBlack);
    AddKey(" ", " ", kWhite, kBlack);
    for (int index = 22; index <= Kor32Layout::kLastSourceKey; ++index)
        AddKey("", "", kWhite, kBlack);
    // AddKey has already given this key the numbers of the general layout; they are replaced here,
    // so these two calls must follow the AddKey calls.
    keyList.SetKeyNumber(kDestKey, kDestUpperNumber);
    keyList.SetRoleCode(kDestKey, kDestLowerNumber);
}

void CKor64Editor::AddKey(const char* label1, const char* label2, uint32_t fill, uint32_t text)
{
    const int index = keyList.AddButton(ButtonRect{}, label1, label2, fill, fill, text);
    keyList.SetKeyNumber(index, Kor32Layout::KeyNumber(index));
    keyList.SetRoleCode(index, Kor32Layout::RoleCode(index));
    // Both halves are set to -1 explicitly, the value that AssignedDevice and the click handlers
    // treat as unassigned.
    keyList.SetAssignment1(index, -1);
    keyList.SetAssignment2(index, -1);
}

void CKor64Editor::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    IEditorStore* store = TheEditorStore();
    // The node number is taken from the store before the header is written, since the header
    // includes it. Without a store the number already held is written, with an empty model name.
    if (store != nullptr)
        nodeId = Format("%d", store->GetDeviceId(editedDeviceName));
    WriteFlashVersionFromParts(file, customerName, fileFormat, editedDeviceName,
                               store != nullptr ? store->GetDeviceModel(editedDeviceName) : std::string(), fileDate,
                               fileRevision, nodeId);
    WriteLogicalToPhysicalSection(file);
    WriteSourceSection(file);
    WriteOutputSection(file);
    WritePanelButtonSection(file);
    WriteDirectDestinationSection(file);
    WriteEndOfFile(file);
}

// Every source of the model that a key carries, in the list's order.
void CKor64Editor::WriteSourceSection(TextFileWriter& file)
{
    file.Write(KorTextLines::SourceSectionStart());
    const CSrcDestDeviceList& sources = Model().Sources();
    // A number on any key counts, the default-destination key's too.
    const std::vector<int> assigned = AssignedNumbers(keyList);
    bool written = false;
    // The loop runs over the model's sources and not over the keys, so a source that sits on
    // several keys is written once.
    for (int slot = sources.GetNextUsedSlot(-1); slot != -1; slot = sources.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef& device = *sources.GetDeviceAt(slot);
        if (!std::binary_search(assigned.begin(), assigned.end(), device.key))
            continue;
        file.Write(KorTextLines::DeviceLine(device, true));
        written = true;
    }
    if (!written)
        file.Write(KorTextLines::Placeholder(17));
    file.Write("\n");
}

void CKor64Editor::WriteOutputSection(TextFileWriter& file)
{
    file.Write(KorTextLines::OutputSectionStart());
    bool written = false;
    // The upper destination comes first, then the lower. Nothing is merged here: the same
    // destination on both halves gives two lines.
    for (const int key : {keyList.GetAssignment1(kDestKey), keyList.GetAssignment2(kDestKey)})
    {
        const CSrcDestDeviceDef* device = AssignedDevice(Model().Destinations(), key);
        if (device == nullptr)
            continue;
        file.Write(KorTextLines::DeviceLine(*device, true));
        written = true;
    }
    if (!written)
        file.Write(KorTextLines::Placeholder(17));
    file.Write("\n");
}

// First sources under their key numbers, then second sources under their
// role codes.
void CKor64Editor::WritePanelButtonSection(TextFileWriter& file)
{
    std::vector<KorTextLines::KeyedDevice> keys;
    // Each pass hands over one entry for every key except kDestKey. A half without a source goes
    // in as a null device together with its number, so leaving it out or not is up to KeySection.
    for (const bool second : {false, true})
        for (int index = 0; index < keyList.GetButtonCount(); ++index)
            if (index != kDestKey)
                keys.emplace_back(AssignedDevice(Model().Sources(), second ? keyList.GetAssignment2(index)
                                                                           : keyList.GetAssignment1(index)),
                                  second ? keyList.GetRoleCode(index) : keyList.GetKeyNumber(index));
    file.Write(KorTextLines::KeySection("[PANEL_BUTTON_DEFINITIONS_START]", keys));
}

void CKor64Editor::WriteDirectDestinationSection(TextFileWriter& file)
{
    const CSrcDestDeviceList& destinations = Model().Destinations();
    // Both halves are always passed, a free one as a null device. The numbers are the ones by
    // which ReadDirectDestinationSection tells upper from lower, so the two methods must change
    // together.
    file.Write(
        KorTextLines::KeySection("[DIRECT_DESTINATION_DEFINITIONS_START]",
                                 {{AssignedDevice(destinations, keyList.GetAssignment1(kDestKey)), kDestUpperNumber},
                                  {AssignedDevice(destinations, keyList.GetAssignment2(kDestKey)), kDestLowerNumber}}));
}

// The header is reset, but the key assignments are not cleared in this method; BuildKeyLayout does
// that. The loop picks the reader by the section's heading, so the sections may be read in another
// order than they were written.
int CKor64Editor::ParseConfigSections(CConfParse& parser)
{
    ResetFileHeader();
    ++loadCounter;
    KorSectionLoop loop;
    loop.readers = {
        {"[FLASH_VERSION_DATA_START]",
         [this](CConfParse& p)
         {
             ReadFlashVersionSection(p);
         }},
        {"[PANEL_BUTTON_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadPanelButtonSection(p);
         }},
        {"[DIRECT_DESTINATION_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadDirectDestinationSection(p);
         }},
        {"[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadLogicalToPhysicalSection(p);
         }},
    };
    loop.skipped = KorSectionLoop::Kor32Skipped();
    const int result = loop.Run(parser);
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
    return result;
}

void CKor64Editor::ReadPanelButtonSection(CConfParse& parser)
{
    ReadSourceKeyLines(parser,
                       [this](const std::string& name, int number)
                       {
                           const int device = Model().Sources().FindKeyByName(name);
                           // Numbers 26 to 57 are the 32 first sources and 85 to 116 the 32 second
                           // sources. So 30 is looked up as a key number and sets assignment 1,
                           // while 90 is looked up as a role code and sets assignment 2. Numbers
                           // outside both ranges are refused before any lookup.
                           const bool first = number >= 26 && number <= 57;
                           if (device == -1 || (!first && (number < 85 || number > 116)))
                               return -1;
                           const int key =
                               first ? keyList.FindButtonByKeyNumber(number) : keyList.FindButtonByRoleCode(number);
                           if (first)
                               keyList.SetAssignment1(key, device);
                           else
                               keyList.SetAssignment2(key, device);
                           return key;
                       });
}

void CKor64Editor::ReadDirectDestinationSection(CConfParse& parser)
{
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    while (reader.NextKeyLine(fields))
    {
        int number = -1;
        // The key stays -1 for a line whose number cannot be read, whose destination is unknown or
        // whose number belongs to neither half. Such a line still goes to FinishKeyLine, which
        // decides whether reading goes on.
        int key = -1;
        if (ScanNumber(fields[2], number))
        {
            // The name goes through the rename journal before the lookup, so a renamed destination
            // is still found.
            const int device = Model().Destinations().FindKeyByName(ApplyRenameJournal(
                fields[0], false, number == kDestUpperNumber ? "dest key (upper)" : "dest key (lower)"));
            const bool upper = number == kDestUpperNumber;
            if (device != -1 && (upper || number == kDestLowerNumber))
            {
                key = kDestKey;
                if (upper)
                    keyList.SetAssignment1(kDestKey, device);
                else
                    keyList.SetAssignment2(kDestKey, device);
            }
        }
        if (!FinishKeyLine(reader, keyList, key))
            return;
    }
}

std::string CKor64Editor::KeyPlace(int number) const
{
    return Kor32Layout::SourceKeyPlace(number, true);
}

int CKor64Editor::KeyAt(int x, int y) const
{
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
    {
        const ButtonRect rect = keyList.GetButtonRect(index);
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
            return index;
    }
    return -1;
}

bool CKor64Editor::InLowerHalf(int key, int y) const
{
    const ButtonRect rect = keyList.GetButtonRect(key);
    // The middle row belongs to the lower half: for a key from 100 to 141 the half height is 20,
    // so y = 119 is upper and y = 120 is lower. DrawKey splits the key at the same row, so a click
    // meets the half that is seen there.
    return y >= rect.top + (rect.bottom - rect.top) / 2;
}

void CKor64Editor::DropNames(int x, int y, int kind, const std::vector<std::string>& names)
{
    const int key = KeyAt(x, y);
    if (key == -1)
        return;
    const int half = InLowerHalf(key, y) ? 1 : 0;
    if (kind == 1)
        DropSources(key, half, names);
    else
        DropDestinations(key, half, names);
    // The pointer has not left the key, so without this call the hover box would not be repainted
    // with the new assignments.
    RefreshHover(x, y);
}

// The fill runs over the first sources to key 38, then over the second
// sources from key 3.
void CKor64Editor::DropSources(int key, int half, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        const CSrcDestDeviceDef* device = Model().Sources().GetDeviceByName(name);
        // An unknown name is skipped before the key is looked at, so it leaves no gap in the fill.
        if (device == nullptr)
            continue;
        if (!Kor32Layout::IsSourceKey(key))
            return;
        currentKey = (half << 15) | key;
        if (half == 0)
            keyList.SetAssignment1(key, device->key);
        else
            keyList.SetAssignment2(key, device->key);
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
        // After the last upper half the fill goes on in the lower halves: four names dropped on
        // the upper half of key 37 go to 37 and 38 upper, then to 3 and 4 lower.
        if (key == Kor32Layout::kLastSourceKey && half == 0)
        {
            key = Kor32Layout::kFirstSourceKey;
            half = 1;
        }
        else
            key = Kor32Layout::NextSourceKey(key);
    }
}

// Key 21 takes a first destination in its upper half, and the next name
// goes to its lower half.
void CKor64Editor::DropDestinations(int key, int half, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        const CSrcDestDeviceDef* device = Model().Destinations().GetDeviceByName(name);
        if (device == nullptr)
            continue;
        if (key != kDestKey)
            return;
        if (half == 0)
        {
            keyList.SetAssignment1(kDestKey, device->key);
            currentKey = kDestKey - 1;
            half = 1;
        }
        else
        {
            keyList.SetAssignment2(kDestKey, device->key);
            currentKey = kHalfBit | kDestKey;
            // Moving off kDestKey ends the fill at the next known name. A drop on the upper half
            // therefore takes two destinations at most, and a drop on the lower half takes one.
            key = kDestKey + 1;
        }
        KorFacePainter::Repaint(*this, keyList.GetButtonRect(kDestKey));
    }
}

void CKor64Editor::AssignSource(const std::string& name)
{
    if (currentKey < 0)
        return;
    const int device = Model().Sources().FindKeyByName(name);
    const bool firstSources = (currentKey & kHalfBit) != 0;
    int key = (currentKey & ~kHalfBit) + 1;
    // The lowest current key that passes is kFirstSourceKey - 1, which is also the value the wrap
    // at the end of this method leaves behind.
    if (key < Kor32Layout::kFirstSourceKey)
        return;
    // Steps over the keys that take no source: from index 17 the search passes 18 to 21 and stops
    // at 22.
    while (key <= Kor32Layout::kLastSourceKey && !Kor32Layout::IsSourceKey(key))
        ++key;
    if (key > Kor32Layout::kLastSourceKey)
        return;
    if (firstSources)
        keyList.SetAssignment1(key, device);
    else
        keyList.SetAssignment2(key, device);
    KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
    // Once the last key has received its first source, the next pick starts again at the first
    // source key and sets second sources. After the last second source there is no wrap, and
    // further picks do nothing.
    const bool wrap = key == Kor32Layout::kLastSourceKey && firstSources;
    currentKey = wrap ? Kor32Layout::kFirstSourceKey - 1 : (firstSources ? kHalfBit : 0) | key;
}

void CKor64Editor::AssignDestination(const std::string& name)
{
    if (currentKey != (kHalfBit | kDestKey))
        return;
    keyList.SetAssignment2(kDestKey, Model().Destinations().FindKeyByName(name));
    KorFacePainter::Repaint(*this, keyList.GetButtonRect(kDestKey));
    currentKey = kDestKey;
}

void CKor64Editor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int key = KeyAt(x, y);
    if (key == -1)
        return;
    RefreshHover(x, y);
    // The label keys and the plate have no assignments to clear; source keys and kDestKey lose
    // only the half under the pointer.
    if (!Kor32Layout::IsSourceKey(key) && key != kDestKey)
        return;
    if (InLowerHalf(key, y))
        keyList.SetAssignment2(key, -1);
    else
        keyList.SetAssignment1(key, -1);
    KorFacePainter::Repaint(*this, keyList.GetButtonRect(key));
}

void CKor64Editor::OnFaceClick(int x, int y)
{
    // A click between the keys leaves the hover box as it is.
    if (KeyAt(x, y) != -1)
        RefreshHover(x, y);
}

// The hover box is refreshed for the point as if the pointer had just
// come onto the key, so that it shows the key's new assignments.
void CKor64Editor::RefreshHover(int x, int y)
{
    // An empty rectangle contains no point, so the test in OnPanelMouseMove for a pointer still on
    // the same key cannot end that method early.
    hoverRect_ = ButtonRect{};
    OnPanelMouseMove(0, x, y);
}

void CKor64Editor::OnPanelMouseMove(unsigned, int x, int y)
{
    const bool inside = x >= client_.left && x < client_.right && y >= client_.top && y < client_.bottom;
    if (!inside)
    {
        // The repaint is asked for once, on the first move outside; pointerOutside_ holds back
        // further ones until the pointer returns.
        if (!pointerOutside_)
            KorFacePainter::Repaint(*this, hoverBoxRect_);
        pointerOutside_ = true;
        return;
    }
    pointerOutside_ = false;
    // While the pointer stays on the hovered key nothing has changed, so the key search and the
    // repaint are skipped.
    if (x >= hoverRect_.left && x < hoverRect_.right && y >= hoverRect_.top && y < hoverRect_.bottom)
        return;
    const int key = KeyAt(x, y);
    if (key != -1)
    {
        keyList.CopyButtonTo(key, hoverRecord_);
        hoverRecord_.inUse = 1;
        hoverRect_ = keyList.GetButtonRect(key);
        hoveredKey_ = key;
        KorFacePainter::Repaint(*this, hoverBoxRect_);
    }
    else if (hoverRecord_.inUse != 0)
    {
        hoverRecord_.inUse = 0;
        hoverRect_ = ButtonRect{};
        hoveredKey_ = -1;
        KorFacePainter::Repaint(*this, hoverBoxRect_);
    }
}

std::pair<std::string, std::string> CKor64Editor::HoverTexts() const
{
    if (hoveredKey_ == -1 || hoverRecord_.inUse == 0)
        return {" ", " "};
    // Keys without a number show their fixed labels from the copied record. For the others the
    // assignments are read from keyList and not from the copy, so a change made after the copy
    // still shows.
    if (hoverRecord_.keyNumber == -1)
        return {hoverRecord_.label1, hoverRecord_.label2};
    const CSrcDestDeviceList& devices = hoveredKey_ == kDestKey ? Model().Destinations() : Model().Sources();
    const std::string second = devices.GetName8ByKey(keyList.GetAssignment2(hoveredKey_));
    return {devices.GetName8ByKey(keyList.GetAssignment1(hoveredKey_)), second.empty() ? " " : second};
}

void CKor64Editor::LayOutKeys(const ButtonRect& client)
{
    // OnPanelMouseMove tests the pointer against this stored area, so mouse moves depend on the
    // latest layout.
    client_ = client;
    buttons_ = KorFacePainter::LayOutStandardButtons(*this, client, "KOR - 64");
    // The hover box hangs on the standard buttons' position, so those are laid out first. It is
    // 330 wide and 70 high; with the buttons at left 0 it runs from 10 to 340.
    hoverBoxRect_ = {buttons_.left + 10, buttons_.top, buttons_.left + 340, buttons_.top + 70};
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
        keyList.SetButtonRect(
            index, Kor32Layout::KeyRect(index, client.left, client.right - client.left, buttons_.bottom + 10));
}

void CKor64Editor::DrawPanel(QPainter& painter, const QRect& client)
{
    // The rectangles must be set before anything is drawn, because both the hover box and the keys
    // are placed by them.
    LayOutKeys(KorFacePainter::ToButtonRect(client));
    DrawHoverBox(painter, buttons_);
    for (int index = 0; index < keyList.GetButtonCount(); ++index)
        DrawKey(painter, index);
}

void CKor64Editor::DrawHoverBox(QPainter& painter, const ButtonRect& buttons)
{
    const auto [first, second] = HoverTexts();
    CLabeler().DrawTextInRect(painter, {buttons.left + 10, buttons.top + 30, buttons.left + 110, buttons.top + 80},
                              first, second, kWhite, kWhite, kGrey, kGrey);
}

void CKor64Editor::DrawKey(QPainter& painter, int key)
{
    const CButtonDef& record = *keyList.GetButtonAt(key);
    KorFacePainter::DrawRoundKey(painter, record.rect, record.fillColor);
    CLabeler labeler(&Model());
    std::string first = record.label1;
    std::string second = record.label2;
    // A numbered key shows the names of its devices in place of its labels. They are looked up at
    // each paint, so a renamed device appears under its new name without any change to the key.
    if (record.keyNumber != -1)
    {
        const CSrcDestDeviceList& devices = key == kDestKey ? Model().Destinations() : Model().Sources();
        first = devices.GetName8ByKey(record.assignment1);
        second = devices.GetName8ByKey(record.assignment2);
        // The word is drawn before the two names, so the names come on top of it.
        if (key == kDestKey)
            labeler.DrawFittedText(painter, record.rect, "dest", kGrey, record.fillColor);
        else if (second.empty())
            second = " ";
    }
    const ButtonRect& rect = record.rect;
    const int half = (rect.bottom - rect.top) / 2;
    labeler.DrawNameLabel(painter, {rect.left, rect.top, rect.right, rect.top + half}, first, record.textColor,
                          record.fillColor, 1, record.assignmentKind);
    labeler.DrawNameLabel(painter, {rect.left, rect.top + half, rect.right, rect.top + 2 * half}, second,
                          record.textColor, record.fillColor, 1, record.assignmentKind);
}
