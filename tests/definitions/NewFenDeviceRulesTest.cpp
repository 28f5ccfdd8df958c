/*
 * Checks the refusal of a new device from its name, its model and the items now shown in the tree.
 * Check returns a message together with the field it concerns, or an empty message and Field::None
 * when the device may be added.
 */
#include "NewFenDeviceRules.h"

#include <gtest/gtest.h>

namespace
{

TEST(NewFenDeviceRulesTest, RefusesBlankNameMissingModelAndTakenPair)
{
    MasterControlTree::Groups shown;
    shown.chassis = {{"GX1( PL2020 REV A )", 0}, {"New Chassis", MasterControlTree::kNewData}};
    shown.panels = {{"P1( FEN40 REV A )", 1}, {"New Panel", MasterControlTree::kNewData}};
    struct Case
    {
        const char* name;
        const char* model;
        const char* message;
        NewFenDeviceRules::Field field;
    };
    using Field = NewFenDeviceRules::Field;
    // A device counts as taken only when name and model both match a shown item. P1 with FEN40 REV
    // A is therefore refused, while P1 with HUF400 REV A and P2 with FEN40 REV A pass.
    const Case cases[] = {
        {"", "FEN40 REV A", "Device name can not be blank", Field::Name},
        {"P2", "", "Please select a device model", Field::Model},
        {"P1", "FEN40 REV A", "this device name already exists", Field::Name},
        {"P1", "HUF400 REV A", "", Field::None},
        {"P2", "FEN40 REV A", "", Field::None},
    };
    for (const Case& c : cases)
    {
        const NewFenDeviceRules::Refusal refusal = NewFenDeviceRules::Check(c.name, c.model, shown);
        EXPECT_EQ(refusal.message, c.message) << c.name << "/" << c.model;
        EXPECT_EQ(refusal.field, c.field) << c.name << "/" << c.model;
    }
}

} // namespace
