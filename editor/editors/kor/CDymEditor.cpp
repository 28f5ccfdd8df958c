/*
 * Edits the configuration of a panel as four lists, sources, destinations and a group list for
 * each, together with a pass code and a keypad layout. SetUpModel sizes the lists from the model's
 * parameters and has to come before the section readers fill them; the writers turn the same rows
 * back into text. Drops and name picks both go through FillRow and share pickTarget and
 * nextExcludeRow, so a pick continues where the last drop ended. DrawPanel also computes the boxes
 * that clicks and drops are tested against, and ShowLists hands the lists and their places to the
 * working view.
 */
#include "CDymEditor.h"

#include "CConfNameFormatter.h"
#include "CLabeler.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "DymKeypadPictures.h"
#include "KeyGroupLabel.h"
#include "IDymListHost.h"
#include "MessageBox.h"
#include "NameChangeArgs.h"
#include "PasscodeChangeArgs.h"
#include "DialogService.h"
#include "CConfParse.h"
#include "Format.h"
#include "IEditorStore.h"
#include "IEditorHost.h"
#include "KorFacePainter.h"
#include "CPanelLineReader.h"
#include "KorSectionLoop.h"
#include "KorTextLines.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace
{

// Stands in the text for a row without a device; in the lists such a row is blank.
const char* const kNothing = "NOTHING";
const char* const kSourceKeypadHeader = "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]";
const char* const kDestKeypadHeader = "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]";
// These values are compared with the kind of a drop and passed on to the group label lookups, so
// they cannot be changed here alone.
constexpr int kKindSources = 1;
constexpr int kKindDestinations = 2;
// The keypad pictures' title band above them, and the bottom of their
// captions below them.
constexpr int kLayoutTitleHeight = 30;
constexpr int kCaptionBottom = 15;
constexpr int kPasscodeGap = 25;
// The pick target that a drop on each list sets.
constexpr int kPickOf[CDymEditor::kListCount] = {CDymEditor::kPickSources, CDymEditor::kPickDestinations,
                                                 CDymEditor::kPickSourceGroups, CDymEditor::kPickDestGroups};

} // namespace

CDymEditor::CDymEditor()
{
    passcode = kDefaultPasscode;
    passcodeEnabled = 0;
}

bool CDymEditor::SetUpModel(const std::string& model)
{
    // A model that is not found leaves the parameters of an earlier one in place; the result is
    // false only when none has been found so far.
    if (const DymModelTable::Params* found = DymModelTable::Find(model))
        params_ = found;
    if (params_ == nullptr)
        return false;
    passcodeShown_ = params_->passcodeShown;
    keypadPictures_ = params_->keypadPictures;
    keypadSections_ = params_->keypadSections;
    // Comes after the null check because it dereferences params_ for the labels and counts of all
    // four lists.
    SetUpLists();
    return true;
}

void CDymEditor::SetUpLists()
{
    // Entry rows count from 1, with row 0 as the header. The readers and writers rely on column 1
    // holding the long name and column 2 the short one.
    lists_[kSources].Setup({" Sources ", "8 Char\nDevice Name", "4 Char\nDevice Name"},
                           DymModelTable::SourceRowLabels(*params_));
    lists_[kDestinations].Setup({"Destinations", "8 Char\nDevice Name", "4 Char\nDevice Name"},
                                DymModelTable::DestinationRowLabels(*params_));
    lists_[kSourceGroups].Setup({"Source Group", "Long Device\nGroup Name", "Short Device\nGroup Name"},
                                DymModelTable::KeypadRowLabels(params_->sourceGroupCount));
    lists_[kDestGroups].Setup({"Destination Group", "Long Device\n Group Name", "Short Device\nGroup Name"},
                              DymModelTable::KeypadRowLabels(params_->destGroupCount));
}

