/*
 * Carries out the user's commands on the device list: adding, editing and deleting devices,
 * deleting whole groups, and opening the dialogs for group names and custom status. A dialog
 * command fills an argument object, runs the dialog and changes rows only after OK, with
 * dialogOpen_ set meanwhile in the add and edit commands. Sources and destinations share the
 * commands and part ways in the helpers that write rows, where destinations also carry pools.
 * Changes raise modified_, and those to names or indexes also raise namesChanged_ and
 * indexChanged_. Links join two devices, so editing or deleting one may also rewrite its partner.
 */
#include "CSrcDestEditor.h"

#include "CConfNameFormatter.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CustomStatusArgs.h"
#include "DeviceLevelText.h"
#include "DialogService.h"
#include "Format.h"
#include "GroupNamesArgs.h"
#include "ISrcDestView.h"
#include "MessageBox.h"
#include "SrcDestDefineArgs.h"

#include <algorithm>
#include <strings.h>

std::string CSrcDestEditor::NameLabel(int characters) const
{
    return Format("%s Name (%d Characters or less):", IsSources() ? "Source" : "Destination", characters);
}

SrcDestDefineArgs CSrcDestEditor::DefineArgs()
{
    SrcDestDefineArgs args;
    args.editorId = mode_;
    args.model = &model_;
    args.list = list_;
    // The arguments hold pointers to the editor and its model and list, not copies, so they must
    // not outlive the editor.
    args.pending = this;
    args.label4 = NameLabel(4);
    args.label8 = NameLabel(8);
    return args;
}

void CSrcDestEditor::AddDevice(int, const std::string&)
{
    if (objectName_.empty())
    {
        ShowMessageBox("No JR4 Configured, Can't add a device. Add an JR4 first");
        return;
    }
    if (list_->RowCount() > kMaxDevices - 1)
    {
        ShowMessageBox(Format("You have reached the maximum number of devices (%d)", kMaxDevices));
        return;
    }
    SrcDestDefineArgs args = DefineArgs();
    args.prompt = "Fill in the definition for the new device";
    dialogOpen_ = 1;
    if (RunDialog(args) == IDOK)
        AddFromDialog(args);
    else
    {
        // The dialog can leave indexes reserved for the new device and its partner. When it is
        // cancelled no row will use them, so both are given back.
        list_->ReleaseIndex(args.reservedIndex);
        list_->ReleaseIndex(args.reservedLinkedIndex);
    }
    dialogOpen_ = 0;
    if (view_)
        view_->FocusList();
}

int CSrcDestEditor::AppendDefinition(const DeviceDefinition& definition, bool select)
{
    if (!IsSources())
        return AddDestinationRow(definition, 0);
    DeviceRowFields fields = definition.fields;
    // A new row starts without a link, since its partner may not be in the list yet.
    // AddDestinationRow does the same for destinations.
    fields.linkIndex = -1;
    fields.linkRole = -1;
    fields.linkName.clear();
    return list_->AddRow(fields, 0, select);
}

void CSrcDestEditor::WriteDefinition(int row, const DeviceDefinition& definition)
{
    if (IsSources())
        list_->UpdateRow(row, definition.fields);
    else
        ApplyDestinationEdit(row, definition);
}

void CSrcDestEditor::AddFromDialog(const SrcDestDefineArgs& args)
{
    modified_ = 1;
    // AddDestinationRow reads this flag: at 0 the new row is added with the select flag on.
    replicating_ = 0;
    const int row = AppendDefinition(args.main, true);
    if (args.hasLinked)
    {
        // The partner may be a device that already has a row, which is then reused instead of
        // being added twice.
        int linkedRow = list_->FindRowByName(args.linked.fields.name8);
        if (linkedRow < 0)
            linkedRow = AppendDefinition(args.linked, false);
        // Both rows now exist, so each is written a second time with its full definition,
        // including the link fields that were blanked when it was appended.
        WriteDefinition(row, args.main);
        WriteDefinition(linkedRow, args.linked);
    }
    // Sorting moves rows, so it has to wait until both row numbers have been used.
    list_->SortByName();
    list_->ResyncEntries();
    EnsureSelectionVisible();
}

