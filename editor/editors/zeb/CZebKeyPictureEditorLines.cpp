/*
 * Translates between the devices on keys and the line positions by which key function lines refer
 * to them. ReadNameSection collects the names of the source and destination lines with renames
 * applied, then ReadKeyFunctionLines turns positions into device keys, so the name sections have
 * to be read first. KeyFunctionLine goes the other way and needs the names and line counts of the
 * device sections already written. Names that the rename journal removes are kept by line in
 * removedLines_, gather the keys that used them, and are handed to the journal by NoteRemovedLines
 * at the end.
 */
#include "CZebKeyPictureEditor.h"

#include "CGlobalSrcDstEdit.h"
#include "CJR4Editor.h"
#include "CJR4TextWriter.h"
#include "CPanelLineReader.h"
#include "CVarcApp.h"
#include "Format.h"
#include "ZebText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr int kSourceGroup = 1;
constexpr int kSourcePairGroup = 17;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kDescriptionFlag = 1;
constexpr int kReasonRenamed = 3;
// Under the old numbering, keys from this number on move up by the gap: 19 becomes 22 and 20
// becomes 23.
constexpr int kFirstShiftedKey = 19;
constexpr int kOldNumberingGap = 3;
constexpr std::size_t kKeyLineFields = 4;

// What printf's "%03d,%4d,%4d,%4d" writes: a key function line is written
// for every key of the panel.
std::string KeyLineText(int keyNumber, int group, int third, int fourth)
{
    constexpr int kNumberWidth = 4;
    // The digits below are written by hand for exactly three places; numbers outside 0 to 999 need
    // a sign or more room and go through Format. Key 7 with 1, 3 and 12 gives "007,   1,   3,
    // 12".
    if (keyNumber < 0 || keyNumber > 999)
        return Format("%03d,%4d,%4d,%4d", keyNumber, group, third, fourth);
    std::array<char, 3 + 3 * (1 + kNumberWidth + CJR4TextWriter::kNumberRoom)> line;
    char* at = line.data();
    *at++ = static_cast<char>('0' + keyNumber / 100);
    *at++ = static_cast<char>('0' + keyNumber / 10 % 10);
    *at++ = static_cast<char>('0' + keyNumber % 10);
    for (const int value : {group, third, fourth})
    {
        *at++ = ',';
        at = CJR4TextWriter::PutNumber(at, value, kNumberWidth);
    }
    return std::string(line.data(), at);
}

// Gives the position of the first match among the leading count names, or -1. The count is clamped
// to the list, so a negative or too large one is harmless. An empty name finds nothing, although
// the list may hold empty lines.
int FindAmongFirst(const std::vector<std::string>& names, int count, const std::string& name)
{
    const auto end = names.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(names));
    const auto found = std::find(names.begin(), end, name);
    return name.empty() || found == end ? -1 : static_cast<int>(found - names.begin());
}

// A field that is not a number gives -1, whatever the failed conversion left in value.
int Number(const std::string& field)
{
    int value = -1;
    return CPanelLineReader::ToInt(field, value) ? value : -1;
}
} // namespace

void CZebKeyPictureEditor::ReadNameSection(CConfParse& parse, bool destinations)
{
    std::vector<std::string>& names = destinations ? destinationNames : sourceNames;
    // The names are filled anew and the line count goes to 0, so while reading, positions are
    // checked against the size of the name list and not against the count.
    names.clear();
    (destinations ? destinationLineCount : sourceLineCount) = 0;
    if (destinations)
    {
        defaultDestination.assignment1 = -1;
    }
    bool defaultFound = false;
    bool named = false;
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        // Such lines take no position in the list, so they do not shift the lines after them.
        if (fields.size() < 2)
        {
            continue;
        }
        // Status lines end the name list; without this they would be taken for devices.
        if (fields[0] == "STAT")
        {
            return;
        }
        const std::string name = EditedName(fields[0], destinations);
        // Must run before the name is added, while the list size still equals this line's
        // position. A removed name counts as the default destination when no earlier line had a
        // name.
        KeepRemovedLine(destinations, static_cast<int>(names.size()), fields[0], name, destinations && !named);
        named = named || !CPanelLineReader::Trim(fields[0]).empty();
        // Blank and removed names are added too, because key lines refer to positions and a gap
        // would move every later device.
        names.push_back(name);
        // The default is the first name left after editing. If the first line A was removed and B
        // follows, B becomes the default while A is noted as the removed default destination. The
        // search ends here even if the model does not know the name.
        if (destinations && !defaultFound && !name.empty())
        {
            defaultDestination.assignment1 = Model().Destinations().FindKeyByTrimmedName(name);
            defaultFound = true;
        }
    }
}

