/*
 * Reads the panel's configuration text, one section at a time, into key assignments and name
 * lists. The source and output sections fill sourceEntries and destinationEntries; the key
 * function section then turns the line numbers on its key lines into device keys by looking them
 * up in those lists. It therefore has to be read after the two. While key lines are read,
 * sourceBase moves past the sources the panel keys use, and the source slots begin there.
 */
#include "CZeb48Editor.h"

#include "CConfParse.h"
#include "CGlobalSrcDstEdit.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "CVarcApp.h"

#include <limits>
#include <unordered_set>

namespace
{

// The entry after a base that a text may have set to the largest number
// stays that number: it already lies past every entry read.
int NextSourceBase(int base)
{
    return base < std::numeric_limits<int>::max() ? base + 1 : base;
}

constexpr int kNameReadLimit = 100;
constexpr int kKeyColumns = 17;
constexpr int kDescriptionFlag = 1;
constexpr int kReasonRenamed = 3;
constexpr int kLastPanelKey = 15;
constexpr const char* kRemoved = "NOTHING";

// An unreadable field gives -1, which is also the value for no key and no line, so callers need a
// single test for both.
int Number(const std::string& field)
{
    int value = -1;
    return CPanelLineReader::ToInt(field, value) ? value : -1;
}

std::string Limited(const std::string& field)
{
    return field.substr(0, kNameReadLimit);
}
} // namespace

// Source entries are overwritten by position, so the list starts at full size with empty names,
// and entries the text does not reach stay empty. Destination entries are appended, so their list
// starts empty.
void CZeb48Editor::BeforeParse()
{
    defaultDestination.assignment1 = -1;
    sourceEntries.assign(kNameListSize, Names());
    destinationEntries.clear();
}

// Three of these headers have no branch of their own in ReadSection and go on to CKorEditor there:
// flash version, miscellaneous and logical to physical.
bool CZeb48Editor::KnowsSection(const std::string& header) const
{
    static const std::unordered_set<std::string> kKnown = {
        "[FLASH_VERSION_DATA_START]",
        "[VARC_MISC_DEFINITIONS_START]",
        "[ROUTER_SOURCE_DEFINITIONS_START]",
        "[AUX_BUTTON_LIST_DEFINITIONS_START]",
        "[PANEL_BUTTON_INHERIT_LIST]",
        "[PANEL_DEST_BUTTON_INHERIT_LIST]",
        "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
        "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
        "[PANEL_KEY_FUNCTION_DEFINITIONS_START]",
        "[PANEL_TEMPLATE_ASSIGNMENT]",
    };
    return kKnown.contains(header);
}

void CZeb48Editor::ReadSection(const std::string& header, CConfParse& text)
{
    if (header == "[ROUTER_SOURCE_DEFINITIONS_START]")
        ReadSourceSection(text);
    else if (header == "[AUX_BUTTON_LIST_DEFINITIONS_START]")
        ReadAuxButtonList(text);
    else if (header == "[PANEL_BUTTON_INHERIT_LIST]")
        ReadInheritList(text, false, recordCount_);
    else if (header == "[PANEL_DEST_BUTTON_INHERIT_LIST]")
        ReadInheritList(text, true, recordCount_);
    else if (header == "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")
        ReadPrimaryOutputSection(text);
    else if (header == "[PANEL_TEMPLATE_ASSIGNMENT]")
        ReadTemplateAssignment(text, header);
    else if (header == "[PANEL_KEY_FUNCTION_DEFINITIONS_START]")
    {
        ReadKeyFunctionSection(text);
        // Slots are resolved after the key lines because a slot's entry is counted from
        // sourceBase, which those lines have just settled.
        if (collectNames_)
        {
            ResolveSourceSlots();
        }
    }
    else
        CKorEditor::ReadSection(header, text);
}