DeviceDefinition CSrcDestEditor::DefinitionOfRow(int row) const
{
    // The definition is put together from three places: the visible texts from the cells, the link
    // from the model's map, and groups, alias and description from the entry, which stay at their
    // defaults if the row has none. Levels are not filled in; callers that need them add the
    // result of LevelValuesOfRow.
    DeviceDefinition definition;
    DeviceRowFields& fields = definition.fields;
    fields.indexText = list_->RowText(row, 1);
    fields.name8 = list_->RowText(row, 2);
    fields.name4 = list_->RowText(row, 3);
    fields.categoryName = list_->RowText(row, 4);
    CategoryName category;
    // The cell holds just the category's name. The model gives the id, which differs between
    // sources and destinations; for an unknown name the default id stays.
    if (model_.FindCategoryByName(fields.categoryName, category))
        fields.categoryId = IsSources() ? category.sourceId : category.destinationId;
    fields.linkName = list_->RowText(row, 5);
    const CDeviceLinkMap& links = IsSources() ? model_.SourceLinks() : model_.DestLinks();
    if (const DeviceLinkRecord* link = links.Find(DeviceLevelText::LeadingNumber(fields.indexText)))
    {
        fields.linkIndex = link->linkToId;
        fields.linkRole = link->tag;
    }
    if (const devEntry* entry = list_->EntryOfKey(list_->RowKey(row)))
    {
        fields.group8 = entry->group8;
        fields.group4 = entry->group4;
        fields.alias = entry->alias;
        fields.description = entry->description;
    }
    return definition;
}

void CSrcDestEditor::JournalEdit(int row, const DeviceDefinition& definition)
{
    // The old values are read from the cells, so this must run before WriteDefinition overwrites
    // them. Only a change of the 8-character name is journaled; a new 4-character name just raises
    // its flag.
    const std::string oldName = list_->RowText(row, 2);
    if (definition.fields.name8 != oldName)
    {
        JournalRename(oldName, definition.fields.name8);
        namesChanged_ |= CDeviceListModel::kName8Changed;
    }
    if (definition.fields.name4 != list_->RowText(row, 3))
        namesChanged_ |= CDeviceListModel::kName4Changed;
    // Both texts are trimmed, so that mere padding does not count as a new index.
    if (DeviceLevelText::Trim(definition.fields.indexText) != DeviceLevelText::Trim(list_->RowText(row, 1)))
        indexChanged_ = 1;
}

// The device under the index loses its link: its "Linked" cell empties and
// its record keeps no partner (the role given marks how it lost it).
void CSrcDestEditor::ClearLinkOf(int index, int clearedRole, bool slotToo)
{
    // An index of -1 or one without an entry is ignored, so callers can pass on a partner index
    // without checking it.
    const devEntry* found = index == -1 ? nullptr : list_->FindEntryByIndex(index);
    if (!found)
        return;
    devEntry entry = *found;
    const int row = list_->FindRowByName(entry.name8);
    if (row >= 0)
        list_->SetRowText(row, 5, std::string());
    entry.linkIndex = -1;
    entry.linkRole = clearedRole;
    entry.linkName.clear();
    // Storing under the row's key needs a row. A device that has none is updated in the maps
    // alone, even if slotToo is set.
    if (slotToo && row >= 0)
        list_->StoreEntry(list_->RowKey(row), entry);
    else
        list_->StoreEntryInMaps(entry);
}

void CSrcDestEditor::EditOneFromDialog(int row, const SrcDestDefineArgs& args)
{
    JournalEdit(row, args.main);
    const devEntry* own = list_->EntryOfKey(list_->RowKey(row));
    // The partner's index and name are copied now, because WriteDefinition rewrites the entry they
    // come from. The linked definition thus goes to the partner the device had before the edit.
    const int partnerIndex = own ? own->linkIndex : -1;
    const std::string partnerName = own ? own->linkName : std::string();
    WriteDefinition(row, args.main);
    if (args.hasLinked && partnerIndex != -1)
    {
        const int partnerRow = list_->FindRowByName(partnerName);
        if (partnerRow >= 0)
        {
            JournalEdit(partnerRow, args.linked);
            WriteDefinition(partnerRow, args.linked);
        }
    }
    if (!IsSources())
    {
        // Destinations that lost their partner in the dialog still name it in their own entries,
        // so that side is cleared as well. An unlinkIndex of -1 means there is none.
        ClearLinkOf(args.main.unlinkIndex, -2, false);
        if (args.hasLinked)
            ClearLinkOf(args.linked.unlinkIndex, -2, false);
    }
}