void CDymEditor::WriteConfigText(TextFileWriter& file, const std::string&)
{
    WriteFileBanner(file);
    WriteDymFlashVersion(file);
    WriteLogicalToPhysicalSection(file);
    WriteDeviceSection(file, kSources);
    WriteDeviceSection(file, kDestinations);
    // Either flag is enough for both keypad sections, so a model with pictures gets them even when
    // keypadSections_ is not set.
    if (keypadSections_ || keypadPictures_)
    {
        WriteKeypadSection(file, kSourceGroups);
        WriteKeypadSection(file, kDestGroups);
    }
    // Without pictures the user has no layout to choose, so the fixed CALC is written.
    if (keypadPictures_)
        WriteKeypadOrientation(file);
    else
        WriteKeypadOrientationAs(file, "CALC");
    if (passcodeShown_)
        WritePasswordSection(file);
    WriteEndOfFile(file);
}

void CDymEditor::WriteDymFlashVersion(TextFileWriter& file)
{
    LookupNodeId();
    // Without a store the model text is empty, and the version section is still written.
    IEditorStore* store = TheEditorStore();
    WriteFlashVersionFromParts(file, customerName, fileFormat, editedDeviceName,
                               store != nullptr ? store->GetDeviceModel(editedDeviceName) : std::string(), fileDate,
                               fileRevision, nodeId);
}

void CDymEditor::WriteDeviceSection(TextFileWriter& file, ListId id)
{
    const CSrcDestDeviceList& devices = DevicesOf(id);
    // Both sections carry the source section's comments.
    file.Write(KorTextLines::DeviceSectionStart(id == kSources ? "[ROUTER_SOURCE_DEFINITIONS_START]"
                                                               : "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]"));
    bool known = false;
    const CDymList& list = lists_[id];
    for (int row = 1; row <= list.EntryCount(); ++row)
    {
        // Each row gives one line, even when its name is blank or no longer belongs to a device.
        // The reader finds a row by counting lines, so leaving one out would move every later
        // entry up by one.
        const CSrcDestDeviceDef* named = devices.GetDeviceByTrimmedName(list.Text(row, 1));
        const CSrcDestDeviceDef* device = named == nullptr ? nullptr : devices.GetDeviceByKey(named->key);
        if (device == nullptr)
        {
            file.Write(
                "NOTHING ,NOTH,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n");
            continue;
        }
        known = true;
        file.Write(KorTextLines::DeviceLine(*device, KorTextLines::MappedValues(*device, levelMap), false));
    }
    // Follows the filler lines when not a single row named a device; one known device is enough to
    // leave it out.
    if (!known)
        file.Write(KorTextLines::Placeholder(16));
    file.Write("\n");
}

void CDymEditor::WriteKeypadSection(TextFileWriter& file, ListId id)
{
    file.Write(KorTextLines::KeypadSectionStart(id == kSourceGroups ? kSourceKeypadHeader : kDestKeypadHeader, true));
    const CDymList& list = lists_[id];
    for (int row = 1; row <= list.EntryCount(); ++row)
    {
        // The unit is the row counted from zero in two hexadecimal digits: row 1 is 00, row 11 is
        // 0A and row 17 is 10. Blank rows are written too, so the numbering has no gaps.
        const std::string unit = Format("%02X", static_cast<unsigned>(row - 1));
        file.Write(Format("%8s,%4s,%2s\n", KorTextLines::Padded(list.Text(row, 1), 8).c_str(),
                          KorTextLines::Padded(list.Text(row, 2), 4).c_str(), unit.c_str()));
    }
    file.Write("\n\n");
}

