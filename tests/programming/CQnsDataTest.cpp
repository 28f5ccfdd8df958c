/*
 * Checks a device record: how its model text and module mask depend on each other, what lengths
 * its fields hold, and how it refreshes itself from live device lists. Setting the model also sets
 * the mask, so the order of the two calls matters. The refresh tests start from a record with a
 * placeholder address and port and look at whether a list entry replaced them.
 */
#include "CQnsData.h"
#include "FixedLiveDeviceLists.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CQnsData, ModelTextsAndModuleMasks)
{
    struct Case
    {
        const char* given;
        const char* read;
        uint16_t mask;
    };
    // In the rows with a mask, one bit stands for 16 of the model number: 96 / 16 = 6 bits,
    // 0x003F. The text read back follows the mask in steps of 64, so 96 reads as 128, while 256
    // fills the mask but reads as 192. The last row shows the text cut to 19 characters.
    const Case cases[] = {
        {"ZEB-128", "ZEB-128", 0x00FF}, {"ZEB-256", "ZEB-192", 0xFFFF},
        {"ZEB-16", "ZEB-64", 0x0001},   {"ZEB-96", "ZEB-128", 0x003F},
        {"ZEB-192", "ZEB-192", 0x0FFF}, {"ZEB-64", "ZEB-64", 0x000F},
        {"ZEB-32", "ZEB-32", 0},        {"ZEB-72-2", "ZEB-72-2", 0},
        {"ZEB-48", "ZEB-48", 0},        {"ZEB-129", "ZEB-64", 0},
        {"KOR-32", "KOR-32", 0},        {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRS", 0},
    };
    for (const Case& c : cases)
    {
        CQnsData record;
        // A mask that no row expects, so a 0 afterwards shows that SetModel cleared it.
        record.SetModuleMask(0x1234);
        record.SetModel(c.given);
        EXPECT_EQ(record.GetModel(), c.read) << c.given;
        EXPECT_EQ(record.GetModuleMask(), c.mask) << c.given;
    }
}

TEST(CQnsData, ExpandingModels)
{
    EXPECT_EQ(CQnsData::ExpandModel("KOR-32", 0xFFFF), "");
    EXPECT_EQ(CQnsData::ExpandModel("ZEB-72", 0x0002), "ZEB-72-2");
    EXPECT_EQ(CQnsData::ExpandModel("ZEB-36", 0x0001), "ZEB-36");
    // The mask is taken in groups of four bits. Bits 8-11 are set but 4-7 are not, and the gap
    // stops the growth at 64.
    EXPECT_EQ(CQnsData::ExpandModel("ZEB-64", 0x0F0F), "ZEB-64") << "group 4-7 empty";

    // The mask is the last two of these 146 bytes, high byte first: 0x00, 0x02 is 0x0002, whose
    // bit 1 gives the suffix -2.
    std::vector<uint8_t> wire(146, 0);
    wire[144] = 0x00;
    wire[145] = 0x02;
    EXPECT_EQ(CQnsData::ExpandWireModel("ZEB-36", wire), "ZEB-36-2");
    // A model that does not expand comes back as given here, whereas ExpandModel returns an empty
    // text for it.
    EXPECT_EQ(CQnsData::ExpandWireModel("KOR-32", wire), "KOR-32");
    wire[144] = 0x00;
    wire[145] = 0xFF;
    EXPECT_EQ(CQnsData::ExpandWireModel("ZEB-64", wire), "ZEB-128");
    EXPECT_EQ(CQnsData::ExpandWireModel("ZEB-64", std::vector<uint8_t>(100, 0xFF)), "ZEB-64")
        << "a short record has no mask";
}

TEST(CQnsData, NewRecordFieldLimitsAndCopy)
{
    CQnsData record;
    EXPECT_EQ(record.GetNodeId(), -1);
    EXPECT_EQ(record.GetType(), -1);
    EXPECT_EQ(record.GetFamily(), -1);
    EXPECT_EQ(record.GetConfigPort(), 0);
    EXPECT_EQ(record.GetName(), "");
    EXPECT_EQ(record.GetIpAddress(), "");
    EXPECT_EQ(record.GetModel(), "");

    record.SetName("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(record.GetName(), "ABCDEFGHIJKLMNOP");
    record.SetIpAddress("127.000.000.001.12345");
    EXPECT_EQ(record.GetIpAddress(), "127.000.000.001.123");
    // The word setter leaves the low byte at 0; SetNodeId derives it, 0x34 from 0x1234.
    record.SetNodeIdWord(0x1234);
    EXPECT_EQ(record.GetNodeIdLowByte(), 0);
    record.SetNodeId(0x1234);
    EXPECT_EQ(record.GetNodeIdLowByte(), 0x34);

    record.SetModel("ZEB-64");
    // Set after the model, so 0x0F0F stays in the source. The copy sets the text "ZEB-64" again
    // and gets that model's own mask.
    record.SetModuleMask(0x0F0F);
    record.SetType(2);
    record.SetFamily(1);
    record.SetConfigPort(5001);
    CQnsData copy;
    copy.CopyFrom(record);
    EXPECT_EQ(copy.GetModel(), "ZEB-64");
    EXPECT_EQ(copy.GetModuleMask(), 0x000F) << "the copy goes through the model text";
    EXPECT_EQ(copy.GetName(), record.GetName());
    EXPECT_EQ(copy.GetNodeId(), 0x1234);
    EXPECT_EQ(copy.GetConfigPort(), 5001);
    EXPECT_EQ(copy.GetType(), 2);
}

TEST(CQnsData, FamilyAndTypeNames)
{
    EXPECT_EQ(DeviceFamilyName(2), "Master Control");
    EXPECT_EQ(DeviceFamilyName(0), "Device Family Unknown");
    EXPECT_EQ(DeviceTypeName(5), "DYM Panel");
    EXPECT_EQ(DeviceTypeName(9), "Unknown device type 9");
}

namespace
{

// The address and the port -1 match no entry in the lists, so a refresh that took effect is plain
// to see.
CQnsData Stored(const std::string& name, const std::string& model, int type)
{
    CQnsData record;
    record.SetName(name);
    record.SetModel(model);
    record.SetType(static_cast<int16_t>(type));
    record.SetIpAddress("0.0.0.0");
    record.SetConfigPort(-1);
    return record;
}

} // namespace

TEST(CQnsData, RefreshFromTheLiveLists)
{
    FixedLiveDeviceLists lists;
    lists.discovered = {
        FixedLiveDeviceLists::Entry("JR4", "PRE-DEFINED", 1, 1, "127.0.0.2", 5001, 0, 1),
        FixedLiveDeviceLists::Entry("P1", "KOR-32", 4, 1, "127.0.0.3", 6000, 9),
        FixedLiveDeviceLists::Entry("TWICE", "KOR-32", 4, 1, "127.0.0.4", 6000, 9),
        FixedLiveDeviceLists::Entry("TWICE", "KOR-32", 4, 1, "127.0.0.5", 6000, 9),
    };
    lists.nameService = {FixedLiveDeviceLists::Entry("P1", "KOR-32", 4, 1, "127.0.0.7", 7000, 12)};

    CQnsData controller = Stored("JR4", "JR4-REV-02", 1);
    EXPECT_EQ(controller.UpdateFromActiveList(), 1);
    EXPECT_EQ(controller.GetModel(), "JR4-REV-02") << "a pre-defined controller gets the controller model";
    EXPECT_EQ(controller.GetIpAddress(), "127.0.0.2");
    EXPECT_EQ(controller.GetConfigPort(), 5001);

    CQnsData panel = Stored("P1", "KOR-32", 4);
    EXPECT_EQ(panel.UpdateFromActiveList(), 1);
    EXPECT_EQ(panel.GetIpAddress(), "127.0.0.3") << "no controller in the store: the discovery list";
    lists.storeHoldsController = true;
    // The same record is refreshed again: the list is chosen at the time of the call, not kept
    // from the first one.
    EXPECT_EQ(panel.UpdateFromActiveList(), 1);
    EXPECT_EQ(panel.GetIpAddress(), "127.0.0.7") << "with a controller: the name service's list";
    EXPECT_EQ(panel.GetNodeId(), 12);
    EXPECT_EQ(panel.GetNodeIdLowByte(), 12);
    EXPECT_EQ(panel.GetFamily(), 1);

    lists.storeHoldsController = false;
    CQnsData twice = Stored("TWICE", "KOR-32", 4);
    EXPECT_EQ(twice.UpdateFromActiveList(), 0);
    EXPECT_EQ(twice.GetIpAddress(), "0.0.0.0") << "a name listed twice finds nothing and changes nothing";
}

TEST(CQnsData, WithoutLiveListsNothingIsFound)
{
    CQnsData panel = Stored("P1", "KOR-32", 4);
    EXPECT_EQ(panel.UpdateFromActiveList(), 0);
    EXPECT_EQ(panel.GetIpAddress(), "0.0.0.0");
}