void CSrcDestEditor::EditDevice()
{
    const std::vector<int> selected = list_->SelectedRows();
    if (selected.empty())
    {
        ShowMessageBox("You must first select a device to edit");
        return;
    }
    SrcDestDefineArgs args = DefineArgs();
    args.severalDevices = selected.size() > 1;
    args.prompt = args.severalDevices ? "Edit definitions of these devices" : "Edit definition of this device";
    if (args.severalDevices)
    {
        // These placeholders tell the writing methods what to leave alone: "Various" keeps the
        // 8-character name and the alias, and "----" keeps the 4-character name or the category.
        args.main.fields.name8 = "Various";
        args.main.fields.name4 = "----";
        args.main.fields.indexText = "---";
        args.main.fields.categoryName = "----";
    }
    else
    {
        args.main = DefinitionOfRow(selected.front());
        args.rowKey = list_->RowKey(selected.front());
    }
    dialogOpen_ = 1;
    if (RunDialog(args) == IDOK)
    {
        modified_ = 1;
        if (!args.severalDevices)
            EditOneFromDialog(selected.front(), args);
        else if (IsSources())
            for (int row : selected)
                ApplySourceEdit(row, args.main);
        else
            EditSeveralDestinations(selected, args.main);
        list_->SelectOnly(selected);
    }
    dialogOpen_ = 0;
    if (view_)
        view_->FocusList();
}

int CSrcDestEditor::GroupOfRow(int row) const
{
    const devEntry* entry = list_->EntryOfKey(list_->RowKey(row));
    // A row without an entry gives -1, so two such rows compare as being in the same group.
    return entry ? entry->group8 : -1;
}

// A new 8-character name is given to the destinations of the first one's
// group only; a destination of another group ends the edit.
void CSrcDestEditor::EditSeveralDestinations(const std::vector<int>& selected, const DeviceDefinition& definition)
{
    // Taken before the loop, because editing the first row can move it to the new group and the
    // others would then be compared with the wrong one.
    const int firstGroup = GroupOfRow(selected.front());
    const bool namesKept = strcasecmp(definition.fields.name8.c_str(), "Various") == 0;
    for (int row : selected)
    {
        // The check applies only when a new group was chosen. With names kept, rows of another
        // group are skipped. With a new name, groups 3, 3 and 5 mean that the first two rows are
        // edited and the third ends the loop; the two stay changed.
        if (definition.fields.group8 != -1 && GroupOfRow(row) != firstGroup)
        {
            if (namesKept)
                continue;
            ShowMessageBox(" The 8 Char Name can be change in multiple selection if the devices have the same group");
            return;
        }
        ApplyDestinationEdit(row, definition);
    }
}

void CSrcDestEditor::UnlinkDevice(int deviceIndex)
{
    // The model drops the links first and names the partner, whose cell and entry are then
    // cleared.
    const int partner = IsSources() ? model_.RemoveSourceLinksOf(deviceIndex) : model_.RemoveDestLinksOf(deviceIndex);
    ClearLinkOf(partner, -1, true);
}

std::vector<int> CSrcDestEditor::ConfirmDeletion(const char* questionForOne, const char* questionForSeveral) const
{
    const std::vector<int> selected = list_->SelectedRows();
    if (selected.empty())
    {
        ShowMessageBox("Select a device first");
        return selected;
    }
    const char* question = selected.size() == 1 ? questionForOne : questionForSeveral;
    // An empty result stands both for no selection and for a refusal, so callers have one case to
    // test.
    return ShowMessageBox(question, MB_YESNO) == IDYES ? selected : std::vector<int>{};
}

void CSrcDestEditor::DeleteDevice(int, const std::string&)
{
    const std::vector<int> selected = ConfirmDeletion("Are you sure you want to delete this device?",
                                                      "Are you sure you want to delete these devices?");
    if (selected.empty())
        return;
    if (view_)
        view_->ShowList(false);
    for (size_t done = 0; done < selected.size(); ++done)
    {
        // Deleting a row moves those below it up, so the old row numbers go stale. Just their
        // count is used, and the first row still selected is asked for anew each time.
        const int row = list_->SelectedRows().front();
        modified_ = indexChanged_ = 1;
        namesChanged_ = 3;
        // The index has to be read while the row exists; it is needed after the deletion to
        // release the partner. A blank index has no link to look up.
        const std::string indexText = DeviceLevelText::Trim(list_->RowText(row, 1));
        list_->DeleteRow(row);
        list_->ResyncEntries();
        if (!indexText.empty())
            UnlinkDevice(DeviceLevelText::LeadingNumber(indexText));
    }
    // Selects the row that moved into the first deleted place, or the last row if the end was cut
    // off. After deleting rows 4 and 7 of 10 that is row 4; after deleting row 9 of 10 it is row
    // 8.
    list_->SelectOnly({std::min(selected.front(), list_->RowCount() - 1)});
    if (view_)
    {
        view_->ShowList(true);
        view_->FocusList();
    }
}