// Opens the device, then reloads it with name collection requested, so that the stored text comes
// from the second read. The flag is cleared afterwards so that later reads take their names from
// the text again. Any non-zero result of StoreDevice is returned as 1.
int CZeb48Editor::StoreReadBack(const std::string& name)
{
    OpenDevice(name, kReadStoredEntry, false, true);
    SetCollectNamesOnParse();
    ReloadDevice(name, kReadStoredEntry);
    const int stored = StoreDevice(name) != 0 ? 1 : 0;
    collectNames_ = false;
    return stored;
}

void CZeb48Editor::ReadSourceSection(CConfParse& text)
{
    const CSrcDestDeviceList& sources = Model().Sources();
    CPanelLineReader lines(text);
    std::vector<std::string> fields;
    int stored = 0;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 2)
        {
            continue;
        }
        Names names{Limited(fields[0]), Limited(fields[1])};
        // When names are collected, columns 2 to 18 are tried as device keys and the first one
        // that finds a device replaces both names with the device's present ones. A line of five
        // fields has only columns 2 to 4 to try.
        for (std::size_t column = 2; collectNames_ && column < fields.size() && column < 2 + kKeyColumns; ++column)
        {
            const int key = Number(fields[column]);
            if (const CSrcDestDeviceDef* device = key >= 0 ? sources.GetDeviceByKey(key) : nullptr)
            {
                names = {device->longName, device->shortName};
                break;
            }
        }
        // The status list follows the sources. The loop is left rather than the method, because
        // namesRead must still be set below.
        if (fields[0] == "STAT")
        {
            break;
        }
        if (const CGlobalSrcDstEdit* journal = RenameJournal())
        {
            // The journal gets the row's place along with the name. An empty answer is turned into
            // the removed marker, which the test further down blanks.
            std::string edited = journal->ApplySourceEdits(names.first, SourceRowPlace(stored));
            edited = edited.empty() ? kRemoved : edited;
            if (edited != names.first && CVarcApp::Instance() != nullptr)
            {
                CVarcApp::Instance()->UpdateDeviceDescription(deviceName, kDescriptionFlag, kReasonRenamed);
            }
            names.first = edited;
        }
        // A removed or unknown source keeps its line as blanks. Dropping the line would shift the
        // number of each source after it, and the key lines refer to sources by number.
        if (names.first == kRemoved || FindSource(names.first) == -1)
        {
            names = {"        ", "    "};
        }
        // Lines beyond the panel model's limit are still read but neither stored nor counted.
        if (stored < PanelModel().sourceLinesKept)
        {
            if (stored >= static_cast<int>(sourceEntries.size()))
            {
                sourceEntries.emplace_back();
            }
            sourceEntries[static_cast<size_t>(stored++)] = names;
        }
    }
    namesRead = std::max(0, stored - PanelModel().namesReadShortfall);
}

void CZeb48Editor::ReadPrimaryOutputSection(CConfParse& text)
{
    defaultDestination.assignment1 = -1;
    bool defaultFound = false;
    bool named = false;
    CPanelLineReader lines(text);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 2)
        {
            continue;
        }
        Names names{fields[0], fields[1]};
        if (names.first == "STAT")
        {
            return;
        }
        if (RenameJournal() != nullptr)
        {
            names.first = RenameJournal()->ApplyDestinationEdits(names.first);
        }
        // Called before the entry is appended, so the list's size is this line's own index. The
        // last argument is true up to and including the first line that has a name in the text.
        KeepRemovedLine(true, static_cast<int>(destinationEntries.size()), fields[0], names.first, !named);
        named = named || !CPanelLineReader::Trim(fields[0]).empty();
        destinationEntries.push_back(names);
        // The first line with a name decides the default destination, even if the lookup fails:
        // the default is then -1 and later lines do not replace it.
        if (!defaultFound && !names.first.empty())
        {
            defaultDestination.assignment1 = FindDestination(names.first);
            defaultFound = true;
        }
    }
}

