/*
 * Makes numbered copies of a selected device and, if wanted, of its linked partner. The name is
 * split into prefix and number, free numbers are sought among the sorted rows with the same
 * prefix, and a row is appended for each new name. replicas_ holds the names of the latest run and
 * is cleared by the next, so the device's names are saved before the partner is copied. The two
 * sets are then linked pair by pair. replicating_ is set while rows are made, which keeps added
 * destinations from being selected.
 */
#include "CSrcDestEditor.h"

#include "CConfNameFormatter.h"
#include "DeviceLevelText.h"
#include "DeviceReplicateArgs.h"
#include "DialogService.h"
#include "Format.h"
#include "ISrcDestView.h"
#include "MessageBox.h"

#include <algorithm>

using ReplicaNames::NamePair;
using ReplicaNames::Parts;

namespace
{
std::string TrimRight(const std::string& text)
{
    const size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Splits a name by its group's number width: the number is the last width
// characters without leading blanks, the prefix the rest.
void SplitByWidth(const std::string& name, int width, size_t length, std::string& prefix, std::string& number)
{
    // The width is held between 0 and the name's length, so the substrings below stay in range.
    // For "CAM   12" with width 3 and length 8, the prefix is "CAM  " and the number field " 12",
    // which gives "12".
    const size_t digits = std::min(static_cast<size_t>(std::max(width, 0)), length);
    std::string padded = name;
    // Short names are filled with blanks so that the split falls at a fixed position; longer names
    // are not cut here.
    padded.resize(std::max(padded.size(), length), ' ');
    prefix = padded.substr(0, length - digits);
    number = DeviceLevelText::TrimLeft(padded.substr(length - digits, digits));
}
} // namespace

Parts CSrcDestEditor::SplitDeviceName(const std::string& name8, const std::string& name4, int row) const
{
    Parts parts;
    // Without a row there is no group to give a width, so the formatter separates the number at
    // the end of each name. It works in place, hence the copies.
    if (row < 0)
    {
        const CConfNameFormatter formatter;
        parts.number8 = name8;
        formatter.GetNumberSuffix(parts.number8);
        parts.prefix8 = name8;
        formatter.StripNumberSuffix(parts.prefix8);
        parts.number4 = name4;
        formatter.GetNumberSuffix(parts.number4);
        parts.prefix4 = name4;
        formatter.StripNumberSuffix(parts.prefix4);
        return parts;
    }
    const devEntry* entry = list_->EntryOfKey(list_->RowKey(row));
    GroupName group;
    // A device whose 8-character group is unknown falls back to the split by suffix, for both of
    // its names.
    if (!entry || !model_.GetGroupName(entry->group8, group, 0))
        return SplitDeviceName(name8, name4, -1);
    SplitByWidth(name8, group.extensionSize, 8, parts.prefix8, parts.number8);
    // Without a 4-character group the short name's prefix and number stay empty.
    if (model_.GetGroupName(entry->group4, group, 1))
    {
        SplitByWidth(name4, group.extensionSize, 4, parts.prefix4, parts.number4);
        parts.prefix4 = TrimRight(parts.prefix4);
    }
    return parts;
}

void CSrcDestEditor::Replicate(int, const std::string&)
{
    const std::vector<int> selected = list_->SelectedRows();
    if (selected.empty())
        return void(ShowMessageBox("You must first select a device to replicate"));
    if (selected.size() > 1)
        return void(ShowMessageBox("You can only select one device to replicate"));
    if (list_->RowCount() > kMaxDevices - 1)
        return void(ShowMessageBox(Format(
            "You cannot replicate this device.You have reached the maximum number of devices (%d)", kMaxDevices)));
    const int row = selected.front();
    DeviceReplicateArgs args;
    args.editorId = mode_;
    args.model = &model_;
    args.list = list_;
    args.row = row;
    args.name8 = list_->RowText(row, 2);
    args.name4 = list_->RowText(row, 3);
    args.categoryName = list_->RowText(row, 4);
    const CDeviceLinkMap& links = IsSources() ? model_.SourceLinks() : model_.DestLinks();
    const DeviceLinkRecord* link = links.Find(DeviceLevelText::LeadingNumber(list_->RowText(row, 1)));
    args.partnerIndex = link ? link->linkToId : -1;
    // Copying the partner too is preset when there is one; -1 means the device is not linked.
    args.replicateLinked = args.partnerIndex != -1;
    args.editor = this;
    args.parts = SplitDeviceName(args.name8, args.name4, row);
    if (const devEntry* entry = list_->EntryOfKey(list_->RowKey(row)))
        args.description = entry->description;
    if (const devEntry* partner = args.partnerIndex == -1 ? nullptr : list_->FindEntryByIndex(args.partnerIndex))
        args.linkedParts = SplitDeviceName(partner->name8, partner->name4, list_->FindRowByName(partner->name8));
    dialogOpen_ = 1;
    if (RunDialog(args) == IDOK && args.count > 0)
        RunReplication(args, row);
    dialogOpen_ = 0;
    if (view_)
        view_->FocusList();
}

void CSrcDestEditor::RunReplication(const DeviceReplicateArgs& args, int row)
{
    modified_ = indexChanged_ = 1;
    namesChanged_ = 3;
    DeviceDefinition definition = DefinitionOfRow(row);
    // DefinitionOfRow leaves the levels out, and the copies need them as their starting values.
    definition.fields.levels = LevelValuesOfRow(row);
    replicating_ = 1;
    ReplicateRows(definition, args, args.parts, row);
    replicating_ = 0;
    if (!args.replicateLinked || args.partnerIndex == -1)
        return;
    // ReplicatePartner clears and refills replicas_, so the device's names are set aside first.
    // Empty names are dropped because no row was added for them.
    std::vector<NamePair> devices;
    std::copy_if(replicas_.begin(), replicas_.end(), std::back_inserter(devices),
                 [](const NamePair& pair) { return !pair.first.empty(); });
    ReplicatePartner(args, args.partnerIndex);
    PairReplicas(devices, replicas_);
}

void CSrcDestEditor::ReplicatePartner(const DeviceReplicateArgs& args, int partnerIndex)
{
    const devEntry* partner = list_->FindEntryByIndex(partnerIndex);
    if (!partner)
        return;
    // The names are copied because ReplicateRows sorts the list and resyncs its entries, after
    // which the pointer should not be relied on.
    const std::string name8 = partner->name8;
    const std::string name4 = partner->name4;
    const int row = list_->FindRowByName(name8);
    DeviceDefinition definition = row >= 0 ? DefinitionOfRow(row) : DeviceDefinition{};
    definition.fields.name8 = name8;
    definition.fields.name4 = name4;
    if (row >= 0)
        definition.fields.levels = LevelValuesOfRow(row);
    replicating_ = 1;
    ReplicateRows(definition, args, SplitDeviceName(name8, name4, row), row);
    replicating_ = 0;
}

void CSrcDestEditor::PairReplicas(const std::vector<NamePair>& devices, const std::vector<NamePair>& partners)
{
    // Pairs are made by position up to the shorter set. With 5 devices and 3 partners, the first
    // three are linked and two devices stay alone.
    const size_t pairs = std::min(devices.size(), partners.size());
    for (size_t n = 0; n < pairs; ++n)
    {
        const devEntry* device = list_->FindEntryByName(devices[n].first);
        const devEntry* partner = list_->FindEntryByName(partners[n].first);
        if (partners[n].first.empty() || !device || !partner)
            continue;
        // Both entries are copied before either is changed, since each takes its index and name
        // from the other.
        devEntry own = *device;
        devEntry other = *partner;
        own.linkIndex = other.index;
        own.linkRole = 1;
        own.linkName = other.name8;
        other.linkIndex = own.index;
        other.linkRole = 0;
        other.linkName = own.name8;
        for (const devEntry* entry : {&own, &other})
        {
            const int entryRow = list_->FindRowByName(entry->name8);
            list_->SetRowText(entryRow, 5, entry->linkName);
            list_->StoreEntry(list_->RowKey(entryRow), *entry);
        }
        list_->SetSortTarget();
        // A link is kept as two mirrored records, tagged 1 and 0, so that it can be found from
        // either device.
        const DeviceLinkRecord primary{other.name8, own.name8, 1, other.index, own.index};
        const DeviceLinkRecord secondary{own.name8, other.name8, 0, own.index, other.index};
        IsSources() ? model_.SetSourceLink(primary) : model_.SetDestLink(primary);
        IsSources() ? model_.SetSourceLink(secondary) : model_.SetDestLink(secondary);
    }
}

void CSrcDestEditor::ReplicateRows(const DeviceDefinition& definition, const DeviceReplicateArgs& args,
                                   const Parts& parts, int row)
{
    // Cleared before the checks, so that a refused run leaves no names from an earlier one to be
    // paired.
    replicas_.clear();
    // Sorting brings names with the same prefix together in order, which the search for gaps below
    // depends on.
    list_->SortByName();
    list_->ResyncEntries();
    const ReplicaNames::Headroom headroom = ReplicaNames::ComputeHeadroom(parts.number8, parts.number4);
    // Refused as a whole: when the digits cannot hold all the copies, none is made.
    if (args.count > headroom.allowed)
    {
        ShowMessageBox(Format("Number of digits in one of the device names (%s or %s) allows auto increment to only "
                              "%d.  Either specify starting device names with more digits or reduce the number of "
                              "replications for the device.",
                              definition.fields.name8.c_str(), definition.fields.name4.c_str(), headroom.allowed));
        return;
    }
    // The sort may have moved the device, so its row is looked up again by name instead of using
    // the one passed in.
    const int deviceRow = list_->FindRowByName(definition.fields.name8);
    Parts current = parts;
    int remaining = args.count;
    // Walks the rows after the device and fills the holes between their numbers. Copying number 1
    // four times with 2 and 5 in use finds no room before 2, takes 3 and 4 before 5, and continues
    // with 6 and 7 after the last row of the prefix.
    for (int next = deviceRow + 1; remaining > 0; ++next)
    {
        const Parts found = next < list_->RowCount()
                                ? SplitDeviceName(list_->RowText(next, 2), list_->RowText(next, 3), next)
                                : Parts{};
        // No further row shares the prefix, so the remaining names follow on from the last number
        // seen.
        if (next >= list_->RowCount() || found.prefix8 != parts.prefix8)
        {
            ReplicaNames::MakeNames(current, remaining, headroom, replicas_);
            break;
        }
        // Counts the unused numbers between two neighbours: from 2 to 5 that is 5 - 2 - 1 = 2.
        // Neighbouring or equal numbers give no room.
        const int gap = ReplicaNames::NumberValue(found.number8, headroom.hex) -
                        ReplicaNames::NumberValue(current.number8, headroom.hex) - 1;
        if (gap > 0)
        {
            const int made = std::min(gap, remaining);
            // If names cannot be made the search ends, but those already in replicas_ are still
            // appended.
            if (!ReplicaNames::MakeNames(current, made, headroom, replicas_))
                break;
            remaining -= made;
        }
        current = found;
    }
    AppendReplicas(definition, args, row);
    EnsureSelectionVisible();
}

void CSrcDestEditor::AppendReplicas(const DeviceDefinition& definition, const DeviceReplicateArgs& args, int row)
{
    std::vector<int> running = definition.fields.levels;
    // Filled up to 16 levels with -1, because a partner without a row arrives with no levels at
    // all.
    running.resize(16, -1);
    const int start =
        row >= 0 ? DeviceLevelText::LeadingNumber(list_->RowText(list_->FindRowByName(definition.fields.name8), 1)) : 0;
    for (const NamePair& pair : replicas_)
    {
        // Skipped before the levels advance, so an empty name does not use up a step.
        if (pair.first.empty())
            continue;
        for (size_t level = 0; args.autoIncrement && level < running.size(); ++level)
        {
            const int step = args.increments[level];
            // A reserved step is no amount to add: it becomes the level's value itself. Other
            // steps add up from copy to copy, so level 10 with step 2 gives 12 and then 14. A
            // negative level is not incremented.
            if (DeviceLevelText::IsReserved(step))
                running[level] = step;
            else if (running[level] >= 0)
                running[level] += step;
        }
        DeviceDefinition copy = definition;
        copy.fields.name8 = pair.first;
        copy.fields.name4 = pair.second;
        // The copy must not carry over the original's index or link. PairReplicas sets new links
        // later if the partner is copied as well.
        copy.fields.indexText.clear();
        copy.fields.linkIndex = -1;
        copy.fields.linkRole = -1;
        copy.fields.linkName.clear();
        copy.fields.levels = args.autoIncrement ? running : definition.fields.levels;
        // Pools and attributes come from the dialog, not from the original device.
        // AddDestinationRow stores them; for sources they are not used.
        copy.tiePools = args.tiePools;
        copy.attributes = args.attributes;
        if (IsSources())
            list_->AddRow(copy.fields, start, false);
        else
            AddDestinationRow(copy, start);
    }
}
