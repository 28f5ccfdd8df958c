#pragma once

#include "GroupName.h"

#include <string>
#include <vector>

// One table of group names with the look-ups both group tables share.
class CGroupNameTable
{
public:
    const std::vector<GroupName>& Records() const { return records_; }
    int Count() const { return static_cast<int>(records_.size()); }

    void Clear();
    // Blanks every record (id -1, empty name, extension size -1).
    void ResetRecords();
    void Append(const GroupName& record);
    // Appends and sorts ascending: the record goes after every record of
    // its name and before the first greater name.
    void AppendSorted(const GroupName& record);

    // The first record with the id in the table's order. A record found may
    // have its name and extension changed through the pointer, not its id;
    // the table forgets its order.
    GroupName* FindById(int id);
    const GroupName* FindById(int id) const;
    const GroupName* FindByName(const std::string& name) const;
    // Exact match first; else the longest name that begins the text.
    int FindByPrefix(const std::string& text) const;
    // The first record with a non-empty name equal to one of the two texts.
    const GroupName* FindFirstNamed(const std::string& name, const std::string& prefix) const;
    int LowestFreeId() const;

    // Stable sorts by name: records of one name keep their order.
    void SortAscending();
    void SortDescending();

private:
    enum class Order
    {
        unknown,
        ascending,
        descending
    };

    void SortInto(Order wanted);
    // The position of the first record with the id, or -1.
    int PositionOfId(int id) const;
    void IndexIds();
    void IndexId(int id, int position);
    // From one name order to the other as a stable sort would go: the whole
    // table reversed, then each run of one name reversed back.
    void ReverseOrder();

    std::vector<GroupName> records_;
    // The order the records are known to be in, so that the sorts the
    // imports ask for after every change cost no more than the change.
    Order order_ = Order::ascending;
    // Per id below kIndexedIds, the position of its first record (-1 none):
    // the device tables look up groups by id for every row.
    std::vector<int> firstPositionById_;
};
