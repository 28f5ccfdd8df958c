/*
 * Checks how sources and destinations are written to the keys of a partition, one at a time or as
 * a dropped list. The installation supplies the numbers and groups of the named devices, and the
 * optional model supplies default statuses. Each assignment looks at the function the key already
 * has, which decides whether it accepts the device and in which place it goes. The result tells
 * whether something was written and which row comes next; refusals are reported as messages.
 */
#include "QJKeyAssigner.h"

#include "CCfgPartition.h"
#include "CFxnAccess.h"
#include "QJPanelFixture.h"
#include "VarcBuildPaths.h"

namespace
{

class QJKeyAssignerTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        partition.Reset();
    }
    // Rows count from 1 and controls from 0, so row 1 is control 0. The result is dereferenced
    // unchecked, so the row has to lie within 1 to 256.
    CCfgControls& Key(int row) { return *partition.Control(row - 1); }

    CCfgPartition partition{256};
};

TEST_F(QJKeyAssignerTest, ThreeDroppedSourcesSkipKeysHoldingOtherFunctions)
{
    // Rows 2 and 4 hold functions that take no source, so three names starting at row 1 land on
    // rows 1, 3 and 5, and row 6 is next. A name may occur twice.
    Key(2).function = 2;
    Key(4).function = 14;
    const QJKeyAssigner assigner(&installation, nullptr);

    const QJKeyAssigner::Result result = assigner.Drop(partition, 1, {"CAM1", "VTR7", "CAM1"}, true);

    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.nextRow, 6);
    const std::pair<int, const char*> filled[] = {{1, "CAM1"}, {3, "VTR7"}, {5, "CAM1"}};
    for (const auto& [row, name] : filled)
    {
        EXPECT_EQ(Key(row).function, 5) << row;
        EXPECT_EQ(Key(row).deviceName, name);
        EXPECT_EQ(Key(row).word4, QJKeyAssigner::kSourceLabel);
    }
    EXPECT_EQ(Key(1).deviceKey, 1);
    EXPECT_EQ(Key(3).deviceKey, 7);
    EXPECT_EQ(Key(2).function, 2);
    EXPECT_TRUE(messages.Texts().empty());
}

// Reading a stored key with a function and no status gives it the default
// status of its function: a key written here has it already, so the panel
// reads back as it was stored.
TEST_F(QJKeyAssignerTest, WrittenKeysCarryTheDefaultStatusOfTheirFunction)
{
    // The definitions have to be loaded and given to the model before the assigner is used, and
    // they are declared first so that they outlive the model that points to them.
    CFxnAccess functions;
    functions.SetMode(1);
    ASSERT_NE(functions.Load(std::string(varc_build::kSourceDir) + "/data/" + CFxnAccess::kQJ32FileName), 0);
    CCfgQJ32Editor model;
    model.SetFunctionDefinitions(&functions);
    int sourceStatus = -1;
    int destinationStatus = -1;
    std::string name;
    ASSERT_TRUE(model.DefaultStatus(5, sourceStatus, name));
    ASSERT_TRUE(model.DefaultStatus(6, destinationStatus, name));
    const QJKeyAssigner assigner(&installation, &model);

    assigner.Drop(partition, 1, {"CAM1"}, true);
    assigner.AssignDestination(partition, 2, "MON3", true);

    EXPECT_EQ(Key(1).attributes.statusId, sourceStatus);
    EXPECT_EQ(Key(2).attributes.statusId, destinationStatus);
}

TEST_F(QJKeyAssignerTest, DropOnAKeyThatRefusesIsReportedAndChangesNothing)
{
    Key(1).function = 14;
    const QJKeyAssigner assigner(&installation, nullptr);
    // The last argument tells sources from destinations, and the message names the kind that was
    // refused.
    EXPECT_FALSE(assigner.Drop(partition, 1, {"MON3"}, false).written);
    EXPECT_EQ(Key(1).function, 14);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Button Function not compatible with destinations"});
}

TEST_F(QJKeyAssignerTest, DestinationKeepsAPresetKeysTypeAndAComboTakesTheSourceAsSecondDevice)
{
    Key(1).function = 7;
    Key(2).function = 33;
    const QJKeyAssigner assigner(&installation, nullptr);
    // The key keeps type 7 instead of becoming a plain destination of type 6, and only its device
    // changes.
    EXPECT_EQ(assigner.AssignDestination(partition, 1, "MON3", true).nextRow, 2);
    EXPECT_EQ(Key(1).function, 7);
    EXPECT_EQ(Key(1).deviceKey, 3);
    assigner.AssignSource(partition, 2, "VTR7", true);
    EXPECT_EQ(Key(2).function, 33);
    // A source on a combo goes into the second device, which leaves the first place to the
    // destination.
    EXPECT_EQ(Key(2).attributes.secondDeviceKey, 7);
    EXPECT_EQ(Key(2).secondDeviceName, "VTR7");
}

TEST_F(QJKeyAssignerTest, AfterTheLastRowTheCurrentKeyIsZeroWithoutCheckAndNoneWithIt)
{
    const QJKeyAssigner assigner(&installation, nullptr);
    // The last argument turns on the check for a compatible next row. Callers have to treat both 0
    // and -1 as no row, since rows start at 1.
    EXPECT_EQ(assigner.AssignSource(partition, 256, "CAM1", false).nextRow, 0);
    EXPECT_EQ(assigner.AssignSource(partition, 256, "CAM1", true).nextRow, -1);
}

TEST_F(QJKeyAssignerTest, GroupKeysShowTheGroupOfTheAssignedDevice)
{
    AddDevice(installation.Sources(), 9, "CAM9", "C9", {0});
    GroupName group{5, "CAM", 3};
    installation.AddGroup(group);
    // The device refers to its group by number, so the key gets the group's number 5 and name CAM
    // instead of those of CAM9.
    installation.Sources().GetDeviceByName("CAM9")->group = 5;
    Key(1).function = 21;
    Key(1).lookupKey = 6;
    const QJKeyAssigner assigner(&installation, nullptr);
    ASSERT_TRUE(assigner.AssignSource(partition, 1, "CAM9", true).written);
    EXPECT_EQ(Key(1).deviceKey, 5);
    EXPECT_EQ(Key(1).deviceName, "CAM");
    EXPECT_EQ(Key(1).word4, QJKeyAssigner::kGroupLabel);
}

} // namespace
