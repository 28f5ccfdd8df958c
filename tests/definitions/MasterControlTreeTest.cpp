/*
 * Checks the two lists, chassis and panels, that are built from the on-line devices and from the
 * configuration files in a folder. Build puts on-line entries first, configured names next and a
 * New entry last, and marks the origin of an item in its data value. NameOf and ModelOf take a
 * shown text apart again, and DetailsOf uses the data value to decide whether to look in the
 * device list or at the text.
 */
#include "MasterControlTree.h"

#include "CActiveDeviceList.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

namespace
{

std::vector<std::string> Texts(const std::vector<MasterControlTree::Item>& items)
{
    std::vector<std::string> texts;
    for (const MasterControlTree::Item& item : items)
        texts.push_back(item.text);
    return texts;
}

// On line: chassis GX1, panels P1 and X (with models), a router and a
// master-control device of another type, which are not listed.
CActiveDeviceList OnLineDevices()
{
    CActiveDeviceList devices;
    // The argument after the two ports is the device type: 3 lists GX1 as a chassis, 2 lists P1
    // and X as panels, and the two devices with type 1 appear in neither list. The order of these
    // calls matters, because items refer to devices by their position, counted from 0.
    devices.AddDevice("ROUTER", "127.0.0.2", 0, 5000, 5001, 1, 0, 1, 0, "JR4-REV-02", 0);
    devices.AddDevice("GX1", "127.0.0.3", 7, 6000, 6001, 3, 0, 2, 0, "PL2020 REV A", 0);
    devices.AddDevice("P1", "127.0.0.4", 8, 6002, 6003, 2, 0, 2, 0, "FEN40 REV A", 0);
    devices.AddDevice("OTHER", "127.0.0.5", 9, 6004, 6005, 1, 0, 2, 0, "??", 0);
    devices.AddDevice("X", "127.0.0.6", 10, 6006, 6007, 2, 0, 2, 0, "HUF400 REV A", 0);
    return devices;
}

class MasterControlTreeTest : public ::testing::Test
{
protected:
    std::string StoreFolder()
    {
        // The files are empty because the tree needs only their names. B.CONFGX shows that the
        // case of the extension does not matter, and notes.txt that other extensions are passed
        // over.
        for (const char* file : {"X.confgx", "X.conffen", "B.CONFGX", "P1.conffen", "notes.txt"})
            WriteWholeFile(dir.File(file), "");
        // The slash is part of the folder argument given to Build.
        return dir.Path().string() + "/";
    }

    TestTempDir dir;
};

TEST_F(MasterControlTreeTest, OnLineDevicesThenConfiguredFilesThenNewItems)
{
    const MasterControlTree::Groups groups = MasterControlTree::Build(OnLineDevices(), StoreFolder());
    // An on-line device does not hide a file of the same name: P1 appears among the panels once
    // with its model and once without.
    EXPECT_EQ(Texts(groups.chassis), (std::vector<std::string>{"GX1( PL2020 REV A )", "B", "X", "New Chassis"}));
    // X.conffen is hidden by the configured chassis X, not by the on-line X.
    EXPECT_EQ(Texts(groups.panels),
              (std::vector<std::string>{"P1( FEN40 REV A )", "X( HUF400 REV A )", "P1", "New Panel"}));
    // For an on-line item the data is its index in the device list: GX1 was added second, so 1,
    // and X fifth, so 4.
    EXPECT_EQ(groups.chassis[0].data, 1);
    EXPECT_EQ(groups.panels[1].data, 4);
    EXPECT_EQ(groups.chassis[1].data, MasterControlTree::kConfiguredData);
    EXPECT_EQ(groups.panels.back().data, MasterControlTree::kNewData);
}

TEST_F(MasterControlTreeTest, MissingFolderListsOnlyTheNewItems)
{
    // The folder is never created, so the lists must come back without configured names instead of
    // failing.
    const MasterControlTree::Groups groups = MasterControlTree::Build(CActiveDeviceList(), dir.File("gone/"));
    EXPECT_EQ(Texts(groups.chassis), std::vector<std::string>{"New Chassis"});
    EXPECT_EQ(Texts(groups.panels), std::vector<std::string>{"New Panel"});
}

TEST(MasterControlTreeText, SplitsIntoNameAndModel)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* model;
    };
    // The name ends at the first opening bracket and loses its trailing blanks. The model loses
    // the closing brackets at its end, so "(FEN40 (A))" leaves "FEN40 (A".
    const Case cases[] = {
        {"P1( FEN40 REV A )", "P1", "FEN40 REV A"},
        {"P1  (FEN40 (A)) ", "P1", "FEN40 (A"},
        {"P1", "P1", ""},
        {"( )", "", ""},
        {"New Panel", "New Panel", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MasterControlTree::NameOf(c.text), c.name) << c.text;
        EXPECT_EQ(MasterControlTree::ModelOf(c.text), c.model) << c.text;
    }
}

TEST(MasterControlTreeDetails, OnLineFromTheListConfiguredFromTheText)
{
    const CActiveDeviceList devices = OnLineDevices();
    const MasterControlTree::Details online = MasterControlTree::DetailsOf({"GX1( PL2020 REV A )", 1}, devices);
    EXPECT_EQ(online.name, "GX1");
    EXPECT_EQ(online.family, "Master Control");
    EXPECT_EQ(online.address, "127.0.0.3");
    EXPECT_EQ(online.port, "6000");
    EXPECT_EQ(online.model, "PL2020 REV A");
    EXPECT_EQ(online.type, "3");
    EXPECT_EQ(online.lomaId, "7");
    // A configured item has no device to look up, so just the name is filled, and a New item does
    // not even give that.
    const MasterControlTree::Details configured =
        MasterControlTree::DetailsOf({"B", MasterControlTree::kConfiguredData}, devices);
    EXPECT_EQ(configured.name, "B");
    EXPECT_EQ(configured.family, "");
    EXPECT_EQ(configured.model, "");
    EXPECT_EQ(MasterControlTree::DetailsOf({"New Panel", MasterControlTree::kNewData}, devices).name, "");
}

} // namespace
