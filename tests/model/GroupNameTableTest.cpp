/*
 * Puts the group name table and a simple reference table through the same changes and compares
 * them. The reference sorts all its records again each time, so it shows the order the real table
 * must reach by whatever means it uses. The random tests have fixed seeds, so a failure comes back
 * at the same step. Besides the order, the tests cover records blanked in place and the look-up by
 * id.
 */
#include "CGroupNameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The table as it behaved when every change was followed by a full stable
// sort: the order the group tables of stored installations were written in.
class ResortedTable
{
public:
    void Append(const GroupName& record) { records.push_back(record); }
    // Sorts everything, not just the new record into place: after plain appends or a descending
    // sort, the older records return to ascending order too.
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
    // A stable sort of its own, not the ascending order reversed, because records of one name keep
    // their present order. Records 1:A, 2:A, 3:B become 3, 1, 2; reversing would give 3, 2, 1.
    void SortDescending()
    {
        std::stable_sort(records.begin(), records.end(),
                         [](const GroupName& a, const GroupName& b) { return a.name > b.name; });
    }

    std::vector<GroupName> records;
};

// Gives end() when no record has the id, so a caller may use the result only for an id known to be
// present.
std::vector<GroupName>::iterator FirstWithId(std::vector<GroupName>& records, int id)
{
    return std::find_if(records.begin(), records.end(), [id](const GroupName& g) { return g.id == id; });
}

// Choices 0-5 append, append sorted or sort both tables alike; false for
// any other choice, which the test makes itself.
bool ChangeOrder(unsigned choice, const GroupName& record, CGroupNameTable& table, ResortedTable& reference)
{
    // The tests draw choices 0 to 7, so sorted appends and descending sorts come up twice as often
    // as the others, and 6 and 7 are left to the test.
    switch (choice)
    {
    case 0:
        table.Append(record);
        reference.Append(record);
        return true;
    case 1:
    case 2:
        table.AppendSorted(record);
        reference.AppendSorted(record);
        return true;
    case 3:
        table.SortAscending();
        reference.SortAscending();
        return true;
    case 4:
    case 5:
        table.SortDescending();
        reference.SortDescending();
        return true;
    default:
        return false;
    }
}

// The id is included so that two records of the same name swapping places shows as a difference.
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
        const unsigned choice = random() % 8;
        const bool reordered = ChangeOrder(choice, record, table, reference);
        if (!reordered && choice == 6)
        {
            if (!reference.records.empty())
            {
                const int id = reference.records[random() % reference.records.size()].id;
                // Renames a record through the pointer handed out, without telling the table. Its
                // order may now be broken, and the next sort or sorted append must still come out
                // as a full sort would.
                table.FindById(id)->name = record.name;
                FirstWithId(reference.records, id)->name = record.name;
            }
        }
        else if (!reordered && random() % 50 == 0)
        {
            // Reached only by choice 7, and then once in 50 draws: about one step in 400, which
            // lets the tables grow long between clears.
            table.Clear();
            reference.records.clear();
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
    // ResetRecords blanks the records but keeps their number, so the reference is filled with
    // default records, not cleared. With B added, four records are sorted.
    std::fill(reference.records.begin(), reference.records.end(), GroupName{});
    table.AppendSorted({7, "B", 2});
    reference.AppendSorted({7, "B", 2});
    table.SortDescending();
    reference.SortDescending();
    EXPECT_EQ(Describe(table.Records()), Describe(reference.records));
}

// Ids repeat, are blanked to -1 or lie beyond the common range: a look-up
// by id always gives the first record with it in the table's present order.
TEST(GroupNameTable, FindingByIdGivesTheFirstRecordWithItInTheTablesOrder)
{
    const std::vector<int> ids = {-1, 0, 1, 2, 7, 63, 4095, 4096, 70000};
    const std::vector<std::string> names = {"", "A", "B", "CAM"};
    std::mt19937 random(52);
    CGroupNameTable table;
    ResortedTable reference;
    for (int step = 0; step < 3000; ++step)
    {
        const GroupName record{ids[random() % ids.size()], names[random() % names.size()], step};
        const unsigned choice = random() % 8;
        const bool reordered = ChangeOrder(choice, record, table, reference);
        if (!reordered && choice == 6)
        {
            // The id may not be in the table, hence the null check. Several records may share it,
            // and both tables must rename the same one, the first.
            if (GroupName* found = table.FindById(record.id))
            {
                found->name = record.name;
                FirstWithId(reference.records, record.id)->name = record.name;
            }
        }
        else if (!reordered && random() % 40 == 0)
        {
            table.ResetRecords();
            std::fill(reference.records.begin(), reference.records.end(), GroupName{});
        }
        for (int id : ids)
        {
            const auto first = FirstWithId(reference.records, id);
            const GroupName* found = std::as_const(table).FindById(id);
            const int expected =
                first == reference.records.end() ? -1 : static_cast<int>(first - reference.records.begin());
            // Subtracting the start of the records turns the pointer into a position, which works
            // because FindById points into the same storage that Records() gives. Comparing
            // positions tells apart records with equal ids.
            const int actual = found == nullptr ? -1 : static_cast<int>(found - table.Records().data());
            ASSERT_EQ(actual, expected) << "id " << id << " after step " << step;
        }
    }
}