int CDymEditor::ParseConfigSections(CConfParse& parser)
{
    ResetFileHeader();
    ++loadCounter;
    // Each header is paired with the method that reads its section, and loop.Run makes the calls.
    // Both device readers and both keypad readers are one method each, told apart by the list id
    // they are given.
    KorSectionLoop loop;
    loop.readers = {
        {"[FLASH_VERSION_DATA_START]",
         [this](CConfParse& p)
         {
             ReadFlashVersionSection(p);
         }},
        {"[PANEL_PASSWORD_DEF]",
         [this](CConfParse& p)
         {
             ReadPasswordSection(p);
         }},
        {"[ROUTER_SOURCE_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadDeviceSection(p, kSources);
         }},
        {"[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
         [this](CConfParse& p)
         {
             ReadDeviceSection(p, kDestinations);
         }},
        {kSourceKeypadHeader,
         [this](CConfParse& p)
         {
             ReadKeypadSection(p, kSourceGroups);
         }},
        {kDestKeypadHeader,
         [this](CConfParse& p)
         {
             ReadKeypadSection(p, kDestGroups);
         }},
        {"[PANEL_KEYPAD_ORIENTATION_DEF]",
         [this](CConfParse& p)
         {
             ReadKeypadOrientation(p);
         }},
        {"[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
         [this](CConfParse& p)
         {
             ReadLogicalToPhysicalSection(p);
         }},
    };
    // These sections have no reader in the table above; nothing from them reaches this editor.
    loop.skipped = {"[CONTROL_PANEL_TYPE_DEFINITIONS_START]", "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
                    "[ETHERNET_CONFIGURATION_DEFINITIONS_START]", "[LOGFILE_TARGET_DEFINITIONS_START]"};
    loop.skippedBeforeStartStops = false;
    const int result = loop.Run(parser);
    // The lists are shown whatever the result, so the view also shows what was read before a stop.
    // The face is repainted only when there is a working view.
    ShowLists();
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
    return result;
}

void CDymEditor::ReadDeviceSection(CConfParse& parser, ListId id)
{
    const int kind = id == kSources ? kKindSources : kKindDestinations;
    // Collected once for the whole section, so that each line costs one set lookup instead of a
    // walk through the devices.
    const std::unordered_set<std::string> known = KnownNames(kind, false);
    CDymList& list = lists_[id];
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    int row = 0;
    for (CPanelLineReader::Line line; (line = reader.ReadFields(2, fields)) != CPanelLineReader::Line::end &&
                                      line != CPanelLineReader::Line::section;)
    {
        // A dropped line does not count as a row, so it does not shift the entries after it.
        if (line == CPanelLineReader::Line::dropped)
            continue;
        // This word in the first field ends the list, and the lines after it are not taken as
        // rows.
        if (fields[0] == "STAT")
            return;
        // row is raised only further down, so the journal gets row + 1: the first line of the
        // sources is looked up as Sources Entry 1.
        std::string name8 = ApplyJournal(fields[0], id, row + 1);
        std::string name4 = fields[1];
        // A name the model does not have blanks the row instead of removing it, so the entries
        // below keep their positions.
        if (name8 == kNothing || known.count(name8) == 0)
            name8.clear(), name4.clear();
        // Compares the name as read with the name kept, so a source that was renamed by the
        // journal or blanked as unknown raises the flag. Destinations are not compared.
        if (id == kSources && !CSrcDestDeviceList::IsSameTextName(fields[0], name8))
            FlagDescriptionUpdate();
        // Lines beyond the model's row count are still read and counted but not stored. Rows the
        // section does not reach keep what they held.
        if (++row <= list.EntryCount())
            list.SetRow(row, name8, name4);
    }
}

void CDymEditor::ReadKeypadSection(CConfParse& parser, ListId id)
{
    // Keypad rows are checked against group names instead of device names, and the rename journal
    // is not applied to them.
    const std::unordered_set<std::string> known =
        KnownNames(id == kSourceGroups ? kKindSources : kKindDestinations, true);
    CDymList& list = lists_[id];
    CPanelLineReader reader(parser);
    std::vector<std::string> fields;
    int row = 0;
    for (CPanelLineReader::Line line; (line = reader.ReadFields(2, fields)) != CPanelLineReader::Line::end &&
                                      line != CPanelLineReader::Line::section;)
    {
        if (line == CPanelLineReader::Line::dropped)
            continue;
        // Both columns stand or fall together: when the long name is unknown, the short one from
        // the text is discarded as well.
        const bool isKnown = fields[0] != kNothing && known.count(fields[0]) != 0;
        if (++row <= list.EntryCount())
            list.SetRow(row, isKnown ? fields[0] : std::string(), isKnown ? fields[1] : std::string());
    }
}

