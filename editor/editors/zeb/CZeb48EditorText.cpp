/*
 * Writes the panel's configuration text. While the device lines go out, the source and output
 * sections rebuild sourceEntries and destinationEntries, and the key lines then refer to devices
 * by their position in these lists, so the sections must be written in that order. Stored text
 * holds the panel's own keys together with its template and inherit lists; other texts hold the
 * effective keys instead. The choice travels as an export flag, kept in exportFlag_ where a call
 * has no parameter for it.
 */
#include "CZeb48Editor.h"

#include "CJR4Editor.h"
#include "Format.h"
#include "ZebDeviceLine.h"
#include "TextFileWriter.h"
#include "ZebText.h"

#include <filesystem>

namespace
{
constexpr int kSourceGroup = 1;
constexpr int kSourcePairGroup = 17;
constexpr int kDestinationGroup = 2;
constexpr int kDestinationPairGroup = 13;
constexpr int kSourcePageKeys = 32;
constexpr int kFixedKeys = 16;
constexpr int kFirstFixedKey = 48;
constexpr int kFixedGroup = 20;
constexpr int kPanelFunctionGroup = 8;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor32edittemp.txt";

std::string PadRight(std::string text, std::size_t width)
{
    if (text.size() < width)
    {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// Key 3 in group 1 with the numbers 0 and 5 gives "003,       1,       0,       5".
std::string KeyLine(int keyNumber, int group, int third, int fourth)
{
    return Format("%03d,%8d,%8d,%8d", keyNumber, group, third, fourth);
}

bool IsSourceKeyGroup(int group)
{
    return group == kSourceGroup || group == kSourcePairGroup;
}
} // namespace

void CZeb48Editor::WriteConfigText(TextFileWriter& text, const std::string& name, int exportFlag)
{
    deviceName = name;
    WriteFileBanner(text);
    // The node id must be fetched first, because the flash version section written next includes
    // it.
    nodeId = StoredNodeId(name);
    WriteFlashVersionFromParts(text, customerName, fileFormat, name, modelText, fileDate, fileRevision, nodeId);
    WriteMiscDefinitions(text);
    WriteLogicalToPhysicalSection(text);
    // These lists, and the slot list further down, restore the panel's own settings on the next
    // read. Exported text leaves them out because its keys are already resolved.
    if (exportFlag == kStoredText)
    {
        WriteTemplateAssignment(text);
        WriteInheritLists(text, recordCount_);
    }
    WriteSections(text, exportFlag);
    if (exportFlag == kStoredText)
    {
        WriteAuxButtonList(text);
    }
    WriteEndOfFile(text);
}

void CZeb48Editor::WriteSections(TextFileWriter& text, int exportFlag)
{
    WriteSourceSection(text, exportFlag);
    WritePrimaryOutputSection(text);
    WriteKeyFunctionSection(text, exportFlag);
}

int CZeb48Editor::WriteConfigFile(const std::string& path, const std::string& name)
{
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

int CZeb48Editor::WriteConfigFile(const std::string& path, const std::string& name, int exportFlag)
{
    // WriteConfigFile with two arguments has no flag parameter, so the member carries it. It goes
    // back to kStoredText afterwards, or the next plain call would write exported text.
    exportFlag_ = exportFlag;
    const int written = WriteConfigFile(path, name);
    exportFlag_ = kStoredText;
    return written;
}

std::string CZeb48Editor::TextOf(const std::string& name, int exportFlag)
{
    // The flag is lent to the base class call in the same way as for files.
    exportFlag_ = exportFlag;
    const std::string text = CZebKeyPictureEditor::TextOf(name);
    exportFlag_ = kStoredText;
    return text;
}

int CZeb48Editor::ExportConfigFile(const std::string& path, const std::string& name, const std::string& model,
                                   const std::string&)
{
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    OpenDeviceEx(name, model, kReadStoredEntry, 0, 1, 1);
    WriteConfigFile(path, name, kExportText);
    return 0;
}

// Stored text must keep the panel's own assignment even on a key that inherits, since the inherit
// mark is written separately.
const CButtonList& CZeb48Editor::WrittenList(int index, int exportFlag) const
{
    return exportFlag != kStoredText ? EffectiveList(index) : keyList;
}

void CZeb48Editor::WriteSourceSection(TextFileWriter& text, int exportFlag)
{
    ZebText::Line(text, ZebText::kSourceHeader);
    ZebText::DeviceComments(text);
    const CSrcDestDeviceList& sources = Model().Sources();
    const bool usable = TemplateUsable();
    const int records = usable ? std::max(recordCount_, templateEditor_->RecordCount()) : recordCount_;
    // The extent is one past the last record with a source, so empty slots at the end are not
    // written. If that record is 40, the extent is 41. With a usable template it starts at the
    // template's button count and is set again by each later match.
    int extent = usable ? templateEditor_->keyList.GetButtonCount() : 0;
    for (int index = 0; index < records; ++index)
    {
        const CButtonList& keys = EffectiveList(index);
        const int source = index < kFirstSlot ? keys.GetAssignment1(index) : keys.GetAltAssignment(index);
        if (source != -1 && (index >= kFirstSlot || IsSourceKeyGroup(keys.GetFunctionGroup(index))))
        {
            extent = index + 1;
        }
    }
    // From here on the list holds what this text contains, in place of the names read earlier.
    sourceEntries.clear();
    for (int index = 0; index < extent; ++index)
    {
        const CButtonList& keys = WrittenList(index, exportFlag);
        if (index < kFirstSlot && !IsSourceKeyGroup(keys.GetFunctionGroup(index)))
        {
            continue;
        }
        const bool slot = index >= kFirstSlot;
        const CSrcDestDeviceDef* first =
            sources.GetDeviceByKey(slot ? keys.GetAltAssignment(index) : keys.GetAssignment1(index));
        const CSrcDestDeviceDef* second = slot ? nullptr : sources.GetDeviceByKey(keys.GetAssignment2(index));
        // A pair key adds up to two entries in this order. If just one of its sources exists, the
        // other leaves no entry.
        for (const CSrcDestDeviceDef* device : {first, second})
        {
            if (device != nullptr)
            {
                ZebText::Line(text, ZebDeviceLine::KeyLine(*device));
                sourceEntries.emplace_back(device->longName, device->shortName);
            }
        }
        // An empty slot gets both a line and an entry, but an empty panel key gets an entry only.
        // The list then runs ahead of the lines, and WriteKeyFunctionSection subtracts the empty
        // keys to make up for it.
        if (first == nullptr && second == nullptr)
        {
            if (slot)
            {
                ZebText::Line(text, ZebDeviceLine::EmptySlotLine());
            }
            sourceEntries.push_back(EmptyKeyEntry());
        }
    }
    sourceEntriesWritten = static_cast<int>(sourceEntries.size());
    if (sourceEntriesWritten == 0)
    {
        ZebText::Line(text, ZebDeviceLine::BlankLine(ZebDeviceLine::kLevels));
    }
    if (WritesSourceCustomStatus())
    {
        WriteSourceCustomStatusList(text);
    }
    ZebText::EmptyLines(text, 1);
}

void CZeb48Editor::WritePrimaryOutputSection(TextFileWriter& text)
{
    ZebText::Line(text, ZebText::kOutputHeader);
    ZebText::DeviceComments(text);
    destinationEntries.clear();
    const CSrcDestDeviceList& destinations = Model().Destinations();
    const int defaultKey = EffectiveDefaultDestination();
    // The default destination goes first because the reader takes the first named line as the
    // default. The loop below skips it so that it is not listed twice.
    if (const CSrcDestDeviceDef* device = defaultKey != -1 ? destinations.GetDeviceByKey(defaultKey) : nullptr)
    {
        ZebText::Line(text, ZebDeviceLine::LeftKeyLine(*device));
        destinationEntries.emplace_back(device->longName, device->shortName);
    }
    const DestinationCarriers carriers = FindDestinationCarriers();
    for (int key = destinations.GetNextUsedKey(-1); key != -1; key = destinations.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = destinations.GetDeviceByKey(key);
        if (key != defaultKey && device != nullptr && IsCarried(key, carriers))
        {
            ZebText::Line(text, ZebDeviceLine::LeftKeyLine(*device));
            destinationEntries.emplace_back(device->longName, device->shortName);
        }
    }
    // The key lines search this many entries and use the count to form numbers past the end.
    destinationEntriesWritten = static_cast<int>(destinationEntries.size());
    if (destinationEntriesWritten == 0)
    {
        ZebText::Line(text, ZebDeviceLine::BlankLine(ZebDeviceLine::kLevels));
    }
    ZebText::EmptyLines(text, 1);
}

// The indexes are built once and handed to IsCarried, which is asked about one destination after
// another. Without a template its two indexes stay empty.
CZeb48Editor::DestinationCarriers CZeb48Editor::FindDestinationCarriers() const
{
    DestinationCarriers carriers{
        KeyAssignmentIndex(keyList, kDestinationPairGroup), KeyAssignmentIndex(keyList, kDestinationGroup), {}, {}};
    if (templateEditor_)
    {
        carriers.templatePairs = KeyAssignmentIndex(templateEditor_->keyList, kDestinationPairGroup);
        carriers.templateSingles = KeyAssignmentIndex(templateEditor_->keyList, kDestinationGroup);
    }
    return carriers;
}

// Whether the panel carries the destination on a key of its own or on a
// key it inherits; the template is asked whenever it was loaded.
bool CZeb48Editor::IsCarried(int destinationKey, const DestinationCarriers& carriers) const
{
    const int ownPair = carriers.ownPairs.Find(destinationKey);
    const int templatePair = carriers.templatePairs.Find(destinationKey);
    // A pair key of the panel's own settles the answer: it counts if the key does not inherit, or
    // if the template has the destination on a pair key too. The tests below are then not reached.
    if (ownPair != -1)
    {
        return !Inherits(ownPair) || templatePair != -1;
    }
    if (templatePair != -1 && Inherits(templatePair))
    {
        return true;
    }
    // A single key of the panel's own counts whether or not it inherits, while one in the template
    // counts only if the panel inherits it.
    if (carriers.ownSingles.Find(destinationKey) != -1)
    {
        return true;
    }
    const int templateSingle = carriers.templateSingles.Find(destinationKey);
    return templateSingle != -1 && Inherits(templateSingle);
}

// Needs the entry lists and counts left by the source and output sections. For each group it forms
// the numbers that ApplyKeyLine reads back: source lines from 1, destination entries from 0.
void CZeb48Editor::WriteKeyFunctionSection(TextFileWriter& text, int exportFlag)
{
    ZebText::Line(text, ZebText::kKeyFunctionHeader);
    ZebText::Line(text, "# Button,  Group, Function,  src/dest");
    ZebText::Line(text, "#   Num,    Num,    Num,    assignment");
    ZebText::Line(text, "# ------  ,-----, --------, ----------");
    // The base starts again at 0 and SourceEntry moves it with each source found, so after the
    // keys it tells where the slots begin.
    sourceBase = 0;
    int emptyKeys = 0;
    const int sources = sourceEntriesWritten;
    const int destinations = destinationEntriesWritten;
    for (int index = 0; index < kPanelKeys; ++index)
    {
        const CButtonList& keys = WrittenList(index, exportFlag);
        const int group = keys.GetFunctionGroup(index);
        const int number = keys.GetFunctionNumber(index);
        const int first = keys.GetAssignment1(index);
        const int second = keys.GetAssignment2(index);
        const bool unassigned = first == -1 && second == -1;
        int third = number;
        int fourth = -1;
        if (group == kSourceGroup)
        {
            const int entry = first != -1 ? SourceEntry(first) : -1;
            fourth = unassigned ? -1 : (entry == -1 ? 0 : 1 + entry - emptyKeys);
            emptyKeys += unassigned ? 1 : 0;
        }
        else if (group == kSourcePairGroup && unassigned)
        {
            // Both numbers point past the entries written, so they name no source when read. With
            // 40 entries, the key at index 2 gets 43 twice.
            third = fourth = sources + index + 1;
            ++emptyKeys;
        }
        else if (group == kSourcePairGroup)
        {
            const int firstEntry = SourceEntry(first);
            const int secondEntry = SourceEntry(second);
            third = 1 + (firstEntry == -1 ? sources + index : firstEntry) - emptyKeys;
            fourth = secondEntry == -1 ? 1 + sources + index : 1 + secondEntry - emptyKeys;
        }
        else if (group == kDestinationPairGroup)
        {
            // Numbers at or above the count name no destination. With 5 entries written, the key
            // at index 2 gets 8 on both halves if unassigned, and 7 for a single half that is
            // missing.
            third = unassigned ? destinations + index + 1 : DestinationEntry(first);
            fourth = unassigned ? destinations + index + 1 : DestinationEntry(second);
            third = third == -1 ? index + destinations : third;
            fourth = fourth == -1 ? index + destinations : fourth;
        }
        else if (group == kDestinationGroup)
        {
            fourth = unassigned ? -1 : DestinationEntry(first);
        }
        else
        {
            fourth = first;
        }
        ZebText::Line(text, KeyLine(keys.GetKeyNumber(index), group, third, fourth));
    }
    ++sourceBase;
    for (int index = kFirstSlot; index < kFirstSlot + kSourcePageKeys; ++index)
    {
        ZebText::Line(text,
                      KeyLine(WrittenList(index, exportFlag).GetKeyNumber(index), kSourceGroup, index, sourceBase++));
    }
    // The remaining lines are the same for each panel: keys 48 and 49 in group 8, then keys 50 to
    // 65 in group 20, numbered 0 to 15.
    ZebText::Line(text, KeyLine(kFirstFixedKey, kPanelFunctionGroup, 16, -1));
    ZebText::Line(text, KeyLine(kFirstFixedKey + 1, kPanelFunctionGroup, 17, -1));
    for (int key = 0; key < kFixedKeys; ++key)
    {
        ZebText::Line(text, KeyLine(kFirstFixedKey + 2 + key, kFixedGroup, key, key));
    }
    ZebText::EmptyLines(text, 2);
}

// The first source entry holding the source's name; a match moves the
// source base past it.
int CZeb48Editor::SourceEntry(int sourceKey)
{
    const std::string name = Model().Sources().GetName8ByKey(sourceKey);
    if (sourceKey == -1 || name.empty())
    {
        return -1;
    }
    // Both sides are padded to eight characters, so a name stored with trailing blanks matches one
    // without. When a source stands on several keys, the first entry is used for all of them.
    const std::string padded = PadRight(name, 8);
    for (int entry = 0; entry < static_cast<int>(sourceEntries.size()); ++entry)
    {
        if (PadRight(sourceEntries[static_cast<size_t>(entry)].first, 8) == padded)
        {
            MoveBase(entry);
            return entry;
        }
    }
    return -1;
}

// An entry before the base moves it on by one, any other sets it just past that entry. From base
// 5, entry 3 gives 6 and entry 8 gives 9.
void CZeb48Editor::MoveBase(int entry)
{
    sourceBase = entry < sourceBase ? sourceBase + 1 : entry + 1;
}

int CZeb48Editor::DestinationEntry(int destinationKey) const
{
    const std::string name = Model().Destinations().GetName8ByKey(destinationKey);
    if (destinationKey == -1 || name.empty())
    {
        return -1;
    }
    // Reading a key function section sets the written count to 0, so entries that were only read
    // are not matched until the output section is written again.
    const int searched = std::min(destinationEntriesWritten, static_cast<int>(destinationEntries.size()));
    for (int entry = 0; entry < searched; ++entry)
    {
        if (destinationEntries[static_cast<size_t>(entry)].first == name)
        {
            return entry;
        }
    }
    return -1;
}

// Writes device keys rather than line numbers, and only for slots with a source. ReadAuxButtonList
// empties the slots before reading, so those left out come back as empty.
void CZeb48Editor::WriteAuxButtonList(TextFileWriter& text) const
{
    ZebText::Line(text, "[AUX_BUTTON_LIST_DEFINITIONS_START]");
    ZebText::Line(text, "# ButtonNum, Device ID");
    ZebText::Line(text, "# ---------, ---------");
    for (int index = kFirstSlot; index < recordCount_; ++index)
    {
        const int source = keyList.GetAltAssignment(index);
        if (source != -1)
        {
            ZebText::Line(text, Format("%8d,%8d", index, source));
        }
    }
    ZebText::EmptyLines(text, 2);
}

// Picks a default only if none is in effect. Candidates are the destinations on pair and single
// keys of the panel and of its template, if one is loaded.
void CZeb48Editor::SettleDefaultDestination()
{
    if (EffectiveDefaultDestination() != -1)
    {
        return;
    }
    std::vector<int> carried;
    for (const CButtonList* keys : {&keyList, templateEditor_ ? &templateEditor_->keyList : nullptr})
    {
        const int count = keys != nullptr ? keys->GetButtonCount() : 0;
        for (int index = 0; index < count; ++index)
        {
            const int group = keys->GetFunctionGroup(index);
            if (group == kDestinationGroup || group == kDestinationPairGroup)
            {
                carried.push_back(keys->GetAssignment1(index));
                carried.push_back(keys->GetAssignment2(index));
            }
        }
    }
    const DestinationCarriers carriers = FindDestinationCarriers();
    // Drops empty halves, and destinations found only on template keys that the panel does not
    // inherit.
    std::erase_if(carried, [&](int key) { return key == -1 || !IsCarried(key, carriers); });
    defaultDestination.assignment1 = FirstInListOrder(carried);
}
