/*
 * Keeps group records in a vector with two things derived from it: the name order they are known
 * to be in, and an index from small ids to first positions. Look-ups by id trust the index, so a
 * method that moves records has to rebuild it. The sorts consult the known order first: a table
 * already in the wanted order is left alone, and one in the opposite order is reversed instead of
 * sorted.
 */
#include "CGroupNameTable.h"

#include <algorithm>

namespace
{
bool NameBefore(const GroupName& a, const GroupName& b)
{
    return a.name < b.name;
}

bool NameAfter(const GroupName& a, const GroupName& b)
{
    return a.name > b.name;
}

// Ids from 0 to below it are found through the index, others by a search.
constexpr int kIndexedIds = 4096;

bool IsIndexedId(int id)
{
    return id >= 0 && id < kIndexedIds;
}
} // namespace

void CGroupNameTable::Clear()
{
    records_.clear();
    order_ = Order::ascending;
    firstPositionById_.clear();
}

void CGroupNameTable::ResetRecords()
{
    // The records stay in number but become equal, so they count as ascending; their id of -1 has
    // no place in the index.
    std::fill(records_.begin(), records_.end(), GroupName{});
    order_ = Order::ascending;
    firstPositionById_.clear();
}

void CGroupNameTable::Append(const GroupName& record)
{
    records_.push_back(record);
    // The new name may break the order. The index needs only the new position, because no earlier
    // record has moved.
    order_ = Order::unknown;
    IndexId(record.id, Count() - 1);
}

void CGroupNameTable::AppendSorted(const GroupName& record)
{
    // The binary search below works only on ascending records; in other cases the record is
    // appended and the whole table sorted.
    if (order_ != Order::ascending)
    {
        Append(record);
        SortAscending();
        return;
    }
    // Adding B to A, B, C puts it at position 2, after the B already there. The records behind it
    // shift by one, hence the full rebuild of the index.
    records_.insert(std::upper_bound(records_.begin(), records_.end(), record, NameBefore), record);
    IndexIds();
}

GroupName* CGroupNameTable::FindById(int id)
{
    const int position = PositionOfId(id);
    if (position < 0)
        return nullptr;
    // The caller may change the name through the pointer, so the next sort has to be a full one. A
    // changed id would go unnoticed by the index.
    order_ = Order::unknown;
    return &records_[static_cast<std::size_t>(position)];
}

const GroupName* CGroupNameTable::FindById(int id) const
{
    const int position = PositionOfId(id);
    return position < 0 ? nullptr : &records_[static_cast<std::size_t>(position)];
}

const GroupName* CGroupNameTable::FindByName(const std::string& name) const
{
    auto found = std::find_if(records_.begin(), records_.end(), [&name](const GroupName& g) { return g.name == name; });
    return found == records_.end() ? nullptr : &*found;
}

int CGroupNameTable::FindByPrefix(const std::string& text) const
{
    const GroupName* best = nullptr;
    for (const GroupName& group : records_)
    {
        if (group.name == text)
        {
            return group.id;
        }
        // With CAM and CAMERA in the table, "CAMERA 1" gives the id of CAMERA. Empty names are
        // left out because they would begin any text; among equal names the first one stays.
        const bool isPrefix = !group.name.empty() && text.compare(0, group.name.size(), group.name) == 0;
        if (isPrefix && (best == nullptr || group.name.size() > best->name.size()))
        {
            best = &group;
        }
    }
    return best == nullptr ? -1 : best->id;
}

const GroupName* CGroupNameTable::FindFirstNamed(const std::string& name, const std::string& prefix) const
{
    for (const GroupName& group : records_)
    {
        // Neither text has precedence: the record that stands first in the table wins, whichever
        // of the two it equals.
        if (!group.name.empty() && (group.name == name || group.name == prefix))
        {
            return &group;
        }
    }
    return nullptr;
}

int CGroupNameTable::LowestFreeId() const
{
    // Among n records one of the ids 0 … n is free.
    std::vector<bool> used(records_.size() + 1);
    for (const GroupName& group : records_)
    {
        // Ids outside the range cannot affect the answer. Ids 0, 1 and 3 make four slots, of which
        // slot 2 stays free; ids 0, 1 and 2 give 3.
        if (group.id >= 0 && static_cast<size_t>(group.id) < used.size())
            used[static_cast<size_t>(group.id)] = true;
    }
    return static_cast<int>(std::find(used.begin(), used.end(), false) - used.begin());
}

void CGroupNameTable::SortAscending()
{
    SortInto(Order::ascending);
}

void CGroupNameTable::SortDescending()
{
    SortInto(Order::descending);
}

void CGroupNameTable::SortInto(Order wanted)
{
    if (order_ == wanted)
        return;
    // Only an unknown order needs a real sort. Past the check above, a known order must be the
    // opposite one.
    if (order_ == Order::unknown)
        std::stable_sort(records_.begin(), records_.end(), wanted == Order::ascending ? NameBefore : NameAfter);
    else
        ReverseOrder();
    order_ = wanted;
    IndexIds();
}

int CGroupNameTable::PositionOfId(int id) const
{
    if (IsIndexedId(id))
    {
        const auto at = static_cast<std::size_t>(id);
        // The index grows only to the highest id it has met, so an id past its end has no record.
        return at < firstPositionById_.size() ? firstPositionById_[at] : -1;
    }
    const auto found = std::find_if(records_.begin(), records_.end(), [id](const GroupName& g) { return g.id == id; });
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

void CGroupNameTable::IndexIds()
{
    firstPositionById_.clear();
    for (int position = 0; position < Count(); ++position)
        IndexId(records_[static_cast<std::size_t>(position)].id, position);
}

// Records the position for the id unless an earlier record has the id.
void CGroupNameTable::IndexId(int id, int position)
{
    if (!IsIndexedId(id))
        return;
    const auto at = static_cast<std::size_t>(id);
    if (at >= firstPositionById_.size())
        firstPositionById_.resize(at + 1, -1);
    // Callers go through positions in rising order, so keeping the first entry makes a duplicate
    // id resolve to its earliest record.
    if (firstPositionById_[at] < 0)
        firstPositionById_[at] = position;
}

void CGroupNameTable::ReverseOrder()
{
    std::reverse(records_.begin(), records_.end());
    // Ascending A1, A2, B1 (two records named A) reverses to B1, A2, A1, and this loop restores
    // the run to B1, A1, A2. It relies on equal names standing together, which a known order
    // guarantees.
    for (auto run = records_.begin(); run != records_.end();)
    {
        const auto runEnd =
            std::find_if(run, records_.end(), [&run](const GroupName& g) { return g.name != run->name; });
        std::reverse(run, runEnd);
        run = runEnd;
    }
}
