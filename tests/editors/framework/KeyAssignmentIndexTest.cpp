#include "CButtonList.h"
#include "KeyAssignmentIndex.h"

#include <gtest/gtest.h>

namespace
{

struct Key
{
    int group;
    int assignment1;
    int assignment2;
};

} // namespace

// The index answers what a search of the list answers, device by device:
// the first key of the group with the device in either assignment, keys of
// other groups and unused slots passed over.
TEST(KeyAssignmentIndexTest, AnswersAsTheListsOwnSearchForEveryDevice)
{
    const Key keys[] = {{3, 7, -1}, {4, 7, 8}, {4, 9, 7}, {3, 9, 9}, {4, 8, 10}, {5, 11, 12}, {4, -1, 13}};
    CButtonList list;
    for (const Key& key : keys)
    {
        const int index = list.AddButton({}, "", "", 0, 0, 0);
        list.SetFunctionGroup(index, key.group);
        list.SetAssignment1(index, key.assignment1);
        list.SetAssignment2(index, key.assignment2);
    }
    list.SetButtonUsed(4, 0);
    for (const int group : {3, 4, 5, 6})
    {
        const KeyAssignmentIndex index(list, group);
        for (int device = -2; device <= 14; ++device)
            EXPECT_EQ(list.FindButtonByAssignment(device, group), index.Find(device)) << group << "/" << device;
    }
    EXPECT_EQ(KeyAssignmentIndex().Find(7), -1);
}
