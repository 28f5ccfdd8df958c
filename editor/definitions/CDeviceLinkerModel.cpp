/*
 * Edits device links as a table of name pairs and commits them in one step. LoadLinks fills rows_
 * from the link map, and the drop methods change rows through PlaceLinkedPair, which brings a
 * device's existing partner along, or PlaceAlone, which fills one cell. Links broken on the way
 * are only noted by index in clearQueue_. ApplyOk then clears the queued links and writes the
 * complete rows to both the link map and the device list.
 */
#include "CDeviceLinkerModel.h"

#include "CDeviceLinkMap.h"
#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <strings.h>

namespace
{
// Low half of a tree item's data when the item is a group; devices carry their key there, so no
// device may use this key.
constexpr unsigned kGroupItem = 0xFFFF;
} // namespace

CDeviceLinkerModel::CDeviceLinkerModel(int listType, CDeviceListModel& list, CJR4Editor& model)
    : listType_(listType), list_(list), model_(model)
{
}

CDeviceLinkMap& CDeviceLinkerModel::LinkMap() const
{
    return listType_ == CDeviceListModel::kSources ? model_.SourceLinks() : model_.DestLinks();
}

// Packs the group id into the high 16 bits and the device key into the low 16: key 5 in group 3
// gives 0x00030005, and the group itself 0x0003FFFF. Groups without a name or without devices are
// left out.
std::vector<CDeviceLinkerModel::TreeGroup> CDeviceLinkerModel::TreeGroups() const
{
    std::vector<TreeGroup> groups;
    const CSrcDestDeviceList& devices =
        listType_ == CDeviceListModel::kSources ? model_.Sources() : model_.Destinations();
    for (const GroupName& group : model_.Groups().Table(0).Records())
    {
        if (group.name.empty())
            continue;
        TreeGroup item{group.name, static_cast<unsigned>(group.id) << 16 | kGroupItem, {}};
        for (int key = devices.GetNextUsedKey(-1); key >= 0; key = devices.GetNextUsedKey(key))
        {
            const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
            if (device && device->group == group.id)
                item.devices.push_back({device->longName + " (" + device->shortName + ")", device->longName,
                                        static_cast<unsigned>(group.id) << 16 | static_cast<unsigned>(key)});
        }
        std::sort(item.devices.begin(), item.devices.end(),
                  [](const TreeDevice& a, const TreeDevice& b) { return a.text < b.text; });
        if (!item.devices.empty())
            groups.push_back(item);
    }
    return groups;
}

// An empty name is never found; otherwise it would match the blank cell of a half-filled row.
int CDeviceLinkerModel::PositionOf(const std::string& name) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const LinkRow& row) { return row.primary == name || row.secondary == name; });
    return name.empty() || found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Makes a blank row available. Past the end it appends just one row, whatever the number; an
// occupied row is pushed down by an insertion, and a blank one is reused.
void CDeviceLinkerModel::MakeRowAt(int row)
{
    if (row >= static_cast<int>(rows_.size()))
        rows_.emplace_back();
    else if (!rows_[static_cast<size_t>(row)].primary.empty() || !rows_[static_cast<size_t>(row)].secondary.empty())
        rows_.insert(rows_.begin() + row, LinkRow{});
}

// Places a device together with the partner it is already linked to. Role 1 makes the named device
// the primary, role 0 the secondary. The caller has checked that the name itself is not in the
// table; only the partner is checked here. False means that no row was changed.
bool CDeviceLinkerModel::PlaceLinkedPair(const std::string& name, int row)
{
    const devEntry* device = list_.FindEntryByName(name);
    if (!device || device->linkName.empty() || (device->linkRole != 0 && device->linkRole != 1))
        return false;
    if (PositionOf(device->linkName) != -1)
    {
        ShowMessageBox(Format("Device : %s is already in the list", device->linkName.c_str()));
        return false;
    }
    MakeRowAt(row);
    // Finds where MakeRowAt really put the row: with 3 rows and a drop at 9, the new row is 3 and
    // min(9, 3) gives 3.
    const int placed = std::min(row, static_cast<int>(rows_.size()) - 1);
    LinkRow& target = rows_[static_cast<size_t>(placed)];
    target.primary = device->linkRole == 1 ? name : device->linkName;
    target.secondary = device->linkRole == 1 ? device->linkName : name;
    lastDropRow_ = placed;
    return true;
}

