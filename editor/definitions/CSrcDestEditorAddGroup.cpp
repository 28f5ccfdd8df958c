// Add Group: the first device of a new group from the group definition
// dialog, then its further devices numbered on from it.
#include "CSrcDestEditor.h"

#include "DeviceGroupDefineArgs.h"
#include "DeviceLevelText.h"
#include "DeviceReplicateArgs.h"
#include "DialogService.h"
#include "ISrcDestView.h"
#include "MessageBox.h"

namespace
{
constexpr const char* kGroupPrompt = "Fill in the definition for the first device in the new group.  The device number "
                                     "will be incremented for subsequent devices.";
} // namespace

// Both parameters are ignored: the group goes into the table already open, as mode_ says.
void CSrcDestEditor::AddGroup(int, const std::string&)
{
    DeviceGroupDefineArgs args;
    args.model = &model_;
    args.list = list_;
    args.prompt = kGroupPrompt;
    args.label4 = NameLabel(4);
    args.label8 = NameLabel(8);
    dialogOpen_ = 1;
    // After OK, TakeGroupIndex settles the index the dialog reserved. Any other ending has to
    // release it here, or it would stay taken without a device; a negative value means none was
    // reserved.
    if (RunDialog(args) == IDOK)
        AddGroupFromDialog(args);
    else if (args.suggestedIndex >= 0)
        list_->ReleaseIndex(args.suggestedIndex);
    dialogOpen_ = 0;
    if (view_)
        view_->FocusList();
}

// Uses nothing of the editor. The dialog's long name goes into the alias field, and the level
// values become a vector of the same length.
DeviceDefinition CSrcDestEditor::DefinitionOfGroup(const DeviceGroupDefineArgs& args)
{
    DeviceDefinition definition;
    DeviceRowFields& fields = definition.fields;
    fields.name8 = args.name8;
    fields.name4 = args.name4;
    fields.levels.assign(args.levels.values.begin(), args.levels.values.end());
    fields.group8 = args.group8Id;
    fields.group4 = args.group4Id;
    fields.indexText = args.indexText;
    fields.alias = args.longName;
    fields.description = args.description;
    fields.categoryName = args.categoryName;
    fields.categoryId = args.categoryId;
    definition.tiePools = args.levels.pools;
    definition.attributes = args.levels.attributes;
    return definition;
}

// The index typed replaces the one the dialog reserved.
void CSrcDestEditor::TakeGroupIndex(const DeviceGroupDefineArgs& args)
{
    // With 12 reserved, an empty text or "12" keeps it, while "40" releases 12 and marks 40 as
    // used.
    if (args.indexText.empty() || DeviceLevelText::LeadingNumber(args.indexText) == args.suggestedIndex)
        return;
    if (args.suggestedIndex >= 0)
        list_->ReleaseIndex(args.suggestedIndex);
    list_->MarkIndexUsed(DeviceLevelText::LeadingNumber(args.indexText), false);
}

void CSrcDestEditor::AddGroupFromDialog(const DeviceGroupDefineArgs& args)
{
    // modified_ is what makes IsModified true; the index and name marks alone would not.
    modified_ = indexChanged_ = 1;
    namesChanged_ = 3;
    TakeGroupIndex(args);
    const DeviceDefinition definition = DefinitionOfGroup(args);
    const int row = AppendDefinition(definition, true);
    LinkFirstOfGroup(args);
    // count includes the first device, so 5 makes four copies and 1 makes none.
    if (args.count > 1)
    {
        DeviceReplicateArgs copies;
        copies.editorId = mode_;
        copies.model = &model_;
        copies.list = list_;
        copies.count = args.count - 1;
        copies.tiePools = args.levels.pools;
        copies.attributes = args.levels.attributes;
        // Turns AutoNumbering on for the list just while the copies are made; it must be off again
        // before ordinary edits.
        replicating_ = 1;
        ReplicateRows(definition, copies, SplitDeviceName(args.name8, args.name4, row), row);
        replicating_ = 0;
    }
    // Sorting moves rows, so row is no longer valid from here on and everything that uses it has
    // to come before.
    list_->SortByName();
    list_->ResyncEntries();
    EnsureSelectionVisible();
}

// The partner chosen by "Link Device", when it is listed; role 1 makes the
// new device the primary of the pair.
void CSrcDestEditor::LinkFirstOfGroup(const DeviceGroupDefineArgs& args)
{
    if (args.linkRole == -1 || args.linkName.empty() || list_->FindEntryByName(args.linkName) == nullptr)
        return;
    const std::vector<ReplicaNames::NamePair> own{{args.name8, args.name4}};
    // The dialog supplies only one name for the partner, so the second half of the pair stays
    // empty.
    const std::vector<ReplicaNames::NamePair> partner{{args.linkName, std::string()}};
    if (args.linkRole == 1)
        PairReplicas(own, partner);
    else
        PairReplicas(partner, own);
}