// Returns the name after the journal's edits, empty when the device was removed, or unchanged
// without a journal. A changed source name also updates the panel's description as a side effect.
std::string CZebKeyPictureEditor::EditedName(const std::string& name, bool destinations) const
{
    const CGlobalSrcDstEdit* journal = RenameJournal();
    if (journal == nullptr)
    {
        return name;
    }
    const std::string edited = destinations ? journal->ApplyDestinationEdits(name) : journal->ApplySourceEdits(name);
    if (!destinations && edited != name && CVarcApp::Instance() != nullptr)
    {
        CVarcApp::Instance()->UpdateDeviceDescription(deviceName, kDescriptionFlag, kReasonRenamed);
    }
    return edited;
}

void CZebKeyPictureEditor::KeepRemovedLine(bool destinations, int line, const std::string& read,
                                           const std::string& edited, bool defaultDestination)
{
    // A line counts as removed when it had a name and editing left none; lines blank from the
    // start are not noted.
    if (!edited.empty() || CPanelLineReader::Trim(read).empty())
    {
        return;
    }
    RemovedLine& removed = removedLines_[{destinations, line}];
    removed.name = read;
    if (defaultDestination)
    {
        removed.places.emplace_back("default destination");
    }
}

void CZebKeyPictureEditor::NoteKeyOnLine(bool destinations, int line, const std::string& place)
{
    // Lines that KeepRemovedLine did not enter are ignored, so callers may pass any position,
    // negative ones included.
    const auto removed = removedLines_.find({destinations, line});
    if (removed != removedLines_.end())
    {
        removed->second.places.push_back(place);
    }
}

std::string CZebKeyPictureEditor::LinePlace(bool destinations, int line) const
{
    // Positions count from 0 inside the code and from 1 in the text shown.
    return Format(destinations ? "destination list line %d" : "source list line %d", line + 1);
}

void CZebKeyPictureEditor::NoteRemovedLines()
{
    CGlobalSrcDstEdit* journal = RenameJournal();
    // Emptied before the journal is checked, so the notes are dropped even without a journal and a
    // second call reports nothing twice.
    const auto removedLines = std::exchange(removedLines_, {});
    if (journal == nullptr)
    {
        return;
    }
    for (const auto& [at, removed] : removedLines)
    {
        const auto& [destinations, line] = at;
        // A removed device that no key used is reported by its list line; otherwise there is one
        // note for each place that used it.
        if (removed.places.empty())
        {
            journal->NoteRemoval(removed.name, LinePlace(destinations, line));
        }
        for (const std::string& place : removed.places)
        {
            journal->NoteRemoval(removed.name, place);
        }
    }
}

bool CZebKeyPictureEditor::NamesDevice(const std::string& name, const CSrcDestDeviceList& devices)
{
    return !name.empty() && name != "NOTHING" && KeyOfName(name, devices) != -1;
}

int CZebKeyPictureEditor::KeyOfName(const std::string& name, const CSrcDestDeviceList& devices)
{
    return devices.FindKeyByTrimmedName(name, CSrcDestDeviceList::TrimmedNameRule::kUsedBlankTrimmed);
}

void CZebKeyPictureEditor::WriteDeviceSectionHead(TextFileWriter& text, bool destinations)
{
    ZebText::Line(text, destinations ? ZebText::kOutputHeader : ZebText::kSourceHeader);
    if (destinations)
    {
        ZebText::Line(text, "# DEST8, DEST4, OUTPUT NUMBER, ACTIVE LEVELS");
        ZebText::LevelRuler(text);
    }
    else
    {
        ZebText::DeviceComments(text);
    }
}

void CZebKeyPictureEditor::WriteCustomStatusList(TextFileWriter& text, bool destinations) const
{
    if (destinations)
    {
        WriteDestCustomStatusList(text);
    }
    else
    {
        WriteSourceCustomStatusList(text);
    }
}

// Builds the line that ApplyKeyFunctionLine reads back. Pair groups put positions in the third and
// fourth number, single groups keep the function number third and the position fourth, and other
// groups get otherFourth. Source positions are written from 1, destination positions from 0.
std::string CZebKeyPictureEditor::KeyFunctionLine(const CButtonList& keys, int index, int otherFourth) const
{
    const int group = keys.GetFunctionGroup(index);
    const int first = keys.GetAssignment1(index);
    const int second = keys.GetAssignment2(index);
    const bool unassigned = first == -1 && second == -1;
    // A spare position lies past the written lines and so names no device when read. With 5 source
    // lines and key index 2 it is 7, written as 8; reading takes 1 off and finds 7 outside the 5
    // names.
    const int sourceSpare = sourceLineCount + index;
    const int destinationSpare = destinationLineCount + index;
    int third = keys.GetFunctionNumber(index);
    int fourth = otherFourth;
    if (group == kSourcePairGroup)
    {
        third = unassigned ? sourceSpare + 1 : SourcePosition(first, sourceSpare) + 1;
        fourth = unassigned ? sourceSpare + 1 : SourcePosition(second, sourceSpare) + 1;
    }
    else if (group == kSourceGroup)
    {
        // A source that is not among the lines gives -1 + 1 = 0, which reading turns back into -1,
        // no device.
        fourth = unassigned ? -1 : SourcePosition(first, -1) + 1;
    }
    else if (group == kDestinationPairGroup)
    {
        third = unassigned ? destinationSpare + 1 : DestinationPosition(first, destinationSpare);
        fourth = unassigned ? destinationSpare + 1 : DestinationPosition(second, destinationSpare);
    }
    else if (group == kDestinationGroup)
    {
        fourth = unassigned ? -1 : DestinationPosition(first, -1);
    }
    return KeyLineText(keys.GetKeyNumber(index), group, third, fourth);
}