// Queues both ends, because WriteLink stores a record for each end and both must go. A linkIndex
// of -1 means there is nothing to clear.
void CDeviceLinkerModel::QueueLinkOf(const std::string& name)
{
    const devEntry* replaced = list_.FindEntryByName(name);
    if (!replaced || replaced->linkIndex == -1)
        return;
    clearQueue_.push_back(replaced->index);
    clearQueue_.push_back(replaced->linkIndex);
    linksToClear_ = true;
}

bool CDeviceLinkerModel::PlaceAlone(const std::string& name, int row, int column)
{
    if (row >= static_cast<int>(rows_.size()))
    {
        rows_.emplace_back();
        row = static_cast<int>(rows_.size()) - 1;
    }
    LinkRow& target = rows_[static_cast<size_t>(row)];
    std::string& cell = column == kPrimary ? target.primary : target.secondary;
    if (!cell.empty())
    {
        const std::string question = Format("Do you want to replace the current device: %s in the list with this: %s?",
                                            cell.c_str(), name.c_str());
        if (ShowMessageBox(question, MB_YESNO) != IDYES)
            return false;
        // Must come before the cell is overwritten, since the old name is the key to its link.
        QueueLinkOf(cell);
    }
    cell = name;
    lastDropRow_ = row;
    lastDropColumn_ = column;
    return true;
}

// Returns true when the name was placed. The row is passed by reference so that DropNames can
// carry it from one name to the next.
bool CDeviceLinkerModel::PlaceOne(const std::string& name, int& row, int column, bool report)
{
    const int position = PositionOf(name);
    if (position != -1)
    {
        if (report)
            ShowMessageBox(Format("Device : %s is already in the list in position:  %d ", name.c_str(), position));
        // Steps past a name already sitting in the target row: dropping A and B at row 2, where A
        // already is, sends B to row 3.
        if (position == row)
            ++row;
        return false;
    }
    if (PlaceLinkedPair(name, row))
        return true;
    if (column != kPrimary && column != kSecondary)
        return false;
    // A row with at least one name is left as it is here, so PlaceAlone can fill its free cell or
    // ask about replacing the taken one.
    if (row >= static_cast<int>(rows_.size()) ||
        (rows_[static_cast<size_t>(row)].primary.empty() && rows_[static_cast<size_t>(row)].secondary.empty()))
        MakeRowAt(row);
    return PlaceAlone(name, std::min(row, static_cast<int>(rows_.size()) - 1), column);
}

void CDeviceLinkerModel::DropNames(const std::vector<std::string>& names, int row, int column)
{
    lastDropColumn_ = column;
    for (const std::string& name : names)
        if (PlaceOne(name, row, column, true))
            ++row;
}

void CDeviceLinkerModel::DropOnSelectedRows(const std::vector<std::string>& names, const std::vector<int>& selected,
                                            int column)
{
    lastDropColumn_ = column;
    for (size_t taken = 0; taken < selected.size() && !names.empty(); ++taken)
    {
        const int row = selected[taken];
        // Names wrap around: A and B on rows 4, 5 and 6 offer A, B, A. The last A is skipped if it
        // was placed before, but is offered again if the user refused the first replacement.
        const std::string& name = names[taken % names.size()];
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            continue;
        // A secondary is not put beside an empty primary.
        if (column == kSecondary && rows_[static_cast<size_t>(row)].primary.empty())
            continue;
        if (PositionOf(name) != -1)
            continue;
        if (!PlaceLinkedPair(name, row) && (column == kPrimary || column == kSecondary))
            PlaceAlone(name, row, column);
    }
}

// Before any drop both remembered values are -1, so the first name goes to row 0 as a primary.
void CDeviceLinkerModel::AddAfterLastDrop(const std::string& name)
{
    int row = lastDropRow_ + 1;
    if (PositionOf(name) == -1)
        PlaceOne(name, row, lastDropColumn_ == -1 ? kPrimary : lastDropColumn_, false);
}

