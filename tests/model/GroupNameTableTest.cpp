#include "CGroupNameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
// The table as it behaved when every change was followed by a full stable
// sort: the order the group tables of stored installations were written in.
class ResortedTable
{
public:
    void Append(const GroupName& record) { records.push_back(record); }
    void AppendSorted(const GroupName& record)
    {
        records.push_back(record);
        SortAscending();
    }
    void SortAscending()
    {
        std::stable_sort(records.begin(), records.end(),
                         [](const GroupName& a, const GroupName& b) { return a.name < b.name; });
    }
    void SortDescending()
    {
        std::stable_sort(records.begin(), records.end(),
                         [](const GroupName& a, const GroupName& b) { return a.name > b.name; });
    }

    std::vector<GroupName> records;
};

std::string Describe(const std::vector<GroupName>& records)
{
    std::string text;
    for (const GroupName& group : records)
        text += std::to_string(group.id) + ":" + group.name + ":" + std::to_string(group.extensionSize) + " ";
    return text;
}
} // namespace

// Few names and many records of each, so that the order among records of
// one name (which only the history of sorts decides) is what is checked.
TEST(GroupNameTable, EveryChangeLeavesTheOrderAFullStableSortGave)
{
    const std::vector<std::string> names = {"", "A", "B", "CAM", "VTR"};
    std::mt19937 random(53);
    CGroupNameTable table;
    ResortedTable reference;
    int nextId = 0;
    for (int step = 0; step < 4000; ++step)
    {
        const GroupName record{nextId++, names[random() % names.size()], static_cast<int>(random() % 9)};
        switch (random() % 8)
        {
        case 0:
            table.Append(record);
            reference.Append(record);
            break;
        case 1:
        case 2:
            table.AppendSorted(record);
            reference.AppendSorted(record);
            break;
        case 3:
            table.SortAscending();
            reference.SortAscending();
            break;
        case 4:
        case 5:
            table.SortDescending();
            reference.SortDescending();
            break;
        case 6:
            if (!reference.records.empty())
            {
                const int id = reference.records[random() % reference.records.size()].id;
                table.FindById(id)->name = record.name;
                std::find_if(reference.records.begin(), reference.records.end(),
                             [id](const GroupName& g) { return g.id == id; })
                    ->name = record.name;
            }
            break;
        default:
            if (random() % 50 == 0)
            {
                table.Clear();
                reference.records.clear();
            }
            break;
        }
        ASSERT_EQ(Describe(table.Records()), Describe(reference.records)) << "after step " << step;
    }
}

TEST(GroupNameTable, BlankedRecordsKeepTheirPlacesThroughLaterSorts)
{
    CGroupNameTable table;
    ResortedTable reference;
    for (const char* name : {"VTR", "CAM", "A"})
    {
        table.AppendSorted({static_cast<int>(table.Records().size()), name, 1});
        reference.AppendSorted({static_cast<int>(reference.records.size()), name, 1});
    }
    table.ResetRecords();
    std::fill(reference.records.begin(), reference.records.end(), GroupName{});
    table.AppendSorted({7, "B", 2});
    reference.AppendSorted({7, "B", 2});
    table.SortDescending();
    reference.SortDescending();
    EXPECT_EQ(Describe(table.Records()), Describe(reference.records));
}
