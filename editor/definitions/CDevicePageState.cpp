/*
 * Keeps what a device page is editing, for one device or for several at once, and carries it to
 * the model and the device list. SaveValues checks the typed fields, then takes them into the
 * page's members, registers the groups and rewrites the links. Result reads those members only, so
 * StoreToEditorList passes on typed values only after a SaveValues that returned 1. A partner
 * chosen through TakeLinkResult likewise waits in the members, and reaches the model's links at
 * the next save.
 */
#include "CDevicePageState.h"

#include "DefinitionText.h"
#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CJR4NameExtensionSections.h"
#include "DeviceGroupRules.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{

using DefinitionText::Trimmed;

std::string UpperTrimmed(std::string text)
{
    // The unsigned char parameter keeps toupper defined for characters outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return Trimmed(text, CConfNameFormatter::trimTrailing);
}

} // namespace

bool CDevicePageState::SeveralDevices() const
{
    // Both spellings are needed: SaveValues upper-cases the group text and stores it as name8, so
    // after a save the placeholder reads "VARIOUS".
    return (name8 == "Various" || name8 == "VARIOUS") && name4 == "----";
}

int CDevicePageState::IndexOf(const std::string& text) const
{
    // atoi gives 0 for empty text or text that is no number, so a 0 from here does not prove that
    // the device has an index.
    return std::atoi(Trimmed(text, CConfNameFormatter::trimLeading).c_str());
}

// Checks blank name, duplicate name and index before anything changes, so
// that a refused save leaves the model and the device list as they were.
int CDevicePageState::SaveValues(Fields& fields, const std::vector<LevelRow>& rows, Focus& focus)
{
    focus = Focus::none;
    const bool several = SeveralDevices();
    // The old index and name are taken now because the members are overwritten below, and the old
    // link can be found only by the old index.
    const int oldIndex = IndexOf(indexText);
    const std::string oldName8 = name8;
    // The fields are changed in place, so the caller sees the upper-case, trimmed texts even when
    // the save is refused.
    fields.group8 = UpperTrimmed(fields.group8);
    fields.group4 = UpperTrimmed(fields.group4);
    fields.extension8 = UpperTrimmed(fields.extension8);
    fields.extension4 = UpperTrimmed(fields.extension4);
    const std::string composed8 = DeviceNameRules::ComposeDeviceName(fields.group8, fields.extension8, 8);
    if (fields.group8.empty())
    {
        ShowMessageBox("8 characters Name can not be blank");
        focus = Focus::group8;
        return 0;
    }
    const DeviceGroupRules::Unreadable unreadable = DeviceGroupRules::UnreadableNames(
        fields, composed8, DeviceNameRules::ComposeDeviceName(fields.group4, fields.extension4, 4));
    if (!unreadable.text.empty())
    {
        ShowMessageBox(unreadable.text);
        focus = unreadable.shortName ? Focus::group4 : Focus::group8;
        return 0;
    }
    // With several devices the composed name is a placeholder and not a device's name, so it is
    // not looked up.
    if (!several && IsDuplicate(composed8))
    {
        ShowMessageBox(
            Format("The 8 character device name: %s is duplicated, Please select a different one", composed8.c_str()));
        focus = Focus::group8;
        return 0;
    }
    // This refusal leaves focus at none, as it does not say which of the two texts was at fault.
    const std::string unwritable = CJR4NameExtensionSections::Refusal(fields.longName, fields.description);
    if (!unwritable.empty())
    {
        ShowMessageBox(unwritable);
        return 0;
    }
    // This check comes last because for a new device it marks the index as used. Any earlier
    // refusal then leaves the index table alone.
    const int newIndex = IndexOf(fields.indexText);
    if (!CheckIndex(newIndex))
    {
        focus = Focus::index;
        return 0;
    }
    longName = Trimmed(fields.longName, CConfNameFormatter::trimLeading);
    description = Trimmed(fields.description, CConfNameFormatter::trimLeading);
    TakeCategory(fields.category);
    // The untouched placeholder must not be registered as a group. In that case groupId stays as
    // it was, and the marked links remain marked.
    if (fields.group8 != "VARIOUS")
    {
        groupId = DeviceGroupRules::RegisterGroup(*model, fields.group8, fields.size8, CJR4GroupTables::kGroupTable);
        RemoveMarkedLinks();
    }
    if (fields.group4 != "----")
        group4Id = DeviceGroupRules::RegisterGroup(*model, fields.group4, fields.size4, CJR4GroupTables::kGroup4Table);
    if (several)
    {
        // The group texts are stored without composing, so untouched placeholders keep
        // SeveralDevices true for the next save.
        name8 = fields.group8;
        name4 = fields.group4;
    }
    else
    {
        name8 = composed8;
        if (name4 != "----")
            name4 = DeviceNameRules::ComposeDeviceName(fields.group4, fields.extension4, 4);
    }
    indexText = fields.indexText;
    levels = LevelGridRules::ConvertLevelRows(rows, IsSource(), *model);
    // The link steps below work with one index and one name, so they do not apply to several
    // devices.
    if (several)
        return 1;
    // A new device has no old link; its empty index text is no index 0.
    if (!IsNew() && (newIndex != oldIndex || name8 != oldName8))
        RemoveLinkOf(oldIndex);
    // This has to follow RemoveLinkOf: after a rename with the same index, the removal would
    // otherwise take out the pair just written. partnerRole 1 makes this device the primary. With
    // newIndex 12 and partnerIndex 40, role 1 links 12 as primary to 40, and role 0 links 40 as
    // primary to 12.
    if (main_ && partnerIndex != -1 && partnerRole == 1)
        LinkDevices(newIndex, name8, partnerIndex, partnerName);
    else if (main_ && partnerIndex != -1 && partnerRole == 0)
        LinkDevices(partnerIndex, partnerName, newIndex, name8);
    return 1;
}

