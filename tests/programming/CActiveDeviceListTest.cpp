/*
 * Exercises the list of active devices: how it stores and grows, how it compares with another
 * list, and how its lookups match names, addresses, models and node ids. Entries go in through a
 * helper that supplies defaults, so each test spells out just the fields it depends on. Failed
 * lookups answer with -1, an empty string or a cleared record. Pre-defined controllers share the
 * list with ordinary devices, but carry a mark by which they can be searched and removed
 * separately.
 */
#include "CActiveDeviceList.h"
#include "PreDefinedControllers.h"

#include <gtest/gtest.h>

namespace
{

// The argument order differs from AddDevice, which takes the address and node id before the port.
// Both are ints, so swapping node id and port would compile without complaint.
void Add(CActiveDeviceList& list, const std::string& name, const std::string& model = "KOR-32", int type = 4,
         int nodeId = 7, const std::string& ip = "127.0.0.2", int port = 6000, int preDefined = 0)
{
    list.AddDevice(name, ip, nodeId, port, 5590, type, 1, 1, 0, model, preDefined);
}

} // namespace

TEST(CActiveDeviceList, ResetListGrowthAndOutOfRangeReads)
{
    CActiveDeviceList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.SlotCount(), 100);
    EXPECT_EQ(list.GetName(0), "");
    EXPECT_EQ(list.GetConfigPort(0), -1);
    EXPECT_EQ(list.GetTypeAt(0), -1);
    // The list starts with 100 slots, so the 101st entry makes it grow, by 10 slots to 110.
    for (int i = 0; i < 101; ++i)
        Add(list, "P" + std::to_string(i));
    EXPECT_EQ(list.Count(), 101);
    EXPECT_EQ(list.SlotCount(), 110);
    EXPECT_EQ(list.GetName(100), "P100");
    // Index 101 lies within the 110 slots but past the last entry, 100. Reads are bounded by the
    // count, not by the slots.
    EXPECT_EQ(list.GetNodeId(101), -1);
    EXPECT_EQ(list.GetFamily(-1), -1);
}

TEST(CActiveDeviceList, AddDeviceTrimsNameAndModel)
{
    CActiveDeviceList list;
    Add(list, "  P1 ", " KOR-32  ");
    EXPECT_EQ(list.GetName(0), "P1");
    EXPECT_EQ(list.GetModel(0), "KOR-32");
    // The name searched for is trimmed as well, while case still matters.
    EXPECT_EQ(list.FindByName(" P1  "), 0);
    EXPECT_EQ(list.FindByName(""), -1);
    EXPECT_EQ(list.FindByName("p1"), -1);
}

TEST(CActiveDeviceList, EqualityIgnoresOrderAndNodeIdAndIsLoose)
{
    CActiveDeviceList ab;
    Add(ab, "A");
    Add(ab, "B");
    CActiveDeviceList ba;
    Add(ba, "B", "KOR-32", 4, 99);
    Add(ba, "A", "KOR-32", 4, 12);
    EXPECT_TRUE(ab.IsEqual(ba));

    // Both lists have 3 entries and each name in one occurs in the other, so they count as equal
    // although A and B are repeated differently. The comparison with ab fails because 2 entries
    // face 3.
    CActiveDeviceList aab;
    Add(aab, "A");
    Add(aab, "A");
    Add(aab, "B");
    CActiveDeviceList abb;
    Add(abb, "A");
    Add(abb, "B");
    Add(abb, "B");
    EXPECT_TRUE(aab.IsEqual(abb));
    EXPECT_TRUE(ab.IsDifferent(aab));

    CActiveDeviceList otherPort;
    Add(otherPort, "A");
    Add(otherPort, "B", "KOR-32", 4, 7, "127.0.0.2", 6001);
    EXPECT_TRUE(ab.IsDifferent(otherPort));
}

TEST(CActiveDeviceList, AssignCopiesEntriesAndCount)
{
    CActiveDeviceList source;
    Add(source, "A");
    CActiveDeviceList copy;
    Add(copy, "X");
    Add(copy, "Y");
    copy.Assign(source);
    EXPECT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.GetName(0), "A");
    // Assigning a list to itself must not clear the entries before they are copied.
    copy.Assign(copy);
    EXPECT_EQ(copy.Count(), 1);
}