std::string CDymEditor::ApplyJournal(const std::string& name, ListId id, int row) const
{
    // The place names the row as the journal knows it, for example Destinations Dest 3 for the
    // third destination.
    const std::string place = Format(id == kSources ? "Sources Entry %d" : "Destinations Dest %d", row);
    const std::string edited = ApplyRenameJournal(name, id == kSources, place, false);
    // An empty result is turned into the marker for no device, which ReadDeviceSection then
    // blanks.
    return edited.empty() ? std::string(kNothing) : edited;
}

// The eight-character names (or long group names) of the used devices.
std::unordered_set<std::string> CDymEditor::KnownNames(int kind, bool groupNames) const
{
    const CSrcDestDeviceList& devices = kind == kKindSources ? Model().Sources() : Model().Destinations();
    std::unordered_set<std::string> names;
    // The walk starts at -1 and ends when -1 comes back. Several devices may share a group, whose
    // name the set then holds once.
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
        std::string name = device->longName;
        if (groupNames)
            Model().Groups().GetGroupNameText(device->group, name, CJR4GroupTables::kGroupTable);
        if (!name.empty())
            names.insert(name);
    }
    return names;
}

void CDymEditor::DropOnList(ListId id, int row, int kind, const std::vector<std::string>& names)
{
    const int accepted = id == kSources || id == kSourceGroups ? kKindSources : kKindDestinations;
    // Source lists take only sources and destination lists only destinations; any other drop
    // leaves the rows and the pick target alone.
    if (kind != accepted)
        return;
    // Remembers the list for AssignToList, so that names picked later go on in the list of the
    // last accepted drop.
    pickTarget = kPickOf[id];
    TheAppData().lastDraggedText.clear();
    // A drop on the header row fills from the first entry row.
    int next = std::max(row, 1);
    std::string refusals;
    const CSrcDestDeviceList& devices = DevicesOf(id);
    // A refused name does not use up a row: dropping A, B and C on row 3 with B refused puts A in
    // row 3 and C in row 4. Names left over when the rows run out are not placed.
    for (size_t taken = 0; taken < names.size() && next <= lists_[id].EntryCount(); ++taken)
    {
        const CSrcDestDeviceDef* named = devices.GetDeviceByTrimmedName(names[taken]);
        if (FillRow(id, next, names[taken], named != nullptr ? named->key : -1, refusals))
            ++next;
    }
    // The next single pick goes to the row after the last one filled. This may be one past the
    // end, which AssignToList checks for.
    nextExcludeRow = next;
    // The refusals of the whole drop are gathered and shown in one message box instead of one for
    // each name.
    if (!refusals.empty())
        ShowMessageBox(refusals, MB_OK);
}

void CDymEditor::AssignSource(const std::string& name)
{
    AssignToList(name, kSources, kSourceGroups);
}

void CDymEditor::AssignDestination(const std::string& name)
{
    AssignToList(name, kDestinations, kDestGroups);
}

void CDymEditor::AssignToList(const std::string& name, ListId devices, ListId groups)
{
    // The pick target has to be one of the two lists of this side. If the last drop was on a
    // destination list, picking a source matches neither, and the call ends without a change.
    const ListId target = pickTarget == kPickOf[devices]  ? devices
                          : pickTarget == kPickOf[groups] ? groups
                                                          : kListCount;
    if (target == kListCount || nextExcludeRow < 1 || nextExcludeRow > lists_[target].EntryCount())
        return;
    std::string refusal;
    // The row advances only when the name was taken, so after a refusal the next pick tries the
    // same row again.
    if (FillRow(target, nextExcludeRow, name, DevicesOf(target).FindKeyByTrimmedName(name), refusal))
        ++nextExcludeRow;
    else
        ShowMessageBox(refusal, MB_OK);
    ShowLists();
}

// The text names a keypad button's group only as the long group name of a
// device: a label that is none is refused and the row left as it was.
const CSrcDestDeviceList& CDymEditor::DevicesOf(ListId id) const
{
    // A group list draws on the same devices as the device list of its side.
    return id == kSources || id == kSourceGroups ? Model().Sources() : Model().Destinations();
}