void CDeviceLinkerModel::ClearLinks(std::vector<int> selected)
{
    if (selected.empty())
    {
        ShowMessageBox("No Link selected. Select a link to be cleared");
        return;
    }
    const char* question =
        selected.size() == 1 ? "Do you want to delete this link?" : "Do you want to delete these links?";
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Sorts in descending order so that an erase does not shift rows still to be removed: taking 2
    // before 5 would turn row 5 into row 4.
    std::sort(selected.rbegin(), selected.rend());
    for (int row : selected)
    {
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            continue;
        // A row that was never applied has no record in the link map, so it is erased without
        // queueing anything.
        const devEntry* primary = list_.FindEntryByName(rows_[static_cast<size_t>(row)].primary);
        if (const DeviceLinkRecord* link = primary ? LinkMap().Find(primary->index) : nullptr)
        {
            clearQueue_.push_back(link->masterId);
            clearQueue_.push_back(link->linkToId);
            linksToClear_ = true;
        }
        rows_.erase(rows_.begin() + row);
    }
}

void CDeviceLinkerModel::LoadLinks()
{
    rows_.clear();
    // Each pair has two records, one per end; taking only the kTagP one gives one row per pair.
    for (const DeviceLinkRecord& link : LinkMap().Entries())
        if (link.masterId != -1 && link.tag == DeviceLinkRecord::kTagP)
            rows_.push_back({link.masterName, link.linkToName});
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const LinkRow& a, const LinkRow& b)
                     { return strcasecmp(a.primary.c_str(), b.primary.c_str()) < 0; });
}

void CDeviceLinkerModel::ShowLinkInList(const std::string& name, int linkIndex, int linkRole,
                                        const std::string& linkName)
{
    const devEntry* found = list_.FindEntryByName(name);
    if (!found)
        return;
    // Works on a copy because the entry found lies inside the list's own maps, which the store
    // below overwrites. A device without a visible row is updated in the maps alone.
    devEntry entry = *found;
    entry.linkIndex = linkIndex;
    entry.linkRole = linkRole;
    entry.linkName = linkName;
    const int row = list_.FindRowByName(name);
    if (row >= 0)
    {
        list_.SetRowText(row, 5, linkName);
        list_.StoreEntry(list_.RowKey(row), entry);
    }
    else
        list_.StoreEntryInMaps(entry);
}

void CDeviceLinkerModel::ClearListLink(int index)
{
    LinkMap().Remove(index);
    const devEntry* found = list_.FindEntryByIndex(index);
    if (found && (found->linkRole == 0 || found->linkRole == 1))
        ShowLinkInList(found->name8, -1, -1, std::string());
}

void CDeviceLinkerModel::WriteLink(const std::string& primary, const std::string& secondary)
{
    const devEntry* p = list_.FindEntryByName(primary);
    const devEntry* s = list_.FindEntryByName(secondary);
    if (!p || !s || p->index == -1 || s->index == -1)
        return;
    // Copied out because ShowLinkInList rewrites the entries that p and s point to.
    const int primaryIndex = p->index;
    const int secondaryIndex = s->index;
    LinkMap().Set({secondary, primary, DeviceLinkRecord::kTagP, secondaryIndex, primaryIndex});
    LinkMap().Set({primary, secondary, DeviceLinkRecord::kTagS, primaryIndex, secondaryIndex});
    ShowLinkInList(primary, secondaryIndex, 1, secondary);
    ShowLinkInList(secondary, primaryIndex, 0, primary);
}

// Clears before writing. If A-B became A-C, the queue holds A and B; clearing A afterwards would
// remove the new link to C. Rows with only one name write nothing.
void CDeviceLinkerModel::ApplyOk()
{
    if (linksToClear_)
        for (int index : clearQueue_)
            ClearListLink(index);
    for (const LinkRow& row : rows_)
        if (!row.primary.empty() && !row.secondary.empty())
            WriteLink(row.primary, row.secondary);
}