TEST(CActiveDeviceList, NameAndAddressLookups)
{
    CActiveDeviceList list;
    Add(list, "TWICE", "KOR-32", 4, 1, "127.0.0.4");
    Add(list, "TWICE", "KOR-32", 4, -1, "127.0.0.5");
    Add(list, "ONCE", "ZEB-32", 2, -1, "127.0.0.6", 6100);
    EXPECT_EQ(list.FindByName("TWICE"), 0);
    EXPECT_EQ(list.FindByNameUnique("TWICE"), -1);
    EXPECT_EQ(list.FindByNameUnique("ONCE"), 2);
    EXPECT_EQ(list.FindByAddress("TWICE", "127.0.0.5", 6000), 1);
    EXPECT_EQ(list.FindByAddress("TWICE", "127.0.0.5", 6001), -1);
    EXPECT_EQ(list.FindPanelByAddress("TWICE", "127.0.0.4", 6000, -1), -1);
    EXPECT_EQ(list.FindPanelByAddress("TWICE", "127.0.0.5", 6000, -1), 1);
    EXPECT_EQ(list.FindPanelByAddressAndModel("ONCE", "ZEB-32", "127.0.0.6", 6100, -1), 2);
    EXPECT_EQ(list.FindPanelByAddressAndModel("ONCE", "ZEB-36", "127.0.0.6", 6100, -1), -1);

    CDeviceRecord entry;
    // A failed lookup must overwrite the caller's record, so that old values are not mistaken for
    // a result.
    entry.name = "stale";
    EXPECT_FALSE(list.GetDeviceByName("NONE", entry));
    EXPECT_EQ(entry.name, "");
    EXPECT_EQ(entry.configPort, -1);
    EXPECT_TRUE(list.GetDeviceByName("ONCE", entry));
    EXPECT_EQ(entry.ipAddress, "127.0.0.6");
}

TEST(CActiveDeviceList, ControllerModelAliases)
{
    CActiveDeviceList list;
    Add(list, "JR", "JR4-REV-02", 1);
    Add(list, "PRE", "PRE-DEFINED", 1);
    CDeviceRecord entry;
    // FindDevice accepts the alias one way: asking for PRE-DEFINED finds a JR4-REV-02 of type 1,
    // but not the reverse. FindDeviceUnique accepts it both ways.
    EXPECT_TRUE(list.FindDevice("JR", "PRE-DEFINED", 1, entry));
    EXPECT_EQ(entry.model, "JR4-REV-02");
    EXPECT_FALSE(list.FindDevice("JR", "PRE-DEFINED", 2, entry));
    EXPECT_FALSE(list.FindDevice("PRE", "JR4-REV-02", 1, entry));
    EXPECT_TRUE(list.FindDeviceUnique("PRE", "JR4-REV-02", 1, entry));
    EXPECT_TRUE(list.FindDeviceUnique("JR", "PRE-DEFINED", 1, entry));
    EXPECT_FALSE(list.FindDeviceUnique("JR", "KOR-32", 1, entry));
}

TEST(CActiveDeviceList, PreDefinedTableAppendsUntilTheFirstEmptyName)
{
    // The third element has an empty name and ends the table, so CTRL-D is not reached: P1 plus
    // two controllers makes 3 entries.
    PreConfiguredController table[4] = {PreDefinedController("CTRL-A-NAME-LONGER-THAN-20"),
                                        PreDefinedController("CTRL-B"), PreConfiguredController{},
                                        PreDefinedController("CTRL-D")};
    CActiveDeviceList list;
    Add(list, "P1");
    list.AppendPreDefined(table, 4);
    ASSERT_EQ(list.Count(), 3);
    // The name has 26 characters and is cut to its first 20.
    EXPECT_EQ(list.GetName(1), "CTRL-A-NAME-LONGER-T");
    EXPECT_EQ(list.GetNameServicePort(2), 5590);
    EXPECT_EQ(list.FindPreDefinedByName("P1"), -1);
    CDeviceRecord entry;
    EXPECT_TRUE(list.FindPreDefined("CTRL-B", "PRE-DEFINED", 1, entry));
    EXPECT_EQ(entry.preDefined, 1);
    EXPECT_FALSE(list.FindPreDefined("CTRL-B", "JR4-REV-02", 1, entry));

    list.RemovePreDefined();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetName(0), "P1");
    // A second removal finds no marked entries and must leave P1, added with a mark of 0, in
    // place.
    list.RemovePreDefined();
    EXPECT_EQ(list.Count(), 1);
}

TEST(CActiveDeviceList, FormatNameAndNumber)
{
    EXPECT_EQ(FormatNameAndNumber("KOR1", 12), "KOR1 (12)");
}