bool CDymEditor::FillRow(ListId id, int row, const std::string& name, int key, std::string& refusals)
{
    const bool sources = id == kSources || id == kSourceGroups;
    if (id == kSources || id == kDestinations)
    {
        // A device row takes the name as given even when the key finds no device; only the short
        // name is then blank. Such a row is written as a filler line.
        const CSrcDestDeviceDef* device = std::as_const(DevicesOf(id)).GetDeviceByKey(key);
        lists_[id].SetRow(row, name, device != nullptr ? device->shortName : std::string());
        return true;
    }
    const int kind = sources ? kKindSources : kKindDestinations;
    const KeyGroupLabel longLabel(Model(), kind, key, name);
    // Checked before the row is touched. The reason is appended to refusals, because a drop of
    // several names collects more than one.
    if (!longLabel.IsGroupName())
    {
        refusals += longLabel.Refusal("keypad button");
        return false;
    }
    // Both texts go in holding the name given. Only the short label is used afterwards; the short
    // number is there because the call takes it.
    std::string shortLabel = name;
    std::string shortNumber = name;
    Model().GetDeviceGroupLabel(key, shortLabel, shortNumber, CJR4GroupTables::kGroup4Table, kind);
    lists_[id].SetRow(row, longLabel.Text(), shortLabel);
    return true;
}

void CDymEditor::DrawPanel(QPainter& painter, const QRect& area)
{
    // The geometry is worked out anew at each paint and kept in members, so clicks and drops are
    // tested against the boxes as last drawn. The steps build on each other: the name box ends at
    // the buttons, the keypad and pass code start from the name box, and the lists go below them
    // all.
    const ButtonRect client = KorFacePainter::ToButtonRect(area);
    const ButtonRect buttons = KorFacePainter::LayOutStandardButtons(*this, client, ModelText());
    const QFontMetrics metrics(painter.font());
    const int charHeight = metrics.height();
    // Half a character height in whole pixels: a height of 17 gives 85 / 10 = 8.
    const int margin = 5 * charHeight / 10;
    nameBox_ = {client.left + margin, client.top + margin, buttons.left, client.top + margin + 5 * charHeight};
    LayOutKeypadAndPasscode(margin, {8 * metrics.horizontalAdvance('W'), 5 * charHeight});
    // Has to follow the layout, since it moves the finished boxes, and come before the drawing and
    // the lists, which use the final places.
    PlaceKeypadAndPasscode(client, buttons, margin);
    if (keypadPictures_)
        DrawKeypadPictures(painter);
    if (passcodeShown_)
        DrawPasscodeBox(painter);
    PlaceLists(client, std::max(buttons.bottom, KeypadAndPasscodeArea().bottom) + 10);
}

// The keypad pictures start 3 margins right of the name box, the pass-code
// box 25 pixels right of them (or of the name box), level with its top.
void CDymEditor::LayOutKeypadAndPasscode(int margin, const QSize& passcodeSize)
{
    constexpr int kPictureGap = 10;
    // Holds for a panel without pictures; with them, the pass code is placed from the right edge
    // of the Calc picture instead.
    int passcodeLeft = nameBox_.right + kPasscodeGap;
    if (keypadPictures_)
    {
        using DymKeypadPictures::kSize;
        const int left = nameBox_.right + 3 * margin;
        const int top = nameBox_.top + 2 * margin;
        teleBox_ = {left, top, left + kSize, top + kSize};
        calcBox_ = {teleBox_.right + kPictureGap, top, teleBox_.right + kPictureGap + kSize, top + kSize};
        passcodeLeft = calcBox_.right + kPasscodeGap;
    }
    passcodeBox_ = {passcodeLeft, nameBox_.top, passcodeLeft + passcodeSize.width(),
                    nameBox_.top + passcodeSize.height()};
}