std::string CSrcDestEditor::GroupName8(int row) const
{
    const devEntry* entry = list_->EntryOfKey(list_->RowKey(row));
    GroupName group;
    // No entry or no such group both give an empty name, which DeleteGroup takes as a device on
    // its own.
    if (!entry || !model_.GetGroupName(entry->group8, group, 0))
        return std::string();
    return DeviceLevelText::Trim(group.name);
}

void CSrcDestEditor::DeleteGroup(int, const std::string&)
{
    const std::vector<int> selected = ConfirmDeletion("Are you sure you want to delete this device group?",
                                                      "Are you sure you want to delete these devices groups?");
    if (selected.empty())
        return;
    // Names are gathered before anything is deleted, because they stay valid while row numbers
    // shift. Each group is listed once, however many of its devices are selected.
    std::vector<std::string> groups;
    std::vector<std::string> loneDevices;
    for (int row : selected)
    {
        const std::string group = GroupName8(row);
        if (group.empty())
            loneDevices.push_back(list_->RowText(row, 2));
        else if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    modified_ = indexChanged_ = 1;
    namesChanged_ = 3;
    if (view_)
        view_->ShowList(false);
    // The whole list is searched, so devices of the group go even if they were not selected.
    for (const std::string& group : groups)
        for (int row = 0; row < list_->RowCount();)
        {
            // The row number advances only past a row that stays. After a deletion the next row
            // slides into the same number: with rows 2 and 3 in the group, the old row 3 is found
            // at 2.
            if (GroupName8(row) != group)
            {
                ++row;
                continue;
            }
            const std::string indexText = DeviceLevelText::Trim(list_->RowText(row, 1));
            list_->DeleteRow(row);
            if (!indexText.empty())
                UnlinkDevice(DeviceLevelText::LeadingNumber(indexText));
        }
    for (const std::string& name : loneDevices)
    {
        // The index must be looked up before the deletion, while the name can still be found.
        const int index = list_->FindIndexByName(name);
        list_->DeleteRowByName(name);
        if (index != -1)
            UnlinkDevice(index);
    }
    list_->ResyncEntries();
    if (view_)
        view_->ShowList(true);
}

void CSrcDestEditor::EditGroupNames(int)
{
    GroupNamesArgs args;
    args.model = &model_;
    args.list = list_;
    if (RunDialog(args) == IDOK && args.changed)
        modified_ = 1;
}

// Turning the check on marks the four-character names changed, so that the
// next save checks them.
void CSrcDestEditor::ValidateFourCharNames(int)
{
    if (view_ == nullptr)
        return;
    const bool option = TheSettings().check4Char == 1;
    const bool checked = view_->IsValidationChecked();
    // The question comes first in the condition, so it is asked even when the box already agrees
    // with the setting.
    if (ShowMessageBox("Do you want to change the 4 char names validation option?", MB_YESNO) == IDYES &&
        checked != option)
    {
        if (checked)
        {
            modified_ = 1;
            namesChanged_ |= CDeviceListModel::kName4Changed;
        }
        TheSettings().check4Char = checked ? 1 : 0;
        if (CVarcDoc* document = CVarcDoc::TheDocument())
            document->WriteSettingsFile();
    }
    // Runs whatever the answer was: after a refusal it sets the box back to the stored setting.
    view_->ShowValidationChecked(TheSettings().check4Char == 1);
}

void CSrcDestEditor::EditCustomStatus(int)
{
    // Answering no does not cancel the command; the dialog opens with the changes still unsaved.
    if (IsModified() && ShowMessageBox(Format("Changes detected in the %s list. Do you want to save them?",
                                              IsSources() ? "Source" : "Destination"),
                                       MB_YESNO) == IDYES)
        SaveList();
    CustomStatusArgs args;
    args.kind = mode_;
    args.model = &model_;
    for (int column = CDeviceListModel::kFirstLevelColumn; column < list_->ColumnCount(); ++column)
        args.levelTitles.push_back(list_->HeaderText(column));
    if (RunDialog(args) == IDOK && args.modified)
        modified_ = 1;
}