bool CDevicePageState::IsDuplicate(const std::string& composed) const
{
    const devEntry* other = list == nullptr ? nullptr : list->FindEntryByName(composed);
    if (other == nullptr)
        return false;
    // For a new device any record with the name is a duplicate. An existing device may find
    // itself, which its index tells; indexText must still hold the old index here, so SaveValues
    // replaces it only after this check.
    return IsNew() || other->index != IndexOf(indexText);
}

// A new device records its index as used; the index reserved before stays
// marked, as the list does not take indexes back.
bool CDevicePageState::CheckIndex(int newIndex)
{
    // An existing device passes unchecked. So does the index already reserved for a new one, as
    // marking it again would count it against itself.
    if (!IsNew() || newIndex == reservedIndex || list == nullptr)
        return true;
    if (!list->MarkIndexUsed(newIndex, true))
        return false;
    reservedIndex = newIndex;
    return true;
}

void CDevicePageState::TakeCategory(const std::string& text)
{
    const DeviceGroupRules::Category category =
        DeviceGroupRules::FindCategory(*model, Trimmed(text, CConfNameFormatter::trimLeading), IsSource());
    categoryId = category.id;
    categoryName = category.name;
}

void CDevicePageState::RemoveMarkedLinks()
{
    for (int key : keysToRemove_)
        RemoveLinkKey(key);
    // Emptied so that a later save does not remove links made under the same keys in the meantime.
    keysToRemove_.clear();
}

void CDevicePageState::RemoveLinkKey(int key)
{
    if (IsSource())
        model->RemoveSourceLink(key);
    else
        model->DestLinks().Remove(key);
}

void CDevicePageState::RemoveLinkOf(int index)
{
    const CDeviceLinkMap& links = IsSource() ? model->SourceLinks() : model->DestLinks();
    const DeviceLinkRecord* link = links.Find(index);
    if (link == nullptr)
        return;
    // Both ids are copied first because link points into the map, and the first removal can end
    // the record's life.
    const int own = link->masterId;
    const int other = link->linkToId;
    RemoveLinkKey(own);
    RemoveLinkKey(other);
}

void CDevicePageState::SetLink(const DeviceLinkRecord& record)
{
    if (IsSource())
        model->SetSourceLink(record);
    else
        model->SetDestLink(record);
}

void CDevicePageState::LinkDevices(int primaryIndex, const std::string& primaryName, int secondaryIndex,
                                   const std::string& secondaryName)
{
    // name8 is the page's own name, which SaveValues has already set to the new one by now.
    if (name8.empty() || secondaryIndex == -1)
        return;
    // A link is two mirrored records, one for each device, so that it can be found from either
    // index. CDeviceListModel::RewriteLinkRecords writes the same pair, and the two must stay
    // alike.
    SetLink(DeviceLinkRecord{secondaryName, primaryName, DeviceLinkRecord::kTagP, secondaryIndex, primaryIndex});
    SetLink(DeviceLinkRecord{primaryName, secondaryName, DeviceLinkRecord::kTagS, primaryIndex, secondaryIndex});
}