// Beside the name box the pictures and the pass-code box may run into the
// command buttons on a narrow view: they then go under the command buttons,
// or, where even that row is too narrow, under the boxes at the left.
void CDymEditor::PlaceKeypadAndPasscode(const ButtonRect& client, const ButtonRect& buttons, int margin)
{
    const ButtonRect commands = standardButtons.CommandButtonsPlace();
    const bool commandsShown = commands.right > commands.left;
    // The area includes the title band and the captions, so these are kept clear of the buttons as
    // well.
    const ButtonRect area = KeypadAndPasscodeArea();
    // With a margin of 8 and command buttons starting at 500, an area that ends at 480 stays, as
    // the limit is 492. Without command buttons the limit is the right edge of the view less the
    // margin.
    if (area.right <= (commandsShown ? commands.left - margin : client.right - margin))
        return;
    // The area keeps its horizontal place here and only moves down, until its top is one margin
    // below the command buttons.
    if (commandsShown && area.right <= client.right - margin)
    {
        MoveKeypadAndPasscode(0, commands.bottom + margin - area.top);
        return;
    }
    // The last resort also moves the area to the left edge and puts it below all the standard
    // buttons.
    MoveKeypadAndPasscode(client.left + margin - area.left, buttons.bottom + margin - area.top);
}

void CDymEditor::MoveKeypadAndPasscode(int dx, int dy)
{
    for (ButtonRect* box : {&teleBox_, &calcBox_, &passcodeBox_})
        *box = {box->left + dx, box->top + dy, box->right + dx, box->bottom + dy};
}

ButtonRect CDymEditor::KeypadAndPasscodeArea() const
{
    std::vector<ButtonRect> parts;
    if (passcodeShown_)
        parts.push_back(passcodeBox_);
    // The two pictures have the same size and top, so the left and top of Tele, the right of Calc
    // and one bottom edge enclose both.
    if (keypadPictures_)
        parts.push_back(
            {teleBox_.left, teleBox_.top - kLayoutTitleHeight, calcBox_.right, teleBox_.bottom + kCaptionBottom});
    // An area without size at the name box's top right corner lets the callers do their sums
    // without a special case.
    if (parts.empty())
        return {nameBox_.right, nameBox_.top, nameBox_.right, nameBox_.top};
    ButtonRect area = parts.front();
    for (const ButtonRect& part : parts)
        area = {std::min(area.left, part.left), std::min(area.top, part.top), std::max(area.right, part.right),
                std::max(area.bottom, part.bottom)};
    return area;
}

void CDymEditor::DrawKeypadPictures(QPainter& painter)
{
    using namespace DymKeypadPictures;
    // The pictures are registered before the labeler is asked to draw them.
    Register();
    // The chosen layout gets its plain picture and the other one its grey version. Any value other
    // than CALC shows Tele as chosen.
    const bool calc = keypadOrientation == "CALC";
    CLabeler labeler;
    labeler.DrawBitmapAt(painter, teleBox_.left, teleBox_.top, calc ? kTeleGrey : kTele, &teleBox_);
    labeler.DrawBitmapAt(painter, calcBox_.left, calcBox_.top, calc ? kCalc : kCalcGrey, &calcBox_);
    constexpr uint32_t kWhite = 0xFFFFFF;
    constexpr uint32_t kGrey = 0x808080;
    // The captions use the strip from 5 to 15 pixels below the pictures. Its lower edge is the
    // constant that KeypadAndPasscodeArea uses, so the lists stay clear of it.
    const int captionTop = teleBox_.bottom + 5;
    labeler.DrawFittedText(painter, {teleBox_.left, captionTop, teleBox_.right, teleBox_.bottom + kCaptionBottom},
                           "Tele", kWhite, kGrey);
    labeler.DrawFittedText(painter, {calcBox_.left, captionTop, calcBox_.right, teleBox_.bottom + kCaptionBottom},
                           "Calc", kWhite, kGrey);
    labeler.DrawFittedText(painter, {teleBox_.left, teleBox_.top - kLayoutTitleHeight, calcBox_.right, teleBox_.top},
                           "Keypad Layout", kWhite, kGrey);
}