// Goes from device key to short name to line. Key -1 gives an empty name, which matches no line,
// so absent is returned.
int CZebKeyPictureEditor::SourcePosition(int sourceKey, int absent) const
{
    const std::string name = sourceKey != -1 ? Model().Sources().GetName8ByKey(sourceKey) : "";
    const int found = FindAmongFirst(sourceNames, sourceLineCount, name);
    return found == -1 ? absent : found;
}

int CZebKeyPictureEditor::DestinationPosition(int destinationKey, int absent) const
{
    const std::string name = destinationKey != -1 ? Model().Destinations().GetName8ByKey(destinationKey) : "";
    const int found = FindAmongFirst(destinationNames, destinationLineCount, name);
    return found == -1 ? absent : found;
}

// With shiftOldNumbering, texts that numbered the keys without the gap
// after key 18 are read onto the keys of today's numbers.
void CZebKeyPictureEditor::ReadKeyFunctionLines(CConfParse& parse, bool shiftOldNumbering)
{
    keyList.ResetAllLinks();
    destinationLineCount = 0;
    bool shifting = false;
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < kKeyLineFields)
        {
            continue;
        }
        int keyNumber = Number(fields[0]);
        // Key 19 is the sign of the old numbering, and from there on the shift stays on. A text
        // that goes from key 18 straight to 22 does not set it off and is read as it stands.
        shifting = shifting || (shiftOldNumbering && keyNumber == kFirstShiftedKey);
        if (shifting && keyNumber >= kFirstShiftedKey)
        {
            keyNumber += kOldNumberingGap;
        }
        ApplyKeyFunctionLine(keyNumber, Number(fields[1]), Number(fields[2]), Number(fields[3]));
    }
}

void CZebKeyPictureEditor::ApplyKeyFunctionLine(int keyNumber, int group, int third, int fourth)
{
    const int index = keyList.FindButtonByKeyNumber(keyNumber);
    if (index < 0)
    {
        return;
    }
    // The third number is stored as function number for all groups, also for pairs, where it is a
    // line position.
    StoreKeyFunction(index, group, third);
    // For groups without devices the fourth number is kept unchanged as assignment 1; the branches
    // below replace it for device groups.
    int first = fourth;
    int second = -1;
    const std::string place = KeyPlace(keyNumber);
    if (group == kSourcePairGroup || group == kDestinationPairGroup)
    {
        const bool destinations = group == kDestinationPairGroup;
        // Source lines count from 1, destination lines from 0.
        const int base = destinations ? 0 : 1;
        first = DeviceAtLine(destinations, third - base);
        second = DeviceAtLine(destinations, fourth - base);
        NoteKeyOnLine(destinations, third - base, place + " (upper)");
        NoteKeyOnLine(destinations, fourth - base, place + " (lower)");
    }
    else if (group == kSourceGroup || group == kDestinationGroup)
    {
        const bool destinations = group == kDestinationGroup;
        const int line = destinations ? fourth : fourth - 1;
        first = DeviceAtLine(destinations, line);
        NoteKeyOnLine(destinations, line, place);
    }
    keyList.SetAssignment1(index, first);
    keyList.SetAssignment2(index, second);
}

void CZebKeyPictureEditor::StoreKeyFunction(int index, int group, int number)
{
    keyList.SetFunctionNumber(index, number);
    keyList.SetFunctionGroup(index, group);
}

// A position outside the lines read, or on a line without a name, names no
// device.
int CZebKeyPictureEditor::DeviceAtLine(bool destinations, int line) const
{
    // These names already carry the journal's edits, so a renamed device is looked up under its
    // new name and a removed one has an empty line.
    const std::vector<std::string>& names = destinations ? destinationNames : sourceNames;
    if (line < 0 || line >= static_cast<int>(names.size()) || names[static_cast<size_t>(line)].empty())
    {
        return -1;
    }
    const CJR4Editor& model = Model();
    return (destinations ? model.Destinations() : model.Sources())
        .FindKeyByTrimmedName(names[static_cast<size_t>(line)]);
}
