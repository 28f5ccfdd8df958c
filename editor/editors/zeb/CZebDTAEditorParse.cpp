/*
 * Reads a panel configuration back into the key list, the keypad groups and the grid rows. The
 * device sections become position lists, and the key lines then refer to devices by their position
 * in these lists, so the device sections have to come before the key lines in the file. While the
 * key lines are applied, a high mark per side records the furthest entry a key refers to. After
 * the whole parse the entries behind the marks fill the grids.
 */
#include "CZebDTAEditor.h"

#include "CConfParse.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "ZebKeypadSections.h"
#include "ZebText.h"

#include <algorithm>
#include <unordered_set>

namespace
{
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kSourcePairGroup = 17;
constexpr std::size_t kKeyLineFields = 4;
constexpr const char* kKeypadHeader = "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]";
constexpr const char* kKeypadDestinationsHeader = "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]";

// Text that is no number becomes -1, the same value that stands for an unset field in a key line.
int Number(const std::string& field)
{
    int value = -1;
    return CPanelLineReader::ToInt(field, value) ? value : -1;
}
} // namespace

void CZebDTAEditor::BeforeParse()
{
    // Cleared before the parse, so that a file lacking one of these sections does not show the
    // devices or groups of the file read before.
    defaultDestination.assignment1 = -1;
    sourceList_.clear();
    destinationList_.clear();
    keypadSourceGroups.clear();
    keypadDestinationGroups.clear();
}

int CZebDTAEditor::ParseConfigSections(CConfParse& parse)
{
    // The rows can be filled only after all sections are read, because the key lines decide where
    // the grid part of each list begins.
    const int result = CZebKeyPictureEditor::ParseConfigSections(parse);
    RefreshRows(kSourceSide);
    RefreshRows(kDestinationSide);
    return result;
}

bool CZebDTAEditor::KnowsSection(const std::string& header) const
{
    static const std::unordered_set<std::string> kKnown = {
        "[FLASH_VERSION_DATA_START]",
        "[VARC_MISC_DEFINITIONS_START]",
        ZebText::kSourceHeader,
        ZebText::kOutputHeader,
        "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
        ZebText::kKeyFunctionHeader,
        kKeypadHeader,
        kKeypadDestinationsHeader,
    };
    return kKnown.contains(header);
}

void CZebDTAEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    // The last argument of the readers chooses the side, true for destinations. Known headers
    // without a branch here go to CKorEditor.
    if (header == ZebText::kSourceHeader)
        ReadDeviceSection(parse, false);
    else if (header == ZebText::kOutputHeader)
        ReadDeviceSection(parse, true);
    else if (header == ZebText::kKeyFunctionHeader)
        ReadKeyLines(parse);
    else if (header == kKeypadHeader)
        keypadSourceGroups = ZebKeypadSections::Read(parse, Model(), keyList, KeyCount(), Functions(), false);
    else if (header == kKeypadDestinationsHeader)
        keypadDestinationGroups = ZebKeypadSections::Read(parse, Model(), keyList, KeyCount(), Functions(), true);
    else
        CKorEditor::ReadSection(header, parse);
}

// Every line keeps its place in the list; a name the installation does not
// have (or the journal removed) leaves the entry without a device.
void CZebDTAEditor::ReadDeviceSection(CConfParse& parse, bool destinations)
{
    std::vector<ZebGridRows::Row>& entries = destinations ? destinationList_ : sourceList_;
    entries.clear();
    const int limit = destinations ? kind_.destinationReadLimit : kind_.sourceReadLimit;
    const CSrcDestDeviceList& devices = destinations ? Model().Destinations() : Model().Sources();
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        // Such a line takes no position in the list.
        if (fields.size() < 2)
            continue;
        // A STAT line ends the devices of the section.
        if (fields[0] == "STAT")
            return;
        const std::string name = EditedName(fields[0], destinations);
        const bool known = NamesDevice(name, devices);
        // Lines past the limit are still read but not stored, so positions beyond it find no
        // entry.
        if (static_cast<int>(entries.size()) >= limit)
            continue;
        // The size before push_back is the position this line is about to get, so this call has to
        // stay ahead of it.
        KeepRemovedLine(destinations, static_cast<int>(entries.size()), fields[0], name);
        entries.push_back(known ? ZebGridRows::Row{name, fields[1]} : ZebGridRows::Row{});
    }
}

void CZebDTAEditor::ReadKeyLines(CConfParse& parse)
{
    keyList.ResetAllLinks();
    // The marks start at "no entry used" in each side's own counting: 0 for sources, which count
    // from 1, and -1 for destinations, which count from 0.
    sourceHighMark_ = 0;
    destinationHighMark_ = -1;
    CPanelLineReader lines(parse);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < kKeyLineFields)
            continue;
        // Lines for key numbers that the face does not have are passed over.
        const int index = keyList.FindButtonByKeyNumber(Number(fields[0]));
        if (index >= 0)
            ApplyKeyLine(index, Number(fields[1]), Number(fields[2]), Number(fields[3]));
    }
}