void CDymEditor::DrawPasscodeBox(QPainter& painter)
{
    constexpr uint32_t kBoxColour = 0xE6E6E6;
    KorFacePainter::FillRect(painter, passcodeBox_, kBoxColour);
    const bool enabled = passcodeEnabled != 0;
    CLabeler().DrawThreeLineTextEx(painter, passcodeBox_, "Pass code", enabled ? "Enabled" : "Disabled", passcode,
                                   enabled ? 0x000000 : 0x808080, kBoxColour, enabled ? 0x009600 : 0x0000FF, 2);
}

// The grids stand side by side from the left, each a fifth of the width
// less the gaps (the last fifth stays free). A grid that needs more to show
// its columns whole gets that width, and a grid that then no longer fits
// beside the others starts a row of its own; the rows share the height.
void CDymEditor::PlaceLists(const ButtonRect& client, int top)
{
    constexpr int kListGap = 10;
    const int left = client.left + kListGap;
    const int right = client.right - kListGap;
    const int bottom = client.bottom - kListGap;
    // A view 1000 wide leaves 980 between the outer gaps, so a fifth is (980 - 30) / 5 = 190.
    const int fifth = (right - left - 3 * kListGap) / 5;
    auto* host = dynamic_cast<IDymListHost*>(WorkingView());
    std::array<int, kListCount> rowOf{};
    int row = 0;
    int x = left;
    for (int id = 0; id < kListCount; ++id)
    {
        const int needed = host != nullptr ? host->DymListWidth(id, lists_[id]) : 0;
        // A list is never wider than the space between the outer gaps, even when its columns need
        // more.
        const int width = std::min(std::max(fifth, needed), right - left);
        // With 980 available and 300 needed by each list, three fit, starting at 10, 320 and 630;
        // the fourth would end at 1240 and opens the second row. The first list never does, which
        // would leave an empty row above it.
        if (id > 0 && x + width > right)
        {
            ++row;
            x = left;
        }
        rowOf[id] = row;
        // Only the left and right edges are known yet; the top and bottom depend on the number of
        // rows and are filled in by the second loop.
        listRects_[id] = {x, 0, x + width, 0};
        x += width + kListGap;
    }
    const int rows = row + 1;
    // Two rows in a height of 600 get (600 - 10) / 2 = 295 each. The smallest usable height wins
    // over this, and the lists may then reach below the view.
    const int height = std::max((bottom - top - (rows - 1) * kListGap) / rows, SmallestListHeight());
    for (int id = 0; id < kListCount; ++id)
    {
        listRects_[id].top = top + rowOf[id] * (height + kListGap);
        listRects_[id].bottom = listRects_[id].top + height;
    }
    // Measured from the top of the view, with a gap below the last row. It matches the view's
    // height, apart from rounding, unless the smallest list height was enforced; then it is
    // larger.
    smallestFaceHeight_ = top + rows * (height + kListGap) - client.top;
    ShowLists();
}

int CDymEditor::SmallestListHeight() const
{
    auto* host = dynamic_cast<IDymListHost*>(WorkingView());
    int height = 0;
    // The largest demand of the four lists counts, because all rows of lists get the same height.
    // Without a host that shows the lists the result is 0 and sets no lower limit.
    for (int id = 0; host != nullptr && id < kListCount; ++id)
        height = std::max(height, host->DymListHeight(id, kUsableRows));
    return height;
}

void CDymEditor::DropNames(int x, int y, int kind, const std::vector<std::string>& names)
{
    auto* host = dynamic_cast<IDymListHost*>(WorkingView());
    for (int id = 0; id < kListCount; ++id)
    {
        const ButtonRect& rect = listRects_[id];
        // The right and bottom edges are outside, so a point belongs to one list at most, and the
        // search ends at the first that contains it.
        if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom)
            continue;
        // Row 0, the header, is accepted here and DropOnList starts it at row 1. A negative row,
        // or no host to ask, means nothing is dropped.
        const int row = host != nullptr ? host->DymListRowAt(id, x, y) : -1;
        if (row >= 0)
        {
            DropOnList(static_cast<ListId>(id), row, kind, names);
            ShowLists();
        }
        return;
    }
}

