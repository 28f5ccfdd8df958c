/*
 * Checks the rules that a pre-defined controller entry must meet before it is accepted, and the
 * fixed values that MakeEntry adds to the name, address and ports it is given.
 */
#include "PreDefinedEntries.h"

#include <gtest/gtest.h>

TEST(PreDefinedEntries, RefusesWhatTheSettingsReaderWouldDrop)
{
    const std::string range = "Port out of range (2000 to 50000)";
    const struct
    {
        std::string name;
        int nmsPort;
        int configPort;
        std::string refusal;
    } cases[] = {
        {std::string(19, 'C'), 5590, 5580, ""},
        {std::string(20, 'C'), 5590, 5580, "Name cannot be longer than 20."},
        {"C", 5590, 5580, "Name cannot be shorter than 2."},
        {"   ", 5590, 5580, "JR-4 Name cannot be blank"},
        {"MCR,2", 5590, 5580, "Name cannot contain \",\"."},
        {"MCR", 1000, 5580, range},
        {"MCR", 5590, 50001, range},
        {"MCR", 2000, 50000, ""},
    };
    for (auto c : cases)
        EXPECT_EQ(PreDefinedEntries::Check(c.name, c.nmsPort, c.configPort).message, c.refusal) << c.name;
}

TEST(PreDefinedEntries, NewEntriesCarryTheFixedFields)
{
    const PreConfiguredController entry = PreDefinedEntries::MakeEntry("MCR", "127.0.0.1", 5590, 5580);
    EXPECT_EQ(entry.model, "PRE-DEFINED");
    EXPECT_EQ(std::make_tuple(entry.category, entry.tier, entry.family, entry.service), std::make_tuple(1, 1, 1, 0));
    // The first port argument goes to portN and the second to portC.
    EXPECT_EQ(std::make_tuple(entry.portN, entry.portC), std::make_tuple(5590, 5580));
}
