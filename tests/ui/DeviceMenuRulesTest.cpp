/*
 * Checks the rules behind the device menu: which items are greyed for a model, and which text
 * refuses a command on an inactive device or a duplication. The rules only return command numbers
 * and texts; an empty list or string means that nothing stands in the way.
 */
#include "DeviceMenuRules.h"

#include <gtest/gtest.h>

using Rules = DeviceMenuRules;

TEST(DeviceMenuRulesTest, ControllersAndQJPanelsGreyTheirItems)
{
    // The lists are compared in order as well, so a reordering of the greyed items fails too.
    EXPECT_EQ(Rules::GreyedFor("JR4-TOV3"),
              (std::vector<int>{Rules::ID_COPY, Rules::ID_PASTE, Rules::ID_PASTE_SOURCES}));
    EXPECT_EQ(Rules::GreyedFor("JR4-REV-02"), Rules::GreyedFor("JR4-TOV3"));
    EXPECT_EQ(Rules::GreyedFor("ZEB-QJ80"), (std::vector<int>{Rules::ID_PASTE_SOURCES, Rules::ID_VERIFY,
                                                              Rules::ID_PRE_DEFINE, Rules::ID_IMPORT_ENCODING}));
    EXPECT_TRUE(Rules::GreyedFor("PRE-DEFINED").empty());
    EXPECT_TRUE(Rules::GreyedFor("KOR-32").empty());
    EXPECT_EQ(Rules::Items().size(), 14u);
    EXPECT_EQ(Rules::Items().back().id, Rules::ID_PRODUCT_VIEW);
}

TEST(DeviceMenuRulesTest, InactiveDevicesAreRefusedPerCommand)
{
    // Encode importing on a DYM or BE model is refused for the model itself. Other commands on
    // such a model get the common text, as the BE-4 case below shows, with the command's name put
    // in.
    EXPECT_EQ(Rules::InactiveMessage(Rules::ID_IMPORT_ENCODING, "D1", "DYM-30"),
              "The device D1: Encode Importing is not supported in DYM or BE devices.");
    EXPECT_EQ(Rules::InactiveMessage(Rules::ID_IMPORT_ENCODING, "Z1", "ZEB-1"),
              "The device: Z1 is NOT ACTIVE or there is a DUPLICATE NAME. Encode Importing failed.");
    EXPECT_EQ(Rules::InactiveMessage(Rules::ID_PROGRAM, "Z1", "ZEB-1"),
              "The device: Z1 is NOT ACTIVE or there is a DUPLICATE NAME. Program failed.");
    EXPECT_EQ(Rules::InactiveMessage(Rules::ID_VERIFY, "B1", "BE-4"),
              "The device: B1 is NOT ACTIVE or there is a DUPLICATE NAME. Verify failed.");
}

TEST(DeviceMenuRulesTest, OnlyPanelModelsAreDuplicated)
{
    // Neither a controller nor the model "Unknown" counts as a panel, so both are refused.
    EXPECT_EQ(Rules::DuplicateRefusal("C2", "JR4-REV-02"), "Cannot create device C2 which is type JR4-REV-02");
    EXPECT_EQ(Rules::DuplicateRefusal("U2", "Unknown"), "Cannot create device U2 which is type Unknown");
    EXPECT_EQ(Rules::DuplicateRefusal("P2", "ZEB-QJ80"), "");
    EXPECT_EQ(Rules::DuplicateRefusal("P2", "DYM-30"), "");
}