void CDymEditor::OnFaceClick(int x, int y)
{
    if (WorkingView() == nullptr)
        return;
    auto inside = [x, y](const ButtonRect& r)
    {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    if (passcodeShown_ && inside(passcodeBox_))
    {
        // The dialog works on copies, so the pass code and its switch change together on OK and
        // not at all otherwise.
        PasscodeChangeArgs args{passcode, passcodeEnabled};
        if (RunDialog(args) == IDOK)
        {
            passcode = args.code;
            passcodeEnabled = args.enabled;
            KorFacePainter::Repaint(*this, passcodeBox_);
        }
        return;
    }
    if (inside(nameBox_))
    {
        NameChangeArgs args{editedDeviceName, OtherDeviceNames()};
        // Repaints only for a name that was really taken; Rename also returns false for an
        // unchanged one.
        if (RunDialog(args) == IDOK && Rename(args.name))
            KorFacePainter::Repaint(*this, nameBox_);
        return;
    }
    HitKeypadPictures(x, y);
}

// A click on a keypad picture chooses its layout.
void CDymEditor::HitKeypadPictures(int x, int y)
{
    auto inside = [x, y](const ButtonRect& r)
    {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    // When neither picture contains the point, the click has no effect on the layout.
    const bool calc = inside(calcBox_);
    if (!calc && !inside(teleBox_))
        return;
    keypadOrientation = calc ? "CALC" : "TELE";
    // Both pictures are repainted, because choosing one turns the other grey.
    KorFacePainter::Repaint(*this, teleBox_);
    KorFacePainter::Repaint(*this, calcBox_);
}

// The name typed on the face is the device's from now on, in the store as
// in the overview; false when it was refused (and said why).
bool CDymEditor::Rename(const std::string& newName)
{
    if (newName == editedDeviceName)
        return false;
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    // The document renames first and is given the old name, so editedDeviceName must not change
    // before this call. When it refuses, the editor keeps the old name too.
    if (document == nullptr || !document->RenameEditedPanel(editedDeviceName, newName))
        return false;
    TakeNewName(newName);
    return true;
}

std::vector<std::string> CDymEditor::OtherDeviceNames() const
{
    std::vector<std::string> names;
    // The device's own name is left out of the list; without a store the list is empty.
    if (IEditorStore* store = TheEditorStore())
        for (const std::string& name : store->CatalogueDeviceNames())
            if (name != editedDeviceName)
                names.push_back(name);
    return names;
}

void CDymEditor::OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel)
{
    // Set before the base class opens the device, because BuildKeyLayout looks up the model under
    // this name.
    editedDeviceName = name;
    CKorEditor::OpenDevice(name, mode, setCurrent, reloadModel);
    ShowLists();
}

void CDymEditor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    IEditorStore* store = TheEditorStore();
    // The model comes from the store under the edited name and decides the row counts and which
    // boxes the face has.
    SetUpModel(store != nullptr ? store->GetDeviceModel(editedDeviceName) : std::string());
}

std::string CDymEditor::ModelText() const
{
    // Empty until SetUpModel has found a model.
    return params_ != nullptr ? params_->model : std::string();
}

void CDymEditor::StoreEditSession()
{
    // The base class stores the session first; EndEdit then hides the standard buttons and resets
    // the template view button.
    CKorEditor::StoreEditSession();
    EndEdit();
}

void CDymEditor::EndEdit()
{
    standardButtons.HideAll();
    standardButtons.SetTemplateViewButtonState(0);
}

void CDymEditor::ShowLists()
{
    // The order has to follow ListId, because listRects_ and the host's width, height and row
    // queries use the same index. Without a host that can show the lists, nothing happens, so this
    // may be called at any time.
    if (auto* host = dynamic_cast<IDymListHost*>(WorkingView()))
        host->ShowDymLists({&lists_[kSources], &lists_[kDestinations], &lists_[kSourceGroups], &lists_[kDestGroups]},
                           listRects_);
}
