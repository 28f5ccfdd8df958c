/*
 * Carries an in-place cell edit into the device's record. OnCellEdited copies the stored record
 * and passes the copy to the handler for the column, then writes either the handler's text or the
 * old text back into the cell. The name and index handlers run their checks before they store
 * anything, so their refusals leave the record and the maps as they were. A new 8 character name
 * or index also goes on to the link records, which are found by index and written in pairs.
 */
#include "CDeviceListModel.h"

#include "CConfNameFormatter.h"
#include "CDeviceLinkMap.h"
#include "CJR4Editor.h"
#include "DeviceLevelText.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "IDeviceListHost.h"
#include "MessageBox.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace
{
constexpr int kSourceRenamed = 2;
constexpr int kDestinationRenamed = 5;
constexpr int kGroupTable8 = 0;
constexpr int kGroupTable4 = 1;
// Passed to ImportDeviceNames in place of a group number: kFind for the name being edited,
// kLeaveAlone for the other one.
constexpr int kLeaveAlone = -2;
constexpr int kFind = -1;

std::string Upper(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for a negative char, which a
    // letter outside ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A typed name in the form the device dialogs give it and the panel texts
// write it, its number at the last places ("CAMX 2" is "CAMX   2"), so that
// the panels find the device under the name they stored. A name too long
// for the width is left as typed, to be refused as such.
std::string TypedName(const std::string& typed, int width)
{
    std::string name = Upper(typed);
    if (name.size() <= static_cast<size_t>(width))
        CConfNameFormatter().AlignNumberSuffix(name, width);
    return name;
}
} // namespace

void CDeviceListModel::OnCellEdited(int row, int column, const std::string& oldText)
{
    // Column 0 holds the key, and the columns from 5 on have no handler here.
    if (row < 0 || row >= RowCount() || column < 1 || column > 4)
        return;
    // The record is looked up by the number in column 0, but the handlers store under the key in
    // the item data, so both must name the same slot.
    const int key = DeviceLevelText::LeadingNumber(RowText(row, 0));
    const devEntry* stored = EntryOfKey(key);
    if (!stored)
        return;
    // A copy is needed because the handlers must take the old name or index out of the maps before
    // they put in the new one.
    devEntry entry = *stored;
    std::string text = RowText(row, column);
    bool accepted = true;
    switch (column)
    {
    case 1:
        accepted = EditIndex(row, entry, text, oldText);
        break;
    case 2:
        accepted = EditName8(row, entry, text, oldText);
        break;
    case 3:
        accepted = EditName4(row, entry, text, oldText);
        break;
    default:
        accepted = EditCategory(row, entry, text);
        break;
    }
    // The edit is kept by key, not by row number, so it is still found after the rows are sorted.
    // A refused name is kept in upper case, as the handlers rewrite the text first.
    if (!accepted)
        refusedEdit_ = {RowKey(row), column, text};
    SetRowText(row, column, accepted ? text : oldText);
}

bool CDeviceListModel::PutBackRefusedEdit()
{
    // The exchange empties the kept edit, so a second call returns false. Key -1 means nothing was
    // kept and ends the loop at once; a row deleted since then also gives false. Only the cell
    // text is restored, not the record.
    const RefusedEdit refused = std::exchange(refusedEdit_, {});
    for (int row = 0; row < RowCount() && refused.key != -1; ++row)
        if (RowKey(row) == refused.key)
        {
            SetRowText(row, refused.column, refused.text);
            return true;
        }
    return false;
}

bool CDeviceListModel::EditCategory(int row, devEntry& entry, const std::string& text)
{
    CategoryName category;
    const bool found = model_ && model_->FindCategoryByName(DeviceLevelText::TrimLeft(text), category);
    // A category has one id for sources and another for destinations, and the list type picks
    // between them.
    entry.categoryId = found ? (IsSourceList() ? category.sourceId : category.destinationId) : -1;
    entry.categoryName = found ? category.name : std::string();
    StoreEntry(RowKey(row), entry);
    SetSortTarget();
    return found;
}

bool CDeviceListModel::EditName4(int row, devEntry& entry, std::string& text, const std::string& oldText)
{
    text = TypedName(text, 4);
    if (text.size() > 4)
    {
        ShowMessageBox("Name cannot be more than 4 characters");
        return false;
    }
    // Compared after upper-casing and aligning, so the old name retyped in lower case is no
    // change: no flag is set and nothing is stored.
    if (text == oldText)
        return true;
    const std::string unreadable = DeviceNameRules::Name4Refusal(text);
    if (!unreadable.empty())
    {
        ShowMessageBox(unreadable);
        return false;
    }
    // The group is looked for again only when the new name is not in the present one. The entry
    // then takes group4 as the call leaves it, and a negative result refuses the edit before
    // anything is stored.
    if (model_ && model_->IsNameInGroup(text, entry.group4, kGroupTable4) != 1)
    {
        int group8 = kLeaveAlone;
        int group4 = kFind;
        if (model_->ImportDeviceNames(entry.name8, text, group8, group4, 1) < 0)
            return false;
        entry.group4 = group4;
    }
    // Also a rename within the group: the save's repeat check and the
    // document's modified mark go by this flag.
    namesChanged_ |= kName4Changed;
    entry.name4 = text;
    StoreEntry(RowKey(row), entry);
    SetSortTarget();
    return true;
}

bool CDeviceListModel::CheckName8(int row, const std::string& name)
{
    // Expects the name in upper case already, as TypedName gives it, because the other rows are
    // upper-cased before they are compared.
    if (name.size() > 8)
    {
        ShowMessageBox("Name cannot be more than 8 characters");
        return false;
    }
    const std::string unreadable = DeviceNameRules::Name8Refusal(name);
    if (!unreadable.empty())
    {
        ShowMessageBox(unreadable);
        return false;
    }
    // The loop does not stop at the first match, so a message appears for each other row with the
    // same name.
    bool unique = true;
    for (int other = 0; other < RowCount(); ++other)
        if (other != row && Upper(RowText(other, 2)) == name)
        {
            ShowMessageBox(Format(" The 8 Char Name: %s is duplicated", name.c_str()));
            unique = false;
        }
    return unique;
}

bool CDeviceListModel::EditName8(int row, devEntry& entry, std::string& text, const std::string& oldText)
{
    text = TypedName(text, 8);
    if (text == oldText)
        return true;
    if (!CheckName8(row, text))
        return false;
    if (model_ && model_->IsNameInGroup(text, entry.group8, kGroupTable8) != 1)
    {
        int group8 = kFind;
        int group4 = kLeaveAlone;
        if (model_->ImportDeviceNames(text, entry.name4, group8, group4, 0) < 0)
            return false;
        entry.group8 = group8;
    }
    namesChanged_ |= kName8Changed;
    Journal(row, kSourceRenamed, kDestinationRenamed, oldText, text);
    // The name map is keyed by name8, so the record has to leave the maps while the entry still
    // holds the old name. Otherwise the old name would go on finding a device.
    RemoveFromMaps(entry);
    entry.name8 = text;
    StoreEntry(RowKey(row), entry);
    SetSortTarget();
    if (!IsSourceList() && host_)
        host_->DestinationRenamed(oldText, text);
    if (entry.linkIndex != -1)
    {
        // Only the name changed, so the present index is also the one the old link records are
        // filed under.
        RewriteLinkRecords(entry, entry.index);
        if (const devEntry* partner = FindEntryByIndex(entry.linkIndex))
        {
            const int partnerRow = FindRowByName(partner->name8);
            if (partnerRow >= 0)
                SetRowText(partnerRow, 5, text);
        }
    }
    return true;
}

bool CDeviceListModel::EditIndex(int row, devEntry& entry, const std::string& text, const std::string& oldText)
{
    const int newIndex = IndexOfText(text);
    if (newIndex == -1)
    {
        ShowMessageBox("Device index cannot be empty");
        return false;
    }
    if (newIndex >= CIndexUseTable::kIndexCount)
    {
        ShowMessageBox(Format("Device index cannot be greater then %d", CIndexUseTable::kIndexCount));
        return false;
    }
    const int oldIndex = entry.index;
    // As with a rename, the record leaves the maps while the entry still holds the old index.
    RemoveFromMaps(entry);
    entry.index = newIndex;
    StoreEntry(RowKey(row), entry);
    if (host_)
        host_->NoteIndexInTable(newIndex);
    // Moves one use from the old index to the new one. An index that another row already holds is
    // not refused here.
    indexUse_.ReleaseOne(IndexOfText(oldText));
    indexUse_.CountUse(newIndex);
    if (!IsSourceList() && host_)
        host_->DestinationIndexChanged(entry.name8, newIndex);
    if (text != oldText)
        indexChanged_ = 1;
    if (entry.linkIndex != -1 && oldIndex != newIndex)
        RewriteLinkRecords(entry, oldIndex);
    return true;
}

CDeviceLinkMap* CDeviceListModel::LinkMap() const
{
    if (!model_)
        return nullptr;
    return IsSourceList() ? &model_->SourceLinks() : &model_->DestLinks();
}

void CDeviceListModel::RewriteLinkRecords(const devEntry& entry, int ownOldIndex)
{
    CDeviceLinkMap* links = LinkMap();
    if (!links)
        return;
    // The old pair is filed under the index from before the edit. The partner's index is copied
    // out first because own points into the map, and the first Remove can end that record's life.
    if (const DeviceLinkRecord* own = links->Find(ownOldIndex))
    {
        const int partnerIndex = own->linkToId;
        links->Remove(own->masterId);
        links->Remove(partnerIndex);
    }
    // Role 1 makes the edited device the primary. With index 12 and linkIndex 40, the kTagP record
    // gets the indexes 40, 12 and the kTagS record gets 12, 40; with another role the two numbers
    // change places.
    const bool primary = entry.linkRole == 1;
    const std::string primaryName = primary ? entry.name8 : entry.linkName;
    const std::string secondaryName = primary ? entry.linkName : entry.name8;
    const int primaryIndex = primary ? entry.index : entry.linkIndex;
    const int secondaryIndex = primary ? entry.linkIndex : entry.index;
    // Without a primary name or a secondary index the old pair stays removed and no new one is
    // written.
    if (primaryName.empty() || secondaryIndex == -1)
        return;
    links->Set(DeviceLinkRecord{secondaryName, primaryName, DeviceLinkRecord::kTagP, secondaryIndex, primaryIndex});
    links->Set(DeviceLinkRecord{primaryName, secondaryName, DeviceLinkRecord::kTagS, primaryIndex, secondaryIndex});
}