// Copies the members as they stand and checks nothing; the checks belong to SaveValues.
DeviceRowFields CDevicePageState::Result() const
{
    DeviceRowFields fields;
    fields.name8 = name8;
    fields.name4 = name4;
    fields.levels.assign(levels.values.begin(), levels.values.end());
    fields.group8 = groupId;
    fields.group4 = group4Id;
    fields.indexText = indexText;
    fields.alias = longName;
    fields.description = description;
    fields.categoryName = categoryName;
    fields.categoryId = categoryId;
    fields.linkIndex = partnerIndex;
    fields.linkRole = partnerRole;
    fields.linkName = partnerName;
    return fields;
}

void CDevicePageState::StoreToEditorList()
{
    if (host != nullptr)
        host->MarkEditorModified();
    // A source row is updated in the list directly. A destination goes through the host, which
    // receives the level values as well as the row fields.
    if (IsSource() && list != nullptr)
        list->UpdateRow(row, Result());
    else if (host != nullptr)
        host->ApplyDestinationEdit(row, Result(), levels);
    if (list != nullptr)
        list->SetSelected(row, true);
}

bool CDevicePageState::TakeLinkResult(const LinkDeviceRequest& request)
{
    // A request that names this device on neither side is for another page and changes nothing
    // here.
    if (request.firstName != name8 && request.secondName != name8)
        return false;
    partnerIndex = request.partnerIndex;
    partnerName = request.partnerName;
    partnerRole = request.role;
    // The cleared keys are only noted; RemoveMarkedLinks takes them out of the model during a
    // save, so leaving the page unsaved keeps the links.
    keysToRemove_ = request.clearedKeys;
    // Index -1 means no partner. The name and role are reset with it, so that Result does not hand
    // on a stale partner.
    if (partnerIndex == -1)
    {
        partnerName.clear();
        partnerRole = -1;
    }
    return true;
}

// The device's index, or each selected device's (-1 for one not indexed
// yet, which no category holds).
std::vector<int> CDevicePageState::DeviceIndexes() const
{
    // Without a list there is no selection to read, so the page's own index stands in even for
    // several devices.
    if (!SeveralDevices() || list == nullptr)
        return {IndexOf(indexText)};
    std::vector<int> indexes;
    for (int row : list->SelectedRows())
    {
        const devEntry* entry = list->EntryOfKey(list->RowKey(row));
        indexes.push_back(entry != nullptr ? entry->index : -1);
    }
    return indexes;
}

std::vector<std::string> CDevicePageState::CategoryChoices() const
{
    const CMembershipList& members = IsSource() ? model->SourceCategoryMembers() : model->DestCategoryMembers();
    const std::vector<int> indexes = DeviceIndexes();
    std::vector<std::string> names;
    for (const CategoryName& category : model->Categories().Records())
    {
        const MembershipRecord* record = members.Find(IsSource() ? category.sourceId : category.destinationId);
        const auto holds = [record](int index)
        {
            return std::find(record->members.begin(), record->members.end(), index) != record->members.end();
        };
        // A category is offered only if it holds each of the indexes. The null test must come
        // first, as holds reads through record. all_of is true for an empty list, so with several
        // devices and no selected row each category with a member record is offered.
        if (record != nullptr && std::all_of(indexes.begin(), indexes.end(), holds))
            names.push_back(category.name);
    }
    return names;
}

std::string CDevicePageState::SharedCategory() const
{
    const std::vector<int> selected = list != nullptr ? list->SelectedRows() : std::vector<int>{};
    if (selected.empty())
        return std::string();
    // Column 4 holds the category text. The first selected row sets the value, and one differing
    // row makes the answer empty, the same answer as for no selection.
    const std::string first = list->RowText(selected.front(), 4);
    for (int row : selected)
        if (list->RowText(row, 4) != first)
            return std::string();
    return first;
}

std::string CDevicePageState::LinkText() const
{
    const devEntry* partner = list == nullptr ? nullptr : list->FindEntryByIndex(partnerIndex);
    // The name is shown only while the partner has a row in the list; otherwise the bare label is
    // returned. The long name comes from the page and the short one from the list's record.
    if (partnerIndex == -1 || partner == nullptr || partner->row == -1)
        return "Link: ";
    return "Link: " + partnerName + " ( " + partner->name4 + " )";
}