// Starts from cleared links and a base of 0. The base grows as lines are applied, so the result
// depends on the order of the lines.
void CZeb48Editor::ReadKeyFunctionSection(CConfParse& text)
{
    destinationEntriesWritten = 0;
    keyList.ResetAllLinks();
    sourceBase = 0;
    CPanelLineReader lines(text);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() >= 4)
        {
            ApplyKeyLine(Number(fields[0]), Number(fields[1]), Number(fields[2]), Number(fields[3]));
        }
    }
}

// The group decides what the last two numbers mean. Group 17 holds two source lines, group 13 two
// destination entries, group 1 a source line and group 2 a destination entry, both in the fourth
// field; other groups keep the fourth field as it is. Source lines count from 1, destination
// entries from 0.
void CZeb48Editor::ApplyKeyLine(int keyNumber, int group, int third, int fourth)
{
    const int index = keyList.FindButtonByKeyNumber(keyNumber);
    if (index < 0)
    {
        return;
    }
    keyList.SetFunctionNumber(index, third);
    keyList.SetFunctionGroup(index, group);
    int first = -1;
    int second = -1;
    if (group == 17)
    {
        // Source lines count from 1; a line outside the lines read names
        // nothing.
        for (const int line : {third, fourth})
        {
            if (line >= 1 && line <= namesRead && keyNumber <= kLastPanelKey && line > sourceBase)
            {
                sourceBase = line;
            }
        }
        first = SourceAtLine(third);
        second = SourceAtLine(fourth);
    }
    else if (group == 13)
    {
        first = DestinationAtEntry(third);
        second = DestinationAtEntry(fourth);
        NoteKeyOnLine(true, third, KeyPlace(keyNumber) + " (upper)");
        NoteKeyOnLine(true, fourth, KeyPlace(keyNumber) + " (lower)");
    }
    else if (group == 1 && fourth >= 0)
    {
        if (fourth < sourceBase || (fourth == sourceBase && keyNumber <= kLastPanelKey))
        {
            sourceBase = NextSourceBase(sourceBase);
        }
        else if (keyNumber <= kLastPanelKey)
        {
            sourceBase = fourth;
        }
        first = SourceAtLine(fourth == 0 ? 1 : fourth);
    }
    else if (group == 2)
    {
        first = DestinationAtEntry(fourth);
        NoteKeyOnLine(true, fourth, KeyPlace(keyNumber));
    }
    else if (group != 1)
    {
        first = fourth;
    }
    keyList.SetAssignment1(index, first);
    keyList.SetAssignment2(index, second);
}

int CZeb48Editor::SourceAtLine(int line) const
{
    if (line < 1 || line > namesRead || line > static_cast<int>(sourceEntries.size()))
    {
        return -1;
    }
    const std::string name = CPanelLineReader::Trim(sourceEntries[static_cast<size_t>(line - 1)].first);
    return name.empty() ? -1 : FindSource(name);
}

int CZeb48Editor::DestinationAtEntry(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(destinationEntries.size()))
    {
        return -1;
    }
    const std::string& name = destinationEntries[static_cast<size_t>(entry)].first;
    return name.empty() ? -1 : FindDestination(name);
}

void CZeb48Editor::ReadAuxButtonList(CConfParse& text)
{
    // The text lists only slots that have a source, so the others must be emptied first or they
    // would keep their previous one.
    for (int index = kFirstSlot; index < recordCount_; ++index)
    {
        keyList.SetAltAssignment(index, -1);
    }
    CPanelLineReader lines(text);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        const int index = fields.size() >= 2 ? Number(fields[0]) : -1;
        if (index >= kFirstSlot && index < recordCount_)
        {
            keyList.SetAltAssignment(index, Number(fields[1]));
        }
    }
}

int CZeb48Editor::FindSource(const std::string& name) const
{
    return Model().Sources().FindKeyByTrimmedName(name, CSrcDestDeviceList::TrimmedNameRule::kPanelText);
}

int CZeb48Editor::FindDestination(const std::string& name) const
{
    return Model().Destinations().FindKeyByTrimmedName(name, CSrcDestDeviceList::TrimmedNameRule::kPanelText);
}
