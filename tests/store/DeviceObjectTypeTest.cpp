#include "CQnsData.h"
#include "DeviceObjectType.h"

#include <gtest/gtest.h>

// A device's record comes back whole from its object's type when no
// plug-in edits its model; any other type describes no device.
TEST(DeviceObjectTypeTest, AModelWithoutAPlugInIsDescribedByTheTypeAndReadBack)
{
    CQnsData chassis;
    chassis.SetFamily(2);
    chassis.SetType(3);
    chassis.SetModel("GX32: REV B");
    const std::string type = DeviceObjectType::Of(chassis);
    DeviceObjectType::Described device;
    ASSERT_TRUE(DeviceObjectType::Read(type, device)) << type;
    EXPECT_EQ(device.family, 2);
    EXPECT_EQ(device.type, 3);
    EXPECT_EQ(device.model, "GX32: REV B");
    EXPECT_EQ(DeviceObjectType::RowModel(type), "GX32: REV B");

    CQnsData panel;
    panel.SetModel("KOR-32");
    EXPECT_EQ(DeviceObjectType::Of(panel), "kor32");
    EXPECT_EQ(DeviceObjectType::RowModel("kor32"), "kor32");
}

TEST(DeviceObjectTypeTest, ATypeOfAnyOtherFormDescribesNoDevice)
{
    for (const char* type : {"", "kor32", "#", "#2", "#2:", "#2:3", "#2:3:", "#x:3:M", "#2:y:M", "2:3:M"})
    {
        DeviceObjectType::Described device;
        EXPECT_FALSE(DeviceObjectType::Read(type, device)) << type;
    }
}