// Positions refer to the device sections just read: sources from 1,
// destinations from 0; each raises the high mark of its list.
void CZebDTAEditor::ApplyKeyLine(int index, int group, int third, int fourth)
{
    keyList.SetFunctionNumber(index, third);
    keyList.SetFunctionGroup(index, group);
    const int sources = static_cast<int>(sourceList_.size());
    const int destinations = static_cast<int>(destinationList_.size());
    int first = -1;
    int second = -1;
    // Taken once for the key; the pair groups add which half refers to the line.
    const std::string place = KeyPlace(keyList.GetKeyNumber(index));
    if (group == kSourcePairGroup)
    {
        for (int* position : {&third, &fourth})
        {
            // A position behind the list means an unassigned half. With 10 sources, 3 and 4 give
            // the third and fourth entries and a mark of 4, while 15 and 15 leave both halves at
            // -1.
            if (*position > sources)
                continue;
            sourceHighMark_ = std::max(sourceHighMark_, *position);
            (position == &third ? first : second) = DeviceAt(false, *position - 1);
            NoteKeyOnLine(false, *position - 1, place + (position == &third ? " (upper)" : " (lower)"));
        }
    }
    else if (group == kDestinationPairGroup)
    {
        for (int* position : {&third, &fourth})
        {
            // Counted from 0, so with 10 destinations position 9 is the last and 10 already means
            // no device.
            if (*position < 0 || *position >= destinations)
                continue;
            destinationHighMark_ = std::max(destinationHighMark_, *position);
            (position == &third ? first : second) = DeviceAt(true, *position);
            NoteKeyOnLine(true, *position, place + (position == &third ? " (upper)" : " (lower)"));
        }
    }
    else if (group == kSourceGroup && fourth != -1)
    {
        // A single key has its position in the fourth field; the third was stored above as the
        // function number.
        sourceHighMark_ = std::max(sourceHighMark_, fourth);
        first = DeviceAt(false, fourth - 1);
        NoteKeyOnLine(false, fourth - 1, place);
    }
    else if (group == kDestinationGroup && fourth != -1 && fourth < destinations)
    {
        destinationHighMark_ = std::max(destinationHighMark_, fourth);
        first = DeviceAt(true, fourth);
        NoteKeyOnLine(true, fourth, place);
    }
    else if (group != kSourceGroup && group != kDestinationGroup)
        first = fourth;
    // For other groups the fourth field was taken over as it is. A half that found no device gets
    // -1, which also overwrites what the key held before.
    keyList.SetAssignment1(index, first);
    keyList.SetAssignment2(index, second);
}

int CZebDTAEditor::DeviceAt(bool destinations, int position) const
{
    const std::vector<ZebGridRows::Row>& entries = destinations ? destinationList_ : sourceList_;
    // An empty name marks a line that kept its place without a known device.
    if (position < 0 || position >= static_cast<int>(entries.size()) ||
        entries[static_cast<size_t>(position)].name8.empty())
        return -1;
    const CSrcDestDeviceList& list = destinations ? Model().Destinations() : Model().Sources();
    return list.FindKeyByTrimmedName(entries[static_cast<size_t>(position)].name8);
}

std::string CZebDTAEditor::LinePlace(bool destinations, int line) const
{
    const int row = line - (destinations ? destinationHighMark_ + 1 : sourceHighMark_) + 1;
    const ZebGridRows& rows = Rows(destinations ? kDestinationSide : kSourceSide);
    return row >= 1 && row <= rows.RowCount() ? rows.Place(row) : CZebKeyPictureEditor::LinePlace(destinations, line);
}

// The grid shows the entries after those that keys refer to.
void CZebDTAEditor::RefreshRows(int side)
{
    const bool destinations = side == kDestinationSide;
    ZebGridRows& rows = Rows(side);
    const std::vector<ZebGridRows::Row>& entries = destinations ? destinationList_ : sourceList_;
    // Cleared first, so that a shorter list leaves no rows of the previous one behind.
    rows.Clear();
    // The source mark counts from 1 and is thus already the index of the next entry, while the
    // destination mark counts from 0 and needs one more.
    const int first = destinations ? destinationHighMark_ + 1 : sourceHighMark_;
    // Entries that do not fit into the grid are not shown.
    for (int index = std::max(first, 0), row = 1; index < static_cast<int>(entries.size()) && row <= rows.RowCount();
         ++index, ++row)
    {
        const ZebGridRows::Row& entry = entries[static_cast<size_t>(index)];
        rows.Set(row, entry.name8, entry.name4);
    }
    ShowRows(side);
}
